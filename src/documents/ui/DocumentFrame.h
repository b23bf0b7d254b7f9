#pragma once

#include "documents/DocumentInput.h"
#include "documents/ui/DocumentWindowDescriptor.h"

#include <QObject>
#include <map>

class DateBox;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QWidget;

// What every document window has around its grid of lines, built from its descriptor: the
// title panel, the number, the date and the header boxes with their pickers, 制单员 / 经办员 /
// 审核员, the buttons 保存 / 删除一行 / 打印 / 退出, the status bar with its hint, and the Enter
// chain through them all. The window puts its grid in the middle, connects the buttons and
// decides what they do.
class DocumentFrame : public QObject {
    Q_OBJECT
public:
    // Lays the window out around the grid; Enter moves from the last header box to gridFocus
    // and from there to 制单员. 制单员 shows the current operator.
    DocumentFrame(const DocumentWindowDescriptor& descriptor, QWidget* window, QWidget* grid,
                  QWidget* gridFocus);

    QPushButton* saveButton() const { return save_; }
    QPushButton* removeButton() const { return remove_; }
    QPushButton* printButton() const { return print_; }
    QPushButton* exitButton() const { return exit_; }

    // The header box of the field; nullptr when the window has none.
    QWidget* box(DocumentField field) const;
    QString text(DocumentField field) const;
    void setText(DocumentField field, const QString& text);
    // Adds a control on a row of its own under the header boxes.
    void addUnderBoxes(QWidget* control);

    // What the boxes hold, an empty date read as today.
    DocumentInput input() const;
    // Shows the number and today's date and empties the boxes a new document starts without;
    // the boxes kept after posting and 制单员 keep their texts. A due date takes its default
    // for a window just opened or for the document after a posting.
    void startDocument(const QString& number, bool afterPosting = false);
    void focusFirstBox();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // A box's picker was closed, whether or not something was chosen.
    void pickerClosed();

private:
    QWidget* buildHeader(QWidget* window);
    QWidget* makeBox(const HeaderBox& box);
    QWidget* buildPeople(QWidget* window);
    QWidget* buildButtons(QWidget* window);
    void openPicker(QLineEdit* box, const BoxPicker& picker);
    DateBox* makeDueDateBox(const QString& objectName);
    void checkDueDate();

    const DocumentWindowDescriptor& descriptor_;
    QGridLayout* headerGrid_ = nullptr;
    QLineEdit* number_ = nullptr;
    DateBox* date_ = nullptr;
    DateBox* dueDate_ = nullptr;
    bool checkingDueDate_ = false;
    std::map<DocumentField, QWidget*> boxes_;
    QLineEdit* maker_ = nullptr;
    QLineEdit* handler_ = nullptr;
    QLineEdit* checker_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* remove_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* exit_ = nullptr;
};
