/*
 * Builds the 仓库月结 query window. The opening list and 汇总数据 both run through runOf, which records
 * the statement and the subtitle in a LastRun it shares with the print action. As a result, 打印报表
 * prints the last list that was shown, with its period and warehouse, rather than rebuilding it
 * from the boxes.
 */
#include "reports/ui/MonthEndWindow.h"

#include "platform/widgets/ActionGuard.h"
#include "platform/widgets/SheetExport.h"
#include "queries/ui/QueryForm.h"
#include "queries/ui/QueryLists.h"
#include "queries/ui/QueryPrinting.h"
#include "reports/MonthEndSummary.h"
#include "store/Session.h"

#include <memory>

namespace {

// The statement last shown and the labels it was run for, printed as they were.
struct LastRun {
    Sql::Statement statement;
    QString subtitle;
};

// Each returned run owns a copy of the shared_ptr. boxes.value(0) yields an empty string when
// there is no first box, which monthEndStatement reads as all warehouses.
OwnStatement runOf(MonthEndListing listing, const std::shared_ptr<LastRun>& last) {
    return [listing, last](const QStringList& boxes, DateRange range) {
        *last = {monthEndStatement(range, boxes.value(0), listing),
                 monthEndSubtitle(range, boxes.value(0))};
        return last->statement;
    };
}

QueryWindowDescriptor monthEndWindow() {
    // There is one LastRun per window, kept alive by the lambdas that hold it.
    auto last = std::make_shared<LastRun>();
    return {.query = &monthEndQuery(),
            .pickers = {[](QWidget* box) {
                return openQueryList(box, QStringLiteral("TListLibBoxToCountLibForm"));
            }},
            .print =
                [last](QueryForm& form) {
                    runAction(&form, [&] {
                        // Session::operatorName is read at print time, so the footer names whoever
                        // prints.
                        printResultList(monthEndReport(Session::operatorName()),
                                        form.query().columns, last->statement, &form,
                                        last->subtitle);
                    });
                },
            .opening = runOf(MonthEndListing::Opening, last),
            .search = runOf(MonthEndListing::Summary, last),
            .buttons = {{.control = QStringLiteral("BitBtn4"),
                         .caption = QStringLiteral("导出"),
                         .action =
                             [](QueryForm& form) {
                                 // Exports the grid as it is shown, titled with the query's title.
                                 exportGrid(*form.grid(), form.query().title,
                                            QStringLiteral("错误，请确认已经安装EXCEL"), &form);
                             }}},
            .searchCaption = QStringLiteral("汇总数据"),
            .printCaption = QStringLiteral("打印报表"),
            .exitCaption = QStringLiteral("退出")};
}

} // namespace

QDialog* createMonthEndWindow(QWidget* parent) {
    return new QueryForm(monthEndWindow(), parent);
}
