#pragma once

#include "documents/DocumentEditor.h"
#include "documents/ui/LineEntryHost.h"
#include "platform/widgets/ModalWindow.h"

class DataGrid;
class DocumentFrame;
class QDialog;
class QLineEdit;
class QRadioButton;

// The window of every stock document: the frame of header boxes, people and buttons around
// the grid of the lines of the number on display. What differs between kinds comes from its
// DocumentWindowDescriptor; posting is the document engine's.
class DocumentForm : public ModalWindow, public LineEntryHost {
    Q_OBJECT
public:
    DocumentForm(const DocumentWindowDescriptor& descriptor, QWidget* parent = nullptr);

    const DocumentWindowDescriptor& descriptor() const override { return descriptor_; }
    QString number() const override;
    QString warehouse() const override;
    // Stores a line entered in the line-entry window `entry` (a new one, or the changed one
    // when line.id is set).
    bool storeLine(const DocumentLine& line, const LineDraft& typed, QWidget* entry) override;

protected:
    // Every way of leaving asks first when lines are unposted; Yes removes them.
    bool mayClose() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildGainOrLoss();
    void connectLeaveActions();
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

    DocumentInput input() const;
    void prepareNextDocument(bool afterPosting);
    void showLines();
    void hideLines();
    void linesAdded();

    const DocumentWindowDescriptor& descriptor_;
    DocumentEditor editor_;
    DataGrid* grid_ = nullptr;
    DocumentFrame* frame_ = nullptr;
    QRadioButton* gain_ = nullptr;
    QRadioButton* loss_ = nullptr;
    // An unknown unit was refused: 保存 posts nothing until the lines are shown again.
    bool linesPutAway_ = false;
    bool inLeaveAction_ = false;
};
