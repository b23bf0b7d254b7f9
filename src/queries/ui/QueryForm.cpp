/*
 * Builds and drives the generic query window. The constructor stacks the title, the criteria, an
 * optional column combo, the buttons, the grid and the status panels, then fills the grid with the
 * opening list. The search button reads the criteria's texts and date range. It asks either the
 * descriptor's own search or the description's branches for a statement and shows it through
 * showQueryResult, which puts the previous rows back when the database refuses. A refusal for an
 * empty required box goes through refuseSearch instead, and an empty result can clear a box and
 * explain why; TabbedQueryForm uses both free functions too.
 */
#include "queries/ui/QueryForm.h"

#include "platform/results/QueryStatement.h"
#include "platform/widgets/ActionGuard.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/EnterFocusChain.h"
#include "platform/widgets/Labels.h"
#include "platform/widgets/LookupBox.h"
#include "platform/widgets/Messages.h"
#include "platform/widgets/StatusPanels.h"
#include "platform/widgets/WindowParts.h"
#include "queries/ui/QueryCriteria.h"
#include "store/StoreError.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// The base reads the descriptor parameter before it is moved from, since base classes initialize
// first. criteria_ and grid_ then call query(), which needs descriptor_ already moved in; its
// declaration before them guarantees that order.
QueryForm::QueryForm(QueryWindowDescriptor descriptor, QWidget* parent)
    : ModalWindow(parent, descriptor.query->className, descriptor.query->title),
      descriptor_(std::move(descriptor)),
      criteria_(new QueryCriteria(query(), descriptor_.pickers, this)),
      grid_(new DataGrid(QStringLiteral("DBGridEh1"), query().columns, this)) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(titlePanel(query().title, this));
    layout->addWidget(criteria_);
    if (descriptor_.columnChoice)
        layout->addWidget(buildColumnChoice());
    layout->addWidget(buildButtons());
    grid_->setFrozenColumns(query().frozenColumns);
    layout->addWidget(grid_, 1);
    layout->addWidget(new StatusPanels(QStringLiteral("StatusBar1"),
                                       {QStringLiteral("操作提示"), query().hint}, this));
    resize(1000, 560);

    // A row of -1 falls back to the grid's current row.
    connect(grid_, &DataGrid::doubleClicked, this, [this](int row) {
        if (descriptor_.rowActivated)
            descriptor_.rowActivated(*this, row >= 0 ? row : grid_->currentRow());
    });
    connect(grid_, &DataGrid::functionKeyPressed, this, [this](int key) {
        if (key == Qt::Key_F1 && descriptor_.gridHelp)
            descriptor_.gridHelp(*this);
    });
    EnterFocusChain* enter = EnterFocusChain::install(this);
    if (descriptor_.enterSearches) {
        // The button is found by object name, so buildButtons must already have run. Each
        // criterion's box then presses it on Enter.
        auto* search = findChild<QPushButton*>(QStringLiteral("BitBtn3"));
        for (const Criterion& criterion : query().criteria)
            enter->pressOnEnter(criteria_->box(criterion.label), search);
    }
    // The window opens on the descriptor's own opening list when there is one, else on the
    // description's opening statement for the criteria's date range; an empty statement leaves the
    // grid cleared.
    runAction(this, [this] {
        showQueryResult(*grid_, descriptor_.opening
                                    ? descriptor_.opening(criteria_->texts(), criteria_->range())
                                    : openingStatement(query(), criteria_->range()));
    });
}

