/*
 * Registers three main-window commands under their captions. Each gets a factory that builds its
 * window on demand, parented to the main window: the outsourcing companies' reference window, the
 * tabbed issue and receipt query, and the statistics query form.
 */
#include "outsourcing/ui/OutsourcingCommands.h"

#include "outsourcing/ui/OutsourcingQueryWindows.h"
#include "platform/widgets/CommandRegistry.h"
#include "queries/ui/QueryForm.h"
#include "reference/ReferenceWindow.h"

void registerOutsourcingCommands(CommandRegistry& registry) {
    registry.addWindow(QStringLiteral("委外公司管理"), [](QWidget* mainWindow) {
        return new ReferenceWindow(mainWindow, ReferenceWindowKinds::outsourcingCompanies());
    });
    registry.addWindow(QStringLiteral("委外加工查询"), [](QWidget* mainWindow) {
        return new TabbedQueryForm(outsourcingQueryWindow(), mainWindow);
    });
    registry.addWindow(QStringLiteral("委外加工统计"), [](QWidget* mainWindow) {
        return new QueryForm(outsourcingStatisticsWindow(), mainWindow);
    });
}
