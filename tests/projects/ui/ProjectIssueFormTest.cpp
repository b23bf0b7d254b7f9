/*
 * Drives the project-issue window as a user would: it chooses project and warehouse in their
 * pickers, picks items, edits quantities in the grid, and saves behind the over-budget question.
 * It then prints to a PDF, deletes lines and leaves the window. The `MessageRecorder` and
 * `ModalScript` members answer every message box and picker in order, so each step queues its
 * expectation before the keystroke or click that triggers it. The fixture budgets 10 bolts for the
 * project and has an earlier outbound note that issued 8, so 2 are left.
 */
#include "../../documents/DocumentFixture.h"
#include "PdfText.h"

#include "platform/printing/ReportPreview.h"
#include "platform/widgets/EditGrid.h"
#include "platform/widgets/support/AccessibleNames.h"
#include "platform/widgets/support/ScriptedUi.h"
#include "platform/widgets/support/WindowActions.h"
#include "projects/ProjectBudgetStore.h"
#include "projects/ProjectIssueQuantities.h"
#include "projects/ui/ProjectIssueForm.h"
#include "store/Sql.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

const QString Project = QStringLiteral("一号楼");
const QString Warehouse = QStringLiteral("一库");
const QString Unsaved = QStringLiteral("数据还没有保存,真的要退出吗？");

QLineEdit* box(QWidget& window, const char* name) {
    return child<QLineEdit>(window, name);
}

// Double-clicks column 0 of the row, which is how a picker's row is chosen.
void doubleClickEditRow(EditGrid* grid, int row) {
    QTableView* view = grid->view();
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {},
                       view->visualRect(view->model()->index(row, 0)).center());
}

// Types into the quantity cell of the row and presses Enter, as the user changes a line.
void typeQuantity(EditGrid* grid, int row, const char* text) {
    // `focusColumn` is expected to leave a line editor focused on the cell; the `ASSERT` ends the
    // helper if it does not.
    grid->setCurrentRow(row);
    grid->focusColumn(QStringLiteral("物品数量"));
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_TRUE(editor);
    // All text is selected first so the typed value replaces the old one instead of being added to
    // it.
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
}

// True only when every column of the row has a red background. One cell of another colour gives
// false.
bool paintedRed(const EditGrid* grid, int row) {
    const QAbstractItemModel* model = grid->model();
    for (int column = 0; column < model->columnCount(); ++column)
        if (model->index(row, column).data(Qt::BackgroundRole).value<QColor>() != Qt::red)
            return false;
    return true;
}

