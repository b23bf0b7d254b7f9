/*
 * Holds, as data, the query and view descriptions of seven stock documents: inbound, outbound,
 * outbound return, inbound return, direct issue, transfer and stocktaking. Each builder fills a
 * DocumentQuery with its search window: table, date column, opening period, criterion boxes,
 * result columns, and branches that choose the ordering and the not-found message by which boxes
 * are filled. It also adds the view window's label-to-column mapping, the print layout and the
 * amount column. Small helpers keep the shared column and box shapes alike, and documentQuery
 * builds all seven once and hands them out by kind.
 */
#include "queries/DocumentQueries.h"

namespace {

// One hint text is shared by every query window here.
const QString Hint = QStringLiteral("选择不同的时间段，并选择相关的条件，然后按执行查询进行查询！");
const QString DepartmentPicker = QStringLiteral("TListDeptInfoForm");
// Every query opens on this relative period, three days back.
constexpr RelativePeriod LastFourDays{.daysBack = 3};

// The table name is appended as is, with no quoting; every call here passes a fixed literal.
QString selectAll(const char* table) {
    return QStringLiteral("SELECT * FROM ") + QString::fromUtf8(table);
}

// The 合计 caption sits in the number column's footer because every result list here starts with
// that column, next to the summed quantity and money columns.
ResultColumn numberColumn(const char* field) {
    return {.field = field, .footer = footerCaption(QStringLiteral("合计")), .width = 80};
}

ResultColumn dateColumn(const char* field) {
    return {.field = field, .kind = ValueKind::Date, .width = 90};
}

// A text column gets width 0 when no width is given; the wide ones, such as 摘要, pass 160.
ResultColumn textColumn(const char* field, int width = 0) {
    return {.field = field, .width = width};
}

// Quantities show three decimals and money two, both with thousands separators and a summed
// footer; for example, 1234.5 shows as 1,234.500 as a quantity and 1,234.50 as money.
ResultColumn quantityTotal(const char* field) {
    return {.field = field,
            .kind = ValueKind::Quantity,
            .mask = QStringLiteral("#,##0.000"),
            .footer = footerSum(),
            .width = 100};
}

ResultColumn moneyTotal(const char* field) {
    return {.field = field,
            .kind = ValueKind::Money,
            .mask = QStringLiteral("#,##0.00"),
            .footer = footerSum(),
            .width = 110};
}

// A box filled from the department picker, matched exactly unless said otherwise.
Criterion unitBox(const char* label, const char* column, const char* pickerKey,
                  const char* pickerTitle) {
    // Every unit box is cxTextEdit1, holds up to 24 characters and uses the department picker;
    // pickerKey and pickerTitle are the only picker settings that differ between documents.
    return {.label = label,
            .control = QStringLiteral("cxTextEdit1"),
            .column = column,
            .maxLength = 24,
            .picker = DepartmentPicker,
            .pickerKey = pickerKey,
            .pickerTitle = pickerTitle};
}

Criterion handlerBox(const char* picker) {
    // The handler box is cxTextEdit2, searches the 经办人 column and holds up to 8 characters; only
    // its picker differs between documents.
    return {.label = QStringLiteral("经办人"),
            .control = QStringLiteral("cxTextEdit2"),
            .column = QStringLiteral("经办人"),
            .maxLength = 8,
            .picker = picker};
}

EmptyResult notFound(const char* message, const char* box) {
    // Pairs an empty-result message with the label of the box it concerns; both arrive as UTF-8
    // literals.
    return {QString::fromUtf8(message), QString::fromUtf8(box)};
}

DocumentQuery inbound() {
    Criterion supplier = unitBox("交货单位", "交货单位", "入库单查询", "交货单位清单");
    // The supplier box matches any 交货单位 that contains the typed text, not only an equal one.
    supplier.match = Match::Contains;
    // Picking a supplier clears the handler box, and double-clicking the handler box clears the
    // supplier, which suits the branches below, none of which expects both boxes filled.
    supplier.clearOn = ClearOn::Picking;
    supplier.clears = {QStringLiteral("经办人")};
    Criterion handler = handlerBox("TListWordToFindInLibForm");
    handler.clearOn = ClearOn::DoubleClick;
    handler.clears = {QStringLiteral("交货单位")};
    // The branches need 交货单位, then 经办人, then no box; the first two order by number and date, the
    // last by number alone, and none carries a not-found message. The first four columns stay
    // frozen: number, date, 交货单位 and 经办人. In the view each pair puts a column under a label, so 日期
    // shows 入库日期 and 审核员 shows 审批人.
    return {
        .query = {.className = QStringLiteral("TFindInLibNoteForm"),
                  .title = QStringLiteral("入库单查询"),
                  .hint = Hint,
                  .select = selectAll("入库单主表"),
                  .dateColumn = QStringLiteral("入库日期"),
                  .period = LastFourDays,
                  .opening = Branch{.orderBy = QStringLiteral("入库单编号, 入库日期, 收料仓库")},
                  .criteria = {supplier, handler},
                  .branches = {{.filled = {QStringLiteral("交货单位")},
                                .orderBy = QStringLiteral("入库单编号, 入库日期")},
                               {.filled = {QStringLiteral("经办人")},
                                .orderBy = QStringLiteral("入库单编号, 入库日期")},
                               {.orderBy = QStringLiteral("入库单编号")}},
                  .columns = {numberColumn("入库单编号"), dateColumn("入库日期"),
                              textColumn("交货单位", 160), textColumn("经办人"),
                              textColumn("摘要", 160), textColumn("收料仓库"),
                              quantityTotal("入库总数量"), moneyTotal("总金额"),
                              textColumn("入库类型")},
                  .frozenColumns = 4},
        .view = {.className = QStringLiteral("TShowInLibNoteForm"),
                 .title = QStringLiteral("入库单"),
                 .headerTable = QStringLiteral("入库单主表"),
                 .lineTable = QStringLiteral("入库单明细表"),
                 .numberColumn = QStringLiteral("入库单编号"),
                 .fields = {{"入库单编号", "入库单编号"},
                            {"日期", "入库日期"},
                            {"交货单位", "交货单位"},
                            {"摘要", "摘要"},
                            {"收料仓库", "收料仓库"},
                            {"入库类型", "入库类型"},
                            {"制单员", "制单人"},
                            {"经办员", "经办人"},
                            {"审核员", "审批人"}}},
        .printLayout = QStringLiteral("TPrintInLibNoteForm"),
        .amountColumn = QStringLiteral("总金额")};
}

DocumentQuery outbound() {
    // The box is labelled 领用单位 but searches the 领料部门 column.
    Criterion unit = unitBox("领用单位", "领料部门", "出库单查询", "领用单位清单");
    // Entering either box clears the other, the same pairing as inbound but on entry instead of on
    // picking or double-click.
    unit.clearOn = ClearOn::Entering;
    unit.clears = {QStringLiteral("经办人")};
    Criterion handler = handlerBox("TListWorkerToFindOutLibForm");
    handler.clearOn = ClearOn::Entering;
    handler.clears = {QStringLiteral("领用单位")};
    const EmptyResult noUnit = notFound("没有找到你所输入的领用单位的出库单信息!", "领用单位");
    const EmptyResult noHandler = notFound("没有找到你所输入的经办人的出库单信息!", "领用单位");
    // byNumber orders by note number and then date, and it is shared by the three branches that
    // need a filled box.
    const QString byNumber = QStringLiteral("出库单编号, 出库日期");
    // The branch for both boxes comes before those for one box. The last branch, with no boxes,
    // orders like the opening, by number, date and warehouse, and carries no not-found message. In
    // the view, 领用单位 shows 领料部门 and 审核员 shows 审核人.
    return {
        .query = {.className = QStringLiteral("TFindOutLibNoteForm"),
                  .title = QStringLiteral("出库单查询"),
                  .hint = Hint,
                  .select = selectAll("出库单主表"),
                  .dateColumn = QStringLiteral("出库日期"),
                  .period = LastFourDays,
                  .opening = Branch{.orderBy = QStringLiteral("出库单编号, 出库日期, 出料仓库")},
                  .criteria = {unit, handler},
                  .branches = {{.filled = {QStringLiteral("领用单位"), QStringLiteral("经办人")},
                                .orderBy = byNumber,
                                .whenEmpty = noHandler},
                               {.filled = {QStringLiteral("领用单位")},
                                .orderBy = byNumber,
                                .whenEmpty = noUnit},
                               {.filled = {QStringLiteral("经办人")},
                                .orderBy = byNumber,
                                .whenEmpty = noHandler},
                               {.orderBy = QStringLiteral("出库单编号, 出库日期, 出料仓库")}},
                  .columns = {numberColumn("出库单编号"), dateColumn("出库日期"),
                              textColumn("领料部门", 160), textColumn("经办人"),
                              textColumn("摘要", 160), textColumn("出料仓库"),
                              quantityTotal("出库总数量"), moneyTotal("总金额"),
                              textColumn("出库类型")},
                  .frozenColumns = 4},
        .view = {.className = QStringLiteral("TShowOutLibNoteForm"),
                 .title = QStringLiteral("出库单"),
                 .headerTable = QStringLiteral("出库单主表"),
                 .lineTable = QStringLiteral("出库单明细表"),
                 .numberColumn = QStringLiteral("出库单编号"),
                 .fields = {{"出库单编号", "出库单编号"},
                            {"日期", "出库日期"},
                            {"领用单位", "领料部门"},
                            {"摘要", "摘要"},
                            {"出料仓库", "出料仓库"},
                            {"出库类型", "出库类型"},
                            {"制单员", "制单人"},
                            {"经办员", "经办人"},
                            {"审核员", "审核人"}}},
        .printLayout = QStringLiteral("TPrintoutLibNoteForm"),
        .amountColumn = QStringLiteral("总金额")};
}

DocumentQuery outboundReturn() {
    const EmptyResult none = notFound("没有找到你所输入的退回单位的出库退回单信息!", "退回单位");
    const QString byNumber = QStringLiteral("退货单编号, 退货日期");
    // Outbound returns have a single criterion, the 退回单位 box over 客户名称, and even the unfiltered
    // branch carries the not-found message. The amount column is 退货金额, and the last result column
    // is the return reason.
    return {
        .query = {.className = QStringLiteral("TFindUntreadNoteForm"),
                  .title = QStringLiteral("出库退回单查询"),
                  .hint = Hint,
                  .select = selectAll("出库退回单主表"),
                  .dateColumn = QStringLiteral("退货日期"),
                  .period = LastFourDays,
                  .opening = Branch{.orderBy = byNumber},
                  .criteria = {unitBox("退回单位", "客户名称", "出库退回单查询", "退回单位清单")},
                  .branches = {{.filled = {QStringLiteral("退回单位")},
                                .orderBy = byNumber,
                                .whenEmpty = none},
                               {.orderBy = byNumber, .whenEmpty = none}},
                  .columns = {numberColumn("退货单编号"), dateColumn("退货日期"),
                              textColumn("客户名称", 160), textColumn("经办人"),
                              textColumn("摘要", 160), textColumn("退货仓库"),
                              quantityTotal("退货数量"), moneyTotal("退货金额"),
                              textColumn("退货原因", 160)},
                  .frozenColumns = 4},
        .view = {.className = QStringLiteral("TShowUntreadNoteForm"),
                 .title = QStringLiteral("出库退回单"),
                 .headerTable = QStringLiteral("出库退回单主表"),
                 .lineTable = QStringLiteral("出库退回单明细表"),
                 .numberColumn = QStringLiteral("退货单编号"),
                 .fields = {{"退回单编号", "退货单编号"},
                            {"日期", "退货日期"},
                            {"退回单位", "客户名称"},
                            {"摘要", "摘要"},
                            {"收料仓库", "退货仓库"},
                            {"退回原因", "退货原因"},
                            {"制单员", "制单人"},
                            {"经办员", "经办人"},
                            {"审核员", "审核人"}}},
        .printLayout = QStringLiteral("TPrintUntreadNoteForm"),
        .amountColumn = QStringLiteral("退货金额")};
}

DocumentQuery inboundReturn() {
    const EmptyResult none = notFound("没有找到你所输入的返还单位的入库退出单信息!", "返还单位");
    const QString byNumber = QStringLiteral("退出单编号, 退出日期");
    // Inbound returns list the target note number last, and the view shows it under 入库单号; as with
    // outbound returns, both branches carry the not-found message.
    return {
        .query = {.className = QStringLiteral("TFindExitNoteForm"),
                  .title = QStringLiteral("入库退出单查询"),
                  .hint = Hint,
                  .select = selectAll("入库退出单主表"),
                  .dateColumn = QStringLiteral("退出日期"),
                  .period = LastFourDays,
                  .opening = Branch{.orderBy = byNumber},
                  .criteria = {unitBox("返还单位", "返还单位", "入库退出单查询", "返还单位清单")},
                  .branches = {{.filled = {QStringLiteral("返还单位")},
                                .orderBy = byNumber,
                                .whenEmpty = none},
                               {.orderBy = byNumber, .whenEmpty = none}},
                  .columns = {numberColumn("退出单编号"), dateColumn("退出日期"),
                              textColumn("返还单位", 160), textColumn("经办人"),
                              textColumn("摘要", 160), textColumn("出料仓库"),
                              quantityTotal("退出数量"), moneyTotal("总金额"),
                              textColumn("目标单编号")},
                  .frozenColumns = 4},
        .view = {.className = QStringLiteral("TShowExitLibNoteForm"),
                 .title = QStringLiteral("入库退出单"),
                 .headerTable = QStringLiteral("入库退出单主表"),
                 .lineTable = QStringLiteral("入库退出单明细表"),
                 .numberColumn = QStringLiteral("退出单编号"),
                 .fields = {{"退出单编号", "退出单编号"},
                            {"日期", "退出日期"},
                            {"返还单位", "返还单位"},
                            {"摘要", "摘要"},
                            {"出料仓库", "出料仓库"},
                            {"入库单号", "目标单编号"},
                            {"制单员", "制单人"},
                            {"经办员", "经办人"},
                            {"审核员", "审核人"}}},
        .printLayout = QStringLiteral("TPrintExitLibNoteForm"),
        .amountColumn = QStringLiteral("总金额")};
}

DocumentQuery directIssue() {
    Criterion department = unitBox("领用部门", "领用部门", "直拨单查询", "领用单位清单");
    // With trimmed off, the typed department is searched with any leading and trailing spaces it
    // has.
    department.trimmed = false;
    // Direct issues have no warehouse column, so there are eight result columns, and no branch
    // carries a not-found message; the amount column is 金额合计, and the view has no warehouse field.
    return {.query = {.className = QStringLiteral("TFindDirectnessNoteForm"),
                      .title = QStringLiteral("直拨单查询"),
                      .hint = Hint,
                      .select = selectAll("直拨单主表"),
                      .dateColumn = QStringLiteral("直拨日期"),
                      .period = LastFourDays,
                      .opening = Branch{.orderBy = QStringLiteral("直拨单编号, 直拨日期")},
                      .criteria = {department},
                      .branches = {{.filled = {QStringLiteral("领用部门")},
                                    .orderBy = QStringLiteral("直拨单编号")},
                                   {.orderBy = QStringLiteral("直拨单编号")}},
                      .columns = {numberColumn("直拨单编号"), dateColumn("直拨日期"),
                                  textColumn("领用部门", 160), textColumn("经办人"),
                                  textColumn("摘要", 160), quantityTotal("直拨数量"),
                                  moneyTotal("金额合计"), textColumn("直拨原因", 160)},
                      .frozenColumns = 4},
            .view = {.className = QStringLiteral("TShowDirectNoteForm"),
                     .title = QStringLiteral("直拨单"),
                     .headerTable = QStringLiteral("直拨单主表"),
                     .lineTable = QStringLiteral("直拨单明细表"),
                     .numberColumn = QStringLiteral("直拨单编号"),
                     .fields = {{"直拨单编号", "直拨单编号"},
                                {"日期", "直拨日期"},
                                {"领用部门", "领用部门"},
                                {"摘要", "摘要"},
                                {"直拨原因", "直拨原因"},
                                {"制单员", "制单人"},
                                {"经办员", "经办人"},
                                {"审核员", "审批人"}}},
            .printLayout = QStringLiteral("TPrintDirectNoteForm"),
            .amountColumn = QStringLiteral("金额合计")};
}

DocumentQuery transfer() {
    const EmptyResult none = notFound("没有找到你所输入调出仓库的调拨单信息!", "调出仓库");
    const QString byNumber = QStringLiteral("调拨单编号, 调拨日期");
    // The warehouse box is written out here instead of through unitBox, since it uses its own list
    // picker with no picker key or title. The results show both the 调出 and the 调入 warehouse, and
    // the not-found message names 调出仓库 in both branches.
    return {
        .query = {.className = QStringLiteral("TFindAttemperNoteForm"),
                  .title = QStringLiteral("调拨单查询"),
                  .hint = Hint,
                  .select = selectAll("调拨单主表"),
                  .dateColumn = QStringLiteral("调拨日期"),
                  .period = LastFourDays,
                  .opening = Branch{.orderBy = byNumber},
                  .criteria = {{.label = QStringLiteral("调出仓库"),
                                .control = QStringLiteral("cxTextEdit1"),
                                .column = QStringLiteral("调出仓库"),
                                .maxLength = 24,
                                .picker = QStringLiteral("TListBoxToFindAccNoteForm")}},
                  .branches = {{.filled = {QStringLiteral("调出仓库")},
                                .orderBy = byNumber,
                                .whenEmpty = none},
                               {.orderBy = byNumber, .whenEmpty = none}},
                  .columns = {numberColumn("调拨单编号"), dateColumn("调拨日期"),
                              textColumn("调出仓库"), textColumn("调入仓库"), textColumn("经办人"),
                              textColumn("摘要", 160), quantityTotal("调拨数量"),
                              moneyTotal("金额合计"), textColumn("调拨原因", 160)},
                  .frozenColumns = 4},
        .view = {.className = QStringLiteral("TShowAttemperNoteForm"),
                 .title = QStringLiteral("调拨单"),
                 .headerTable = QStringLiteral("调拨单主表"),
                 .lineTable = QStringLiteral("调拨单明细表"),
                 .numberColumn = QStringLiteral("调拨单编号"),
                 .fields = {{"调拨单编号", "调拨单编号"},
                            {"日期", "调拨日期"},
                            {"调出仓库", "调出仓库"},
                            {"摘要", "摘要"},
                            {"调入仓库", "调入仓库"},
                            {"调拨原因", "调拨原因"},
                            {"制单员", "制单人"},
                            {"经办员", "经办人"},
                            {"审核员", "审批人"}}},
        .printLayout = QStringLiteral("TPrintAttempNoteForm"),
        .amountColumn = QStringLiteral("金额合计")};
}

DocumentQuery stocktaking() {
    // Stocktaking has no criterion boxes, so its only branch orders by note number and then by
    // 盘点盈状态, which the view shows as 盘点类型.
    return {.query = {.className = QStringLiteral("TFindCheckInOutNoteForm"),
                      .title = QStringLiteral("盘盈损单查询"),
                      .hint = Hint,
                      .select = selectAll("盘损盈单主表"),
                      .dateColumn = QStringLiteral("盘点日期"),
                      .period = LastFourDays,
                      .opening = Branch{.dated = false}, // every note, in stored order
                      .branches = {{.orderBy = QStringLiteral("盘损盈单编号, 盘点盈状态")}},
                      .columns = {numberColumn("盘损盈单编号"), dateColumn("盘点日期"),
                                  textColumn("盘点盈状态"), textColumn("盘盈损仓库"),
                                  textColumn("经办人"), textColumn("摘要", 160),
                                  quantityTotal("总数量"), moneyTotal("总金额")},
                      .frozenColumns = 4},
            .view = {.className = QStringLiteral("TShowPanDianNoteForm"),
                     .title = QStringLiteral("盘盈盘损单"),
                     .headerTable = QStringLiteral("盘损盈单主表"),
                     .lineTable = QStringLiteral("盘损盈单明细表"),
                     .numberColumn = QStringLiteral("盘损盈单编号"),
                     .fields = {{"盘盈损单编号", "盘损盈单编号"},
                                {"日期", "盘点日期"},
                                {"摘要", "摘要"},
                                {"盘点仓库", "盘盈损仓库"},
                                {"盘点类型", "盘点盈状态"},
                                {"制单员", "制单人"},
                                {"经办员", "经办人"},
                                {"审核员", "审批人"}}},
            .printLayout = QStringLiteral("TPrintPanDianNoteForm"),
            .amountColumn = QStringLiteral("总金额")};
}

} // namespace

const DocumentQuery& documentQuery(DocumentQueryKind kind) {
    // The array is built once, on the first call, and indexed by int(kind), so its order must
    // follow DocumentQueryKind's; the references returned stay valid for the rest of the program.
    static const DocumentQuery queries[] = {inbound(),       outbound(),    outboundReturn(),
                                            inboundReturn(), directIssue(), transfer(),
                                            stocktaking()};
    return queries[int(kind)];
}
