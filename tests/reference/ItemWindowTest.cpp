/*
 * Drives the item window TInitProduceInfoForm. Items are numbered from the selected category's
 * code and its last number, saved with 新增 and 保存, changed with BitBtn5 and deleted with BitBtn3,
 * and each message is checked through MessageRecorder. The fixture seeds two categories, only 001
 * with a warehouse, and reads category 001's last number back from the store to see when a number
 * is used up. Further tests cover Tab order across the grid's fixed and scrolling parts and the
 * width of the fixed number column.
 */
#include "WindowDriver.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/support/ScriptedUi.h"
#include "reference/TInitProduceInfoForm.h"
#include "store/Sql.h"
#include "support/TestDatabase.h"

#include <QHeaderView>
#include <QPointer>

namespace {

QString u(const char* text) {
    return QString::fromUtf8(text);
}

class ItemWindowTest : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        // Category 001 has warehouse 一库, which its new items take as default; category 002 has no
        // warehouse and no items.
        Sql::insert(u("物品类别"), {{u("物品分类编号"), u("001")},
                                    {u("物品类别"), u("五金")},
                                    {u("所在仓库"), u("一库")}});
        Sql::insert(u("物品类别"), {{u("物品分类编号"), u("002")}, {u("物品类别"), u("电料")}});
        window_ = new TInitProduceInfoForm(nullptr);
        showActive(window_);
    }
    void TearDown() override {
        // window_ is a QPointer, so the delete is a no-op when the window is already gone.
        delete window_.data();
        DatabaseTest::TearDown();
    }

    EditGrid* grid() const { return window_->grid(); }
    RowsModel* rows() const { return window_->rows(); }
    // The row index of the item being entered.
    int pending() const { return rows()->pendingRow(); }

    void addItem(const char* name, const char* unit) {
        click(window_, "BitBtn1");
        typeCell(grid(), pending(), u("物品名称"), u(name));
        typeCell(grid(), pending(), u("物品单位"), u(unit));
        messages.expect(u("物品信息保存成功!可以按新增继续增加物品资料"));
        click(window_, "BitBtn2");
    }
    // Category 001's last used item number, which a successful save advances.
    static QString lastNumber() {
        return Sql::scalar(u("SELECT 最后编号 FROM 物品类别 WHERE 物品分类编号 = '001'"))
            .toString();
    }

    MessageRecorder messages;
    QPointer<TInitProduceInfoForm> window_;
};

TEST_F(ItemWindowTest, NewItemsAreNumberedInTheSelectedCategory) {
    click(window_, "BitBtn1");
    EXPECT_FALSE(window_->masterList()->isEnabled());
    Row draft = rows()->pendingValues();
    // The draft number is category code 001 followed by the next number 0001.
    EXPECT_EQ(draft.value(u("物品编号")).toString(), u("0010001"));
    EXPECT_EQ(draft.value(u("默认仓库")).toString(), u("一库"));
    EXPECT_FALSE(isEditable(grid(), pending(), u("物品编号")));

    // With name and unit empty, the save is refused with an information icon and the draft stays
    // as row 0.
    messages.expect(u("物品名称和单位不能为空!"));
    click(window_, "BitBtn2");
    EXPECT_EQ(messages.shown().back().icon, MessageRequest::Icon::Information);
    EXPECT_EQ(pending(), 0); // still being entered

    // The apostrophe checks that a name with a quote is stored and logged intact.
    typeCell(grid(), pending(), u("物品名称"), u("O'Ring 圈"));
    typeCell(grid(), pending(), u("物品单位"), u("个"));
    messages.expect(u("物品信息保存成功!可以按新增继续增加物品资料"));
    click(window_, "BitBtn2");
    EXPECT_EQ(lastNumber(), u("0001"));
    EXPECT_TRUE(window_->masterList()->isEnabled());
    // Once saved, the row is no longer editable.
    EXPECT_FALSE(isEditable(grid(), 0, u("物品名称")));
    EXPECT_EQ(operationLogTexts(), QStringList{u("新增物品信息:0010001 O'Ring 圈")});

    // An abandoned new item uses up no number; a clicked item is copied into the next.
    QTest::mouseClick(grid()->view()->viewport(), Qt::LeftButton, {},
                      grid()->view()->visualRect(grid()->model()->index(0, 4)).center());
    // The click on column 4 of row 0 selects the saved item; then 新增 followed by Esc drops the
    // draft, leaving one row.
    click(window_, "BitBtn1");
    QTest::keyClick(grid()->view(), Qt::Key_Escape);
    EXPECT_EQ(grid()->model()->rowCount(), 1);
    click(window_, "BitBtn1");
    draft = rows()->pendingValues();
    // 0010002 is one past the saved item, so the dropped draft used up no number; the name was
    // copied from the clicked item.
    EXPECT_EQ(draft.value(u("物品编号")).toString(), u("0010002"));
    EXPECT_EQ(draft.value(u("物品名称")).toString(), u("O'Ring 圈"));
    // Saving the copy is refused because an item with the same full name exists, and the message
    // names that item's number.
    messages.expect(u("物品资料表已存在相同全称的物品。物品编号： 0010001"));
    click(window_, "BitBtn2");
}

