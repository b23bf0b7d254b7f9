/*
 * Registers the 仓库告警 and 仓库盘点 commands with the main window's command table.
 */
#include "reports/ui/ReportCommands.h"

#include "platform/widgets/CommandRegistry.h"
#include "reports/ui/StockAlarmForm.h"
#include "reports/ui/StocktakeWindow.h"

void registerReportCommands(CommandRegistry& registry) {
    // The lambda adapts StockAlarmForm's constructor to the factory shape the registry takes.
    registry.addWindow(QStringLiteral("仓库告警"),
                       [](QWidget* mainWindow) { return new StockAlarmForm(mainWindow); });
    registry.addWindow(QStringLiteral("仓库盘点"), createStocktakeWindow);
}
