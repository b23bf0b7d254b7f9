#pragma once

#include "platform/results/ResultColumn.h"

#include <QDate>
#include <QStringList>
#include <optional>

// A query window's search as data: which statement runs for which filled boxes over which
// dates, and what the result holds. One generic engine (QueryStatement) runs any of them.

// A period relative to the day a query runs: from daysBack days before today up to today.
struct RelativePeriod {
    int daysBack = 0;
};

// Whole days, both ends included, whatever time of day a row was stamped with.
struct DateRange {
    QDate first;
    QDate last;
};

DateRange periodOn(RelativePeriod period, QDate today);

enum class Match {
    Exact,
    Contains, // the box's text anywhere in the column, taken literally
};

// When a box empties others: on entering it (by any means), on a click into it, on opening
// its picker (F1 or double-click), or on a double-click only.
enum class ClearOn { Never, Entering, Clicking, Picking, DoubleClick };

struct Criterion {
    QString label;   // what the user sees beside the box; the branches name boxes by it
    QString control; // the box's object name
    QString column;
    Match match = Match::Exact;
    bool trimmed = true; // false: a box of blanks counts as filled, and its blanks are matched
    int maxLength = 0;   // 0: no limit
    // A non-empty message: the search refuses to run while the box is empty.
    QString requiredMessage;
    QString picker;      // the class name of the picker it opens; empty: none
    QString pickerKey;   // the caller key the picker is told
    QString pickerTitle; // the picker's title where the caller gives it
    ClearOn clearOn = ClearOn::Never;
    QStringList clears; // labels of the boxes emptied then
};

// What a search that finds no row shows, and the box it empties and focuses first.
struct EmptyResult {
    QString message;
    QString clears;
};

// One statement of a query: the first branch whose boxes are all filled runs.
struct Branch {
    QStringList filled;   // labels of the boxes that must be filled
    QStringList unfilled; // labels of the boxes that must be empty
    QStringList uses;     // labels of the boxes applied, filled or not; empty: those filled
    QString orderBy;      // empty: no order
    bool dated = true;    // false: the date range does not apply
    std::optional<EmptyResult> whenEmpty;
};

struct QueryDescription {
    QString className;
    QString title;
    QString hint;       // the status bar's text
    QString select;     // the statement before its WHERE clause: "SELECT * FROM 入库单主表"
    QString groupBy;    // what follows GROUP BY after the WHERE clause; empty: no grouping
    QString dateColumn; // empty: the query has no date range
    RelativePeriod period;
    // What the user sees beside the two date boxes.
    QStringList dateLabels = {QStringLiteral("开始时间"), QStringLiteral("结束时间")};
    std::optional<Branch> opening; // the list shown when the window opens; none: empty
    std::vector<Criterion> criteria;
    std::vector<Branch> branches;
    ResultColumns columns;
    int frozenColumns = 0;

    // The index of the criterion with this label; -1 when there is none.
    int criterionIndex(const QString& label) const;
};
