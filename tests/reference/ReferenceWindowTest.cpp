/*
 * Drives the reference-data windows, created by class name through createReferenceWindow, with
 * clicks and typing against a test database. Each test then checks the stored rows, the
 * operation-log texts and the message boxes the windows raise. open() makes a window and keeps the
 * latest one for TearDown. The MessageRecorder is told each expected box, and its answer where one
 * is needed, before the action that raises it. Across the tests, BitBtn1 starts a pending row,
 * BitBtn2 saves it, BitBtn3 deletes after a question and BitBtn4 leaves the window; the company
 * window uses BitBtn1 to save.
 */
#include "reference/ReferenceWindow.h"
#include "WindowDriver.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/support/AccessibleNames.h"
#include "platform/widgets/support/ScriptedUi.h"
#include "reference/ReferenceWindows.h"
#include "reference/TListBinessNoteForm.h"
#include "reference/TListLibBoxToProObjecForm.h"
#include "store/Session.h"
#include "store/Sql.h"
#include "support/TestDatabase.h"

#include <QPointer>
#include <functional>

namespace {

// Turns a UTF-8 source literal into a QString; every table, column, message and log text in these
// tests goes through it.
QString u(const char* text) {
    return QString::fromUtf8(text);
}

class ReferenceWindowTest : public DatabaseTest {
protected:
    // The cast yields null if the created dialog is not a ReferenceWindow. Each call replaces
    // window_, so only the most recently opened window is left for TearDown.
    ReferenceWindow* open(const char* className) {
        window_ = qobject_cast<ReferenceWindow*>(createReferenceWindow(u(className), nullptr));
        showActive(window_);
        return window_;
    }
    // window_ is a QPointer, so a window a test already deleted reads as null here and the delete
    // does nothing.
    void TearDown() override {
        delete window_.data();
        DatabaseTest::TearDown();
    }
    // Seeds a warehouse row straight into the table, without any window, for tests that need
    // warehouses to choose from.
    static void addWarehouse(const char* code, const char* name) {
        Sql::insert(u("仓库信息表"), {{u("仓库编号"), u(code)}, {u("仓库名称"), u(name)}});
    }

