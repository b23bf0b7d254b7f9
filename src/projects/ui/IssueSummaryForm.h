#pragma once

#include "platform/widgets/ModalWindow.h"

class DateBox;
class EditGrid;
class LookupBox;
class MemoryTableModel;

// A project's budget beside what was issued for it up to a day (TCountProjectNoteFrom,
// "工程领料汇总"); rows where more was issued than budgeted are painted red.
class IssueSummaryForm : public ModalWindow {
    Q_OBJECT
public:
    explicit IssueSummaryForm(QWidget* parent = nullptr);

    MemoryTableModel* rows() const { return rows_; }
    EditGrid* grid() const { return grid_; }

private:
    QWidget* buildCriteria();
    QWidget* buildButtons();
    void summarise();
    void exportSheet();

    DateBox* end_;
    LookupBox* project_;
    MemoryTableModel* rows_;
    EditGrid* grid_;
};
