#pragma once

#include <QString>

// LIKE conditions on user text: the text matches itself only, so a % or _ typed by the user
// is no wildcard. Every LIKE that binds user text is written through here.
namespace Like {

// "column LIKE ? ESCAPE '\'": the condition on a column, for one bound pattern.
QString condition(const QString& column);

// The pattern of values that contain the text anywhere.
QString containing(const QString& text);

} // namespace Like
