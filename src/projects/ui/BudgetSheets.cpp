/*
 * Moves budget lines between the windows and spreadsheets. importBudgetSheet reads a chosen file,
 * hands its rows to importBudgetLines, and replaces the model's lines only when no problem is
 * reported. writeBudgetTemplate and exportBudget build a Sheet, either column titles alone or a
 * stored budget laid out as text, and pass it to showSheet, while exportIssueSummary converts the
 * summary model directly. Every early return on the import path comes before the lines are
 * touched.
 */
#include "projects/ui/BudgetSheets.h"

#include "platform/results/ResultSheet.h"
#include "platform/sheets/SheetReader.h"
#include "platform/widgets/ActionGuard.h"
#include "platform/widgets/FileChoice.h"
#include "platform/widgets/MemoryTableModel.h"
#include "platform/widgets/Messages.h"
#include "platform/widgets/SheetExport.h"
#include "projects/ProjectBudgetImport.h"
#include "projects/ui/BudgetLinesModel.h"

namespace {

// Shown by showSheet when the blank import sheet cannot be opened.
const QString NoSpreadsheet = QStringLiteral("错误，请确认已经安装EXCEL2000以上程序!");

// Builds one SheetCell per text through the vector's range constructor.
std::vector<SheetCell> textCells(const QStringList& texts) {
    return {texts.begin(), texts.end()};
}

// The stored budget as the export lays it out: a header block, the names of the line fields
// and every line, each value as text.
Sheet budgetSheet(const StoredBudget& budget) {
    const BudgetHeader& h = budget.header;
    // Only one column is declared, carrying the sheet's heading; the rows below it hold two to
    // eight cells each.
    Sheet sheet{.columns = {{.title = QStringLiteral(" 工程预算表 ")}}};
    sheet.rows = {
        textCells({QStringLiteral("工程编号"), h.number, QStringLiteral("工程名称"), h.name}),
        textCells({QStringLiteral("负责部门"), h.department, QStringLiteral("负责人"), h.manager}),
        textCells({QStringLiteral("工程摘要"), h.summary}),
        textCells({QStringLiteral("备注"), h.remark}),
        textCells({QStringLiteral("物品编号"), QStringLiteral("物品名称"),
                   QStringLiteral("物品规格"), QStringLiteral("物品单位"), QStringLiteral("数量"),
                   QStringLiteral("单价"), QStringLiteral("金额合计"), QStringLiteral("备注")})};
    // The 'g' format with 15 significant digits writes 2.5 as "2.5" and 1.125 as "1.125" with no
    // padding zeros; a missing value becomes an empty cell.
    const auto number = [](std::optional<double> value) {
        return value ? QString::number(*value, 'g', 15) : QString();
    };
    for (const BudgetItemLine& line : budget.lines)
        sheet.rows.push_back(
            textCells({line.line.item, line.name, line.size, line.unit, number(line.line.quantity),
                       number(line.line.price), line.amount.toString(2), line.line.remark}));
    return sheet;
}

} // namespace

bool importBudgetSheet(MemoryTableModel& lines, QWidget* parent) {
    const QString path = chooseFileToOpen(parent, QStringLiteral("报价文件导入"),
                                          QStringLiteral("EXECL文件 (*.xls *.xlsx *.XLS *.XLSX)"));
    // An empty path ends the import quietly with false.
    if (path.isEmpty())
        return false;
    const SheetValues sheet = readSheet(path);
    if (!sheet.error.isEmpty()) {
        Messages::error(parent, sheet.error);
        return false;
    }
    BudgetImport imported;
    // If runAction reports failure, the import stops before the lines are cleared.
    if (!runAction(parent, [&] { imported = importBudgetLines(sheet.rows); }))
        return false;
    // Any problem rejects the whole sheet: no row is added, and the existing lines stay as they
    // were.
    if (!imported.problems.isEmpty()) {
        Messages::error(parent, budgetImportRefusal(imported.problems));
        return false;
    }
    // The imported lines replace the existing ones rather than being appended to them, and they
    // keep the sheet's row order.
    lines.clear();
    for (const BudgetItemLine& line : imported.lines)
        appendBudgetLine(lines, line);
    Messages::success(parent, BudgetImported);
    return true;
}

void writeBudgetTemplate(QWidget* parent) {
    Sheet sheet;
    for (const QString& title : budgetImportTitles())
        sheet.columns.push_back({.title = title});
    showSheet(sheet, QStringLiteral("工程预算导入格式"), NoSpreadsheet, parent);
}

void exportBudget(const QString& number, QWidget* parent) {
    std::optional<StoredBudget> budget;
    // Nothing is shown when the load fails or finds no budget for that number.
    if (!runAction(parent, [&] { budget = loadBudget(number); }) || !budget)
        return;
    showSheet(budgetSheet(*budget), QStringLiteral("工程预算单"),
              QStringLiteral("你没有安装微软的EXCEL2000以上程序,不能导出！"), parent);
}

void exportIssueSummary(const MemoryTableModel& rows, QWidget* parent) {
    showSheet(memorySheet(rows.table(), rows.columns()), QStringLiteral("工程领料汇总"),
              QStringLiteral("错误，请确认已经安装EXCEL电子表格软件."), parent);
}
