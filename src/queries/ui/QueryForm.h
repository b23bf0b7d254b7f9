#pragma once

#include "platform/widgets/ModalWindow.h"
#include "queries/ui/QueryWindowDescriptor.h"
#include "store/Sql.h"

class DataGrid;
class DateBox;
class LookupBox;

// The window of every query: a date range, the criteria boxes, 执行查询 / 打印 / 退出查询
// and the result grid with its footer. Which statement runs for which filled boxes comes
// from the description; pickers, printing and opening a row from the descriptor.
class QueryForm : public ModalWindow {
    Q_OBJECT
public:
    QueryForm(QueryWindowDescriptor descriptor, QWidget* parent = nullptr);

    const QueryDescription& query() const { return *descriptor_.query; }
    DataGrid* grid() const { return grid_; }
    DateRange range() const;
    // Runs the search of the boxes' texts (执行查询).
    void search();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildCriteria();
    QWidget* buildButtons();
    void showOpeningList();
    void openPicker(int criterion);
    void clearOthers(int criterion, ClearOn when);
    QStringList boxTexts() const;
    LookupBox* box(const QString& label) const;
    void showResult(const Sql::Statement& statement);
    void showEmptyResult(const EmptyResult& empty);

    QueryWindowDescriptor descriptor_;
    DateBox* start_ = nullptr;
    DateBox* end_ = nullptr;
    std::vector<LookupBox*> boxes_; // one per criterion
    DataGrid* grid_;
};
