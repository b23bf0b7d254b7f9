/*
 * Turns a query description and the boxes' texts into a statement whose values are all bound.
 * searchStatement first refuses when a required box is empty, then takes the first branch whose
 * filled labels are all filled and whose unfilled labels are all empty, and hands it to
 * StatementBuilder. The builder adds the date conditions, then one condition per applied box,
 * joins them with AND after the description's select, and appends GROUP BY and ORDER BY. A builder
 * accumulates conditions, so each one builds a single statement.
 */
#include "platform/results/QueryStatement.h"

#include "store/Dates.h"
#include "store/Like.h"

#include <algorithm>

namespace {

class StatementBuilder {
public:
    StatementBuilder(const QueryDescription& query, const QStringList& boxes)
        : query_(query), boxes_(boxes) {}

    // A label not among the criteria fails the assertion in a debug build. A box counts as filled
    // after trimming, unless its criterion keeps blanks.
    bool filled(const QString& label) const {
        const int index = query_.criterionIndex(label);
        Q_ASSERT(index >= 0);
        return !value(index).isEmpty();
    }

    Sql::Statement build(const Branch& branch, DateRange range) {
        if (branch.dated && !query_.dateColumn.isEmpty())
            addDates(range);
        // Without uses only the filled boxes apply; with uses, an empty box among them is still
        // applied with its empty text.
        for (const QString& label : branch.uses.isEmpty() ? branch.filled : branch.uses)
            addCriterion(query_.criterionIndex(label));
        QString text = query_.select;
        if (!conditions_.isEmpty())
            text += QStringLiteral(" WHERE ") + conditions_.join(QStringLiteral(" AND "));
        if (!query_.groupBy.isEmpty())
            text += QStringLiteral(" GROUP BY ") + query_.groupBy;
        if (!branch.orderBy.isEmpty())
            text += QStringLiteral(" ORDER BY ") + branch.orderBy;
        return {text, params_};
    }

private:
    QString value(int index) const {
        // A box past the end of the list reads as empty, so with openingStatement's empty list
        // every box is empty.
        const QString text = boxes_.value(index);
        return query_.criteria[index].trimmed ? text.trimmed() : text;
    }

    // Whole days: from the first day's start up to, not including, the day after the last,
    // so a row stamped late on the last day is found and the date column's index serves.
    void addDates(DateRange range) {
        // A range from day d to day d binds d and d+1 through isoDate: column >= d AND column <
        // d+1.
        conditions_ << query_.dateColumn + QStringLiteral(" >= ?")
                    << query_.dateColumn + QStringLiteral(" < ?");
        params_ << isoDate(range.first) << isoDate(range.last.addDays(1));
    }

    void addCriterion(int index) {
        const Criterion& criterion = query_.criteria[index];
        if (criterion.match == Match::Contains) {
            conditions_ << Like::condition(criterion.column);
            params_ << Like::containing(value(index));
        } else {
            conditions_ << criterion.column + QStringLiteral(" = ?");
            params_ << value(index);
        }
    }

    const QueryDescription& query_;
    const QStringList& boxes_;
    QStringList conditions_;
    Sql::Params params_;
};

} // namespace

Sql::Statement openingStatement(const QueryDescription& query, DateRange range) {
    // No opening branch: an empty statement. The opening branch has no box texts, so any box it
    // lists in uses is bound as empty text.
    if (!query.opening)
        return {};
    return StatementBuilder(query, {}).build(*query.opening, range);
}

Search searchStatement(const QueryDescription& query, const QStringList& boxes, DateRange range) {
    StatementBuilder builder(query, boxes);
    // Required boxes are checked before any branch, so the first empty one in criteria order
    // refuses even when a branch would apply.
    for (const Criterion& criterion : query.criteria)
        if (!criterion.requiredMessage.isEmpty() && !builder.filled(criterion.label))
            return {.refusal = criterion.requiredMessage};
    // The first matching branch wins, so a narrower branch must come before a broader one.
    for (const Branch& branch : query.branches) {
        const bool applies =
            std::all_of(branch.filled.begin(), branch.filled.end(),
                        [&](const QString& label) { return builder.filled(label); }) &&
            std::none_of(branch.unfilled.begin(), branch.unfilled.end(),
                         [&](const QString& label) { return builder.filled(label); });
        if (applies)
            return {builder.build(branch, range), branch.whenEmpty, {}};
    }
    // No branch applies: an empty statement and no refusal.
    return {};
}
