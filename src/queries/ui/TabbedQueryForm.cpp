/*
 * Builds the window that runs one set of criteria against several searches, one grid per tab.
 * Every tab's search reads the same boxes' texts and dates. The search button works out every
 * tab's statement before it touches any grid, then shows each non-empty one. A tab's own button
 * and a double-click act on that tab's grid.
 */
#include "queries/ui/TabbedQueryForm.h"

#include "platform/results/QueryStatement.h"
#include "platform/widgets/ActionGuard.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/EnterFocusChain.h"
#include "platform/widgets/StatusPanels.h"
#include "platform/widgets/WindowParts.h"
#include "queries/ui/QueryCriteria.h"
#include "queries/ui/QueryForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

// front() needs at least one tab, because the boxes come from the first tab's description.
// descriptor_ is already moved in, since it is declared before criteria_.
TabbedQueryForm::TabbedQueryForm(TabbedQueryDescriptor descriptor, QWidget* parent)
    : ModalWindow(parent, descriptor.className, descriptor.title),
      descriptor_(std::move(descriptor)),
      criteria_(new QueryCriteria(*descriptor_.tabs.front().query, descriptor_.pickers, this)),
      tabs_(new QTabWidget(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(titlePanel(descriptor_.title, this));
    layout->addWidget(criteria_);
    layout->addWidget(buildButtons());
    tabs_->setObjectName(QStringLiteral("PageControl1"));
    tabs_->setAccessibleName(descriptor_.title);
    for (const QueryTab& tab : descriptor_.tabs)
        addTab(tab);
    layout->addWidget(tabs_, 1);
    layout->addWidget(new StatusPanels(QStringLiteral("StatusBar1"),
                                       {QStringLiteral("操作提示"), descriptor_.hint}, this));
    resize(1000, 560);
    EnterFocusChain::install(this);
}

QWidget* TabbedQueryForm::buildButtons() {
    auto* panel = new QWidget(this);
    auto* row = new QHBoxLayout(panel);
    row->addStretch();
    auto* search = commandButton(QStringLiteral("BitBtn1"), descriptor_.searchCaption, panel);
    connect(search, &QPushButton::clicked, this, &TabbedQueryForm::search);
    row->addWidget(search);
    // The lambda captures the tab's index, not a grid: buttons are built before addTab fills
    // grids_, and grids_ is complete by the time anyone clicks.
    for (size_t i = 0; i < descriptor_.tabs.size(); ++i) {
        const QueryTab& tab = descriptor_.tabs[i];
        // Tabs with an empty buttonControl add no button.
        if (tab.buttonControl.isEmpty())
            continue;
        auto* button = commandButton(tab.buttonControl, tab.buttonCaption, panel);
        connect(button, &QPushButton::clicked, this,
                [this, i] { descriptor_.tabs[i].buttonAction(*grids_[i]); });
        row->addWidget(button);
    }
    auto* exit = commandButton(QStringLiteral("BitBtn2"), descriptor_.exitCaption, panel);
    connect(exit, &QPushButton::clicked, this, &TabbedQueryForm::reject);
    row->addWidget(exit);
    return panel;
}

void TabbedQueryForm::addTab(const QueryTab& tab) {
    // Names are 1-based: the first tab gets DBGridEh1 and TabSheet1, the third gets DBGridEh3 and
    // TabSheet3.
    const int index = int(grids_.size()) + 1;
    auto* grid = new DataGrid(QStringLiteral("DBGridEh%1").arg(index), tab.query->columns, tabs_);
    grid->setListName(tab.caption);
    grid->setFrozenColumns(tab.query->frozenColumns);
    // Captures the grid pointer and a copy of the tab's action; a row of -1 falls back to the
    // grid's current row.
    connect(grid, &DataGrid::doubleClicked, this, [grid, activated = tab.rowActivated](int row) {
        if (activated)
            activated(*grid, row >= 0 ? row : grid->currentRow());
    });
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet%1").arg(index));
    (new QVBoxLayout(page))->addWidget(grid);
    tabs_->addTab(page, tab.caption);
    grids_.push_back(grid);
}

void TabbedQueryForm::search() {
    std::vector<Sql::Statement> statements;
    for (const QueryTab& tab : descriptor_.tabs) {
        // A refusal from any tab stops the search before any grid changes, and the focus goes by
        // the refusing tab's criteria.
        const Search found = searchStatement(*tab.query, criteria_->texts(), criteria_->range());
        if (!found.refusal.isEmpty()) {
            refuseSearch(*criteria_, *tab.query, found.refusal);
            return;
        }
        statements.push_back(found.statement);
    }
    runAction(this, [&] {
        // statements holds one entry per tab, pushed in tab order, so the indexes match. A tab
        // with no applicable branch keeps its rows; a refused statement throws out of the loop, so
        // later tabs keep theirs too.
        for (size_t i = 0; i < grids_.size(); ++i)
            if (!statements[i].text.isEmpty())
                showQueryResult(*grids_[i], statements[i]);
    });
}
