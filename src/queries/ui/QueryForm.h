#pragma once

#include "platform/widgets/ModalWindow.h"
#include "queries/ui/QueryWindowDescriptor.h"
#include "store/Sql.h"

#include <optional>

class DataGrid;
class QComboBox;
class QueryCriteria;

// The window of every query: a date range, the criteria boxes, 执行查询 / 打印 / 退出查询
// and the result grid with its footer. Which statement runs for which filled boxes comes
// from the description; pickers, printing and opening a row from the descriptor.
class QueryForm : public ModalWindow {
    Q_OBJECT
public:
    QueryForm(QueryWindowDescriptor descriptor, QWidget* parent = nullptr);

    const QueryDescription& query() const { return *descriptor_.query; }
    DataGrid* grid() const { return grid_; }
    QueryCriteria* criteria() const { return criteria_; }
    // Runs the search of the boxes' texts (执行查询); nothing runs when no branch applies.
    void search();
    // The statement of the last search that ran; none before the first.
    const std::optional<Sql::Statement>& lastSearch() const { return lastSearch_; }

private:
    QWidget* buildButtons();
    void showResult(const Sql::Statement& statement);
    void showEmptyResult(const EmptyResult& empty);

    QWidget* buildColumnChoice();
    // The search as it runs now: over the chosen column where the window offers a choice.
    QueryDescription searched() const;

    QueryWindowDescriptor descriptor_;
    QueryCriteria* criteria_;
    QComboBox* columns_ = nullptr;
    DataGrid* grid_;
    std::optional<Sql::Statement> lastSearch_;
};

// Shows the statement's rows in the grid (none for an empty statement). A statement the
// database refuses throws StoreError and leaves the grid showing what it showed before.
void showQueryResult(DataGrid& grid, const Sql::Statement& statement);

// What a search refused for an empty required box: focuses the box and says why.
void refuseSearch(QueryCriteria& criteria, const QueryDescription& query, const QString& refusal);
