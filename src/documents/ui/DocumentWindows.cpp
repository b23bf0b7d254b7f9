/*
 * Defines, as data, the window of each stock document kind and hands each out as one shared
 * descriptor. Small helpers build the recurring header boxes (summary, warehouse, units, company,
 * type list, plain text) and the two families of line-entry layouts. Each make function starts
 * from the kind, class name, caption and number label, then sets boxes, leave actions, the
 * warehouse rule, texts, print layout and line entry. The accessors build each descriptor on first
 * call, all() gathers nine of them, and create opens a DocumentForm on any one.
 */
#include "documents/ui/DocumentWindows.h"

#include "documents/DocumentKinds.h"
#include "documents/ui/DocumentForm.h"

namespace {

using F = DocumentField;
using Box = HeaderBox;
using Picker = BoxPicker;

// The status hint of every textEditLines window and of the dbEditLines windows that pass it.
const QString PickHint = QStringLiteral("点击物品类别表,然后从物品资料表双击选择物品!");

// Joins the prefix with each number in order: prefix DBEdit with {2, 3} gives DBEdit2, DBEdit3; an
// empty list gives an empty result.
QStringList names(const char* prefix, std::initializer_list<int> numbers) {
    QStringList result;
    for (int n : numbers)
        result << QString::fromLatin1(prefix) + QString::number(n);
    return result;
}

// The line boxes of the windows whose views are DBEdit2…DBEdit10.
LineEntryDescriptor dbEditLines(const char* className, const char* title, const QString& hint,
                                const char* numberLabel, int quantityMaxLength) {
    // Positional initialisation follows LineEntryDescriptor's field order: class, title, hint,
    // number label, six item boxes, price box, price label, quantity, amount, stock box and
    // quantity limit. Reordering those fields would shift values silently, since most are QString.
    // stockBox stays empty, so these windows show no stock, and offersNewItem stays false.
    return {QString::fromLatin1(className),
            QString::fromUtf8(title),
            hint,
            QString::fromUtf8(numberLabel),
            names("DBEdit", {2, 3, 4, 5, 8, 9}),
            QStringLiteral("DBEdit6"),
            QStringLiteral("物品单价"),
            QStringLiteral("DBEdit7"),
            QStringLiteral("DBEdit10"),
            {},
            quantityMaxLength};
}

// The line boxes of the windows whose views are cxDBTextEdit1…cxDBTextEdit10.
LineEntryDescriptor textEditLines(const char* className, const char* title, const char* numberLabel,
                                  const char* priceLabel, const QString& stockBox,
                                  int quantityMaxLength) {
    // Same field order as dbEditLines, but the caller picks the price label and stock box and the
    // hint is always PickHint; items are cxDBTextEdit1 to 6, price 7, quantity 9 and amount 10.
    return {QString::fromLatin1(className),
            QString::fromUtf8(title),
            PickHint,
            QString::fromUtf8(numberLabel),
            names("cxDBTextEdit", {1, 2, 3, 4, 5, 6}),
            QStringLiteral("cxDBTextEdit7"),
            QString::fromUtf8(priceLabel),
            QStringLiteral("cxDBTextEdit9"),
            QStringLiteral("cxDBTextEdit10"),
            stockBox,
            quantityMaxLength};
}

Box summary(const char* callerKey) {
    // A 50-character box in cxTextEdit6 whose picker gets the caller key and no title; not kept
    // after posting, so each new document starts it empty.
    return {QStringLiteral("cxTextEdit6"),
            QStringLiteral("摘要"),
            F::Summary,
            50,
            Box::Kind::Text,
            {Picker::Kind::Summary, QString::fromUtf8(callerKey), {}}};
}

// The summary box whose F1 opens the read-only list of phrases, which then moves the focus
// on to the warehouse.
Box summaryWithList(const char* callerKey, const char* listClass) {
    // The Summary picker stays the main one, so DocumentFrame connects the box and sends F1 to the
    // list and other triggers to the summary picker. Both callers put the warehouse in
    // cxTextEdit7, the box focusAfter names.
    Box box = summary(callerKey);
    box.keyPicker = {.kind = Picker::Kind::SummaryList,
                     .key = QString::fromUtf8(listClass),
                     .focusAfter = QStringLiteral("cxTextEdit7")};
    return box;
}

Box warehouse(const char* objectName, const char* label, WarehousePickerFor picker,
              Box::Kind kind = Box::Kind::Text) {
    // The field is Warehouse with 24 characters; a caller that needs another field, as the
    // transfer's destination does, changes it afterwards.
    Box box{QString::fromLatin1(objectName), QString::fromUtf8(label), F::Warehouse, 24, kind};
    box.picker.kind = Picker::Kind::Warehouse;
    box.picker.warehouse = picker;
    return box;
}

Box units(const char* label, int maxLength, const char* callerKey, const char* title) {
    // Every units box is cxTextEdit2 on the Counterparty field; key and title go to the units
    // picker.
    return {QStringLiteral("cxTextEdit2"),
            QString::fromUtf8(label),
            F::Counterparty,
            maxLength,
            Box::Kind::Text,
            {Picker::Kind::Units, QString::fromUtf8(callerKey), QString::fromUtf8(title)}};
}

Box company(const char* label, const char* pickerClass, const char* focusAfter) {
    // Keeps the default Text kind; the picker class travels in key, and focusAfter names the box
    // that takes the focus after the picker.
    Box box{QStringLiteral("cxTextEdit2"), QString::fromUtf8(label), F::Counterparty, 50};
    box.picker = {.kind = Picker::Kind::OutsourcingCompany,
                  .key = QString::fromLatin1(pickerClass),
                  .focusAfter = QString::fromLatin1(focusAfter)};
    return box;
}

Box typeList(const char* label, QStringList items) {
    // Type lists are combos kept after posting, so the chosen type carries over to the next
    // document.
    Box box{QStringLiteral("cxComboBox1"), QString::fromUtf8(label), F::Type, 24, Box::Kind::Combo};
    box.items = items;
    box.keptAfterPosting = true;
    return box;
}

Box text(const char* objectName, const char* label, F field, int maxLength, bool kept) {
    // kept decides whether startDocument leaves this box's text for the next document.
    Box box{QString::fromLatin1(objectName), QString::fromUtf8(label), field, maxLength};
    box.keptAfterPosting = kept;
    return box;
}

DocumentWindowDescriptor makeInbound() {
    DocumentWindowDescriptor s{DocumentKinds::inboundNote(), QStringLiteral("TEnterInLibNoteForm"),
                               QStringLiteral("入库单"), QStringLiteral("入库单编号")};
    // Unlike the other windows, 交货单位 uses the inbound counterparty picker, with empty key and
    // title.
    s.boxes = {{QStringLiteral("cxTextEdit2"),
                QStringLiteral("交货单位"),
                F::Counterparty,
                50,
                Box::Kind::Text,
                {Picker::Kind::InboundCounterparty, {}, {}}},
               typeList("入库类型", {QStringLiteral("产品入库"), QStringLiteral("原材料入库"),
                                     QStringLiteral("半成品入库"), QStringLiteral("外购物品入库"),
                                     QStringLiteral("其他入库")}),
               summary("入库单"),
               warehouse("cxTextEdit7", "收料仓库", WarehousePickerFor::InboundNote)};
    // An unknown unit is kept here, whereas the outbound note clears it.
    s.leaveActions = {{QStringLiteral("cxTextEdit2"), LeaveAction::ResolveUnitKeepUnknown},
                      {QStringLiteral("cxTextEdit7"), LeaveAction::ResolveWarehouse}};
    s.warehouseBox = QStringLiteral("cxTextEdit7");
    s.noWarehouseMessage = QStringLiteral("请先双击选择收料仓库,谢谢!");
    s.statusHint = QStringLiteral(
        "双击鼠标左键或按F1键新增入库物品，若要修改则选择表中要修改记录然后按F2键。");
    s.printLayout = PrintLayoutKind::InboundNote;
    s.lineEntry = dbEditLines("TEnterProduceToInLibForm2", "入库物品录入",
                              QStringLiteral("点击物品类别表,然后从物品资料表,双击选择入库物品!"),
                              "入库单编号", 16);
    // Among these windows only the inbound note sets offersNewItem.
    s.lineEntry.offersNewItem = true;
    return s;
}

DocumentWindowDescriptor makeOutbound() {
    DocumentWindowDescriptor s{DocumentKinds::outboundNote(),
                               QStringLiteral("TEnterOutLibNoteForm"), QStringLiteral("出库单"),
                               QStringLiteral("出库单编号")};
    s.boxes = {units("领用单位", 50, "出库单录入", "领用单位清单"),
               typeList("出库类型", {QStringLiteral("生产领用"), QStringLiteral("销售出库"),
                                     QStringLiteral("使用领用"), QStringLiteral("其他领用")}),
               summary("出库单"),
               warehouse("cxTextEdit7", "出料仓库", WarehousePickerFor::OutboundNote)};
    // Index 2 is the box from summary(), relabelled; reordering the list above would relabel the
    // wrong box.
    s.boxes[2].label = QStringLiteral("项目名称");
    s.leaveActions = {{QStringLiteral("cxTextEdit2"), LeaveAction::ResolveUnitClearUnknown},
                      {QStringLiteral("cxTextEdit7"), LeaveAction::ResolveWarehouse}};
    s.warehouseBox = QStringLiteral("cxTextEdit7");
    s.noWarehouseMessage = QStringLiteral("请先双击选择出料仓库,谢谢!");
    // Only the outbound note sets this message among these windows.
    s.emptyDocumentMessage = QStringLiteral("请输入入库物品的资料然后本按钮保存!");
    s.statusHint = QStringLiteral(
        "双击鼠标左键或按F1键新增出库物品，若要修改则选择表中要修改记录然后按F2键。");
    s.printLayout = PrintLayoutKind::OutboundNote;
    // Cost price label, stock shown in cxDBTextEdit8 and quantities up to 10 characters.
    s.lineEntry = textEditLines("TEnterProduceToOutLibForm2", "出库物品输入", "出库单编号",
                                "成本价格", QStringLiteral("cxDBTextEdit8"), 10);
    return s;
}

DocumentWindowDescriptor makeInboundReturn() {
    DocumentWindowDescriptor s{DocumentKinds::inboundReturnNote(),
                               QStringLiteral("TEnterExitNoteForm"), QStringLiteral("入库退出单"),
                               QStringLiteral("退出单编号")};
    // An 8-character number, emptied for each new document; its leave action below copies that
    // inbound note into the lines.
    Box target = text("cxTextEdit8", "入库单号", F::TargetNumber, 8, false);
    target.toolTip = QStringLiteral("注意:若录入入库单号则是将整个入库单读入!");
    s.boxes = {units("返还单位", 50, "入库退出单录入", "返还单位清单"), target,
               summary("入库退出单"),
               warehouse("cxTextEdit7", "出料仓库", WarehousePickerFor::InboundReturnNote)};
    // Only the number box has a leave action here, so neither the units box nor the warehouse box
    // is resolved when left.
    s.leaveActions = {{QStringLiteral("cxTextEdit8"), LeaveAction::CopyInboundNote}};
    s.warehouseBox = QStringLiteral("cxTextEdit7");
    s.noWarehouseMessage = QStringLiteral("请先双击选择出料仓库,谢谢!");
    s.statusHint = QStringLiteral(
        "双击鼠标左键或按F1键新增入库退出库物品，若要修改则选择表中要修改记录然后按F2键。");
    s.printLayout = PrintLayoutKind::InboundReturnNote;
    s.lineEntry = textEditLines("TEnterProduceToExitLibForm", "入库退出物品输入", "出库单编号",
                                "物品单价", QStringLiteral("cxTextEdit1"), 10);
    return s;
}

DocumentWindowDescriptor makeOutboundReturn() {
    DocumentWindowDescriptor s{DocumentKinds::outboundReturnNote(),
                               QStringLiteral("TEnterUntreadNoteForm"),
                               QStringLiteral("出库退回单"), QStringLiteral("退库单编号")};
    // This window has no leave actions at all.
    s.boxes = {units("退回单位", 50, "出库退回单录入", "退回单位清单"),
               text("cxTextEdit8", "退回原因", F::Reason, 50, false), summary("出库退回单"),
               warehouse("cxTextEdit7", "收料仓库", WarehousePickerFor::OutboundReturnNote)};
    s.warehouseBox = QStringLiteral("cxTextEdit7");
    s.noWarehouseMessage = QStringLiteral("请先双击选择收料仓库,谢谢!");
    s.statusHint = QStringLiteral(
        "双击鼠标左键或按F1键新增出库退回物品，若要修改则选择表中要修改记录然后按F2键。");
    s.printLayout = PrintLayoutKind::OutboundReturnNote;
    // The grid's current row takes this colour instead of the usual highlight.
    s.currentRowColour = QColor(0xBE, 0xE2, 0xED); // light blue
    s.lineEntry = dbEditLines("TEnterProduceToUntreadNoteForm", "出库退回物品输入", PickHint,
                              "入库单编号", 8);
    return s;
}

DocumentWindowDescriptor makeTransfer() {
    DocumentWindowDescriptor s{DocumentKinds::transferNote(),
                               QStringLiteral("TEnterAttemperNoteForm"), QStringLiteral("调拨单"),
                               QStringLiteral("调拨单编号")};
    // Both warehouses are read only, so only their pickers fill them; the destination gets its own
    // field so input reports it as destinationWarehouse.
    Box destination = warehouse("cxTextEdit7", "调入仓库", WarehousePickerFor::TransferDestination,
                                Box::Kind::ReadOnly);
    destination.field = F::DestinationWarehouse;
    s.boxes = {warehouse("cxTextEdit2", "调出仓库", WarehousePickerFor::TransferSource,
                         Box::Kind::ReadOnly),
               destination, summary("调拨单"),
               text("cxTextEdit8", "调拨原因", F::Reason, 50, true)};
    // twoWarehouses forbids one warehouse as both source and destination; the two dates below
    // bound what the date box takes.
    s.twoWarehouses = true;
    s.firstDate = QDate(2003, 1, 1);
    s.lastDate = QDate(3000, 12, 31);
    // Lines need the source warehouse, the first box, filled.
    s.warehouseBox = QStringLiteral("cxTextEdit2");
    s.noWarehouseMessage = QStringLiteral("请先双击选择调出仓库,谢谢!");
    s.statusHint = QStringLiteral(
        "双击鼠标左键或按F1键新增调拨物品，若要修改则选择表中要修改记录然后按F2键。");
    s.printLayout = PrintLayoutKind::TransferNote;
    s.lineEntry = textEditLines("TEnterProduceToAttemperLib1Form", "调拨物品输入", "出库单编号",
                                "成本价格", QStringLiteral("cxTextEdit1"), 10);
    return s;
}

DocumentWindowDescriptor makeDirectIssue() {
    DocumentWindowDescriptor s{DocumentKinds::directIssueNote(),
                               QStringLiteral("TEnterDirectnessNoteForm"), QStringLiteral("直拨单"),
                               QStringLiteral("直拨单编号")};
    // There is no warehouse box: warehouseBox stays empty, so lines need no warehouse, and the
    // empty stock box below shows no stock. The units box takes 24 characters.
    s.boxes = {units("领用单位", 24, "调拨单录入", "领用单位清单"), summary("直拨单"),
               text("cxTextEdit7", "直拨原因", F::Reason, 50, true)};
    s.statusHint =
        QStringLiteral("双击鼠标左键或按F1键新增物品，若要修改则选择表中要修改记录然后按F2键。");
    s.printLayout = PrintLayoutKind::DirectIssueNote;
    s.lineEntry = textEditLines("TEnterProduceToDirectNoteForm", "直拨物品输入", "直拨单编号",
                                "物品单价", {}, 8);
    return s;
}

DocumentWindowDescriptor makeStocktaking() {
    DocumentWindowDescriptor s{DocumentKinds::stocktakingNote(),
                               QStringLiteral("TEnterPanDianNoteForm"),
                               QStringLiteral("盘盈盘损单"), QStringLiteral("盘盈损单编号")};
    // Only summary and warehouse; the gain or loss choice comes from gainOrLossChoice, and the
    // people labels end in a full-width colon.
    s.boxes = {summary("盘盈盘损单"),
               warehouse("cxTextEdit7", "盘点仓库", WarehousePickerFor::StocktakingNote)};
    s.warehouseBox = QStringLiteral("cxTextEdit7");
    s.noWarehouseMessage = QStringLiteral("请先双击选择盘点仓库,谢谢!");
    s.gainOrLossChoice = true;
    s.peopleColon = QStringLiteral("：");
    s.statusHint = QStringLiteral("双击鼠标左键或按F1键新增录入物品，若要修改则选择表中要修改记录"
                                  "然后按F2键。 若要改变盘点类型请选中相应选项!");
    s.printLayout = PrintLayoutKind::StocktakingNote;
    s.lineEntry =
        dbEditLines("TEnterProduceToPanDianForm", "盘盈亏物品输入", PickHint, "入库单编号", 8);
    return s;
}

DocumentWindowDescriptor makeProjectIssue() {
    DocumentWindowDescriptor s{DocumentKinds::projectIssueNote(),
                               QStringLiteral("TEnterProjectOutLibNoteForm"),
                               QStringLiteral("工程领料单"), QStringLiteral("出库单编号")};
    s.boxes = {units("领用单位", 50, "工程出库单录入", "领用单位清单"),
               typeList("出库类型", {QStringLiteral("工程领用"), QStringLiteral("生产领用"),
                                     QStringLiteral("销售出库"), QStringLiteral("使用领用"),
                                     QStringLiteral("其他领用")}),
               summary("工程出库单"),
               warehouse("cxTextEdit7", "出料仓库", WarehousePickerFor::ProjectIssueNote)};
    // The same relabelling by index as the outbound note, with the same list order.
    s.boxes[2].label = QStringLiteral("项目名称");
    s.warehouseBox = QStringLiteral("cxTextEdit7");
    s.noWarehouseMessage = QStringLiteral("请先双击选择出料仓库,谢谢!");
    s.statusHint = QStringLiteral("双击鼠标左键或按F1键新增出库物品，若要修改表中记录可直接修改"
                                  "物品数量。超出工程预算的领料将以红色显示。");
    // Prints with the outbound note's layout and has no leave actions.
    s.printLayout = PrintLayoutKind::OutboundNote;
    s.lineEntry = textEditLines("TEnterProduceToOutLibForm3", "工程领料录入", "出库单编号",
                                "成本价格", QStringLiteral("cxDBTextEdit8"), 8);
    return s;
}

DocumentWindowDescriptor makeOutsourcingIssue() {
    // Designated initialisers also set command, since here the main window's command differs from
    // the caption.
    DocumentWindowDescriptor s{.kind = DocumentKinds::outsourcingIssueNote(),
                               .className = QStringLiteral("TEnterWWOutNoteForm"),
                               .caption = QStringLiteral("委外加工出库单"),
                               .numberLabel = QStringLiteral("委外出库单编号"),
                               .command = QStringLiteral("委外出库单")};
    // The company picker sends the focus on to the due-date box that follows it. That box is the
    // only DueDate kind among these windows, so DocumentFrame builds a DateBox for it from the
    // kind's due-date rule.
    s.boxes = {company("委托单位", "TListWWUnitToWWOutLibForm", "cxDateEdit2"),
               {QStringLiteral("cxDateEdit2"), QStringLiteral("收货日期"), F::DueDate, 10,
                Box::Kind::DueDate},
               summaryWithList("委外加工出库单", "TListBessToWWOutLibForm"),
               warehouse("cxTextEdit7", "出料仓库", WarehousePickerFor::OutsourcingIssue)};
    s.leaveActions = {{QStringLiteral("cxTextEdit7"), LeaveAction::ResolveWarehouse}};
    s.warehouseBox = QStringLiteral("cxTextEdit7");
    s.noWarehouseMessage = QStringLiteral("请先双击选择出料仓库,谢谢!");
    s.statusHint = QStringLiteral(
        "双击鼠标左键或按F1键新增出库物品，若要修改则选择表中要修改记录然后按F2键。");
    s.printLayout = PrintLayoutKind::OutsourcingIssueNote;
    s.lineEntry = textEditLines("TEnterProduceToWWWOutLibForm", "委外加工出库物品输入",
                                "出库单编号", "成本价格", QStringLiteral("cxTextEdit1"), 8);
    return s;
}

DocumentWindowDescriptor makeOutsourcingReceipt() {
    DocumentWindowDescriptor s{.kind = DocumentKinds::outsourcingReceiptNote(),
                               .className = QStringLiteral("TEnterWWInLibNoteForm"),
                               .caption = QStringLiteral("委外加工入库单"),
                               .numberLabel = QStringLiteral("委外入库单编号"),
                               .command = QStringLiteral("委外入库单")};
    // Here the company picker sends the focus to the summary box, cxTextEdit6, which comes next.
    s.boxes = {company("委托公司", "TListWWUnitToWWInLibForm", "cxTextEdit6"),
               summaryWithList("委外加工入库单", "TListDeptInfoToWWInLibForm"),
               warehouse("cxTextEdit7", "收料仓库", WarehousePickerFor::OutsourcingReceipt)};
    s.leaveActions = {{QStringLiteral("cxTextEdit7"), LeaveAction::ResolveWarehouse}};
    s.warehouseBox = QStringLiteral("cxTextEdit7");
    s.noWarehouseMessage = QStringLiteral("请先双击选择收料仓库,谢谢!");
    s.statusHint = QStringLiteral(
        "双击鼠标左键或按F1键新增入库物品，若要修改则选择表中要修改记录然后按F2键。");
    s.printLayout = PrintLayoutKind::OutsourcingReceiptNote;
    s.lineEntry =
        dbEditLines("TEnterProduceToWWInLibForm", "委外入库物品输入", PickHint, "入库单编号", 8);
    return s;
}

} // namespace

