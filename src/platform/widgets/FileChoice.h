#pragma once

#include <QString>
#include <functional>

class QWidget;

// Asks the user for a file to open; empty when they cancelled.
QString chooseFileToOpen(QWidget* parent, const QString& title, const QString& filter);

// Replaces how the file is asked for (tests answer as the user would); returns the previous
// way. The default is the desktop's file dialog.
using FileChooser =
    std::function<QString(QWidget* parent, const QString& title, const QString& filter)>;
FileChooser setFileChooser(FileChooser chooser);
