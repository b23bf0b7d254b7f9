#pragma once

#include "platform/widgets/MemoryTableModel.h"

class ProjectIssueNote;
struct DocumentLine;

// The grid of a project issue note's lines as its window shows them: item, price, quantity
// (the one column the user may change), amount, what the project has taken and what its
// budget gives of the item, with the sums of quantity and amount in the footer. A line
// outside the budget is painted red all across. The note holds the lines; the grid shows them.
MemoryTableModel* newProjectIssueLinesModel(const ProjectIssueNote& note, QObject* parent);

// Shows the note's lines anew, after a line was added or removed or the note was saved.
void showProjectIssueLines(MemoryTableModel& model, const ProjectIssueNote& note);
// Shows the quantity and amount of the line in the row, after its quantity changed.
void showQuantity(MemoryTableModel& model, int row, const DocumentLine& line);

namespace ProjectIssueLineFields {
inline const QString Quantity = QStringLiteral("物品数量");
} // namespace ProjectIssueLineFields
