#pragma once

#include "documents/DocumentEditor.h"
#include "documents/ui/DocumentWindowDescriptor.h"
#include "platform/widgets/ModalWindow.h"

#include <map>

class DataGrid;
class DateBox;
class QDialog;
class QLineEdit;
class QPushButton;
class QRadioButton;
class StatusPanels;

// The window of every stock document: header boxes, the grid of the lines of the number on
// display, 制单员 / 经办员 / 审核员, and 保存 / 删除一行 / 打印 / 退出. What differs between
// kinds comes from its DocumentWindowDescriptor; posting is the document engine's.
class DocumentForm : public ModalWindow {
    Q_OBJECT
public:
    DocumentForm(const DocumentWindowDescriptor& descriptor, QWidget* parent = nullptr);

    const DocumentWindowDescriptor& descriptor() const { return descriptor_; }
    QString number() const;
    QString warehouse() const;
    // Stores a line entered in the line-entry window `entry` (a new one, or the changed one
    // when line.id is set). False when it was refused; the refusal is shown over `entry`.
    bool storeLine(const DocumentLine& line, QWidget* entry);

protected:
    // Every way of leaving asks first when lines are unposted; Yes removes them.
    bool mayClose() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildHeader();
    QWidget* buildGainOrLoss();
    QWidget* buildPeople();
    QWidget* buildButtons();
    QWidget* makeBox(const HeaderBox& box);
    void setUpEnterChain();
    void openPicker(QLineEdit* box, const BoxPicker& picker);
    void runChild(QDialog* child);

    void addLine();
    void changeLine();
    void deleteLine();
    void post();
    void print();
    void boxLeft(QLineEdit* box, LeaveAction action);
    void applyLeaveAction(QLineEdit* box, LeaveAction action);
    void refuseUnknownUnit(QLineEdit* box);
    void refuseSameWarehouse();

    QString text(DocumentField field) const;
    void setText(DocumentField field, const QString& text);
    DocumentInput input() const;
    void prepareNextDocument();
    void focusFirstBox();
    void showLines();
    void hideLines();
    void linesAdded();

    const DocumentWindowDescriptor& descriptor_;
    DocumentEditor editor_;
    QLineEdit* number_ = nullptr;
    DateBox* date_ = nullptr;
    std::map<DocumentField, QWidget*> boxes_;
    QLineEdit* maker_ = nullptr;
    QLineEdit* handler_ = nullptr;
    QLineEdit* checker_ = nullptr;
    QRadioButton* gain_ = nullptr;
    QRadioButton* loss_ = nullptr;
    DataGrid* grid_ = nullptr;
    QPushButton* save_ = nullptr;
    StatusPanels* status_ = nullptr;
    // An unknown unit was refused: 保存 posts nothing until the lines are shown again.
    bool linesPutAway_ = false;
    bool inLeaveAction_ = false;
};
