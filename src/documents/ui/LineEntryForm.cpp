/*
 * Runs the line-entry dialog for one document: a category grid feeds an item grid, and a
 * double-clicked item row becomes a pending DocumentLine shown in read-only boxes, next to
 * editable price and quantity boxes and the computed amount. The descriptor and its LineRules come
 * from the host at construction and decide the item source, the price source, the stock check and
 * which optional boxes exist. Saving builds a LineDraft, runs the kind's checks on it, then hands
 * the line to the host's storeLine, and clears the boxes only when the host accepts it. An event
 * filter on price and quantity shows the amount when the user leaves either box, checks a quantity
 * against stock, and moves the focus on toward 保存.
 */
#include "documents/ui/LineEntryForm.h"

#include "documents/ItemCandidates.h"
#include "platform/format/DisplayMask.h"
#include "platform/widgets/ActionGuard.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/EnterFocusChain.h"
#include "platform/widgets/Labels.h"
#include "platform/widgets/LookupBox.h"
#include "platform/widgets/Messages.h"
#include "platform/widgets/ModalRunner.h"
#include "platform/widgets/NumberValidator.h"
#include "platform/widgets/StatusPanels.h"
#include "platform/widgets/WindowParts.h"
#include "reference/TInitProduceInfoForm.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Captions of the six item boxes, in the order showLine writes them and save reads them back:
// code, name, size, unit, brand, category.
const QStringList ItemLabels{QStringLiteral("物品编号"), QStringLiteral("物品名称"),
                             QStringLiteral("物品规格"), QStringLiteral("物品单位"),
                             QStringLiteral("物品品牌"), QStringLiteral("物品类型")};

// When items come from a warehouse's stock, the size column reads the 物品型号 field but keeps the
// 物品规格 title, so the grid looks the same for every item source.
GridColumns itemColumns(ItemSource source) {
    const bool stock = source == ItemSource::StockOfWarehouse;
    return {{.field = "物品类别", .width = 90},
            {.field = "物品编号", .width = 80},
            {.field = "物品名称", .width = 200},
            {.field = stock ? QStringLiteral("物品型号") : QStringLiteral("物品规格"),
             .title = "物品规格",
             .width = 100}};
}

// The price source picks the mask: stock-cost prices get the shorter mask and every other source
// gets the longer one.
QString priceText(const LineRules& rules, double price) {
    return applyMask(price,
                     rules.price == PriceSource::StockCostMoney ? u"##0.0000" : u"##0.000000");
}

} // namespace

// The descriptor and the rules are held by reference into the host, so the host must outlive this
// window.
LineEntryForm::LineEntryForm(QWidget* window, LineEntryHost& host, std::optional<qint64> lineId)
    : ModalWindow(window, host.descriptor().lineEntry.className, host.descriptor().lineEntry.title),
      descriptor_(host.descriptor()), rules_(host.descriptor().kind.lineRules), host_(host) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(titlePanel(descriptor_.lineEntry.title, this, 4));
    layout->addWidget(buildLists(lineId.has_value()), 1);
    layout->addWidget(buildLineBoxes());
    layout->addWidget(buildButtons());
    layout->addWidget(
        new StatusPanels(QStringLiteral("StatusBar1"),
                         {QStringLiteral("操作提示"), descriptor_.lineEntry.statusHint}, this));
    resize(820, 560);
    // Puts the price box, the quantity box and 保存 into one focus chain, in that order.
    EnterFocusChain::install(this, QList<QWidget*>{price_, quantity_, save_});

    // The document number comes from the host and is never edited here, because the box is
    // read-only and takes no focus.
    number_->setText(host.number());
    // Runs only after every box exists, because loadLine fills the item, price, quantity and stock
    // boxes.
    runAction(this, [&] {
        const ItemQuery categories = categoryQuery(rules_.items, host.warehouse().trimmed());
        categories_->setQuery(categories.statement, categories.params);
        // When a line id is given, that line is loaded for changing. The item grid was already
        // disabled in buildLists, so the item cannot be swapped.
        if (lineId)
            loadLine(*lineId);
    });
}

