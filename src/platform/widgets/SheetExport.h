#pragma once

#include "platform/sheets/Sheet.h"

#include <QString>
#include <functional>

class DataGrid;
class QWidget;

// Opens a file with the desktop's program for its kind; false when that cannot be done.
using FileOpener = std::function<bool(const QString& path)>;
// Replaces how files are opened (tests record them instead); returns the previous opener.
FileOpener setFileOpener(FileOpener opener);

// Writes the sheet to a new file in the export folder (below the temporary folder, named
// after the title and the time, so that no file the user may have open is overwritten) and
// opens it with the desktop's spreadsheet program. When it cannot be written or opened, the
// window's error text is shown, with the file's path when the file was written. Returns the
// file's path; empty when it could not be written.
QString showSheet(const Sheet& sheet, const QString& title, const QString& errorText,
                  QWidget* parent);

// The grid's rows (all of them, fetched or not) as a spreadsheet, through showSheet: the
// columns' headings, then each row's values typed by their columns.
QString exportGrid(const DataGrid& grid, const QString& title, const QString& errorText,
                   QWidget* parent);

// The folder exports are written to.
QString exportFolder();
