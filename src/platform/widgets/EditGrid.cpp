/*
 * Two table views share one model and one selection model. The frozen view shows the first
 * frozenColumns_ columns and the scrolling view shows the rest, so each column is visible in
 * exactly one of them. Every model change (reset, inserted rows, changed data) refits column
 * widths and, once a footer exists, recomputes its texts. Key presses and double-clicks on either
 * part are caught by the grid's event filter and reported as signals. Tab, whether pressed on a
 * view or from inside an open editor, is routed to moveAlong(), which steps through cells in
 * row-major order across both parts.
 */
#include "platform/widgets/EditGrid.h"

#include "platform/results/GridRoles.h"

#include "platform/results/ResultFooter.h"
#include "platform/widgets/FrozenColumns.h"
#include "platform/widgets/GridFooter.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

// Remembers the cell editor it opened, so that the view can commit it on request. A text
// editor stops at the width of its table column, so the user sees what will be stored.
class EditorDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        // The editor is remembered so that commitOpenEditor() can reach it later. The QPointer
        // reads null once the view has deleted the editor.
        editor_ = QStyledItemDelegate::createEditor(parent, option, index);
        auto* edit = qobject_cast<QLineEdit*>(editor_);
        // A positive MaxLength from the model caps a line editor. Zero, a missing value or a
        // non-text editor leaves the editor as created.
        if (const int width = index.data(GridRoles::MaxLength).toInt(); edit && width > 0)
            edit->setMaxLength(width);
        return editor_;
    }
    QWidget* openEditor() const { return editor_; }

private:
    // Mutable because createEditor() is const but must record the editor it creates.
    mutable QPointer<QWidget> editor_;
};

// One part of the grid. It opens editors only for the columns it shows, hands an open
// editor's text to the model on request, and leaves Tab out of a cell to the grid, which
// moves along the whole row across both parts.
class EditGrid::View : public QTableView {
public:
    explicit View(EditGrid* grid)
        : QTableView(grid), grid_(grid), delegate_(new EditorDelegate(this)) {
        setItemDelegate(delegate_);
    }

    using QTableView::edit;

    void commitOpenEditor() {
        // Nothing is done unless this part is actually editing and its editor still exists.
        if (state() != EditingState || !delegate_->openEditor())
            return;
        QWidget* editor = delegate_->openEditor();
        commitData(editor);
        // NoHint closes the editor without moving the current cell.
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override {
        // Refusing columns hidden in this part keeps an editor from opening in the part that does
        // not show the cell. The other part, which shows it, opens the editor instead.
        return !isColumnHidden(index.column()) && QTableView::edit(index, trigger, event);
    }

    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override {
        const bool next = hint == QAbstractItemDelegate::EditNextItem;
        // Only Tab and Shift+Tab inside an editor are taken over. Every other hint, such as submit
        // or revert, keeps the default behaviour.
        if (!next && hint != QAbstractItemDelegate::EditPreviousItem) {
            QTableView::closeEditor(editor, hint);
            return;
        }
        // The default handling would move only within this part's visible columns. Closing without
        // a hint and then calling moveAlong() crosses into the other part and on to the next row.
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
        grid_->moveAlong(next);
    }

private:
    EditGrid* grid_;
    EditorDelegate* delegate_;
};

EditGrid::EditGrid(const QString& objectName, QAbstractItemModel* model, QWidget* parent)
    : QWidget(parent), model_(model), frozen_(new View(this)), view_(new View(this)) {
    setObjectName(objectName);
    view_->setObjectName(objectName + QStringLiteral("View"));
    frozen_->setObjectName(objectName + QStringLiteral("Frozen"));
    setUpView(view_);
    setUpView(frozen_);
    // This must follow setUpView(). setModel() gives a view a fresh selection model, and the link
    // then replaces the frozen view's selection model with the scrolling view's.
    linkFrozenView(view_, frozen_);
    // The selection model is shared, so this one connection reports row changes made from either
    // part.
    connect(view_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current, const QModelIndex& previous) {
                emit currentRowChanged(current.row(), previous.row());
            });
    // A reset can change the column count, so the hidden columns and the widths are worked out
    // again. The count is re-clamped against the new number of columns.
    connect(model_, &QAbstractItemModel::modelReset, this,
            [this] { setFrozenColumns(frozenColumns_); });
    // A row added later (a new row, the next batch) may hold longer texts than those fitted.
    connect(model_, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { widenColumns(first, last); });
    // So do values typed or worked out later.
    connect(model_, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& first, const QModelIndex& last) {
                widenColumns(first.row(), last.row());
            });

    auto* views = new QHBoxLayout;
    views->setSpacing(0);
    views->addWidget(frozen_);
    views->addWidget(view_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(views, 1);
    // Focus given to the grid goes to the scrolling part.
    setFocusProxy(view_);
}

