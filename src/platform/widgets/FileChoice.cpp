/*
 * File choice goes through one replaceable function. It defaults to the native open dialog
 * starting in the home folder, and setFileChooser() swaps it out and returns the previous one.
 */
#include "platform/widgets/FileChoice.h"

#include <QDir>
#include <QFileDialog>

namespace {

FileChooser& chooser() {
    // A function-local static, so it is set up on first use.
    static FileChooser current = [](QWidget* parent, const QString& title, const QString& filter) {
        return QFileDialog::getOpenFileName(parent, title, QDir::homePath(), filter);
    };
    return current;
}

} // namespace

QString chooseFileToOpen(QWidget* parent, const QString& title, const QString& filter) {
    return chooser()(parent, title, filter);
}

FileChooser setFileChooser(FileChooser replacement) {
    // The current function is moved out first, so the caller gets the old one before the
    // replacement is stored.
    FileChooser previous = std::move(chooser());
    chooser() = std::move(replacement);
    return previous;
}
