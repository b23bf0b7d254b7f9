/*
 * Posts one document with hand-written SQL inside one immediate transaction, as the benchmark's
 * baseline. It deletes the document's zero-quantity lines, sums the rest into a header row whose
 * columns and values come from the kind's headerMap, then walks the lines grouped by item and
 * price. For each group it applies every movement leg to that item's stock row in the leg's
 * warehouse and writes a journal row holding the resulting balance. It ends with an operation-log
 * row. The helpers in the anonymous namespace prepare or run statements on Database::connection()
 * and turn every SQL failure into a StoreError.
 */
#include "BaselinePosting.h"

#include "store/Database.h"
#include "store/StoreError.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// Prepares on the shared connection; a failed prepare throws StoreError carrying the driver's
// message instead of handing back an unusable query.
QSqlQuery prepared(const QString& sql) {
    QSqlQuery q(Database::connection());
    if (!q.prepare(sql))
        throw StoreError(q.lastError().text());
    return q;
}

// Binds by position, so values[i] fills the i-th ?; this lets one prepared query be rerun with new
// values, as find, update and journal are inside the loops below.
void run(QSqlQuery& q, const QVariantList& values) {
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, values[i]);
    if (!q.exec())
        throw StoreError(q.lastError().text());
}

// For statements without parameters: transaction control, and the delete whose table name is
// spliced into the text.
void runSql(const QString& sql) {
    QSqlQuery q(Database::connection());
    if (!q.exec(sql))
        throw StoreError(q.lastError().text());
}

// A movement leg resolved to a warehouse name; in adds to the stock row, otherwise the leg
// subtracts from it.
struct Leg {
    QString warehouse;
    bool in;
};

// legsFor, when set, chooses the legs from the input; otherwise the kind's fixed legs are used. A
// leg naming DestinationWarehouse takes input.destinationWarehouse and every other leg takes
// input.warehouse, so an Out leg plus an In leg on the destination becomes {warehouse, false},
// {destinationWarehouse, true}.
std::vector<Leg> legsOf(const DocumentKind& kind, const DocumentInput& input) {
    std::vector<Leg> legs;
    const auto kindLegs = kind.legsFor ? kind.legsFor(input) : kind.legs;
    for (const MovementLeg& leg : kindLegs)
        legs.push_back({leg.warehouse == DocumentField::DestinationWarehouse
                            ? input.destinationWarehouse
                            : input.warehouse,
                        leg.direction == JournalEntry::Direction::In});
    return legs;
}

} // namespace

