#pragma once

#include "platform/widgets/GridColumn.h"

#include <QAbstractItemModel>
#include <QWidget>
#include <functional>

class GridFooter;
class QTableView;

// The editable grid of every window, over any table model (see GridRoles for what it asks
// the model beyond its cells). The first columns can stay
// in place while the others scroll sideways: they are a second view beside the scrolling
// one, sharing its rows, selection and vertical scrolling; Tab moves along a row's cells
// across both parts. Esc, function keys and double-clicks are reported to the window, which
// decides what they do.
class EditGrid : public QWidget {
    Q_OBJECT
public:
    EditGrid(const QString& objectName, QAbstractItemModel* model, QWidget* parent = nullptr);

    QAbstractItemModel* model() const { return model_; }
    QTableView* view() const; // the scrolling part
    QTableView* viewOf(int column) const;
    void setFrozenColumns(int count);
    // Names both parts after the list they show, for screen readers and UI automation.
    void setListName(const QString& name);

    // The column showing the field; -1 when none does.
    int columnOf(const QString& field) const;
    int currentRow() const; // -1 when there is none
    void setCurrentRow(int row);
    // Makes the cell of the current row in that column current and gives it the focus: an
    // editable cell opens its editor, so that what is typed next (keys, or the text of an
    // input method) lands in the cell.
    void focusColumn(const QString& column);
    // Stores what an open cell editor holds into the model and closes it.
    void commitEdits();

    // A footer row under the grid with the columns' captions and sums, worked out again
    // whenever the rows change.
    void setFooter(GridColumns columns, std::function<std::vector<QVariant>()> values);
    QStringList footerTexts() const;

signals:
    void escapePressed();
    void functionKeyPressed(int key);
    void doubleClicked(int row);
    void cellClicked(int row);
    void currentRowChanged(int row, int previous);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class View;

    void setUpView(View* view);
    // Makes the cell current and gives it the focus, in its editor when it is editable.
    void focusCell(const QModelIndex& index);
    // Tab and Shift+Tab: the next or previous cell, on to the next row at the end of one.
    void moveAlong(bool forward);
    // Columns as wide as their titles and the rows fetched, within a limit.
    void fitColumns();
    // Rows added later (a new row, the next batch) widen the columns their texts need.
    void widenColumns(int firstRow, int lastRow);
    // The fixed part as wide as its columns.
    void fitFrozenPart();
    void updateFooter();

    QAbstractItemModel* model_;
    View* frozen_;
    View* view_;
    int frozenColumns_ = 0;
    GridFooter* footer_ = nullptr;
    GridColumns footerColumns_;
    std::function<std::vector<QVariant>()> footerValues_;
};