// `changing` is true when an existing line is opened; disabling the item grid then leaves only
// price and quantity open to change.
QWidget* LineEntryForm::buildLists(bool changing) {
    auto* splitter = new QSplitter(this);
    categories_ =
        new DataGrid(QStringLiteral("DBGrid1"), {{.field = "物品类别", .width = 140}}, splitter);
    auto* right = new QWidget(splitter);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    auto* searchRow = new QHBoxLayout;
    searchText_ = new QLineEdit;
    searchText_->setObjectName(QStringLiteral("Edit1"));
    auto* searchButton = commandButton(QStringLiteral("BitBtn3"), QStringLiteral("查询"));
    searchRow->addWidget(
        buddyLabel(QStringLiteral("Label10"), QStringLiteral("物品名称"), searchText_));
    searchRow->addWidget(searchText_, 1);
    searchRow->addWidget(searchButton);
    rightLayout->addLayout(searchRow);
    items_ = new DataGrid(QStringLiteral("DBGrid2"), itemColumns(rules_.items), right);
    // Freezes the first three columns (category, code and name) so they stay in view while the
    // others scroll.
    items_->setFrozenColumns(3);
    rightLayout->addWidget(items_);
    splitter->setStretchFactor(1, 1);

    // Moving the current category reloads the item grid, and a double-click on an item row picks
    // that item as the pending line.
    connect(categories_, &DataGrid::currentRowChanged, this,
            [this](int row) { showCategory(row); });
    connect(searchButton, &QPushButton::clicked, this, [this] { search(); });
    connect(items_, &DataGrid::doubleClicked, this, [this](int row) { pick(row); });
    if (changing)
        items_->setEnabled(false);
    return splitter;
}

// Places the label at `column` and its box at `column + 1`, so each box takes two grid columns.
// The caller must step columns by two.
QLineEdit* LineEntryForm::addBox(QGridLayout* grid, int row, int column, const QString& objectName,
                                 const QString& label) {
    auto* box = new QLineEdit;
    box->setObjectName(objectName);
    grid->addWidget(buddyLabel(objectName + QStringLiteral("Label"), label, box), row, column);
    grid->addWidget(box, row, column + 1);
    return box;
}

QWidget* LineEntryForm::buildLineBoxes() {
    const LineEntryDescriptor& s = descriptor_.lineEntry;
    auto* boxes = new QWidget(this);
    auto* grid = new QGridLayout(boxes);
    number_ = addBox(grid, 0, 0, QStringLiteral("DBEdit1"), s.numberLabel);
    number_->setReadOnly(true);
    number_->setFocusPolicy(Qt::NoFocus);
    // Lays the six item boxes out three per row over rows 1 and 2. For example, i = 4 lands at row
    // 1 + 4/3 = 2 and column (4%3)*2 = 2. They are editable only when the whole catalogue is the
    // source, where an item may be typed by hand.
    for (int i = 0; i < 6; ++i) {
        QLineEdit* box = addBox(grid, 1 + i / 3, (i % 3) * 2, s.itemBoxes.value(i), ItemLabels[i]);
        box->setReadOnly(!itemTypedByHand());
        itemBoxes_.push_back(box);
    }
    // The price accepts only positive numbers and is read-only unless the price source lets the
    // user type it. The quantity allows negatives.
    price_ = addBox(grid, 3, 0, s.priceBox, s.priceLabel);
    price_->setMaxLength(16);
    price_->setValidator(new NumberValidator(NumberValidator::Sign::PositiveOnly, price_));
    price_->setReadOnly(!priceEditable(rules_.price));
    quantity_ = addBox(grid, 3, 2, s.quantityBox, QStringLiteral("物品数量"));
    quantity_->setMaxLength(s.quantityMaxLength);
    quantity_->setValidator(new NumberValidator(NumberValidator::Sign::NegativeAllowed, quantity_));
    amount_ = addBox(grid, 3, 4, s.amountBox, QStringLiteral("金额合计"));
    amount_->setReadOnly(true);
    amount_->setFocusPolicy(Qt::NoFocus);
    // The stock box exists only when the descriptor names one. Otherwise stockBox_ stays null, and
    // every later use checks it.
    if (!s.stockBox.isEmpty()) {
        stockBox_ = addBox(grid, 0, 2, s.stockBox, QStringLiteral("库存数量"));
        stockBox_->setReadOnly(true);
        stockBox_->setFocusPolicy(Qt::NoFocus);
    }
    // The amount is recomputed on each keystroke. Leaving the box is handled separately by the
    // event filter installed below.
    connect(price_, &QLineEdit::textChanged, this, [this] { showAmount(); });
    connect(quantity_, &QLineEdit::textChanged, this, [this] { showAmount(); });
    price_->installEventFilter(this);
    quantity_->installEventFilter(this);
    return boxes;
}

