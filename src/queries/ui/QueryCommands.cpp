#include "queries/ui/QueryCommands.h"

#include "platform/widgets/CommandRegistry.h"
#include "queries/ui/DocumentQueryWindows.h"

void registerQueryCommands(CommandRegistry& registry) {
    for (DocumentQueryKind kind : AllDocumentQueryKinds)
        registry.addWindow(documentQuery(kind).query.title, [kind](QWidget* mainWindow) {
            return createDocumentQueryWindow(kind, mainWindow);
        });
}
