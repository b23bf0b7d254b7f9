#pragma once

#include "reference/RowsModel.h"

#include <QWidget>

class QTableView;

// The editable grid of the reference windows, over a RowsModel. The first columns can stay
// in place while the others scroll sideways: they are a second view beside the scrolling
// one, sharing its rows, selection and vertical scrolling; Tab moves along a row's cells
// across both parts. Esc, function keys and double-clicks are reported to the window, which
// decides what they do.
class EditGrid : public QWidget {
    Q_OBJECT
public:
    EditGrid(const QString& objectName, RowsModel* model, QWidget* parent = nullptr);

    RowsModel* model() const { return model_; }
    QTableView* view() const; // the scrolling part
    QTableView* viewOf(int column) const;
    void setFrozenColumns(int count);
    // Names both parts after the list they show, for screen readers and UI automation.
    void setListName(const QString& name);

    int currentRow() const; // -1 when there is none
    void setCurrentRow(int row);
    // Makes the cell of the current row in that column current and gives it the focus: an
    // editable cell opens its editor, so that what is typed next (keys, or the text of an
    // input method) lands in the cell.
    void focusColumn(const QString& column);
    // Stores what an open cell editor holds into the model and closes it.
    void commitEdits();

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

    RowsModel* model_;
    View* frozen_;
    View* view_;
    int frozenColumns_ = 0;
};
