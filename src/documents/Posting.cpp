/*
 * Posts one stock document inside a single Transaction. Lines are put in place first, then the
 * totals and item groups of the trimmed number are loaded and the kind's rules may refuse the
 * document. After that the header row is inserted, and each item group moves through every
 * movement leg, changing a stock row and appending a journal entry. The DocumentKind drives every
 * step: its header map, how lines arrive, its legs, its missing-row policy and its quantity
 * rounding. The due-date refusal is raised before the transaction opens; the other refusals are
 * raised inside it but before the header is written.
 */
#include "documents/Posting.h"

#include "documents/DocumentRefusal.h"
#include "documents/ItemGroups.h"
#include "documents/StockRows.h"
#include "store/Decimal.h"
#include "store/Journal.h"
#include "store/Sql.h"
#include "store/Transaction.h"

#include <cmath>

namespace {

// Rounds the header's total quantity the way the kind stores it. TwoDecimals and ThreeDecimals go
// through roundDecimals. WholeHalfEven uses nearbyint, which under the default rounding mode turns
// 2.5 into 2 and 3.5 into 4.
double storedTotalQuantity(QuantityTotal rule, double quantity) {
    switch (rule) {
    case QuantityTotal::Plain:
        return quantity;
    case QuantityTotal::TwoDecimals:
        return roundDecimals(quantity, 2);
    case QuantityTotal::ThreeDecimals:
        return roundDecimals(quantity, 3);
    case QuantityTotal::WholeHalfEven:
        return std::nearbyint(quantity);
    }
    // Reached only for a value outside the enum's named cases, and then the quantity passes
    // unrounded.
    return quantity;
}

// Gives the text a header field takes from the input. The number and both warehouses are trimmed,
// other text fields pass as entered, and the gain flag becomes 盘盈 or 盘损. Date and total fields are
// not text and yield an empty string here, because headerValue handles them.
QString textOf(DocumentField field, const DocumentInput& in) {
    switch (field) {
    case DocumentField::Number:
        return in.number.trimmed();
    case DocumentField::Counterparty:
        return in.counterparty;
    case DocumentField::Type:
        return in.type;
    case DocumentField::Summary:
        return in.summary;
    case DocumentField::Warehouse:
        return in.warehouse.trimmed();
    case DocumentField::DestinationWarehouse:
        return in.destinationWarehouse.trimmed();
    case DocumentField::Reason:
        return in.reason;
    case DocumentField::TargetNumber:
        return in.targetNumber;
    case DocumentField::Maker:
        return in.maker;
    case DocumentField::Handler:
        return in.handler;
    case DocumentField::Checker:
        return in.checker;
    case DocumentField::GainOrLoss:
        return in.gain ? QStringLiteral("盘盈") : QStringLiteral("盘损");
    case DocumentField::Date:
    case DocumentField::DueDate:
    case DocumentField::TotalQuantity:
    case DocumentField::TotalAmount:
    case DocumentField::TotalDueQuantity:
        break;
    }
    return {};
}

// Gives the value for one header column. Dates come from the input, totals come from the loaded
// DocumentTotals (the quantity rounded by the kind's rule), and every text field goes through
// textOf.
QVariant headerValue(const DocumentKind& kind, DocumentField field, const DocumentInput& in,
                     const DocumentTotals& totals) {
    switch (field) {
    case DocumentField::Date:
        return in.date;
    case DocumentField::DueDate:
        return in.dueDate;
    case DocumentField::TotalDueQuantity:
        return totals.dueQuantity;
    case DocumentField::TotalQuantity:
        return storedTotalQuantity(kind.quantityTotal, totals.quantity);
    case DocumentField::TotalAmount:
        return QVariant::fromValue(totals.amount);
    default:
        return textOf(field, in);
    }
}

// Deletes every zero-quantity line in the kind's line table, whatever number it is under.
void purgeZeroQuantityLines(const DocumentKind& kind) {
    Sql::exec(QStringLiteral("DELETE FROM \"%1\" WHERE 物品数量 = 0").arg(kind.lineTable));
}

void putLines(const DocumentKind& kind, const QString& number,
              const std::vector<DocumentLine>& lines) {
    // Kinds whose lines are stored while being entered already have them in the table, so posting
    // only runs the purge and ignores the lines argument.
    if (kind.lineArrival == LineArrival::WhileEntering) {
        purgeZeroQuantityLines(kind);
        return;
    }
    // Lines left under the number by an unfinished document of the table would join this one.
    DocumentLines::removeUnposted(kind, number);
    // The new lines are added in the given order, only after the old ones under this number are
    // gone.
    for (const DocumentLine& line : lines)
        DocumentLines::add(kind, number, line);
}

// Inserts one header row whose columns follow headerMap, each filled by headerValue.
void writeHeader(const DocumentKind& kind, const DocumentInput& in, const DocumentTotals& totals) {
    Sql::Values values;
    for (const auto& [column, field] : kind.headerMap)
        values.emplace_back(column, headerValue(kind, field, in, totals));
    Sql::insert(kind.headerTable, values);
}

// Applies one leg to one item group in one warehouse and returns the state that goes into the
// journal. An existing row is changed by the leg's rule and stored back. Without a row,
// CreateFromCatalogue builds one from the group's quantity and amount, while Refuse and Skip fall
// through.
StockState moveStock(const MovementLeg& leg, StockRows& stock, const ItemGroup& g,
                     const QString& warehouse) {
    if (auto row = stock.find(g.itemCode, warehouse)) {
        StockState next = applyStockRule(leg.rule, *row, g.quantity, g.amount, leg.atZero);
        stock.store(g.itemCode, warehouse, next);
        return next;
    }
    switch (leg.missing) {
    case MissingStockRow::CreateFromCatalogue: {
        StockState fresh = newStockState(g.quantity, g.amount);
        stock.createFromCatalogue(g.itemCode, warehouse, fresh);
        return fresh;
    }
    case MissingStockRow::Refuse: // refused before anything was written
    case MissingStockRow::Skip:
        break;
    }
    // Skip still leads to a journal entry, recorded with this empty state, that is zero stock and
    // zero cost after the move.
    return {};
}

// A fixed counterparty on the kind wins over the input field the kind names.
QString journalCounterparty(const DocumentKind& kind, const DocumentInput& in) {
    if (!kind.fixedJournalCounterparty.isEmpty())
        return kind.fixedJournalCounterparty;
    return textOf(kind.journalCounterparty, in);
}

// Builds the journal entry for one group and one leg. The stock and cost after the move come from
// moveStock, and the document number is trimmed the same way as the posted number.
void writeJournal(const DocumentKind& kind, const MovementLeg& leg, const DocumentInput& in,
                  const ItemGroup& g, const QString& warehouse, const StockState& after) {
    JournalEntry e;
    e.itemCode = g.itemCode;
    e.itemName = g.itemName;
    e.warehouse = warehouse;
    e.direction = leg.direction;
    e.quantity = g.quantity;
    e.amount = g.amount;
    e.date = in.date;
    e.movement = leg.movementName;
    e.counterparty = journalCounterparty(kind, in);
    e.handler = in.handler;
    e.brand = g.brand;
    e.category = g.category;
    e.itemSize = g.itemSize;
    e.unit = g.unit;
    e.unitPrice = Money::fromDouble(g.price);
    e.documentNumber = in.number.trimmed();
    e.documentKind = kind.journalSource;
    e.stockAfter = after.quantity;
    e.amountAfter = after.totalCost;
    appendJournal(e);
}

// A kind with legsFor picks its legs from the input; any other kind uses its fixed legs.
std::vector<MovementLeg> legsOf(const DocumentKind& kind, const DocumentInput& in) {
    return kind.legsFor ? kind.legsFor(in) : kind.legs;
}

// A leg that refuses a missing stock row refuses before anything of the document is written.
void requireStockRows(const std::vector<MovementLeg>& legs, const std::vector<ItemGroup>& groups,
                      const DocumentInput& in, StockRows& stock) {
    // Only Refuse legs are checked, each against its own warehouse, and the first group found
    // without a row throws.
    for (const MovementLeg& leg : legs) {
        if (leg.missing != MissingStockRow::Refuse)
            continue;
        const QString warehouse = textOf(leg.warehouse, in);
        for (const ItemGroup& g : groups)
            if (!stock.find(g.itemCode, warehouse))
                throw DocumentRefusal(leg.missingMessage, DocumentRefusal::Severity::Error);
    }
}

// Each group passes through all legs before the next group starts. It uses the same StockRows
// instance that requireStockRows searched.
void postItemGroups(const DocumentKind& kind, const std::vector<MovementLeg>& legs,
                    const std::vector<ItemGroup>& groups, const DocumentInput& in,
                    StockRows& stock) {
    for (const ItemGroup& g : groups) {
        for (const MovementLeg& leg : legs) {
            const QString warehouse = textOf(leg.warehouse, in);
            const StockState after = moveStock(leg, stock, g, warehouse);
            writeJournal(kind, leg, in, g, warehouse, after);
        }
    }
}

// Runs only for kinds with a due-date rule, and the refusal carries that rule's message.
void requireDueDate(const DocumentKind& kind, const DocumentInput& in) {
    if (kind.dueDate && !dueDateAccepted(in.date, in.dueDate))
        throw DocumentRefusal(kind.dueDate->message, DocumentRefusal::Severity::Error);
}

} // namespace