TEST_F(ItemWindowTest, AChangeReachesTheStockAndADeleteRemovesIt) {
    addItem("螺栓", "个");
    // Two stock rows for the item, one in each warehouse.
    for (const char* warehouse : {"一库", "二库"})
        Sql::insert(
            u("物品库存表"),
            {{u("物品编号"), u("0010001")}, {u("物品名称"), u("螺栓")}, {u("仓库"), u(warehouse)}});

    // BitBtn5 turns on modify mode, in which the category cell stays locked.
    click(window_, "BitBtn5");
    EXPECT_FALSE(isEditable(grid(), 0, u("物品类别")));
    typeCell(grid(), 0, u("物品名称"), u("螺栓 M8"));
    typeCell(grid(), 0, u("默认仓位"), u("B-2"));
    messages.expect(u("物品资料信息与物品库存信息、业务流水信息同步被修改！"));
    click(window_, "BitBtn2");
    // Both stock rows took the new name and bin.
    EXPECT_EQ(rowCount(u("物品库存表"), u("物品名称 = '螺栓 M8' AND 仓位 = 'B-2'")), 2);
    EXPECT_EQ(operationLogTexts().constLast(), u("修改物品信息:0010001 螺栓 M8"));
    // A change uses no new number.
    EXPECT_EQ(lastNumber(), u("0001"));

    // Answering yes to the confirmation deletes the item's row and its stock rows.
    messages.expect(u("您真的要删除该物品的资料和库存数据吗？"), true);
    click(window_, "BitBtn3");
    EXPECT_EQ(rowCount(u("物品资料表")), 0);
    EXPECT_EQ(rowCount(u("物品库存表")), 0);
    EXPECT_EQ(operationLogTexts().constLast(), u("删除物品资料和库存:0010001 螺栓 M8"));

    // With nothing left, the confirmation is still asked, then a second message reports that
    // nothing can be deleted.
    messages.expect(u("您真的要删除该物品的资料和库存数据吗？"), true);
    messages.expect(u("没有记录可以删除了,请查清楚!"));
    click(window_, "BitBtn3");
}

TEST_F(ItemWindowTest, ASecondModifyReportsItIsAlreadyOn) {
    addItem("螺栓", "个");
    click(window_, "BitBtn5");
    QTest::keyClick(grid()->view(), Qt::Key_Escape);
    messages.expect(u("您已在修改状态，可以进行物品资料的修改了！"));
    // After Esc, a second BitBtn5 reports that modify mode is already on.
    click(window_, "BitBtn5");
    // Choosing another category shows its items.
    window_->masterList()->setCurrentRow(1);
    EXPECT_EQ(grid()->model()->rowCount(), 0);
}

// Tab leads from the item name in the fixed columns on into the scrolling ones and back.
TEST_F(ItemWindowTest, TabMovesAlongTheRowAcrossTheFixedColumns) {
    click(window_, "BitBtn1");
    // Name, spec and unit are typed in turn, each followed by Tab.
    for (const char* text : {"螺栓", "盒装", "个"}) {
        typeAtFocus(u(text));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // The three Tabs end in 替换号码, inside the scrolling view.
    EXPECT_EQ(grid()->view()->currentIndex().column(), grid()->columnOf(u("替换号码")));
    EXPECT_TRUE(grid()->view()->isAncestorOf(QApplication::focusWidget()));
    // Three Backtabs lead back to 物品名称 in the fixed part, viewOf(0).
    for (int back = 0; back < 3; ++back)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(grid()->view()->currentIndex().column(), grid()->columnOf(u("物品名称")));
    EXPECT_TRUE(grid()->viewOf(0)->isAncestorOf(QApplication::focusWidget()));

    messages.expect(u("物品信息保存成功!可以按新增继续增加物品资料"));
    click(window_, "BitBtn2");
    // The typed values landed in 物品名称, 物品规格 and 物品单位.
    EXPECT_EQ(
        rowCount(u("物品资料表"), u("物品名称 = '螺栓' AND 物品规格 = '盒装' AND 物品单位 = '个'")),
        1);
}

// A new item's number shows whole even where the list was fitted to its title alone (an empty
// category) and the digits of the cells are wider than the title.
TEST_F(ItemWindowTest, ANewItemsNumberIsNotCutOff) {
    window_->masterList()->setCurrentRow(1);
    QTableView* fixedPart = grid()->viewOf(0);
    // The header keeps the normal font while the cells get double the point size, so the cell
    // digits are wider than the header title.
    fixedPart->horizontalHeader()->setFont(fixedPart->font());
    QFont wide = fixedPart->font();
    wide.setPointSize(wide.pointSize() * 2);
    fixedPart->setFont(wide);
    click(window_, "BitBtn1");
    const QModelIndex number = grid()->model()->index(0, 0);
    // The first number of category 002.
    EXPECT_EQ(number.data().toString(), u("0020001"));
    // Column 0 must be at least as wide as the number needs, and the fixed part wide enough for
    // its three columns.
    EXPECT_GE(fixedPart->columnWidth(0), fixedPart->sizeHintForIndex(number).width());
    EXPECT_GE(fixedPart->width(),
              fixedPart->columnWidth(0) + fixedPart->columnWidth(1) + fixedPart->columnWidth(2));
}

} // namespace
