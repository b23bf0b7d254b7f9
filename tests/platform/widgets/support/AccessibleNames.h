#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QHeaderView>
#include <QStringList>
#include <QWidget>

// The controls of a shown window that screen readers and UI automation would find without a
// name: each visible widget that can take the focus, each button (a date box's picker button
// takes no focus) and each item view (a view's header is read as part of its table, its corner
// button is none of the user's). Listed as class and objectName, joined for a test's message.
inline QString unnamedControls(const QWidget* window) {
    QStringList unnamed;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const bool control = w->focusPolicy() != Qt::NoFocus ||
                             qobject_cast<QAbstractItemView*>(w) ||
                             qobject_cast<QAbstractButton*>(w);
        if (!control || qobject_cast<QHeaderView*>(w) || w->inherits("QTableCornerButton") ||
            !w->isVisibleTo(window))
            continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(w);
        if (!accessible || accessible->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << QStringLiteral("%1 %2").arg(
                QString::fromLatin1(w->metaObject()->className()), w->objectName());
    }
    return unnamed.join(QStringLiteral(", "));
}
