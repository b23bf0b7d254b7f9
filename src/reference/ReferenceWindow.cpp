/*
 * Runs a reference window for one ReferenceWindowKind: a RowsModel backs the editable grid and
 * ReferenceRows stores the rows. The model has a single pending row at a time. 新增 appends it with
 * starting values, 保存 stores it through storeRow and reloads, and Esc or closing drops it.
 * leaveRow keeps the cursor on the pending row until it is stored or dropped. When the kind has a
 * master list, that list's current row decides which rows the grid selects, and new rows copy
 * fields from it. Database steps run inside runAction, and a false result stops the steps that
 * depend on them.
 */
#include "reference/ReferenceWindow.h"

#include "admin/AdministratorCheck.h"
#include "platform/widgets/ActionGuard.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/EnterFocusChain.h"
#include "platform/widgets/Messages.h"
#include "platform/widgets/StatusPanels.h"
#include "platform/widgets/WindowParts.h"
#include "reference/Parties.h"
#include "platform/widgets/UnsavedWork.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

// rows_ is built from kind.rows, which points at a ReferenceKinds static, so the ReferenceKind it
// refers to outlives the window.
ReferenceWindow::ReferenceWindow(QWidget* parent, const ReferenceWindowKind& kind)
    : ModalWindow(parent, kind.className, kind.caption), kind_(kind), rows_(*kind.rows),
      model_(new RowsModel(kind.rows->table, kind.columns, this)),
      grid_(new EditGrid(kind.gridName, model_, this)),
      addButton_(commandButton(QStringLiteral("BitBtn1"), QStringLiteral("新增"), this)),
      saveButton_(commandButton(QStringLiteral("BitBtn2"), QStringLiteral("保存"), this)),
      deleteButton_(commandButton(QStringLiteral("BitBtn3"), QStringLiteral("删除"), this)),
      closeButton_(commandButton(QStringLiteral("BitBtn4"), kind.closeCaption, this)),
      status_(new StatusPanels(QStringLiteral("StatusBar1"),
                               {QStringLiteral("操作提示"), kind.hint}, this)),
      buttons_(new QHBoxLayout) {
    auto* heading = titlePanel(kind.caption, this);

    auto* grids = new QHBoxLayout;
    // Only kinds with a master get the side list. Otherwise master_ stays null, and every method
    // that uses it tests it first.
    if (kind.master) {
        master_ = new DataGrid(kind.master->gridName, kind.master->columns, this);
        master_->setMaximumWidth(260);
        master_->view()->setAccessibleName(kind.master->listName);
        grids->addWidget(master_);
        connect(master_, &DataGrid::currentRowChanged, this, [this] { showRowsOfMaster(); });
    }
    grids->addWidget(grid_, 1);
    grid_->setListName(kind.listName);

    for (QPushButton* b : {addButton_, saveButton_, deleteButton_, closeButton_})
        buttons_->addWidget(b);
    buttons_->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(grids, 1);
    layout->addLayout(buttons_);
    layout->addWidget(status_);
    resize(kind.master ? 1080 : 800, 480);

    connect(addButton_, &QPushButton::clicked, this, &ReferenceWindow::addRow);
    connect(saveButton_, &QPushButton::clicked, this, &ReferenceWindow::saveRow);
    connect(deleteButton_, &QPushButton::clicked, this, &ReferenceWindow::deleteRow);
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::reject);
    connect(grid_, &EditGrid::escapePressed, this, [this] { escape(); });
    connect(grid_, &EditGrid::currentRowChanged, this, &ReferenceWindow::leaveRow);
    // Enter in the grid moves on to 新增.
    EnterFocusChain::install(this, {grid_->view(), addButton_});

    grid_->setFrozenColumns(kind.frozenColumns);
    // The master's first row is made current before reloadRows, so the grid opens on that master's
    // rows.
    runAction(this, [this] {
        if (master_) {
            master_->setQuery(kind_.master->statement);
            master_->setCurrentRow(0);
        }
        reloadRows();
    });
    // setBrowsing comes last, so the grid starts with only the always-editable columns open and 新增
    // enabled.
    setBrowsing();
}

