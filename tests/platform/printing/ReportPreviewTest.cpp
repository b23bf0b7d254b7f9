/*
 * Exercises the report preview window, PDF saving, page-range printing, font choice and page
 * painting, using the shared sample layout and data. Preview tests find widgets by object name and
 * check page labels, button states and the 0-based current page. Output tests count pages in the
 * saved PDF and read its text back through pdftotext.
 */
#include "PdfText.h"
#include "ReportSamples.h"

#include "platform/printing/PagePainter.h"
#include "platform/printing/ReportFonts.h"
#include "platform/printing/ReportOutput.h"
#include "platform/printing/ReportPagination.h"
#include "platform/printing/ReportPreview.h"

#include <QComboBox>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QPushButton* button(QWidget& window, const char* name) {
    auto* b = window.findChild<QPushButton*>(QString::fromLatin1(name));
    // A missing button is recorded as a failure, but null is still returned.
    EXPECT_NE(b, nullptr) << name;
    return b;
}

QString pageLabel(QWidget& window) {
    return window.findChild<QLabel*>(QStringLiteral("pageLabel"))->text();
}

// Counts page objects in the raw PDF bytes as /Type /Page followed by anything but s, so the
// /Pages tree node is not counted. Returns -1 when the file cannot be opened or does not start
// with %PDF.
int pdfPageCount(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    QByteArray bytes = file.readAll();
    if (!bytes.startsWith("%PDF"))
        return -1;
    return int(
        QString::fromLatin1(bytes).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

TEST(ReportPreview, NavigatesPagesWithButtonsAndKeys) {
    ReportPreview preview(paginate(sampleLayout(), sampleData(12)));
    preview.show();
    // Twelve sample rows paginate to three pages; the label counts from 1 while currentPage counts
    // from 0.
    EXPECT_EQ(pageLabel(preview), "第 1 页 / 共 3 页");
    EXPECT_FALSE(button(preview, "previousPageButton")->isEnabled());

    QTest::mouseClick(button(preview, "nextPageButton"), Qt::LeftButton);
    EXPECT_EQ(preview.currentPage(), 1);
    EXPECT_EQ(pageLabel(preview), "第 2 页 / 共 3 页");

    QTest::keyClick(&preview, Qt::Key_End);
    EXPECT_EQ(preview.currentPage(), 2);
    EXPECT_FALSE(button(preview, "nextPageButton")->isEnabled());
    EXPECT_FALSE(button(preview, "lastPageButton")->isEnabled());

    QTest::keyClick(&preview, Qt::Key_PageUp);
    EXPECT_EQ(preview.currentPage(), 1);
    QTest::mouseClick(button(preview, "firstPageButton"), Qt::LeftButton);
    EXPECT_EQ(preview.currentPage(), 0);
}

TEST(ReportPreview, ZoomRepaintsTheShownPageAtItsScale) {
    ReportPreview preview(paginate(sampleLayout(), sampleData(2)));
    preview.show();
    auto* view = preview.findChild<QLabel*>(QStringLiteral("pageView"));
    int fullWidth = view->pixmap().width();
    auto* zoom = preview.findChild<QComboBox*>(QStringLiteral("zoomBox"));
    zoom->setCurrentIndex(zoom->findText(QStringLiteral("50%")));
    EXPECT_DOUBLE_EQ(preview.zoom(), 0.5);
    // Halving the zoom halves the rendered pixmap width, within one pixel for rounding.
    EXPECT_NEAR(view->pixmap().width(), fullWidth / 2, 1);
}

TEST(ReportPreview, AnEmptyReportOffersNothingToPrint) {
    ReportPreview preview(ReportPages{});
    preview.show();
    EXPECT_EQ(pageLabel(preview), "没有可打印的内容");
    EXPECT_FALSE(button(preview, "printButton")->isEnabled());
    EXPECT_FALSE(button(preview, "pdfButton")->isEnabled());
    EXPECT_FALSE(button(preview, "nextPageButton")->isEnabled());
}

TEST(ReportPreview, SavesEveryPageAsPdf) {
    QTemporaryDir dir;
    ReportPreview preview(paginate(sampleLayout(), sampleData(12)));
    QString path = dir.filePath(QStringLiteral("样张.pdf"));
    ASSERT_TRUE(preview.savePdf(path));
    EXPECT_EQ(pdfPageCount(path), 3);
    // Saving into a directory that does not exist returns false.
    EXPECT_FALSE(preview.savePdf(dir.filePath(QStringLiteral("missing/x.pdf"))));
}

TEST(ReportOutput, PrintsOnlyThePagesChosenInThePrintDialog) {
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("range.pdf")));
    // Of the requested pages 2 to 5, only 2 and 3 exist, so two pages are printed.
    printer.setFromTo(2, 5); // beyond the last page
    ASSERT_TRUE(printPages(paginate(sampleLayout(), sampleData(12)), printer));
    EXPECT_EQ(pdfPageCount(printer.outputFileName()), 2);
    // A PDF file, its text as printed.
    QString text = extractedText(printer.outputFileName());
    EXPECT_TRUE(text.contains(QStringLiteral("第2页共3页")));
    EXPECT_FALSE(text.contains(QStringLiteral("第1页共3页")));
}

TEST(ReportFonts, SongFacesUseTheInstalledCjkSerif) {
    for (const char* face : {"宋体", "华文中宋", "SimSun"}) {
        SCOPED_TRACE(face);
        QFont font = reportFont({QString::fromUtf8(face), 11, false}, 4, 96);
        EXPECT_EQ(QFontInfo(font).family(), "Noto Serif CJK SC");
    }
}

TEST(PagePainter, ChineseTextInksItsBoxOnly) {
    ReportPages pages;
    pages.pageSize = QSizeF(60, 30);
    PagePrimitive text;
    text.rect = QRectF(5, 5, 50, 10);
    text.text = QStringLiteral("入库单合计金额");
    pages.pages.push_back({{text}});
    // A 60 by 30 mm page at 8 px per mm gives a 480 by 240 image. The text box at 5,5 sized 50 by
    // 10 mm covers pixels x 40 to 439 and y 40 to 119.
    QImage image = renderPage(pages, 0, 8); // 8 px per mm
    // True when any pixel in the area, edges included, is darker than mid gray.
    auto inked = [&](QRect area) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (qGray(image.pixel(x, y)) < 128)
                    return true;
        return false;
    };
    EXPECT_TRUE(inked(QRect(40, 40, 400, 80)));
    // Rows 0 to 38 above the box and rows 121 to 239 below it must stay blank.
    EXPECT_FALSE(inked(QRect(0, 0, 480, 39)));
    EXPECT_FALSE(inked(QRect(0, 121, 480, 119)));
}

} // namespace
