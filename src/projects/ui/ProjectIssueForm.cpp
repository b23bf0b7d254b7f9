/*
 * Runs the entry window of a project issue note. The ProjectIssueNote member keeps the lines,
 * checks them against the project's budget and saves them. The grid model only mirrors the note
 * and is rebuilt from it after each added line or save, so grid row n matches note line n. Lines
 * arrive from LineEntryForm through linePicked and storeLine, and quantities typed in the grid
 * come back through quantityChanged. A successful save calls startNote to show the next, empty
 * note.
 */
#include "projects/ui/ProjectIssueForm.h"

#include "documents/DocumentRefusal.h"
#include "documents/ui/DocumentAction.h"
#include "documents/ui/DocumentFrame.h"
#include "documents/ui/DocumentWindows.h"
#include "documents/ui/LineEntryForm.h"
#include "platform/widgets/ActionGuard.h"
#include "platform/widgets/EditGrid.h"
#include "platform/widgets/Messages.h"
#include "platform/widgets/ModalRunner.h"
#include "platform/widgets/UnsavedWork.h"
#include "projects/ProjectIssueQuantities.h"
#include "projects/ui/ProjectIssueLines.h"
#include "reports/DocumentPrinting.h"

#include <QPushButton>

TEnterProjectOutLibNoteForm::TEnterProjectOutLibNoteForm(QWidget* parent)
    : ModalWindow(parent, DocumentWindows::projectIssueNote().className,
                  DocumentWindows::projectIssueNote().caption) {
    lines_ = newProjectIssueLinesModel(note_, this);
    grid_ = new EditGrid(QStringLiteral("DBGridEh1"), lines_, this);
    grid_->setFrozenColumns(1);
    grid_->setListName(descriptor().caption);
    grid_->setFooter(lines_->columns(), [this] { return lines_->footerValues(); });
    frame_ = new DocumentFrame(descriptor(), this, grid_, grid_);
    resize(900, 600);

    connect(lines_, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& from) { quantityChanged(from.row()); });
    connect(grid_, &EditGrid::doubleClicked, this, [this] { openPicker(); });
    connect(grid_, &EditGrid::functionKeyPressed, this, [this](int key) {
        if (key == Qt::Key_F1)
            openPicker();
    });
    connect(grid_, &EditGrid::escapePressed, this, &TEnterProjectOutLibNoteForm::reject);
    connect(frame_->saveButton(), &QPushButton::clicked, this, [this] { save(); });
    connect(frame_->removeButton(), &QPushButton::clicked, this, [this] { deleteLine(); });
    connect(frame_->printButton(), &QPushButton::clicked, this, [this] { print(); });
    connect(frame_->exitButton(), &QPushButton::clicked, this,
            &TEnterProjectOutLibNoteForm::reject);

    startNote();
}

void TEnterProjectOutLibNoteForm::setIssueType(const QString& type) {
    frame_->setText(DocumentField::Type, type);
}

const DocumentWindowDescriptor& TEnterProjectOutLibNoteForm::descriptor() const {
    return DocumentWindows::projectIssueNote();
}

QString TEnterProjectOutLibNoteForm::number() const {
    return note_.number();
}

QString TEnterProjectOutLibNoteForm::warehouse() const {
    return frame_->text(DocumentField::Warehouse);
}

QString TEnterProjectOutLibNoteForm::project() const {
    return frame_->text(DocumentField::Summary);
}

QStringList TEnterProjectOutLibNoteForm::itemsInDocument() const {
    return note_.items();
}

void TEnterProjectOutLibNoteForm::startNote() {
    frame_->startDocument(note_.number());
    showProjectIssueLines(*lines_, note_);
    frame_->saveButton()->setEnabled(false);
    frame_->focusFirstBox();
}

// The project, taken from the 摘要 box, and the warehouse must both be set before picking, since
// lines are checked against that project's budget; the missing box gets the focus.
void TEnterProjectOutLibNoteForm::openPicker() {
    if (project().trimmed().isEmpty()) {
        Messages::guidance(this, QStringLiteral("请先选择对应的项目名称, 然后再进行选择物品!"));
        frame_->box(DocumentField::Summary)->setFocus();
        return;
    }
    if (warehouse().trimmed().isEmpty()) {
        Messages::guidance(this, descriptor().noWarehouseMessage);
        frame_->box(DocumentField::Warehouse)->setFocus();
        return;
    }
    runModal(new LineEntryForm(this, *this, std::nullopt));
}

