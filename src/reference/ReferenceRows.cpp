/*
 * Turns a ReferenceKind into SQL against its table. condition and conditionParams limit statements
 * to the kind's rows. Every write first runs the name and duplicate checks, which throw before any
 * Transaction is opened. add, save and remove put the row change and its operation-log line under
 * one Transaction, with commit as the last step. Rows are addressed by rowid.
 */
#include "reference/ReferenceRows.h"

#include "store/Journal.h"
#include "store/Transaction.h"

// Whole-table kinds get the literal 1, which matches every row, so callers can always write WHERE
// followed by the condition. Otherwise the condition has one placeholder, which conditionParams
// binds to kindValue; the two must stay in step.
QString ReferenceRows::condition() const {
    return kind_.kindColumn.isEmpty() ? QStringLiteral("1")
                                      : QStringLiteral("\"%1\" = ?").arg(kind_.kindColumn);
}

Sql::Params ReferenceRows::conditionParams() const {
    return kind_.kindColumn.isEmpty() ? Sql::Params{} : Sql::Params{kind_.kindValue};
}

// Precondition: codeRule is set, because it is dereferenced here. Whole-table kinds pass an empty
// condition; shared-table kinds pass their kind condition and its value.
QString ReferenceRows::nextCode() const {
    return nextCodeInColumn(kind_.table, kind_.codeColumn, *kind_.codeRule,
                            kind_.kindColumn.isEmpty() ? QString() : condition(),
                            conditionParams());
}

int ReferenceRows::count() const {
    return Sql::scalar(
               QStringLiteral("SELECT count(*) FROM \"%1\" WHERE %2").arg(kind_.table, condition()),
               conditionParams())
        .toInt();
}

Row ReferenceRows::read(qint64 rowId) const {
    return firstRow(QStringLiteral("SELECT * FROM \"%1\" WHERE rowid = ?").arg(kind_.table),
                    {rowId});
}

// The kind value is written into the row before the checks, so callers never supply it. The log
// text is built from the row as read back after the insert, so values the database filled in
// appear in it as well.
qint64 ReferenceRows::add(Row row) const {
    if (!kind_.kindColumn.isEmpty())
        row.insert(kind_.kindColumn, kind_.kindValue);
    refuseNameless(row, true);
    refuseDuplicate(row, -1);
    Transaction transaction;
    const qint64 rowId = Sql::insert(kind_.table, valuesOf(row));
    if (!kind_.addedLog.isEmpty())
        appendOperationLog(kind_.addedLog.of(read(rowId)));
    transaction.commit();
    return rowId;
}

// An edit without the name column is not checked for a name. An empty Row passes both checks and
// writes nothing.
void ReferenceRows::change(qint64 rowId, const Row& row) const {
    refuseNameless(row, false);
    refuseDuplicate(row, rowId);
    if (!row.isEmpty())
        Sql::update(kind_.table, valuesOf(row), QStringLiteral("rowid = ?"), {rowId});
}

// An existing row is logged with addedLog, using the row as read back after the update.
void ReferenceRows::save(qint64 rowId, const Row& row) const {
    Transaction transaction;
    change(rowId, row);
    if (!kind_.addedLog.isEmpty())
        appendOperationLog(kind_.addedLog.of(read(rowId)));
    transaction.commit();
}

// The row is read before it is deleted so that deletedLog can still show its values.
void ReferenceRows::remove(qint64 rowId) const {
    const Row row = read(rowId);
    Transaction transaction;
    if (!kind_.deletedLog.isEmpty())
        appendOperationLog(kind_.deletedLog.of(row));
    Sql::exec(QStringLiteral("DELETE FROM \"%1\" WHERE rowid = ?").arg(kind_.table), {rowId});
    transaction.commit();
}

// An exceptRowId of -1, passed for new rows, matches no stored rowid, so every row counts. For an
// edit, the row itself is skipped. storedValue converts the value first, so the comparison uses
// what the column would hold.
void ReferenceRows::refuseDuplicate(const Row& row, qint64 exceptRowId) const {
    if (kind_.uniqueColumn.isEmpty() || !row.contains(kind_.uniqueColumn))
        return;
    const QVariant stored =
        Sql::storedValue(kind_.table, kind_.uniqueColumn, row.value(kind_.uniqueColumn));
    const QVariant clash =
        Sql::scalar(QStringLiteral("SELECT 1 FROM \"%1\" WHERE \"%2\" = ? AND rowid <> ?")
                        .arg(kind_.table, kind_.uniqueColumn),
                    {stored, exceptRowId});
    if (clash.isValid())
        throw DuplicateEntry(kind_.duplicateMessage);
}

// A name made only of whitespace counts as empty.
void ReferenceRows::refuseNameless(const Row& row, bool isNew) const {
    if (kind_.nameColumn.isEmpty() || (!isNew && !row.contains(kind_.nameColumn)))
        return;
    if (row.value(kind_.nameColumn).toString().trimmed().isEmpty())
        throw MissingName(kind_.nameMissing);
}
