#pragma once

#include "platform/results/MemoryTable.h"
#include "platform/widgets/GridColumn.h"

#include <QAbstractTableModel>
#include <QColor>
#include <functional>

// A MemoryTable shown through a window's column list, for the editable grid: values in their
// columns' masks, the listed columns editable (what is typed is converted to the field's
// kind; a text that is no number is refused), a background colour per row. Every change goes
// through the model, so the grid and its footer follow.
class MemoryTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The background of a row; an invalid colour leaves it plain.
    using RowColour = std::function<QColor(const MemoryTable& table, int row)>;

    MemoryTableModel(MemoryTable table, GridColumns columns, QObject* parent = nullptr);

    const MemoryTable& table() const { return table_; }
    const GridColumns& columns() const { return columns_; }
    void setEditableFields(QStringList fields);
    void setRowColour(RowColour colour);

    // Appends a row with the given fields set and returns its index.
    int appendRow(const QVariantMap& values);
    bool setValue(int row, const QString& field, const QVariant& value);
    void removeRow(int row);
    void clear();
    std::vector<QVariant> footerValues() const { return table_.footerValues(columns_); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    MemoryTable table_;
    GridColumns columns_;
    QStringList editable_;
    RowColour rowColour_;
};
