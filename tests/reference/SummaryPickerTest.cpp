/*
 * Tests the summary-phrase picker reached through TListBinessNoteForm::choose and fillBox. Each
 * caller key yields the picked phrase and its focus rule, fillBox writes the phrase into the
 * caller's box, and phrases can be added and deleted inside the picker. SetUp seeds two phrases.
 * ModalScript answers each picker as it opens, so an expectation is queued before every call that
 * shows one.
 */
#include "WindowDriver.h"
#include "platform/widgets/support/ScriptedUi.h"
#include "reference/SummaryCallers.h"
#include "reference/TListBinessNoteForm.h"
#include "store/Sql.h"
#include "support/TestDatabase.h"

namespace {

QString u(const char* text) {
    return QString::fromUtf8(text);
}

class SummaryPickerTest : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        // Both phrases start with a use count of 3, which the first test finds unchanged after
        // choosing; the second phrase holds a quote.
        for (const char* phrase : {"工程甲", "生产单'7"})
            Sql::insert(u("帐务摘要"), {{u("帐务摘要"), u(phrase)}, {u("使用次数"), 3}});
    }
    // The picker as a user answers it: a double-click on the second phrase.
    void expectChoiceOfSecondPhrase() {
        modal.expect(u("TListBinessNoteForm"), [](QDialog& picker) {
            auto* grid = picker.findChild<EditGrid*>(u("DBGrid1"));
            ASSERT_TRUE(grid);
            doubleClickRow(grid->view(), 1);
        });
    }
    MessageRecorder messages;
    ModalScript modal;
};

TEST_F(SummaryPickerTest, EveryCallerKeyGetsThePhraseAndItsFocusRule) {
    const struct {
        const char* key;
        bool movesFocus;
    } cases[] = {
        {"入库单", true},         {"预算单录入", true},   {"预算单领料查询", false},
        {"工程领料汇总", false},  {"出库单", true},       {"工程出库单", true},
        {"入库退出单", true},     {"调拨单", true},       {"出库退回单", true},
        {"直拨单", true},         {"盘盈盘损单", true},   {"委外加工入库单", true},
        {"委外加工出库单", true}, {"库存物品查询", true}, {"帐单统计", true},
    };
    // The equal sizes tie this table to summaryCallers, so a key added there without a case here
    // fails.
    ASSERT_EQ(summaryCallers().size(), std::size(cases));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        expectChoiceOfSecondPhrase();
        const auto choice = TListBinessNoteForm::choose(nullptr, u(c.key));
        ASSERT_TRUE(choice);
        EXPECT_EQ(choice->text, u("生产单'7"));
        EXPECT_EQ(choice->movesFocus, c.movesFocus);
    }
    expectChoiceOfSecondPhrase();
    EXPECT_FALSE(TListBinessNoteForm::choose(nullptr, u("未知窗口")));
    // Choosing leaves every use count at 3.
    EXPECT_EQ(rowCount(u("帐务摘要"), u("使用次数 = 3")), 2);
}

TEST_F(SummaryPickerTest, TheChosenPhraseFillsTheCallersBox) {
    QWidget caller;
    auto* box = new QLineEdit(&caller);
    box->setObjectName(u("cxTextEdit6"));
    auto* other = new QLineEdit(&caller);
    showActive(&caller);
    other->setFocus();
    expectChoiceOfSecondPhrase();
    // The box is filled and takes focus although another edit had it, as the 入库单 key moves focus.
    TListBinessNoteForm::fillBox(&caller, u("入库单"), box);
    EXPECT_EQ(box->text(), u("生产单'7"));
    EXPECT_EQ(caller.focusWidget(), box);
}

TEST_F(SummaryPickerTest, PhrasesAreAddedHereAndADuplicateIsDropped) {
    modal.expect(u("TListBinessNoteForm"), [this](QDialog& picker) {
        auto* grid = picker.findChild<EditGrid*>(u("DBGrid1"));
        click(&picker, "BitBtn1");
        // BitBtn1 stays disabled while a row is pending and is enabled again after a save.
        EXPECT_FALSE(picker.findChild<QPushButton*>(u("BitBtn1"))->isEnabled());
        typeCell(grid, rowsOf(grid)->pendingRow(), u("帐务摘要"), u("工程甲"));
        messages.expect(u("该摘要信息已经存在,不用再增加!"));
        click(&picker, "BitBtn2");
        // The duplicate is dropped rather than kept pending, leaving only the two seeded rows.
        EXPECT_EQ(rowsOf(grid)->pendingRow(), -1);
        EXPECT_EQ(grid->model()->rowCount(), 2);

        click(&picker, "BitBtn1");
        typeCell(grid, rowsOf(grid)->pendingRow(), u("帐务摘要"), u("工程乙"));
        click(&picker, "BitBtn2");
        EXPECT_TRUE(picker.findChild<QPushButton*>(u("BitBtn1"))->isEnabled());

        // Deleting asks first and logs the phrase.
        grid->setCurrentRow(2);
        messages.expect(u("您真的要删除该摘要信息吗？"), true);
        click(&picker, "BitBtn3");
    });
    // The script picks no phrase, so choose returns none; the add and the delete leave two rows
    // and two log lines.
    EXPECT_FALSE(TListBinessNoteForm::choose(nullptr, u("入库单")));
    EXPECT_EQ(rowCount(u("帐务摘要")), 2);
    EXPECT_EQ(operationLogTexts(),
              QStringList({u("新增加业务摘要:工程乙"), u("删除业务摘要:工程乙")}));
}

} // namespace
