/*
 * Estimates spreadsheet column widths in character columns from each column's title and the text
 * each cell would show. Wide East Asian characters count two and all others one; then padding is
 * added and the width capped.
 */
#include "platform/sheets/Sheet.h"

#include "platform/format/DisplayMask.h"

#include <algorithm>

namespace {

constexpr double Padding = 2;
constexpr double MaxWidth = 60; // a long remark wraps the view no further than this

// East Asian wide characters, as terminals and spreadsheets draw them: two columns each.
bool isWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

// "库存" counts 4 and "ab" 2; toUcs4 makes a surrogate pair one character.
double textWidth(const QString& text) {
    double width = 0;
    for (char32_t c : text.toUcs4())
        width += isWide(c) ? 2 : 1;
    return width;
}

// A number without a format gives its shortest text, so 1.5 gives "1.5"; with a format it goes
// through applyMask. An empty cell gives "".
QString shownText(const SheetCell& cell, const QString& numberFormat) {
    if (const auto* text = std::get_if<QString>(&cell))
        return *text;
    if (const auto* number = std::get_if<double>(&cell))
        return numberFormat.isEmpty()
                   ? QString::number(*number, 'g', QLocale::FloatingPointShortest)
                   : applyMask(*number, numberFormat);
    if (const auto* date = std::get_if<QDate>(&cell))
        return date->toString(Qt::ISODate);
    return {};
}

} // namespace

std::vector<double> columnWidths(const Sheet& sheet) {
    std::vector<double> widths;
    for (const SheetColumn& column : sheet.columns)
        widths.push_back(textWidth(column.title));
    for (const std::vector<SheetCell>& row : sheet.rows) {
        // Cells past the last column are ignored, and a short row leaves later widths as they are.
        for (size_t i = 0; i < row.size() && i < widths.size(); ++i)
            widths[i] =
                std::max(widths[i], textWidth(shownText(row[i], sheet.columns[i].numberFormat)));
    }
    for (double& width : widths)
        width = std::min(width + Padding, MaxWidth);
    return widths;
}
