/*
 * A read-only table of query results, with an optional footer and a second table view over the
 * main one that holds the frozen leading columns. Both views share one GridModel. The frozen view
 * is a child of the main view, laid over its left edge and kept in step through header resizes,
 * model resets and widget resizes. Setting a query, refreshing and clearing each end by
 * recomputing the footer. An event filter turns key presses and double-clicks into the find dialog
 * and the grid's own signals.
 */
#include "platform/widgets/DataGrid.h"

#include "platform/widgets/GridFindDialog.h"
#include "platform/widgets/FrozenColumns.h"
#include "platform/widgets/GridFooter.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

// frozen_ is a child of view_, so its geometry is relative to the main view and it paints over it.
DataGrid::DataGrid(const QString& objectName, GridColumns columns, QWidget* parent)
    : QWidget(parent), model_(new GridModel(this)), view_(new QTableView(this)),
      frozen_(new QTableView(view_)), footer_(nullptr) {
    setObjectName(objectName);
    model_->setColumns(std::move(columns));

    view_->setObjectName(objectName + QStringLiteral("View"));
    view_->setModel(model_);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    view_->setAlternatingRowColors(true);
    // Row height is the font height plus six pixels; the frozen view copies it so its rows line up
    // with the main view's.
    view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 6);
    view_->verticalHeader()->hide();
    // Both are filtered because key presses arrive at the view and double-clicks at its viewport.
    view_->installEventFilter(this);
    view_->viewport()->installEventFilter(this);
    setFocusProxy(view_);
    // Only columns with a positive width are set; the others keep the header's default.
    applyColumnWidths();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(view_);
    const GridColumns& list = model_->columns();
    // The footer exists only when some column has one; otherwise footer_ stays null, and every use
    // of it checks for that.
    if (std::any_of(list.begin(), list.end(), [](const GridColumn& c) { return c.hasFooter(); })) {
        footer_ = new GridFooter(view_, this);
        layout->addWidget(footer_);
    }
    setUpFrozenView();
    // Only the row is passed on; moving between columns of the same row emits nothing.
    connect(view_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { emit currentRowChanged(current.row()); });
    updateFooter();
}

void DataGrid::setListName(const QString& name) {
    view_->setAccessibleName(name);
    frozen_->setAccessibleName(name + QStringLiteral("（固定列）"));
}

void DataGrid::showEvent(QShowEvent* event) {
    // A grid with no list name takes its window's title when shown, giving both views an
    // accessible name.
    if (view_->accessibleName().isEmpty())
        setListName(window()->windowTitle());
    QWidget::showEvent(event);
}

void DataGrid::setUpFrozenView() {
    frozen_->setObjectName(objectName() + QStringLiteral("Frozen"));
    frozen_->setModel(model_);
    linkFrozenView(view_, frozen_);
    frozen_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    frozen_->setSelectionBehavior(QAbstractItemView::SelectRows);
    frozen_->setFocusPolicy(Qt::NoFocus);
    frozen_->verticalHeader()->hide();
    frozen_->verticalHeader()->setDefaultSectionSize(view_->verticalHeader()->defaultSectionSize());
    frozen_->setAlternatingRowColors(true);
    frozen_->setStyleSheet(QStringLiteral("QTableView { border: none; }"));
    frozen_->viewport()->installEventFilter(this);
    // A frozen column resized in the main header gets the same width in the frozen view, and the
    // overlay's width is recomputed.
    connect(view_->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int size) {
                if (column < frozenColumns_)
                    frozen_->setColumnWidth(column, size);
                placeFrozenView();
            });
    // A new query resets the header, and with it the columns' widths.
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        applyColumnWidths();
        // Calling it again with the same count reapplies the hidden columns and copied widths to
        // the frozen view after the reset.
        setFrozenColumns(frozenColumns_);
    });
}

void DataGrid::applyColumnWidths() {
    const GridColumns& columns = model_->columns();
    for (int c = 0; c < int(columns.size()); ++c)
        if (columns[c].width > 0)
            view_->setColumnWidth(c, columns[c].width);
}

void DataGrid::setFrozenColumns(int count) {
    // Asking for 5 on a 3-column model freezes 3; a negative count freezes none.
    frozenColumns_ = std::clamp(count, 0, model_->columnCount());
    for (int c = 0; c < model_->columnCount(); ++c) {
        frozen_->setColumnHidden(c, c >= frozenColumns_);
        if (c < frozenColumns_)
            frozen_->setColumnWidth(c, view_->columnWidth(c));
    }
    // With nothing frozen the overlay is hidden, and placeFrozenView leaves its geometry alone.
    frozen_->setVisible(frozenColumns_ > 0);
    if (footer_)
        footer_->setFrozenColumns(frozenColumns_);
    placeFrozenView();
}