// With a master but no current master row, the literal condition 0 selects nothing. Otherwise
// detailColumn must equal the master's linkField value. For example, bins with warehouse W1
// current select the rows whose 仓库编号 is W1.
void ReferenceWindow::reloadRows() {
    if (!master_) {
        model_->setSelection(rows_.condition(), rows_.conditionParams(), kind_.orderBy);
        return;
    }
    const QVariant link = master_->currentValue(kind_.master->linkField);
    if (master_->currentRow() < 0)
        model_->setSelection(QStringLiteral("0"), {}, kind_.orderBy);
    else
        model_->setSelection(QStringLiteral("\"%1\" = ?").arg(kind_.master->detailColumn), {link},
                             kind_.orderBy);
}

void ReferenceWindow::showRowsOfMaster() {
    setBrowsing();
    runAction(this, [this] { reloadRows(); });
}

// Columns in editableWhenNew open only for a new row. For categories, this means 物品类别 can be typed
// when a row is added but not changed afterwards.
void ReferenceWindow::setEditing(bool newRow) {
    QStringList editable = kind_.editable;
    if (newRow)
        editable << kind_.editableWhenNew;
    model_->setEditableColumns(editable);
}

void ReferenceWindow::setBrowsing() {
    model_->setEditableColumns(kind_.editable);
    addButton_->setEnabled(true);
}

// The code is taken from nextCode when 新增 is pressed, before the row is stored. The master fields
// come from the master's current row.
Row ReferenceWindow::newRowValues() {
    Row values;
    if (kind_.rows->codeRule)
        values.insert(kind_.rows->codeColumn, rows_.nextCode());
    if (master_)
        for (const QString& field : kind_.master->copied)
            values.insert(field, master_->currentValue(field));
    return values;
}

// With a master but no current master row, nothing happens. If building the starting values fails
// inside runAction, no row is appended.
void ReferenceWindow::addRow() {
    if (master_ && master_->currentRow() < 0)
        return;
    Row values;
    if (!runAction(this, [&] { values = newRowValues(); }))
        return;
    const int row = model_->appendRow(values);
    setEditing(true);
    grid_->setCurrentRow(row);
    // Kinds without addStaysEnabled allow one new row at a time; setBrowsing enables 新增 again.
    if (!kind_.addStaysEnabled)
        addButton_->setEnabled(false);
    grid_->focusColumn(kind_.firstNewColumn);
}

// A new pending row is added. Otherwise the row must have a rowid. When the pending row is a
// different row, or there is none, an empty Row is saved: it writes nothing but is still logged
// through save.
std::optional<qint64> ReferenceWindow::storeRow(int row) {
    if (model_->pendingIsNew())
        return rows_.add(model_->pendingValues());
    const qint64 id = model_->rowId(row);
    if (id < 0)
        return std::nullopt;
    rows_.save(id, model_->pendingRow() == row ? model_->pendingValues() : Row());
    return id;
}

// Open editors are committed first so their text reaches the pending values, and the pending row
// takes precedence over the cursor. DuplicateEntry and MissingName are caught inside the action,
// so stored stays empty and the row stays pending and editable.
void ReferenceWindow::saveRow() {
    grid_->commitEdits();
    const int row = model_->pendingRow() >= 0 ? model_->pendingRow() : grid_->currentRow();
    if (row < 0)
        return;
    std::optional<qint64> stored;
    runAction(this, [&] {
        try {
            stored = storeRow(row);
        } catch (const DuplicateEntry& e) {
            refuseDuplicate(row, e.message());
        } catch (const MissingName& e) {
            Messages::guidance(this, e.message());
            grid_->focusColumn(kind_.rows->nameColumn);
        }
    });
    if (!stored)
        return;
    // Read-only first, so that the row made current opens no editor.
    setBrowsing();
    // Reloading replaces the model's rows, so the stored rowid is searched for again to make the
    // saved row current.
    showStoredRow(*stored);
    showSaved();
}

