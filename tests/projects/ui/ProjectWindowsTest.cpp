/*
 * Drives the project budget windows end to end through their commands: entering a budget from
 * pickers, importing one from spreadsheet files, editing a stored one from a list, and summarising
 * what was issued against one. The fixture seeds one item category with two items and files every
 * item under it. It also adds one account summary for the pickers to offer. It swaps the global
 * file chooser and file opener so dialogs get scripted paths and opened files are recorded. Each
 * test sets up the expected modal windows and messages before the click that raises them, then
 * checks the grid, the database and the printed or exported output.
 */
#include "../ProjectFixture.h"
#include "PdfText.h"

#include "platform/printing/ReportPreview.h"
#include "platform/sheets/SheetReader.h"
#include "platform/widgets/CommandRegistry.h"
#include "platform/widgets/EditGrid.h"
#include "platform/widgets/FileChoice.h"
#include "platform/widgets/MemoryTableModel.h"
#include "platform/widgets/SheetExport.h"
#include "platform/widgets/support/AccessibleNames.h"
#include "platform/widgets/support/GridDriver.h"
#include "platform/widgets/support/ScriptedUi.h"
#include "platform/widgets/support/WindowActions.h"
#include "projects/ui/ProjectCommands.h"
#include "store/Dates.h"
#include "store/Sql.h"

#include <QLineEdit>

namespace {

// Directory of the spreadsheet fixtures; file names are appended to it directly, with no separator
// added.
const QString Fixtures = QStringLiteral(BUDGET_FIXTURES);

class ProjectWindows : public ProjectFixture {
protected:
    void SetUp() override {
        ProjectFixture::SetUp();
        // Seeds the one category, then both items, then files every item under that category, so
        // the item picker's category list has a row to select.
        Sql::insert(QStringLiteral("物品类别"),
                    {{QStringLiteral("物品分类编号"), QStringLiteral("001")},
                     {QStringLiteral("物品类别"), QStringLiteral("五金")}});
        addItem("0010001", "螺栓");
        addItem("0010002", "螺母");
        Sql::exec(QStringLiteral("UPDATE 物品资料表 SET 物品类别 = '五金'"));
        // The only account summary, which the project-name picker lists and the first test expects
        // to land in cxTextEdit2.
        Sql::insert(QStringLiteral("帐务摘要"),
                    {{QStringLiteral("帐务摘要"), QStringLiteral("工程甲")}});
        // Clears the chooser until a test installs one with chooseFile, and keeps the previous
        // chooser and opener so TearDown can put them back.
        previousChooser_ = setFileChooser({});
        // Opened files are recorded in opened_ and reported as opened, so exports and the blank
        // template can be read back by path.
        previousOpener_ = setFileOpener([this](const QString& path) {
            opened_ << path;
            return true;
        });
    }
    void TearDown() override {
        // Restores the opener and chooser in the reverse order of SetUp, before the base fixture
        // tears down.
        setFileOpener(previousOpener_);
        setFileChooser(previousChooser_);
        ProjectFixture::TearDown();
    }

    // Runs the main window's command; the handler acts on the window it opens.
    void run(const char* caption, const char* windowClass, const ModalScript::Handler& handler) {
        ::runCommand(modals, registerProjectCommands, caption, windowClass, handler);
    }

    // The next file the user chooses, checking what the dialog asks.
    static void chooseFile(const QString& path) {
        // Replaces the chooser globally until TearDown restores it; each call also checks the
        // dialog title, so a different dialog asking for a file fails the test.
        setFileChooser([path](QWidget*, const QString& title, const QString&) {
            EXPECT_EQ(title, "报价文件导入");
            return path;
        });
    }

    // Returns the lines model behind the window's DBGridEh1; qobject_cast gives null if that grid
    // holds another model type.
    static MemoryTableModel* lines(QDialog& window) {
        return qobject_cast<MemoryTableModel*>(child<EditGrid>(window, "DBGridEh1")->model());
    }

