#pragma once

#include "platform/widgets/ModalWindow.h"

#include "platform/widgets/EditGrid.h"
#include "reference/ReferenceRows.h"
#include "reference/ReferenceWindowKind.h"
#include "reference/RowsModel.h"
#include <optional>

class DataGrid;
class QHBoxLayout;
class QPushButton;
class StatusPanels;

// The window shape of the reference tables: a heading, an editable grid (with, for some
// kinds, a read-only list beside it that selects the grid's rows), the buttons 新增, 保存,
// 删除 and 关闭窗口, and a status hint. The kind says what differs; the few windows with
// real extra behaviour override the hooks.
class ReferenceWindow : public ModalWindow {
    Q_OBJECT
public:
    ReferenceWindow(QWidget* parent, const ReferenceWindowKind& kind);

    EditGrid* grid() const { return grid_; }
    RowsModel* rows() const { return model_; }
    DataGrid* masterList() const { return master_; }

    void addRow();
    void saveRow();
    void deleteRow();

    void done(int result) override;

protected:
    // The values a new row starts with: its code and what it takes from the master list.
    virtual Row newRowValues();
    // Stores the pending (or current) row; returns the rowid to show afterwards (-1: the
    // last row), or nullopt when nothing was stored and the row stays pending.
    virtual std::optional<qint64> storeRow(int row);
    virtual void removeRow(int row);
    // Esc in the grid: the pending row is dropped.
    virtual void escape();
    virtual void showSaved();
    // A pending row is unsaved work: closing asks first and drops it on Yes.
    bool mayClose() override;
    void keyPressEvent(QKeyEvent* event) override;

    void reloadRows();
    void showRowsOfMaster();
    void setEditing(bool newRow);
    void setBrowsing();
    void showStoredRow(qint64 rowId);
    QHBoxLayout* buttonRow() const { return buttons_; }

    const ReferenceWindowKind& kind_;
    ReferenceRows rows_;
    RowsModel* model_;
    EditGrid* grid_;
    DataGrid* master_ = nullptr;
    QPushButton* addButton_;
    QPushButton* saveButton_;
    QPushButton* deleteButton_;
    QPushButton* closeButton_;
    StatusPanels* status_;

private:
    void leaveRow(int row, int previous);
    // A text that must not repeat was entered again: say so, then drop the row or clear it.
    void refuseDuplicate(int row, const QString& message);

    QHBoxLayout* buttons_;
    bool returning_ = false;
};