void DataGrid::placeFrozenView() {
    if (frozenColumns_ == 0)
        return;
    int width = 0;
    for (int c = 0; c < frozenColumns_; ++c)
        width += view_->columnWidth(c);
    // The overlay sits inside the main view's frame, as wide as the frozen columns together and as
    // tall as header plus viewport: two frozen columns of 80 and 120 pixels give 200.
    frozen_->setGeometry(view_->frameWidth(), view_->frameWidth(), width,
                         view_->viewport()->height() + view_->horizontalHeader()->height());
    // Matching header heights keeps the first rows of both views level.
    frozen_->horizontalHeader()->setFixedHeight(view_->horizontalHeader()->height());
}

void DataGrid::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeFrozenView();
}

// If the query throws, the grid is emptied and its footer recomputed before the exception goes on.
void DataGrid::setQuery(const QString& statement, const Sql::Params& params) {
    try {
        model_->setQuery(statement, params);
        updateFooter();
    } catch (...) {
        clear();
        throw;
    }
}

// Reruns the stored statement and keeps the cursor near its row: if row 9 was current and only 5
// rows come back, row 4 becomes current. With no current row or no rows the value is -1, and
// setCurrentRow ignores it.
void DataGrid::refresh() {
    if (model_->statement().isEmpty())
        return;
    const int row = currentRow();
    setQuery(model_->statement(), model_->params());
    setCurrentRow(std::min(row, rowCount() - 1));
}

void DataGrid::clear() {
    model_->clear();
    updateFooter();
}

void DataGrid::updateFooter() {
    if (!footer_)
        return;
    // The footer texts come from footerTexts given the columns, the statement and its parameters,
    // not from the rows the view holds.
    const QStringList texts =
        ::footerTexts(model_->columns(), model_->statement(), model_->params());
    footer_->setTexts(texts, model_->columns());
}

void DataGrid::setColourHook(GridModel::ColourHook hook) {
    model_->setColourHook(std::move(hook));
}

int DataGrid::rowCount() const {
    return model_->rowCount();
}

int DataGrid::currentRow() const {
    const QModelIndex current = view_->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void DataGrid::setCurrentRow(int row) {
    if (row < 0 || row >= rowCount())
        return;
    // The current column is kept when moving rows, falling back to column 0 when there is no
    // current index.
    const int column = std::max(view_->currentIndex().column(), 0);
    view_->setCurrentIndex(model_->index(row, column));
}

QVariant DataGrid::value(int row, const QString& field) const {
    return model_->value(row, field);
}

QVariant DataGrid::currentValue(const QString& field) const {
    return model_->value(currentRow(), field);
}

QString DataGrid::displayText(int row, int column) const {
    return model_->displayText(row, column);
}

QStringList DataGrid::footerTexts() const {
    return footer_ ? footer_->texts() : QStringList();
}

// Searches the rows after fromRow (-1 starts at the first) without wrapping, fetching more from
// the model whenever it runs past the loaded rows. A negative column means every column. Matching
// is case-insensitive on the shown text. Returns -1 for empty text or once nothing more can be
// fetched.
int DataGrid::findNext(const QString& text, int column, int fromRow) const {
    if (text.isEmpty())
        return -1;
    for (int row = fromRow + 1;; ++row) {
        if (row >= model_->rowCount()) {
            if (!model_->canFetchMore({}))
                return -1;
            model_->fetchMore({});
            continue;
        }
        for (int c = 0; c < model_->columnCount(); ++c)
            if ((column < 0 || c == column) &&
                model_->displayText(row, c).contains(text, Qt::CaseInsensitive))
                return row;
    }
}

void DataGrid::showFindDialog() {
    // The dialog is created on first use, then reused; each call brings it to the front.
    if (!findDialog_)
        findDialog_ = new GridFindDialog(this);
    findDialog_->show();
    findDialog_->raise();
    findDialog_->activateWindow();
}

bool DataGrid::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched == view_) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Find)) {
            showFindDialog();
            return true;
        }
        // Only unmodified F1 to F12 are taken and passed on as functionKeyPressed; with any
        // modifier the key goes on to the view.
        if (key->key() >= Qt::Key_F1 && key->key() <= Qt::Key_F12 &&
            key->modifiers() == Qt::NoModifier) {
            emit functionKeyPressed(key->key());
            return true;
        }
    }
    // A double-click in either view makes its row current in the main view, so a click on a frozen
    // column selects the same row. The signal carries -1 for a click outside any row, and the
    // event is consumed.
    if (event->type() == QEvent::MouseButtonDblClick &&
        (watched == view_->viewport() || watched == frozen_->viewport())) {
        auto* view = watched == view_->viewport() ? view_ : frozen_;
        const QModelIndex index = view->indexAt(static_cast<QMouseEvent*>(event)->pos());
        if (index.isValid())
            view_->setCurrentIndex(index);
        emit doubleClicked(index.isValid() ? index.row() : -1);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