// The order matters: lines must be in place before loadTotals and loadItemGroups read them, and
// every refusal (due date, precondition, missing stock row) comes before writeHeader.
PostedDocument postDocument(const DocumentKind& kind, const DocumentInput& input,
                            const std::vector<DocumentLine>& lines) {
    const QString number = input.number.trimmed();
    // Checked before the transaction opens, since it reads only the input.
    requireDueDate(kind, input);
    Transaction transaction;
    putLines(kind, number, lines);
    const DocumentTotals totals = loadTotals(kind, number);
    // The precondition's result is not used, so it can stop posting only by throwing.
    if (kind.precondition)
        kind.precondition(input, totals);
    const std::vector<MovementLeg> legs = legsOf(kind, input);
    // A kind without legs moves no stock, so its item groups are never loaded.
    const std::vector<ItemGroup> groups =
        legs.empty() ? std::vector<ItemGroup>{} : loadItemGroups(kind, number);
    StockRows stock;
    requireStockRows(legs, groups, input, stock);
    writeHeader(kind, input, totals);
    postItemGroups(kind, legs, groups, input, stock);
    appendOperationLog(kind.logPrefix + number);
    // Committed only after the log row; an exception thrown earlier never reaches this commit.
    transaction.commit();
    // Returns the trimmed number together with the amount from the loaded totals.
    return {number, totals.amount};
}
