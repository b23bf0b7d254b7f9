/*
 * A window for entering a new project budget or changing a stored one; the Mode picks its object
 * name, caption, hint, read-only boxes, pickers and buttons. Header boxes and a grid over the
 * budget lines model hold the budget. unsaved_ is set by user edits and row changes, is cleared
 * after a load, a save or a fresh start, and mayClose asks before dropping unsaved work. Saving
 * commits grid edits, reads the header and lines and shows the first refusal. Only then does it
 * call the store through runAction, and a false result from runAction stops the step. After an
 * entry save the window is cleared for the next budget and keeps the saved number for printing.
 */
#include "projects/ui/BudgetForm.h"

#include "documents/pickers/DocumentPickers.h"
#include "platform/widgets/ActionGuard.h"
#include "platform/widgets/DateBox.h"
#include "platform/widgets/EditGrid.h"
#include "platform/widgets/EnterFocusChain.h"
#include "platform/widgets/Labels.h"
#include "platform/widgets/LookupBox.h"
#include "platform/widgets/Messages.h"
#include "platform/widgets/StatusPanels.h"
#include "platform/widgets/UnsavedWork.h"
#include "platform/widgets/WindowParts.h"
#include "projects/ProjectBudgetStore.h"
#include "projects/ui/BudgetLinesModel.h"
#include "projects/ui/BudgetSheets.h"
#include "projects/ui/MaterialPicker.h"
#include "reference/TListBinessNoteForm.h"
#include "reports/DocumentPrinting.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString captionOf(BudgetForm::Mode mode) {
    return mode == BudgetForm::Mode::Entry ? QStringLiteral("工程预算单录入")
                                           : QStringLiteral("工程预算单修改");
}

QLineEdit* textBox(const char* name, int maxLength, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setMaxLength(maxLength);
    return box;
}

} // namespace

