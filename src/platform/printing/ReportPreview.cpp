/*
 * A modal preview dialog over report pages, with a toolbar for page navigation, zoom, print, save
 * as PDF and close; a scroll area showing one rendered page; and a status line. current_ is the
 * state these share. Every navigation path goes through showPage, which clamps current_, updates
 * the buttons and label, and re-renders. A zoom change re-renders the same page. Printing and
 * saving pass all the pages to printPages and writePdf and report the outcome in the status line.
 */
#include "platform/printing/ReportPreview.h"

#include "platform/printing/PagePainter.h"
#include "platform/printing/ReportOutput.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

const int ZoomPercents[] = {50, 75, 100, 125, 150, 200};
// Index 2 of ZoomPercents is 100%.
constexpr int DefaultZoomIndex = 2;

} // namespace

ReportPreview::ReportPreview(ReportPages pages, QWidget* parent)
    : QDialog(parent), pages_(std::move(pages)) {
    setObjectName(QStringLiteral("ReportPreview"));
    setWindowTitle(QStringLiteral("打印预览"));
    setModal(true);
    buildWindow();
    resize(900, 1000);
    // showPage(0) also handles a report with no pages, showing the no-content label.
    showPage(0);
}

QPushButton* ReportPreview::addButton(const QString& name, const QString& text) {
    // Buttons are parented to toolBar_, so buildWindow creates toolBar_ and its layout before the
    // first addButton.
    auto* button = new QPushButton(text, toolBar_);
    button->setObjectName(name);
    button->setAccessibleName(text);
    // Keeps clicked buttons from becoming the dialog's default button, which Enter would press.
    button->setAutoDefault(false);
    toolBar_->layout()->addWidget(button);
    return button;
}

