/*
 * Builds the frame of a stock document window from its descriptor and keeps its controls for the
 * window that owns it. The constructor stacks the title, a header grid (number, date and the
 * descriptor's boxes), the caller's grid, the three people boxes, the buttons and a status bar. It
 * then chains Enter through the boxes, the grid, the people and 保存. Every header control is kept
 * in boxes_ by its field, and text, setText, input and startDocument read and write through that
 * map. Pickers open on LookupBox requests and report back through pickerClosed; a due-date box,
 * when present, is checked as the focus leaves it.
 */
#include "documents/ui/DocumentFrame.h"

#include "documents/pickers/DocumentPickers.h"
#include "platform/widgets/DateBox.h"
#include "platform/widgets/EnterFocusChain.h"
#include "platform/widgets/Labels.h"
#include "platform/widgets/LookupBox.h"
#include "platform/widgets/Messages.h"
#include "platform/widgets/StatusPanels.h"
#include "platform/widgets/WindowParts.h"
#include "reference/TListBinessNoteForm.h"
#include "store/Session.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

DocumentFrame::DocumentFrame(const DocumentWindowDescriptor& descriptor, QWidget* window,
                             QWidget* grid, QWidget* gridFocus)
    : QObject(window), descriptor_(descriptor) {
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(titlePanel(descriptor.caption, window));
    layout->addWidget(buildHeader(window));
    // The stretch factor of 1 gives the grid all extra height while the other rows keep their
    // size.
    layout->addWidget(grid, 1);
    layout->addWidget(buildPeople(window));
    layout->addWidget(buildButtons(window));
    layout->addWidget(new StatusPanels(
        QStringLiteral("StatusBar1"), {QStringLiteral("操作提示"), descriptor.statusHint}, window));

    // The chain is built only after buildHeader, buildPeople and buildButtons have filled boxes_
    // and the people and button pointers; built earlier, boxes_.at would throw. The read-only
    // number and the date are left out of it.
    QList<QWidget*> chain;
    for (const HeaderBox& box : descriptor.boxes)
        chain << boxes_.at(box.field);
    chain << gridFocus << maker_ << handler_ << checker_ << save_;
    EnterFocusChain::install(window, chain);

    // Only 制单员 is filled here; startDocument later clears 经办员 and 审核员 but leaves this text.
    maker_->setText(Session::operatorName());
}

QWidget* DocumentFrame::buildHeader(QWidget* window) {
    auto* header = new QWidget(window);
    headerGrid_ = new QGridLayout(header);
    number_ = new QLineEdit;
    number_->setObjectName(QStringLiteral("cxTextEdit1"));
    number_->setReadOnly(true);
    number_->setFocusPolicy(Qt::NoFocus);
    date_ = new DateBox(QStringLiteral("cxDateEdit1"));
    date_->setRange(descriptor_.firstDate, descriptor_.lastDate);
    headerGrid_->addWidget(buddyLabel(QStringLiteral("Label1"), descriptor_.numberLabel, number_),
                           0, 0);
    headerGrid_->addWidget(number_, 0, 1);
    headerGrid_->addWidget(buddyLabel(QStringLiteral("Label2"), QStringLiteral("日期"), date_), 0,
                           2);
    headerGrid_->addWidget(date_, 0, 3);
    // Cells 0 and 1 hold the number and date, so boxes start at cell 2. Each cell is a label and
    // control pair: cell 2 is row 1, columns 0–1; cell 3 is row 1, columns 2–3; cell 4 is row 2,
    // columns 0–1.
    int cell = 2;
    for (const HeaderBox& box : descriptor_.boxes) {
        QWidget* control = makeBox(box);
        const int row = cell / 2;
        const int column = (cell % 2) * 2;
        headerGrid_->addWidget(
            buddyLabel(box.objectName + QStringLiteral("Label"), box.label, control), row, column);
        headerGrid_->addWidget(control, row, column + 1);
        ++cell;
    }
    // Only the control columns stretch, so the labels keep their width.
    headerGrid_->setColumnStretch(1, 1);
    headerGrid_->setColumnStretch(3, 1);
    return header;
}

