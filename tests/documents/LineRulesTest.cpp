/*
 * Checks the per-kind line checks: each case pairs a document kind with a line draft and the
 * message firstFailedCheck should give back, where an empty message means the draft may be stored.
 * A second test checks the severity and the field focus of a refusal for exceeding the stock.
 */
#include "documents/LineRules.h"
#include "documents/DocumentKinds.h"

#include <gtest/gtest.h>

namespace {

using namespace DocumentKinds;

// The cases show the order of the checks and where their limits lie. Inbound checks item, then
// price, then quantity. Outbound and project issue check quantity first. An inbound quantity of
// 0.00004 is refused like a missing one, but -2 passes. A return above the stock of 3 is refused,
// while an equal one passes. A transfer of 3.0004 against 3.0 passes, but 3.001 is refused.
TEST(LineRules, EachKindRefusesAnIncompleteLineWithItsOwnMessage) {
    const struct {
        const DocumentKind& kind;
        // The draft fields, in order, are item code, item name, price text, quantity text, an
        // optional stock figure and, for project issue, the codes already chosen.
        LineDraft draft;
        const char* message; // "" when the line may be stored
    } cases[] = {
        {inboundNote(), {"", "", "1", "1", {}}, "请选择物品然后再按本按钮保存!"},
        {inboundNote(), {"0010001", "螺栓", "", "1", {}}, "请输入物品的单价,再按本按钮保存!"},
        {inboundNote(),
         {"0010001", "螺栓", "1", "0.00004", {}},
         "请输入入库的物品数量,再按本按钮保存!"},
        {inboundNote(), {"0010001", "螺栓", "1", "-2", {}}, ""},
        // The outbound note asks for the quantity before the item.
        {outboundNote(), {"", "", "2.5", "", 3.0}, "请输入物品数量!"},
        {outboundNote(), {"0010001", "螺栓", "2.5", "9", 3.0}, ""}, // above stock: warned only
        {inboundReturnNote(),
         {"0010001", "螺栓", "2", "4", 3.0},
         "退出数量不能大于库存数量,请查清楚!"},
        {inboundReturnNote(), {"0010001", "螺栓", "2", "3", 3.0}, ""},
        {outboundReturnNote(), {"0010001", "螺栓", "2.5", "0", {}}, ""},
        {outboundReturnNote(),
         {"0010001", "螺栓", "2.5", "", {}},
         "请输入物品的数量,再按本按钮保存!"},
        {transferNote(), {"0010001", "螺栓", "2.5", "3.0004", 3.0}, ""}, // shown as 3.000
        {transferNote(),
         {"0010001", "螺栓", "2.5", "3.001", 3.0},
         "调拨数量大于库存数量,请查清楚!"},
        {directIssueNote(), {"", "手写物品", "2", "1", {}}, ""},
        {directIssueNote(), {"", "", "2", "1", {}}, "请选择物品然后按本按钮保存!"},
        {stocktakingNote(),
         {"0010001", "螺栓", "abc", "1", {}},
         "请输入物品的单价,再按本按钮保存!"},
        {stocktakingNote(), {"0010001", "螺栓", "1", "0", {}}, ""},
        {projectIssueNote(), {"", "", "", "0", 3.0}, "请输入物品数量!"},
        {projectIssueNote(), {"", "", "", "1", 3.0}, "请选择物品然后再按本按钮保存!"},
        {projectIssueNote(),
         {"0010002", "螺母", "", "1", 3.0, {"0010001", "0010002"}},
         "该物品已经被选择过, 不能重复选择!"},
        {projectIssueNote(), {"0010002", "螺母", "", "9", 3.0, {"0010001"}}, ""}, // warned only
    };
    for (const auto& c : cases) {
        // Naming the kind and the expected message in the trace identifies which case failed.
        SCOPED_TRACE(c.kind.name.toStdString() + " " + c.message);
        auto failed = firstFailedCheck(c.kind.lineRules, c.draft);
        // A draft with no failed check is compared as an empty QString, so it matches the cases
        // whose message is "".
        EXPECT_EQ(failed ? failed->message : QString(), QString::fromUtf8(c.message));
    }
}

TEST(LineRules, StockRefusalsUseTheErrorBox) {
    // A transfer of 5 against a stock of 1 must fail on the stock check.
    auto failed = firstFailedCheck(transferNote().lineRules, {"0010001", "螺栓", "1", "5", 1.0});
    ASSERT_TRUE(failed.has_value());
    EXPECT_EQ(failed->severity, DocumentRefusal::Severity::Error);
    // The refusal sends the focus back to the quantity field.
    EXPECT_EQ(failed->focus, LineCheck::Focus::Quantity);
}

} // namespace
