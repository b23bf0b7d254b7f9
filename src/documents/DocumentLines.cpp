/*
 * Stores, rewrites, deletes and reads the detail lines of a document kind, taking every table and
 * column name from the DocumentKind. Each write goes through lineValues, which computes the amount
 * afresh; each read goes through selectLines and readLine, whose column orders must match.
 * Document numbers are trimmed before every use as a key.
 */
#include "documents/DocumentLines.h"

#include "store/Sql.h"

#include <QSqlQuery>

namespace {

// The amount is always recomputed from quantity and price, so whatever line.amount holds is
// ignored. For the outsourcing layout, 应交数量 is appended with the same value as the quantity.
Sql::Values lineValues(const DocumentKind& kind, const DocumentLine& line) {
    const Money amount = lineAmount(kind.lineRules.amount, line.quantity, line.price);
    Sql::Values values{
        {QStringLiteral("物品编号"), line.itemCode},
        {QStringLiteral("品牌"), line.brand},
        {QStringLiteral("物品类型"), line.category},
        {QStringLiteral("物品名称"), line.name},
        {QStringLiteral("物品规格"), line.itemSize},
        {QStringLiteral("物品单位"), line.unit},
        {QStringLiteral("物品单价"), line.price},
        {QStringLiteral("物品数量"), line.quantity},
        {QStringLiteral("金额合计"), QVariant::fromValue(amount)},
    };
    if (kind.lineLayout == LineLayout::OutsourcingDueIsQuantity)
        values.emplace_back(QStringLiteral("应交数量"), line.quantity);
    return values;
}

// The condition is pasted in as given, so callers pass it with ? placeholders. The column order
// here is the order readLine reads by index, so the two change together. Lines come back ordered
// by their id column.
QString selectLines(const DocumentKind& kind, const QString& condition) {
    return QStringLiteral("SELECT \"%1\", 物品编号, 品牌, 物品类型, 物品名称, 物品规格, 物品单位, "
                          "物品单价, 物品数量, 金额合计 FROM \"%2\" WHERE %3 ORDER BY \"%1\"")
        .arg(kind.lineIdColumn, kind.lineTable, condition);
}

// Reads by position: 0 is the id, then the item fields, price, quantity and amount, as selectLines
// lists them.
DocumentLine readLine(const QSqlQuery& q) {
    DocumentLine line;
    line.id = q.value(0).toLongLong();
    line.itemCode = q.value(1).toString();
    line.brand = q.value(2).toString();
    line.category = q.value(3).toString();
    line.name = q.value(4).toString();
    line.itemSize = q.value(5).toString();
    line.unit = q.value(6).toString();
    line.price = q.value(7).toDouble();
    line.quantity = q.value(8).toDouble();
    line.amount = Sql::money(q.value(9));
    return line;
}

} // namespace

// Under CentsHalfEven, quantity 1 at price 0.125 gives 0.12 because the tie goes to the even cent.
// FourDecimals keeps 0.125.
Money lineAmount(LineAmount rule, double quantity, double price) {
    if (rule == LineAmount::CentsHalfEven)
        return Money::productHalfEven(quantity, price, 2);
    return Money::product(quantity, price);
}

namespace DocumentLines {

qint64 add(const DocumentKind& kind, const QString& number, DocumentLine line) {
    Sql::Values values = lineValues(kind, line);
    // The number column is put at the front of the values, ahead of the item columns, and what
    // Sql::insert returns is passed back.
    values.insert(values.begin(), {kind.numberColumn, number.trimmed()});
    return Sql::insert(kind.lineTable, values);
}

// Keyed by line.id only. The number column is not rewritten, so the line stays under its document.
void update(const DocumentKind& kind, DocumentLine line) {
    Sql::update(kind.lineTable, lineValues(kind, line),
                QStringLiteral("\"%1\" = ?").arg(kind.lineIdColumn), {line.id});
}

void remove(const DocumentKind& kind, qint64 id) {
    Sql::exec(QStringLiteral("DELETE FROM \"%1\" WHERE \"%2\" = ?")
                  .arg(kind.lineTable, kind.lineIdColumn),
              {id});
}

// The trimmed number is bound twice, once for each placeholder. Lines are deleted only while no
// header row with that number exists in the kind's header table.
void removeUnposted(const DocumentKind& kind, const QString& number) {
    Sql::exec(QStringLiteral("DELETE FROM \"%1\" WHERE \"%2\" = ? AND NOT EXISTS "
                             "(SELECT 1 FROM \"%3\" WHERE \"%2\" = ?)")
                  .arg(kind.lineTable, kind.numberColumn, kind.headerTable),
              {number.trimmed(), number.trimmed()});
}

// Sql::scalar gives an invalid QVariant when no row matches; LIMIT 1 stops at the first line
// found.
bool exist(const DocumentKind& kind, const QString& number) {
    return Sql::scalar(QStringLiteral("SELECT 1 FROM \"%1\" WHERE \"%2\" = ? LIMIT 1")
                           .arg(kind.lineTable, kind.numberColumn),
                       {number.trimmed()})
        .isValid();
}

std::vector<DocumentLine> list(const DocumentKind& kind, const QString& number) {
    QSqlQuery q = Sql::exec(selectLines(kind, QStringLiteral("\"%1\" = ?").arg(kind.numberColumn)),
                            {number.trimmed()});
    std::vector<DocumentLine> lines;
    while (q.next())
        lines.push_back(readLine(q));
    return lines;
}

// nullopt when no line has that id.
std::optional<DocumentLine> find(const DocumentKind& kind, qint64 id) {
    QSqlQuery q =
        Sql::exec(selectLines(kind, QStringLiteral("\"%1\" = ?").arg(kind.lineIdColumn)), {id});
    if (!q.next())
        return std::nullopt;
    return readLine(q);
}

} // namespace DocumentLines