void TEnterProjectOutLibNoteForm::linePicked(const DocumentLine& line, QWidget* entry) {
    runAction(entry, [&] {
        if (!budgetedQuantity(project(), line.itemCode))
            Messages::success(entry, notInBudgetMessage());
    });
}

bool TEnterProjectOutLibNoteForm::storeLine(const DocumentLine& line, const LineDraft& typed,
                                            QWidget* entry) {
    // A refusal from addLine is thrown as a DocumentRefusal with its message and severity, which
    // runDocumentAction reports and turns into false; the grid then stays as it was, and the entry
    // form learns that the line was not stored.
    const bool added = runDocumentAction(entry, [&] {
        if (auto refused = note_.addLine(project(), line, typed.quantityText))
            throw DocumentRefusal(refused->message, refused->severity);
    });
    if (!added)
        return false;
    // Rebuilding the whole grid from the note, instead of appending a row, keeps grid rows and
    // note lines at the same indexes.
    showProjectIssueLines(*lines_, note_);
    grid_->setCurrentRow(lines_->rowCount() - 1);
    frame_->saveButton()->setEnabled(true);
    return true;
}

// A quantity typed in the grid goes to the note, and the grid shows what the note made of
// it: the quantity to 4 decimals and its amount. An emptied cell shows the quantity again.
void TEnterProjectOutLibNoteForm::quantityChanged(int row) {
    // showQuantity writes into the model and so raises dataChanged again; this flag makes that
    // inner call return at once.
    if (showingNote_)
        return;
    const QVariant typed = lines_->table().value(row, ProjectIssueLineFields::Quantity);
    // An emptied cell reads as an invalid QVariant and skips setQuantity, so a cleared 2.5 stays
    // 2.5 in the note and is shown again.
    if (typed.isValid())
        note_.setQuantity(row, typed.toDouble());
    showingNote_ = true;
    showQuantity(*lines_, row, note_.lines().at(row).line);
    showingNote_ = false;
}

void TEnterProjectOutLibNoteForm::deleteLine() {
    const int row = grid_->currentRow();
    if (lines_->rowCount() == 0 || row < 0) {
        Messages::error(this, QStringLiteral("没有记录可以删除了,请查清楚!"));
        return;
    }
    // The note and the model drop the same index, which keeps rows and lines aligned without a
    // rebuild.
    note_.removeLine(row);
    lines_->removeRow(row);
}

void TEnterProjectOutLibNoteForm::save() {
    // Committing first lets a quantity that is still being typed reach the note through
    // quantityChanged before the budget check and the save.
    grid_->commitEdits();
    frame_->box(DocumentField::Counterparty)->setFocus();
    // Answering no to the over-budget warning leaves the note unsaved and the window open.
    if (note_.needsOverBudgetQuestion() &&
        !Messages::confirm(this, ProjectIssueNote::overBudgetQuestion(),
                           QStringLiteral("警告信息")))
        return;
    // Only a successful save starts a new note; a failed one keeps the lines for another try.
    if (runDocumentAction(this, [this] { note_.save(frame_->input()); }))
        startNote();
}

void TEnterProjectOutLibNoteForm::print() {
    // Printing takes the note saved last, by its number and amount, so it works after 保存 has
    // already emptied the window.
    const PostedDocument last = note_.lastSaved();
    runAction(this,
              [&] { printDocument(descriptor().printLayout, last.number, last.amount, this); });
}

bool TEnterProjectOutLibNoteForm::mayClose() {
    return !note_.hasUnsavedLines() || confirmDropUnsaved(this);
}

QDialog* createProjectIssueWindow(QWidget* parent) {
    auto* window = new TEnterProjectOutLibNoteForm(parent);
    window->setIssueType(QStringLiteral("工程领用"));
    return window;
}
