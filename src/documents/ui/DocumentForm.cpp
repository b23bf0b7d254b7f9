/*
 * Runs the entry window of one document kind: a DocumentFrame of header boxes over a grid of the
 * lines stored under the editor's current number. Lines are added or changed in LineEntryForm
 * child windows, which call back storeLine, and linesAdded takes in lines copied from an inbound
 * note. Whenever a child closes, runChild re-queries the grid. Posting hands the frame's input to
 * the editor, and on success prepareNextDocument starts the next document. linesPutAway_ marks a
 * grid cleared after an unknown unit, and post refuses until showLines runs again. Leaving a
 * configured lookup box resolves a unit or warehouse, or copies an inbound note's lines.
 */
#include "documents/ui/DocumentForm.h"

#include "documents/DocumentKinds.h"
#include "documents/DocumentLines.h"
#include "documents/InboundNoteCopy.h"
#include "documents/Lookups.h"
#include "documents/ui/DocumentAction.h"
#include "documents/ui/DocumentFrame.h"
#include "documents/ui/DocumentLineColumns.h"
#include "documents/ui/LineEntryForm.h"
#include "platform/widgets/ActionGuard.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/LookupBox.h"
#include "platform/widgets/Messages.h"
#include "platform/widgets/ModalRunner.h"
#include "platform/widgets/UnsavedWork.h"
#include "reports/DocumentPrinting.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

DocumentForm::DocumentForm(const DocumentWindowDescriptor& descriptor, QWidget* parent)
    : ModalWindow(parent, descriptor.className, descriptor.caption), descriptor_(descriptor),
      editor_(descriptor.kind) {
    grid_ = new DataGrid(QStringLiteral("DBGridEh1"), documentLineColumns(), this);
    grid_->setFrozenColumns(1);
    // A valid current-row colour replaces the highlight in both the active and inactive groups.
    // Highlighted text keeps the normal text colour, so only the background marks the row.
    if (descriptor.currentRowColour.isValid()) {
        QPalette palette = grid_->view()->palette();
        for (auto group : {QPalette::Active, QPalette::Inactive}) {
            palette.setColor(group, QPalette::Highlight, descriptor.currentRowColour);
            palette.setColor(group, QPalette::HighlightedText, palette.color(QPalette::Text));
        }
        grid_->view()->setPalette(palette); // the frozen part inside it takes it too
    }
    frame_ = new DocumentFrame(descriptor, this, grid_, grid_->view());
    // Only kinds with a gain-or-loss choice create gain_ and loss_, and the rest of the window
    // tests gain_ to see whether the choice exists.
    if (descriptor.gainOrLossChoice)
        frame_->addUnderBoxes(buildGainOrLoss());
    // A change in either warehouse box rechecks both ends of the transfer.
    if (descriptor.twoWarehouses) {
        for (DocumentField end : {DocumentField::Warehouse, DocumentField::DestinationWarehouse})
            connect(static_cast<QLineEdit*>(frame_->box(end)), &QLineEdit::textChanged, this,
                    [this] { refuseSameWarehouse(); });
    }
    connectLeaveActions();
    resize(900, 600);

    // Re-showing the lines after a picker closes also clears linesPutAway_.
    connect(frame_, &DocumentFrame::pickerClosed, this, [this] { showLines(); });
    connect(frame_->saveButton(), &QPushButton::clicked, this, [this] { post(); });
    connect(frame_->removeButton(), &QPushButton::clicked, this, [this] { deleteLine(); });
    connect(frame_->printButton(), &QPushButton::clicked, this, [this] { print(); });
    connect(frame_->exitButton(), &QPushButton::clicked, this, &DocumentForm::reject);
    // A double-click anywhere on the grid adds a line; F1 also adds one, and F2 changes the
    // current line.
    connect(grid_, &DataGrid::doubleClicked, this, [this] { addLine(); });
    connect(grid_, &DataGrid::functionKeyPressed, this, [this](int key) {
        if (key == Qt::Key_F1)
            addLine();
        else if (key == Qt::Key_F2)
            changeLine();
    });

    // The first document of the window is started with afterPosting false.
    prepareNextDocument(false);
}

// Choosing one option disables the other, so the type stays as chosen while lines are
// entered; Esc in an option enables both again.
QWidget* DocumentForm::buildGainOrLoss() {
    auto* choice = new QWidget(this);
    auto* row = new QHBoxLayout(choice);
    row->setContentsMargins(0, 0, 0, 0);
    gain_ = new QRadioButton(QStringLiteral("盘盈"));
    gain_->setObjectName(QStringLiteral("RadioButton1"));
    loss_ = new QRadioButton(QStringLiteral("盘损"));
    loss_->setObjectName(QStringLiteral("RadioButton2"));
    // Each option is paired with the other, so clicking one disables its partner. Each option also
    // gets this window's event filter, which handles Esc.
    for (auto [chosen, other] : {std::pair{gain_, loss_}, std::pair{loss_, gain_}}) {
        row->addWidget(chosen);
        chosen->installEventFilter(this);
        // other is captured by copy under a new name because C++17 lambdas cannot capture
        // structured bindings.
        connect(chosen, &QRadioButton::clicked, other,
                [other = other] { other->setEnabled(false); });
    }
    row->addStretch();
    return choice;
}

