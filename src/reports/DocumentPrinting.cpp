/*
 * Builds the print preview of one document from its kind, number and amount, and shows it modally.
 */
#include "reports/DocumentPrinting.h"

#include "platform/widgets/ModalRunner.h"
#include "reports/DocumentReport.h"

std::unique_ptr<ReportPreview> documentPreview(PrintLayoutKind kind, const QString& number,
                                               Money amount, QWidget* parent) {
    return std::make_unique<ReportPreview>(documentPages(kind, number, amount), parent);
}

void printDocument(PrintLayoutKind kind, const QString& number, Money amount, QWidget* parent) {
    auto preview = documentPreview(kind, number, amount, parent);
    // The preview owns itself from here on: runModal takes the raw pointer, and Qt deletes the
    // widget when it closes.
    preview->setAttribute(Qt::WA_DeleteOnClose);
    runModal(preview.release());
}
