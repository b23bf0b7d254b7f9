#pragma once

#include "platform/widgets/ModalWindow.h"

class DataGrid;

// One stored budget, read only (TShowProjectNoteForm, "工程预算单"): its header, its lines
// with their total, 打印 and 导出.
class BudgetViewForm : public ModalWindow {
    Q_OBJECT
public:
    BudgetViewForm(const QString& number, QWidget* parent = nullptr);

    DataGrid* grid() const { return grid_; }

private:
    QWidget* buildHeader(const QString& number);
    QWidget* buildButtons();
    void print();
    void exportSheet();

    QString number_;
    DataGrid* grid_;
};

// Opens the view of that budget modally; with no number it says there is nothing to view.
void openBudgetView(const QString& number, QWidget* parent);
