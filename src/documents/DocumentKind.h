#pragma once

#include "documents/DueDate.h"
#include "documents/LineRules.h"
#include "store/Journal.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

struct DocumentInput;
struct DocumentTotals;

// What a document kind is, as data: its tables, how its header is filled, how each of its
// item groups moves stock and what it writes to the journal and the log. One posting
// engine serves every kind from this description.

// The boxes of a document window, as far as posting reads them.
enum class DocumentField {
    Number,
    Date,
    Counterparty,         // 交货单位, 领用单位, 返还单位, 退回单位 …
    Type,                 // 入库类型, 出库类型
    Summary,              // 摘要
    Warehouse,            // the document's warehouse; the source of a transfer
    DestinationWarehouse, // 调入仓库
    Reason,               // 调拨原因, 直拨原因, 退回原因
    TargetNumber,         // the inbound note an inbound return was copied from
    Maker,                // 制单员
    Handler,              // 经办员
    Checker,              // 审核员
    GainOrLoss,           // "盘盈" or "盘损"
    DueDate,              // 收货日期: when processed goods are due back
    TotalQuantity,
    TotalAmount,
    TotalDueQuantity, // the lines' 应交数量, 0 when none has one
};

// How a group's quantity and amount change a stock row.
enum class StockRule {
    ReceiveAndReaverage,   // Q + q, C + a, average recomputed
    IssueAtCost,           // Q − q, C − a, average kept
    ReturnOutAndReaverage, // Q − q, C − a, average recomputed
    ReturnInAtCost,        // Q + q, C + a, average kept
};

// What a rule does with the cost of a row whose quantity reaches zero.
enum class AtZeroStock {
    KeepCost,  // 总成本 moves as usual
    ClearCost, // 总成本 is written as 0; 平均成本 stays
};

// What a group does when its warehouse has no stock row for the item.
enum class MissingStockRow {
    CreateFromCatalogue, // a new row in the leg's warehouse, from the item catalogue
    Refuse,              // the posting stops and nothing is written
    Skip,                // no stock change; the journal row is still written, reading 0
};

// One warehouse touched by every item group of a document.
struct MovementLeg {
    DocumentField warehouse; // Warehouse or DestinationWarehouse
    JournalEntry::Direction direction;
    StockRule rule;
    MissingStockRow missing;
    QString missingMessage; // shown when missing is Refuse
    QString movementName;   // 业务名称 of its journal rows
    AtZeroStock atZero = AtZeroStock::KeepCost;
};

// How the header's total quantity is stored.
enum class QuantityTotal { Plain, TwoDecimals, ThreeDecimals, WholeHalfEven };

// When a document's lines reach its detail table.
enum class LineArrival {
    WhileEntering, // stored one by one as entered; zero quantities are purged before posting
    AtPosting,     // held by the window and written by the posting itself
};

// The columns of a detail table beyond those of every stock line.
enum class LineLayout {
    Stock,
    // + 损差率, 应交数量, 实交数量, 加工后物品编号, which the windows leave empty …
    Outsourcing,
    // … except 应交数量, which is the line's quantity
    OutsourcingDueIsQuantity,
};

// Where a journal row takes the item's name from.
enum class JournalItemName { Catalogue, Line };

// Whether the last posted number and amount belong to one window or to the whole run.
enum class PrintScope { PerWindow, PerRun };

struct DocumentKind {
    QString name; // 入库单 …; also the key of its last posted document
    QString headerTable;
    QString lineTable;
    QString numberColumn;
    QString lineIdColumn;
    std::vector<std::pair<QString, DocumentField>> headerMap; // header column ← box
    QuantityTotal quantityTotal = QuantityTotal::Plain;
    LineArrival lineArrival = LineArrival::WhileEntering;
    LineLayout lineLayout = LineLayout::Stock;
    std::vector<MovementLeg> legs; // empty: the document moves no stock
    // Replaces legs where the choice on the document decides them (gain or loss).
    std::function<std::vector<MovementLeg>(const DocumentInput&)> legsFor;
    JournalItemName journalItemName = JournalItemName::Catalogue;
    DocumentField journalCounterparty = DocumentField::Counterparty;
    QString fixedJournalCounterparty; // used when not empty, e.g. "盘点"
    QString journalSource;            // 单据来源
    QString logPrefix;                // "输入入库单,编号是:"
    PrintScope printScope = PrintScope::PerRun;
    LineRules lineRules;
    std::optional<DueDateRule> dueDate; // the kind has a 收货日期 box
    // A check before anything is written; throws DocumentRefusal to refuse the posting.
    std::function<void(const DocumentInput&, const DocumentTotals&)> precondition;
};
