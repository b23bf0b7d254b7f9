/*
 * Describes each stock document kind as a DocumentKind value. base sets the tables, number and
 * line-id columns, and derives the journal source and log prefix from the name. Each make function
 * adds the header map, the stock legs, the line rules and any extras, such as a precondition, a
 * due-date rule or a rounding of the total quantity. The accessors at the end build each
 * description on first call and keep it in a function-local static.
 */
#include "documents/DocumentKinds.h"

#include "documents/DocumentInput.h"
#include "documents/ItemGroups.h"
#include "store/Decimal.h"

namespace {

using F = DocumentField;
using Direction = JournalEntry::Direction;

// Refusal text for an issuing leg whose warehouse has no stock row; these kinds pick lines from
// the warehouse's stock, so the row is expected to exist.
const QString SeriousError = QStringLiteral("数据出现严重错误,请与软件供应商联系!");
// Default 业务名称 of journal rows for goods coming in; Issued below is its outbound counterpart.
const QString Received = QStringLiteral("物品入库");
const QString Issued = QStringLiteral("物品出库");

using W = LineCheck::What;
using Focus = LineCheck::Focus;
// Severity for refusals shown as errors; checks that name no severity take LineCheck's own
// default.
constexpr auto ErrorBox = DocumentRefusal::Severity::Error;
const QString NoItem = QStringLiteral("请选择物品然后再按本按钮保存!");

// journalSource and logPrefix are fixed here from the name, so renaming a kind later leaves both
// unchanged; for 入库单 the prefix is 输入入库单,编号是:.
DocumentKind base(const char* name, const char* header, const char* lines, const char* number,
                  const char* lineId) {
    DocumentKind kind;
    kind.name = QString::fromUtf8(name);
    kind.headerTable = QString::fromUtf8(header);
    kind.lineTable = QString::fromUtf8(lines);
    kind.numberColumn = QString::fromUtf8(number);
    kind.lineIdColumn = QString::fromUtf8(lineId);
    kind.journalSource = kind.name;
    kind.logPrefix = QStringLiteral("输入%1,编号是:").arg(kind.name);
    return kind;
}

// Keeps the pairs in the given order and allows one field in several columns, as the outbound
// note's Type fills both 出库用途 and 出库类型.
std::vector<std::pair<QString, DocumentField>>
map(std::initializer_list<std::pair<const char*, DocumentField>> entries) {
    std::vector<std::pair<QString, DocumentField>> result;
    for (const auto& [column, field] : entries)
        result.emplace_back(QString::fromUtf8(column), field);
    return result;
}

// Goods received into the document's warehouse and re-averaged; an item without a stock row gets a
// new row from the catalogue, and the last posted note is kept per window.
DocumentKind makeInbound() {
    DocumentKind k = base("入库单", "入库单主表", "入库单明细表", "入库单编号", "入库单明细编号");
    k.headerMap = map({{"入库单编号", F::Number},
                       {"入库日期", F::Date},
                       {"交货单位", F::Counterparty},
                       {"摘要", F::Summary},
                       {"收料仓库", F::Warehouse},
                       {"入库总数量", F::TotalQuantity},
                       {"总金额", F::TotalAmount},
                       {"制单人", F::Maker},
                       {"审批人", F::Checker},
                       {"经办人", F::Handler},
                       {"入库类型", F::Type}});
    // Leg fields in order: warehouse box, direction, stock rule, missing-row handling, refusal
    // text (empty here), movement name; atZero stays KeepCost.
    k.legs = {{F::Warehouse,
               Direction::In,
               StockRule::ReceiveAndReaverage,
               MissingStockRow::CreateFromCatalogue,
               {},
               Received}};
    k.printScope = PrintScope::PerWindow;
    k.lineRules = {
        ItemSource::CatalogueOfWarehouse,
        PriceSource::Typed,
        StockCheck::None,
        {},
        {{W::ItemCode, NoItem, Focus::ItemList},
         {W::Price, QStringLiteral("请输入物品的单价,再按本按钮保存!"), Focus::Price},
         {W::Quantity, QStringLiteral("请输入入库的物品数量,再按本按钮保存!"), Focus::Quantity}}};
    return k;
}

// Goods issued at cost from the warehouse; a missing stock row refuses the posting, while a
// quantity above stock only warns. printScope keeps its default, PerRun.
DocumentKind makeOutbound() {
    DocumentKind k = base("出库单", "出库单主表", "出库单明细表", "出库单编号", "出库单明细编号");
    k.headerMap = map({{"出库单编号", F::Number},
                       {"出库日期", F::Date},
                       {"领料部门", F::Counterparty},
                       {"摘要", F::Summary},
                       {"出料仓库", F::Warehouse},
                       {"出库总数量", F::TotalQuantity},
                       {"总金额", F::TotalAmount},
                       {"制单人", F::Maker},
                       {"经办人", F::Handler},
                       {"审核人", F::Checker},
                       {"出库用途", F::Type},
                       {"出库类型", F::Type}});
    k.legs = {{F::Warehouse, Direction::Out, StockRule::IssueAtCost, MissingStockRow::Refuse,
               SeriousError, Issued}};
    k.lineRules = {ItemSource::StockOfWarehouse,
                   PriceSource::StockCost6,
                   StockCheck::Warn,
                   QStringLiteral("出库数量大于库存数量,请查清楚!"),
                   {{W::Quantity, QStringLiteral("请输入物品数量!"), Focus::Quantity},
                    {W::ItemCode, NoItem, Focus::ItemList}}};
    return k;
}

// Goods returned out of the warehouse with the average recomputed. An item with no stock row moves
// nothing yet still gets a journal row reading 0. A quantity above stock is refused both by the
// stock check and by the WithinStock line check, which shows as an error.
DocumentKind makeInboundReturn() {
    DocumentKind k =
        base("入库退出单", "入库退出单主表", "入库退出单明细表", "退出单编号", "退出单明细编号");
    k.headerMap = map({{"退出单编号", F::Number},
                       {"返还单位", F::Counterparty},
                       {"摘要", F::Summary},
                       {"出料仓库", F::Warehouse},
                       {"退出日期", F::Date},
                       {"目标单编号", F::TargetNumber},
                       {"退出数量", F::TotalQuantity},
                       {"总金额", F::TotalAmount},
                       {"制单人", F::Maker},
                       {"经办人", F::Handler},
                       {"审核人", F::Checker}});
    k.legs = {{F::Warehouse,
               Direction::Out,
               StockRule::ReturnOutAndReaverage,
               MissingStockRow::Skip,
               {},
               Issued}};
    const QString aboveStock = QStringLiteral("退出数量不能大于库存数量,请查清楚!");
    k.lineRules = {ItemSource::StockOfWarehouse,
                   PriceSource::Typed,
                   StockCheck::Refuse,
                   aboveStock,
                   {{W::ItemCode, NoItem, Focus::ItemList},
                    {W::Price, QStringLiteral("请输入物品的单价!"), Focus::Price},
                    {W::Quantity, QStringLiteral("请输入物品的数量!"), Focus::Quantity},
                    {W::WithinStock, aboveStock, Focus::Quantity, ErrorBox}}};
    return k;
}

// Goods returned into the warehouse at cost, creating a missing stock row from the catalogue; its
// price and quantity checks are PriceOrZero and QuantityPresent rather than Price and Quantity.
DocumentKind makeOutboundReturn() {
    DocumentKind k =
        base("出库退回单", "出库退回单主表", "出库退回单明细表", "退货单编号", "退货单明细编号");
    k.headerMap = map({{"退货单编号", F::Number},
                       {"退货日期", F::Date},
                       {"客户名称", F::Counterparty},
                       {"退货原因", F::Reason},
                       {"退货数量", F::TotalQuantity},
                       {"退货金额", F::TotalAmount},
                       {"制单人", F::Maker},
                       {"经办人", F::Handler},
                       {"审核人", F::Checker},
                       {"退货仓库", F::Warehouse},
                       {"摘要", F::Summary}});
    k.legs = {{F::Warehouse,
               Direction::In,
               StockRule::ReturnInAtCost,
               MissingStockRow::CreateFromCatalogue,
               {},
               Received}};
    k.lineRules = {
        ItemSource::StockOfWarehouse,
        PriceSource::StockCostMoney,
        StockCheck::None,
        {},
        {{W::ItemCode, NoItem, Focus::ItemList},
         {W::PriceOrZero, QStringLiteral("请输入物品的单价,再按本按钮保存!"), Focus::Price},
         {W::QuantityPresent, QStringLiteral("请输入物品的数量,再按本按钮保存!"),
          Focus::Quantity}}};
    return k;
}

// Runs before anything is written. Warehouses are compared after trimming, so a name with a
// trailing space equals the same name without it. A total of 0.004 rounds to 0 at two places and
// is refused.
void transferPrecondition(const DocumentInput& in, const DocumentTotals& totals) {
    constexpr auto Guidance = DocumentRefusal::Severity::Guidance;
    const QString source = in.warehouse.trimmed();
    const QString destination = in.destinationWarehouse.trimmed();
    if (source.isEmpty() || destination.isEmpty())
        throw DocumentRefusal(QStringLiteral("调出仓库与调入仓库不能为空!"), Guidance);
    // Both legs would move one stock row: the journal would show the wrong stock after each.
    if (source == destination)
        throw DocumentRefusal(DocumentKinds::sameWarehousesMessage(), ErrorBox);
    if (roundDecimals(totals.quantity, 2) == 0)
        throw DocumentRefusal(QStringLiteral("调拨单的物品数量合计为零,不能保存!"), Guidance);
}

// Moves goods between two warehouses. The destination leg comes first and receives at cost; the
// source leg issues at cost and refuses a missing row. The total quantity is stored with two
// decimals, the same places the precondition rounds to.
DocumentKind makeTransfer() {
    DocumentKind k = base("调拨单", "调拨单主表", "调拨单明细表", "调拨单编号", "调拨单明细编号");
    k.headerMap = map({{"调拨单编号", F::Number},
                       {"调拨日期", F::Date},
                       {"调拨原因", F::Reason},
                       {"调拨数量", F::TotalQuantity},
                       {"制单人", F::Maker},
                       {"调出仓库", F::Warehouse},
                       {"调入仓库", F::DestinationWarehouse},
                       {"金额合计", F::TotalAmount},
                       {"审批人", F::Checker},
                       {"经办人", F::Handler},
                       {"摘要", F::Summary}});
    k.quantityTotal = QuantityTotal::TwoDecimals;
    // The goods travel at the source's cost: neither warehouse re-averages.
    k.legs = {{F::DestinationWarehouse,
               Direction::In,
               StockRule::ReturnInAtCost,
               MissingStockRow::CreateFromCatalogue,
               {},
               Received},
              {F::Warehouse, Direction::Out, StockRule::IssueAtCost, MissingStockRow::Refuse,
               SeriousError, Issued}};
    // Journal rows of both legs name the source warehouse as counterparty.
    k.journalCounterparty = F::Warehouse;
    k.printScope = PrintScope::PerWindow;
    k.precondition = transferPrecondition;
    const QString aboveStock = QStringLiteral("调拨数量大于库存数量,请查清楚!");
    k.lineRules = {ItemSource::StockOfWarehouse,
                   PriceSource::StockCost6,
                   StockCheck::Refuse,
                   aboveStock,
                   {{W::ItemCode, NoItem, Focus::ItemList},
                    {W::Quantity, QStringLiteral("请输入物品数量!"), Focus::Quantity},
                    {W::WithinStock, aboveStock, Focus::Quantity, ErrorBox}}};
    return k;
}

// No legs, so posting moves no stock; items come from the whole catalogue and are checked by
// ItemName rather than ItemCode.
DocumentKind makeDirectIssue() {
    DocumentKind k = base("直拨单", "直拨单主表", "直拨单明细表", "直拨单编号", "直拨单明细编号");
    k.headerMap = map({{"直拨单编号", F::Number},
                       {"直拨日期", F::Date},
                       {"直拨原因", F::Reason},
                       {"直拨数量", F::TotalQuantity},
                       {"制单人", F::Maker},
                       {"领用部门", F::Counterparty},
                       {"金额合计", F::TotalAmount},
                       {"审批人", F::Checker},
                       {"经办人", F::Handler},
                       {"摘要", F::Summary}});
    k.printScope = PrintScope::PerWindow;
    k.lineRules = {
        ItemSource::WholeCatalogue,
        PriceSource::Typed,
        StockCheck::None,
        {},
        {{W::ItemName, QStringLiteral("请选择物品然后按本按钮保存!"), Focus::ItemList},
         {W::Price, QStringLiteral("请输入物品单价,再按本按钮保存!"), Focus::Price},
         {W::Quantity, QStringLiteral("请输入物品数量,再按本按钮保存!"), Focus::Quantity}}};
    return k;
}

// An outbound note in every stored respect, numbered on its sequence; its lines are held by
// the window until saving, priced at the average cost as stored and unique per item.
DocumentKind makeProjectIssue() {
    DocumentKind k = makeOutbound();
    // Only the name changes: the journal source and log prefix stay those base set for 出库单, while
    // the last posted note is keyed by 工程领料单, apart from the outbound note's.
    k.name = QStringLiteral("工程领料单");
    k.quantityTotal = QuantityTotal::ThreeDecimals;
    // With AtPosting, DocumentEditor's takeNextNumber never looks for stored lines, so
    // hasUnpostedLines starts false for each new number.
    k.lineArrival = LineArrival::AtPosting;
    k.journalItemName = JournalItemName::Line;
    k.lineRules.price = PriceSource::StockCostAsStored;
    k.lineRules.amount = LineAmount::CentsHalfEven;
    // Appended after the inherited item-code and quantity checks.
    k.lineRules.checks.push_back({.what = W::NewItem,
                                  .message = QStringLiteral("该物品已经被选择过, 不能重复选择!"),
                                  .focus = Focus::ItemList});
    return k;
}

// Chosen per document through legsFor: a gain receives into the warehouse and re-averages, a loss
// issues at cost, and either way a missing stock row refuses the posting with the same message.
std::vector<MovementLeg> stocktakingLegs(const DocumentInput& in) {
    const QString missing = QStringLiteral("仓库没有此物品的资料,请查请楚!");
    if (in.gain)
        return {{F::Warehouse, Direction::In, StockRule::ReceiveAndReaverage,
                 MissingStockRow::Refuse, missing, Received}};
    return {{F::Warehouse, Direction::Out, StockRule::IssueAtCost, MissingStockRow::Refuse, missing,
             Issued}};
}

// legs stays empty here; legsFor supplies the leg from the gain choice on the document.
DocumentKind makeStocktaking() {
    DocumentKind k =
        base("盘盈盘损单", "盘损盈单主表", "盘损盈单明细表", "盘损盈单编号", "盘损盈单明细编号");
    k.headerMap = map({{"盘损盈单编号", F::Number},
                       {"盘点日期", F::Date},
                       {"盘点盈状态", F::GainOrLoss},
                       {"摘要", F::Summary},
                       {"盘盈损仓库", F::Warehouse},
                       {"总数量", F::TotalQuantity},
                       {"总金额", F::TotalAmount},
                       {"制单人", F::Maker},
                       {"经办人", F::Handler},
                       {"审批人", F::Checker}});
    // The total quantity is stored under the WholeHalfEven rule rather than as entered.
    k.quantityTotal = QuantityTotal::WholeHalfEven;
    k.legsFor = stocktakingLegs;
    // Journal rows read 盘点 as counterparty whatever the header says.
    k.fixedJournalCounterparty = QStringLiteral("盘点");
    k.lineRules = {
        ItemSource::StockOfWarehouse,
        PriceSource::StockCostEditable,
        StockCheck::None,
        {},
        {{W::ItemCode, QStringLiteral("请选择物品,再按本按钮保存!"), Focus::ItemList},
         {W::Price, QStringLiteral("请输入物品的单价,再按本按钮保存!"), Focus::Price},
         {W::QuantityPresent, QStringLiteral("请输入物品数量,再按本按钮保存!"), Focus::Quantity}}};
    return k;
}

// Material sent to an outsourcing company, issued at cost from the issuing warehouse.
DocumentKind makeOutsourcingIssue() {
    // Besides the usual boxes, the header stores the due date and the lines' total due quantity,
    // and the detail rows use the Outsourcing layout.
    DocumentKind k = base("委外加工出库单", "委托加工单主表", "委托加工单明细表", "外委加工单编号",
                          "外委加工单明细编号");
    k.headerMap = map({{"外委加工单编号", F::Number},
                       {"摘要", F::Summary},
                       {"委托日期", F::Date},
                       {"应收日期", F::DueDate},
                       {"委托公司", F::Counterparty},
                       {"委托数量", F::TotalQuantity},
                       {"金额合计", F::TotalAmount},
                       {"应收数量", F::TotalDueQuantity},
                       {"出库仓库", F::Warehouse},
                       {"制单人", F::Maker},
                       {"经办人", F::Handler},
                       {"审核人", F::Checker}});
    k.lineLayout = LineLayout::Outsourcing;
    k.legs = {{F::Warehouse, Direction::Out, StockRule::IssueAtCost, MissingStockRow::Refuse,
               SeriousError, QStringLiteral("外委加工出库")}};
    k.lineRules = {ItemSource::StockOfWarehouse,
                   PriceSource::StockCost6,
                   StockCheck::Warn,
                   QStringLiteral("出库数量大于库存数量,请查清楚!"),
                   {{W::ItemCode, QStringLiteral("请选择物品再按本按钮保存!"), Focus::ItemList},
                    {W::Quantity, QStringLiteral("请输入物品数量!"), Focus::Quantity}}};
    // The due-date rule uses 2 days at opening and 1 day after posting; its message is the text
    // for a rejected date.
    k.dueDate = DueDateRule{.daysAtOpen = 2,
                            .daysAfterPosting = 1,
                            .message = QStringLiteral("收料日期不正确,请重新输入!!")};
    return k;
}

// Processed goods back from an outsourcing company; the receipt date is kept as 应收日期.
// A row brought to zero by it is left with no cost at all.
DocumentKind makeOutsourcingReceipt() {
    DocumentKind k = base("委外加工入库单", "委托加工入库单主表", "委托加工入库单明细表",
                          "外委加工单编号", "外委加工单明细编号");
    // The receipt's Date box is stored in 应收日期 and its total quantity in 实收数量.
    k.headerMap = map({{"外委加工单编号", F::Number},
                       {"摘要", F::Summary},
                       {"应收日期", F::Date},
                       {"委托公司", F::Counterparty},
                       {"金额合计", F::TotalAmount},
                       {"实收数量", F::TotalQuantity},
                       {"收料仓库", F::Warehouse},
                       {"制单人", F::Maker},
                       {"经办人", F::Handler},
                       {"审核人", F::Checker}});
    k.lineLayout = LineLayout::OutsourcingDueIsQuantity;
    // Designated initialisers name each leg field, atZero included, which the other kinds leave at
    // KeepCost.
    k.legs = {{.warehouse = F::Warehouse,
               .direction = Direction::In,
               .rule = StockRule::ReceiveAndReaverage,
               .missing = MissingStockRow::CreateFromCatalogue,
               .missingMessage = {},
               .movementName = QStringLiteral("委托物品入库"),
               .atZero = AtZeroStock::ClearCost}};
    // Items come from the warehouse's catalogue with typed prices, as on the inbound note.
    k.lineRules = {
        ItemSource::CatalogueOfWarehouse,
        PriceSource::Typed,
        StockCheck::None,
        {},
        {{W::ItemCode, NoItem, Focus::ItemList},
         {W::Price, QStringLiteral("请输入物品单价,再按本按钮保存!"), Focus::Price},
         {W::Quantity, QStringLiteral("请输入入库的物品数量,再按本按钮保存!"), Focus::Quantity}}};
    return k;
}

} // namespace

