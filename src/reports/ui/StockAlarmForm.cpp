/*
 * The 仓库告警 dialog: a title panel, a row of buttons and a grid whose query is set while the
 * constructor runs, so the alarms show as soon as the window opens.
 */
#include "reports/ui/StockAlarmForm.h"

#include "platform/widgets/ActionGuard.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/SheetExport.h"
#include "platform/widgets/WindowParts.h"
#include "reports/StockAlarm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString Title = QStringLiteral("仓库告警");
}

StockAlarmForm::StockAlarmForm(QWidget* parent)
    : ModalWindow(parent, QStringLiteral("TLibAlarmForm"), Title),
      grid_(new DataGrid(QStringLiteral("DBGridEh1"), stockAlarmColumns(), this)) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(titlePanel(Title, this));
    layout->addWidget(buildButtons());
    // Keeps 物品类别 and 物品编号 in view while the grid scrolls sideways.
    grid_->setFrozenColumns(2);
    // Stretch factor 1 gives the grid all of the spare height.
    layout->addWidget(grid_, 1);
    resize(1000, 560);
    // The query is set last, after the grid has been laid out and its frozen columns fixed.
    runAction(this, [this] {
        const Sql::Statement alarms = stockAlarmStatement();
        grid_->setQuery(alarms.text, alarms.params);
    });
}

QWidget* StockAlarmForm::buildButtons() {
    auto* panel = new QWidget(this);
    auto* row = new QHBoxLayout(panel);
    // The leading stretch pushes both buttons to the right.
    row->addStretch();
    auto* exportButton =
        commandButton(QStringLiteral("BitBtn2"), QStringLiteral("导出Excel"), panel);
    exportButton->setToolTip(QStringLiteral("需要OFFICE 2002 以上版本的EXCEL支持!!!"));
    connect(exportButton, &QPushButton::clicked, this, [this] {
        exportGrid(*grid_, Title, QStringLiteral("错误，请确认已经安装EXCEL"), this);
    });
    row->addWidget(exportButton);
    auto* exit = commandButton(QStringLiteral("BitBtn1"), QStringLiteral("退出"), panel);
    // 退出 closes the window through reject.
    connect(exit, &QPushButton::clicked, this, &StockAlarmForm::reject);
    row->addWidget(exit);
    return panel;
}
