#pragma once

#include <QString>
#include <QVariantList>
#include <vector>

// The cells of a sheet as read: QString, double, bool, QDate (a date without a time of day),
// QDateTime or QTime (a time of day alone); an empty cell is an invalid QVariant. An .xls file
// holds booleans as the numbers 1 and 0.
struct SheetValues {
    std::vector<QVariantList> rows; // the used rows, the title row first, each up to its last value
    QString error;                  // non-empty: the file could not be read, and no rows

    int rowCount() const { return int(rows.size()); }
    // The cell, or an invalid QVariant outside the used rows and columns.
    QVariant cell(int row, int column) const;
};

// The first sheet of an .xlsx or a legacy .xls file, chosen by the file's suffix.
SheetValues readSheet(const QString& path);
SheetValues readXlsx(const QString& path);
SheetValues readXls(const QString& path);
