/*
 * Builds and runs SQL with bound values against the store's connection, turning each value into
 * the form its column stores. exec prepares a statement, binds values in order, runs it and throws
 * StoreError with the driver's message on any failure. execCached keeps prepared queries in one
 * process-wide hash keyed by statement text until clearStatementCache empties it. InsertStatement,
 * insert and update look up column kinds in the schema and pass each value through the same
 * conversion before running through that cache. money and date turn stored values back into
 * program types.
 */
#include "store/Sql.h"

#include "store/Database.h"
#include "store/Dates.h"
#include "store/Decimal.h"
#include "store/Schema.h"
#include "store/StoreError.h"

#include <QHash>
#include <QSqlError>

namespace Sql {

namespace {

// Double quotes make any table or column name, in any script, read as an identifier: 操作员代号 becomes
// "操作员代号".
QString quoted(const QString& identifier) {
    return u'"' + identifier + u'"';
}

// A Money value passes as is, text is parsed and gives a default Money when it cannot be parsed,
// and anything else goes through its double value.
Money toMoney(const QVariant& value) {
    if (value.metaType() == QMetaType::fromType<Money>())
        return value.value<Money>();
    if (value.typeId() == QMetaType::QString)
        return Money::parse(value.toString()).value_or(Money());
    return Money::fromDouble(value.toDouble());
}

// Invalid dates and times and empty text become a null QVariant, so an unset date is stored as
// NULL rather than as empty text.
QVariant toStoredDate(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::QDate:
        return value.toDate().isValid() ? QVariant(isoDate(value.toDate())) : QVariant();
    case QMetaType::QDateTime:
        return value.toDateTime().isValid() ? QVariant(isoDateTime(value.toDateTime()))
                                            : QVariant();
    default:
        return value.toString().isEmpty() ? QVariant() : QVariant(value.toString());
    }
}

// The conversion behind insert, InsertStatement::run, update and storedValue. With width 4,
// "ABCDEF" is stored as "ABCD"; money becomes its integer unit count, yes/no becomes 1 or 0, and
// autonumber values pass unchanged.
QVariant convert(const ColumnDef& column, const QVariant& value) {
    switch (column.kind) {
    case ColumnKind::Text: {
        const QString text = value.toString().left(column.width);
        // left() keeps a null string null, so a missing text is mapped here to an empty one.
        return text.isNull() ? QStringLiteral("") : text; // '' rather than NULL
    }
    case ColumnKind::Float:
        return value.toDouble();
    case ColumnKind::Quantity:
        return roundDecimals(value.toDouble(), 4);
    case ColumnKind::Money:
        return QVariant::fromValue<qint64>(toMoney(value).units());
    case ColumnKind::Integer:
        return value.toLongLong();
    case ColumnKind::YesNo:
        return value.toBool() ? 1 : 0;
    case ColumnKind::DateTime:
        return toStoredDate(value);
    case ColumnKind::AutoNumber:
        return value;
    }
    // Reached only for a kind that no case above handles; the value then passes unchanged.
    return value;
}

// A function-local static, built on first use and shared by every caller; its keys are the full
// statement texts.
QHash<QString, QSqlQuery>& statementCache() {
    static QHash<QString, QSqlQuery> cache;
    return cache;
}

// Binds by position from 0, so params must follow the order of the '?' marks.
void bindAndRun(QSqlQuery& query, const Params& params) {
    for (qsizetype i = 0; i < params.size(); ++i)
        query.bindValue(int(i), params[i]);
    if (!query.exec())
        throw StoreError(query.lastError().text());
}

// An unknown column throws before any SQL is built, naming both the table and the column.
const ColumnDef& columnOf(const TableDef& table, const QString& column) {
    const ColumnDef* def = table.column(column);
    if (!def)
        throw StoreError(QStringLiteral("表 %1 没有字段 %2").arg(table.name, column));
    return *def;
}

} // namespace

QSqlQuery exec(QSqlDatabase db, const QString& statement, const Params& params) {
    QSqlQuery query(db);
    // The result is read front to back only, so the driver need not keep rows it has already
    // passed.
    query.setForwardOnly(true);
    if (!query.prepare(statement))
        throw StoreError(query.lastError().text());
    for (const QVariant& p : params)
        query.addBindValue(p);
    if (!query.exec())
        throw StoreError(query.lastError().text());
    return query;
}