QWidget* LineEntryForm::buildButtons() {
    auto* buttons = new QWidget(this);
    auto* row = new QHBoxLayout(buttons);
    row->addStretch();
    if (descriptor_.lineEntry.offersNewItem) {
        auto* newItem = commandButton(QStringLiteral("BitBtn1"), QStringLiteral("新增物品"));
        // After the item catalogue window closes, the current category is reloaded so that an item
        // added there can appear in the list.
        connect(newItem, &QPushButton::clicked, this, [this] {
            runModal(new TInitProduceInfoForm(this));
            showCategory(categories_->currentRow());
        });
        row->addWidget(newItem);
    }
    save_ = commandButton(QStringLiteral("BitBtn2"), QStringLiteral("保存"));
    auto* close = commandButton(QStringLiteral("BitBtn4"), QStringLiteral("关闭"));
    row->addWidget(save_);
    row->addWidget(close);
    connect(save_, &QPushButton::clicked, this, [this] { save(); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    return buttons;
}

bool LineEntryForm::itemTypedByHand() const {
    return rules_.items == ItemSource::WholeCatalogue;
}

// A row below zero means no current category, so the item grid is left as it is.
void LineEntryForm::showCategory(int row) {
    if (row < 0)
        return;
    runAction(this, [&] {
        const ItemQuery q =
            itemsOfCategory(rules_.items, host_.warehouse().trimmed(),
                            categories_->value(row, QStringLiteral("物品类别")).toString());
        items_->setQuery(q.statement, q.params);
    });
}

void LineEntryForm::search() {
    // An empty search text is ignored rather than listing every item.
    if (searchText_->text().isEmpty())
        return;
    runAction(this, [&] {
        const ItemQuery q =
            itemsNamed(rules_.items, host_.warehouse().trimmed(), searchText_->text());
        items_->setQuery(q.statement, q.params);
    });
}

// Builds the pending line from the picked row through a column-reading callback, so
// lineFromCandidate and stockOfCandidate read the row without knowing the grid. The item boxes
// then become read-only, quantity and amount are emptied, and the host may react before the focus
// moves.
void LineEntryForm::pick(int row) {
    if (row < 0 || items_->rowCount() == 0)
        return;
    const CandidateRow record = [this, row](const QString& column) {
        return items_->value(row, column);
    };
    line_ = lineFromCandidate(rules_.items, rules_.price, record);
    stock_ = stockOfCandidate(rules_.items, record);
    showLine(*line_);
    for (QLineEdit* box : itemBoxes_)
        box->setReadOnly(true);
    quantity_->clear();
    amount_->clear();
    host_.linePicked(*line_, this);
    // A typed price must be entered afresh, so the focus goes there first. Otherwise the price
    // came with the item, and the quantity is next.
    if (rules_.price == PriceSource::Typed) {
        price_->clear();
        price_->setFocus();
    } else {
        quantity_->setFocus();
    }
}

void LineEntryForm::loadLine(qint64 id) {
    // An id the kind cannot find leaves the window empty, with no pending line.
    line_ = DocumentLines::find(descriptor_.kind, id);
    if (!line_)
        return;
    // The stock is read fresh only when items come from a warehouse's stock. Other sources leave
    // stock_ empty, which disables the above-stock check.
    if (rules_.items == ItemSource::StockOfWarehouse)
        stock_ = stockQuantity(line_->itemCode, host_.warehouse());
    showLine(*line_);
    // Shows the stored quantity with up to 15 significant digits, so a stored value is not cut
    // short to a few decimals.
    quantity_->setText(QString::number(line_->quantity, 'g', 15));
    showAmount();
    quantity_->setFocus();
}

void LineEntryForm::showLine(const DocumentLine& line) {
    const QStringList fields{line.itemCode, line.name,  line.itemSize,
                             line.unit,     line.brand, line.category};
    for (int i = 0; i < 6; ++i)
        itemBoxes_[i]->setText(fields[i]);
    // A typed price is blanked for a line not yet stored (id 0), so the user must enter it. A
    // stored line shows its price so that it can be changed.
    const bool typedAnew = rules_.price == PriceSource::Typed && line.id == 0;
    price_->setText(typedAnew ? QString() : priceText(rules_, line.price));
    if (stockBox_)
        stockBox_->setText(stock_ ? applyMask(*stock_, u"##0.000") : QString());
}

void LineEntryForm::showAmount() {
    auto price = typedNumber(price_->text());
    auto quantity = typedNumber(quantity_->text());
    // The amount appears only when both boxes parse as numbers. It is computed by the kind's
    // amount rule and shown with 4 decimals.
    amount_->setText(price && quantity ? lineAmount(rules_.amount, *quantity, *price).toString(4)
                                       : QString());
}

bool LineEntryForm::eventFilter(QObject* watched, QEvent* event) {
    // Every event still reaches the base filter below. Only a focus-out of price or quantity that
    // moves to another control, outside a check already running, starts the leave check.
    if ((watched == price_ || watched == quantity_) && event->type() == QEvent::FocusOut &&
        movesToAnotherControl(*static_cast<QFocusEvent*>(event)) && !inLeaveCheck_) {
        // A message or a refocus below moves the focus again; that is not the user leaving.
        inLeaveCheck_ = true;
        priceOrQuantityLeft(watched == quantity_);
        inLeaveCheck_ = false;
    }
    return ModalWindow::eventFilter(watched, event);
}

// With price and quantity both there, the amount is shown and 保存 is next.
void LineEntryForm::priceOrQuantityLeft(bool quantity) {
    showAmount();
    // Only leaving the quantity checks stock. A refusal keeps the focus on the quantity and does
    // not move it on to 保存.
    if (quantity && refusedAboveStock())
        return;
    if (!amount_->text().isEmpty())
        save_->setFocus();
}

// A quantity above the stock shown: a warning, or a refusal that keeps the focus on it.
bool LineEntryForm::refusedAboveStock() {
    auto typed = typedNumber(quantity_->text());
    // Nothing is checked when the kind has no stock check, no stock is known, the quantity does
    // not parse, or it is not above the stock.
    if (rules_.stockCheck == StockCheck::None || !stock_ || !typed || !aboveStock(*typed, *stock_))
        return false;
    Messages::error(this, rules_.stockMessage);
    // A warning shows the message but returns false, so the focus still moves on. Any other check
    // refuses and keeps the focus on the quantity.
    if (rules_.stockCheck == StockCheck::Warn)
        return false;
    quantity_->setFocus();
    return true;
}

// Collects the typed texts, the known stock and the items already in the document into a draft.
// The first failed check decides what happens: the price box may be reset to 0.00, the focus goes
// to the price, the quantity or (by default) the item grid, and the severity picks an error
// message or guidance.
void LineEntryForm::save() {
    LineDraft draft;
    draft.itemCode = itemBoxes_[0]->text();
    draft.itemName = itemBoxes_[1]->text();
    draft.priceText = price_->text();
    draft.quantityText = quantity_->text();
    draft.stock = stock_;
    draft.itemsInDocument = host_.itemsInDocument();
    if (auto failed = firstFailedCheck(rules_, draft)) {
        if (failed->what == LineCheck::What::PriceOrZero)
            price_->setText(QStringLiteral("0.00"));
        QWidget* focus = items_->view();
        if (failed->focus == LineCheck::Focus::Price)
            focus = price_;
        else if (failed->focus == LineCheck::Focus::Quantity)
            focus = quantity_;
        focus->setFocus();
        if (failed->severity == DocumentRefusal::Severity::Error)
            Messages::error(this, failed->message);
        else
            Messages::guidance(this, failed->message);
        return;
    }
    // Starts from the pending line, or from an empty one when nothing was picked. Item fields are
    // taken from the boxes only when they were typed by hand, and the price is overwritten only
    // when it is editable; otherwise the picked line's price stays.
    DocumentLine line = line_.value_or(DocumentLine{});
    if (itemTypedByHand()) {
        line.itemCode = itemBoxes_[0]->text();
        line.name = itemBoxes_[1]->text();
        line.itemSize = itemBoxes_[2]->text();
        line.unit = itemBoxes_[3]->text();
        line.brand = itemBoxes_[4]->text();
        line.category = itemBoxes_[5]->text();
    }
    if (priceEditable(rules_.price))
        line.price = *typedNumber(price_->text());
    line.quantity = *typedNumber(quantity_->text());
    showAmount();
    // The boxes are cleared only when the host stores the line. A refusal leaves the typed values
    // in place for correction.
    if (host_.storeLine(line, draft, this))
        clearLine();
}

void LineEntryForm::clearLine() {
    line_.reset();
    stock_.reset();
    // An item typed by hand is offered for the first line only; further lines come from
    // the list.
    for (QLineEdit* box : itemBoxes_) {
        box->clear();
        box->setReadOnly(true);
    }
    price_->clear();
    quantity_->clear();
    amount_->clear();
    if (stockBox_)
        stockBox_->clear();
    // The focus returns to the item grid, ready for the next pick.
    items_->view()->setFocus();
}