void baselinePost(const DocumentKind& kind, const DocumentInput& input) {
    // BEGIN IMMEDIATE takes SQLite's write lock at the start, so no other writer can change stock
    // between the reads and updates below.
    runSql(QStringLiteral("BEGIN IMMEDIATE"));
    // Deleted first, so zero-quantity lines count in neither the header totals nor the groups that
    // produce stock updates and journal rows.
    runSql(QStringLiteral("DELETE FROM \"%1\" WHERE 物品数量 = 0").arg(kind.lineTable));
    // Stock-layout kinds get a constant 0 as the due total rather than a sum of 应交数量.
    const QString due = kind.lineLayout == LineLayout::Stock ? QStringLiteral("0")
                                                             : QStringLiteral("SUM(应交数量)");
    // One row: value(0) is the quantity total, value(1) the amount total and value(2) the due
    // total, all over this document's lines.
    QSqlQuery totals = prepared(
        QStringLiteral("SELECT SUM(物品数量), SUM(金额合计), %3 FROM \"%1\" WHERE \"%2\" = ?")
            .arg(kind.lineTable, kind.numberColumn, due));
    run(totals, {input.number});
    totals.next();
    QStringList columns;
    QStringList marks;
    QVariantList values;
    // Column names, placeholders and values are built in step, so the nth column always meets the
    // nth ?; any field not tested here gets input.handler.
    for (const auto& [column, field] : kind.headerMap) {
        columns << u'"' + column + u'"';
        marks << QStringLiteral("?");
        values << (field == DocumentField::TotalAmount        ? totals.value(1)
                   : field == DocumentField::TotalQuantity    ? totals.value(0)
                   : field == DocumentField::TotalDueQuantity ? totals.value(2)
                   : field == DocumentField::DueDate ? QVariant(input.dueDate.toString(Qt::ISODate))
                   : field == DocumentField::Number  ? QVariant(input.number)
                   : field == DocumentField::Date    ? QVariant(input.date.toString(Qt::ISODate))
                                                     : QVariant(input.handler));
    }
    // Releases the totals result once every value has been copied out, before the connection is
    // used for writing.
    totals.finish();
    QSqlQuery header = prepared(QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                                    .arg(kind.headerTable, columns.join(u','), marks.join(u',')));
    run(header, values);

    // Grouped by item and unit price, so one item at two prices gives two groups, each with its
    // own stock update and journal row per leg.
    QSqlQuery groups =
        prepared(QStringLiteral("SELECT 物品编号, SUM(物品数量), SUM(金额合计) FROM \"%1\" "
                                "WHERE \"%2\" = ? GROUP BY 物品编号, 物品单价")
                     .arg(kind.lineTable, kind.numberColumn));
    run(groups, {input.number});
    // These three are prepared once and rerun for every group and leg.
    QSqlQuery find = prepared(
        QStringLiteral("SELECT 物品数量, 总成本 FROM 物品库存表 WHERE 物品编号 = ? AND 仓库 = ?"));
    QSqlQuery update = prepared(QStringLiteral(
        "UPDATE 物品库存表 SET 物品数量 = ?, 总成本 = ? WHERE 物品编号 = ? AND 仓库 = ?"));
    QSqlQuery journal = prepared(QStringLiteral(
        "INSERT INTO 业务流水 (物品编号, 仓库, 入库数量, 入库金额, 出库数量, 出库金额, 日期, "
        "单据编号, 当时库存, 当时金额) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    const std::vector<Leg> legs = legsOf(kind, input);
    while (groups.next()) {
        const QString item = groups.value(0).toString();
        const double q = groups.value(1).toDouble();
        // Quantities are read as doubles, amounts as 64-bit integers, and they stay in those types
        // through the update and the journal.
        const qint64 a = groups.value(2).toLongLong();
        for (const Leg& leg : legs) {
            run(find, {item, leg.warehouse});
            find.next();
            // In legs add and out legs subtract: a stock row at 1000 with a group of q = 50
            // becomes 1050 for an in leg or 950 for an out leg, and the cost moves the same way by
            // a.
            const double newQ = find.value(0).toDouble() + (leg.in ? q : -q);
            const qint64 newC = find.value(1).toLongLong() + (leg.in ? a : -a);
            // Resets the read so find can be rerun for the next leg before the update writes the
            // same row.
            find.finish();
            run(update, {newQ, newC, item, leg.warehouse});
            // An in leg fills only the 入库 columns and an out leg only the 出库 columns, the other
            // pair being 0; 当时库存 and 当时金额 take the balance just written, not the one read.
            run(journal,
                {item, leg.warehouse, leg.in ? q : 0.0, leg.in ? a : 0, leg.in ? 0.0 : q,
                 leg.in ? 0 : a, input.date.toString(Qt::ISODate), input.number, newQ, newC});
        }
    }
    // The log's content is the kind's logPrefix followed by the document number, with 基准 as the
    // operator.
    QSqlQuery log = prepared(
        QStringLiteral("INSERT INTO 操作流水表 (发生时间, 业务内容, 操作员) VALUES (?, ?, ?)"));
    run(log, {QDateTime::currentDateTime().toString(Qt::ISODate), kind.logPrefix + input.number,
              QStringLiteral("基准")});
    // Nothing of the posting is visible to other connections until this commit.
    runSql(QStringLiteral("COMMIT"));
}
