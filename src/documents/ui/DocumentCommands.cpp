/*
 * Registers every document window as a command and sets the window the counterparty picker opens
 * for a new unit.
 */
#include "documents/ui/DocumentCommands.h"

#include "documents/pickers/CounterpartyPicker.h"
#include "documents/ui/DocumentWindows.h"
#include "platform/widgets/CommandRegistry.h"
#include "reference/ReferenceWindows.h"

void registerDocumentCommands(CommandRegistry& registry) {
    // 新增单位 of the inbound counterparty list opens the supplier and customer window.
    CounterpartyPicker::setNewUnitWindow([](QWidget* parent) {
        return createReferenceWindow(QStringLiteral("TInitClientInfoForm"), parent);
    });
    // Each window is registered under its command, or under its caption when no command is set.
    // The lambda keeps the descriptor pointer, so the descriptor must outlive the registry's use
    // of it.
    for (const DocumentWindowDescriptor* descriptor : DocumentWindows::all())
        registry.addWindow(descriptor->command.isEmpty() ? descriptor->caption
                                                         : descriptor->command,
                           [descriptor](QWidget* mainWindow) {
                               return DocumentWindows::create(*descriptor, mainWindow);
                           });
}
