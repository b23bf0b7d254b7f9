#pragma once

#include <QString>
#include <QVariant>
#include <vector>

// One column of a result, said once for the grid, the printed report and the export alike:
// what its values are, how they are shown, and what its footer cell holds.

enum class ValueKind {
    Text,
    Quantity, // a stored float
    Money,    // an integer count of 1/10000, also when the statement computes it (a SUM)
    Price,    // a stored float
    Date,     // ISO 8601 text, with or without a time of day
    YesNo,    // a stored 0 or 1, shown as 否 or 是
};

struct ColumnFooter {
    enum Kind { None, Caption, Sum };
    Kind kind = None;
    QString text; // the caption, or the sum's mask (empty: the column's own mask)
};

inline ColumnFooter footerCaption(const QString& text) {
    return {ColumnFooter::Caption, text};
}
inline ColumnFooter footerSum(const QString& mask = {}) {
    return {ColumnFooter::Sum, mask};
}

struct ResultColumn {
    QString field;
    QString title; // empty: the field's name
    ValueKind kind = ValueKind::Text;
    QString mask; // display mask of numbers ("#,##0.00"); empty shows the stored value
    ColumnFooter footer;
    int width = 0; // pixels on screen; 0 fits the title

    QString heading() const { return title.isEmpty() ? field : title; }
    bool isNumber() const {
        return kind == ValueKind::Quantity || kind == ValueKind::Money || kind == ValueKind::Price;
    }
    bool sums() const { return footer.kind == ColumnFooter::Sum; }
    bool hasFooter() const { return footer.kind != ColumnFooter::None; }
    QString footerMask() const { return footer.text.isEmpty() ? mask : footer.text; }
};

using ResultColumns = std::vector<ResultColumn>;

// A stored value as the column means it: Money for money, a double for other numbers, a
// QDate for dates, a bool for yes/no, text otherwise. A null value, or an empty text in a column of
// numbers or dates, is no value.
QVariant columnValue(const ResultColumn& column, const QVariant& stored);

// A value of the column's kind (as columnValue gives it) as it is shown: numbers through the
// column's mask, money without one in two decimals, dates as yyyy-MM-dd.
QString valueText(const ResultColumn& column, const QVariant& value);

// A stored value as it is shown.
QString cellText(const ResultColumn& column, const QVariant& stored);