class ProjectIssueWindow : public DocumentFixture {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        // 100 bolts at 2.5 and 5 nuts at 1. The nut's small stock lets a test ask for more than is
        // held.
        addItem("0010001", "螺栓", Warehouse);
        addItem("0010002", "螺母", Warehouse);
        addStock("0010001", Warehouse, 100, "250", 2.5);
        addStock("0010002", Warehouse, 5, "5", 1);
        // One warehouse and one summary row, so the first row of each picker is the value the
        // tests choose.
        Sql::insert(QStringLiteral("仓库信息表"),
                    {{QStringLiteral("仓库编号"), QStringLiteral("01")},
                     {QStringLiteral("仓库名称"), Warehouse}});
        Sql::insert(QStringLiteral("帐务摘要"), {{QStringLiteral("帐务摘要"), Project}});
        // Only number, name and one line of 10 bolts are set; the other fields keep their
        // defaults.
        saveNewBudget({.number = QStringLiteral("GC01"), .name = Project},
                      {{.item = QStringLiteral("0010001"), .quantity = 10}});
        // An ordinary outbound note issued 8 to the project: it counts against the budget.
        DocumentEditor outbound(DocumentKinds::outboundNote());
        addLine(DocumentKinds::outboundNote(), outbound.number(), "0010001", 2.5, 8);
        DocumentInput earlier = input(Warehouse);
        earlier.summary = Project;
        outbound.post(earlier);
    }

    QPointer<QDialog> open() {
        // The window has no parent. The `QPointer` becomes null if the window deletes itself on
        // close, and the leaving checks rely on this.
        QPointer<QDialog> window = createProjectIssueWindow(nullptr);
        window->show();
        activate(*window);
        return window;
    }

    // 项目名称 and 出料仓库 chosen in their pickers.
    void chooseProjectAndWarehouse(QDialog& window) {
        // F1 in a box opens that box's picker modally. `ModalScript::run` runs inside `keyClick`,
        // so the expectation must already be queued.
        modals.expect(QStringLiteral("TListBinessNoteForm"), [](QDialog& picker) {
            doubleClickEditRow(child<EditGrid>(picker, "DBGrid1"), 0);
        });
        QTest::keyClick(box(window, "cxTextEdit6"), Qt::Key_F1);
        modals.expect(QStringLiteral("TListBoxToOutLibForm"), [](QDialog& picker) {
            doubleClickRow(child<DataGrid>(picker, "DBGridEh1"), 0);
        });
        QTest::keyClick(box(window, "cxTextEdit7"), Qt::Key_F1);
        EXPECT_EQ(box(window, "cxTextEdit6")->text(), Project);
        EXPECT_EQ(box(window, "cxTextEdit7")->text(), Warehouse);
        // Focus is handed back to the note window, as the window system would do after a picker
        // closes.
        activate(window);
    }

    // In the item picker: the item in that row of the category's list, with the quantity.
    static void pick(QDialog& picker, int row, const char* quantity) {
        // Category row 0 is selected first. Double-clicking an item row then moves focus to the
        // quantity box.
        child<DataGrid>(picker, "DBGrid1")->setCurrentRow(0);
        doubleClickRow(child<DataGrid>(picker, "DBGrid2"), row);
        auto* box = child<QLineEdit>(picker, "cxDBTextEdit9");
        ASSERT_TRUE(box->hasFocus());
        QTest::keyClicks(box, quantity);
        QTest::keyClick(box, Qt::Key_Return); // on to 保存 after the stock check
        ASSERT_TRUE(child<QPushButton>(picker, "BitBtn2")->hasFocus());
        QTest::keyClick(child<QPushButton>(picker, "BitBtn2"), Qt::Key_Return);
    }

    // A line of 3 of the item in the budget, added through the picker.
    void addBolts(QDialog& window) {
        // Row 0 of the picker's item list is the bolt.
        modals.expect(QStringLiteral("TEnterProduceToOutLibForm3"), [](QDialog& picker) {
            activate(picker);
            pick(picker, 0, "3");
        });
        QTest::keyClick(child<EditGrid>(window, "DBGridEh1")->view(), Qt::Key_F1);
        activate(window);
    }

    // These are built after the fixture base and destroyed in reverse order, so any expectation
    // left unused fails the test when it ends.
    MessageRecorder messages;
    ModalScript modals;
};

