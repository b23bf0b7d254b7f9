#include "PdfText.h"

#include "platform/printing/ReportOutput.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Texts, a page each, that the writer's own maps misread, and some they read right that must
// stay so: a run of consecutive characters (the writer maps it as one range) and a fallback
// font's.
const std::vector<std::vector<const char*>> Pages = {
    {
        "ABCDEFGHIJKLMN",           // consecutive glyphs and characters: one range
        "入库单日期金额人民币",     // ideographs sharing a glyph with a radical
        "M8×30", "Φ8",              // digits beside Latin and Greek letters
        "1～5", "Ａ／Ｂ", "〈注〉", // full-width forms sharing a glyph with another character
        "2013–2014",                // an en dash sharing its glyph with the figure dash
        "𠮷野家",                   // beyond the BMP
        "ẞ⨀",                       // from a fallback font
    },
    {"𠀋𠌥", "第2页共2页"}, // more beyond the BMP, first printed on a later page
};

ReportPages pagesOf(const std::vector<std::vector<const char*>>& texts) {
    ReportPages pages;
    pages.pageSize = QSizeF(100, 150);
    for (const auto& pageTexts : texts) {
        ReportPage page;
        for (const char* text : pageTexts) {
            PagePrimitive p;
            p.rect = QRectF(10, 10 + 10 * double(page.primitives.size()), 80, 8);
            p.text = QString::fromUtf8(text);
            page.primitives.push_back(p);
        }
        pages.pages.push_back(page);
    }
    return pages;
}

TEST(PdfTextLayer, TheExtractedTextIsThePrintedText) {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("text.pdf"));
    ASSERT_TRUE(writePdf(pagesOf(Pages), path));
    QStringList expected;
    for (const auto& page : Pages)
        for (const char* text : page)
            expected << QString::fromUtf8(text);
    QStringList lines;
    for (const QString& line : extractedText(path).split(u'\n'))
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    EXPECT_EQ(lines.join(u'\n').toStdString(), expected.join(u'\n').toStdString());
}

} // namespace
