/*
 * Builds, as data, the two item queries: a stock-row search with its columns, print layout and
 * print statement, and a six-tab search of document lines by item name. Each maker runs once,
 * inside the function-local static of stockItemQuery or itemDocumentsQuery, and the returned
 * references stay valid for the rest of the program. The tabbed query is assembled from
 * linesQuery, which turns one LinesOfKind description into a header-to-lines join. Shared column
 * makers give the same field the same kind, footer and width across tabs.
 */
#include "queries/ItemQueries.h"

namespace {

// Criteria are found by label, since clears lists labels rather than columns, so these strings are
// both the shown labels and the keys. Name and Category also serve as their criteria's column
// names; Code does not.
const QString Name = QStringLiteral("物品名称");
const QString Category = QStringLiteral("物品类别");
const QString Code = QStringLiteral("企业编码");

// Quantity column with a summed footer. The mask comes from the caller, e.g. "#,##0.000" in the
// stock query, and "##0.000" or an empty mask in the document tabs.
ResultColumn quantityColumn(const char* mask) {
    return {.field = "物品数量",
            .kind = ValueKind::Quantity,
            .mask = mask,
            .footer = footerSum(),
            .width = 100};
}

// Amount column, summed in the footer like the quantity, with the mask supplied by the caller.
ResultColumn amountColumn(const char* mask) {
    return {.field = "金额合计",
            .kind = ValueKind::Money,
            .mask = mask,
            .footer = footerSum(),
            .width = 100};
}

// Unit price column; unlike quantity and amount it carries no footer.
ResultColumn priceColumn(const char* mask) {
    return {.field = "物品单价", .kind = ValueKind::Price, .mask = mask, .width = 100};
}

// Stock rows come from 物品库存表, with four frozen leading columns and footers summing quantity and
// total cost. printStatement is a fixed full listing ordered by item number and warehouse.
StockItemQuery makeStockItemQuery() {
    // Every search branch orders by item number then warehouse, while the opening listing orders
    // by item number then category.
    const QString byItem = QStringLiteral("物品编号, 仓库");
    // With ClearOn::Clicking, QueryCriteria clears the listed boxes on a mouse press. A press in
    // the name or category box clears the code box, and a press in the code box clears both of the
    // others. The code criterion matches 代替品编号, which the grid shows under the title 企业编码. The
    // category picker key 库存物品查询 is the key the category list's caller table maps to its 物品类别
    // field.
    return {.query = {.className = QStringLiteral("TFindProducInfoForm"),
                      .title = QStringLiteral("库存物品查询"),
                      .hint = QStringLiteral(
                          "选择相关的条件，然后按执行查询进行查询！物品名称支持模糊查询！"),
                      .select = QStringLiteral("SELECT * FROM 物品库存表"),
                      .opening = Branch{.orderBy = QStringLiteral("物品编号, 物品类别")},
                      .criteria = {{.label = Name,
                                    .control = QStringLiteral("cxTextEdit1"),
                                    .column = Name,
                                    .match = Match::Contains,
                                    .maxLength = 24,
                                    .clearOn = ClearOn::Clicking,
                                    .clears = {Code}},
                                   {.label = Category,
                                    .control = QStringLiteral("cxTextEdit2"),
                                    .column = Category,
                                    .maxLength = 24,
                                    .picker = QStringLiteral("TListProduceObjectToFindProuceForm"),
                                    .pickerKey = QStringLiteral("库存物品查询"),
                                    .clearOn = ClearOn::Clicking,
                                    .clears = {Code}},
                                   {.label = Code,
                                    .control = QStringLiteral("cxTextEdit3"),
                                    .column = QStringLiteral("代替品编号"),
                                    .match = Match::Contains,
                                    .maxLength = 24,
                                    .clearOn = ClearOn::Clicking,
                                    .clears = {Name, Category}}},
                      // The code replaces whatever else was typed; with no name the category is
                      // matched even when empty.
                      .branches = {{.filled = {Code}, .orderBy = byItem},
                                   {.filled = {Name, Category}, .orderBy = byItem},
                                   {.filled = {Name}, .orderBy = byItem},
                                   {.uses = {Category}, .orderBy = byItem}},
                      .columns = {{.field = "物品编号",
                                   .footer = footerCaption(QStringLiteral("合计")),
                                   .width = 80},
                                  {.field = "物品名称", .width = 200},
                                  {.field = "物品型号", .title = "物品规格", .width = 100},
                                  {.field = "物品单位", .title = "单位"},
                                  quantityColumn("#,##0.000"),
                                  {.field = "平均成本",
                                   .kind = ValueKind::Price,
                                   .mask = "#,##0.000000",
                                   .width = 100},
                                  {.field = "总成本",
                                   .kind = ValueKind::Money,
                                   .mask = "#,##0.00",
                                   .footer = footerSum(),
                                   .width = 110},
                                  {.field = "仓库"},
                                  {.field = "代替品编号", .title = "企业编码"}},
                      .frozenColumns = 4},
            .printLayout = QStringLiteral("TPrintProductForm"),
            .printStatement = QStringLiteral("SELECT * FROM 物品库存表 ORDER BY 物品编号, 仓库")};
}

// The lines of one kind whose item name holds the fragment, dated on their header within
// the range; a line without its header is not listed, and equal lines of a document once.
struct LinesOfKind {
    // Header table, aliased h in the join.
    const char* header;
    // Line table, aliased d; it carries the number column as well, which is the join key.
    const char* lines;
    // Number column, with the same name in both tables; used for the join and selected from the
    // header.
    const char* number;
    // Header date column; the range filters on h.<date>.
    const char* date;
    QStringList headerColumns; // shown after the number and the date
};

// Builds one tab's query. For the inbound kind: SELECT DISTINCT h.入库单编号 AS 入库单编号, h.入库日期 AS 入库日期,
// h.交货单位 AS 交货单位, h.收料仓库 AS 收料仓库, d.物品编号 AS 物品编号, … FROM 入库单明细表 AS d JOIN 入库单主表 AS h ON h.入库单编号 =
// d.入库单编号. The AS aliases keep the plain names as result column names, so a column whose field is
// 物品编号 finds its value.
QueryDescription linesQuery(const LinesOfKind& kind, ResultColumns columns) {
    const QString number = QString::fromUtf8(kind.number);
    QStringList select{QStringLiteral("h.%1 AS %1").arg(number),
                       QStringLiteral("h.%1 AS %1").arg(QString::fromUtf8(kind.date))};
    for (const QString& column : kind.headerColumns)
        select << QStringLiteral("h.%1 AS %1").arg(column);
    // The five line fields are the same for every kind and follow the header columns in the select
    // list.
    for (const char* column : {"物品编号", "物品名称", "物品单价", "物品数量", "金额合计"})
        select << QStringLiteral("d.%1 AS %1").arg(QString::fromUtf8(column));
    // The h. prefix makes the date range apply to the header's date, and the name criterion
    // likewise targets d.物品名称. That criterion carries a required message and the item picker key
    // 物查单, and the single branch is keyed on it being filled.
    return {.select = QStringLiteral("SELECT DISTINCT %1 FROM %2 AS d JOIN %3 AS h ON h.%4 = d.%4")
                          .arg(select.join(QStringLiteral(", ")), QString::fromUtf8(kind.lines),
                               QString::fromUtf8(kind.header), number),
            .dateColumn = QStringLiteral("h.") + QString::fromUtf8(kind.date),
            .period = {.daysBack = 90},
            .criteria = {{.label = Name,
                          .control = QStringLiteral("cxTextEdit1"),
                          .column = QStringLiteral("d.物品名称"),
                          .match = Match::Contains,
                          .requiredMessage = QStringLiteral("请输入物品名称!"),
                          .picker = QStringLiteral("TListProduceForm"),
                          .pickerKey = QStringLiteral("物查单")}},
            .branches = {{.filled = {Name}}},
            .columns = std::move(columns)};
}

// Document number column. caption adds the 合计 footer caption: the inbound, inbound-return and
// outbound-return tabs ask for it, and the outbound, transfer and direct-issue tabs do not.
ResultColumn numberColumn(const char* field, bool caption) {
    return {.field = field,
            .footer = caption ? footerCaption(QStringLiteral("合计")) : ColumnFooter{},
            .width = 80};
}

// Header date column at width 90, typed as a date value.
ResultColumn dateColumn(const char* field) {
    return {.field = field, .kind = ValueKind::Date, .width = 90};
}

// A column with only its field set, used for the header's text columns.
ResultColumn textColumn(const char* field) {
    return {.field = field};
}

// Item number and name columns, shared unchanged by every tab.
const ResultColumn ItemCode{.field = "物品编号", .width = 80};
const ResultColumn ItemName{.field = "物品名称", .width = 200};

// Builds six tabs, one per document kind except stocktaking. Each pairs a caption with the kind
// whose view window a double-click opens, and with that kind's lines query. Each tab's columns
// begin with number and date, then item number and name, then price, quantity and amount in the
// tab's own order, and end with the header's text columns.
ItemDocumentsQuery makeItemDocumentsQuery() {
    using K = DocumentQueryKind;
    // These masked columns serve the inbound, outbound-return and transfer tabs, and supply
    // quantity and amount to the inbound-return tab. The outbound and direct-issue tabs, and the
    // inbound-return tab's price, build their columns with an empty mask.
    const ResultColumn price = priceColumn("##0.000000");
    const ResultColumn quantity = quantityColumn("##0.000");
    const ResultColumn amount = amountColumn("##0.00");
    return {.className = QStringLiteral("TDirNoteForm"),
            .title = QStringLiteral("按物品名称查单"),
            .hint = QStringLiteral(
                "输入物品名称中任意字可进行模糊查询，双击选择可显示各单据的详细情况。"),
            .tabs = {
                {QStringLiteral("入库情况"), K::Inbound,
                 linesQuery({"入库单主表",
                             "入库单明细表",
                             "入库单编号",
                             "入库日期",
                             {QStringLiteral("交货单位"), QStringLiteral("收料仓库")}},
                            {numberColumn("入库单编号", true), dateColumn("入库日期"), ItemCode,
                             ItemName, price, quantity, amount, textColumn("交货单位"),
                             textColumn("收料仓库")})},
                {QStringLiteral("出库情况"), K::Outbound,
                 linesQuery({"出库单主表",
                             "出库单明细表",
                             "出库单编号",
                             "出库日期",
                             {QStringLiteral("领料部门"), QStringLiteral("出料仓库")}},
                            {numberColumn("出库单编号", false), dateColumn("出库日期"), ItemCode,
                             ItemName, quantityColumn(""), priceColumn(""), amountColumn(""),
                             textColumn("领料部门"), textColumn("出料仓库")})},
                {QStringLiteral("入库退出情况"), K::InboundReturn,
                 linesQuery({"入库退出单主表",
                             "入库退出单明细表",
                             "退出单编号",
                             "退出日期",
                             {QStringLiteral("出料仓库"), QStringLiteral("返还单位")}},
                            {numberColumn("退出单编号", true), dateColumn("退出日期"), ItemCode,
                             ItemName, priceColumn(""), quantity, amount, textColumn("出料仓库"),
                             textColumn("返还单位")})},
                {QStringLiteral("出库退回情况"), K::OutboundReturn,
                 linesQuery({"出库退回单主表",
                             "出库退回单明细表",
                             "退货单编号",
                             "退货日期",
                             {QStringLiteral("客户名称"), QStringLiteral("退货仓库")}},
                            {numberColumn("退货单编号", true), dateColumn("退货日期"), ItemCode,
                             ItemName, price, quantity, amount, textColumn("退货仓库"),
                             textColumn("客户名称")})},
                {QStringLiteral("调拨情况"), K::Transfer,
                 linesQuery({"调拨单主表",
                             "调拨单明细表",
                             "调拨单编号",
                             "调拨日期",
                             {QStringLiteral("调出仓库"), QStringLiteral("调入仓库")}},
                            {numberColumn("调拨单编号", false), dateColumn("调拨日期"), ItemCode,
                             ItemName, price, quantity, amount, textColumn("调出仓库"),
                             textColumn("调入仓库")})},
                {QStringLiteral("直拨情况"), K::DirectIssue,
                 linesQuery({"直拨单主表",
                             "直拨单明细表",
                             "直拨单编号",
                             "直拨日期",
                             {QStringLiteral("领用部门")}},
                            {numberColumn("直拨单编号", false), dateColumn("直拨日期"), ItemCode,
                             ItemName, priceColumn(""), quantityColumn(""), amountColumn(""),
                             textColumn("领用部门")})},
            }};
}

} // namespace

// Built on the first call; C++ initialises a function-local static once, even with concurrent
// callers, and the reference stays valid until the program exits.
const StockItemQuery& stockItemQuery() {
    static const StockItemQuery query = makeStockItemQuery();
    return query;
}

// Built once in the same way; ItemDocumentsForm keeps pointers to the tabs' queries inside this
// static.
const ItemDocumentsQuery& itemDocumentsQuery() {
    static const ItemDocumentsQuery query = makeItemDocumentsQuery();
    return query;
}
