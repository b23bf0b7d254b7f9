/*
 * Describes the outsourcing note search as data. Each of the two DocumentQuery values pairs a
 * search description (table, date column, criteria, branches, result columns) with its view
 * window, print layout and amount column. One covers issue notes and the other receipt notes. Both
 * use the same company/handler criteria and branches, built by the two public helpers that the
 * statistics window also uses. Each query is built on first call into a function-local static and
 * returned by reference.
 */
#include "outsourcing/OutsourcingQueries.h"

namespace {

const QString Company = QStringLiteral("委托公司");
const QString Handler = QStringLiteral("经办人");
const QString Hint = QStringLiteral("选择不同的时间段，并选择相关的条件，然后按执行查询进行查询！");
const QString Number = QStringLiteral("外委加工单编号");

// The note number column carries the 总计 caption in its footer, beside the sums shown in the other
// columns' footers.
ResultColumn numberColumn() {
    return {.field = Number,
            .title = QStringLiteral("编号"),
            .footer = footerCaption(QStringLiteral("总计")),
            .width = 80};
}

ResultColumn textColumn(const char* field, int width = 0) {
    return {.field = field, .width = width};
}

ResultColumn dateColumn(const char* field, const char* title = "") {
    return {.field = field, .title = title, .kind = ValueKind::Date, .width = 90};
}

// Tests the mask's first character: an empty footer mask gives an empty ColumnFooter, meaning no
// sum. For example, issue quantities pass "#,##0.000" and get a sum, while receipt quantities pass
// "" and get none.
ResultColumn quantityColumn(const char* field, const char* title, const char* footerMask) {
    return {.field = field,
            .title = title,
            .kind = ValueKind::Quantity,
            .mask = QStringLiteral("##0.000"),
            .footer = *footerMask ? footerSum(footerMask) : ColumnFooter{},
            .width = 100};
}

// Every money column reads 金额合计. Only the display mask and the optional footer sum differ between
// callers.
ResultColumn moneyColumn(const char* mask, const char* footerMask) {
    return {.field = QStringLiteral("金额合计"),
            .kind = ValueKind::Money,
            .mask = mask,
            .footer = *footerMask ? footerSum(footerMask) : ColumnFooter{},
            .width = 110};
}

// The search window starts three days back. Company-only, handler-only and neither branches all
// order by the note number.
QueryDescription search(const char* table, const char* dateColumnName, ResultColumns columns) {
    return {.className = QStringLiteral("TFindWWNoteForm"),
            .title = QStringLiteral("委外加工查询"),
            .hint = Hint,
            .select = QStringLiteral("SELECT * FROM ") + QString::fromUtf8(table),
            .dateColumn = dateColumnName,
            .period = {.daysBack = 3},
            .dateLabels = {QStringLiteral("开始日期"), QStringLiteral("结束日期")},
            .criteria =
                outsourcingCriteria("TListWWUnitToFindWWNoteForm", "TListWorkerToFindWWNoteForm"),
            .branches = outsourcingBranches(Number, Number),
            .columns = std::move(columns)};
}

// Appended after each view's own fields, so every note view also shows its maker, handler and
// checker.
std::vector<ViewField> operators() {
    return {{"制单员", "制单人"}, {"经办员", "经办人"}, {"审核员", "审核人"}};
}

DocumentView view(const char* className, const char* title, const char* headerTable,
                  const char* lineTable, std::vector<ViewField> fields) {
    for (const ViewField& field : operators())
        fields.push_back(field);
    return {.className = className,
            .title = title,
            .headerTable = headerTable,
            .lineTable = lineTable,
            .numberColumn = Number,
            .fields = std::move(fields),
            .dateColumns = {QStringLiteral("委托日期"), QStringLiteral("应收日期")}};
}

} // namespace

// Picking in either box clears the other, which keeps at most one filled. The company takes up to
// 50 characters and the handler up to 8.
std::vector<Criterion> outsourcingCriteria(const char* companyPicker, const char* handlerPicker) {
    return {{.label = Company,
             .control = QStringLiteral("cxTextEdit1"),
             .column = Company,
             .maxLength = 50,
             .picker = companyPicker,
             .clearOn = ClearOn::Picking,
             .clears = {Handler}},
            {.label = Handler,
             .control = QStringLiteral("cxTextEdit2"),
             .column = Handler,
             .maxLength = 8,
             .picker = handlerPicker,
             .clearOn = ClearOn::Picking,
             .clears = {Company}}};
}

// Matches on which boxes are filled. Company alone is ordered by `orderBy`, handler alone by
// `handlerOrderBy`, and neither by `orderBy`.
std::vector<Branch> outsourcingBranches(const QString& orderBy, const QString& handlerOrderBy) {
    return {{.filled = {Company}, .unfilled = {Handler}, .orderBy = orderBy},
            {.filled = {Handler}, .unfilled = {Company}, .orderBy = handlerOrderBy},
            {.unfilled = {Company, Handler}, .orderBy = orderBy}};
}

// Issue notes are searched and shown by 委托日期. The footer sums the quantity but not the amount.
const DocumentQuery& outsourcingIssueQuery() {
    static const DocumentQuery query{
        .query = search("委托加工单主表", "委托日期",
                        {numberColumn(), textColumn("委托公司", 160), textColumn("经办人"),
                         dateColumn("委托日期"), quantityColumn("委托数量", "", "#,##0.000"),
                         moneyColumn("#,##0.00", ""), textColumn("出库仓库")}),
        .view = view("TShowWWOutNoteForm", "委外加工出库单", "委托加工单主表", "委托加工单明细表",
                     {{"委外出库单编号", "外委加工单编号"},
                      {"日期", "委托日期"},
                      {"委托单位", "委托公司"},
                      {"摘    要", "摘要"},
                      {"出料仓库", "出库仓库"},
                      {"收货日期", "应收日期"}}),
        .printLayout = QStringLiteral("TPrintWWOutLibNoteForm"),
        .amountColumn = QStringLiteral("金额合计")};
    return query;
}

// Receipt notes are searched by 应收日期, shown under the title 收货日期. Unlike issue notes, the footer
// sums the amount but not the quantity.
const DocumentQuery& outsourcingReceiptQuery() {
    static const DocumentQuery query{
        .query =
            search("委托加工入库单主表", "应收日期",
                   {numberColumn(), textColumn("委托公司", 160), textColumn("经办人"),
                    dateColumn("应收日期", "收货日期"), quantityColumn("实收数量", "物品数量", ""),
                    moneyColumn("##0.00", "##0.00"), textColumn("收料仓库")}),
        .view = view("TShowWWInLibNoteForm", "委外加工入库单", "委托加工入库单主表",
                     "委托加工入库单明细表",
                     {{"委外入库单编号", "外委加工单编号"},
                      {"日期", "应收日期"},
                      {"委托公司", "委托公司"},
                      {"摘    要", "摘要"},
                      {"收料仓库", "收料仓库"}}),
        .printLayout = QStringLiteral("TPrintWWInLibNoteForm"),
        .amountColumn = QStringLiteral("金额合计")};
    return query;
}
