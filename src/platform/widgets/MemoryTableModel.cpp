/*
 * Exposes a MemoryTable through a column list. Columns are looked up by field name, values are
 * shown as text and edits go to the table. Every mutation is wrapped in the matching insert,
 * remove, reset or dataChanged notice so attached views stay in step. Editability comes from a
 * list of field names, and row colours come from a callback.
 */
#include "platform/widgets/MemoryTableModel.h"

#include "platform/results/GridRoles.h"

MemoryTableModel::MemoryTableModel(MemoryTable table, GridColumns columns, QObject* parent)
    : QAbstractTableModel(parent), table_(std::move(table)), columns_(std::move(columns)) {}

void MemoryTableModel::setEditableFields(QStringList fields) {
    editable_ = std::move(fields);
}

void MemoryTableModel::setRowColour(RowColour colour) {
    rowColour_ = std::move(colour);
}

int MemoryTableModel::appendRow(const QVariantMap& values) {
    const int row = table_.rowCount();
    // The values are set between begin and end, so views first see the row with its values filled
    // in.
    beginInsertRows({}, row, row);
    table_.appendRow();
    for (auto it = values.begin(); it != values.end(); ++it)
        table_.setValue(row, it.key(), it.value());
    endInsertRows();
    return row;
}

bool MemoryTableModel::setValue(int row, const QString& field, const QVariant& value) {
    // When the table refuses the value, no change is signalled and false is returned.
    if (!table_.setValue(row, field, value))
        return false;
    // Calculated fields of the row change with it.
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    return true;
}

void MemoryTableModel::removeRow(int row) {
    beginRemoveRows({}, row, row);
    table_.removeRow(row);
    endRemoveRows();
}

void MemoryTableModel::clear() {
    beginResetModel();
    table_.clear();
    endResetModel();
}

int MemoryTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : table_.rowCount();
}

int MemoryTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant MemoryTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const GridColumn& column = columns_[index.column()];
    switch (role) {
    case Qt::DisplayRole:
        return valueText(column, table_.value(index.row(), column.field));
    case Qt::EditRole: {
        const QVariant value = table_.value(index.row(), column.field);
        // Numbers reach the editor as text built from the column's kind alone, with the other
        // column settings left at their defaults; other values go unformatted.
        return column.isNumber() ? valueText({.kind = column.kind}, value) : value;
    }
    case Qt::TextAlignmentRole:
        // Only number columns carry an alignment; other cells use the view's default.
        return column.isNumber() ? int(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    case Qt::BackgroundRole:
        if (rowColour_)
            if (const QColor colour = rowColour_(table_, index.row()); colour.isValid())
                return colour;
        return {};
    case GridRoles::MaxLength:
        return table_.fields()[table_.fieldIndex(column.field)].maxLength;
    default:
        return {};
    }
}

QVariant MemoryTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return columns_[section].heading();
    // The FieldName role lets callers map a header section back to its table field.
    if (role == GridRoles::FieldName)
        return columns_[section].field;
    return {};
}

Qt::ItemFlags MemoryTableModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // A column is editable only when its field name is in the list given to setEditableFields.
    if (index.isValid() && editable_.contains(columns_[index.column()].field))
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool MemoryTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Going through flags() means a direct setData call on a column that is not listed is refused
    // as well.
    if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    return setValue(index.row(), columns_[index.column()].field, value);
}
