/*
 * Compares one project's budget with what has been issued for it up to an end date. summarise
 * clears the model, calls issueSummary for the picked project and date, and appends one row per
 * result. The table then derives each row's budget amount and difference from its budget quantity,
 * budget price and issued quantity through IssueSummaryRow, and rows with a negative difference
 * are painted red. The project box is read-only and is filled only through the picker, and 导出
 * sends whatever rows are currently held to the spreadsheet export.
 */
#include "projects/ui/IssueSummaryForm.h"

#include "platform/widgets/ActionGuard.h"
#include "platform/widgets/DateBox.h"
#include "platform/widgets/EditGrid.h"
#include "platform/widgets/EnterFocusChain.h"
#include "platform/widgets/Labels.h"
#include "platform/widgets/LookupBox.h"
#include "platform/widgets/MemoryTableModel.h"
#include "platform/widgets/Messages.h"
#include "platform/widgets/StatusPanels.h"
#include "platform/widgets/WindowParts.h"
#include "projects/IssueSummary.h"
#include "projects/ui/BudgetSheets.h"
#include "reference/TListBinessNoteForm.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The table definition and the row colour rule share this name, so both read the same column.
const QString Difference = QStringLiteral("差额");
const QString TwoDecimals = QStringLiteral("##0.00");

MemoryTable summaryTable() {
    const auto row = [](const MemoryTable& table, int r) {
        IssueSummaryRow s;
        s.budgetQuantity = table.value(r, QStringLiteral("预算数量")).toDouble();
        s.budgetPrice = table.value(r, QStringLiteral("预算单价")).toDouble();
        s.issuedQuantity = table.value(r, QStringLiteral("领料数量")).toDouble();
        return s;
    };
    // 预算金额 and 差额 are never set by summarise; their values come only from the calculated
    // functions, which rebuild the row from its stored cells.
    return MemoryTable({
        {.name = QStringLiteral("物品编号"), .maxLength = 12},
        {.name = QStringLiteral("物品名称"), .maxLength = 50},
        {.name = QStringLiteral("物品规格"), .maxLength = 50},
        {.name = QStringLiteral("物品单位"), .maxLength = 12},
        {.name = QStringLiteral("预算数量"), .kind = ValueKind::Quantity},
        {.name = QStringLiteral("预算单价"), .kind = ValueKind::Price},
        {.name = QStringLiteral("领料数量"), .kind = ValueKind::Quantity},
        {.name = QStringLiteral("领料金额"), .kind = ValueKind::Money},
        {.name = QStringLiteral("备注"), .maxLength = 20},
        {.name = QStringLiteral("预算金额"),
         .kind = ValueKind::Money,
         .calculated = [row](const MemoryTable& t,
                             int r) { return QVariant::fromValue(row(t, r).budgetAmount()); }},
        {.name = Difference,
         .kind = ValueKind::Quantity,
         .calculated = [row](const MemoryTable& t, int r) { return row(t, r).difference(); }},
    });
}

GridColumns summaryColumns() {
    // Every numeric column here uses two decimals, quantities and prices included, and only the
    // two money columns get footer sums.
    const auto number = [](const char* field, ValueKind kind, bool sums = false) {
        return GridColumn{.field = QString::fromUtf8(field),
                          .kind = kind,
                          .mask = TwoDecimals,
                          .footer = sums ? footerSum() : ColumnFooter{}};
    };
    return {{.field = QStringLiteral("物品编号")},
            {.field = QStringLiteral("物品名称"), .width = 180},
            {.field = QStringLiteral("物品规格")},
            {.field = QStringLiteral("物品单位"), .title = QStringLiteral("单位")},
            number("预算数量", ValueKind::Quantity),
            number("预算单价", ValueKind::Price),
            number("预算金额", ValueKind::Money, true),
            number("领料数量", ValueKind::Quantity),
            number("领料金额", ValueKind::Money, true),
            number("差额", ValueKind::Quantity),
            {.field = QStringLiteral("备注")}};
}

} // namespace

