/*
 * Pins down Money as a fixed-point amount counted in units of one ten-thousandth: "12" parses to
 * 120000. parse reads user input, product and productHalfEven multiply a quantity by a price,
 * roundedTo rounds to fewer decimals, and toString formats. Sums of parsed values stay exact.
 */
#include "store/Money.h"

#include <gtest/gtest.h>

namespace {

struct ParseCase {
    const char* text;
    std::optional<int64_t> units;
};

TEST(Money, ParsesWhatAUserTypes) {
    // parse trims blanks, drops thousands commas, and accepts a sign or a leading point. A fifth
    // decimal is rounded half away from zero: 0.00005 gives 1 and 0.00004 gives 0. Empty text,
    // letters, two points, a currency suffix and values too large for the units all give nullopt.
    const ParseCase cases[] = {
        {"12", 120000},         {" 12.5 ", 125000},
        {"-0.05", -500},        {"1,234.5678", 12345678},
        {"0.00005", 1},         {"-0.00005", -1},
        {"0.00004", 0},         {"+3", 30000},
        {".5", 5000},           {"", std::nullopt},
        {"abc", std::nullopt},  {"1.2.3", std::nullopt},
        {"12元", std::nullopt}, {"99999999999999999999", std::nullopt},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.text);
        auto parsed = Money::parse(QString::fromUtf8(c.text));
        ASSERT_EQ(parsed.has_value(), c.units.has_value());
        if (parsed) {
            EXPECT_EQ(parsed->units(), *c.units);
        }
    }
}

TEST(Money, ProductOfQuantityAndPriceIsExact) {
    // 1.015 has no exact binary form, yet the product is exactly 10150 units.
    EXPECT_EQ(Money::product(1.015, 1).units(), 10150);
    EXPECT_EQ(Money::product(3, 0.1).units(), 3000);
    EXPECT_EQ(Money::product(0.1, 0.7).units(), 700);
    EXPECT_EQ(Money::product(2.5, 1.00005).units(), 25001); // 2.500125 rounds up
    EXPECT_EQ(Money::product(-2.5, 1.00005).units(), -25001);
    EXPECT_EQ(Money::product(1234.5678, 9.876543).units(), 121932620); // 12193.26196...
}

TEST(Money, ProductToEvenRoundsOnlyExactTiesToTheEvenNeighbour) {
    const struct {
        double quantity, price;
        int64_t units;
    } cases[] = {
        {3, 2.335, 70000},     // 7.005 → 7.00
        {1, 1.015, 10200},     // 1.015 → 1.02
        {1, 1.005, 10000},     // exact decimal tie, not a binary residue
        {-1, 0.125, -1200},    // -0.125 → -0.12
        {1, 0.12500001, 1300}, // above the tie
        {1.5, 2.0 / 3, 10000}, // 0.99999…
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.price);
        // The result is rounded to two decimals but still counted in ten-thousandths, so 7.00 is
        // 70000.
        EXPECT_EQ(Money::productHalfEven(c.quantity, c.price, 2).units(), c.units);
    }
}

TEST(Money, RoundsTiesAwayFromZero) {
    // 125 units is 0.0125, which rounds to 0.01 (100 units); 150 units is 0.015, a tie that goes
    // away from zero to 0.02. The negative cases mirror this.
    EXPECT_EQ(Money::fromUnits(125).roundedTo(2).units(), 100);
    EXPECT_EQ(Money::fromUnits(150).roundedTo(2).units(), 200);
    EXPECT_EQ(Money::fromUnits(-150).roundedTo(2).units(), -200);
    EXPECT_EQ(Money::fromUnits(-149).roundedTo(2).units(), -100);
    // fromDouble(2.675) lands on the decimal tie and rounds up to 2.68, not down to the binary
    // value just below it.
    EXPECT_EQ(Money::fromDouble(2.675).roundedTo(2).units(), 26800);
    // 0.00015 is half a unit, and it rounds up to 2 units.
    EXPECT_EQ(Money::fromDouble(0.00015).units(), 2);
}

TEST(Money, FormatsWithFixedDecimals) {
    // Two decimals by default. -40 units (-0.004) rounds to zero and prints without a minus sign,
    // and INT64_MAX formats without overflow.
    EXPECT_EQ(Money::fromUnits(12345000).toString(), "1234.50");
    EXPECT_EQ(Money::fromUnits(-500).toString(), "-0.05");
    EXPECT_EQ(Money::fromUnits(-40).toString(), "0.00");
    EXPECT_EQ(Money::fromUnits(12345).toString(4), "1.2345");
    EXPECT_EQ(Money::fromUnits(15000).toString(0), "2");
    EXPECT_EQ(Money::fromUnits(INT64_MAX).toString(4), "922337203685477.5807");
}

TEST(Money, ArithmeticStaysExact) {
    // A default Money is zero, so ten parsed 0.1 amounts sum to exactly 1.
    Money total;
    for (int i = 0; i < 10; ++i)
        total += *Money::parse(u"0.1");
    EXPECT_EQ(total, *Money::parse(u"1"));
    EXPECT_EQ((total - *Money::parse(u"1.5")).toString(), "-0.50");
    EXPECT_DOUBLE_EQ(Money::fromUnits(10150).toDouble(), 1.015);
}

} // namespace