namespace DocumentWindows {

const DocumentWindowDescriptor& inboundNote() {
    // A function-local static is built once, on first call, and lives to program end; the form and
    // DocumentFrame hold only references to it.
    static const DocumentWindowDescriptor descriptor = makeInbound();
    return descriptor;
}
const DocumentWindowDescriptor& outboundNote() {
    static const DocumentWindowDescriptor descriptor = makeOutbound();
    return descriptor;
}
const DocumentWindowDescriptor& inboundReturnNote() {
    static const DocumentWindowDescriptor descriptor = makeInboundReturn();
    return descriptor;
}
const DocumentWindowDescriptor& outboundReturnNote() {
    static const DocumentWindowDescriptor descriptor = makeOutboundReturn();
    return descriptor;
}
const DocumentWindowDescriptor& transferNote() {
    static const DocumentWindowDescriptor descriptor = makeTransfer();
    return descriptor;
}
const DocumentWindowDescriptor& directIssueNote() {
    static const DocumentWindowDescriptor descriptor = makeDirectIssue();
    return descriptor;
}
const DocumentWindowDescriptor& stocktakingNote() {
    static const DocumentWindowDescriptor descriptor = makeStocktaking();
    return descriptor;
}

const DocumentWindowDescriptor& projectIssueNote() {
    static const DocumentWindowDescriptor descriptor = makeProjectIssue();
    return descriptor;
}

const DocumentWindowDescriptor& outsourcingIssueNote() {
    static const DocumentWindowDescriptor descriptor = makeOutsourcingIssue();
    return descriptor;
}
const DocumentWindowDescriptor& outsourcingReceiptNote() {
    static const DocumentWindowDescriptor descriptor = makeOutsourcingReceipt();
    return descriptor;
}

const std::vector<const DocumentWindowDescriptor*>& all() {
    // Nine pointers to the statics above, in this order; the vector itself is built once.
    static const std::vector<const DocumentWindowDescriptor*> specs{
        &inboundNote(),        &outboundNote(),         &inboundReturnNote(),
        &outboundReturnNote(), &transferNote(),         &directIssueNote(),
        &stocktakingNote(),    &outsourcingIssueNote(), &outsourcingReceiptNote()};
    return specs;
}

QDialog* create(const DocumentWindowDescriptor& descriptor, QWidget* parent) {
    // The form keeps a reference to the descriptor, so it must outlive the window, as the statics
    // above do.
    return new DocumentForm(descriptor, parent);
}

} // namespace DocumentWindows
