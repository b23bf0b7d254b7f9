/*
 * Connects query windows to printing. A queried document prints through the shared document
 * layouts, looked up by name, and a result list prints through a modal report preview.
 */
#include "queries/ui/QueryPrinting.h"

#include "platform/widgets/ModalRunner.h"
#include "reports/DocumentPrinting.h"

#include <algorithm>

namespace {

// Matches the query's printLayout against each kind's layout name; a kind with that name is
// asserted to exist.
PrintLayoutKind layoutNamed(const QString& name) {
    const auto* found =
        std::find_if(std::begin(AllPrintLayoutKinds), std::end(AllPrintLayoutKinds),
                     [&](PrintLayoutKind kind) { return documentPrintLayout(kind).name == name; });
    Q_ASSERT_X(found != std::end(AllPrintLayoutKinds), "printQueriedDocument", "unknown layout");
    return *found;
}

} // namespace

void printQueriedDocument(const DocumentQuery& query, const QString& number, Money amount,
                          QWidget* parent) {
    printDocument(layoutNamed(query.printLayout), number, amount, parent);
}

void printResultList(const ListReport& report, const ResultColumns& columns,
                     const Sql::Statement& statement, QWidget* parent, const QString& subtitle) {
    auto* preview = new ReportPreview(listPages(report, columns, statement, subtitle), parent);
    // The preview deletes itself once it is closed.
    preview->setAttribute(Qt::WA_DeleteOnClose);
    runModal(preview);
}
