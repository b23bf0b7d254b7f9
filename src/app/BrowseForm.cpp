/*
 * A two-pane browse window built from a BrowseDescriptor. The left grid lists groups from
 * listStatement. The right grid shows rows from rowsStatement, with the chosen group's listColumn
 * value bound to its placeholder. Pressing a left row calls showGroup, and once the right grid
 * holds a query, moving the current row does too. The two factories at the end describe a
 * warehouse list and an item-category list over the stock table.
 */
#include "app/BrowseForm.h"

#include "platform/widgets/ActionGuard.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/StatusPanels.h"
#include "platform/widgets/WindowParts.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Wraps content in a titled group box with 4-pixel margins and gives the content that title as its
// accessible name.
QWidget* boxAround(const QString& title, QWidget* content, QWidget* parent) {
    auto* box = new QGroupBox(title, parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(content);
    content->setAccessibleName(title);
    return box;
}

// A centred bold heading, 5 points above the default font size and at least 40 pixels high.
QLabel* headingPanel(const QString& text, QWidget* parent) {
    auto* heading = new QLabel(text, parent);
    heading->setObjectName(QStringLiteral("Panel1"));
    heading->setAlignment(Qt::AlignCenter);
    heading->setMinimumHeight(40);
    QFont font = heading->font();
    font.setPointSize(font.pointSize() + 5);
    font.setBold(true);
    heading->setFont(font);
    heading->setStyleSheet(QStringLiteral("QLabel { color: #1f4e79; }"));
    return heading;
}

// Fields not named keep GridColumn's defaults; a width of 0 is passed on as is.
GridColumn textColumn(const char* field, const char* title, int width = 0) {
    return {.field = field, .title = title, .width = width};
}

GridColumn nameColumn() {
    return textColumn("物品名称", "物品名称", 220);
}

// A three-decimal quantity column whose footer is chosen by the caller; the category list passes
// an empty one.
GridColumn quantityColumn(ColumnFooter footer) {
    return {.field = "物品数量", .kind = ValueKind::Quantity, .mask = "##0.000", .footer = footer};
}

// Shared by both factories, since this column never differs between them.
const GridColumn AverageCost{.field = "平均成本", .kind = ValueKind::Price, .mask = "##0.000"};

GridColumn totalCostColumn(ColumnFooter footer) {
    return {.field = "总成本", .kind = ValueKind::Money, .mask = "#,##0.00", .footer = footer};
}

} // namespace

BrowseForm::BrowseForm(const BrowseDescriptor& descriptor, QWidget* parent)
    : ModalWindow(parent, descriptor.className, descriptor.heading), descriptor_(descriptor),
      DBGrid1(new DataGrid(QStringLiteral("DBGrid1"), {descriptor.listColumn}, this)),
      DBGridEh1(new DataGrid(QStringLiteral("DBGridEh1"), descriptor.rowsColumns, this)) {
    DBGridEh1->setFrozenColumns(descriptor.frozenColumns);
    auto* close = commandButton(QStringLiteral("BitBtn1"), descriptor.closeCaption, this);
    close->setIcon(QIcon(QStringLiteral(":/icons/window-close.png")));
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    auto* splitter = new QSplitter(this);
    splitter->addWidget(boxAround(descriptor.listBox, DBGrid1, splitter));
    splitter->addWidget(boxAround(descriptor.rowsBox, DBGridEh1, splitter));
    // Extra width goes to the rows pane; the panes start at 180 and 720 pixels.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({180, 720});

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(headingPanel(descriptor.heading, this));
    layout->addWidget(splitter, 1);
    layout->addLayout(buttons);
    layout->addWidget(new StatusPanels(QStringLiteral("StatusBar1"),
                                       {QStringLiteral("操作提示"), descriptor.hint}, this));
    resize(1120, 620);

    DBGrid1->view()->horizontalHeader()->setStretchLastSection(true);
    // A click chooses the group; once one is chosen the arrow keys move on from it.
    connect(DBGrid1->view(), &QAbstractItemView::pressed, this,
            [this](const QModelIndex& index) { showGroup(index.row()); });
    connect(DBGrid1, &DataGrid::currentRowChanged, this, [this](int row) {
        // The rows grid's statement stays empty until showGroup has set a query, so loading the
        // list alone does not fill the rows pane.
        if (!DBGridEh1->model()->statement().isEmpty())
            showGroup(row);
    });
    // The list loads once here; if its query fails, runAction returns false, which is ignored, so
    // the window still opens with an empty list.
    runAction(this, [&] { DBGrid1->setQuery(descriptor.listStatement); });
}

// A negative row, meaning no current row, is ignored.
void BrowseForm::showGroup(int row) {
    if (row < 0)
        return;
    runAction(this, [&] {
        // Binds the listColumn value of that row: choosing the row whose 仓库名称 is A runs the rows
        // statement with 仓库 = A.
        DBGridEh1->setQuery(descriptor_.rowsStatement,
                            {DBGrid1->value(row, descriptor_.listColumn.field)});
    });
}

// Warehouses ordered by code on the left; on the right, the stock rows whose 仓库 equals the chosen
// warehouse name, with summed footers under quantity and total cost.
BrowseForm* createListLibForm(QWidget* parent) {
    BrowseDescriptor d;
    d.className = QStringLiteral("TListLibForm");
    d.heading = QStringLiteral("仓库情况列表");
    d.listBox = QStringLiteral("仓库");
    d.listStatement = QStringLiteral("SELECT * FROM 仓库信息表 ORDER BY 仓库编号");
    d.listColumn = textColumn("仓库名称", "仓库名称");
    d.rowsBox = QStringLiteral("仓库物品信息");
    d.rowsStatement = QStringLiteral("SELECT * FROM 物品库存表 WHERE 仓库 = ? ORDER BY 物品编号");
    d.rowsColumns = {
        textColumn("物品类别", "物品类别"), textColumn("物品编号", "物品编号"),   nameColumn(),
        textColumn("物品单位", "单位"),     quantityColumn(footerSum("###.###")), AverageCost,
        totalCostColumn(footerSum()),       textColumn("代替品编号", "企业编码"),
    };
    // Keeps category, code and name in view while scrolling sideways.
    d.frozenColumns = 3;
    d.hint = QStringLiteral("选择存放物品的不同仓库，列出该仓库中所有物品的信息!");
    d.closeCaption = QStringLiteral("关闭");
    return new BrowseForm(d, parent);
}

// Lists categories and their stock rows across every warehouse, shown in a 仓库 column, with empty
// footers.
BrowseForm* createListProducInfoForm(QWidget* parent) {
    BrowseDescriptor d;
    d.className = QStringLiteral("TListProducInfoForm");
    d.heading = QStringLiteral("仓库物品情况列表");
    d.listBox = QStringLiteral("物品类别");
    d.listStatement = QStringLiteral("SELECT * FROM 物品类别 ORDER BY 物品分类编号");
    d.listColumn = textColumn("物品类别", "物品类别");
    d.rowsBox = QStringLiteral("仓库物品信息");
    d.rowsStatement =
        QStringLiteral("SELECT * FROM 物品库存表 WHERE 物品类别 = ? ORDER BY 物品编号");
    d.rowsColumns = {
        textColumn("物品编号", "物品编号"),
        nameColumn(),
        textColumn("物品单位", "单位"),
        quantityColumn({}),
        AverageCost,
        totalCostColumn({}),
        textColumn("仓库", "仓库"),
    };
    d.hint = QStringLiteral("选择物品类别中的不同类别，列出仓库中各类别的物品的信息!");
    d.closeCaption = QStringLiteral("退出");
    return new BrowseForm(d, parent);
}
