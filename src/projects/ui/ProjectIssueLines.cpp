/*
 * Builds and refills the grid model of a project issue note: an in-memory table whose rows are
 * copies of the note's ProjectIssueLine values, keyed by field name. Changes go to the note and
 * reach the grid again through showProjectIssueLines or showQuantity.
 */
#include "projects/ui/ProjectIssueLines.h"

#include "documents/ui/DocumentLineColumns.h"
#include "projects/ProjectIssueNote.h"

namespace {

namespace Fields {
const QString Item = QStringLiteral("物品编号");
const QString Name = QStringLiteral("物品名称");
const QString Size = QStringLiteral("物品规格");
const QString Unit = QStringLiteral("物品单位");
const QString Price = QStringLiteral("物品单价");
const QString Amount = QStringLiteral("金额合计");
const QString Issued = QStringLiteral("已领数量");
const QString Budgeted = QStringLiteral("工程数量");
} // namespace Fields

// These field names must match the keys that lineValues fills and the fields that linesColumns
// shows.
MemoryTable linesTable() {
    return MemoryTable({{Fields::Item, ValueKind::Text, 12},
                        {Fields::Name, ValueKind::Text, 100},
                        {Fields::Size, ValueKind::Text, 50},
                        {Fields::Unit, ValueKind::Text, 12},
                        {Fields::Price, ValueKind::Price},
                        {ProjectIssueLineFields::Quantity, ValueKind::Quantity},
                        {Fields::Amount, ValueKind::Money},
                        {Fields::Issued, ValueKind::Quantity},
                        {Fields::Budgeted, ValueKind::Quantity}});
}

// The columns of every document's lines, then what the project has taken and may take.
GridColumns linesColumns() {
    GridColumns columns = documentLineColumns();
    columns.push_back(
        {.field = Fields::Issued, .kind = ValueKind::Quantity, .mask = "##0.000", .width = 90});
    // The budget column is stored as 工程数量 but titled 预算数量 in the grid.
    columns.push_back({.field = Fields::Budgeted,
                       .title = "预算数量",
                       .kind = ValueKind::Quantity,
                       .mask = "##0.000",
                       .width = 90});
    return columns;
}

QVariantMap lineValues(const ProjectIssueLine& held) {
    const DocumentLine& line = held.line;
    return {{Fields::Item, line.itemCode},
            {Fields::Name, line.name},
            {Fields::Size, line.itemSize},
            {Fields::Unit, line.unit},
            {Fields::Price, line.price},
            {ProjectIssueLineFields::Quantity, line.quantity},
            {Fields::Amount, QVariant::fromValue(line.amount)},
            {Fields::Issued, held.issued},
            {Fields::Budgeted, held.budgeted}};
}

} // namespace

MemoryTableModel* newProjectIssueLinesModel(const ProjectIssueNote& note, QObject* parent) {
    auto* model = new MemoryTableModel(linesTable(), linesColumns(), parent);
    model->setEditableFields({ProjectIssueLineFields::Quantity});
    // The callback keeps a reference to the note, so the note must outlive the model's painting;
    // rows past the end of the note's lines, as while the grid is being refilled, get the default
    // colour.
    model->setRowColour([&note](const MemoryTable&, int row) {
        const auto& lines = note.lines();
        const bool marked = row < int(lines.size()) && outsideBudget(lines[row]);
        return marked ? QColor(Qt::red) : QColor();
    });
    return model;
}

void showProjectIssueLines(MemoryTableModel& model, const ProjectIssueNote& note) {
    // Clearing and appending every line keeps row n equal to note line n, which quantityChanged,
    // deleteLine and the colouring rely on.
    model.clear();
    for (const ProjectIssueLine& line : note.lines())
        model.appendRow(lineValues(line));
}

void showQuantity(MemoryTableModel& model, int row, const DocumentLine& line) {
    // These writes come back to the window as dataChanged, which is why the window sets
    // showingNote_ around this call.
    model.setValue(row, ProjectIssueLineFields::Quantity, line.quantity);
    model.setValue(row, Fields::Amount, QVariant::fromValue(line.amount));
}