IssueSummaryForm::IssueSummaryForm(QWidget* parent)
    : ModalWindow(parent, QStringLiteral("TCountProjectNoteFrom"), QStringLiteral("工程领料汇总")),
      end_(new DateBox(QStringLiteral("cxDateEdit1"), this)),
      project_(new LookupBox(QStringLiteral("cxTextEdit1"), 100, this)),
      rows_(new MemoryTableModel(summaryTable(), summaryColumns(), this)),
      grid_(new EditGrid(QStringLiteral("DBGridEh1"), rows_, this)) {
    // By the status text's rule, budget quantity minus issued quantity equals the difference, so
    // 10 budgeted and 12 issued gives −2 and a red row; a difference of 0 is left uncoloured.
    rows_->setRowColour([](const MemoryTable& table, int row) {
        return table.value(row, Difference).toDouble() < 0 ? QColor(Qt::red) : QColor();
    });
    // The first two columns, item number and name, are frozen.
    grid_->setFrozenColumns(2);
    grid_->setListName(QStringLiteral("工程领料汇总"));
    // The footer reads its values from rows_ through this lambda rather than receiving fixed
    // numbers once.
    grid_->setFooter(rows_->columns(), [this] { return rows_->footerValues(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(titlePanel(QStringLiteral("工程领料汇总"), this));
    layout->addWidget(buildCriteria());
    layout->addWidget(grid_, 1);
    layout->addWidget(new StatusPanels(
        QStringLiteral("StatusBar1"),
        {QStringLiteral("操作提示"),
         QStringLiteral("请先选择工程项目名称, 再进行汇总。红色显示领料数量大于预算数量的物料。"
                        "    预算数量－领料数量＝差额")},
        this));
    resize(1000, 560);
    // Today serves as the default date and is also set as the starting value.
    end_->setDefaultDate([] { return QDate::currentDate(); });
    end_->setDate(QDate::currentDate());
    // Typing is blocked, so the project name can come only from the picker below.
    project_->setReadOnly(true);
    connect(project_, &LookupBox::pickerRequested, this, [this] {
        TListBinessNoteForm::fillBox(this, QStringLiteral("工程领料汇总"), project_);
    });
    EnterFocusChain::install(this);
}

QWidget* IssueSummaryForm::buildCriteria() {
    auto* panel = new QWidget(this);
    auto* row = new QHBoxLayout(panel);
    row->addWidget(buddyLabel(QStringLiteral("Label1"), QStringLiteral("结束日期"), end_));
    row->addWidget(end_);
    row->addWidget(buddyLabel(QStringLiteral("Label2"), QStringLiteral("工程名称"), project_));
    row->addWidget(project_, 1);
    const auto add = [&](const char* name, const char* caption,
                         void (IssueSummaryForm::*action)()) {
        auto* button = commandButton(QString::fromLatin1(name), QString::fromUtf8(caption), panel);
        connect(button, &QPushButton::clicked, this, action);
        row->addWidget(button);
    };
    add("BitBtn1", "汇总", &IssueSummaryForm::summarise);
    add("BitBtn2", "导出", &IssueSummaryForm::exportSheet);
    auto* exit = commandButton(QStringLiteral("BitBtn3"), QStringLiteral("退出"), panel);
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);
    row->addWidget(exit);
    return panel;
}

void IssueSummaryForm::summarise() {
    // The rows are cleared first, so a refused or failed summary leaves an empty grid rather than
    // the previous project's rows.
    rows_->clear();
    if (project_->text().isEmpty()) {
        Messages::guidance(this, QStringLiteral("请选择工程项目名称, 然后汇总!!"));
        return;
    }
    // The busy cursor is restored before the result is checked, so it is put back whether or not
    // the action succeeded.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::vector<IssueSummaryRow> summary;
    const bool done =
        runAction(this, [&] { summary = issueSummary(project_->text(), end_->date()); });
    QApplication::restoreOverrideCursor();
    if (!done)
        return;
    // 预算金额 and 差额 are left out of the appended values because those columns are calculated.
    for (const IssueSummaryRow& s : summary)
        rows_->appendRow({{QStringLiteral("物品编号"), s.item},
                          {QStringLiteral("物品名称"), s.name},
                          {QStringLiteral("物品规格"), s.size},
                          {QStringLiteral("物品单位"), s.unit},
                          {QStringLiteral("预算数量"), s.budgetQuantity},
                          {QStringLiteral("预算单价"), s.budgetPrice},
                          {QStringLiteral("领料数量"), s.issuedQuantity},
                          {QStringLiteral("领料金额"), QVariant::fromValue(s.issuedAmount)},
                          {QStringLiteral("备注"), s.remark}});
    grid_->setCurrentRow(0);
}

void IssueSummaryForm::exportSheet() {
    // Exports the rows as they stand, which is nothing if no summary has run or the last one was
    // refused.
    exportIssueSummary(*rows_, this);
}
