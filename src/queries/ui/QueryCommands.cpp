/*
 * Registers one window command per stock document kind, named by that kind's query title, then the
 * stock item and documents-by-item windows under fixed titles; each factory creates a new window
 * when called.
 */
#include "queries/ui/QueryCommands.h"

#include "platform/widgets/CommandRegistry.h"
#include "queries/ui/DocumentQueryWindows.h"
#include "queries/ui/ItemDocumentsForm.h"
#include "queries/ui/StockItemWindow.h"

void registerQueryCommands(CommandRegistry& registry) {
    for (DocumentQueryKind kind : AllDocumentQueryKinds)
        registry.addWindow(documentQuery(kind).query.title, [kind](QWidget* mainWindow) {
            return createDocumentQueryWindow(kind, mainWindow);
        });
    registry.addWindow(QStringLiteral("物品查询"), createStockItemWindow);
    registry.addWindow(QStringLiteral("按物品查单"),
                       [](QWidget* mainWindow) { return new ItemDocumentsForm(mainWindow); });
}
