#include "queries/ui/QueryForm.h"

#include "platform/results/QueryStatement.h"
#include "platform/widgets/ActionGuard.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DateBox.h"
#include "platform/widgets/EnterFocusChain.h"
#include "platform/widgets/Labels.h"
#include "platform/widgets/LookupBox.h"
#include "platform/widgets/Messages.h"
#include "platform/widgets/StatusPanels.h"
#include "platform/widgets/WindowParts.h"
#include "queries/ui/ResultGridColumns.h"
#include "store/StoreError.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

QueryForm::QueryForm(QueryWindowDescriptor descriptor, QWidget* parent)
    : ModalWindow(parent, descriptor.query->className, descriptor.query->title),
      descriptor_(std::move(descriptor)) {
    descriptor_.pickers.resize(query().criteria.size());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(titlePanel(query().title, this));
    layout->addWidget(buildCriteria());
    layout->addWidget(buildButtons());
    grid_ = new DataGrid(QStringLiteral("DBGridEh1"), gridColumns(query().columns), this);
    grid_->setFrozenColumns(query().frozenColumns);
    layout->addWidget(grid_, 1);
    layout->addWidget(new StatusPanels(QStringLiteral("StatusBar1"),
                                       {QStringLiteral("操作提示"), query().hint}, this));
    resize(1000, 560);

    connect(grid_, &DataGrid::doubleClicked, this, [this](int row) {
        if (descriptor_.rowActivated)
            descriptor_.rowActivated(*this, row >= 0 ? row : grid_->currentRow());
    });
    connect(grid_, &DataGrid::functionKeyPressed, this, [this](int key) {
        if (key == Qt::Key_F1 && descriptor_.gridHelp)
            descriptor_.gridHelp(*this);
    });
    EnterFocusChain::install(this);
    showOpeningList();
}

QWidget* QueryForm::buildCriteria() {
    auto* panel = new QWidget(this);
    auto* row = new QHBoxLayout(panel);
    if (!query().dateColumn.isEmpty()) {
        const RelativePeriod period = query().period;
        start_ = new DateBox(QStringLiteral("cxDateEdit1"));
        end_ = new DateBox(QStringLiteral("cxDateEdit2"));
        start_->setDefaultDate([period] { return periodOn(period, QDate::currentDate()).first; });
        end_->setDefaultDate([period] { return periodOn(period, QDate::currentDate()).last; });
        const DateRange opening = periodOn(period, QDate::currentDate());
        start_->setDate(opening.first);
        end_->setDate(opening.last);
        row->addWidget(buddyLabel(QStringLiteral("Label1"), QStringLiteral("开始时间"), start_));
        row->addWidget(start_);
        row->addWidget(buddyLabel(QStringLiteral("Label2"), QStringLiteral("结束时间"), end_));
        row->addWidget(end_);
    }
    for (size_t i = 0; i < query().criteria.size(); ++i) {
        const Criterion& criterion = query().criteria[i];
        auto* box = new LookupBox(criterion.control,
                                  criterion.maxLength > 0 ? criterion.maxLength : 32767);
        box->installEventFilter(this);
        connect(box, &LookupBox::pickerRequested, this, [this, i] {
            clearOthers(int(i), ClearOn::Picking);
            openPicker(int(i));
        });
        row->addWidget(buddyLabel(criterion.control + QStringLiteral("Label"), criterion.label, box));
        row->addWidget(box, 1);
        boxes_.push_back(box);
    }
    return panel;
}

QWidget* QueryForm::buildButtons() {
    auto* panel = new QWidget(this);
    auto* row = new QHBoxLayout(panel);
    auto* search = commandButton(QStringLiteral("BitBtn3"), QStringLiteral("执行查询"));
    auto* print = commandButton(QStringLiteral("BitBtn1"), QStringLiteral("打印"));
    auto* exit = commandButton(QStringLiteral("BitBtn2"), QStringLiteral("退出查询"));
    row->addStretch();
    for (QPushButton* button : {search, print, exit})
        row->addWidget(button);
    connect(search, &QPushButton::clicked, this, &QueryForm::search);
    connect(print, &QPushButton::clicked, this, [this] {
        if (descriptor_.print)
            descriptor_.print(*this);
    });
    connect(exit, &QPushButton::clicked, this, &QueryForm::reject);
    return panel;
}

DateRange QueryForm::range() const {
    const DateRange fallback = periodOn(query().period, QDate::currentDate());
    if (!start_)
        return fallback;
    return {start_->date().isValid() ? start_->date() : fallback.first,
            end_->date().isValid() ? end_->date() : fallback.last};
}

void QueryForm::showOpeningList() {
    runAction(this, [this] { showResult(openingStatement(query(), range())); });
}

void QueryForm::search() {
    const Search found = searchStatement(query(), boxTexts(), range());
    if (!found.refusal.isEmpty()) {
        for (const Criterion& criterion : query().criteria)
            if (criterion.requiredMessage == found.refusal)
                box(criterion.label)->setFocus();
        Messages::guidance(this, found.refusal);
        return;
    }
    runAction(this, [&] {
        showResult(found.statement);
        if (grid_->rowCount() == 0 && found.whenEmpty)
            showEmptyResult(*found.whenEmpty);
    });
}

// A statement the database refuses leaves the grid showing what it showed before.
void QueryForm::showResult(const Sql::Statement& statement) {
    if (statement.text.isEmpty()) {
        grid_->clear();
        return;
    }
    const Sql::Statement shown{grid_->model()->statement(), grid_->model()->params()};
    try {
        grid_->setQuery(statement.text, statement.params);
    } catch (const StoreError&) {
        if (!shown.text.isEmpty())
            grid_->setQuery(shown.text, shown.params);
        throw;
    }
}

void QueryForm::showEmptyResult(const EmptyResult& empty) {
    if (LookupBox* cleared = box(empty.clears)) {
        cleared->clear();
        cleared->setFocus();
    }
    grid_->clear();
    Messages::guidance(this, empty.message);
}

void QueryForm::openPicker(int criterion) {
    const CriterionPicker& picker = descriptor_.pickers[criterion];
    if (!picker)
        return;
    if (const std::optional<QString> chosen = picker(boxes_[criterion]))
        boxes_[criterion]->setText(*chosen);
}

void QueryForm::clearOthers(int criterion, ClearOn when) {
    const Criterion& c = query().criteria[criterion];
    if (c.clearOn != when)
        return;
    for (const QString& label : c.clears)
        box(label)->clear();
}

bool QueryForm::eventFilter(QObject* watched, QEvent* event) {
    const auto found = std::find(boxes_.begin(), boxes_.end(), watched);
    if (found != boxes_.end()) {
        const int criterion = int(found - boxes_.begin());
        if (event->type() == QEvent::FocusIn)
            clearOthers(criterion, ClearOn::Entering);
        else if (event->type() == QEvent::MouseButtonPress)
            clearOthers(criterion, ClearOn::Clicking);
        else if (event->type() == QEvent::MouseButtonDblClick)
            clearOthers(criterion, ClearOn::DoubleClick);
    }
    return ModalWindow::eventFilter(watched, event);
}

QStringList QueryForm::boxTexts() const {
    QStringList texts;
    for (const LookupBox* box : boxes_)
        texts << box->text();
    return texts;
}

LookupBox* QueryForm::box(const QString& label) const {
    const int index = query().criterionIndex(label);
    return index < 0 ? nullptr : boxes_[index];
}
