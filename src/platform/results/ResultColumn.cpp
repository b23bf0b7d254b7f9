/*
 * Converts stored database values to a column's kind, then those values to shown text; cellText
 * chains the two steps.
 */
#include "platform/results/ResultColumn.h"

#include "platform/format/DisplayMask.h"
#include "store/Money.h"
#include "store/Sql.h"

QVariant columnValue(const ResultColumn& column, const QVariant& stored) {
    if (stored.isNull())
        return stored;
    // "" in a Quantity column becomes no value rather than 0.
    if (column.kind != ValueKind::Text && stored.toString().isEmpty())
        return {}; // an empty text is no number and no date
    switch (column.kind) {
    case ValueKind::Money:
        // The stored amount becomes a Money through Sql::money.
        return QVariant::fromValue(Sql::money(stored));
    case ValueKind::Quantity:
    case ValueKind::Price:
        return stored.toDouble();
    case ValueKind::Date:
        return Sql::date(stored);
    case ValueKind::YesNo:
        return stored.toBool();
    case ValueKind::Text:
        break;
    }
    return stored.toString();
}

QString valueText(const ResultColumn& column, const QVariant& value) {
    if (value.isNull())
        return {};
    switch (column.kind) {
    case ValueKind::Money:
        // Money without a mask shows two decimals through Money::toString(2); with one it goes
        // through applyMask.
        return column.mask.isEmpty() ? value.value<Money>().toString(2)
                                     : applyMask(value.value<Money>(), column.mask);
    case ValueKind::Quantity:
    case ValueKind::Price:
        // Without a mask a quantity or price shows QVariant's own text of the double.
        return column.mask.isEmpty() ? value.toString() : applyMask(value.toDouble(), column.mask);
    case ValueKind::Date:
        // An invalid date gives empty text.
        return value.toDate().toString(Qt::ISODate);
    case ValueKind::YesNo:
        return value.toBool() ? QStringLiteral("是") : QStringLiteral("否");
    case ValueKind::Text:
        break;
    }
    return value.toString();
}

QString cellText(const ResultColumn& column, const QVariant& stored) {
    return valueText(column, columnValue(column, stored));
}
