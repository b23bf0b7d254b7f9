/*
 * Builds footer values and their texts. The generic footerValues walks the columns in order,
 * taking captions as text, leaving None invalid and asking a callback for each Sum column. The
 * statement version supplies that callback from one aggregate query that wraps the statement as a
 * subquery, with one COALESCE(SUM) per summing column, and reads the totals back in column order.
 */
#include "platform/results/ResultFooter.h"

#include <QSqlQuery>

namespace {

// A raw SQL total: money through Sql::money, any other kind as a double.
QVariant sumValue(const ResultColumn& column, const QVariant& total) {
    if (column.kind == ValueKind::Money)
        return QVariant::fromValue(Sql::money(total));
    return total.toDouble();
}

} // namespace

std::vector<QVariant> footerValues(const ResultColumns& columns,
                                   const std::function<QVariant(const ResultColumn&)>& sum) {
    std::vector<QVariant> values;
    for (const ResultColumn& column : columns) {
        switch (column.footer.kind) {
        case ColumnFooter::Sum:
            values.push_back(sum(column));
            break;
        case ColumnFooter::Caption:
            values.push_back(column.footer.text);
            break;
        case ColumnFooter::None:
            values.emplace_back();
            break;
        }
    }
    return values;
}

std::vector<QVariant> footerValues(const Sql::Statement& statement, const ResultColumns& columns) {
    QStringList sums;
    for (const ResultColumn& column : columns)
        if (column.sums())
            sums << QStringLiteral("COALESCE(SUM(%1), 0)").arg(column.field);
    QSqlQuery totals;
    // No query runs without a summing column or without statement text; every sum is then 0.
    const bool summed = !sums.isEmpty() && !statement.text.isEmpty();
    if (summed) {
        // Columns Qty and Amount that sum give SELECT COALESCE(SUM(Qty), 0), COALESCE(SUM(Amount),
        // 0) FROM (statement) AS result, with the statement's parameters bound; COALESCE turns the
        // sum over no rows into 0 instead of null.
        totals = Sql::exec(QStringLiteral("SELECT %1 FROM (%2) AS result")
                               .arg(sums.join(QStringLiteral(", ")), statement.text),
                           statement.params);
        totals.next();
    }
    int sumIndex = 0;
    return footerValues(columns, [&](const ResultColumn& column) {
        // The callback runs only for Sum columns, in column order, which is the order of the
        // selected sums, so sumIndex lines up with them.
        return sumValue(column, summed ? totals.value(sumIndex++) : QVariant(0));
    });
}

QStringList footerTexts(const std::vector<QVariant>& values, const ResultColumns& columns) {
    QStringList texts;
    for (size_t i = 0; i < columns.size(); ++i) {
        // A copy takes the footer's mask, so the sum is shown through footerMask while the column
        // itself is untouched; values needs one entry per column.
        ResultColumn shown = columns[i];
        if (!shown.sums()) {
            // A caption shows as it stands; a None footer's invalid value gives "".
            texts << values[i].toString();
            continue;
        }
        shown.mask = shown.footerMask();
        texts << valueText(shown, values[i]);
    }
    return texts;
}
