/*
 * Shows one stored budget read-only. The constructor loads the header through loadBudget into
 * disabled boxes and a disabled check box, then points the grid at budgetLinesStatement for the
 * same number, so the header and the lines come from two separate reads. Printing and export each
 * fetch the budget again by number_. openBudgetView is the way in: it refuses an empty number and
 * runs the window modally, and the window deletes itself when closed.
 */
#include "projects/ui/BudgetViewForm.h"

#include "platform/widgets/ActionGuard.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/Labels.h"
#include "platform/widgets/Messages.h"
#include "platform/widgets/ModalRunner.h"
#include "platform/widgets/WindowParts.h"
#include "projects/ProjectBudgetStore.h"
#include "projects/ProjectQueries.h"
#include "projects/ui/BudgetSheets.h"
#include "reports/DocumentPrinting.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// These field names differ from those in BudgetLineFields (数量 rather than 物品数量, 物品单位 rather than
// 单位), so the entry columns cannot be reused here.
GridColumns budgetViewColumns() {
    const QString threeDecimals = QStringLiteral("##0.000");
    return {
        {.field = QStringLiteral("物品编号"), .footer = footerCaption(QStringLiteral("总  计"))},
        {.field = QStringLiteral("物品名称"), .width = 180},
        {.field = QStringLiteral("物品规格"), .title = QStringLiteral("规格")},
        {.field = QStringLiteral("物品单位"), .title = QStringLiteral("单位")},
        {.field = QStringLiteral("数量"), .kind = ValueKind::Quantity, .mask = threeDecimals},
        {.field = QStringLiteral("单价"), .kind = ValueKind::Price, .mask = threeDecimals},
        {.field = QStringLiteral("金额合计"),
         .kind = ValueKind::Money,
         .mask = QStringLiteral("##0.00"),
         .footer = footerSum()},
        {.field = QStringLiteral("备注"), .width = 160}};
}

} // namespace

BudgetViewForm::BudgetViewForm(const QString& number, QWidget* parent)
    : ModalWindow(parent, QStringLiteral("TShowProjectNoteForm"), QStringLiteral("工程预算单")),
      number_(number), grid_(new DataGrid(QStringLiteral("DBGridEh1"), budgetViewColumns(), this)) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(titlePanel(QStringLiteral("工程预算单"), this, 10));
    layout->addWidget(buildHeader(number));
    layout->addWidget(grid_, 1);
    layout->addWidget(buildButtons());
    resize(900, 560);
    // If the query fails, the grid stays empty but the window still opens.
    runAction(this, [&] {
        const Sql::Statement lines = budgetLinesStatement(number);
        grid_->setQuery(lines.text, lines.params);
    });
}

QWidget* BudgetViewForm::buildHeader(const QString& number) {
    std::optional<StoredBudget> budget;
    runAction(this, [&] { budget = loadBudget(number); });
    // With no stored budget, or a failed load, a default header is shown, so the boxes stay empty
    // and the window still opens.
    const BudgetHeader h = budget ? budget->header : BudgetHeader{};
    // The eight fields are placed three pairs to a row: index / 3 gives the row, index % 3 * 2 the
    // label column, and one more the box column. For example, index 4 (负责人) lands at row 1, with
    // its label in column 2 and its box in column 3.
    const std::pair<const char*, QString> fields[] = {
        {"工程编号", h.number},
        {"工程名称", h.name},
        {"日期", h.date.toString(Qt::ISODate)},
        {"负责部门", h.department},
        {"负责人", h.manager},
        {"完成日期", h.completion.toString(Qt::ISODate)},
        {"工程摘要", h.summary},
        {"备注", h.remark}};
    auto* panel = new QWidget(this);
    auto* grid = new QGridLayout(panel);
    int index = 0;
    for (const auto& [label, value] : fields) {
        auto* box = new QLineEdit(value, panel);
        box->setObjectName(QStringLiteral("cxTextEdit%1").arg(index + 1));
        box->setEnabled(false);
        grid->addWidget(
            buddyLabel(QStringLiteral("Label%1").arg(index + 1), QString::fromUtf8(label), box),
            index / 3, index % 3 * 2);
        grid->addWidget(box, index / 3, index % 3 * 2 + 1);
        ++index;
    }
    auto* finished = new QCheckBox(QStringLiteral("完成标志"), panel);
    finished->setObjectName(QStringLiteral("cxCheckBox1"));
    finished->setChecked(h.finished);
    finished->setEnabled(false);
    // After the eight fields, index is 8, so the check box goes to row 2, column 5, the box slot
    // of a third pair, with no label of its own.
    grid->addWidget(finished, index / 3, index % 3 * 2 + 1);
    return panel;
}

QWidget* BudgetViewForm::buildButtons() {
    auto* panel = new QWidget(this);
    auto* row = new QHBoxLayout(panel);
    row->addStretch();
    auto* print = commandButton(QStringLiteral("BitBtn1"), QStringLiteral("打印"), panel);
    auto* exportButton = commandButton(QStringLiteral("BitBtn3"), QStringLiteral("导出"), panel);
    auto* exit = commandButton(QStringLiteral("BitBtn2"), QStringLiteral("退出"), panel);
    connect(print, &QPushButton::clicked, this, &BudgetViewForm::print);
    connect(exportButton, &QPushButton::clicked, this, &BudgetViewForm::exportSheet);
    // 退出 closes the window by rejecting it.
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);
    for (QPushButton* button : {print, exportButton, exit})
        row->addWidget(button);
    return panel;
}

void BudgetViewForm::print() {
    runAction(this, [&] {
        // The stored total is read by number and passed in with it for the project budget layout.
        printDocument(PrintLayoutKind::ProjectBudget, number_, storedBudgetTotal(number_), this);
    });
}

void BudgetViewForm::exportSheet() {
    exportBudget(number_, this);
}

void openBudgetView(const QString& number, QWidget* parent) {
    // The number is checked before anything is built, so no window is created for an empty number.
    if (number.isEmpty()) {
        Messages::guidance(parent, ProjectQueryTexts::NoBudgetToView);
        return;
    }
    auto* view = new BudgetViewForm(number, parent);
    // The window deletes itself once closed, so nothing here keeps the pointer.
    view->setAttribute(Qt::WA_DeleteOnClose);
    runModal(view);
}
