/*
 * Runs a menu command. An administrator-only command stops unless requireAdministrator passes, and
 * a caption with no registered action only shows a not-available notice. Any other command runs
 * its action under runAction with the main window.
 */
#include "app/CommandDispatch.h"

#include "admin/AdministratorCheck.h"
#include "platform/widgets/ActionGuard.h"
#include "platform/widgets/CommandRegistry.h"
#include "platform/widgets/Messages.h"

QString notAvailableText(const CommandDef& command) {
    const QString text = QStringLiteral("“%1”功能尚未完成，暂时不能使用。").arg(command.caption);
    // The window class, when not empty, is appended in full-width parentheses.
    return command.windowClass.isEmpty() ? text
                                         : text + QStringLiteral("（%1）").arg(command.windowClass);
}

void runCommand(const CommandDef& command, const CommandRegistry& registry, QWidget* mainWindow) {
    if (command.administratorOnly() && !requireAdministrator(mainWindow, command.adminMessage))
        return;
    const CommandRegistry::Action* action = registry.find(command.caption);
    if (!action) {
        Messages::notice(mainWindow, notAvailableText(command));
        return;
    }
    runAction(mainWindow, [&] { (*action)(mainWindow); });
}
