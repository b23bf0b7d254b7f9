/*
 * Presents one table's rows, or a selection of them, to a grid as a Qt table model, fetching them
 * in batches of BatchSize as the view asks for more. setSelection or reload replaces everything
 * with the first batch, and fetchMore appends the next ones. Each fetched row keeps its SQLite
 * rowid so the window can find it again after storing. Edits and a new row live only in pending_,
 * which data, row and valueAt lay over the fetched rows. discardPending drops it, and keepPending
 * folds a stored edit back into the fetched row.
 */
#include "reference/RowsModel.h"

#include "platform/results/GridRoles.h"
#include "store/Schema.h"

#include <QSqlRecord>

namespace {

// With 300 matching rows, reload takes 256 and leaves complete_ false, and the first fetchMore
// takes the other 44 and sets it. With exactly 256 rows, one more fetch returns nothing before
// complete_ is set.
constexpr int BatchSize = 256;

} // namespace

RowsModel::RowsModel(QString table, QList<Column> columns, QObject* parent)
    : QAbstractTableModel(parent), table_(std::move(table)), columns_(std::move(columns)) {}

void RowsModel::setSelection(QString condition, Sql::Params params, QString orderBy) {
    condition_ = std::move(condition);
    params_ = std::move(params);
    orderBy_ = std::move(orderBy);
    reload();
}

// The reset also drops any pending row, so unsaved values are lost on reload.
void RowsModel::reload() {
    beginResetModel();
    pending_.reset();
    rows_ = fetch(0, BatchSize);
    complete_ = rows_.size() < BatchSize;
    endResetModel();
}

QList<RowsModel::StoredRow> RowsModel::fetch(int offset, int limit) const {
    // The rowid is selected under its own alias so it can be taken out of the values below, which
    // leaves each Row holding only the table's columns.
    QSqlQuery query = Sql::exec(
        QStringLiteral("SELECT rowid AS \"#rowid\", * FROM \"%1\" WHERE %2 ORDER BY %3 LIMIT %4 "
                       "OFFSET %5")
            .arg(table_, condition_, orderBy_)
            .arg(limit)
            .arg(offset),
        params_);
    QList<StoredRow> rows;
    while (query.next()) {
        Row values = currentRow(query);
        const qint64 id = values.take(QStringLiteral("#rowid")).toLongLong();
        rows.append({id, values});
    }
    return rows;
}

void RowsModel::setEditableColumns(QStringList columns) {
    editable_ = std::move(columns);
}

QString RowsModel::columnName(int column) const {
    return columns_.value(column).column;
}

int RowsModel::columnIndex(const QString& name) const {
    for (int i = 0; i < columns_.size(); ++i)
        if (columns_[i].column == name)
            return i;
    return -1;
}

int RowsModel::textWidth(int column) const {
    const ColumnDef* def = tableDef(table_).column(columnName(column));
    return def && def->kind == ColumnKind::Text ? def->width : 0;
}

qint64 RowsModel::rowId(int row) const {
    return row >= 0 && row < rows_.size() ? rows_[row].id : -1;
}

int RowsModel::rowOfId(qint64 rowId) const {
    for (int i = 0; i < rows_.size(); ++i)
        if (rows_[i].id == rowId)
            return i;
    return -1;
}

Row RowsModel::row(int row) const {
    // A pending new row sits past the fetched rows, so it starts from an empty Row and consists of
    // its pending values alone.
    Row values = row < rows_.size() ? rows_.value(row).values : Row();
    if (pending_ && pending_->row == row)
        values.insert(pending_->values);
    return values;
}

QVariant RowsModel::valueAt(int row, const QString& column) const {
    if (pending_ && pending_->row == row && pending_->values.contains(column))
        return pending_->values.value(column);
    return row < rows_.size() ? rows_[row].values.value(column) : QVariant();
}

int RowsModel::appendRow(const Row& values) {
    // Only one row can be pending, so any earlier new row disappears from the grid here. That
    // makes the new row's index equal to the number of fetched rows.
    discardPending();
    const int row = rowCount();
    beginInsertRows({}, row, row);
    pending_ = Pending{row, true, values};
    endInsertRows();
    return row;
}

void RowsModel::setValue(int row, const QString& column, const QVariant& value) {
    if (row < 0 || row >= rowCount())
        return;
    // Editing a different row drops the earlier pending edit or new row, and the earlier row goes
    // back to its stored values.
    if (!pending_ || pending_->row != row) {
        discardPending();
        pending_ = Pending{row, false, {}};
    }
    pending_->values.insert(column, value);
    // A table column the grid does not show is still kept in the pending values, but no cell is
    // repainted.
    const int col = columnIndex(column);
    if (col >= 0)
        emit dataChanged(index(row, col), index(row, col));
}

int RowsModel::pendingRow() const {
    return pending_ ? pending_->row : -1;
}

bool RowsModel::pendingIsNew() const {
    return pending_ && pending_->isNew;
}

Row RowsModel::pendingValues() const {
    return pending_ ? pending_->values : Row();
}

void RowsModel::discardPending() {
    if (!pending_)
        return;
    // A copy is taken because pending_ is cleared before the view is told, so rowCount already
    // leaves out a removed new row.
    const Pending old = *pending_;
    pending_.reset();
    if (old.isNew) {
        beginRemoveRows({}, old.row, old.row);
        endRemoveRows();
    } else {
        // For a stored row the whole row is repainted, since any of its cells may have shown a
        // pending value.
        emit dataChanged(index(old.row, 0), index(old.row, columnCount() - 1));
    }
}

void RowsModel::keepPending() {
    // A new row is not folded in here: it has no stored id in rows_, and the window reloads after
    // storing it.
    if (!pending_ || pending_->isNew)
        return;
    rows_[pending_->row].values.insert(pending_->values);
    pending_.reset();
}

int RowsModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid())
        return 0;
    return rows_.size() + (pendingIsNew() ? 1 : 0);
}

int RowsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns_.size();
}

QVariant RowsModel::data(const QModelIndex& index, int role) const {
    // The text width is answered before the role filter, so the editor's length limit works for
    // every cell, editable or not.
    if (index.isValid() && role == GridRoles::MaxLength)
        return textWidth(index.column());
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return valueAt(index.row(), columnName(index.column()));
}

QVariant RowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return columns_.value(section).title;
    if (orientation == Qt::Horizontal && role == GridRoles::FieldName)
        return columnName(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags RowsModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && editable_.contains(columnName(index.column())))
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool RowsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    // Writing back an unchanged value reports success without starting a pending edit, so merely
    // opening and leaving a cell does not make the row dirty.
    if (valueAt(index.row(), columnName(index.column())) == value)
        return true;
    setValue(index.row(), columnName(index.column()), value);
    return true;
}

bool RowsModel::canFetchMore(const QModelIndex& parent) const {
    // Nothing more is fetched while a new row is pending, because fetched rows would be appended
    // at its index and pending_->row would then point at a stored row.
    return !parent.isValid() && !complete_ && !pendingIsNew();
}

void RowsModel::fetchMore(const QModelIndex& parent) {
    if (!canFetchMore(parent))
        return;
    const QList<StoredRow> more = fetch(rows_.size(), BatchSize);
    complete_ = more.size() < BatchSize;
    if (more.isEmpty())
        return;
    // The new rows go after the fetched ones. No pending new row can be there, because
    // canFetchMore refused.
    beginInsertRows({}, rows_.size(), rows_.size() + more.size() - 1);
    rows_.append(more);
    endInsertRows();
}