// With duplicateDropsRow, the whole pending row is dropped. Otherwise only the repeated text is
// cleared and the cursor is put on it.
void ReferenceWindow::refuseDuplicate(int row, const QString& message) {
    Messages::guidance(this, message);
    if (kind_.duplicateDropsRow) {
        escape();
        grid_->setFocus();
    } else {
        model_->setValue(row, kind_.rows->uniqueColumn, QString());
        grid_->focusColumn(kind_.rows->uniqueColumn);
    }
}

void ReferenceWindow::showSaved() {
    if (!kind_.saved.text.isEmpty())
        kind_.saved.show(this);
}

// The model may load rows in batches, so it keeps fetching until the rowid turns up or nothing is
// left. If the rowid is not found, or is negative, the last row becomes current; with no rows that
// is -1.
void ReferenceWindow::showStoredRow(qint64 rowId) {
    if (!runAction(this, [this] { reloadRows(); }))
        return;
    int row = rowId < 0 ? -1 : model_->rowOfId(rowId);
    while (row < 0 && rowId >= 0 && model_->canFetchMore({})) {
        model_->fetchMore({});
        row = model_->rowOfId(rowId);
    }
    grid_->setCurrentRow(row >= 0 ? row : model_->rowCount() - 1);
}

void ReferenceWindow::removeRow(int row) {
    rows_.remove(model_->rowId(row));
}

// The administrator check and the confirmation come before anything else. A row without a rowid
// has nothing stored, so it gets the nothing-to-delete note.
void ReferenceWindow::deleteRow() {
    if (!requireAdministrator(this, kind_.adminMessage))
        return;
    if (!Messages::confirm(this, kind_.deleteQuestion, QStringLiteral("警告信息")))
        return;
    model_->discardPending();
    const int row = grid_->currentRow();
    if (row < 0 || model_->rowId(row) < 0) {
        if (!kind_.nothingToDelete.text.isEmpty())
            kind_.nothingToDelete.show(this);
        return;
    }
    runAction(this, [this, row] { removeRow(row); });
    setBrowsing();
    // The rowid is read from the model before it reloads, so it still belongs to the row above the
    // deleted one. Deleting row 0 asks for the deleted row's own rowid, which is no longer found,
    // so the last row becomes current.
    showStoredRow(model_->rowId(std::max(row - 1, 0)));
}

void ReferenceWindow::escape() {
    model_->discardPending();
    setBrowsing();
}

// returning_ stops the re-entry caused when this method moves the cursor back. Moving off any row
// other than the pending one is not held up. For kinds that post on leaving, an edited existing
// row is written by change, without a log row, and then kept. A new row, a kind that does not
// post, or a failed write keeps the cursor on the pending row.
void ReferenceWindow::leaveRow(int row, int previous) {
    if (returning_)
        return;
    grid_->commitEdits();
    if (previous < 0 || previous != model_->pendingRow())
        return;
    bool stays = model_->pendingIsNew() || !kind_.postsWhenLeavingRow;
    if (!stays) {
        stays = !runAction(this, [this, previous] {
            rows_.change(model_->rowId(previous), model_->pendingValues());
            model_->keepPending();
        });
    }
    if (stays && row != previous) {
        // The pending row is stored only by 保存 (or dropped by Esc): the cursor stays.
        returning_ = true;
        grid_->setCurrentRow(previous);
        returning_ = false;
    }
}

void ReferenceWindow::keyPressEvent(QKeyEvent* event) {
    // Where the kind says so, Esc outside the grid does not close the window either.
    if (event->key() == Qt::Key_Escape && kind_.escapeAnywhereDropsRow) {
        escape();
        return;
    }
    ModalWindow::keyPressEvent(event);
}

// With a pending row, closing asks first; No keeps the window open, and Yes drops the row.
bool ReferenceWindow::mayClose() {
    grid_->commitEdits();
    if (model_->pendingRow() < 0)
        return true;
    if (!confirmDropUnsaved(this))
        return false;
    escape();
    return true;
}

// Any pending row is dropped without being stored. For party kinds, Parties::removeNameless then
// runs on every close, whatever the result.
void ReferenceWindow::done(int result) {
    model_->discardPending();
    if (kind_.removesNamelessOnClose)
        runAction(this, [] { Parties::removeNameless(); });
    ModalWindow::done(result);
}
