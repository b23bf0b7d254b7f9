/*
 * Computes budget line amounts and checks whether a budget may be saved.
 */
#include "projects/ProjectBudget.h"

#include <algorithm>

Money budgetLineAmount(std::optional<double> quantity, std::optional<double> price) {
    return Money::productHalfEven(quantity.value_or(0), price.value_or(0), 2);
}

QString budgetRefusal(const BudgetHeader& header, const std::vector<BudgetLine>& lines) {
    // Checks run in order and the first that fails decides the message; a number or name of spaces
    // alone counts as empty.
    if (header.number.trimmed().isEmpty())
        return BudgetMessages::NoNumber;
    if (header.name.trimmed().isEmpty())
        return BudgetMessages::NoName;
    if (lines.empty())
        return BudgetMessages::NoLines;
    const bool zero = std::any_of(lines.begin(), lines.end(), [](const BudgetLine& line) {
        // An empty quantity counts as zero here too.
        return line.quantity.value_or(0) == 0;
    });
    return zero ? BudgetMessages::ZeroQuantity : QString();
}