TEST_F(ProjectIssueWindow, LinesArePickedMarkedAgainstTheBudgetAndSavedAfterTheQuestion) {
    auto window = open();
    EXPECT_EQ(window->objectName(), "TEnterProjectOutLibNoteForm");
    EXPECT_EQ(box(*window, "cxTextEdit1")->text(), "00000002"); // the outbound notes' sequence
    EXPECT_EQ(child<QComboBox>(*window, "cxComboBox1")->currentText(), "工程领用");
    // 保存 stays disabled while the grid has no lines.
    EXPECT_FALSE(child<QPushButton>(*window, "BitBtn1")->isEnabled());
    chooseProjectAndWarehouse(*window);
    box(*window, "cxTextEdit2")->setText(QStringLiteral("工程部"));

    auto* grid = child<EditGrid>(*window, "DBGridEh1");
    // One picker session adds three times. The bolt is accepted; 6 nuts, which are outside the
    // budget and more than the 5 in stock, bring both messages; the bolt again is refused as a
    // duplicate.
    modals.expect(QStringLiteral("TEnterProduceToOutLibForm3"), [this](QDialog& picker) {
        activate(picker);
        EXPECT_EQ(picker.windowTitle(), "工程领料录入");
        EXPECT_EQ(unnamedControls(&picker), "");
        pick(picker, 0, "3");
        messages.expect(notInBudgetMessage());
        messages.expect(QStringLiteral("出库数量大于库存数量,请查清楚!")); // a warning only
        pick(picker, 1, "6");
        messages.expect(QStringLiteral("该物品已经被选择过, 不能重复选择!"));
        pick(picker, 0, "1");
    });
    QTest::keyClick(grid->view(), Qt::Key_F1);
    activate(*window);
    ASSERT_EQ(grid->model()->rowCount(), 2);
    EXPECT_TRUE(child<QPushButton>(*window, "BitBtn1")->isEnabled());
    const auto shown = [&](int row, const char* column) {
        return grid->model()
            ->index(row, grid->columnOf(QString::fromUtf8(column)))
            .data()
            .toString();
    };
    // Quantities are shown with 3 decimals.
    EXPECT_EQ(shown(0, "已领数量"), "8.000");
    EXPECT_EQ(shown(0, "工程数量"), "10.000");
    EXPECT_EQ(shown(1, "工程数量"), "0.000");
    EXPECT_TRUE(paintedRed(grid, 0)); // 8 + 3 − 10 > 0
    EXPECT_TRUE(paintedRed(grid, 1)); // not in the budget
    // Columns 5 and 6 of the footer hold quantity 3 + 6 = 9 and amount 3 × 2.5 + 6 × 1 = 13.50.
    EXPECT_EQ(grid->footerTexts().mid(5, 2), QStringList({"9.000", "13.50"}));

    typeQuantity(grid, 0, "2");                           // 8 + 2 − 10 = 0: within the budget
    EXPECT_TRUE(box(*window, "cxTextEdit3")->hasFocus()); // Enter in the grid: 制单员
    // 2 × 2.5 = 5.00. The nut line stays red because it is outside the budget.
    EXPECT_EQ(shown(0, "金额合计"), "5.00");
    EXPECT_FALSE(paintedRed(grid, 0));
    // 2 + 6 = 8 and 5.00 + 6.00 = 11.00.
    EXPECT_EQ(grid->footerTexts().mid(5, 2), QStringList({"8.000", "11.00"}));
    EXPECT_EQ(unnamedControls(window), "");
    keepPicture(*window, "project-issue-note.png");

    // Answering No saves nothing. The one row in 出库单主表 is still the fixture's note, and the lines
    // stay in the grid.
    messages.expect(ProjectIssueNote::overBudgetQuestion(), false);
    click(*window, "BitBtn1");
    EXPECT_EQ(messages.shown().back().title, "警告信息");
    EXPECT_EQ(rowCount(QStringLiteral("出库单主表")), 1);
    EXPECT_EQ(grid->model()->rowCount(), 2);

    // Answering Yes saves under number 00000002.
    messages.expect(ProjectIssueNote::overBudgetQuestion(), true);
    click(*window, "BitBtn1");
    QSqlQuery header = Sql::exec(QStringLiteral(
        "SELECT 领料部门, 摘要, 出料仓库, 出库类型, 出库总数量, 总金额 FROM 出库单主表 "
        "WHERE 出库单编号 = '00000002'"));
    ASSERT_TRUE(header.next());
    EXPECT_EQ(header.value(0).toString(), "工程部");
    EXPECT_EQ(header.value(1).toString(), Project);
    EXPECT_EQ(header.value(2).toString(), Warehouse);
    EXPECT_EQ(header.value(3).toString(), "工程领用");
    // The total quantity is 2 + 6 = 8.
    EXPECT_DOUBLE_EQ(header.value(4).toDouble(), 8);
    EXPECT_EQ(Sql::money(header.value(5)), *Money::parse(QStringLiteral("11")));
    EXPECT_EQ(DocumentLines::list(DocumentKinds::outboundNote(), "00000002").size(), 2u);
    // 100 − 2 = 90 bolts are left.
    EXPECT_DOUBLE_EQ(stock("0010001", Warehouse)->quantity, 90);
    EXPECT_DOUBLE_EQ(stock("0010002", Warehouse)->quantity, -1); // more than the stock
    // The project has now issued 8 + 2 = 10 bolts, the whole budget.
    EXPECT_DOUBLE_EQ(issuedQuantity(Project, "0010001"), 10);

    // Ready for the next note: the type and 制单员 stay, the rest is empty.
    EXPECT_EQ(box(*window, "cxTextEdit1")->text(), "00000003");
    EXPECT_EQ(grid->model()->rowCount(), 0);
    EXPECT_FALSE(child<QPushButton>(*window, "BitBtn1")->isEnabled());
    for (const char* emptied : {"cxTextEdit2", "cxTextEdit6", "cxTextEdit7", "cxTextEdit4"})
        EXPECT_TRUE(box(*window, emptied)->text().isEmpty()) << emptied;
    EXPECT_EQ(child<QComboBox>(*window, "cxComboBox1")->currentText(), "工程领用");
    EXPECT_EQ(box(*window, "cxTextEdit3")->text(), "系统管理员");

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("note.pdf"));
    // The preview is answered by writing it to a PDF. The printed text shows that 打印 prints the
    // note just saved, even though the window already shows 00000003.
    modals.expect(QStringLiteral("ReportPreview"), [&](QDialog& preview) {
        ASSERT_TRUE(static_cast<ReportPreview&>(preview).savePdf(pdf));
    });
    click(*window, "BitBtn3");
    const QString printed = extractedText(pdf);
    EXPECT_TRUE(printed.contains(QStringLiteral("00000002"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("工程部"))) << printed.toStdString();

    click(*window, "BitBtn4"); // nothing held: no question
    // Leaving may either hide or delete the window, and both count as closed.
    EXPECT_TRUE(window.isNull() || !window->isVisible());
}