    // Each expect names the next message box text and, where a bool is given, the answer to it;
    // the tests always set it up before the click that raises the box.
    MessageRecorder messages;
    QPointer<ReferenceWindow> window_;
};

// The loop adds and saves two warehouses; their numbers come out 01 then 02, and the quote in the
// first name is stored as typed, as the count with the name bound as a parameter shows.
TEST_F(ReferenceWindowTest, AWarehouseIsNumberedNamedOnceAndEditedInPlace) {
    ReferenceWindow* w = open("TInitLibBoxInfoForm");
    EditGrid* grid = w->grid();
    for (const char* name : {"一号'库", "二号库"}) {
        click(w, "BitBtn1");
        const int row = rowsOf(grid)->pendingRow();
        typeCell(grid, row, u("仓库名称"), u(name));
        messages.expect(u("仓库信息已经保存!"));
        click(w, "BitBtn2");
    }
    EXPECT_EQ(messages.shown().back().icon, MessageRequest::Icon::None);
    EXPECT_EQ(rowCount(u("仓库信息表"), u("仓库编号 = '01' AND 仓库名称 = ?"), {u("一号'库")}), 1);
    EXPECT_EQ(rowCount(u("仓库信息表"), u("仓库编号 = '02'")), 1);
    EXPECT_EQ(operationLogTexts(), QStringList({u("新增仓库信息!01"), u("新增仓库信息!02")}));

    // A saved warehouse keeps its name; its other columns are stored when the cursor moves on.
    EXPECT_FALSE(isEditable(grid, 0, u("仓库名称")));
    typeCell(grid, 0, u("仓管员"), u("王五"));
    // Moving the current row to 1 is what stores the keeper typed into row 0; it also leaves row
    // 1, warehouse 02, current for the deletes below.
    grid->setCurrentRow(1);
    EXPECT_EQ(rowCount(u("仓库信息表"), u("仓管员 = '王五' AND 仓库编号 = '01'")), 1);

    // Answering no leaves both rows; answering yes deletes the current row, so the log names 02.
    messages.expect(u("您真的要删除该仓库吗？"), false);
    click(w, "BitBtn3");
    EXPECT_EQ(rowCount(u("仓库信息表")), 2);
    messages.expect(u("您真的要删除该仓库吗？"), true);
    click(w, "BitBtn3");
    EXPECT_EQ(operationLogTexts().constLast(), u("删除仓库信息,仓库编号是:02"));
}

// Warehouse 02 is picked in the master list before adding, so the new bin takes that warehouse's
// code and its name 二库.
TEST_F(ReferenceWindowTest, ABinBelongsToTheWarehouseSelected) {
    addWarehouse("01", "一库");
    addWarehouse("02", "二库");
    ReferenceWindow* w = open("TInitStorageInfoForm");
    w->masterList()->setCurrentRow(1);
    click(w, "BitBtn1");
    typeCell(w->grid(), 0, u("仓位名称"), u("A-1"));
    messages.expect(u("仓位信息已经保存！"));
    click(w, "BitBtn2");
    EXPECT_EQ(
        rowCount(u("仓位信息表"), u("仓位名称 = 'A-1' AND 仓库编号 = '02' AND 仓库名称 = '二库'")),
        1);
    // The grid lists only the bins of the selected warehouse: one under 02, none after switching
    // to 01. Saving a bin writes no operation log.
    EXPECT_EQ(w->grid()->model()->rowCount(), 1);
    w->masterList()->setCurrentRow(0);
    EXPECT_EQ(w->grid()->model()->rowCount(), 0);
    EXPECT_TRUE(operationLogTexts().isEmpty());
}

// Departments and suppliers share the 部门信息 table, told apart by 类别, yet each kind numbers on its
// own: the first department is 001, the first supplier 101.
TEST_F(ReferenceWindowTest, DepartmentsAndSuppliersNumberApartAndLeaveNoNamelessRows) {
    const struct {
        const char* window;
        const char* kind;
        const char* firstCode;
        const char* saved;
        const char* log;
        const char* missing;
    } cases[] = {
        {"TInitDeptInfoForm", "内部部门", "001", "物品信息保存成功!可以按新增继续增加信息",
         "新增部门信息!001", "部门名称不能为空!"},
        {"TInitClientInfoForm", "供应商", "101", "供销商信息保存成功!可以按新增继续增加信息",
         "新增加供应商,编号是:101", "公司名称不能为空!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        ReferenceWindow* w = open(c.window);
        click(w, "BitBtn1");
        EXPECT_EQ(w->rows()->pendingValues().value(u("单位编号")).toString(), u(c.firstCode));
        typeCell(w->grid(), 0, u("单位名称"), u("华'达"));
        messages.expect(u(c.saved));
        click(w, "BitBtn2");
        EXPECT_EQ(operationLogTexts().constLast(), u(c.log));

        // A row without a name is not stored; one left nameless by an older version is
        // removed when the window closes.
        click(w, "BitBtn1");
        // A name made of a space plus an ideographic space counts as blank: the save is refused,
        // the kind still has one row and the pending row stays new.
        typeCell(w->grid(), 1, u("单位名称"), u(" \u3000"));
        messages.expect(u(c.missing));
        click(w, "BitBtn2");
        EXPECT_EQ(rowCount(u("部门信息"), u("类别 = ?"), {u(c.kind)}), 1);
        EXPECT_TRUE(w->rows()->pendingIsNew());
        // Inserted with code 999 and no name; the count after the close shows it gone while the
        // saved row stays.
        Sql::insert(u("部门信息"), {{u("单位编号"), u("999")}, {u("类别"), u(c.kind)}});
        messages.expect(u("数据还没有保存,真的要退出吗？"));
        w->close();
        EXPECT_EQ(rowCount(u("部门信息"), u("类别 = ?"), {u(c.kind)}), 1);
    }
    // One named row per kind survives, and each kind logged only its first save.
    EXPECT_EQ(rowCount(u("部门信息")), 2);
    EXPECT_EQ(operationLogTexts().size(), 2);
}

// The same phrase, quote included, is saved twice; the second save is refused and the pending row
// stays new with its text cleared, so one row and one log entry exist.
TEST_F(ReferenceWindowTest, ADuplicateSummaryIsRefusedAndItsTextErased) {
    ReferenceWindow* w = open("TInitBessInfoForm");
    EditGrid* grid = w->grid();
    for (bool duplicate : {false, true}) {
        click(w, "BitBtn1");
        typeCell(grid, rowsOf(grid)->pendingRow(), u("帐务摘要"), u("工程'甲"));
        messages.expect(duplicate ? u("该摘要信息已经存在,不用再增加!")
                                  : u("信息保存成功，按新增继续增加摘要信息!"));
        click(w, "BitBtn2");
    }
    EXPECT_EQ(rowCount(u("帐务摘要")), 1);
    EXPECT_TRUE(rowsOf(grid)->pendingIsNew());
    EXPECT_EQ(rowsOf(grid)->pendingValues().value(u("帐务摘要")).toString(), u(""));
    EXPECT_EQ(operationLogTexts(), QStringList{u("新增加业务摘要:工程'甲")});
}

// One row is seeded in every table these windows edit, so each window has something to delete. The
// session operator is a registered operator whose category is 操作员, not an administrator.
TEST_F(ReferenceWindowTest, OnlyAnAdministratorDeletes) {
    addWarehouse("01", "一库");
    Sql::insert(u("仓位信息表"), {{u("仓位名称"), u("A")}, {u("仓库编号"), u("01")}});
    Sql::insert(u("物品类别"), {{u("物品分类编号"), u("001")}, {u("物品类别"), u("五金")}});
    Sql::insert(u("物品资料表"), {{u("物品编号"), u("0010001")}, {u("物品类别"), u("五金")}});
    Sql::insert(u("部门信息"),
                {{u("单位编号"), u("001")}, {u("单位名称"), u("甲")}, {u("类别"), u("内部部门")}});
    Sql::insert(u("部门信息"),
                {{u("单位编号"), u("101")}, {u("单位名称"), u("乙")}, {u("类别"), u("供应商")}});
    Sql::insert(u("帐务摘要"), {{u("帐务摘要"), u("工程")}});
    Sql::insert(u("操作员信息表"), {{u("操作员代号"), u("0001")},
                                    {u("操作员姓名"), u("张三")},
                                    {u("操作员类别"), u("操作员")}});
    Session::setOperatorName(u("张三"));
    const struct {
        const char* window;
        const char* table;
        const char* refusal;
    } cases[] = {
        {"TInitLibBoxInfoForm", "仓库信息表", "只有管理员才能进行数据删除操作!!"},
        {"TInitStorageInfoForm", "仓位信息表", "只有管理员才能进行数据删除操作!!"},
        {"TInitProdObjectInfoForm", "物品类别", "只有管理员才能进行数据删除操作!!"},
        {"TInitProduceInfoForm", "物品资料表", "只有管理员才能进行物品资料删除操作!!"},
        {"TInitDeptInfoForm", "部门信息", "只有管理员才能进行数据删除操作!!"},
        {"TInitClientInfoForm", "部门信息", "只有管理员才能进行数据删除操作!!"},
        {"TInitBessInfoForm", "帐务摘要", "只有管理员才能进行数据删除操作!!"},
    };
    // The count is taken per case because the department and supplier windows share one table; the
    // goods window has its own refusal text.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        const int before = rowCount(u(c.table));
        ReferenceWindow* w = open(c.window);
        messages.expect(u(c.refusal));
        click(w, "BitBtn3");
        EXPECT_EQ(rowCount(u(c.table)), before);
        // Deleting here keeps one window open at a time; window_ then reads null, so TearDown does
        // not delete it again.
        delete w;
    }
    EXPECT_TRUE(operationLogTexts().isEmpty());
}

TEST_F(ReferenceWindowTest, ACategoryTakesItsWarehouseFromThePicker) {
    addWarehouse("01", "一库");
    addWarehouse("02", "二库");
    ReferenceWindow* w = open("TInitProdObjectInfoForm");
    EditGrid* grid = w->grid();
    EXPECT_FALSE(isEditable(grid, 0, u("物品类别")));
    click(w, "BitBtn1");
    EXPECT_EQ(rowsOf(grid)->pendingValues().value(u("物品分类编号")).toString(), u("001"));
    typeCell(grid, 0, u("物品类别"), u("五金"));

    // When the picker opens, the script double-clicks row 1 of its warehouse list, 二库, which
    // follows 一库.
    ModalScript modal;
    modal.expect(u("TListLibBoxToProObjecForm"),
                 [](QDialog& picker) { doubleClickRow(picker.findChild<DataGrid*>()->view(), 1); });
    // Commits the typed category before F1 on the grid view opens the warehouse picker, so the row
    // holds the category when the picker returns.
    grid->commitEdits();
    QTest::keyClick(grid->view(), Qt::Key_F1);
    EXPECT_EQ(modal.opened(), QStringList{u("TListLibBoxToProObjecForm")});

    messages.expect(u("物品类别信息已经保存!"));
    click(w, "BitBtn2");
    EXPECT_EQ(messages.shown().back().title, u("提示框"));
    // The saved category carries its number, the typed name and the picked warehouse; the log
    // joins number and name.
    EXPECT_EQ(rowCount(u("物品类别"),
                       u("物品分类编号 = '001' AND 物品类别 = '五金' AND 所在仓库 = '二库'")),
              1);
    EXPECT_EQ(operationLogTexts(), QStringList{u("新增物品类别信息:001 五金")});
}

// The company window uses line edits, not a grid. BitBtn1 stores their values, and the quote in
// the name is stored as typed.
TEST_F(ReferenceWindowTest, CompanyInformationIsSavedFromItsBoxes) {
    QPointer<QDialog> w = createReferenceWindow(u("TInitCompanyInfoForm"), nullptr);
    showActive(w);
    auto* name = w->findChild<QLineEdit*>(u("DBEdit1"));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->accessibleName(), u("公司名称"));
    typeText(name, u("恒昶'公司"));
    // DBEdit5 holds the 公司电传 column.
    typeText(w->findChild<QLineEdit*>(u("DBEdit5")), u("0571-8"));
    click(w, "BitBtn1");
    EXPECT_EQ(rowCount(u("公司信息"), u("公司名称 = ? AND 公司电传 = '0571-8'"), {u("恒昶'公司")}),
              1);
    EXPECT_EQ(operationLogTexts(), QStringList{u("设置公司信息")});
    delete w.data();
}