void EditGrid::setFooter(GridColumns columns, std::function<std::vector<QVariant>()> values) {
    footerColumns_ = std::move(columns);
    footerValues_ = std::move(values);
    // The footer and its connections are made only once. Later calls only replace the columns and
    // the value callback.
    if (!footer_) {
        footer_ = new GridFooter(view_, this);
        footer_->setFrozenView(frozen_);
        footer_->setFrozenColumns(frozenColumns_);
        layout()->addWidget(footer_);
        for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
            connect(model_, signal, this, &EditGrid::updateFooter);
        connect(model_, &QAbstractItemModel::modelReset, this, &EditGrid::updateFooter);
        connect(model_, &QAbstractItemModel::dataChanged, this, &EditGrid::updateFooter);
    }
    updateFooter();
}

QStringList EditGrid::footerTexts() const {
    return footer_ ? footer_->texts() : QStringList();
}

void EditGrid::updateFooter() {
    // The callback is run on every row or data change, so it should return values for the model's
    // current rows.
    footer_->setTexts(::footerTexts(footerValues_(), footerColumns_), footerColumns_);
}

void EditGrid::setUpView(View* view) {
    view->setModel(model_);
    view->setSelectionBehavior(QAbstractItemView::SelectItems);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::AllEditTriggers);
    view->setAlternatingRowColors(true);
    // Six pixels of padding over the font height gives every row a fixed height.
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    view->verticalHeader()->hide();
    // The view itself receives key presses. Mouse presses, including double-clicks, arrive at its
    // viewport, so both need the filter.
    view->installEventFilter(this);
    view->viewport()->installEventFilter(this);
    connect(view, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& index) { emit cellClicked(index.row()); });
}

QTableView* EditGrid::view() const {
    return view_;
}

QTableView* EditGrid::viewOf(int column) const {
    // A column below the frozen count is shown by the frozen part, any other by the scrolling
    // part.
    return column < frozenColumns_ ? frozen_ : view_;
}

void EditGrid::setListName(const QString& name) {
    for (QWidget* part : std::initializer_list<QWidget*>{this, view_, frozen_})
        part->setAccessibleName(name);
    frozen_->setAccessibleDescription(QStringLiteral("固定列"));
}

void EditGrid::setFrozenColumns(int count) {
    // The count is clamped to the columns there are. For example, 5 on a 3-column model freezes 3,
    // and -2 freezes none.
    frozenColumns_ = std::clamp(count, 0, model_->columnCount());
    for (int c = 0; c < model_->columnCount(); ++c) {
        const bool frozen = c < frozenColumns_;
        frozen_->setColumnHidden(c, !frozen);
        view_->setColumnHidden(c, frozen);
    }
    if (footer_)
        footer_->setFrozenColumns(frozenColumns_);
    fitColumns();
}

namespace {

// The widest a column is made automatically, in pixels.
constexpr int WidestColumn = 280;

} // namespace

void EditGrid::fitColumns() {
    for (int c = 0; c < model_->columnCount(); ++c) {
        QTableView* view = viewOf(c);
        view->resizeColumnToContents(c);
        // Fitting to content happens in the part that shows the column, since the other part has
        // it hidden. Long texts are then capped at WidestColumn.
        view->setColumnWidth(c, std::min(view->columnWidth(c), WidestColumn));
    }
    fitFrozenPart();
}

void EditGrid::widenColumns(int firstRow, int lastRow) {
    for (int c = 0; c < model_->columnCount(); ++c) {
        QTableView* view = viewOf(c);
        int needed = view->columnWidth(c);
        // Only the given rows are measured, and a column is never narrowed. The extra pixel is
        // added to each cell's size hint.
        for (int row = firstRow; row <= lastRow; ++row)
            needed = std::max(needed, view->sizeHintForIndex(model_->index(row, c)).width() + 1);
        // Growth stops at WidestColumn unless the column is already wider. For example, width 100
        // with 350 needed gives 280. A column already 400 wide needing 450 stays at 400.
        view->setColumnWidth(c, std::min(needed, std::max(view->columnWidth(c), WidestColumn)));
    }
    fitFrozenPart();
}

