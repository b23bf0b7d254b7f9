/*
 * Computes how one posted group changes a stock row's quantity, total cost and average cost.
 */
#include "documents/StockRules.h"

#include "store/Decimal.h"

namespace {

bool adds(StockRule rule) {
    return rule == StockRule::ReceiveAndReaverage || rule == StockRule::ReturnInAtCost;
}

bool reaverages(StockRule rule) {
    return rule == StockRule::ReceiveAndReaverage || rule == StockRule::ReturnOutAndReaverage;
}

} // namespace

// ReceiveAndReaverage and ReturnInAtCost add; the other rules subtract. For example, 10 at cost
// 100 receiving 5 for 60 gives 15 at 160 with an average of 10.6667. A ReturnOutAndReaverage of 10
// for 100 from that leaves 5 at 60 with an average of 12.
StockState applyStockRule(StockRule rule, const StockState& old, double q, Money a,
                          AtZeroStock atZero) {
    StockState next = old;
    next.quantity = roundDecimals(adds(rule) ? old.quantity + q : old.quantity - q, 4);
    next.totalCost = adds(rule) ? old.totalCost + a : old.totalCost - a;
    if (next.quantity == 0 && atZero == AtZeroStock::ClearCost)
        next.totalCost = Money();
    if (reaverages(rule) && next.quantity != 0)
        next.averageCost = next.totalCost.toDouble() / next.quantity;
    return next;
}

StockState newStockState(double q, Money a) {
    StockState state;
    state.quantity = roundDecimals(q, 4);
    state.totalCost = a;
    state.averageCost = state.quantity != 0 ? a.toDouble() / state.quantity : 0.0;
    return state;
}
