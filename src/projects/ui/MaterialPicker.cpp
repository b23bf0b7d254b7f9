/*
 * Lets the user add catalogue items to a budget's lines. Categories load when the window opens;
 * moving to a category row refills the item grid with that category's items, and a name search
 * replaces the list with partial matches from every category. Double-clicking an item appends it
 * to the caller's lines model unless its number is already there, so the picker and the budget
 * window work on one model while the picker is open. 新增物品 opens a reference window modally over
 * the picker.
 */
#include "projects/ui/MaterialPicker.h"

#include "platform/widgets/ActionGuard.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/Labels.h"
#include "platform/widgets/Messages.h"
#include "platform/widgets/ModalRunner.h"
#include "platform/widgets/StatusPanels.h"
#include "platform/widgets/WindowParts.h"
#include "projects/ProjectBudget.h"
#include "projects/ui/BudgetLinesModel.h"
#include "reference/ReferenceWindows.h"
#include "store/Like.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

GridColumn column(const char* field, const char* title, int width = 0) {
    return {.field = QString::fromUtf8(field), .title = QString::fromUtf8(title), .width = width};
}

// %1 receives the WHERE condition, while the value itself always goes in as a bound parameter:
// either an equality on the category or the Like condition on the name.
const QString ItemsOf = QStringLiteral("SELECT * FROM 物品资料表 WHERE %1 ORDER BY 物品编号");

} // namespace

MaterialPicker::MaterialPicker(MemoryTableModel& lines, QWidget* parent)
    : ModalWindow(parent, QStringLiteral("TPub_ListMaterialForm"), QStringLiteral("物品清单")),
      lines_(lines), categories_(new DataGrid(QStringLiteral("DBGrid1"),
                                              {column("物品类别", "物品类别", 140)}, this)),
      items_(new DataGrid(QStringLiteral("DBGridEh1"),
                          {column("物品类别", "物品类别"), column("物品编号", "物品编号"),
                           column("物品名称", "物品全称", 180), column("物品规格", "规格"),
                           column("物品单位", "单位"), column("替换号码", "企业编码")},
                          this)),
      name_(new QLineEdit(this)) {
    name_->setObjectName(QStringLiteral("cxTextEdit1"));
    auto* search = commandButton(QStringLiteral("BitBtn3"), QStringLiteral("查询"), this);
    auto* newItem = commandButton(QStringLiteral("BitBtn1"), QStringLiteral("新增物品"), this);
    auto* exit = commandButton(QStringLiteral("BitBtn2"), QStringLiteral("退出"), this);
    connect(search, &QPushButton::clicked, this, &MaterialPicker::searchByName);
    connect(newItem, &QPushButton::clicked, this, [this] {
        runModal(createReferenceWindow(QStringLiteral("TInitProduceInfoForm"), this));
    });
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);
    // Each change of the current category row replaces the item list through showCategory.
    connect(categories_, &DataGrid::currentRowChanged, this, &MaterialPicker::showCategory);
    connect(items_, &DataGrid::doubleClicked, this, &MaterialPicker::pick);

    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(buddyLabel(QStringLiteral("Label1"), QStringLiteral("物品名称"), name_));
    searchRow->addWidget(name_, 1);
    for (QPushButton* button : {search, newItem, exit})
        searchRow->addWidget(button);
    auto* grids = new QHBoxLayout;
    grids->addWidget(categories_);
    grids->addWidget(items_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(titlePanel(QStringLiteral("物品清单"), this));
    layout->addLayout(searchRow);
    layout->addLayout(grids, 1);
    layout->addWidget(
        new StatusPanels(QStringLiteral("StatusBar1"),
                         {QStringLiteral("操作提示"),
                          QStringLiteral("双击选择所需物品，或输入物品名称可模糊查询该物品。")},
                         this));
    resize(900, 520);
    // The item grid stays empty until a category row becomes current or a search is run.
    runAction(this, [this] {
        categories_->setQuery(
            QStringLiteral("SELECT 物品类别 FROM 物品类别 ORDER BY 物品分类编号"));
    });
}

void MaterialPicker::showCategory(int row) {
    // A negative row means there is no current row, so nothing is queried.
    if (row < 0)
        return;
    runAction(this, [&] {
        items_->setQuery(ItemsOf.arg(QStringLiteral("物品类别 = ?")),
                         {categories_->value(row, QStringLiteral("物品类别"))});
    });
}

void MaterialPicker::searchByName() {
    // An empty name keeps the current list rather than listing every item.
    if (name_->text().isEmpty())
        return;
    runAction(this, [&] {
        // By the names of Like's helpers, this matches any item whose name contains the typed
        // text.
        items_->setQuery(ItemsOf.arg(Like::condition(QStringLiteral("物品名称"))),
                         {Like::containing(name_->text())});
    });
}

void MaterialPicker::pick(int row) {
    if (row < 0)
        return;
    const QString item = items_->value(row, QStringLiteral("物品编号")).toString();
    // An item number may appear only once among the lines; a repeat is refused with a message and
    // the picker stays open for another choice.
    if (lines_.table().find(BudgetLineFields::Item, item) >= 0) {
        Messages::guidance(this, BudgetMessages::DuplicateItem);
        return;
    }
    // Only the number, name, size and unit are filled; quantity and price stay empty, so they go
    // in as null cells for the user to type.
    appendBudgetLine(lines_, {.line = {.item = item},
                              .name = items_->value(row, QStringLiteral("物品名称")).toString(),
                              .size = items_->value(row, QStringLiteral("物品规格")).toString(),
                              .unit = items_->value(row, QStringLiteral("物品单位")).toString()});
}

void openMaterialPicker(MemoryTableModel& lines, QWidget* parent) {
    auto* picker = new MaterialPicker(lines, parent);
    // The picker deletes itself once closed, so the pointer is not kept.
    picker->setAttribute(Qt::WA_DeleteOnClose);
    runModal(picker);
}
