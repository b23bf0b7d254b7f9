#pragma once

#include "platform/results/QueryDescription.h"
#include "store/Sql.h"

#include <functional>
#include <optional>

class QueryForm;
class QWidget;

// Opens a criterion's picker from its box and returns the chosen text; nothing when the
// user closed it without choosing.
using CriterionPicker = std::function<std::optional<QString>(QWidget* box)>;

// A combo beside the criteria that chooses the column they search.
struct ColumnChoice {
    QString label;   // what the user sees beside the combo
    QString control; // the combo's object name
    QStringList columns;
    int preselected = 0;
    // The search over the chosen column.
    std::function<QueryDescription(const QString& column)> query;
};

// A statement of the window's own from the boxes' texts (in the order of the criteria) and
// the dates.
using OwnStatement = std::function<Sql::Statement(const QStringList& boxes, DateRange range)>;

// A button of the window's own, after 执行查询 and 打印.
struct WindowButton {
    QString control;
    QString caption;
    std::function<void(QueryForm& window)> action;
};

// A query window: its search (the description) and what the window does beyond searching.
struct QueryWindowDescriptor {
    const QueryDescription* query = nullptr;
    // One per criterion, in the description's order; an empty one opens nothing.
    std::vector<CriterionPicker> pickers;
    // A double-click on the grid, with the row clicked or else the current one (-1: none).
    std::function<void(QueryForm& window, int row)> rowActivated;
    // 打印; without it the window has no such button.
    std::function<void(QueryForm& window)> print;
    // The list the window opens on and the search, in place of the description's branches.
    OwnStatement opening;
    OwnStatement search;
    std::optional<ColumnChoice> columnChoice;
    std::vector<WindowButton> buttons;
    // Enter in a criterion's box runs the search (else it moves on).
    bool enterSearches = false;
    // F1 in the grid.
    std::function<void(QueryForm& window)> gridHelp;
    QString searchCaption = QStringLiteral("执行查询");
    QString printCaption = QStringLiteral("打印");
    QString exitCaption = QStringLiteral("退出查询");
};