BudgetForm::BudgetForm(Mode mode, QWidget* parent)
    : ModalWindow(parent,
                  mode == Mode::Entry ? QStringLiteral("TEnterProjectNoteFrom")
                                      : QStringLiteral("TEditProjectNoteForm"),
                  captionOf(mode)),
      mode_(mode), number_(new LookupBox(QStringLiteral("cxTextEdit1"), 30, this)),
      name_(new LookupBox(QStringLiteral("cxTextEdit2"), 100, this)),
      department_(new LookupBox(QStringLiteral("cxTextEdit3"), 50, this)),
      manager_(textBox("cxTextEdit4", 50, this)), summary_(textBox("cxTextEdit5", 200, this)),
      remark_(textBox("cxTextEdit6", 200, this)),
      date_(new DateBox(QStringLiteral("cxDateEdit1"), this)),
      completion_(new DateBox(QStringLiteral("cxDateEdit2"), this)),
      lines_(newBudgetLinesModel(this)),
      grid_(new EditGrid(QStringLiteral("DBGridEh1"), lines_, this)) {
    // The footer is given a function, so it reads the model's current footer values rather than a
    // copy.
    grid_->setFrozenColumns(2);
    grid_->setListName(QStringLiteral("预算物品"));
    grid_->setFooter(lines_->columns(), [this] { return lines_->footerValues(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(titlePanel(mode == Mode::Entry ? QStringLiteral("工程预算表")
                                                     : QStringLiteral("工程预算表修改"),
                                 this));
    layout->addWidget(buildHeader());
    layout->addWidget(grid_, 1);
    layout->addWidget(buildButtons());
    const QString hint =
        mode == Mode::Entry
            ? QStringLiteral("双击鼠标左键或按F1键新增工程预算表数据，若要修改则直接"
                             "修改表中数据。")
            : QStringLiteral("双击表中选择工程物料。");
    layout->addWidget(
        new StatusPanels(QStringLiteral("StatusBar1"), {QStringLiteral("操作提示"), hint}, this));
    resize(980, 600);

    // The name is never typed: in entry mode it comes only through pickName, which refuses names
    // already used.
    name_->setReadOnly(true);
    if (mode == Mode::Edit) {
        number_->setReadOnly(true);
        date_->setReadOnly(true); // the budget date is not changed once stored
    }
    connectDates();
    connect(grid_, &EditGrid::doubleClicked, this, &BudgetForm::openPicker);
    // A double-click opens the picker in both modes, while F1 opens it only in entry mode.
    connect(grid_, &EditGrid::functionKeyPressed, this, [this](int key) {
        if (key == Qt::Key_F1 && mode_ == Mode::Entry)
            openPicker();
    });
    if (mode == Mode::Entry) {
        // Only entry mode checks the number when the box is left and offers the name and
        // department pickers. Number and name stay as stored when changes are saved.
        connect(number_, &LookupBox::left, this, &BudgetForm::checkNumberIsFree);
        connect(name_, &LookupBox::pickerRequested, this, &BudgetForm::pickName);
        connect(department_, &LookupBox::pickerRequested, this, [this] {
            openDepartmentPicker(department_, QStringLiteral("预算单录入"),
                                 QStringLiteral("负责部门清单"));
        });
    }
    // textEdited fires on user typing but not on setText, so load and the pickers do not mark the
    // budget unsaved through these boxes.
    for (QLineEdit* box : {static_cast<QLineEdit*>(department_), manager_, summary_, remark_})
        connect(box, &QLineEdit::textEdited, this, [this] { unsaved_ = true; });
    // load and startNextBudget change the rows too, so both reset unsaved_ afterwards.
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(lines_, signal, this, [this] { unsaved_ = true; });
    connect(lines_, &QAbstractItemModel::dataChanged, this, [this] { unsaved_ = true; });
    // Enter moves the focus through the header boxes in this order.
    EnterFocusChain::install(
        this, {number_, name_, department_, manager_, summary_, remark_, date_, completion_});
    number_->setFocus();
}

QWidget* BudgetForm::buildHeader() {
    auto* panel = new QWidget(this);
    auto* grid = new QGridLayout(panel);
    // Each label is named Label<row*3+column+1>; for example, row 2, column 2 gives Label9. The
    // label sits at column*2 and its box directly to the right.
    const auto add = [&](int row, int column, const char* label, QWidget* box, int span = 1) {
        grid->addWidget(buddyLabel(QStringLiteral("Label%1").arg(row * 3 + column + 1),
                                   QString::fromUtf8(label), box),
                        row, column * 2);
        grid->addWidget(box, row, column * 2 + 1, 1, span);
    };
    add(0, 0, "工程编号", number_);
    add(0, 1, "工程名称", name_, 3);
    add(1, 0, "负责部门", department_);
    add(1, 1, "负责人", manager_);
    add(1, 2, "日期", date_);
    add(2, 0, "工程摘要", summary_, 3);
    add(2, 2, "完成日期", completion_);
    add(3, 0, "备注", remark_, 3);
    // finished_ exists only in edit mode. header() and load() test it before use, so in entry mode
    // the budget reads as not finished.
    if (mode_ == Mode::Edit) {
        finished_ = new QCheckBox(QStringLiteral("完成标志"), panel);
        finished_->setObjectName(QStringLiteral("cxCheckBox1"));
        connect(finished_, &QCheckBox::toggled, this, [this] { unsaved_ = true; });
        grid->addWidget(finished_, 3, 5);
    }
    return panel;
}

QWidget* BudgetForm::buildButtons() {
    auto* panel = new QWidget(this);
    auto* row = new QHBoxLayout(panel);
    row->addStretch();
    const auto add = [&](const char* name, const char* caption, void (BudgetForm::*action)()) {
        auto* button = commandButton(QString::fromLatin1(name), QString::fromUtf8(caption), panel);
        connect(button, &QPushButton::clicked, this, action);
        row->addWidget(button);
    };
    add("BitBtn1", "保存", &BudgetForm::save);
    add("BitBtn2", "删除一行", &BudgetForm::removeLine);
    add("BitBtn3", "打印", &BudgetForm::print);
    // Import and the blank sheet export exist only in entry mode.
    if (mode_ == Mode::Entry) {
        add("BitBtn4", "数据导入", &BudgetForm::importSheet);
        add("BitBtn5", "格式导出", &BudgetForm::writeTemplate);
    }
    auto* exit = commandButton(QStringLiteral("BitBtn6"), QStringLiteral("退出"), panel);
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);
    row->addWidget(exit);
    return panel;
}

void BudgetForm::connectDates() {
    // The completion date starts 90 days ahead when entering and 30 when editing, so today plus 90
    // by default. In edit mode, load overwrites both dates with the stored ones.
    const int completionDays = mode_ == Mode::Entry ? 90 : 30;
    date_->setDefaultDate([] { return QDate::currentDate(); });
    completion_->setDefaultDate(
        [completionDays] { return QDate::currentDate().addDays(completionDays); });
    date_->setDate(QDate::currentDate());
    completion_->setDate(QDate::currentDate().addDays(completionDays));
}

// Reads the boxes as they are; budgetRefusal checks them when saving.
BudgetHeader BudgetForm::header() const {
    return {.number = number_->text(),
            .name = name_->text(),
            .department = department_->text(),
            .manager = manager_->text(),
            .summary = summary_->text(),
            .remark = remark_->text(),
            .date = date_->date(),
            .completion = completion_->date(),
            .finished = finished_ && finished_->isChecked()};
}

void BudgetForm::load(const QString& number) {
    std::optional<StoredBudget> budget;
    // A failed load or an unknown number leaves the window as it was.
    if (!runAction(this, [&] { budget = loadBudget(number); }) || !budget)
        return;
    const BudgetHeader& h = budget->header;
    number_->setText(h.number);
    name_->setText(h.name);
    department_->setText(h.department);
    manager_->setText(h.manager);
    summary_->setText(h.summary);
    remark_->setText(h.remark);
    date_->setDate(h.date);
    completion_->setDate(h.completion);
    if (finished_)
        finished_->setChecked(h.finished);
    lines_->clear();
    for (const BudgetItemLine& line : budget->lines)
        appendBudgetLine(*lines_, line);
    // Reset last, because filling the model can mark the budget unsaved through the row signals.
    unsaved_ = false;
}

void BudgetForm::checkNumberIsFree() {
    const QString number = number_->text();
    bool taken = false;
    // Nothing happens for an empty number, a failed lookup or a free number.
    if (number.isEmpty() || !runAction(this, [&] { taken = budgetNumberTaken(number); }) || !taken)
        return;
    Messages::guidance(this, BudgetMessages::NumberTaken);
    number_->clear();
    number_->setFocus();
}

void BudgetForm::pickName() {
    const std::optional<TListBinessNoteForm::Choice> choice =
        TListBinessNoteForm::choose(this, QStringLiteral("预算单录入"));
    if (!choice)
        return;
    // The chosen name is checked against stored budgets before it is shown, and a taken name
    // empties the box.
    bool taken = false;
    if (!runAction(this, [&] { taken = budgetNameTaken(choice->text); }))
        return;
    if (taken) {
        Messages::guidance(this, BudgetMessages::NameTaken);
        name_->clear();
    } else {
        name_->setText(choice->text);
        // setText does not emit textEdited, so the change is marked here.
        unsaved_ = true;
    }
    name_->setFocus();
}

void BudgetForm::openPicker() {
    openMaterialPicker(*lines_, this);
}

void BudgetForm::save() {
    if (mode_ == Mode::Entry)
        number_->setFocus(); // ends a pending cell edit
    // Edits still open in the grid are committed before the lines are read.
    grid_->commitEdits();
    if (mode_ == Mode::Entry)
        saveNew();
    else
        saveChanges();
}

// Shows why the budget cannot be saved and focuses the box concerned; false when it can.
bool BudgetForm::refuse(const QString& refusal) {
    if (refusal.isEmpty())
        return false;
    // Only the missing-number and missing-name refusals move the focus, and only in entry mode,
    // where those boxes can be edited.
    if (mode_ == Mode::Entry && refusal == BudgetMessages::NoNumber)
        number_->setFocus();
    if (mode_ == Mode::Entry && refusal == BudgetMessages::NoName)
        name_->setFocus();
    Messages::guidance(this, refusal);
    return true;
}

void BudgetForm::saveNew() {
    const BudgetHeader h = header();
    const std::vector<BudgetLine> lines = budgetLinesOf(*lines_);
    if (refuse(budgetRefusal(h, lines)))
        return;
    bool taken = false;
    // The number is checked again at saving, because it may have been taken after the box was
    // left. checkNumberIsFree then shows the message and empties the box.
    if (!runAction(this, [&] { taken = budgetNumberTaken(h.number); }))
        return;
    if (taken) {
        checkNumberIsFree();
        return;
    }
    if (!runAction(this, [&] { saveNewBudget(h, lines); }))
        return;
    Messages::success(this, BudgetMessages::Saved);
    // The number is kept before the boxes are cleared, so 打印 still prints the budget just saved.
    savedNumber_ = h.number;
    startNextBudget();
}

void BudgetForm::startNextBudget() {
    // Only the text boxes and the lines are cleared; the dates keep their values for the next
    // budget.
    for (QLineEdit* box : {static_cast<QLineEdit*>(number_), static_cast<QLineEdit*>(name_),
                           static_cast<QLineEdit*>(department_), manager_, summary_, remark_})
        box->clear();
    lines_->clear();
    unsaved_ = false;
    number_->setFocus();
}

void BudgetForm::saveChanges() {
    const BudgetHeader h = header();
    const std::vector<BudgetLine> lines = budgetLinesOf(*lines_);
    if (refuse(budgetRefusal(h, lines)))
        return;
    // The window keeps showing the changed budget, with today as the change date.
    if (!runAction(this, [&] { saveBudgetChanges(h, lines, QDate::currentDate()); }))
        return;
    unsaved_ = false;
    Messages::success(this, BudgetMessages::ChangesSaved);
}

void BudgetForm::removeLine() {
    // A current row below 0 removes nothing.
    if (const int row = grid_->currentRow(); row >= 0)
        lines_->removeRow(row);
}

void BudgetForm::print() {
    // In entry mode only a saved budget can be printed, and it is the last one saved, not what the
    // window shows now.
    if (mode_ == Mode::Entry && savedNumber_.isEmpty()) {
        number_->setFocus();
        Messages::guidance(this, BudgetMessages::SaveFirst);
        return;
    }
    // The printed budget is the stored one, its capital amount included.
    const QString number = mode_ == Mode::Entry ? savedNumber_ : number_->text();
    runAction(this, [&] {
        printDocument(PrintLayoutKind::ProjectBudget, number, storedBudgetTotal(number), this);
    });
}

void BudgetForm::importSheet() {
    // After a successful import the grid moves to its first row.
    if (importBudgetSheet(*lines_, this))
        grid_->setCurrentRow(0);
}

void BudgetForm::writeTemplate() {
    writeBudgetTemplate(this);
}

bool BudgetForm::mayClose() {
    // Closing asks only when something is unsaved.
    return !unsaved_ || confirmDropUnsaved(this);
}

QDialog* createBudgetEntryWindow(QWidget* parent) {
    return new BudgetForm(BudgetForm::Mode::Entry, parent);
}
