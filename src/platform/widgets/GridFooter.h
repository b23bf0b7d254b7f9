#pragma once

#include "platform/widgets/GridColumn.h"
#include "store/Sql.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

class QTableView;

// The footer texts of a column list over a query's rows (see footerValues). Throws
// StoreError.
QStringList footerTexts(const GridColumns& columns, const QString& statement,
                        const Sql::Params& params);

// The footer row under a grid: one cell under each column, following the columns' widths
// and the sideways scrolling, with the first frozenColumns cells kept in place.
class GridFooter : public QWidget {
    Q_OBJECT
public:
    GridFooter(QTableView* view, QWidget* parent);

    void setTexts(const QStringList& texts, const GridColumns& columns);
    const QStringList& texts() const { return texts_; }
    void setFrozenColumns(int count);
    // Where the frozen columns are a view of their own beside the scrolling one, their cells
    // follow that view.
    void setFrozenView(QTableView* frozen);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int columnsLeft(const QTableView* view) const;

    QTableView* view_;
    QPointer<QTableView> frozenView_;
    QStringList texts_;
    std::vector<bool> rightAligned_;
    int frozenColumns_ = 0;
};
