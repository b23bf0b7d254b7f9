/*
 * Assembles the stock item query window's descriptor: the stock description, a print action, an
 * export button, Enter to search, and a category-list picker for each criterion that names a
 * picker.
 */
#include "queries/ui/StockItemWindow.h"

#include "platform/widgets/ActionGuard.h"
#include "platform/widgets/SheetExport.h"
#include "queries/ItemQueries.h"
#include "queries/ui/CategoryList.h"
#include "queries/ui/QueryForm.h"
#include "queries/ui/QueryPrinting.h"
#include "reports/StockListReport.h"

namespace {

// Criteria without a picker get an empty picker, which opens nothing. The others open the category
// list for their key and hand back its first value, an empty text when the chosen list is empty.
CriterionPicker pickerOf(const Criterion& criterion) {
    if (criterion.picker.isEmpty())
        return {};
    return [key = criterion.pickerKey](QWidget* box) -> std::optional<QString> {
        if (const std::optional<QStringList> chosen = openCategoryList(box, key))
            return chosen->value(0);
        return std::nullopt;
    };
}

void printStockList(QueryForm& form) {
    const StockItemQuery& stock = stockItemQuery();
    // Before any search has run, the whole stock prints through the query's print statement,
    // without parameters.
    const Sql::Statement statement =
        form.lastSearch().value_or(Sql::Statement{stock.printStatement, {}});
    runAction(&form,
              [&] { printResultList(stockListReport(), stock.query.columns, statement, &form); });
}

} // namespace

QueryWindowDescriptor stockItemWindow() {
    const QueryDescription& query = stockItemQuery().query;
    QueryWindowDescriptor window{
        .query = &query,
        .print = printStockList,
        .buttons = {{.control = QStringLiteral("BitBtn4"),
                     .caption = QStringLiteral("导出"),
                     .action =
                         [](QueryForm& form) {
                             exportGrid(*form.grid(), form.query().title,
                                        QStringLiteral("错误，请确认已经安装EXCEL2000以上程序!"),
                                        &form);
                         }}},
        .enterSearches = true};
    // One picker per criterion, in the description's order and empty ones included, as
    // QueryCriteria expects.
    for (const Criterion& criterion : query.criteria)
        window.pickers.push_back(pickerOf(criterion));
    return window;
}

QDialog* createStockItemWindow(QWidget* parent) {
    return new QueryForm(stockItemWindow(), parent);
}
