#pragma once

class QTableView;

// The first columns of a grid kept in place while the others scroll sideways are a second
// view over the same model. Linked to the scrolling view, it shares that view's current row
// and selection, scrolls up and down with it, and has no scroll bars of its own. Both grids
// (read-only and editable) link their fixed part through here; it stays hidden until the
// grid has fixed columns.
void linkFrozenView(QTableView* view, QTableView* frozen);
