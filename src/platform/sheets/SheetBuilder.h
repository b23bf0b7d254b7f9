#pragma once

#include "platform/sheets/SheetReader.h"

// What the readers share: collecting cells in any order, and the texts of their errors.
class SheetBuilder {
public:
    // Places a value; an invalid value or an empty text leaves the cell empty.
    void set(int row, int column, const QVariant& value);
    // The rows up to the last one with a value.
    SheetValues take() { return std::move(values_); }

private:
    SheetValues values_;
};

SheetValues missingFile(const QString& path);
SheetValues unreadableFile(const QString& path, const QString& reason);
