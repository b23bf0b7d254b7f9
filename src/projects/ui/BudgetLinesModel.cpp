/*
 * Builds the in-memory model behind the budget line grid and converts between it and the budget
 * records. newBudgetLinesModel pairs a table, whose amount column is calculated from each row's
 * quantity and price, with grid columns that carry the display masks and the footer total, and it
 * leaves only quantity, price and remark editable. appendBudgetLine fills a row from a catalogue
 * line, and budgetLinesOf reads every row back in row order, so an absent number goes in as a null
 * cell and comes back as an empty optional.
 */
#include "projects/ui/BudgetLinesModel.h"

namespace F = BudgetLineFields;

namespace {

// A null cell gives nullopt rather than 0, so a quantity not yet typed stays distinct from a typed
// zero, both when the amount is worked out and when the lines are saved.
std::optional<double> numberAt(const MemoryTable& table, int row, const QString& field) {
    const QVariant value = table.value(row, field);
    return value.isNull() ? std::nullopt : std::optional<double>(value.toDouble());
}

// Amount has no maxLength and is never written by appendBudgetLine; its value comes only from the
// calculated function, which reads the same row's quantity and price.
MemoryTable budgetLinesTable() {
    return MemoryTable({
        {.name = F::Item, .maxLength = 12},
        {.name = F::Name, .maxLength = 50},
        {.name = F::Size, .maxLength = 50},
        {.name = F::Unit, .maxLength = 12},
        {.name = F::Quantity, .kind = ValueKind::Quantity},
        {.name = F::Price, .kind = ValueKind::Price},
        {.name = F::Amount,
         .kind = ValueKind::Money,
         .calculated =
             [](const MemoryTable& table, int row) {
                 // Both optionals reach budgetLineAmount as they are, so what a missing quantity
                 // or price yields is decided there.
                 return QVariant::fromValue(budgetLineAmount(numberAt(table, row, F::Quantity),
                                                             numberAt(table, row, F::Price)));
             }},
        {.name = F::Remark, .maxLength = 50},
    });
}

// The item column's footer carries the caption and the amount column's footer carries the sum, so
// the total appears under the amounts; quantity and price show three decimals, amount two.
GridColumns budgetLineColumns() {
    const QString threeDecimals = QStringLiteral("##0.000");
    return {{.field = F::Item, .footer = footerCaption(QStringLiteral("总  计"))},
            {.field = F::Name, .width = 180},
            {.field = F::Size, .title = QStringLiteral("规格")},
            {.field = F::Unit},
            {.field = F::Quantity,
             .title = QStringLiteral("数量"),
             .kind = ValueKind::Quantity,
             .mask = threeDecimals},
            {.field = F::Price,
             .title = QStringLiteral("单价"),
             .kind = ValueKind::Price,
             .mask = threeDecimals},
            {.field = F::Amount,
             .kind = ValueKind::Money,
             .mask = QStringLiteral("##0.00"),
             .footer = footerSum()},
            {.field = F::Remark, .width = 160}};
}

} // namespace

MemoryTableModel* newBudgetLinesModel(QObject* parent) {
    auto* model = new MemoryTableModel(budgetLinesTable(), budgetLineColumns(), parent);
    // Item, name, size and unit come from the catalogue and stay read-only, and Amount is
    // calculated, so it is left out of the editable fields.
    model->setEditableFields({F::Quantity, F::Price, F::Remark});
    return model;
}

void appendBudgetLine(MemoryTableModel& model, const BudgetItemLine& line) {
    // An empty optional becomes a null QVariant, which numberAt later reads back as nullopt.
    const auto number = [](std::optional<double> value) {
        return value ? QVariant(*value) : QVariant();
    };
    // No Amount entry is given because that column is calculated.
    model.appendRow({{F::Item, line.line.item},
                     {F::Name, line.name},
                     {F::Size, line.size},
                     {F::Unit, line.unit},
                     {F::Quantity, number(line.line.quantity)},
                     {F::Price, number(line.line.price)},
                     {F::Remark, line.line.remark}});
}

// Only item, quantity, price and remark are carried into BudgetLine; name, size, unit and amount
// are left behind in the model.
std::vector<BudgetLine> budgetLinesOf(const MemoryTableModel& model) {
    const MemoryTable& table = model.table();
    std::vector<BudgetLine> lines;
    for (int row = 0; row < table.rowCount(); ++row)
        lines.push_back({.item = table.value(row, F::Item).toString(),
                         .quantity = numberAt(table, row, F::Quantity),
                         .price = numberAt(table, row, F::Price),
                         .remark = table.value(row, F::Remark).toString()});
    return lines;
}
