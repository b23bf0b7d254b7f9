/*
 * Builds LIKE conditions and patterns in which the wildcards in user text are escaped with a
 * backslash, the character the condition declares in ESCAPE.
 */
#include "store/Like.h"

namespace Like {

namespace {

constexpr QChar Escape = u'\\';

QString escaped(const QString& text) {
    QString result;
    result.reserve(text.size());
    for (QChar c : text) {
        // Example: "5%_a" becomes 5\%\_a, and containing wraps that as %5\%\_a%.
        if (c == Escape || c == u'%' || c == u'_')
            result += Escape;
        result += c;
    }
    return result;
}

} // namespace

QString condition(const QString& column) {
    return column + QStringLiteral(" LIKE ? ESCAPE '") + Escape + u'\'';
}

QString containing(const QString& text) {
    return u'%' + escaped(text) + u'%';
}

} // namespace Like
