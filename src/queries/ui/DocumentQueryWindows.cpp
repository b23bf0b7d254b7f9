/*
 * Turns each stock document's query data into a QueryWindowDescriptor that a QueryForm runs.
 * Pickers are added one per criterion in criteria order, so picker i lines up with QueryCriteria's
 * box i. The descriptor also carries a double-click handler that opens the row's document and a
 * print handler. Only the stocktaking kind also gets a grid help list.
 */
#include "queries/ui/DocumentQueryWindows.h"

#include "documents/pickers/DocumentPickers.h"
#include "platform/widgets/ActionGuard.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/ModalRunner.h"
#include "queries/ui/DocumentViewForm.h"
#include "queries/ui/QueryForm.h"
#include "queries/ui/QueryLists.h"
#include "queries/ui/QueryPrinting.h"

#include <QLineEdit>

namespace {

const QString DepartmentPicker = QStringLiteral("TListDeptInfoForm");

// An empty picker name gives an empty function, which QueryCriteria::openPicker skips. The
// department picker reports only success, so the chosen text is read back from the box afterwards;
// the cast requires the box to be a QLineEdit. Any other picker name opens the query list of that
// name.
CriterionPicker pickerOf(const Criterion& criterion) {
    if (criterion.picker.isEmpty())
        return {};
    if (criterion.picker == DepartmentPicker)
        return [key = criterion.pickerKey,
                title = criterion.pickerTitle](QWidget* box) -> std::optional<QString> {
            if (!openDepartmentPicker(box, key, title))
                return std::nullopt;
            return static_cast<QLineEdit*>(box)->text();
        };
    return [name = criterion.picker](QWidget* box) { return openQueryList(box, name); };
}

QString numberAt(const QueryForm& window, const DocumentQuery& query, int row) {
    return window.grid()->value(row, query.view.numberColumn).toString();
}

} // namespace

QueryWindowDescriptor documentQueryWindow(DocumentQueryKind kind) {
    const DocumentQuery& query = documentQuery(kind);
    QueryWindowDescriptor window{
        .query = &query.query,
        .rowActivated =
            [kind, &query](QueryForm& form, int row) {
                openDocumentView(kind, numberAt(form, query, row), &form);
            },
        .print =
            [&query](QueryForm& form) {
                const int row = form.grid()->currentRow();
                // The amount is taken from the grid's current row, not fetched again from the
                // header table.
                const Money amount = Sql::money(form.grid()->value(row, query.amountColumn));
                runAction(&form, [&] {
                    printQueriedDocument(query, numberAt(form, query, row), amount, &form);
                });
            }};
    for (const Criterion& criterion : query.query.criteria)
        window.pickers.push_back(pickerOf(criterion));
    if (kind == DocumentQueryKind::Stocktaking)
        window.gridHelp = [](QueryForm& form) {
            openQueryList(form.grid(), QStringLiteral("TListPanDianSubNoteForm"));
        };
    return window;
}

QDialog* createDocumentQueryWindow(DocumentQueryKind kind, QWidget* parent) {
    return new QueryForm(documentQueryWindow(kind), parent);
}

void openDocumentView(DocumentQueryKind kind, const QString& number, QWidget* parent) {
    runModal(new DocumentViewForm(documentQuery(kind), number, parent));
}