QSqlQuery exec(const Statement& statement) {
    return exec(statement.text, statement.params);
}

QSqlQuery exec(const QString& statement, const Params& params) {
    return exec(Database::connection(), statement, params);
}

// The first call with a text prepares and stores the query; later calls with the same text rebind
// and rerun it. The returned reference stays in the cache, so its result is only good until that
// text runs again or the cache is cleared.
QSqlQuery& execCached(const QString& statement, const Params& params) {
    auto found = statementCache().find(statement);
    if (found == statementCache().end()) {
        QSqlQuery query(Database::connection());
        query.setForwardOnly(true);
        if (!query.prepare(statement))
            throw StoreError(query.lastError().text());
        found = statementCache().insert(statement, query);
    }
    // Ends the previous run's result before the query is bound and run again.
    found->finish();
    bindAndRun(*found, params);
    return *found;
}

void clearStatementCache() {
    statementCache().clear();
}

// throughIndex("idx") gives ` INDEXED BY "idx"`, with the leading space, ready to follow a table
// name.
QString throughIndex(const QString& indexName) {
    return QStringLiteral(" INDEXED BY \"%1\"").arg(indexName);
}

// scalar("SELECT COUNT(*) FROM t") returns the count; a query with no rows gives an invalid
// QVariant.
QVariant scalar(const QString& statement, const Params& params) {
    QSqlQuery query = exec(statement, params);
    return query.next() ? query.value(0) : QVariant();
}

QVariant storedValue(const QString& table, const QString& column, const QVariant& value) {
    return convert(columnOf(tableDef(table), column), value);
}

// Resolves each column against the schema once and keeps pointers to its definitions. Columns a
// and b of table T give INSERT INTO "T" ("a", "b") VALUES (?, ?).
InsertStatement::InsertStatement(const QString& table, const QStringList& columns) {
    const TableDef& def = tableDef(table);
    QStringList quotedColumns;
    QStringList marks;
    for (const QString& name : columns) {
        columns_.push_back(&columnOf(def, name));
        quotedColumns << quoted(name);
        marks << QStringLiteral("?");
    }
    statement_ = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                     .arg(quoted(table), quotedColumns.join(u", "), marks.join(u", "));
}

// Converts each value by the kind of the column at its position, so values may not be longer than
// the column list. The insert runs through execCached, and the id comes from lastInsertId.
qint64 InsertStatement::run(const Params& values) const {
    Params converted;
    converted.reserve(values.size());
    for (qsizetype i = 0; i < values.size(); ++i)
        converted << convert(*columns_[i], values[i]);
    return execCached(statement_, converted).lastInsertId().toLongLong();
}

// A new InsertStatement is built on each call, but the same column set gives the same text, so the
// prepared query in the cache is reused.
qint64 insert(const QString& table, const Values& values) {
    QStringList columns;
    Params params;
    for (const auto& [name, value] : values) {
        columns << name;
        params << value;
    }
    return InsertStatement(table, columns).run(params);
}

// The SET values are converted and come first; the WHERE values follow unconverted. update("T",
// {{"a", 1}}, "id = ?", {5}) runs UPDATE "T" SET "a" = ? WHERE id = ? with [1, 5] and returns the
// count of rows changed.
int update(const QString& table, const Values& values, const QString& where,
           const Params& whereParams) {
    const TableDef& def = tableDef(table);
    QStringList assignments;
    Params params;
    for (const auto& [name, value] : values) {
        assignments << quoted(name) + QStringLiteral(" = ?");
        params << convert(columnOf(def, name), value);
    }
    params << whereParams;
    QSqlQuery& query = execCached(QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                                      .arg(quoted(table), assignments.join(u", "), where),
                                  params);
    return query.numRowsAffected();
}

// Money columns hold an integer count of units, which fromUnits turns back into Money.
Money money(const QVariant& stored) {
    return Money::fromUnits(stored.toLongLong());
}

QDate date(const QVariant& stored) {
    return dateFromIso(stored.toString());
}

} // namespace Sql
