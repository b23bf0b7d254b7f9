#pragma once

#include "documents/DocumentKind.h"
#include "documents/pickers/WarehousePickerKinds.h"
#include "reports/DocumentPrintLayout.h"

#include <QColor>
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

// How a document kind's windows look and behave, as data: the header boxes with their
// labels, limits, pickers and Enter order, the texts, and its line-entry window. One
// document window and one line-entry window are built from it.

// The picker behind a header box.
struct BoxPicker {
    enum class Kind {
        None,
        Units,
        InboundCounterparty,
        Warehouse,
        Summary,
        SummaryList, // the phrases alone, read only
        OutsourcingCompany
    };
    Kind kind = Kind::None;
    // The caller key (units, summary); the picker's class (summary list, outsourcing company).
    QString key{};
    QString title{}; // units: the picker's title panel
    WarehousePickerFor warehouse{};
    // Summary list, outsourcing company: the control that takes the focus next.
    QString focusAfter{};
};

struct HeaderBox {
    enum class Kind { Text, ReadOnly, Combo, DueDate };

    QString objectName{};
    QString label{};
    DocumentField field{};
    int maxLength = 50;
    Kind kind = Kind::Text;
    BoxPicker picker{};
    BoxPicker keyPicker{};         // where set, F1 opens this one and a double-click the other
    QStringList items{};           // combo boxes
    bool keptAfterPosting = false; // not cleared for the next document
    QString toolTip{};
};

// What leaving a box does beyond taking its text.
enum class LeaveAction {
    None,
    ResolveUnitKeepUnknown,  // a code or short name becomes the unit's name
    ResolveUnitClearUnknown, // as above; an unknown unit is cleared with a message
    ResolveWarehouse,        // a code or short name becomes the warehouse's name
    CopyInboundNote,         // the inbound note of that number is copied into the lines
};

struct LineEntryDescriptor {
    QString className{};
    QString title{};
    QString statusHint{};
    QString numberLabel{};
    QStringList
        itemBoxes{}; // objectNames of 物品编号, 物品名称, 物品规格, 物品单位, 品牌, 物品类型
    QString priceBox{};
    QString priceLabel{};
    QString quantityBox{};
    QString amountBox{};
    QString stockBox{}; // empty: the window shows no stock
    int quantityMaxLength = 16;
    bool offersNewItem = false;
};

struct DocumentWindowDescriptor {
    const DocumentKind& kind;
    QString className{};
    QString caption{};
    QString numberLabel{};
    QString command{};              // the main window's command, when it is not the caption
    std::vector<HeaderBox> boxes{}; // in Enter order; the grid follows them
    std::vector<std::pair<QString, LeaveAction>> leaveActions{};
    QString warehouseBox{}; // a line needs this box filled; empty: no condition
    QString noWarehouseMessage{};
    // 保存 while the lines are not shown (an unknown unit was refused) says this instead.
    QString emptyDocumentMessage{};
    bool twoWarehouses = false; // a transfer: source and destination may not be one
    bool gainOrLossChoice = false;
    QDate firstDate{}; // the dates the date box takes; invalid: no bound
    QDate lastDate{};
    QColor currentRowColour{};                 // invalid: the grid's usual highlight
    QString peopleColon = QStringLiteral(":"); // 制单员: or 制单员：
    QString statusHint{};
    PrintLayoutKind printLayout{};
    LineEntryDescriptor lineEntry{};
};
