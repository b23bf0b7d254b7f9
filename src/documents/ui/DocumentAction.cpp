/*
 * Runs a document action under runAction, turning refusals of Guidance severity into a guidance
 * message.
 */
#include "documents/ui/DocumentAction.h"

#include "documents/DocumentRefusal.h"
#include "platform/widgets/ActionGuard.h"
#include "platform/widgets/Messages.h"

bool runDocumentAction(QWidget* parent, const std::function<void()>& action) {
    bool refused = false;
    const bool ran = runAction(parent, [&] {
        try {
            action();
        } catch (const DocumentRefusal& refusal) {
            // Refusals of any other severity are rethrown for runAction to handle.
            if (refusal.severity() != DocumentRefusal::Severity::Guidance)
                throw;
            Messages::guidance(parent, refusal.message());
            refused = true;
        }
    });
    // Returns false both when runAction reports failure and when a guidance refusal was shown.
    return ran && !refused;
}
