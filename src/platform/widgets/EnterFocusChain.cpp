/*
 * Enter handling for one window through an application-wide event filter. The filter acts only on
 * Return or Enter pressed in the focused widget of its own window. The cases are tried in order: a
 * focused button is clicked, then a box registered with pressOnEnter() clicks its button, then the
 * focus moves to the next usable entry of the chain, and finally to the next Tab stop. The chain
 * and the press pairs are held by QPointer, so destroyed widgets are skipped rather than used.
 */
#include "platform/widgets/EnterFocusChain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

EnterFocusChain* EnterFocusChain::install(QWidget* window, const QList<QWidget*>& chain) {
    return new EnterFocusChain(window, chain);
}

EnterFocusChain::EnterFocusChain(QWidget* window, const QList<QWidget*>& chain)
    : QObject(window), window_(window) {
    setChain(chain);
    // On the application, so the key is seen before whichever control has the focus.
    qApp->installEventFilter(this);
}

void EnterFocusChain::setChain(const QList<QWidget*>& chain) {
    chain_.clear();
    for (QWidget* widget : chain)
        chain_.append(widget);
}

void EnterFocusChain::pressOnEnter(QWidget* box, QAbstractButton* button) {
    presses_.append({box, button});
}

bool EnterFocusChain::eventFilter(QObject* watched, QEvent* event) {
    // The application filter sees events for every object, so anything that is not a widget key
    // press is passed on untouched.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    auto* target = static_cast<QWidget*>(watched);
    // Requiring the focus widget means the event is handled only once, by the receiver that has
    // the focus. A chain installed on another window ignores it.
    if (target->window() != window_ || target != QApplication::focusWidget())
        return false;
    if (auto* button = qobject_cast<QAbstractButton*>(target)) {
        button->click();
        return true;
    }
    // The pairs are checked in the order they were added and the first match wins. Pairs whose box
    // or button was destroyed are skipped.
    for (const auto& [box, button] : presses_)
        if (box && button && (box == target || box->isAncestorOf(target))) {
            button->click();
            return true;
        }
    // Enter is consumed even when there is nowhere to move, so it never reaches the control.
    moveOn(target);
    return true;
}

void EnterFocusChain::moveOn(QWidget* from) {
    if (QWidget* next = nextInChain(from)) {
        next->setFocus(Qt::TabFocusReason);
        return;
    }
    if (QWidget* next = nextTabStop(from))
        next->setFocus(Qt::TabFocusReason);
}

// What Tab would reach from `from` inside the window.
QWidget* EnterFocusChain::nextTabStop(QWidget* from) const {
    // The walk follows Qt's focus chain all the way round to `from`, and gives nullptr if no
    // widget qualifies.
    for (QWidget* w = from->nextInFocusChain(); w != from; w = w->nextInFocusChain()) {
        // Widgets that pass their focus to a proxy are skipped, because the proxy itself is a stop
        // of its own.
        if (w->window() == window_ && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
            w->isVisible() && !w->focusProxy())
            return w;
    }
    return nullptr;
}

// The usable box after the one that holds `from`; nullptr when `from` is outside the chain.
QWidget* EnterFocusChain::nextInChain(QWidget* from) const {
    qsizetype position = -1;
    for (qsizetype i = 0; i < chain_.size(); ++i)
        if (chain_[i] && (chain_[i] == from || chain_[i]->isAncestorOf(from)))
            position = i;
    if (position < 0)
        return nullptr;
    // Steps wrap round the list but never land on `from`'s own entry. For example, in a list of 3
    // at position 2, entries 0 and 1 are tried. A one-entry list finds nothing, and Tab order is
    // used instead.
    for (qsizetype step = 1; step < chain_.size(); ++step) {
        QWidget* candidate = chain_[(position + step) % chain_.size()];
        if (candidate && candidate->isEnabled() && candidate->isVisible())
            return candidate;
    }
    return nullptr;
}
