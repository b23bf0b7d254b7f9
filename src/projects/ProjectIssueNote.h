#pragma once

#include "documents/DocumentEditor.h"
#include "documents/LineRules.h"

#include <optional>
#include <vector>

// A line of a project issue note with the project's figures for its item, taken when the
// line was added.
struct ProjectIssueLine {
    DocumentLine line;   // priced at the stock row's average cost as stored, amount to the cent
    double budgeted = 0; // 工程数量: 0 when the budget does not list the item
    double issued = 0;   // 已领数量 by the notes saved before
};

// issued + quantity − budgeted > 0.
bool overBudget(const ProjectIssueLine& line);
// The lines the window marks: over budget, or of an item the budget gives nothing of.
bool outsideBudget(const ProjectIssueLine& line);

// The sums under the grid, as the header stores them: quantity to 3 decimals, amount.
struct ProjectIssueTotals {
    double quantity = 0;
    Money amount;
};

// The state behind the project issue note window: the number on display (the outbound notes'
// sequence), the lines held until saving, and the note saved last, for 打印 (kept for the
// whole run, apart from the outbound note's).
class ProjectIssueNote {
public:
    ProjectIssueNote();

    // Empty when the outbound notes have no number left.
    const QString& number() const { return editor_.number(); }
    const std::vector<ProjectIssueLine>& lines() const { return lines_; }
    bool hasUnsavedLines() const { return !lines_.empty(); }
    // The item codes of the lines, each item being taken once.
    QStringList items() const;

    // The picker's 保存 for the picked stock line (no item code: nothing picked) and the
    // typed quantity: runs the line checks (quantity, item, not yet in the note) and, when
    // they pass, adds the line with the project's budget and issued figures for the item.
    // Returns the failed check and adds nothing then; throws DocumentRefusal when there is
    // no number to save under.
    std::optional<LineCheck> addLine(const QString& project, DocumentLine picked,
                                     const QString& quantityText);
    void removeLine(int row);
    // The quantity of a line changed in the grid: kept to 4 decimals, the amount worked out
    // again. No check: the grid may set 0 or a negative quantity.
    void setQuantity(int row, double quantity);
    ProjectIssueTotals totals() const;

    // Whether saving asks overBudgetQuestion() first: some line is over budget.
    bool needsOverBudgetQuestion() const;
    static QString overBudgetQuestion();

    // Saves the note and its lines in one transaction (input.summary is the project name,
    // input.number is ignored), then holds no lines and shows the next number. Throws
    // DocumentRefusal (a missing stock row) or StoreError: nothing is written then and the
    // note keeps its lines.
    PostedDocument save(const DocumentInput& input);
    // What 打印 prints: empty number and zero before the first save of the run.
    PostedDocument lastSaved() const { return editor_.lastPosted(); }

private:
    DocumentEditor editor_;
    std::vector<ProjectIssueLine> lines_;
};