QWidget* QueryForm::buildButtons() {
    auto* panel = new QWidget(this);
    auto* row = new QHBoxLayout(panel);
    row->addStretch();
    auto* search = commandButton(QStringLiteral("BitBtn3"), descriptor_.searchCaption, panel);
    connect(search, &QPushButton::clicked, this, &QueryForm::search);
    row->addWidget(search);
    if (descriptor_.print) {
        auto* print = commandButton(QStringLiteral("BitBtn1"), descriptor_.printCaption, panel);
        connect(print, &QPushButton::clicked, this, [this] { descriptor_.print(*this); });
        row->addWidget(print);
    }
    // Own buttons sit between 打印 and the exit button; each lambda keeps its own copy of the
    // action.
    for (const WindowButton& own : descriptor_.buttons) {
        auto* button = commandButton(own.control, own.caption, panel);
        connect(button, &QPushButton::clicked, this,
                [this, action = own.action] { action(*this); });
        row->addWidget(button);
    }
    auto* exit = commandButton(QStringLiteral("BitBtn2"), descriptor_.exitCaption, panel);
    connect(exit, &QPushButton::clicked, this, &QueryForm::reject);
    row->addWidget(exit);
    return panel;
}

QWidget* QueryForm::buildColumnChoice() {
    const ColumnChoice& choice = *descriptor_.columnChoice;
    auto* panel = new QWidget(this);
    auto* row = new QHBoxLayout(panel);
    columns_ = new QComboBox(panel);
    columns_->setObjectName(choice.control);
    columns_->addItems(choice.columns);
    columns_->setCurrentIndex(choice.preselected);
    row->addWidget(buddyLabel(QStringLiteral("LabelChoice"), choice.label, columns_));
    row->addWidget(columns_);
    row->addStretch();
    return panel;
}

QueryDescription QueryForm::searched() const {
    // columns_ is set only by buildColumnChoice, so windows without a column choice search the
    // description itself; with one, the combo's current text selects the description to search.
    if (!columns_)
        return query();
    return descriptor_.columnChoice->query(columns_->currentText());
}

void QueryForm::search() {
    // An own search yields only a statement, so it brings no refusal and no empty-result handling;
    // otherwise the description's branches decide, over the chosen column if there is one.
    const Search found =
        descriptor_.search
            ? Search{.statement = descriptor_.search(criteria_->texts(), criteria_->range())}
            : searchStatement(searched(), criteria_->texts(), criteria_->range());
    if (!found.refusal.isEmpty()) {
        refuseSearch(*criteria_, query(), found.refusal);
        return;
    }
    // No branch applied, so the grid and lastSearch_ stay as they were.
    if (found.statement.text.isEmpty())
        return;
    runAction(this, [&] {
        showQueryResult(*grid_, found.statement);
        // Reached only when showQueryResult did not throw, so lastSearch_ names the rows the grid
        // now shows; the stock window prints from it.
        lastSearch_ = found.statement;
        if (grid_->rowCount() == 0 && found.whenEmpty)
            showEmptyResult(*found.whenEmpty);
    });
}

void QueryForm::showEmptyResult(const EmptyResult& empty) {
    // A label that matches no criterion leaves the boxes alone; the grid is cleared and the
    // message shown either way.
    if (LookupBox* cleared = criteria_->box(empty.clears)) {
        cleared->clear();
        cleared->setFocus();
    }
    grid_->clear();
    Messages::guidance(this, empty.message);
}

void showQueryResult(DataGrid& grid, const Sql::Statement& statement) {
    if (statement.text.isEmpty()) {
        grid.clear();
        return;
    }
    // Remembers what the grid shows now, so that a refused statement can put it back.
    const Sql::Statement shown{grid.model()->statement(), grid.model()->params()};
    try {
        grid.setQuery(statement.text, statement.params);
    } catch (const StoreError&) {
        // When the grid showed nothing before, nothing is re-run; the error still goes on to the
        // caller.
        if (!shown.text.isEmpty())
            grid.setQuery(shown.text, shown.params);
        throw;
    }
}

void refuseSearch(QueryCriteria& criteria, const QueryDescription& query, const QString& refusal) {
    // Every criterion whose required message equals the refusal takes the focus, so when several
    // match, the last one keeps it.
    for (const Criterion& criterion : query.criteria)
        if (criterion.requiredMessage == refusal)
            criteria.box(criterion.label)->setFocus();
    Messages::guidance(criteria.window(), refusal);
}
