#include "ProjectFixture.h"

#include "projects/IssueSummary.h"
#include "store/Sql.h"

namespace {

class IssueSummary : public ProjectFixture {};

TEST_F(IssueSummary, ComparesTheBudgetWithWhatWasIssuedUpToTheEndDay) {
    addItem("0010001", "螺栓");
    addItem("0010002", "螺母");
    addItem("0010003", "垫圈");
    saveNewBudget(header("P1", "工程甲"), {line("0010001", 10, 1.5), line("0010002", 4, 0.125)});
    addOutbound("00000001", "2026-12-10", "工程甲", {{"0010001", 8, "12.00"}});
    // Stamped late on the end day: counted.
    addOutbound("00000002", "2026-12-12T16:00:00", "工程甲",
                {{"0010001", 3, "4.50"}, {"0010003", 2, "1.00"}});
    addOutbound("00000003", "2026-12-13", "工程甲", {{"0010002", 4, "0.50"}});  // after the end
    addOutbound("00000004", "2026-12-10", "工程甲 ", {{"0010002", 1, "0.13"}}); // other name
    // The same item issued under another name forms a group of its own; the groups add up.
    addOutbound("00000005", "2026-12-11", "工程甲", {{"0010001", 1, "1.00"}});
    Sql::exec(
        QStringLiteral("UPDATE 出库单明细表 SET 物品名称 = '旧名' WHERE 出库单编号 = '00000005'"));

    const std::vector<IssueSummaryRow> rows = issueSummary("工程甲", QDate(2026, 12, 12));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].item, "0010001");
    EXPECT_DOUBLE_EQ(rows[0].issuedQuantity, 12);
    EXPECT_EQ(rows[0].issuedAmount.toString(2), "17.50");
    EXPECT_EQ(rows[0].budgetAmount().toString(2), "15.00");
    EXPECT_DOUBLE_EQ(rows[0].difference(), -2);

    EXPECT_EQ(rows[1].item, "0010002"); // never issued
    EXPECT_DOUBLE_EQ(rows[1].issuedQuantity, 0);
    EXPECT_DOUBLE_EQ(rows[1].difference(), 4);
    EXPECT_EQ(rows[1].budgetAmount().toString(2), "0.50");

    EXPECT_EQ(rows[2].item, "0010003"); // issued outside the budget
    EXPECT_DOUBLE_EQ(rows[2].budgetQuantity, 0);
    EXPECT_EQ(rows[2].name, "出库名");
    EXPECT_DOUBLE_EQ(rows[2].difference(), -2);
}

} // namespace
