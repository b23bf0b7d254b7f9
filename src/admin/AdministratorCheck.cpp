/*
 * Returns whether the session's operator is an administrator and shows the message to any operator
 * who is not; when runAction reports a failed lookup, it returns false without showing that
 * message.
 */
#include "admin/AdministratorCheck.h"

#include "admin/OperatorRoles.h"
#include "platform/widgets/ActionGuard.h"
#include "platform/widgets/Messages.h"
#include "store/Session.h"

bool requireAdministrator(QWidget* parent, const QString& message) {
    bool administrator = false;
    if (!runAction(parent, [&administrator] {
            administrator = OperatorRoles::isAdministrator(Session::operatorName());
        }))
        return false;
    if (!administrator)
        Messages::guidance(parent, message);
    return administrator;
}
