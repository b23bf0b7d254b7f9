/*
 * Only StoreError is caught; any other exception leaves runAction unchanged.
 */
#include "platform/widgets/ActionGuard.h"

#include "platform/widgets/Messages.h"
#include "store/StoreError.h"

bool runAction(QWidget* parent, const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const StoreError& e) {
        Messages::error(parent, e.message());
    }
    return false;
}
