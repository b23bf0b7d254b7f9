#pragma once

#include "platform/widgets/ModalWindow.h"
#include "projects/ProjectBudget.h"

class DateBox;
class EditGrid;
class LookupBox;
class MemoryTableModel;
class QCheckBox;
class QLineEdit;

// The budget windows: entering new budgets (TEnterProjectNoteFrom) one after the other, and
// changing a stored one (TEditProjectNoteForm). Both hold the lines in memory until 保存
// and print the budget layout; entry also imports lines from a sheet and writes the blank
// import sheet.
class BudgetForm : public ModalWindow {
    Q_OBJECT
public:
    enum class Mode { Entry, Edit };

    BudgetForm(Mode mode, QWidget* parent = nullptr);

    // Edit: shows the stored budget of that number (the window stays empty without one).
    void load(const QString& number);
    MemoryTableModel* lines() const { return lines_; }

protected:
    bool mayClose() override;

private:
    QWidget* buildHeader();
    QWidget* buildButtons();
    void connectDates();
    BudgetHeader header() const;
    void checkNumberIsFree();
    void pickName();
    void openPicker();
    void save();
    void saveNew();
    void saveChanges();
    bool refuse(const QString& refusal);
    void startNextBudget();
    void removeLine();
    void print();
    void importSheet();
    void writeTemplate();

    Mode mode_;
    LookupBox* number_;
    LookupBox* name_;
    LookupBox* department_;
    QLineEdit* manager_;
    QLineEdit* summary_;
    QLineEdit* remark_;
    DateBox* date_;
    DateBox* completion_;
    QCheckBox* finished_ = nullptr;
    MemoryTableModel* lines_;
    EditGrid* grid_;
    bool unsaved_ = false;
    // Entry: the budget saved last, which 打印 prints.
    QString savedNumber_;
};

QDialog* createBudgetEntryWindow(QWidget* parent);
