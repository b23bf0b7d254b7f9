/*
 * Builds the documents-by-item window from itemDocumentsQuery. Each tab gets its caption, a
 * pointer to its query inside that static, and a double-click handler that captures the tab's
 * kind. The handler reads that kind's number column from the clicked row and opens the view
 * window, parented to the grid's window.
 */
#include "queries/ui/ItemDocumentsForm.h"

#include "platform/widgets/DataGrid.h"
#include "queries/ItemQueries.h"
#include "queries/ui/DocumentQueryWindows.h"

namespace {

TabbedQueryDescriptor itemDocumentsWindow() {
    const ItemDocumentsQuery& query = itemDocumentsQuery();
    TabbedQueryDescriptor window{
        .className = query.className, .title = query.title, .hint = query.hint};
    for (const ItemDocumentsTab& tab : query.tabs)
        window.tabs.push_back(
            {.caption = tab.caption,
             .query = &tab.query,
             .rowActivated = [kind = tab.kind](DataGrid& grid, int row) {
                 const QString number =
                     grid.value(row, documentQuery(kind).view.numberColumn).toString();
                 openDocumentView(kind, number, grid.window());
             }});
    return window;
}

} // namespace

ItemDocumentsForm::ItemDocumentsForm(QWidget* parent)
    : TabbedQueryForm(itemDocumentsWindow(), parent) {}