void DocumentForm::connectLeaveActions() {
    // Each name is looked up among this window's LookupBox children, and its action runs when the
    // user leaves that box.
    for (const auto& [name, action] : descriptor_.leaveActions) {
        auto* box = findChild<LookupBox*>(name);
        connect(box, &LookupBox::left, this,
                [this, box, action = action] { boxLeft(box, action); });
    }
}

// A child window over this one; back in front, the window shows its lines again.
void DocumentForm::runChild(QDialog* child) {
    // runModal returns only after the child closes, so the grid is refreshed afterwards.
    runModal(child);
    showLines();
}

QString DocumentForm::number() const {
    return editor_.number();
}

QString DocumentForm::warehouse() const {
    return frame_->text(DocumentField::Warehouse);
}

// gain is true only when the choice exists and 盘盈 is checked.
DocumentInput DocumentForm::input() const {
    DocumentInput in = frame_->input();
    in.gain = gain_ && gain_->isChecked();
    return in;
}

// The query selects the lines whose number column equals the editor's number, ordered by the line
// id column. The flag is reset before the query runs, even if the query then fails.
void DocumentForm::showLines() {
    linesPutAway_ = false;
    runAction(this, [this] {
        grid_->setQuery(QStringLiteral("SELECT * FROM \"%1\" WHERE \"%2\" = ? ORDER BY \"%3\"")
                            .arg(descriptor_.kind.lineTable, descriptor_.kind.numberColumn,
                                 descriptor_.kind.lineIdColumn),
                        {editor_.number()});
    });
}

void DocumentForm::hideLines() {
    grid_->clear();
    linesPutAway_ = true;
}

// The store runs with the entry window as parent, so a failure shows there. It returns false so
// the entry window knows the line was not kept.
bool DocumentForm::storeLine(const DocumentLine& line, const LineDraft&, QWidget* entry) {
    if (!runAction(entry, [&] { editor_.storeLine(line); }))
        return false;
    frame_->saveButton()->setEnabled(true);
    showLines();
    return true;
}

// For lines added outside the entry window: the editor is told, posting is enabled and the grid
// refreshed.
void DocumentForm::linesAdded() {
    editor_.lineSaved();
    frame_->saveButton()->setEnabled(true);
    showLines();
}

void DocumentForm::prepareNextDocument(bool afterPosting) {
    frame_->startDocument(editor_.number(), afterPosting);
    // Every new document restores both options to visible and enabled, with 盘损 checked.
    if (gain_) {
        for (QRadioButton* option : {gain_, loss_}) {
            option->setVisible(true);
            option->setEnabled(true);
        }
        loss_->setChecked(true);
    }
    // Lines already under the new number are unposted work: they can be posted or discarded.
    frame_->saveButton()->setEnabled(editor_.hasUnpostedLines());
    showLines();
    frame_->focusFirstBox();
}

// Without a number, or without a warehouse when the kind has a warehouse box, no entry window
// opens.
void DocumentForm::addLine() {
    if (!runAction(this, [this] { editor_.requireNumber(); }))
        return;
    if (!descriptor_.warehouseBox.isEmpty() && warehouse().trimmed().isEmpty()) {
        Messages::guidance(this, descriptor_.noWarehouseMessage);
        frame_->box(DocumentField::Warehouse)->setFocus();
        return;
    }
    // The unchosen option is hidden while lines are entered. For example, with 盘盈 checked, 盘损
    // disappears.
    if (gain_)
        (gain_->isChecked() ? loss_ : gain_)->setVisible(false);
    runChild(new LineEntryForm(this, *this, std::nullopt));
}

// The line is identified by the line id column of the current row; with no current row nothing
// opens.
void DocumentForm::changeLine() {
    const int row = grid_->currentRow();
    if (row < 0)
        return;
    const qint64 id = grid_->value(row, descriptor_.kind.lineIdColumn).toLongLong();
    runChild(new LineEntryForm(this, *this, id));
}

void DocumentForm::deleteLine() {
    const int row = grid_->currentRow();
    if (grid_->rowCount() == 0 || row < 0) {
        Messages::error(this, QStringLiteral("没有记录可以删除了,请查清楚!"));
        return;
    }
    runAction(this, [&] {
        DocumentLines::remove(descriptor_.kind,
                              grid_->value(row, descriptor_.kind.lineIdColumn).toLongLong());
    });
    // The grid is re-queried whether or not the removal succeeded.
    showLines();
}