void ReportPreview::buildWindow() {
    toolBar_ = new QWidget(this);
    auto* bar = new QHBoxLayout(toolBar_);
    bar->setContentsMargins(0, 0, 0, 0);
    firstButton_ = addButton(QStringLiteral("firstPageButton"), QStringLiteral("首页"));
    previousButton_ = addButton(QStringLiteral("previousPageButton"), QStringLiteral("上一页"));
    nextButton_ = addButton(QStringLiteral("nextPageButton"), QStringLiteral("下一页"));
    lastButton_ = addButton(QStringLiteral("lastPageButton"), QStringLiteral("末页"));
    pageLabel_ = new QLabel(toolBar_);
    pageLabel_->setObjectName(QStringLiteral("pageLabel"));
    bar->addWidget(pageLabel_);

    auto* zoomLabel = new QLabel(QStringLiteral("缩放"), toolBar_);
    zoomBox_ = new QComboBox(toolBar_);
    zoomBox_->setObjectName(QStringLiteral("zoomBox"));
    zoomBox_->setAccessibleName(zoomLabel->text());
    zoomLabel->setBuddy(zoomBox_);
    for (int percent : ZoomPercents)
        zoomBox_->addItem(QStringLiteral("%1%").arg(percent), percent / 100.0);
    // The index is set before the signal is connected below, so no render runs while the window is
    // half built.
    zoomBox_->setCurrentIndex(DefaultZoomIndex);
    bar->addWidget(zoomLabel);
    bar->addWidget(zoomBox_);
    QPushButton* printButton = addButton(QStringLiteral("printButton"), QStringLiteral("打印"));
    QPushButton* pdfButton = addButton(QStringLiteral("pdfButton"), QStringLiteral("存为PDF"));
    QPushButton* closeButton = addButton(QStringLiteral("closeButton"), QStringLiteral("关闭"));
    bar->addStretch();

    pageView_ = new QLabel;
    pageView_->setObjectName(QStringLiteral("pageView"));
    pageView_->setAlignment(Qt::AlignCenter);
    pageArea_ = new QScrollArea(this);
    pageArea_->setObjectName(QStringLiteral("pageArea"));
    pageArea_->setAlignment(Qt::AlignHCenter);
    pageArea_->setBackgroundRole(QPalette::Dark);
    pageArea_->setWidget(pageView_);
    pageArea_->setWidgetResizable(true);

    statusLabel_ = new QLabel(this);
    statusLabel_->setObjectName(QStringLiteral("statusLabel"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(toolBar_);
    layout->addWidget(pageArea_, 1);
    layout->addWidget(statusLabel_);

    connect(firstButton_, &QPushButton::clicked, this, [this] { showPage(0); });
    connect(previousButton_, &QPushButton::clicked, this, [this] { showPage(current_ - 1); });
    connect(nextButton_, &QPushButton::clicked, this, [this] { showPage(current_ + 1); });
    connect(lastButton_, &QPushButton::clicked, this, [this] { showPage(pageCount() - 1); });
    connect(zoomBox_, &QComboBox::currentIndexChanged, this, [this] { renderCurrentPage(); });
    connect(printButton, &QPushButton::clicked, this, &ReportPreview::print);
    connect(pdfButton, &QPushButton::clicked, this, &ReportPreview::saveAsPdf);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    // With no pages, print and save stay disabled; showPage sets the navigation buttons.
    printButton->setEnabled(pageCount() > 0);
    pdfButton->setEnabled(pageCount() > 0);
}

double ReportPreview::zoom() const {
    return zoomBox_->currentData().toDouble();
}

void ReportPreview::showPage(int index) {
    // Clamps to the page range: index 7 of 5 pages gives 4. With no pages, max(0, -1) keeps the
    // upper bound at 0.
    current_ = std::clamp(index, 0, std::max(0, pageCount() - 1));
    firstButton_->setEnabled(current_ > 0);
    previousButton_->setEnabled(current_ > 0);
    nextButton_->setEnabled(current_ + 1 < pageCount());
    lastButton_->setEnabled(current_ + 1 < pageCount());
    pageLabel_->setText(
        pageCount() == 0
            ? QStringLiteral("没有可打印的内容")
            : QStringLiteral("第 %1 页 / 共 %2 页").arg(current_ + 1).arg(pageCount()));
    renderCurrentPage();
}

// Only the page on screen is painted, so a report of many pages opens at once.
void ReportPreview::renderCurrentPage() {
    if (pageCount() == 0) {
        pageView_->clear();
        return;
    }
    // Zoom times screen DPI over 25.4 gives pixels per millimetre; 100% at 96 dpi gives about
    // 3.78.
    double pixelsPerMm = zoom() * logicalDpiX() / 25.4;
    pageView_->setPixmap(QPixmap::fromImage(renderPage(pages_, current_, pixelsPerMm)));
}

bool ReportPreview::savePdf(const QString& path) {
    bool written = writePdf(pages_, path);
    statusLabel_->setText(written ? QStringLiteral("已保存为 %1").arg(path)
                                  : QStringLiteral("无法写入文件 %1").arg(path));
    return written;
}

void ReportPreview::saveAsPdf() {
    QString path = QFileDialog::getSaveFileName(this, QStringLiteral("存为PDF"), QString(),
                                                QStringLiteral("PDF 文件 (*.pdf)"));
    if (path.isEmpty())
        return;
    // Appends .pdf when the chosen name lacks it; the check ignores case, so report.PDF is kept.
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    savePdf(path);
}

void ReportPreview::print() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(reportPageLayout(pages_));
    QPrintDialog dialog(&printer, this);
    // Limits the dialog's page range to the report's pages, which printPages then reads back from
    // the printer.
    dialog.setMinMax(1, pageCount());
    if (dialog.exec() != QDialog::Accepted)
        return;
    statusLabel_->setText(printPages(pages_, printer) ? QStringLiteral("已送往打印机")
                                                      : QStringLiteral("无法打开打印机"));
}

void ReportPreview::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_PageDown:
        showPage(current_ + 1);
        break;
    case Qt::Key_PageUp:
        showPage(current_ - 1);
        break;
    case Qt::Key_Home:
        showPage(0);
        break;
    case Qt::Key_End:
        showPage(pageCount() - 1);
        break;
    default:
        // Other keys, Escape included, keep the dialog's default handling.
        QDialog::keyPressEvent(event);
    }
}
