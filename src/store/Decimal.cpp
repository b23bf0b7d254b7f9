#include "store/Decimal.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

// Int128 holds powers of ten up to 10^38, so n must stay at or below 38.
constexpr Int128 pow10(int n) {
    Int128 result = 1;
    for (int i = 0; i < n; ++i)
        result *= 10;
    return result;
}

constexpr int MaxScale = 36;

// Divides, rounding the quotient to the nearest whole number; ties as asked.
Int128 divideRounded(Int128 value, Int128 divisor, Decimal::Ties ties) {
    // Example: 2675 ÷ 10 gives 267 with remainder 5. Twice the remainder equals the divisor, which
    // is a tie. AwayFromZero gives 268, and so does ToEven, because 267 is odd. Under ToEven, 2665
    // ÷ 10 stays 266.
    Int128 quotient = value / divisor;
    Int128 remainder = value % divisor;
    // C++ division truncates toward zero, so for -2675 the remainder is -5. Its magnitude is
    // compared, and the step goes away from zero, giving -268.
    if (remainder < 0)
        remainder = -remainder;
    const Int128 twice = remainder * 2;
    const bool tieGoesUp = ties == Decimal::Ties::AwayFromZero || quotient % 2 != 0;
    if (twice > divisor || (twice == divisor && tieGoesUp))
        quotient += value < 0 ? -1 : 1;
    return quotient;
}

Decimal normalised(Decimal d) {
    // Example: 1500 at scale 3 becomes 15 at scale 1. At scale 0 nothing is stripped, so 1500
    // stays 1500.
    while (d.scale > 0 && d.digits % 10 == 0) {
        d.digits /= 10;
        --d.scale;
    }
    return d;
}

std::optional<Decimal> parseAscii(std::string_view s) {
    Decimal d;
    bool negative = false;
    size_t i = 0;
    if (i < s.size() && (s[i] == '-' || s[i] == '+'))
        negative = s[i++] == '-';
    bool anyDigit = false;
    bool inFraction = false;
    for (; i < s.size(); ++i) {
        char c = s[i];
        if (c == '.' && !inFraction) {
            inFraction = true;
        } else if (c >= '0' && c <= '9') {
            anyDigit = true;
            // No further digit is accepted once digits exceed 10^35, so the mantissa stays at or
            // below about 10^36.
            if (d.digits > pow10(35))
                return std::nullopt;
            d.digits = d.digits * 10 + (c - '0');
            if (inFraction)
                ++d.scale;
        } else {
            // Any other character ends the mantissa, and so does a second '.'.
            break;
        }
    }
    if (!anyDigit)
        return std::nullopt;
    int exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t start = i + 1;
        // std::from_chars rejects a leading '+', so it is skipped here. The exponent must run to
        // the very end of the text.
        if (start < s.size() && s[start] == '+')
            ++start;
        auto [end, ec] = std::from_chars(s.data() + start, s.data() + s.size(), exponent);
        if (ec != std::errc() || end != s.data() + s.size())
            return std::nullopt;
    } else if (i != s.size()) {
        return std::nullopt;
    }
    // A positive exponent lowers the scale. For example, "1.5e3" is 15 at scale 1, the scale
    // becomes -2, and the digits become 1500 at scale 0.
    d.scale -= exponent;
    if (d.scale < 0) {
        if (d.scale < -30)
            return std::nullopt;
        d.digits *= pow10(-d.scale);
        d.scale = 0;
    }
    // Longer fractions are rounded half away from zero to 36 decimals.
    if (d.scale > MaxScale)
        d = d.roundedTo(MaxScale);
    // The sign is applied last, so the rounding above worked on the magnitude.
    if (negative)
        d.digits = -d.digits;
    return normalised(d);
}

} // namespace

Decimal Decimal::fromDouble(double value) {
    // NaN and the infinities become zero, as does any failure below.
    if (!std::isfinite(value))
        return {};
    char buffer[64];
    // to_chars with no format gives the shortest text that reads back to the same double, such as
    // "0.1", or "1e+20" for large values.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc())
        return {};
    return parseAscii(std::string_view(buffer, end - buffer)).value_or(Decimal{});
}

std::optional<Decimal> Decimal::parse(QStringView text) {
    QString compact = text.trimmed().toString();
    // Commas are dropped wherever they stand, so "1,234.5" and "12,34.5" both read as 1234.5.
    compact.remove(u',');
    return parseAscii(compact.toStdString());
}

Decimal Decimal::roundedTo(int decimals, Ties ties) const {
    // A value already at or below the asked decimals is returned unchanged, without padding.
    if (scale <= decimals)
        return *this;
    return normalised({divideRounded(digits, pow10(scale - decimals), ties), decimals});
}

Decimal Decimal::times(const Decimal& other) const {
    // Exact: the digits multiply and the scales add. For example, 1.5 × 0.2 is 15 × 2 at scale 2,
    // which normalises to 3 at scale 1.
    Decimal product{digits * other.digits, scale + other.scale};
    return normalised(product);
}

std::optional<int64_t> Decimal::toScaledInteger(int decimals) const {
    // Example: 1.5 at four decimals stays 15 at scale 1, so the shift is 3 and the result is
    // 15000. The limit check keeps the multiplication below INT64_MAX.
    Decimal r = roundedTo(decimals);
    if (r.scale < decimals) {
        int shift = decimals - r.scale;
        if (shift > 30)
            return std::nullopt;
        Int128 limit = static_cast<Int128>(INT64_MAX) / pow10(shift);
        if (r.digits > limit || r.digits < -limit)
            return std::nullopt;
        r.digits *= pow10(shift);
    }
    if (r.digits > INT64_MAX || r.digits < INT64_MIN)
        return std::nullopt;
    return static_cast<int64_t>(r.digits);
}

double Decimal::toDouble() const {
    // Converts through the decimal text, so the result is the double nearest the exact value.
    return std::strtod(toString().toLatin1().constData(), nullptr);
}

QString Decimal::toString() const {
    // Digits are produced from the magnitude, least significant first.
    Int128 magnitude = digits < 0 ? -digits : digits;
    std::string text;
    do {
        text.insert(text.begin(), char('0' + int(magnitude % 10)));
        magnitude /= 10;
    } while (magnitude != 0);
    if (scale > 0) {
        // Pads with leading zeros so a digit stands before the point: 5 at scale 3 becomes "0005",
        // then "0.005".
        if (int(text.size()) <= scale)
            text.insert(0, size_t(scale - text.size() + 1), '0');
        text.insert(text.size() - scale, 1, '.');
    }
    if (digits < 0)
        text.insert(text.begin(), '-');
    return QString::fromLatin1(text.c_str());
}

double roundDecimals(double value, int decimals) {
    // Non-finite input returns 0.0.
    if (!std::isfinite(value))
        return 0.0;
    return Decimal::fromDouble(value).roundedTo(decimals).toDouble();
}
