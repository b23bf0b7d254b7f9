#include "documents/ui/DocumentForm.h"

#include "documents/DocumentKinds.h"
#include "documents/DocumentLines.h"
#include "documents/InboundNoteCopy.h"
#include "documents/Lookups.h"
#include "documents/pickers/DocumentPickers.h"
#include "documents/ui/DocumentAction.h"
#include "documents/ui/DocumentLineColumns.h"
#include "documents/ui/LineEntryForm.h"
#include "platform/widgets/ActionGuard.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DateBox.h"
#include "platform/widgets/EnterFocusChain.h"
#include "platform/widgets/Labels.h"
#include "platform/widgets/LookupBox.h"
#include "platform/widgets/Messages.h"
#include "platform/widgets/ModalRunner.h"
#include "platform/widgets/StatusPanels.h"
#include "platform/widgets/WindowParts.h"
#include "reference/TListBinessNoteForm.h"
#include "reports/DocumentPrinting.h"
#include "store/Session.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

DocumentForm::DocumentForm(const DocumentWindowDescriptor& descriptor, QWidget* parent)
    : ModalWindow(parent, descriptor.className, descriptor.caption), descriptor_(descriptor),
      editor_(descriptor.kind) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(titlePanel(descriptor.caption));
    layout->addWidget(buildHeader());
    grid_ = new DataGrid(QStringLiteral("DBGridEh1"), documentLineColumns(), this);
    grid_->setFrozenColumns(1);
    if (descriptor.currentRowColour.isValid()) {
        QPalette palette = grid_->view()->palette();
        for (auto group : {QPalette::Active, QPalette::Inactive}) {
            palette.setColor(group, QPalette::Highlight, descriptor.currentRowColour);
            palette.setColor(group, QPalette::HighlightedText, palette.color(QPalette::Text));
        }
        grid_->view()->setPalette(palette); // the frozen part inside it takes it too
    }
    layout->addWidget(grid_, 1);
    layout->addWidget(buildPeople());
    layout->addWidget(buildButtons());
    status_ = new StatusPanels(QStringLiteral("StatusBar1"),
                               {QStringLiteral("操作提示"), descriptor.statusHint}, this);
    layout->addWidget(status_);
    resize(900, 600);

    connect(grid_, &DataGrid::doubleClicked, this, [this] { addLine(); });
    connect(grid_, &DataGrid::functionKeyPressed, this, [this](int key) {
        if (key == Qt::Key_F1)
            addLine();
        else if (key == Qt::Key_F2)
            changeLine();
    });
    setUpEnterChain();

    maker_->setText(Session::operatorName());
    prepareNextDocument();
}

