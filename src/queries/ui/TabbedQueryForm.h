#pragma once

#include "platform/widgets/ModalWindow.h"
#include "queries/ui/QueryWindowDescriptor.h"

class DataGrid;
class QueryCriteria;
class QTabWidget;

// A page of a tabbed query window: its own search over the window's boxes, its grid, what a
// double-click on a row does and, optionally, a button of the window that acts on the grid.
struct QueryTab {
    QString caption;
    const QueryDescription* query = nullptr;
    std::function<void(DataGrid& grid, int row)> rowActivated;
    QString buttonControl; // empty: the tab has no button
    QString buttonCaption;
    std::function<void(DataGrid& grid)> buttonAction;
};

// A query window of one set of boxes and one result grid per tab. The boxes are those of
// the first tab's search; every tab's search names the same boxes by their labels.
struct TabbedQueryDescriptor {
    QString className;
    QString title;
    QString hint;
    std::vector<CriterionPicker> pickers; // one per criterion of the first tab's search
    std::vector<QueryTab> tabs;
    QString searchCaption = QStringLiteral("执行查询");
    QString exitCaption = QStringLiteral("退出查询");
};

class TabbedQueryForm : public ModalWindow {
    Q_OBJECT
public:
    explicit TabbedQueryForm(TabbedQueryDescriptor descriptor, QWidget* parent = nullptr);

    QTabWidget* tabs() const { return tabs_; }
    DataGrid* grid(int tab) const { return grids_[tab]; }
    QueryCriteria* criteria() const { return criteria_; }
    // Runs every tab's search; a tab none of whose branches applies keeps its rows.
    void search();

private:
    QWidget* buildButtons();
    void addTab(const QueryTab& tab);

    TabbedQueryDescriptor descriptor_;
    QueryCriteria* criteria_;
    QTabWidget* tabs_;
    std::vector<DataGrid*> grids_; // one per tab
};