void EditGrid::fitFrozenPart() {
    // The frame is counted on both sides, and then the widths of the frozen columns are added.
    int width = frozen_->frameWidth() * 2;
    for (int c = 0; c < frozenColumns_; ++c)
        width += frozen_->columnWidth(c);
    frozen_->setFixedWidth(width);
    // With no frozen columns the fixed part is hidden, whatever width was computed.
    frozen_->setVisible(frozenColumns_ > 0);
}

int EditGrid::currentRow() const {
    const QModelIndex current = view_->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void EditGrid::setCurrentRow(int row) {
    if (row < 0 || row >= model_->rowCount())
        return;
    // The scrolling part shows no column below frozenColumns_, so the column is raised to at least
    // that. With no current index its column reads -1, which becomes frozenColumns_.
    const int column = std::max(view_->currentIndex().column(), frozenColumns_);
    view_->setCurrentIndex(model_->index(row, std::min(column, model_->columnCount() - 1)));
}

int EditGrid::columnOf(const QString& field) const {
    // The search runs from the last column down, so a field shown twice gives its rightmost
    // column.
    int c = model_->columnCount() - 1;
    while (c >= 0 && model_->headerData(c, Qt::Horizontal, GridRoles::FieldName) != field)
        --c;
    return c;
}

void EditGrid::focusColumn(const QString& column) {
    const int c = columnOf(column);
    const int row = currentRow();
    if (c >= 0 && row >= 0)
        focusCell(model_->index(row, c));
}

void EditGrid::focusCell(const QModelIndex& index) {
    // Setting the current index on the scrolling view also sets it in the frozen part, because the
    // selection model is shared, even for frozen columns.
    view_->setCurrentIndex(index);
    // A pending row may have held the cursor: the focus goes where the cursor is.
    const QModelIndex current = view_->currentIndex();
    QTableView* view = viewOf(current.column());
    // edit() reaches View::edit(), which opens an editor only in the part showing the column and
    // only for editable cells. Otherwise no editor opens and the part itself takes the focus.
    if (!view->indexWidget(current))
        view->edit(current);
    if (QWidget* editor = view->indexWidget(current))
        editor->setFocus();
    else
        view->setFocus();
}

void EditGrid::moveAlong(bool forward) {
    const QModelIndex current = view_->currentIndex();
    const int columns = model_->columnCount();
    // Cells are numbered row by row. For example, with 3 columns, row 1 column 2 forward gives 6,
    // which is row 2 column 0. Going back from row 0 column 0 gives -1, and going past the last
    // cell gives rowCount × 3, and neither moves.
    const int cell = current.row() * columns + current.column() + (forward ? 1 : -1);
    if (current.isValid() && cell >= 0 && cell < model_->rowCount() * columns)
        focusCell(model_->index(cell / columns, cell % columns));
}

void EditGrid::commitEdits() {
    // Only the part that is editing does anything.
    frozen_->commitOpenEditor();
    view_->commitOpenEditor();
}

bool EditGrid::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && (watched == view_ || watched == frozen_)) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Esc is consumed here, so the view's own handling of the key does not run.
        if (key->key() == Qt::Key_Escape) {
            emit escapePressed();
            return true;
        }
        // Shift+Tab usually arrives as Backtab, but a plain Tab with only Shift held is accepted
        // as well. Tab with any other modifier passes through to the view.
        const bool backwards = key->key() == Qt::Key_Backtab ||
                               (key->key() == Qt::Key_Tab && key->modifiers() == Qt::ShiftModifier);
        // Consumed so that Qt's focus chain does not move the focus out of the grid.
        if (backwards || (key->key() == Qt::Key_Tab && key->modifiers() == Qt::NoModifier)) {
            moveAlong(!backwards);
            return true;
        }
        if (key->key() >= Qt::Key_F1 && key->key() <= Qt::Key_F12 &&
            key->modifiers() == Qt::NoModifier) {
            emit functionKeyPressed(key->key());
            return true;
        }
    }
    // A double-click on empty space has no valid index and is reported as row -1.
    if (event->type() == QEvent::MouseButtonDblClick &&
        (watched == view_->viewport() || watched == frozen_->viewport())) {
        auto* view = watched == view_->viewport() ? view_ : frozen_;
        const QModelIndex index = view->indexAt(static_cast<QMouseEvent*>(event)->pos());
        if (index.isValid())
            view->setCurrentIndex(index);
        emit doubleClicked(index.isValid() ? index.row() : -1);
        // On an editable cell the event goes on, so the view's double-click trigger opens the
        // editor. Otherwise the view never sees it.
        if (!(model_->flags(index) & Qt::ItemIsEditable))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}
