/*
 * Tests the stock alarm and stocktake statements against a test database. addStock writes a 物品库存表
 * row holding only the fields these reports read. listed runs a statement and reduces each row to
 * code@warehouse, in result order, so each test compares plain key lists.
 */
#include "platform/results/QueryStatement.h"
#include "reports/StockAlarm.h"
#include "reports/Stocktake.h"
#include "support/TestDatabase.h"

#include <QSqlQuery>

namespace {

// Fields left out default to empty text or zero.
struct StockRow {
    QString code;
    QString category;
    QString warehouse;
    double quantity = 0;
    double maximum = 0;
    double minimum = 0;
};

void addStock(const StockRow& row) {
    Sql::insert(QStringLiteral("物品库存表"), {{QStringLiteral("物品编号"), row.code},
                                               {QStringLiteral("物品类别"), row.category},
                                               {QStringLiteral("仓库"), row.warehouse},
                                               {QStringLiteral("物品数量"), row.quantity},
                                               {QStringLiteral("最高库存限额"), row.maximum},
                                               {QStringLiteral("最低库存限额"), row.minimum}});
}

// code@warehouse of each row, in the statement's order.
QStringList listed(const Sql::Statement& statement) {
    QSqlQuery rows = Sql::exec(statement);
    QStringList keys;
    while (rows.next())
        keys << rows.value(QStringLiteral("物品编号")).toString() + u'@' +
                    rows.value(QStringLiteral("仓库")).toString();
    return keys;
}

using StockReports = DatabaseTest;

TEST_F(StockReports, AQuantityOutsideDifferingLimitsAlarms) {
    // The cases show the rule: a quantity alarms only when it is below the minimum or above the
    // maximum and the two limits differ. A quantity equal to a limit never alarms, and with limits
    // 0 and 0 or 3 and 3 nothing alarms, even at -5 or 7.
    const struct {
        double quantity, maximum, minimum;
        bool alarms;
    } cases[] = {
        {1, 10, 2, true},   {11, 10, 2, true}, {2, 10, 2, false},
        {10, 10, 2, false}, {5, 10, 2, false}, {0, 0, 0, false},
        {-5, 0, 0, false},  {7, 3, 3, false},  {-1, 10, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.quantity << " in " << c.minimum << ".." << c.maximum);
        // The table is emptied for each case, so the count reflects that case's row alone.
        Sql::exec({QStringLiteral("DELETE FROM 物品库存表"), {}});
        addStock({.code = "0010001",
                  .warehouse = "一库",
                  .quantity = c.quantity,
                  .maximum = c.maximum,
                  .minimum = c.minimum});
        EXPECT_EQ(listed(stockAlarmStatement()).size(), c.alarms ? 1 : 0);
    }
}

TEST_F(StockReports, AlarmsAreListedByItemCode) {
    addStock({.code = "0020001", .warehouse = "一库", .quantity = 20, .maximum = 10, .minimum = 2});
    addStock({.code = "0010001", .warehouse = "二库", .quantity = 1, .maximum = 10, .minimum = 2});
    addStock({.code = "0010002", .warehouse = "一库", .quantity = 5, .maximum = 10, .minimum = 2});
    // 0010002 lies within its limits and is left out; the other two are ordered by code, not by
    // insertion order.
    EXPECT_EQ(listed(stockAlarmStatement()), QStringList({"0010001@二库", "0020001@一库"}));
}

// Five rows in four warehouses. One warehouse name holds a quote, % and _, and another differs
// from 一库 by extra characters, so pattern matching would show up as extra hits.
class Stocktake : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        addStock({.code = "0020001", .category = "电料", .warehouse = "一库", .quantity = 3});
        addStock({.code = "0010001", .category = "五金", .warehouse = "二库"});
        addStock({.code = "0010001", .category = "五金", .warehouse = "一库", .quantity = 0});
        addStock({.code = "0010002", .category = "五金", .warehouse = "一'库%_"});
        addStock({.code = "0010003", .category = "五金", .warehouse = "一X库ab"});
    }

    // Filters the stocktake query by warehouse and category; an empty value applies no filter, as
    // the test for all five rows shows.
    static QStringList found(const QString& warehouse, const QString& category) {
        return listed(searchStatement(stocktakeQuery(), {warehouse, category}, {}).statement);
    }
};

TEST_F(Stocktake, ListsTheRowsOfAWarehouseACategoryOrBothSortedByWarehouse) {
    EXPECT_EQ(found("一库", ""), QStringList({"0010001@一库", "0020001@一库"}));
    // Rows are ordered by warehouse, and within 一库 by item code.
    EXPECT_EQ(found("", "五金"),
              QStringList({"0010002@一'库%_", "0010003@一X库ab", "0010001@一库", "0010001@二库"}));
    EXPECT_EQ(found("一库", "五金"), QStringList({"0010001@一库"}));
    EXPECT_EQ(found("", "").size(), 5);
    EXPECT_EQ(found("三库", ""), QStringList());
}

TEST_F(Stocktake, QuotesPercentAndUnderscoreMatchThemselves) {
    EXPECT_EQ(found("一'库%_", ""), QStringList({"0010002@一'库%_"}));
    // As a pattern, "一_库%" would match two warehouses. Finding none shows the filter compares text
    // exactly.
    EXPECT_EQ(found("一_库%", ""), QStringList());
    EXPECT_EQ(found("", "五金' OR '1'='1"), QStringList());
}

} // namespace
