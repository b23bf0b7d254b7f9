/*
 * Assembles the 仓库盘点 window from stocktakeQuery: one picker per criterion, a print action that
 * prints the counting sheet, and an export button. Printing rebuilds the search from the boxes as
 * they are at that moment; it does not reuse the grid's last search.
 */
#include "reports/ui/StocktakeWindow.h"

#include "platform/results/QueryStatement.h"
#include "platform/widgets/ActionGuard.h"
#include "platform/widgets/SheetExport.h"
#include "queries/ui/QueryCriteria.h"
#include "queries/ui/QueryForm.h"
#include "queries/ui/QueryLists.h"
#include "queries/ui/QueryPrinting.h"
#include "reports/Stocktake.h"
#include "reports/StocktakeSheet.h"
#include "store/Session.h"

namespace {

CriterionPicker pickerOf(const Criterion& criterion) {
    // The class name is captured by value, so the picker stays valid after the Criterion it came
    // from.
    return [className = criterion.picker](QWidget* box) { return openQueryList(box, className); };
}

// The sheet covers the rows of the boxes as they are, searched or not.
void printSheet(QueryForm& form) {
    // Built before runAction, from the boxes' current texts and date range, whether or not a
    // search was run.
    const Search found =
        searchStatement(form.query(), form.criteria()->texts(), form.criteria()->range());
    runAction(&form, [&] {
        printResultList(stocktakeSheet(Session::operatorName()), stocktakeSheetColumns(),
                        found.statement, &form);
    });
}

void exportList(QueryForm& form) {
    // Exports the grid as it is shown, under the query's title.
    exportGrid(*form.grid(), form.query().title, QStringLiteral("错误，请确认已经安装EXCEL"),
               &form);
}

} // namespace

QueryWindowDescriptor stocktakeWindow() {
    const QueryDescription& query = stocktakeQuery();
    QueryWindowDescriptor window{.query = &query,
                                 .print = printSheet,
                                 .buttons = {{.control = QStringLiteral("BitBtn4"),
                                              .caption = QStringLiteral("导出"),
                                              .action = exportList}},
                                 .searchCaption = QStringLiteral("查询"),
                                 .exitCaption = QStringLiteral("退出")};
    // Pickers are pushed in criteria order, so the i-th picker belongs to the i-th box.
    for (const Criterion& criterion : query.criteria)
        window.pickers.push_back(pickerOf(criterion));
    return window;
}

QDialog* createStocktakeWindow(QWidget* parent) {
    return new QueryForm(stocktakeWindow(), parent);
}