QWidget* DocumentFrame::makeBox(const HeaderBox& box) {
    QWidget* control = nullptr;
    if (box.kind == HeaderBox::Kind::Combo) {
        auto* combo = new QComboBox;
        // Editable with no item selected, so the box starts empty and also accepts typed text up
        // to maxLength.
        combo->setEditable(true);
        combo->addItems(box.items);
        combo->setCurrentIndex(-1);
        combo->lineEdit()->setMaxLength(box.maxLength);
        combo->lineEdit()->setAccessibleName(box.label);
        control = combo;
    } else if (box.kind == HeaderBox::Kind::DueDate) {
        control = makeDueDateBox(box.objectName);
    } else {
        auto* edit = new LookupBox(box.objectName, box.maxLength);
        edit->setReadOnly(box.kind == HeaderBox::Kind::ReadOnly);
        // The connection exists only when picker is set, so a box with a keyPicker alone opens
        // nothing.
        if (box.picker.kind != BoxPicker::Kind::None)
            connect(edit, &LookupBox::pickerRequested, this,
                    [this, edit, picker = box.picker, keyPicker = box.keyPicker](auto how) {
                        // F1 opens keyPicker when one is set; any other trigger, or F1 without a
                        // keyPicker, opens picker.
                        const bool byKey = how == LookupBox::Trigger::FunctionKey &&
                                           keyPicker.kind != BoxPicker::Kind::None;
                        openPicker(edit, byKey ? keyPicker : picker);
                    });
        control = edit;
    }
    control->setObjectName(box.objectName);
    control->setToolTip(box.toolTip);
    // A later box with the same field would replace the earlier entry here.
    boxes_[box.field] = control;
    return control;
}

DateBox* DocumentFrame::makeDueDateBox(const QString& objectName) {
    dueDate_ = new DateBox(objectName);
    const DueDateRule rule = *descriptor_.kind.dueDate;
    dueDate_->setDefaultDate([rule] { return defaultDueDate(rule, false, QDate::currentDate()); });
    // The frame watches this box's focus-out events so that leaving it runs checkDueDate.
    dueDate_->installEventFilter(this);
    return dueDate_;
}

bool DocumentFrame::eventFilter(QObject* watched, QEvent* event) {
    // Only focus moving to another control, as movesToAnotherControl decides, starts the check;
    // the event is never consumed and always goes on to the base filter.
    if (watched == dueDate_ && event->type() == QEvent::FocusOut &&
        movesToAnotherControl(*static_cast<QFocusEvent*>(event)))
        checkDueDate();
    return QObject::eventFilter(watched, event);
}

// Leaving the due date on a day not after the document's date keeps the focus there.
void DocumentFrame::checkDueDate() {
    const QDate due = dueDate_->date();
    // An invalid or empty due date passes, as does one dueDateAccepted allows against the document
    // date, which input reads as today when the date box is empty. checkingDueDate_ stops the
    // focus changes made below from starting a second check.
    if (checkingDueDate_ || !due.isValid() || dueDateAccepted(input().date, due))
        return;
    checkingDueDate_ = true;
    // The focus is put back before the message opens, so closing the message leaves the user in
    // the due-date box.
    dueDate_->setFocus();
    Messages::error(dueDate_->window(), descriptor_.kind.dueDate->message);
    checkingDueDate_ = false;
}

QWidget* DocumentFrame::buildPeople(QWidget* window) {
    auto* people = new QWidget(window);
    auto* row = new QHBoxLayout(people);
    // The pointer is taken by reference so each call fills maker_, handler_ or checker_; each box
    // takes at most 8 characters and its label ends in the descriptor's colon.
    auto add = [&](QLineEdit*& edit, const char* name, const QString& label) {
        edit = new QLineEdit;
        edit->setObjectName(QString::fromLatin1(name));
        edit->setMaxLength(8);
        row->addWidget(buddyLabel(edit->objectName() + QStringLiteral("Label"),
                                  label + descriptor_.peopleColon, edit));
        row->addWidget(edit);
    };
    add(maker_, "cxTextEdit3", QStringLiteral("制单员"));
    add(handler_, "cxTextEdit4", QStringLiteral("经办员"));
    add(checker_, "cxTextEdit5", QStringLiteral("审核员"));
    return people;
}

