/*
 * Holds the lines of a project issue note until it is saved, and hands them to a DocumentEditor
 * for the number and the posting. addLine checks the typed line and requires a number, then
 * records the project's budgeted and already issued quantities for the item once; those figures
 * are not refreshed later, even when the grid changes the quantity. save refuses zero quantities
 * and posts plain DocumentLines. It clears the held lines only after post returns, so a throwing
 * post keeps them.
 */
#include "projects/ProjectIssueNote.h"

#include "documents/DocumentRefusal.h"

#include "documents/DocumentKinds.h"
#include "projects/ProjectIssueQuantities.h"
#include "store/Decimal.h"

#include <algorithm>

namespace {

const DocumentKind& kind() {
    return DocumentKinds::projectIssueNote();
}

// The amount is worked out from the rounded quantity: for example, 1.23456 is kept as 1.2346 and
// priced at that.
void setLineQuantity(DocumentLine& line, double quantity) {
    line.quantity = roundDecimals(quantity, 4);
    line.amount = lineAmount(kind().lineRules.amount, line.quantity, line.price);
}

} // namespace

bool overBudget(const ProjectIssueLine& line) {
    return overBudget(line.issued, line.line.quantity, line.budgeted);
}

// budgeted is 0 both when the budget lists the item at 0 and when it does not list the item at
// all.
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
    draft.itemsInDocument = items();
    if (auto failed = firstFailedCheck(kind().lineRules, draft))
        return failed;
    // This runs only after the checks pass, so a failing line returns its check before any refusal
    // for a missing number.
    editor_.requireNumber();

    ProjectIssueLine added;
    added.line = std::move(picked);
    setLineQuantity(added.line, *typedNumber(quantityText));
    added.budgeted = budgetedQuantity(project, added.line.itemCode).value_or(0);
    added.issued = issuedQuantity(project, added.line.itemCode);
    lines_.push_back(std::move(added));
    return std::nullopt;
}

QStringList ProjectIssueNote::items() const {
    QStringList codes;
    for (const ProjectIssueLine& held : lines_)
        codes << held.line.itemCode;
    return codes;
}

void ProjectIssueNote::removeLine(int row) {
    if (row >= 0 && row < int(lines_.size()))
        lines_.erase(lines_.begin() + row);
}

void ProjectIssueNote::setQuantity(int row, double quantity) {
    if (row >= 0 && row < int(lines_.size()))
        setLineQuantity(lines_[row].line, quantity);
}

ProjectIssueTotals ProjectIssueNote::totals() const {
    ProjectIssueTotals totals;
    for (const ProjectIssueLine& held : lines_) {
        totals.quantity += held.line.quantity;
        totals.amount += held.line.amount;
    }
    // Amounts are summed as they are, and only the quantity sum is rounded: for example, 1.0004 +
    // 2.0004 gives 3.001.
    totals.quantity = roundDecimals(totals.quantity, 3);
    return totals;
}

bool ProjectIssueNote::needsOverBudgetQuestion() const {
    // Uses the figures captured by addLine, so notes saved since a line was added are not counted.
    return std::ranges::any_of(lines_, [](const ProjectIssueLine& l) { return overBudget(l); });
}

QString ProjectIssueNote::overBudgetQuestion() {
    return QStringLiteral("您真的要保存超出预算表的领料单吗？");
}

PostedDocument ProjectIssueNote::save(const DocumentInput& input) {
    // A quantity edited to 0 in the grid is refused as the picker refuses it.
    if (std::ranges::any_of(lines_, [](const ProjectIssueLine& l) { return l.line.quantity == 0; }))
        throw DocumentRefusal(QStringLiteral("请输入物品数量!"),
                              DocumentRefusal::Severity::Guidance);
    std::vector<DocumentLine> lines;
    for (const ProjectIssueLine& held : lines_)
        lines.push_back(held.line);
    const PostedDocument saved = editor_.post(input, lines);
    lines_.clear();
    return saved;
}
