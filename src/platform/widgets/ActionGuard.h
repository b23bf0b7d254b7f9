#pragma once

#include <functional>

class QWidget;

// Runs one user action of a window. A store failure is shown with the database's own message
// (Messages::error) and ends the action there, so no exception reaches Qt's event loop and the
// window stays as it was. Returns whether the action ran to its end.
bool runAction(QWidget* parent, const std::function<void()>& action);
