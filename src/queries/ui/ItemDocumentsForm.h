#pragma once

#include "platform/widgets/ModalWindow.h"
#include "queries/ItemQueries.h"

class DataGrid;
class QueryCriteria;
class QTabWidget;

// TDirNoteForm: every document line whose item name holds the typed text, dated within the
// range, one tab per document kind; a double-click opens the line's document in its kind's
// view window.
class ItemDocumentsForm : public ModalWindow {
    Q_OBJECT
public:
    explicit ItemDocumentsForm(QWidget* parent = nullptr);

    QTabWidget* tabs() const { return tabs_; }
    DataGrid* grid(int tab) const { return grids_[tab]; }
    // 执行查询.
    void search();

private:
    QWidget* buildButtons();
    void addTab(const ItemDocumentsTab& tab);

    const ItemDocumentsQuery& query_;
    QueryCriteria* criteria_;
    QTabWidget* tabs_;
    std::vector<DataGrid*> grids_; // one per tab
};
