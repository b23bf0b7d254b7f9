/*
 * Checks how result columns turn stored values into cell text and typed values, and how footers
 * compute their totals with one aggregate over a statement's rows. Each column carries a kind, a
 * display mask and an optional footer. Money is stored as integer units and shown through the
 * mask.
 */
#include "platform/results/ResultFooter.h"
#include "store/StoreError.h"
#include "support/TestDatabase.h"

namespace {

const ResultColumn Code{.field = "物品编号", .footer = footerCaption("合计")};
const ResultColumn Quantity{.field = "物品数量",
                            .kind = ValueKind::Quantity,
                            .mask = "#,##0.000",
                            .footer = footerSum("###.###")};
const ResultColumn Cost{
    .field = "总成本", .kind = ValueKind::Money, .mask = "#,##0.00", .footer = footerSum()};
const ResultColumn Price{.field = "平均成本", .kind = ValueKind::Price, .mask = "##0.000000"};
const ResultColumn Day{.field = "入库日期", .kind = ValueKind::Date};

TEST(ResultColumnTest, ValuesAreShownAndTypedByTheirKind) {
    const struct {
        const ResultColumn& column;
        QVariant stored;
        QString text;
        QVariant value;
    } cases[] = {
        {Code, "0010001", "0010001", QString("0010001")},
        {Quantity, 1234.5678, "1,234.568", 1234.5678},
        {Cost, qint64(-50), "-0.01", QVariant::fromValue(Money::fromUnits(-50))},
        {Cost, qint64(12345678), "1,234.57", QVariant::fromValue(Money::fromUnits(12345678))},
        {Price, 0.1234565, "0.123457", 0.1234565},
        {Day, "2026-12-12T16:00:00", "2026-12-12", QDate(2026, 12, 12)},
        {Day, "2026-12-12", "2026-12-12", QDate(2026, 12, 12)},
        {Cost, QVariant(), "", QVariant()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cellText(c.column, c.stored), c.text) << c.column.field.toStdString();
        EXPECT_EQ(columnValue(c.column, c.stored), c.value) << c.column.field.toStdString();
    }
}

class ResultFooterTest : public DatabaseTest {
protected:
    static void addStock(const char* code, const char* warehouse, double quantity,
                         const char* cost) {
        Sql::insert(QStringLiteral("物品库存表"),
                    {{QStringLiteral("物品编号"), code},
                     {QStringLiteral("仓库"), warehouse},
                     {QStringLiteral("物品数量"), quantity},
                     {QStringLiteral("总成本"), QString::fromUtf8(cost)}});
    }
};

TEST_F(ResultFooterTest, SumsComeExactFromOneAggregateOverTheStatement) {
    addStock("0010001", "一号库", 1234.5678, "1234567.125");
    addStock("0010002", "一号库", -2.0005, "-0.005");
    addStock("0010003", "一号库", 0.0004, "999.995");
    addStock("0010004", "二号库", 5, "5");
    const ResultColumns columns{Code, Quantity, Cost, Price};

    // Only 一号库's three rows count: quantities 1234.5678 - 2.0005 + 0.0004 = 1232.5677, and costs
    // 1234567.125 - 0.005 + 999.995 = 1235567.115 exactly.
    const std::vector<QVariant> values = footerValues(
        {"SELECT * FROM 物品库存表 WHERE 仓库 = ? ORDER BY 物品编号", {"一号库"}}, columns);
    EXPECT_EQ(values[0], QString("合计"));
    EXPECT_NEAR(values[1].toDouble(), 1232.5677, 1e-9);
    EXPECT_EQ(values[2].value<Money>(), *Money::parse(u"1235567.1150"));
    EXPECT_FALSE(values[3].isValid());
    // The quantity footer uses ###.###, so it shows 1232.568 without grouping. The cost shows with
    // grouping and two decimals, and Price has no footer, so its text is empty.
    EXPECT_EQ(footerTexts(values, columns), (QStringList{"合计", "1232.568", "1,235,567.12", ""}));

    const Sql::Statement none{"SELECT * FROM 物品库存表 WHERE 仓库 = ?", {"三号库"}};
    // With no rows, the money sum shows 0.00 while the quantity sum shows empty text.
    EXPECT_EQ(footerTexts(footerValues(none, columns), columns),
              (QStringList{"合计", "", "0.00", ""}))
        << "no rows: zero sums";
}

// A total that the statement computes is money because its column says so.
TEST_F(ResultFooterTest, AComputedTotalIsMoney) {
    addStock("0010001", "一号库", 1, "0.0001");
    addStock("0010001", "二号库", 1, "0.0002");
    addStock("0010002", "二号库", 1, "10");
    const ResultColumns columns{{.field = "成本合计",
                                 .kind = ValueKind::Money,
                                 .mask = "#,##0.0000",
                                 .footer = footerSum()}};
    const Sql::Statement byItem{
        "SELECT 物品编号, SUM(总成本) AS 成本合计 FROM 物品库存表 GROUP BY 物品编号", {}};
    // Sums the computed column: 0.0001 + 0.0002 = 0.0003 for 0010001, plus 10, kept exact at four
    // decimals.
    EXPECT_EQ(footerTexts(footerValues(byItem, columns), columns), QStringList{"10.0003"});
    EXPECT_EQ(cellText(columns[0], qint64(3)), "0.0003");
}

TEST_F(ResultFooterTest, AMisspeltSumColumnFails) {
    const ResultColumns columns{
        {.field = "总成夲", .kind = ValueKind::Money, .footer = footerSum()}};
    // A sum over a field the statement lacks throws StoreError rather than yielding a value.
    EXPECT_THROW(footerValues({"SELECT * FROM 物品库存表", {}}, columns), StoreError);
}

} // namespace