TEST_F(ProjectIssueWindow, ThePickerWaitsForProjectAndWarehouseAndLeavingWithLinesAsks) {
    auto window = open();
    auto* grid = child<EditGrid>(*window, "DBGridEh1");
    // F1 with no project shows a message and moves focus to the project box.
    messages.expect(QStringLiteral("请先选择对应的项目名称, 然后再进行选择物品!"));
    QTest::keyClick(grid->view(), Qt::Key_F1);
    EXPECT_TRUE(box(*window, "cxTextEdit6")->hasFocus());
    box(*window, "cxTextEdit6")->setText(Project);
    // The project was typed, not picked, and it still lets the check move on to the missing
    // warehouse.
    messages.expect(QStringLiteral("请先双击选择出料仓库,谢谢!"));
    QTest::keyClick(grid->view(), Qt::Key_F1);
    EXPECT_TRUE(box(*window, "cxTextEdit7")->hasFocus());
    // 删除 with an empty grid shows only this message.
    messages.expect(QStringLiteral("没有记录可以删除了,请查清楚!"));
    click(*window, "BitBtn2");

    // Enter: 项目名称, 出料仓库, then the grid.
    box(*window, "cxTextEdit6")->setFocus();
    QTest::keyClick(box(*window, "cxTextEdit6"), Qt::Key_Return);
    EXPECT_TRUE(box(*window, "cxTextEdit7")->hasFocus());
    box(*window, "cxTextEdit7")->setText(Warehouse);
    QTest::keyClick(box(*window, "cxTextEdit7"), Qt::Key_Return);
    EXPECT_TRUE(grid->view()->hasFocus());

    addBolts(*window);
    ASSERT_EQ(grid->model()->rowCount(), 1);
    // Escape in the grid with a line held asks the unsaved question. Answering No keeps the window
    // open.
    messages.expect(Unsaved, false);
    QTest::keyClick(grid->view(), Qt::Key_Escape);
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(window->isVisible());
    grid->setCurrentRow(0);
    click(*window, "BitBtn2"); // the line goes: nothing is held any more
    EXPECT_EQ(grid->model()->rowCount(), 0);
    addBolts(*window);
    // Answering Yes closes the window without saving.
    messages.expect(Unsaved, true);
    QTest::keyClick(grid->view(), Qt::Key_Escape);
    EXPECT_TRUE(window.isNull() || !window->isVisible());
    // The picked bolts were never saved, so the only detail row is the fixture note's.
    EXPECT_EQ(rowCount(QStringLiteral("出库单明细表")), 1); // the earlier note's only
}

} // namespace
