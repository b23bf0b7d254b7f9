#pragma once

#include <QDate>
#include <QString>
#include <variant>
#include <vector>

// A sheet to write: a title row, then rows of typed cells.

// Empty, text (always written as text, never as a number or a formula), a number, or a date.
using SheetCell = std::variant<std::monostate, QString, double, QDate>;

struct SheetColumn {
    QString title;
    QString numberFormat; // the format of the column's numbers ("#,##0.00"); empty: General
};

struct Sheet {
    std::vector<SheetColumn> columns;
    std::vector<std::vector<SheetCell>> rows; // each as many cells as columns, or fewer
};

// The width of each column in characters, to fit its title and its cells as shown; a CJK
// character counts double.
std::vector<double> columnWidths(const Sheet& sheet);
