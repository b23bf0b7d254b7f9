/*
 * Registers the project windows as main-window commands, each under its caption with a factory
 * that builds the window with the main window as parent.
 */
#include "projects/ui/ProjectCommands.h"

#include "platform/widgets/CommandRegistry.h"
#include "projects/ui/BudgetForm.h"
#include "projects/ui/IssueSummaryForm.h"
#include "projects/ui/ProjectIssueForm.h"
#include "projects/ui/ProjectQueryWindows.h"
#include "queries/ui/QueryForm.h"

void registerProjectCommands(CommandRegistry& registry) {
    registry.addWindow(QStringLiteral("工程预算录入"), createBudgetEntryWindow);
    // Both budget lists use one QueryForm shape: true adds the 修改 button, and false gives the
    // 预算单查询 list without it.
    registry.addWindow(QStringLiteral("预算单修改"), [](QWidget* mainWindow) {
        return new QueryForm(budgetListWindow(true), mainWindow);
    });
    registry.addWindow(QStringLiteral("预算单查询"), [](QWidget* mainWindow) {
        return new QueryForm(budgetListWindow(false), mainWindow);
    });
    registry.addWindow(QStringLiteral("工程领料单"), createProjectIssueWindow);
    registry.addWindow(QStringLiteral("工程领料查询"), [](QWidget* mainWindow) {
        return new QueryForm(projectIssueWindow(), mainWindow);
    });
    registry.addWindow(QStringLiteral("工程领料汇总"),
                       [](QWidget* mainWindow) { return new IssueSummaryForm(mainWindow); });
}
