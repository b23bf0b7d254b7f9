#include "queries/ui/ItemDocumentsForm.h"

#include "platform/results/QueryStatement.h"
#include "platform/widgets/ActionGuard.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/EnterFocusChain.h"
#include "platform/widgets/StatusPanels.h"
#include "platform/widgets/WindowParts.h"
#include "queries/ui/DocumentQueryWindows.h"
#include "queries/ui/QueryCriteria.h"
#include "queries/ui/QueryForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

ItemDocumentsForm::ItemDocumentsForm(QWidget* parent)
    : ModalWindow(parent, itemDocumentsQuery().className, itemDocumentsQuery().title),
      query_(itemDocumentsQuery()),
      // Every tab searches with the same box and dates.
      criteria_(new QueryCriteria(query_.tabs.front().query, {}, this)),
      tabs_(new QTabWidget(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(titlePanel(query_.title, this));
    layout->addWidget(criteria_);
    layout->addWidget(buildButtons());
    tabs_->setObjectName(QStringLiteral("PageControl1"));
    tabs_->setAccessibleName(query_.title);
    for (const ItemDocumentsTab& tab : query_.tabs)
        addTab(tab);
    layout->addWidget(tabs_, 1);
    layout->addWidget(new StatusPanels(QStringLiteral("StatusBar1"),
                                       {QStringLiteral("操作提示"), query_.hint}, this));
    resize(1000, 560);
    EnterFocusChain::install(this);
}

QWidget* ItemDocumentsForm::buildButtons() {
    auto* panel = new QWidget(this);
    auto* row = new QHBoxLayout(panel);
    auto* search = commandButton(QStringLiteral("BitBtn1"), QStringLiteral("执行查询"));
    auto* exit = commandButton(QStringLiteral("BitBtn2"), QStringLiteral("退出查询"));
    row->addStretch();
    row->addWidget(search);
    row->addWidget(exit);
    connect(search, &QPushButton::clicked, this, &ItemDocumentsForm::search);
    connect(exit, &QPushButton::clicked, this, &ItemDocumentsForm::reject);
    return panel;
}

void ItemDocumentsForm::addTab(const ItemDocumentsTab& tab) {
    const int index = int(grids_.size()) + 1;
    auto* grid = new DataGrid(QStringLiteral("DBGridEh%1").arg(index), tab.query.columns, tabs_);
    grid->setListName(tab.caption);
    connect(grid, &DataGrid::doubleClicked, this, [this, grid, kind = tab.kind] {
        const QString number = grid->currentValue(documentQuery(kind).view.numberColumn).toString();
        openDocumentView(kind, number, this);
    });
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet%1").arg(index));
    (new QVBoxLayout(page))->addWidget(grid);
    tabs_->addTab(page, tab.caption);
    grids_.push_back(grid);
}

void ItemDocumentsForm::search() {
    std::vector<Sql::Statement> statements;
    for (const ItemDocumentsTab& tab : query_.tabs) {
        const Search found = searchStatement(tab.query, criteria_->texts(), criteria_->range());
        if (!found.refusal.isEmpty()) {
            refuseSearch(*criteria_, tab.query, found.refusal);
            return;
        }
        statements.push_back(found.statement);
    }
    runAction(this, [&] {
        for (size_t i = 0; i < grids_.size(); ++i)
            showQueryResult(*grids_[i], statements[i]);
    });
}
