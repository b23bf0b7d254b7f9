/*
 * Turns laid-out report pages into printed or PDF output. Both paths set a margin-free page layout
 * from the pages' size and paint each page through paintPage at the device's pixels per
 * millimetre. writePdf paints into a memory buffer; once the painter has finished, it collects the
 * printed glyphs and appends corrected ToUnicode maps before saving the file. printPages sends a
 * printer that targets a PDF file through writePdf for the chosen range.
 */
#include "platform/printing/ReportOutput.h"

#include "platform/printing/PagePainter.h"
#include "platform/printing/PdfTextLayer.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPdfWriter>
#include <QSaveFile>

namespace {

constexpr int PdfResolution = 600;

// Paints pages first to last (1-based) on an already opened device.
void paintPages(const ReportPages& pages, QPainter& painter, QPagedPaintDevice& device,
                double pixelsPerMm, int first, int last) {
    for (int number = first; number <= last; ++number) {
        // newPage is called only between pages, because the device starts on its first page.
        if (number > first)
            device.newPage();
        // number is 1-based while pages is 0-based.
        paintPage(painter, pages.pages[size_t(number - 1)], pixelsPerMm);
    }
}

} // namespace

QPageLayout reportPageLayout(const ReportPages& pages) {
    QSizeF size = pages.pageSize;
    // QPageSize takes portrait dimensions, so a page wider than it is tall is transposed and
    // marked landscape: 297×210 mm becomes 210×297 in landscape.
    bool landscape = size.width() > size.height();
    if (landscape)
        size.transpose();
    return QPageLayout(QPageSize(size, QPageSize::Millimeter),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

bool printPages(const ReportPages& pages, QPrinter& printer) {
    if (pages.pages.empty())
        return true;
    printer.setFullPage(true);
    printer.setPageLayout(reportPageLayout(pages));
    int count = int(pages.pages.size());
    // fromPage and toPage are 0 when no range was chosen. A range beyond the report is clipped, so
    // pages 2 to 9 of a 5-page report print pages 2 to 5.
    int first = printer.fromPage() > 0 ? std::min(printer.fromPage(), count) : 1;
    int last = printer.toPage() > 0 ? std::min(printer.toPage(), count) : count;
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        // Printing to a file makes a PDF like any other, with its text readable.
        ReportPages chosen{pages.pageSize,
                           {pages.pages.begin() + first - 1, pages.pages.begin() + last}};
        return writePdf(chosen, printer.outputFileName());
    }
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // Dividing dots per inch by 25.4 gives pixels per millimetre; 1200 dpi gives about 47.2.
    paintPages(pages, painter, printer, printer.resolution() / 25.4, first, last);
    return painter.end();
}

bool writePdf(const ReportPages& pages, const QString& path) {
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    writer.setResolution(PdfResolution);
    writer.setPageLayout(reportPageLayout(pages));
    writer.setCreator(QStringLiteral("恒昶储管家"));
    const double pixelsPerMm = PdfResolution / 25.4;
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    if (!pages.pages.empty())
        paintPages(pages, painter, writer, pixelsPerMm, 1, int(pages.pages.size()));
    QSaveFile file(path);
    // The buffer holds the whole PDF only after the painter ends, and the target file is opened
    // only then.
    if (!painter.end() || !file.open(QIODevice::WriteOnly))
        return false;
    // Glyphs are collected at the writer's logical DPI, the same resolution the fonts were sized
    // for when painting.
    PrintedGlyphs glyphs = printedGlyphs(pages, pixelsPerMm, writer.logicalDpiY());
    file.write(withPrintedText(pdf.data(), glyphs));
    // QSaveFile replaces the target only on commit, so a failed write leaves any existing file as
    // it was.
    return file.commit();
}
