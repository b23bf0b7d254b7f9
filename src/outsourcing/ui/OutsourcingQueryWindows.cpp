/*
 * Builds the descriptors that the generic query forms turn into the outsourcing query and
 * statistics windows. Each criterion of a query gets a picker that opens its named query list. The
 * tabbed window has one tab per note query: double-clicking a row opens that note's view window,
 * and the tab's button prints the current row's note with its amount. The statistics window prints
 * nothing until a search has run and returned rows; it then prints the last search's results under
 * a subtitle giving the period and the operator.
 */
#include "outsourcing/ui/OutsourcingQueryWindows.h"

#include "outsourcing/OutsourcingQueries.h"
#include "outsourcing/OutsourcingStatistics.h"
#include "platform/widgets/ActionGuard.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/Messages.h"
#include "platform/widgets/ModalRunner.h"
#include "queries/ui/DocumentViewForm.h"
#include "queries/ui/QueryCriteria.h"
#include "queries/ui/QueryForm.h"
#include "queries/ui/QueryLists.h"
#include "queries/ui/QueryPrinting.h"
#include "store/Session.h"

namespace {

// There is one picker per criterion, in the criteria's order, so the picker at index i serves
// criterion i. Each lambda captures the list name by value, so it stays valid after the loop ends.
std::vector<CriterionPicker> pickers(const QueryDescription& query) {
    std::vector<CriterionPicker> result;
    for (const Criterion& criterion : query.criteria)
        result.push_back(
            [name = criterion.picker](QWidget* box) { return openQueryList(box, name); });
    return result;
}

QString numberAt(const DataGrid& grid, const DocumentQuery& query, int row) {
    return grid.value(row, query.view.numberColumn).toString();
}

// Both lambdas capture the query by reference, so the query passed in must outlive the tab.
QueryTab noteTab(const char* caption, const DocumentQuery& query, const char* printControl,
                 const char* printCaption) {
    return {
        .caption = caption,
        .query = &query.query,
        .rowActivated =
            [&query](DataGrid& grid, int row) {
                runModal(new DocumentViewForm(query, numberAt(grid, query, row), grid.window()));
            },
        .buttonControl = printControl,
        .buttonCaption = printCaption,
        .buttonAction =
            [&query](DataGrid& grid) {
                // The row and its amount are read before runAction, so the print uses the row that
                // was current when the button was pressed.
                const int row = grid.currentRow();
                const Money amount = Sql::money(grid.value(row, query.amountColumn));
                runAction(grid.window(), [&] {
                    printQueriedDocument(query, numberAt(grid, query, row), amount, grid.window());
                });
            }};
}

void printStatistics(QueryForm& form) {
    // lastSearch is empty until the form has searched once, and printing needs that search's
    // results.
    if (!form.lastSearch()) {
        Messages::notice(&form, QStringLiteral("请先进行统计然后再打印报表!"));
        return;
    }
    if (form.grid()->rowCount() == 0) {
        Messages::notice(&form, QStringLiteral("没有统计数据可供打印输出!"));
        return;
    }
    const QString subtitle =
        outsourcingStatisticsSubtitle(form.criteria()->range(), Session::operatorName());
    runAction(&form, [&] {
        printResultList(outsourcingStatisticsReport(), form.query().columns, *form.lastSearch(),
                        &form, subtitle);
    });
}

} // namespace

TabbedQueryDescriptor outsourcingQueryWindow() {
    const DocumentQuery& issues = outsourcingIssueQuery();
    return {.className = issues.query.className,
            .title = issues.query.title,
            .hint = issues.query.hint,
            .pickers = pickers(issues.query),
            .tabs = {noteTab("委处加工出库单", issues, "BitBtn3", "打印出库单"),
                     noteTab("委外加工入库单", outsourcingReceiptQuery(), "BitBtn4", "打印入库单")},
            .searchCaption = QStringLiteral("查询"),
            .exitCaption = QStringLiteral("退出")};
}

QueryWindowDescriptor outsourcingStatisticsWindow() {
    const QueryDescription& query = outsourcingStatistics();
    return {.query = &query,
            .pickers = pickers(query),
            .print = printStatistics,
            .searchCaption = QStringLiteral("统计"),
            .exitCaption = QStringLiteral("退出")};
}
