#pragma once

class MemoryTableModel;
class QString;
class QWidget;

// The budget windows' spreadsheets: the import of lines, the blank import sheet, the export
// of a stored budget and of the issue summary. Each shows its own message when it fails.

// Asks for a sheet and, when every row of it is sound, replaces the lines with its rows;
// true when it did.
bool importBudgetSheet(MemoryTableModel& lines, QWidget* parent);
void writeBudgetTemplate(QWidget* parent);
void exportBudget(const QString& number, QWidget* parent);
void exportIssueSummary(const MemoryTableModel& rows, QWidget* parent);
