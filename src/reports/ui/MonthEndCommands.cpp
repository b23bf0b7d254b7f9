/*
 * Adds the 仓库月结 command, which opens the window that createMonthEndWindow builds.
 */
#include "reports/ui/MonthEndCommands.h"

#include "platform/widgets/CommandRegistry.h"
#include "reports/ui/MonthEndWindow.h"

void registerMonthEndCommands(CommandRegistry& registry) {
    registry.addWindow(QStringLiteral("仓库月结"), createMonthEndWindow);
}