// Each 新增 leaves the name cell ready: a name typed right after it (keys, or Chinese from an
// input method) is the name stored.
TEST_F(ReferenceWindowTest, EachNewRowTakesTheNameTypedRightAfterAdding) {
    const struct {
        const char* window;
        const char* kind;
        const char* saved;
        const char* missing;
    } cases[] = {
        {"TInitDeptInfoForm", "内部部门", "物品信息保存成功!可以按新增继续增加信息",
         "部门名称不能为空!"},
        {"TInitClientInfoForm", "供应商", "供销商信息保存成功!可以按新增继续增加信息",
         "公司名称不能为空!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        ReferenceWindow* w = open(c.window);
        // typeAtFocus types straight after adding, with no cell chosen; the names include a Latin
        // one.
        for (const char* name : {"甲公司", "Acme", "丙公司"}) {
            click(w, "BitBtn1");
            typeAtFocus(u(name));
            messages.expect(u(c.saved));
            click(w, "BitBtn2");
        }
        EXPECT_EQ(rowCount(u("部门信息"),
                           u("类别 = ? AND 单位名称 IN ('甲公司', 'Acme', '丙公司')"), {u(c.kind)}),
                  3);

        // Saved with nothing typed: refused, and the name cell is ready for the name.
        click(w, "BitBtn1");
        messages.expect(u(c.missing));
        click(w, "BitBtn2");
        EXPECT_EQ(messages.shown().back().title, u("提示信息"));
        typeAtFocus(u("丁公司"));
        messages.expect(u(c.saved));
        click(w, "BitBtn2");
        // Four named rows of the kind: the three from the loop and the one saved after the
        // refusal.
        EXPECT_EQ(rowCount(u("部门信息"), u("类别 = ? AND 单位名称 <> ''"), {u(c.kind)}), 4);
        w->close();
    }
}

// A cell editor takes no more than its table column holds, so what the user sees is stored.
TEST_F(ReferenceWindowTest, ACellTakesNoMoreThanItsColumnHolds) {
    ReferenceWindow* w = open("TInitDeptInfoForm");
    click(w, "BitBtn1");
    // 60 characters are typed, and the open editor shows only 50; the stored name is those 50.
    typeCell(w->grid(), 0, u("单位名称"), QString(60, u'部'));
    const QLineEdit* editor = openEditor(w->grid()->view());
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->text(), QString(50, u'部'));
    messages.expect(u("物品信息保存成功!可以按新增继续增加信息"));
    click(w, "BitBtn2");
    EXPECT_EQ(rowCount(u("部门信息"), u("单位名称 = ?"), {QString(50, u'部')}), 1);
}

