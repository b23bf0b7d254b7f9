/*
 * Money converts between its 1/10000 units and Decimal, so parsing, products and rounding happen
 * on exact decimals and end in toScaledInteger.
 */
#include "store/Money.h"

#include "store/Decimal.h"

namespace {

Money fromDecimal(const Decimal& d) {
    // A value that does not fit 64 bits at four decimals becomes zero here, whereas parse returns
    // nullopt for the same case.
    return Money::fromUnits(d.toScaledInteger(Money::Decimals).value_or(0));
}

Decimal toDecimal(Money m) {
    return Decimal{m.units(), Money::Decimals};
}

} // namespace

std::optional<Money> Money::parse(QStringView text) {
    auto d = Decimal::parse(text);
    if (!d)
        return std::nullopt;
    auto units = d->toScaledInteger(Decimals);
    if (!units)
        return std::nullopt;
    return Money(*units);
}

Money Money::fromDouble(double value) {
    return fromDecimal(Decimal::fromDouble(value));
}

Money Money::product(double quantity, double price) {
    return fromDecimal(Decimal::fromDouble(quantity).times(Decimal::fromDouble(price)));
}

Money Money::productHalfEven(double quantity, double price, int decimals) {
    const Decimal exact = Decimal::fromDouble(quantity).times(Decimal::fromDouble(price));
    // Example: 2.5 × 1 at 0 decimals is a tie and rounds to the even 2, stored as 20000 units.
    return fromDecimal(exact.roundedTo(decimals, Decimal::Ties::ToEven));
}

double Money::toDouble() const {
    return toDecimal(*this).toDouble();
}

Money Money::roundedTo(int decimals) const {
    return fromDecimal(toDecimal(*this).roundedTo(decimals));
}

QString Money::toString(int decimals) const {
    Decimal rounded = toDecimal(*this).roundedTo(decimals);
    QString text = rounded.toString();
    if (decimals <= 0)
        return text;
    int dot = text.indexOf(u'.');
    // Counts the decimals the rounded text kept, then pads to the asked count. For example, 15000
    // units at 2 decimals round to "1.5" and gain one "0", while 20000 units give "2", then "2."
    // and two zeros.
    int have = dot < 0 ? 0 : int(text.size()) - dot - 1;
    if (dot < 0)
        text += u'.';
    return text + QString(decimals - have, u'0');
}