namespace DocumentKinds {

// Each description is built on the first call and lives for the rest of the run, which
// DocumentEditor needs since it keeps only a reference to its kind.
const DocumentKind& inboundNote() {
    static const DocumentKind kind = makeInbound();
    return kind;
}
const DocumentKind& outboundNote() {
    static const DocumentKind kind = makeOutbound();
    return kind;
}
const DocumentKind& inboundReturnNote() {
    static const DocumentKind kind = makeInboundReturn();
    return kind;
}
const DocumentKind& outboundReturnNote() {
    static const DocumentKind kind = makeOutboundReturn();
    return kind;
}
const DocumentKind& transferNote() {
    static const DocumentKind kind = makeTransfer();
    return kind;
}
const DocumentKind& directIssueNote() {
    static const DocumentKind kind = makeDirectIssue();
    return kind;
}
const DocumentKind& stocktakingNote() {
    static const DocumentKind kind = makeStocktaking();
    return kind;
}
const DocumentKind& projectIssueNote() {
    static const DocumentKind kind = makeProjectIssue();
    return kind;
}

const DocumentKind& outsourcingIssueNote() {
    static const DocumentKind kind = makeOutsourcingIssue();
    return kind;
}
const DocumentKind& outsourcingReceiptNote() {
    static const DocumentKind kind = makeOutsourcingReceipt();
    return kind;
}

// A function, so the transfer precondition and any caller outside this file share one text.
QString sameWarehousesMessage() {
    return QStringLiteral("调出仓库,调入仓库不能一样!");
}

} // namespace DocumentKinds
