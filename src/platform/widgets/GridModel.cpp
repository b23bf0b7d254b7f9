/*
 * Wraps a QSqlQueryModel so that a query's rows show through a column list: each column is mapped
 * by field name to a position in the query's record, and the cells are formatted through cellText.
 * setQuery and clear replace the query inside one model reset. Rows fetched later in batches are
 * passed on as insertions. A colour hook can tint cells, and value() reads any field by name,
 * listed or not.
 */
#include "platform/widgets/GridModel.h"

#include "store/Database.h"
#include "store/StoreError.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

GridModel::GridModel(QObject* parent) : QAbstractTableModel(parent) {
    // The source's row batches become this model's rows; those it fetches while a new query
    // is set up are part of that reset.
    connect(&source_, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this](const QModelIndex&, int first, int last) {
                // While resetting_ is set, the caller is already inside beginResetModel, and an
                // insert notice nested in a reset would break the model protocol views rely on.
                if (!resetting_)
                    beginInsertRows({}, first, last);
            });
    connect(&source_, &QAbstractItemModel::rowsInserted, this, [this] {
        if (!resetting_)
            endInsertRows();
    });
}

void GridModel::setColumns(GridColumns columns) {
    beginResetModel();
    columns_ = std::move(columns);
    mapFields();
    endResetModel();
}

void GridModel::setColourHook(ColourHook hook) {
    colourHook_ = std::move(hook);
    // With no rows, index(rowCount() - 1, …) would be invalid, so nothing is signalled; otherwise
    // every cell's background is reported changed so views repaint under the new hook.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1),
                         {Qt::BackgroundRole});
}

void GridModel::setQuery(const QString& statement, const Sql::Params& params) {
    // The query is prepared and run before the reset starts, so a StoreError leaves the model, its
    // statement and its params as they were.
    QSqlQuery query(Database::connection());
    if (!query.prepare(statement))
        throw StoreError(query.lastError().text());
    for (const QVariant& p : params)
        query.addBindValue(p);
    if (!query.exec())
        throw StoreError(query.lastError().text());
    beginResetModel();
    resetting_ = true;
    statement_ = statement;
    params_ = params;
    // The source fetches its first batch here; those rows belong to the reset rather than to a
    // separate insertion.
    source_.setQuery(std::move(query));
    mapFields();
    resetting_ = false;
    endResetModel();
}

void GridModel::clear() {
    beginResetModel();
    resetting_ = true;
    statement_.clear();
    params_.clear();
    // Emptying the source also empties its record, so mapFields then maps every column to -1 and
    // each cell shows empty text.
    source_.clear();
    mapFields();
    resetting_ = false;
    endResetModel();
}

// Columns missing from the query map to -1; for example, columns (A, B) over query fields (B, X)
// give fieldIndex_ = [-1, 0].
void GridModel::mapFields() {
    record_ = source_.record();
    fieldIndex_.clear();
    for (const GridColumn& column : columns_)
        fieldIndex_.push_back(record_.indexOf(column.field));
}

QVariant GridModel::value(int row, const QString& field) const {
    // Looked up by name on each call, so it can read fields the column list does not show; an
    // unknown field, or a row not yet fetched, gives an invalid QVariant.
    const int fieldIndex = record_.indexOf(field);
    if (fieldIndex < 0 || row < 0 || row >= rowCount())
        return {};
    return source_.data(source_.index(row, fieldIndex));
}

QString GridModel::displayText(int row, int column) const {
    const int field = fieldIndex_[column];
    if (field < 0)
        return {};
    return cellText(columns_[column], source_.data(source_.index(row, field)));
}

int GridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : source_.rowCount();
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(columns_.size());
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return displayText(index.row(), index.column());
    case Qt::TextAlignmentRole:
        // Number columns are right-aligned and all others left-aligned, both centred vertically.
        return columns_[index.column()].isNumber() ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                                   : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        if (colourHook_) {
            const QColor colour = colourHook_(*this, index.row(), index.column());
            if (colour.isValid())
                return colour;
        }
        return {};
    default:
        return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    return columns_[section].heading();
}

bool GridModel::canFetchMore(const QModelIndex& parent) const {
    // Fetching is passed to the source, whose row signals the constructor's connections turn into
    // this model's insertions.
    return !parent.isValid() && source_.canFetchMore();
}

void GridModel::fetchMore(const QModelIndex& parent) {
    if (!parent.isValid())
        source_.fetchMore();
}
