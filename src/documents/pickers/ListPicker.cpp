/*
 * Base window for read-only list pickers. It shows a title panel, a DataGrid, optional control
 * rows and a button row ending in the close button. Subclasses fill the grid through showRows and
 * override choose, and chooseFromEmptyList where they need it. A grid double-click reaches them
 * through doubleClicked.
 */
#include "documents/pickers/ListPicker.h"

#include "platform/widgets/ActionGuard.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/StatusPanels.h"
#include "platform/widgets/WindowParts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Makes a grid column whose title is its own field name.
GridColumn plainColumn(const char* field) {
    GridColumn column;
    column.field = QString::fromUtf8(field);
    column.title = column.field;
    return column;
}

ListPicker::ListPicker(QWidget* caller, const QString& className, const QString& title,
                       GridColumns columns, const QString& closeButtonName,
                       const QString& closeText)
    : ModalWindow(caller, className, title), titlePanel_(titlePanel(title, this, 4)),
      grid_(new DataGrid(QStringLiteral("DBGridEh1"), std::move(columns), this)),
      layout_(new QVBoxLayout(this)), buttons_(new QHBoxLayout) {
    // The stretch comes first, so every button sits at the right.
    buttons_->addStretch();
    layout_->addWidget(titlePanel_);
    layout_->addWidget(grid_, 1);
    layout_->addLayout(buttons_);
    // The close button goes through addButton as well. Buttons added later are inserted before it,
    // so it stays last.
    closeButton_ = addButton(closeButtonName, closeText);
    connect(closeButton_, &QPushButton::clicked, this, &ListPicker::reject);
    connect(grid_, &DataGrid::doubleClicked, this, &ListPicker::doubleClicked);
    resize(560, 400);
}

void ListPicker::setTitle(const QString& title) {
    titlePanel_->setText(title);
    setWindowTitle(title);
}

void ListPicker::addControlRow(QLayout* row) {
    // Control rows stack between the grid and the button row, in the order they are added.
    layout_->insertLayout(layout_->indexOf(buttons_), row);
}

QPushButton* ListPicker::addButton(const QString& objectName, const QString& text) {
    auto* button = commandButton(objectName, text, this);
    if (closeButton_)
        buttons_->insertWidget(buttons_->indexOf(closeButton_), button);
    else
        buttons_->addWidget(button);
    return button;
}

// The hint panel is appended at the bottom, below the button row.
void ListPicker::showHint(const QString& hint) {
    layout_->addWidget(
        new StatusPanels(QStringLiteral("StatusBar1"), {QStringLiteral("操作提示"), hint}, this));
}

void ListPicker::showRows(const QString& statement, const Sql::Params& params) {
    runAction(this, [&] { grid_->setQuery(statement, params); });
}

// A double-click on an empty grid goes to chooseFromEmptyList. A negative row falls back to the
// current row, and nothing happens when there is no current row.
void ListPicker::doubleClicked(int row) {
    if (grid_->rowCount() == 0) {
        chooseFromEmptyList();
        return;
    }
    if (row < 0)
        row = grid_->currentRow();
    if (row >= 0)
        choose(row);
}
