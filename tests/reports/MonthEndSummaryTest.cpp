/*
 * Checks the month-end stock summary. Each case empties the stock and movement tables, inserts its
 * own rows, and builds the statement with monthEndStatement for November 2026, a warehouse filter
 * and a listing kind. It then compares the returned rows, flattened by summary, with the expected
 * strings. The other tests check that a warehouse reaches the statement only as a bound parameter,
 * and that monthEndSubtitle names the period and a chosen warehouse.
 */
#include "reports/MonthEndSummary.h"
#include "store/Money.h"
#include "support/TestDatabase.h"

#include <QSqlQuery>

namespace {

// The period's last day counts in full: a movement at 23:30 on 30 November is still inside it.
const DateRange November{QDate(2026, 11, 1), QDate(2026, 11, 30)};

// One row of 物品库存表 giving the stock as it stands now. The cost is given as decimal text, such as
// "50.00".
struct StockRow {
    const char* code;
    const char* warehouse;
    double quantity;
    const char* cost;
};

// One row of 业务流水. The date may be a bare date or a date-time, and the amounts are decimal text.
struct Movement {
    const char* code;
    const char* warehouse;
    const char* date;
    double in, out;
    const char* inAmount;
    const char* outAmount;
};

// One scenario. The rows list the expected output in the order the statement returns it.
struct Case {
    const char* name;
    std::vector<StockRow> stock;
    std::vector<Movement> movements;
    const char* warehouse;
    MonthEndListing listing;
    // Per row: warehouse item opening in out closing, each quantity/amount.
    QStringList rows;
};

// The rows as "warehouse item opening +in -out =closing".
QStringList summary(const Sql::Statement& statement) {
    // Formats the quantity column at the given index and the amount in the next column as
    // "quantity/amount". Columns 4, 6, 8 and 10 hold the opening, in, out and closing quantities.
    // QString::number drops trailing zeros, so 5 prints as "5" and 2.5 as "2.5".
    auto pair = [](const QSqlQuery& q, int quantity) {
        return QString::number(q.value(quantity).toDouble()) + u'/' +
               Sql::money(q.value(quantity + 1)).toString();
    };
    QStringList rows;
    QSqlQuery q = Sql::exec(statement);
    // Warehouse and item code are read by column name; the figures are read by position.
    while (q.next())
        rows << QStringLiteral("%1 %2 %3 +%4 -%5 =%6")
                    .arg(q.value(QStringLiteral("仓库")).toString(),
                         q.value(QStringLiteral("物品编号")).toString(), pair(q, 4), pair(q, 6),
                         pair(q, 8), pair(q, 10));
    return rows;
}

class MonthEndSummary : public DatabaseTest {};

TEST_F(MonthEndSummary, ListsEachStockRowWithItsFiguresAsAtThePeriodsEnd) {
    using L = MonthEndListing;
    const StockRow bolts{"0010001", "一库", 5, "50.00"};
    // Closing is derived backwards from today's stock, and opening from closing. Take the
    // late-notes case: stock 8, minus the December in of 4, plus the December out of 1, gives
    // closing 5; 5 − 3 in + 0 out gives opening 2. In the in-and-out case, 5 − 3 + 1 gives opening
    // 3.
    const std::vector<Case> cases = {
        {"no movements",
         {bolts},
         {},
         "",
         L::Summary,
         {"一库 0010001 5/50.00 +0/0.00 -0/0.00 =5/50.00"}},
        {"in and out, the last one late on the last day",
         {bolts},
         {{"0010001", "一库", "2026-11-10T09:00:00", 3, 0, "30.00", "0"},
          {"0010001", "一库", "2026-11-30T23:30:00", 0, 1, "0", "10.00"}},
         "",
         L::Summary,
         {"一库 0010001 3/30.00 +3/30.00 -1/10.00 =5/50.00"}},
        {"zero quantity with a cost is kept, with neither it is left out",
         {{"0010002", "一库", 0, "12.34"}, {"0010003", "一库", 0, "0"}},
         {},
         "",
         L::Summary,
         {"一库 0010002 0/12.34 +0/0.00 -0/0.00 =0/12.34"}},
        {"the opening list leaves out zero quantities without movements",
         {{"0010002", "一库", 0, "12.34"}, bolts},
         {},
         "",
         L::Opening,
         {"一库 0010001 5/50.00 +0/0.00 -0/0.00 =5/50.00"}},
        {"the warehouse filter, its blanks trimmed",
         {bolts, {"0010001", "二库", 7, "70.00"}},
         {{"0010001", "二库", "2026-11-10", 7, 0, "70.00", "0"},
          {"0010001", "一库", "2026-11-11", 0, 2, "0", "20.00"}},
         " 一库 ",
         L::Summary,
         {"一库 0010001 7/70.00 +0/0.00 -2/20.00 =5/50.00"}},
        {"all warehouses, ordered by warehouse",
         {{"0010001", "二库", 7, "70.00"}, bolts},
         {{"0010001", "二库", "2026-11-10", 7, 0, "70.00", "0"}},
         "",
         L::Summary,
         {"一库 0010001 5/50.00 +0/0.00 -0/0.00 =5/50.00",
          "二库 0010001 0/0.00 +7/70.00 -0/0.00 =7/70.00"}},
        {"movements before the period only shape the stock",
         {bolts},
         {{"0010001", "一库", "2026-10-31T23:59:59", 5, 0, "50.00", "0"}},
         "",
         L::Summary,
         {"一库 0010001 5/50.00 +0/0.00 -0/0.00 =5/50.00"}},
        {"a month summarised after later notes",
         {{"0010001", "一库", 8, "80.00"}},
         {{"0010001", "一库", "2026-11-20", 3, 0, "30.00", "0"},
          {"0010001", "一库", "2026-12-01", 4, 0, "40.00", "0"},
          {"0010001", "一库", "2026-12-05", 0, 1, "0", "10.00"}},
         "",
         L::Summary,
         {"一库 0010001 2/20.00 +3/30.00 -0/0.00 =5/50.00"}},
        {"an item that moved out of a now-empty stock row",
         {{"0010004", "一库", 0, "0"}},
         {{"0010004", "一库", "2026-11-15", 0, 2.5, "0", "5.00"}},
         "",
         L::Summary,
         {"一库 0010004 2.5/5.00 +0/0.00 -2.5/5.00 =0/0.00"}},
    };
    // Both tables are emptied for each case so that rows from one scenario never show up in the
    // next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sql::exec(QStringLiteral("DELETE FROM 物品库存表"));
        Sql::exec(QStringLiteral("DELETE FROM 业务流水"));
        for (const StockRow& s : c.stock)
            Sql::insert(QStringLiteral("物品库存表"), {{QStringLiteral("物品编号"), s.code},
                                                       {QStringLiteral("物品名称"), s.code},
                                                       {QStringLiteral("仓库"), s.warehouse},
                                                       {QStringLiteral("物品数量"), s.quantity},
                                                       {QStringLiteral("总成本"), s.cost}});
        for (const Movement& m : c.movements)
            Sql::insert(QStringLiteral("业务流水"), {{QStringLiteral("物品编号"), m.code},
                                                     {QStringLiteral("仓库"), m.warehouse},
                                                     {QStringLiteral("日期"), m.date},
                                                     {QStringLiteral("入库数量"), m.in},
                                                     {QStringLiteral("出库数量"), m.out},
                                                     {QStringLiteral("入库金额"), m.inAmount},
                                                     {QStringLiteral("出库金额"), m.outAmount}});
        // QString::fromUtf8 turns the empty filter into an empty QString, which lists all
        // warehouses.
        EXPECT_EQ(summary(monthEndStatement(November, QString::fromUtf8(c.warehouse), c.listing)),
                  c.rows);
        // Building and running the summary must leave the movement table untouched.
        EXPECT_EQ(rowCount(QStringLiteral("业务流水")), int(c.movements.size()));
    }
}

TEST_F(MonthEndSummary, AWarehouseIsBoundNotWrittenIntoTheStatement) {
    // A name holding a quote and a condition that is always true. Bound as a value, it matches no
    // warehouse, so the summary is empty.
    const QString quoted = QStringLiteral("一库' OR '1'='1");
    const Sql::Statement statement = monthEndStatement(November, quoted);
    EXPECT_FALSE(statement.text.contains(quoted));
    EXPECT_TRUE(statement.params.contains(quoted));
    EXPECT_TRUE(summary(statement).isEmpty());
}

TEST_F(MonthEndSummary, TheSubtitleNamesThePeriodAndAChosenWarehouse) {
    // With no warehouse only the range is named; the leading blank of " 一库" is trimmed in the
    // subtitle.
    EXPECT_EQ(monthEndSubtitle(November, {}), "2026-11-01 至 2026-11-30");
    EXPECT_EQ(monthEndSubtitle(November, QStringLiteral(" 一库")),
              "2026-11-01 至 2026-11-30    仓库:一库");
}

} // namespace