// Screen readers and UI automation find every control of these windows by a name: the label
// beside it, its caption, or for a grid (both its parts) the list it shows.
TEST_F(ReferenceWindowTest, EveryControlHasAName) {
    // A warehouse and a category are seeded so the list windows have rows to show.
    addWarehouse("01", "一库");
    Sql::insert(u("物品类别"), {{u("物品分类编号"), u("001")}, {u("物品类别"), u("五金")}});
    QList<QDialog*> windows;
    for (const char* className :
         {"TInitLibBoxInfoForm", "TInitStorageInfoForm", "TInitProdObjectInfoForm",
          "TInitProduceInfoForm", "TInitDeptInfoForm", "TInitClientInfoForm", "TInitBessInfoForm",
          "TInitCompanyInfoForm"})
        windows << createReferenceWindow(u(className), nullptr);
    // The two picker dialogs are built directly; the summary picker is given a caller key.
    windows << new TListLibBoxToProObjecForm(nullptr)
            << new TListBinessNoteForm(nullptr, u("入库单"));
    for (QDialog* w : windows) {
        SCOPED_TRACE(w->objectName().toStdString());
        showActive(w);
        // unnamedControls returns the unnamed controls as text; comparing it with an empty string
        // prints them on failure.
        EXPECT_EQ(unnamedControls(w).toStdString(), "");
        delete w;
    }
}

