#pragma once

#include <functional>

class QWidget;

// Runs a user action of a document window as runAction does, except that a refusal the
// document rules give as guidance is shown under "提示信息" with the warning icon. Returns
// whether the action ran to its end.
bool runDocumentAction(QWidget* parent, const std::function<void()>& action);
