/*
 * Registers the main window's own menu commands under their captions. Two browse windows and three
 * text windows go in through their factories, alongside a calculator launcher, a manual opener and
 * an exit action. registerAllCommands adds these first and then each module's commands to the same
 * registry.
 */
#include "app/ShellCommands.h"

#include "admin/OperatorCommands.h"
#include "app/BrowseForm.h"
#include "app/CommandTable.h"
#include "app/DesktopLaunch.h"
#include "app/InfoTextForm.h"
#include "documents/ui/DocumentCommands.h"
#include "outsourcing/ui/OutsourcingCommands.h"
#include "platform/widgets/CommandRegistry.h"
#include "projects/ui/ProjectCommands.h"
#include "queries/ui/QueryCommands.h"
#include "reference/ReferenceWindows.h"
#include "reports/ui/MonthEndCommands.h"
#include "reports/ui/ReportCommands.h"

#include <QWidget>

void registerShellCommands(CommandRegistry& registry) {
    registry.addWindow(QStringLiteral("仓库情况表"), createListLibForm);
    registry.addWindow(QStringLiteral("物品明细表"), createListProducInfoForm);
    registry.addWindow(QStringLiteral("关于软件"), createAboutForm);
    registry.addWindow(QStringLiteral("联系方式"), createContactForm);
    registry.addWindow(QStringLiteral("动态帮助"), createHelpTextForm);
    registry.addAction(QStringLiteral("计算器"), DesktopLaunch::startCalculator);
    registry.addAction(QStringLiteral("使用说明"), DesktopLaunch::openManual);
    // The action receives the main window at run time and closes it.
    registry.addAction(ExitCommand, [](QWidget* mainWindow) { mainWindow->close(); });
}

// Every module registers into the one registry that the main window is built with.
void registerAllCommands(CommandRegistry& registry) {
    registerShellCommands(registry);
    registerDocumentCommands(registry);
    registerQueryCommands(registry);
    registerMonthEndCommands(registry);
    registerOutsourcingCommands(registry);
    registerProjectCommands(registry);
    registerReferenceCommands(registry);
    registerReportCommands(registry);
    registerOperatorCommands(registry);
}
