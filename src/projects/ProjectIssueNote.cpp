#include "projects/ProjectIssueNote.h"

#include "documents/DocumentKinds.h"
#include "projects/ProjectIssueQuantities.h"
#include "store/Decimal.h"

#include <algorithm>

namespace {

const DocumentKind& kind() {
    return DocumentKinds::projectIssueNote();
}

} // namespace

bool overBudget(const ProjectIssueLine& line) {
    return overBudget(line.issued, line.line.quantity, line.budgeted);
}

bool outsideBudget(const ProjectIssueLine& line) {
    return overBudget(line) || line.budgeted == 0;
}

ProjectIssueNote::ProjectIssueNote() : editor_(kind()) {}

std::optional<LineCheck> ProjectIssueNote::addLine(const QString& project, DocumentLine picked,
                                                   const QString& quantityText) {
    LineDraft draft;
    draft.itemCode = picked.itemCode;
    draft.itemName = picked.name;
    draft.quantityText = quantityText;
    for (const ProjectIssueLine& held : lines_)
        draft.itemsInDocument << held.line.itemCode;
    if (auto failed = firstFailedCheck(kind().lineRules, draft))
        return failed;
    editor_.requireNumber();

    ProjectIssueLine added;
    added.line = std::move(picked);
    added.line.quantity = roundDecimals(*typedNumber(quantityText), 4);
    added.line.amount = lineAmount(kind().lineRules.amount, added.line.quantity, added.line.price);
    added.budgeted = budgetedQuantity(project, added.line.itemCode).value_or(0);
    added.issued = issuedQuantity(project, added.line.itemCode);
    lines_.push_back(std::move(added));
    return std::nullopt;
}

void ProjectIssueNote::removeLine(int row) {
    if (row >= 0 && row < int(lines_.size()))
        lines_.erase(lines_.begin() + row);
}

ProjectIssueTotals ProjectIssueNote::totals() const {
    ProjectIssueTotals totals;
    for (const ProjectIssueLine& held : lines_) {
        totals.quantity += held.line.quantity;
        totals.amount += held.line.amount;
    }
    totals.quantity = roundDecimals(totals.quantity, 3);
    return totals;
}

bool ProjectIssueNote::needsOverBudgetQuestion() const {
    return std::ranges::any_of(lines_, [](const ProjectIssueLine& l) { return overBudget(l); });
}

QString ProjectIssueNote::overBudgetQuestion() {
    return QStringLiteral("您真的要保存超出预算表的领料单吗？");
}

PostedDocument ProjectIssueNote::save(const DocumentInput& input) {
    std::vector<DocumentLine> lines;
    for (const ProjectIssueLine& held : lines_)
        lines.push_back(held.line);
    const PostedDocument saved = editor_.post(input, lines);
    lines_.clear();
    return saved;
}
