/*
 * Two test doubles stand in for the user while they live. Each one installs itself as the global
 * message presenter or modal runner when it is built, and puts the previous one back when it is
 * destroyed. Each keeps a first-in-first-out queue of expectations: `present` and `run` take the
 * front one and compare it with what the code under test shows. Mismatches, unexpected calls and
 * expectations never used become non-fatal gtest failures. `runCommand` builds a command registry,
 * queues the window the command should open, and calls the command by its caption with a throwaway
 * main window.
 */
#include "platform/widgets/support/ScriptedUi.h"

#include "platform/widgets/CommandRegistry.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QWidget>
#include <gtest/gtest.h>

// `previous_` holds whatever `setMessagePresenter` returns, so the destructor can restore the
// presenter that was there before.
MessageRecorder::MessageRecorder() : previous_(setMessagePresenter(this)) {}

MessageRecorder::~MessageRecorder() {
    setMessagePresenter(previous_);
    // Each expectation still queued at destruction gives its own failure, so several forgotten
    // messages are all reported.
    for (const Expected& e : expected_)
        ADD_FAILURE() << "expected message never shown: " << e.text.toStdString();
}

void MessageRecorder::expect(const QString& text, bool answer) {
    expected_.push_back({text, answer});
}

QStringList MessageRecorder::texts() const {
    QStringList all;
    for (const MessageRequest& r : shown_)
        all << r.text;
    return all;
}

bool MessageRecorder::present(QWidget*, const MessageRequest& request) {
    shown_.push_back(request);
    // An unexpected message is still recorded in `shown_` before the failure, and it is answered
    // false (No/Cancel).
    if (expected_.empty()) {
        ADD_FAILURE() << "unexpected message \"" << request.title.toStdString()
                      << "\": " << request.text.toStdString();
        return false;
    }
    const Expected next = expected_.front();
    expected_.pop_front();
    // An expectation with empty text matches any message. The expected answer is returned even
    // when the text differs, so the code under test goes on and further mismatches can still show
    // up.
    if (!next.text.isEmpty() && next.text != request.text)
        ADD_FAILURE() << "message \"" << request.text.toStdString() << "\" where \""
                      << next.text.toStdString() << "\" was expected";
    return next.answer;
}

ModalScript::ModalScript() : previous_(setModalRunner(this)) {}

ModalScript::~ModalScript() {
    setModalRunner(previous_);
    for (const Expected& e : expected_)
        ADD_FAILURE() << "expected window never opened: " << e.objectName.toStdString();
}

void ModalScript::expect(const QString& objectName, Handler handler) {
    expected_.push_back({objectName, std::move(handler)});
}

int ModalScript::run(QDialog* child) {
    opened_ << child->objectName();
    QPointer<QDialog> window(child);
    // Closing clears the attribute and defers the deletion; this frees the window now.
    const bool freesItself = child->testAttribute(Qt::WA_DeleteOnClose);
    int result = QDialog::Rejected;
    // The connection dies with this local object when `run` returns, so a later `finished` signal
    // cannot write into the dead `result`.
    QObject listening; // ends the connection below with this call
    QObject::connect(child, &QDialog::finished, &listening, [&result](int r) { result = r; });
    // A window that is unexpected or out of order is reported, never shown, and answered Rejected.
    if (expected_.empty() || expected_.front().objectName != child->objectName()) {
        ADD_FAILURE() << "unexpected window " << child->objectName().toStdString();
    } else {
        const Handler handler = std::move(expected_.front().handler);
        expected_.pop_front();
        child->show();
        // Pending events are processed so the window is laid out and focused before the handler
        // types or clicks in it.
        QApplication::processEvents();
        if (handler)
            handler(*child);
    }
    // `QPointer` covers a handler that deleted the window. If the window is still open, it is
    // rejected, which reports Rejected through `finished`; a handler that accepted has already
    // hidden it, so `result` keeps Accepted.
    if (window && window->isVisible())
        window->done(QDialog::Rejected);
    // The window is deleted now instead of waiting for a deferred deletion that would need an
    // event loop.
    if (window && freesItself)
        delete window.data();
    return result;
}

void runCommand(ModalScript& modals, const std::function<void(CommandRegistry&)>& add,
                const char* caption, const char* windowClass, const ModalScript::Handler& handler) {
    CommandRegistry registry;
    add(registry);
    modals.expect(QString::fromLatin1(windowClass), handler);
    QWidget mainWindow;
    (*registry.find(QString::fromUtf8(caption)))(&mainWindow);
}
