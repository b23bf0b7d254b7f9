/*
 * A painted row of texts under a table view. Its cells line up with the view's header sections:
 * the scrolling ones are clipped and follow horizontal scrolling, the frozen ones stay fixed. The
 * texts and the per-column alignment come in through setTexts(). Any section resize, header
 * geometry change or horizontal scroll schedules a repaint, so the row needs no layout of its own.
 */
#include "platform/widgets/GridFooter.h"

#include "platform/results/ResultFooter.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>

QStringList footerTexts(const GridColumns& columns, const QString& statement,
                        const Sql::Params& params) {
    // The query is run to get the footer values, which are then turned into texts for the same
    // columns.
    return footerTexts(footerValues({statement, params}, columns), columns);
}

GridFooter::GridFooter(QTableView* view, QWidget* parent) : QWidget(parent), view_(view) {
    setObjectName(QStringLiteral("gridFooter"));
    setAccessibleName(QStringLiteral("合计行"));
    QHeaderView* header = view->horizontalHeader();
    connect(header, &QHeaderView::sectionResized, this, qOverload<>(&QWidget::update));
    connect(header, &QHeaderView::geometriesChanged, this, qOverload<>(&QWidget::update));
    connect(view->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            qOverload<>(&QWidget::update));
}

void GridFooter::setTexts(const QStringList& texts, const GridColumns& columns) {
    texts_ = texts;
    rightAligned_.clear();
    for (const GridColumn& column : columns)
        rightAligned_.push_back(column.sums());
    update();
}

void GridFooter::setFrozenColumns(int count) {
    frozenColumns_ = count;
    update();
}

QSize GridFooter::sizeHint() const {
    // Only the height matters. It is the font height plus eight pixels of padding.
    return {100, fontMetrics().height() + 8};
}

void GridFooter::setFrozenView(QTableView* frozen) {
    frozenView_ = frozen;
    // Resizing a frozen column also moves the footer cells.
    connect(frozen->horizontalHeader(), &QHeaderView::sectionResized, this,
            qOverload<>(&QWidget::update));
}

// Where the view's first column starts, in this footer's coordinates.
int GridFooter::columnsLeft(const QTableView* view) const {
    // Both points are mapped to the same window, so their difference is the viewport's offset from
    // the footer's left edge.
    return view->viewport()->mapTo(window(), QPoint(0, 0)).x() - mapTo(window(), QPoint(0, 0)).x();
}

void GridFooter::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().button());
    const QHeaderView* header = view_->horizontalHeader();
    // With no separate frozen view, the frozen cells are measured from the scrolling view's own
    // header.
    const QTableView* fixedView = frozenView_ ? frozenView_.data() : view_;
    const QHeaderView* fixedHeader = fixedView->horizontalHeader();
    const int left = columnsLeft(view_);
    const int fixedLeft = columnsLeft(fixedView);
    int frozenWidth = 0;
    // When one view shows everything, the frozen columns take room at its left, and the scrolled
    // cells must be kept clear of it.
    if (!frozenView_)
        for (int c = 0; c < frozenColumns_ && c < header->count(); ++c)
            frozenWidth += header->sectionSize(c);
    const auto cell = [&](int column, int x, int width) {
        const QRect area(x, 0, width, height());
        painter.setPen(palette().mid().color());
        painter.drawRect(area.adjusted(0, 0, -1, -1));
        painter.setPen(palette().buttonText().color());
        // A column past the end of the texts draws as an empty cell. A column past the end of the
        // flags is left-aligned.
        const bool number = column < int(rightAligned_.size()) && rightAligned_[column];
        painter.drawText(area.adjusted(3, 0, -3, 0),
                         (number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
                         texts_.value(column));
    };
    painter.save();
    // The clip keeps scrolled cells from painting over the place where the frozen cells are drawn.
    painter.setClipRect(QRect(left + frozenWidth, 0, width(), height()));
    for (int c = frozenColumns_; c < header->count(); ++c)
        if (!header->isSectionHidden(c))
            cell(c, left + header->sectionViewportPosition(c), header->sectionSize(c));
    painter.restore();
    // The frozen cells are drawn after the clip is removed, at unscrolled positions, so they stay
    // in place.
    for (int c = 0; c < frozenColumns_ && c < fixedHeader->count(); ++c)
        cell(c, fixedLeft + fixedHeader->sectionPosition(c), fixedHeader->sectionSize(c));
}
