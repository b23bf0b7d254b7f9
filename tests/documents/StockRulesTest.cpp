/*
 * Checks `applyStockRule` and `newStockState` against hand-worked rows of quantity, total cost and
 * average cost. A table of cases covers each `StockRule`, each `AtZeroStock` choice, stock going
 * negative, stock reaching exactly zero, and a floating-point residue. The second test covers a
 * new row whose quantity is zero.
 */
#include "documents/StockRules.h"

#include <gtest/gtest.h>

namespace {

// Dereferences the parse result without checking it, so every literal passed in must be a valid
// amount.
Money m(const char* text) {
    return *Money::parse(QString::fromUtf8(text));
}

// Every case feeds the old state, quantity `q` and amount `a` to the rule and compares all three
// fields. When a rule re-averages, the new average is the new cost over the new quantity: 100+80
// over 10+5 gives 12.
TEST(StockRules, EachRuleMovesQuantityCostAndAverage) {
    const struct {
        const char* name;
        StockRule rule;
        StockState old;
        double q;
        const char* a;
        StockState expected;
        // Cases that leave this out use `KeepCost`. Only the rows reaching zero differ: -40+50
        // leaves cost 10 under `KeepCost` and 0 under `ClearCost`, with the average 8 kept in
        // both.
        AtZeroStock atZero = AtZeroStock::KeepCost;
    } cases[] = {
        {"receive re-averages",
         StockRule::ReceiveAndReaverage,
         {10, m("100"), 10},
         5,
         "80",
         {15, m("180"), 12}},
        {"receive into -5 at -40 reaching zero keeps the average",
         StockRule::ReceiveAndReaverage,
         {-5, m("-40"), 8},
         5,
         "50",
         {0, m("10"), 8}},
        {"receive into -5 at -40 reaching zero, clearing the cost",
         StockRule::ReceiveAndReaverage,
         {-5, m("-40"), 8},
         5,
         "50",
         {0, m("0"), 8},
         AtZeroStock::ClearCost},
        {"clearing the cost leaves a row short of zero alone",
         StockRule::ReceiveAndReaverage,
         {10, m("100"), 10},
         5,
         "80",
         {15, m("180"), 12},
         AtZeroStock::ClearCost},
        {"receive into an empty row",
         StockRule::ReceiveAndReaverage,
         {0, m("0"), 0},
         4,
         "10",
         {4, m("10"), 2.5}},
        {"issue at cost keeps the average",
         StockRule::IssueAtCost,
         {10, m("25"), 2.5},
         3,
         "7.5",
         {7, m("17.5"), 2.5}},
        {"issue past the stock goes negative",
         StockRule::IssueAtCost,
         {2, m("5"), 2.5},
         3,
         "7.5",
         {-1, m("-2.5"), 2.5}},
        {"return out re-averages",
         StockRule::ReturnOutAndReaverage,
         {10, m("100"), 10},
         4,
         "48",
         {6, m("52"), 52.0 / 6}},
        {"return out of everything keeps the average",
         StockRule::ReturnOutAndReaverage,
         {10, m("100"), 10},
         10,
         "100",
         {0, m("0"), 10}},
        {"return in at cost keeps the average",
         StockRule::ReturnInAtCost,
         {4, m("10"), 2.5},
         2,
         "5",
         {6, m("15"), 2.5}},
        {"a float residue counts as zero",
         StockRule::ReceiveAndReaverage,
         {0.1 + 0.2, m("0.6"), 2},
         -0.3,
         "-0.6",
         {0, m("0"), 2}},
    };
    // `SCOPED_TRACE` puts the case name on any failure, so a failing row can be found in the
    // table.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const StockState next = applyStockRule(c.rule, c.old, c.q, m(c.a), c.atZero);
        // The residue row has 0.1+0.2-0.3, which is about 5.5e-17 and not within a few ULPs of 0.
        // It passes only if the rule snaps near-zero quantities to exactly zero.
        EXPECT_DOUBLE_EQ(next.quantity, c.expected.quantity);
        EXPECT_EQ(next.totalCost, c.expected.totalCost);
        EXPECT_DOUBLE_EQ(next.averageCost, c.expected.averageCost);
    }
}

// With quantity 4 and amount 10 the average is 2.5. With quantity 0 the average stays 0 instead of
// dividing, while the amount 3 is still kept as the total cost.
TEST(StockRules, ANewRowAveragesItsAmountAndNeverDividesByZero) {
    EXPECT_DOUBLE_EQ(newStockState(4, m("10")).averageCost, 2.5);
    const StockState empty = newStockState(0, m("3"));
    EXPECT_EQ(empty.quantity, 0.0);
    EXPECT_EQ(empty.averageCost, 0.0);
    EXPECT_EQ(empty.totalCost, m("3"));
}

} // namespace
