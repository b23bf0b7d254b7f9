/*
 * Describes three windows on the QueryForm shape: the budget list, in a change and a find variant,
 * and the query of notes issued to projects. Activating a budget row opens that budget's view. The
 * change variant also adds a 修改 button that opens the budget of the standing row for editing. The
 * issue query opens or prints the chosen note through the outbound document query.
 */
#include "projects/ui/ProjectQueryWindows.h"

#include "platform/widgets/ActionGuard.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/Messages.h"
#include "platform/widgets/ModalRunner.h"
#include "projects/ProjectQueries.h"
#include "projects/ui/BudgetForm.h"
#include "projects/ui/BudgetViewForm.h"
#include "queries/DocumentQueries.h"
#include "queries/ui/DocumentQueryWindows.h"
#include "queries/ui/QueryForm.h"
#include "queries/ui/QueryPrinting.h"
#include "reference/TListBinessNoteForm.h"

#include <algorithm>

namespace {

const QString BudgetNumber = QStringLiteral("工程编号");

QueryDescription budgetList(bool changes) {
    // Condition field 1 is the one the list starts with, the same index as preselected further
    // down.
    QueryDescription query = budgetListQuery(budgetConditionFields().value(1));
    const QString viewHint = changes ? QStringLiteral("双击显示工程预算表内容。")
                                     : QStringLiteral("双击显示该工程预算表内容。");
    query.hint =
        QStringLiteral("选择不同的时间段，并选择相关的条件，然后按执行查询进行查询！") + viewHint;
    // Only the find list gets its own class name and title; the change list keeps those that
    // budgetListQuery gives.
    if (!changes) {
        query.className = QStringLiteral("TFindProjectNoteFrom");
        query.title = QStringLiteral("工程预算表查询");
    }
    return query;
}

QString currentNumber(const QueryForm& form, int row) {
    return row >= 0 ? form.grid()->value(row, BudgetNumber).toString() : QString();
}

// The row the list stands on: the current one, else the first.
int standingRow(const QueryForm& form) {
    // Example: 5 rows with no current row (-1) give row 0; no rows at all give -1, and
    // currentNumber then returns an empty number.
    return form.grid()->rowCount() == 0 ? -1 : std::max(form.grid()->currentRow(), 0);
}

void changeBudget(QueryForm& form) {
    // An empty list gets guidance instead of an editor, as there is no number to load; the editor
    // deletes itself when closed.
    if (form.grid()->rowCount() == 0) {
        Messages::guidance(&form, ProjectQueryTexts::NoBudgetToChange);
        return;
    }
    auto* window = new BudgetForm(BudgetForm::Mode::Edit, &form);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->load(currentNumber(form, standingRow(form)));
    runModal(window);
}

} // namespace

QueryWindowDescriptor budgetListWindow(bool changes) {
    // Both descriptions are built once, on the first call, so the pointers placed in every
    // descriptor stay valid.
    static const QueryDescription changeList = budgetList(true);
    static const QueryDescription findList = budgetList(false);
    QueryWindowDescriptor window{
        .query = changes ? &changeList : &findList,
        .rowActivated = [](QueryForm& form,
                           int row) { openBudgetView(currentNumber(form, row), &form); },
        .columnChoice = ColumnChoice{.label = QStringLiteral("条件类别"),
                                     .control = QStringLiteral("ComboBox1"),
                                     .columns = budgetConditionFields(),
                                     .preselected = 1,
                                     .query = budgetListQuery}};
    if (changes)
        window.buttons.push_back({.control = QStringLiteral("BitBtn4"),
                                  .caption = QStringLiteral("修改"),
                                  .action = changeBudget});
    return window;
}

QueryWindowDescriptor projectIssueWindow() {
    // documentQuery hands out a reference into a static array, so the print lambda may keep it
    // after this function returns.
    const DocumentQuery& outbound = documentQuery(DocumentQueryKind::Outbound);
    return {
        .query = &projectIssueQuery(),
        .pickers = {[](QWidget* box) -> std::optional<QString> {
            // A cancelled choice gives nullopt; otherwise the chosen text goes back for the
            // criterion box.
            const auto choice = TListBinessNoteForm::choose(box, QStringLiteral("预算单领料查询"));
            return choice ? std::optional<QString>(choice->text) : std::nullopt;
        }},
        .rowActivated =
            [](QueryForm& form, int row) {
                if (row < 0) {
                    Messages::guidance(&form, ProjectQueryTexts::NoIssueToView);
                    return;
                }
                openDocumentView(DocumentQueryKind::Outbound,
                                 form.grid()->value(row, QStringLiteral("出库单编号")).toString(),
                                 &form);
            },
        .print =
            [&outbound](QueryForm& form) {
                // The number and 总金额 are read from the grid's current row, and any error while
                // printing is handled by runAction.
                const int row = form.grid()->currentRow();
                const QString number =
                    form.grid()->value(row, QStringLiteral("出库单编号")).toString();
                const Money amount = Sql::money(form.grid()->value(row, QStringLiteral("总金额")));
                runAction(&form, [&] { printQueriedDocument(outbound, number, amount, &form); });
            }};
}