    // A message is expected before the action that shows it; the optional second argument of
    // expect is the answer given to a question.
    MessageRecorder messages;
    ModalScript modals;
    // Paths handed to the file opener, in call order.
    QStringList opened_;
    FileOpener previousOpener_;
    FileChooser previousChooser_;
};

TEST_F(ProjectWindows, ABudgetIsEnteredFromThePickersSavedAndPrinted) {
    const QString pdf = dir_.filePath(QStringLiteral("budget.pdf"));
    run("工程预算录入", "TEnterProjectNoteFrom", [&](QDialog& window) {
        EXPECT_EQ(unnamedControls(&window).toStdString(), "");
        messages.expect(QStringLiteral("请先保存本工程预算表再按打印按钮!"));
        // Printing before any save only shows the refusal message.
        click(window, "BitBtn3");

        child<QLineEdit>(window, "cxTextEdit1")->setText(QStringLiteral("P-1"));
        // Double-clicking the project-name box opens this picker; choosing its first row fills the
        // name.
        modals.expect(QStringLiteral("TListBinessNoteForm"), [](QDialog& picker) {
            doubleClickRow(child<EditGrid>(picker, "DBGrid1")->view(), 0);
        });
        QTest::mouseDClick(child<QLineEdit>(window, "cxTextEdit2"), Qt::LeftButton);
        EXPECT_EQ(child<QLineEdit>(window, "cxTextEdit2")->text(), "工程甲");

        // F1 in the grid opens the item picker; the same item twice is refused.
        modals.expect(QStringLiteral("TPub_ListMaterialForm"), [&](QDialog& picker) {
            auto* items = child<DataGrid>(picker, "DBGridEh1");
            // Selects the only category so the item list shows both seeded items.
            child<DataGrid>(picker, "DBGrid1")->setCurrentRow(0);
            ASSERT_EQ(items->rowCount(), 2);
            doubleClickRow(items, 0);
            messages.expect(QStringLiteral("该物品已经选择过, 不能重复选择, 若重复直接改数量"));
            doubleClickRow(items, 0);
            doubleClickRow(items, 1);
        });
        QTest::keyClick(child<EditGrid>(window, "DBGridEh1")->view(), Qt::Key_F1);
        MemoryTableModel* budget = lines(window);
        ASSERT_EQ(budget->rowCount(), 2);

        // Both new lines still have a zero quantity, so this save is refused.
        messages.expect(
            QStringLiteral("您输入预算物品中有一项数量为零, 请先修改或删除再进行保存!"));
        click(window, "BitBtn1");
        auto* grid = child<EditGrid>(window, "DBGridEh1");
        // Footer column 6 is the amount total: 10 × 1.5 = 15 and -2 × 0.125 = -0.25, giving 14.75,
        // so a negative quantity is accepted.
        for (auto [row, quantity, price] :
             {std::tuple{0, "10", "1.5"}, std::tuple{1, "-2", "0.125"}}) {
            typeCell(grid, row, QStringLiteral("物品数量"), QString::fromLatin1(quantity));
            typeCell(grid, row, QStringLiteral("物料单价"), QString::fromLatin1(price));
        }
        // Commits the pending cell edit so the footer includes the last typed value.
        grid->commitEdits();
        EXPECT_EQ(grid->footerTexts().value(6), "14.75");
        keepPicture(window, "budget-entry.png");

        messages.expect(QStringLiteral("工程预算表保存成功!"));
        // A successful save empties the lines and the project number, ready for the next budget.
        click(window, "BitBtn1");
        EXPECT_EQ(budget->rowCount(), 0);
        EXPECT_TRUE(child<QLineEdit>(window, "cxTextEdit1")->text().isEmpty());

        modals.expect(QStringLiteral("ReportPreview"), [&](QDialog& preview) {
            // The preview is saved as a PDF, so its text can be checked after the window closes.
            ASSERT_TRUE(static_cast<ReportPreview&>(preview).savePdf(pdf));
        });
        click(window, "BitBtn3");
    });
    // Both lines were stored under P-1, and the header took the name chosen from the picker.
    EXPECT_EQ(rowCount("工程预算单子表", "工程编号 = 'P-1'"), 2);
    EXPECT_EQ(Sql::scalar("SELECT 工程名称 FROM 工程预算单主表").toString(), "工程甲");
    const QString text = extractedText(pdf);
    // Amounts print with two decimals, so 15 and -0.25 appear as 15.00 and -0.25.
    for (const char* printed : {"P-1", "工程甲", "螺栓", "螺母", "15.00", "-0.25"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(printed))) << printed << "\n"
                                                               << text.toStdString();
}

// Sheets written by a real spreadsheet program: a sound one fills the grid, a wrong one is
// refused whole with every wrong row named.
TEST_F(ProjectWindows, ImportTakesASoundSheetAndNamesTheWrongRowsOfAnother) {
    run("工程预算录入", "TEnterProjectNoteFrom", [&](QDialog& window) {
        chooseFile(Fixtures + QStringLiteral("budget-bad.xlsx"));
        messages.expect(QStringLiteral("导入的Excel工程预算表中有以下错误, 不能导入!\n"
                                       "第3行: 名称:=扳手 的物品不存在于仓库物品资料表中\n"
                                       "第4行: 数量 两个 不是数字"));
        // The bad sheet yields one message naming each wrong row by its sheet row number, and no
        // line is added.
        click(window, "BitBtn4");
        EXPECT_EQ(lines(window)->rowCount(), 0);

        // The older .xls format is read as well as .xlsx; its two lines total 15.50 in the amount
        // footer.
        chooseFile(Fixtures + QStringLiteral("budget.xls"));
        messages.expect(QStringLiteral("数据已经导入表中, 请检查数据是否正确!"));
        click(window, "BitBtn4");
        ASSERT_EQ(lines(window)->rowCount(), 2);
        EXPECT_EQ(child<EditGrid>(window, "DBGridEh1")->footerTexts().value(6), "15.50");

        // Closing with unsaved lines asks; No keeps the window.
        messages.expect(QStringLiteral("数据还没有保存,真的要退出吗？"), false);
        // Escape asks the same question as the close button; answering No leaves the window open
        // with its lines.
        QTest::keyClick(&window, Qt::Key_Escape);
        EXPECT_TRUE(window.isVisible());

        click(window, "BitBtn5"); // the blank import sheet
        ASSERT_EQ(opened_.size(), 1);
        // The template holds only the heading row with the five import columns.
        EXPECT_EQ(readSheet(opened_.front()).rows,
                  std::vector<QVariantList>({{"物品名称", "规格", "单位", "数量", "单价"}}));
        messages.expect(QStringLiteral("数据还没有保存,真的要退出吗？"), true);
        // Answering Yes closes the window without saving.
        click(window, "BitBtn6");
        EXPECT_FALSE(window.isVisible());
    });
}

TEST_F(ProjectWindows, AStoredBudgetIsChangedFromTheList) {
    // Dates the saved budget today; the list is expected to show it when it opens.
    saveNewBudget(header("P-1", "工程甲"), {line("0010001", 10, 1.5)});
    Sql::exec(QStringLiteral("UPDATE 工程预算单主表 SET 日期 = ?"),
              {isoDate(QDate::currentDate())});
    run("预算单修改", "TListProjectNoteToEditFrom", [&](QDialog& list) {
        auto* grid = child<DataGrid>(list, "DBGridEh1");
        ASSERT_EQ(grid->rowCount(), 1);
        // A name fragment matching no budget empties the list, and asking to edit then only shows
        // a message.
        child<QLineEdit>(list, "cxTextEdit1")->setText(QStringLiteral("乙"));
        click(list, "BitBtn3");
        EXPECT_EQ(grid->rowCount(), 0);
        messages.expect(QStringLiteral("没有可以修改的工程预算表!"));
        click(list, "BitBtn4");
        // Clearing the box and searching again brings back the one budget, which BitBtn4 then
        // opens in the edit form.
        child<QLineEdit>(list, "cxTextEdit1")->clear();
        click(list, "BitBtn3");
        modals.expect(QStringLiteral("TEditProjectNoteForm"), [&](QDialog& edit) {
            EXPECT_EQ(child<QLineEdit>(edit, "cxTextEdit2")->text(), "工程甲");
            typeCell(child<EditGrid>(edit, "DBGridEh1"), 0, QStringLiteral("物品数量"),
                     QStringLiteral("4"));
            messages.expect(QStringLiteral("修改的工程预算表保存成功!"));
            click(edit, "BitBtn1");
        });
        click(list, "BitBtn4");
    });
    // The edited quantity replaced the stored 10.
    EXPECT_EQ(Sql::scalar("SELECT 数量 FROM 工程预算单子表").toDouble(), 4);
}

TEST_F(ProjectWindows, TheIssueSummaryPaintsOverIssuedItemsAndExports) {
    saveNewBudget(header("P-1", "工程甲"), {line("0010001", 10, 1.5)});
    // Budgets 10 of 0010001 at 1.5 against 12 issued for 18.00, plus 1 of 0010002, which the
    // budget lacks.
    addOutbound("00000001", isoDate(QDate::currentDate()), "工程甲",
                {{"0010001", 12, "18.00"}, {"0010002", 1, "2.00"}});
    run("工程领料汇总", "TCountProjectNoteFrom", [&](QDialog& window) {
        messages.expect(QStringLiteral("请选择工程项目名称, 然后汇总!!"));
        // Summarising without a project name is refused.
        click(window, "BitBtn1");
        child<QLineEdit>(window, "cxTextEdit1")->setText(QStringLiteral("工程甲"));
        click(window, "BitBtn1");
        MemoryTableModel* rows = lines(window);
        ASSERT_EQ(rows->rowCount(), 2);
        // Column 9 holds -2.00, which is 10 budgeted minus 12 issued; the over-issued row's
        // background is red.
        EXPECT_EQ(rows->data(rows->index(0, 9), Qt::DisplayRole).toString(), "-2.00");
        EXPECT_EQ(rows->data(rows->index(0, 0), Qt::BackgroundRole).value<QColor>(),
                  QColor(Qt::red));
        // Footer column 8 totals the issued amounts, 18.00 + 2.00.
        EXPECT_EQ(child<EditGrid>(window, "DBGridEh1")->footerTexts().value(8), "20.00");
        keepPicture(window, "issue-summary.png");

        click(window, "BitBtn2");
        ASSERT_EQ(opened_.size(), 1);
        // The exported sheet has the heading row plus both summary rows; the issued amount is
        // written as a number, and the unbudgeted 0010002 is still listed.
        const SheetValues sheet = readSheet(opened_.front());
        ASSERT_EQ(sheet.rowCount(), 3);
        EXPECT_EQ(sheet.cell(0, 6).toString(), "预算金额");
        EXPECT_EQ(sheet.cell(1, 8), QVariant(18.0));
        EXPECT_EQ(sheet.cell(2, 0).toString(), "0010002");
    });
}

} // namespace
