/*
 * Ties a fixed-column view to the scrolling view it sits beside.
 */
#include "platform/widgets/FrozenColumns.h"

#include <QScrollBar>
#include <QTableView>

void linkFrozenView(QTableView* view, QTableView* frozen) {
    // Sharing the selection model also shares the current index, so the current row is the same in
    // both views.
    frozen->setSelectionModel(view->selectionModel());
    frozen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen->setVerticalScrollMode(view->verticalScrollMode());
    frozen->hide();
    // The two scroll bars follow each other in both directions. setValue() with an unchanged value
    // emits no signal, so the link does not loop.
    QObject::connect(view->verticalScrollBar(), &QScrollBar::valueChanged,
                     frozen->verticalScrollBar(), &QScrollBar::setValue);
    QObject::connect(frozen->verticalScrollBar(), &QScrollBar::valueChanged,
                     view->verticalScrollBar(), &QScrollBar::setValue);
}