// After an unknown unit the grid is put away, so posting stops with the empty-document message
// until the lines are shown again.
void DocumentForm::post() {
    if (linesPutAway_) {
        frame_->focusFirstBox();
        Messages::guidance(this, descriptor_.emptyDocumentMessage);
        return;
    }
    // A guidance refusal leaves the document as it is; only a completed post starts the next one.
    if (runDocumentAction(this, [this] { editor_.post(input()); }))
        prepareNextDocument(true);
}

// Prints the editor's last posted document, by its number and amount, not the lines currently on
// screen.
void DocumentForm::print() {
    const PostedDocument last = editor_.lastPosted();
    runAction(this,
              [&] { printDocument(descriptor_.printLayout, last.number, last.amount, this); });
    showLines();
}

// With unposted lines, the window closes only after the user confirms and the discard succeeds.
bool DocumentForm::mayClose() {
    if (!editor_.hasUnpostedLines())
        return true;
    if (!confirmDropUnsaved(this))
        return false;
    return runAction(this, [this] { editor_.discard(); });
}

// Esc in either option re-enables both and is consumed here.
bool DocumentForm::eventFilter(QObject* watched, QEvent* event) {
    const bool option = gain_ && (watched == gain_ || watched == loss_);
    if (option && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        gain_->setEnabled(true);
        loss_->setEnabled(true);
        return true; // Esc here changes the choice; it does not leave the window
    }
    return ModalWindow::eventFilter(watched, event);
}

void DocumentForm::boxLeft(QLineEdit* box, LeaveAction action) {
    // A message or a refocus below moves the focus again; that is not the user leaving.
    if (inLeaveAction_ || box->text().trimmed().isEmpty())
        return;
    // The flag blocks re-entry while the action runs and is cleared again afterwards.
    inLeaveAction_ = true;
    runAction(this, [&] { applyLeaveAction(box, action); });
    inLeaveAction_ = false;
}

void DocumentForm::applyLeaveAction(QLineEdit* box, LeaveAction action) {
    switch (action) {
    // A unit that resolves replaces the typed text and the lines are shown again. An unknown unit
    // stays as typed for KeepUnknown and is refused for ClearUnknown.
    case LeaveAction::ResolveUnitKeepUnknown:
    case LeaveAction::ResolveUnitClearUnknown:
        if (auto name = resolveUnitName(box->text())) {
            box->setText(*name);
            showLines();
        } else if (action == LeaveAction::ResolveUnitClearUnknown) {
            refuseUnknownUnit(box);
        }
        break;
    // An unknown warehouse is cleared and the box takes the focus back before the message.
    case LeaveAction::ResolveWarehouse:
        if (auto name = resolveWarehouseName(box->text())) {
            box->setText(*name);
        } else {
            box->clear();
            box->setFocus();
            Messages::guidance(this, QStringLiteral("没有找到您所输入的仓库信息,请重输入"));
        }
        break;
    case LeaveAction::CopyInboundNote:
        // Only a number typed anew is copied, not one the focus merely passed through.
        if (box->isModified()) {
            // Cleared before copying, so leaving the box again without typing copies nothing
            // twice.
            box->setModified(false);
            editor_.requireNumber();
            // A successful copy returns the source note's warehouse, which fills this document's
            // warehouse box.
            if (auto from = copyInboundNoteLines(box->text().trimmed(), editor_.number())) {
                frame_->setText(DocumentField::Warehouse, *from);
                linesAdded();
            } else {
                box->clear();
                box->setFocus();
                Messages::guidance(
                    this, QStringLiteral("没有找到您所输入的入库单编号的入库单信息,请重输入"));
            }
        }
        break;
    case LeaveAction::None:
        break;
    }
}

// An unknown unit is cleared and the lines are put away until a picker or another window
// has been over this one, so that 保存 right after it posts nothing without a unit.
void DocumentForm::refuseUnknownUnit(QLineEdit* box) {
    box->setFocus();
    box->clear();
    hideLines();
    Messages::guidance(this,
                       QStringLiteral("没有找到你所输入的单位信息，请按F1从清单查找或增加！"));
}

// Runs on every text change of either box. When both trimmed names match, for example both "A",
// the destination is cleared and refocused. Clearing it fires textChanged again, which returns at
// once because the destination is then empty.
void DocumentForm::refuseSameWarehouse() {
    const QString destination = frame_->text(DocumentField::DestinationWarehouse).trimmed();
    if (destination.isEmpty() || destination != warehouse().trimmed())
        return;
    frame_->setText(DocumentField::DestinationWarehouse, {});
    frame_->box(DocumentField::DestinationWarehouse)->setFocus();
    Messages::error(this, DocumentKinds::sameWarehousesMessage());
}
