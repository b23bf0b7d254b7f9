#pragma once

#include "platform/sheets/Sheet.h"

// Writes the sheet as an .xlsx file, replacing any file of that name: the title row bold,
// texts as text, numbers in their column's format, dates as dates shown yyyy-mm-dd, each
// column as wide as its content. Returns the error to show, empty on success; a file that
// could not be written completely is removed.
QString writeXlsx(const Sheet& sheet, const QString& path);
