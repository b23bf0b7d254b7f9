/*
 * Runs a kind's checks against a draft line in list order and returns the first one that fails, so
 * the order of rules.checks decides which message and focus are used. Typed numbers are read
 * through Decimal::parse.
 */
#include "documents/LineRules.h"

#include "store/Decimal.h"

namespace {

// Price and PriceOrZero pass alike here. A quantity of 0.00004 rounds to 0 and fails Quantity.
// WithinStock passes when the quantity is unreadable or no stock is shown.
bool passes(const LineCheck& check, const LineDraft& d) {
    switch (check.what) {
    case LineCheck::What::ItemCode:
        return !d.itemCode.trimmed().isEmpty();
    case LineCheck::What::ItemName:
        return !d.itemName.trimmed().isEmpty();
    case LineCheck::What::Price:
    case LineCheck::What::PriceOrZero:
        return typedNumber(d.priceText).has_value();
    case LineCheck::What::Quantity: {
        auto q = typedNumber(d.quantityText);
        return q && roundDecimals(*q, 4) != 0;
    }
    case LineCheck::What::QuantityPresent:
        return typedNumber(d.quantityText).has_value();
    case LineCheck::What::WithinStock: {
        auto q = typedNumber(d.quantityText);
        return !q || !d.stock || !aboveStock(*q, *d.stock);
    }
    case LineCheck::What::NewItem:
        return !d.itemsInDocument.contains(d.itemCode.trimmed());
    }
    return true;
}

} // namespace

std::optional<LineCheck> firstFailedCheck(const LineRules& rules, const LineDraft& draft) {
    for (const LineCheck& check : rules.checks)
        if (!passes(check, draft))
            return check;
    return std::nullopt;
}

std::optional<double> typedNumber(const QString& text) {
    auto d = Decimal::parse(text);
    if (!d)
        return std::nullopt;
    return d->toDouble();
}

bool priceEditable(PriceSource price) {
    return price == PriceSource::Typed || price == PriceSource::StockCostEditable;
}

bool aboveStock(double quantity, double stock) {
    // Quantity 10.0004 against stock 10 compares 10.000 with 10.000, so it is not above.
    return roundDecimals(quantity, 3) > roundDecimals(stock, 3);
}