QWidget* DocumentForm::buildHeader() {
    auto* header = new QWidget(this);
    auto* grid = new QGridLayout(header);
    number_ = new QLineEdit;
    number_->setObjectName(QStringLiteral("cxTextEdit1"));
    number_->setReadOnly(true);
    number_->setFocusPolicy(Qt::NoFocus);
    date_ = new DateBox(QStringLiteral("cxDateEdit1"));
    date_->setRange(descriptor_.firstDate, descriptor_.lastDate);
    grid->addWidget(buddyLabel(QStringLiteral("Label1"), descriptor_.numberLabel, number_), 0, 0);
    grid->addWidget(number_, 0, 1);
    grid->addWidget(buddyLabel(QStringLiteral("Label2"), QStringLiteral("日期"), date_), 0, 2);
    grid->addWidget(date_, 0, 3);
    int cell = 2;
    for (const HeaderBox& box : descriptor_.boxes) {
        QWidget* control = makeBox(box);
        const int row = cell / 2;
        const int column = (cell % 2) * 2;
        grid->addWidget(buddyLabel(box.objectName + QStringLiteral("Label"), box.label, control),
                        row, column);
        grid->addWidget(control, row, column + 1);
        ++cell;
    }
    if (descriptor_.gainOrLossChoice)
        grid->addWidget(buildGainOrLoss(), cell / 2 + 1, 1);
    if (descriptor_.twoWarehouses) {
        for (DocumentField end : {DocumentField::Warehouse, DocumentField::DestinationWarehouse})
            connect(static_cast<QLineEdit*>(boxes_.at(end)), &QLineEdit::textChanged, this,
                    [this] { refuseSameWarehouse(); });
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    return header;
}

// Choosing one option disables the other, so the type stays as chosen while lines are
// entered; Esc in an option enables both again.
QWidget* DocumentForm::buildGainOrLoss() {
    auto* choice = new QWidget(this);
    auto* row = new QHBoxLayout(choice);
    row->setContentsMargins(0, 0, 0, 0);
    gain_ = new QRadioButton(QStringLiteral("盘盈"));
    gain_->setObjectName(QStringLiteral("RadioButton1"));
    loss_ = new QRadioButton(QStringLiteral("盘损"));
    loss_->setObjectName(QStringLiteral("RadioButton2"));
    for (auto [chosen, other] : {std::pair{gain_, loss_}, std::pair{loss_, gain_}}) {
        row->addWidget(chosen);
        chosen->installEventFilter(this);
        connect(chosen, &QRadioButton::clicked, other,
                [other = other] { other->setEnabled(false); });
    }
    row->addStretch();
    return choice;
}

QWidget* DocumentForm::makeBox(const HeaderBox& box) {
    QWidget* control = nullptr;
    if (box.kind == HeaderBox::Kind::Combo) {
        auto* combo = new QComboBox;
        combo->setEditable(true);
        combo->addItems(box.items);
        combo->setCurrentIndex(-1);
        combo->lineEdit()->setMaxLength(box.maxLength);
        combo->lineEdit()->setAccessibleName(box.label);
        control = combo;
    } else {
        auto* edit = new LookupBox(box.objectName, box.maxLength);
        edit->setReadOnly(box.kind == HeaderBox::Kind::ReadOnly);
        if (box.picker.kind != BoxPicker::Kind::None)
            connect(edit, &LookupBox::pickerRequested, this,
                    [this, edit, picker = box.picker] { openPicker(edit, picker); });
        for (const auto& [name, action] : descriptor_.leaveActions)
            if (name == box.objectName)
                connect(edit, &LookupBox::left, this,
                        [this, edit, action = action] { boxLeft(edit, action); });
        control = edit;
    }
    control->setObjectName(box.objectName);
    control->setToolTip(box.toolTip);
    boxes_[box.field] = control;
    return control;
}

QWidget* DocumentForm::buildPeople() {
    auto* people = new QWidget(this);
    auto* row = new QHBoxLayout(people);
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

QWidget* DocumentForm::buildButtons() {
    auto* buttons = new QWidget(this);
    auto* row = new QHBoxLayout(buttons);
    save_ = commandButton(QStringLiteral("BitBtn1"), QStringLiteral("保存"));
    auto* remove = commandButton(QStringLiteral("BitBtn2"), QStringLiteral("删除一行"));
    auto* print = commandButton(QStringLiteral("BitBtn3"), QStringLiteral("打印"));
    auto* exit = commandButton(QStringLiteral("BitBtn4"), QStringLiteral("退出"));
    row->addStretch();
    for (QPushButton* b : {save_, remove, print, exit})
        row->addWidget(b);
    connect(save_, &QPushButton::clicked, this, [this] { post(); });
    connect(remove, &QPushButton::clicked, this, [this] { deleteLine(); });
    connect(print, &QPushButton::clicked, this, [this] { this->print(); });
    connect(exit, &QPushButton::clicked, this, &DocumentForm::reject);
    return buttons;
}

void DocumentForm::setUpEnterChain() {
    QList<QWidget*> chain;
    for (const HeaderBox& box : descriptor_.boxes)
        chain << boxes_.at(box.field);
    chain << grid_->view() << maker_ << handler_ << checker_ << save_;
    EnterFocusChain::install(this, chain);
}

void DocumentForm::openPicker(QLineEdit* box, const BoxPicker& picker) {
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
        TListBinessNoteForm::fillBox(this, picker.key, box);
        break;
    case BoxPicker::Kind::None:
        break;
    }
    showLines();
}

// A child window over this one; back in front, the window shows its lines again.
void DocumentForm::runChild(QDialog* child) {
    runModal(child);
    showLines();
}

QString DocumentForm::number() const {
    return editor_.number();
}

QString DocumentForm::warehouse() const {
    return text(DocumentField::Warehouse);
}

QString DocumentForm::text(DocumentField field) const {
    auto found = boxes_.find(field);
    if (found == boxes_.end())
        return {};
    if (auto* combo = qobject_cast<QComboBox*>(found->second))
        return combo->currentText();
    return static_cast<QLineEdit*>(found->second)->text();
}

void DocumentForm::setText(DocumentField field, const QString& value) {
    auto found = boxes_.find(field);
    if (found == boxes_.end())
        return;
    if (auto* combo = qobject_cast<QComboBox*>(found->second))
        combo->setEditText(value);
    else
        static_cast<QLineEdit*>(found->second)->setText(value);
}

DocumentInput DocumentForm::input() const {
    DocumentInput in;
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
    in.gain = gain_ && gain_->isChecked();
    return in;
}

void DocumentForm::showLines() {
    linesPutAway_ = false;
    runAction(this, [this] {
        grid_->setQuery(QStringLiteral("SELECT * FROM \"%1\" WHERE \"%2\" = ? ORDER BY \"%3\"")
                            .arg(descriptor_.kind.lineTable, descriptor_.kind.numberColumn,
                                 descriptor_.kind.lineIdColumn),
                        {editor_.number()});
    });
}

void DocumentForm::hideLines() {
    grid_->clear();
    linesPutAway_ = true;
}

bool DocumentForm::storeLine(const DocumentLine& line, QWidget* entry) {
    if (!runAction(entry, [&] { editor_.storeLine(line); }))
        return false;
    save_->setEnabled(true);
    showLines();
    return true;
}

void DocumentForm::linesAdded() {
    editor_.lineSaved();
    save_->setEnabled(true);
    showLines();
}

void DocumentForm::prepareNextDocument() {
    number_->setText(editor_.number());
    date_->setDate(QDate::currentDate());
    for (const HeaderBox& box : descriptor_.boxes)
        if (!box.keptAfterPosting)
            setText(box.field, {});
    handler_->clear();
    checker_->clear();
    if (gain_) {
        for (QRadioButton* option : {gain_, loss_}) {
            option->setVisible(true);
            option->setEnabled(true);
        }
        loss_->setChecked(true);
    }
    // Lines already under the new number are unposted work: they can be posted or discarded.
    save_->setEnabled(editor_.hasUnpostedLines());
    showLines();
    focusFirstBox();
}

void DocumentForm::focusFirstBox() {
    if (!descriptor_.boxes.empty())
        boxes_.at(descriptor_.boxes.front().field)->setFocus();
}

void DocumentForm::addLine() {
    if (!runAction(this, [this] { editor_.requireNumber(); }))
        return;
    if (!descriptor_.warehouseBox.isEmpty() && warehouse().trimmed().isEmpty()) {
        Messages::guidance(this, descriptor_.noWarehouseMessage);
        boxes_.at(DocumentField::Warehouse)->setFocus();
        return;
    }
    if (gain_)
        (gain_->isChecked() ? loss_ : gain_)->setVisible(false);
    runChild(new LineEntryForm(*this, std::nullopt));
}

void DocumentForm::changeLine() {
    const int row = grid_->currentRow();
    if (row < 0)
        return;
    const qint64 id = grid_->value(row, descriptor_.kind.lineIdColumn).toLongLong();
    runChild(new LineEntryForm(*this, id));
}

void DocumentForm::deleteLine() {
    const int row = grid_->currentRow();
    if (grid_->rowCount() == 0 || row < 0) {
        Messages::error(this, QStringLiteral("没有记录可以删除了,请查清楚!"));
        return;
    }
    runAction(this, [&] {
        DocumentLines::remove(descriptor_.kind,
                              grid_->value(row, descriptor_.kind.lineIdColumn).toLongLong());
    });
    showLines();
}

void DocumentForm::post() {
    if (linesPutAway_) {
        focusFirstBox();
        Messages::guidance(this, descriptor_.emptyDocumentMessage);
        return;
    }
    if (runDocumentAction(this, [this] { editor_.post(input()); }))
        prepareNextDocument();
}

void DocumentForm::print() {
    const PostedDocument last = editor_.lastPosted();
    std::unique_ptr<ReportPreview> preview;
    if (!runAction(this, [&] {
            preview = documentPreview(descriptor_.printLayout, last.number, last.amount, this);
        }))
        return;
    preview->setAttribute(Qt::WA_DeleteOnClose);
    runChild(preview.release());
}

bool DocumentForm::mayClose() {
    if (!editor_.hasUnpostedLines())
        return true;
    if (!Messages::confirm(this, QStringLiteral("数据还没有保存,真的要退出吗？"),
                           QStringLiteral("警告信息")))
        return false;
    return runAction(this, [this] { editor_.discard(); });
}

bool DocumentForm::eventFilter(QObject* watched, QEvent* event) {
    const bool option = gain_ && (watched == gain_ || watched == loss_);
    if (option && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        gain_->setEnabled(true);
        loss_->setEnabled(true);
        return true; // Esc here changes the choice; it does not leave the window
    }
    return ModalWindow::eventFilter(watched, event);
}

void DocumentForm::boxLeft(QLineEdit* box, LeaveAction action) {
    // A message or a refocus below moves the focus again; that is not the user leaving.
    if (inLeaveAction_ || box->text().trimmed().isEmpty())
        return;
    inLeaveAction_ = true;
    runAction(this, [&] { applyLeaveAction(box, action); });
    inLeaveAction_ = false;
}

void DocumentForm::applyLeaveAction(QLineEdit* box, LeaveAction action) {
    switch (action) {
    case LeaveAction::ResolveUnitKeepUnknown:
    case LeaveAction::ResolveUnitClearUnknown:
        if (auto name = resolveUnitName(box->text())) {
            box->setText(*name);
            showLines();
        } else if (action == LeaveAction::ResolveUnitClearUnknown) {
            refuseUnknownUnit(box);
        }
        break;
    case LeaveAction::ResolveWarehouse:
        if (auto name = resolveWarehouseName(box->text())) {
            box->setText(*name);
        } else {
            box->clear();
            box->setFocus();
            Messages::guidance(this, QStringLiteral("没有找到您所输入的仓库信息,请重输入"));
        }
        break;
    case LeaveAction::CopyInboundNote:
        // Only a number typed anew is copied, not one the focus merely passed through.
        if (box->isModified()) {
            box->setModified(false);
            editor_.requireNumber();
            if (auto from = copyInboundNoteLines(box->text().trimmed(), editor_.number())) {
                setText(DocumentField::Warehouse, *from);
                linesAdded();
            } else {
                box->clear();
                box->setFocus();
                Messages::guidance(
                    this, QStringLiteral("没有找到您所输入的入库单编号的入库单信息,请重输入"));
            }
        }
        break;
    case LeaveAction::None:
        break;
    }
}

// An unknown unit is cleared and the lines are put away until a picker or another window
// has been over this one, so that 保存 right after it posts nothing without a unit.
void DocumentForm::refuseUnknownUnit(QLineEdit* box) {
    box->setFocus();
    box->clear();
    hideLines();
    Messages::guidance(this,
                       QStringLiteral("没有找到你所输入的单位信息，请按F1从清单查找或增加！"));
}

void DocumentForm::refuseSameWarehouse() {
    const QString destination = text(DocumentField::DestinationWarehouse).trimmed();
    if (destination.isEmpty() || destination != warehouse().trimmed())
        return;
    setText(DocumentField::DestinationWarehouse, {});
    boxes_.at(DocumentField::DestinationWarehouse)->setFocus();
    Messages::error(this, DocumentKinds::sameWarehousesMessage());
}
