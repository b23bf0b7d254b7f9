#pragma once

#include "platform/results/QueryDescription.h"

#include <functional>
#include <optional>

class QueryForm;
class QWidget;

// Opens a criterion's picker from its box and returns the chosen text; nothing when the
// user closed it without choosing.
using CriterionPicker = std::function<std::optional<QString>(QWidget* box)>;

// A query window: its search (the description) and what the window does beyond searching.
struct QueryWindowDescriptor {
    const QueryDescription* query = nullptr;
    // One per criterion, in the description's order; an empty one opens nothing.
    std::vector<CriterionPicker> pickers;
    // A double-click on the grid, with the row clicked or else the current one (-1: none).
    std::function<void(QueryForm& window, int row)> rowActivated;
    // 打印.
    std::function<void(QueryForm& window)> print;
    // Enter in a criterion's box runs the search (else it moves on).
    bool enterSearches = false;
    // F1 in the grid.
    std::function<void(QueryForm& window)> gridHelp;
};