// However a window is left (its close button, Esc, the close box), a pending row makes it ask:
// No keeps the window open with the row, Yes drops the row. Esc in the grid drops the row.
TEST_F(ReferenceWindowTest, LeavingWithAPendingRowAsksFirst) {
    const QString question = u("数据还没有保存,真的要退出吗？");
    // The three ways out: clicking BitBtn4, Esc on a button, and close().
    const std::function<void(ReferenceWindow*)> ways[] = {
        [](ReferenceWindow* w) { click(w, "BitBtn4"); },
        [](ReferenceWindow* w) {
            QTest::keyClick(w->findChild<QPushButton*>(u("BitBtn2")), Qt::Key_Escape);
        },
        [](ReferenceWindow* w) { w->close(); },
    };
    for (const auto& leave : ways) {
        ReferenceWindow* w = open("TInitClientInfoForm");
        click(w, "BitBtn1");
        typeCell(w->grid(), 0, u("单位名称"), u("华达"));
        // When answered no, the window stays open under a 警告信息 box and the typed name is still
        // pending; when answered yes it hides. No way stores the row.
        messages.expect(question, false);
        leave(w);
        ASSERT_TRUE(w->isVisible());
        EXPECT_EQ(messages.shown().back().title, u("警告信息"));
        EXPECT_EQ(w->rows()->pendingValues().value(u("单位名称")).toString(), u("华达"));
        messages.expect(question, true);
        leave(w);
        EXPECT_FALSE(w->isVisible());
    }
    EXPECT_EQ(rowCount(u("部门信息")), 0);

    // Here nothing is typed into the new row, so dropping it with Esc raises no box and leaves the
    // grid empty.
    ReferenceWindow* w = open("TInitClientInfoForm");
    click(w, "BitBtn1");
    QTest::keyClick(w->grid()->view(), Qt::Key_Escape);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->grid()->model()->rowCount(), 0);
    click(w, "BitBtn4"); // nothing pending: no question
    EXPECT_FALSE(w->isVisible());

    // The department window takes Esc anywhere as in the grid: the row is dropped, nothing
    // closes.
    w = open("TInitDeptInfoForm");
    click(w, "BitBtn1");
    typeCell(w->grid(), 0, u("单位名称"), u("总务部"));
    QTest::keyClick(w->findChild<QPushButton*>(u("BitBtn2")), Qt::Key_Escape);
    EXPECT_TRUE(w->isVisible());
    // A pendingRow of -1 means no row is pending any more.
    EXPECT_EQ(w->rows()->pendingRow(), -1);
    click(w, "BitBtn4");
    EXPECT_FALSE(w->isVisible());
}

// Leaving the company window with changed boxes asks too; once BitBtn1 has saved them, BitBtn2
// closes it with no question.
TEST_F(ReferenceWindowTest, ChangedCompanyBoxesAskBeforeTheWindowCloses) {
    QPointer<QDialog> w = createReferenceWindow(u("TInitCompanyInfoForm"), nullptr);
    showActive(w);
    auto* name = w->findChild<QLineEdit*>(u("DBEdit1"));
    typeText(name, u("恒昶"));
    messages.expect(u("数据还没有保存,真的要退出吗？"), false);
    QTest::keyClick(name, Qt::Key_Escape);
    ASSERT_TRUE(w->isVisible());
    click(w, "BitBtn1");
    click(w, "BitBtn2"); // saved: no question
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(rowCount(u("公司信息"), u("公司名称 = '恒昶'")), 1);
    delete w.data();
}

} // namespace