QWidget* DocumentFrame::buildButtons(QWidget* window) {
    auto* buttons = new QWidget(window);
    auto* row = new QHBoxLayout(buttons);
    save_ = commandButton(QStringLiteral("BitBtn1"), QStringLiteral("保存"));
    remove_ = commandButton(QStringLiteral("BitBtn2"), QStringLiteral("删除一行"));
    print_ = commandButton(QStringLiteral("BitBtn3"), QStringLiteral("打印"));
    exit_ = commandButton(QStringLiteral("BitBtn4"), QStringLiteral("退出"));
    // The stretch comes first and pushes the four buttons to the right edge.
    row->addStretch();
    for (QPushButton* b : {save_, remove_, print_, exit_})
        row->addWidget(b);
    return buttons;
}

void DocumentFrame::openPicker(QLineEdit* box, const BoxPicker& picker) {
    switch (picker.kind) {
    case BoxPicker::Kind::Units:
        openDepartmentPicker(box, picker.key, picker.title);
        break;
    case BoxPicker::Kind::InboundCounterparty:
        openCounterpartyPicker(box);
        break;
    case BoxPicker::Kind::Warehouse:
        openWarehousePicker(box, picker.warehouse);
        break;
    case BoxPicker::Kind::Summary:
        TListBinessNoteForm::fillBox(box->window(), picker.key, box);
        break;
    case BoxPicker::Kind::SummaryList:
        openSummaryList(box, picker.key, picker.focusAfter);
        break;
    case BoxPicker::Kind::OutsourcingCompany:
        openOutsourcingCompanyPicker(box, picker.key, picker.focusAfter);
        break;
    case BoxPicker::Kind::None:
        break;
    }
    // Emitted after every kind, None included, whether or not the box was changed.
    emit pickerClosed();
}

QWidget* DocumentFrame::box(DocumentField field) const {
    auto found = boxes_.find(field);
    return found == boxes_.end() ? nullptr : found->second;
}

QString DocumentFrame::text(DocumentField field) const {
    QWidget* control = box(field);
    // A combo answers its edit text, any other control is read as a QLineEdit, and a field the
    // window lacks reads as empty.
    if (auto* combo = qobject_cast<QComboBox*>(control))
        return combo->currentText();
    return control ? static_cast<QLineEdit*>(control)->text() : QString();
}

void DocumentFrame::setText(DocumentField field, const QString& value) {
    QWidget* control = box(field);
    if (auto* combo = qobject_cast<QComboBox*>(control))
        combo->setEditText(value);
    else if (control)
        static_cast<QLineEdit*>(control)->setText(value);
}

void DocumentFrame::addUnderBoxes(QWidget* control) {
    // rowCount is the first free row, so each call adds a row of its own, with the control in
    // column 1.
    headerGrid_->addWidget(control, headerGrid_->rowCount(), 1);
}

DocumentInput DocumentFrame::input() const {
    DocumentInput in;
    // An invalid date reads as today, so the result always carries a date.
    in.date = date_->date().isValid() ? date_->date() : QDate::currentDate();
    in.counterparty = text(DocumentField::Counterparty);
    in.type = text(DocumentField::Type);
    in.summary = text(DocumentField::Summary);
    in.warehouse = text(DocumentField::Warehouse);
    in.destinationWarehouse = text(DocumentField::DestinationWarehouse);
    in.reason = text(DocumentField::Reason);
    in.targetNumber = text(DocumentField::TargetNumber);
    in.maker = maker_->text();
    in.handler = handler_->text();
    in.checker = checker_->text();
    // A window without a due-date box leaves dueDate at DocumentInput's default.
    if (dueDate_)
        in.dueDate = dueDate_->date();
    return in;
}

void DocumentFrame::startDocument(const QString& number, bool afterPosting) {
    number_->setText(number);
    date_->setDate(QDate::currentDate());
    // Boxes marked keptAfterPosting, such as the type lists, keep their text; a combo is emptied
    // through its edit text.
    for (const HeaderBox& box : descriptor_.boxes)
        if (!box.keptAfterPosting)
            setText(box.field, {});
    if (dueDate_)
        dueDate_->setDate(
            defaultDueDate(*descriptor_.kind.dueDate, afterPosting, QDate::currentDate()));
    handler_->clear();
    checker_->clear();
}

void DocumentFrame::focusFirstBox() {
    // Does nothing for a window without header boxes; otherwise the first box in Enter order takes
    // the focus.
    if (!descriptor_.boxes.empty())
        boxes_.at(descriptor_.boxes.front().field)->setFocus();
}
