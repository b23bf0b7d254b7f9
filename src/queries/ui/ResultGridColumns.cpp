/*
 * Translates result column descriptions into grid column settings.
 */
#include "queries/ui/ResultGridColumns.h"

GridColumns gridColumns(const ResultColumns& columns) {
    GridColumns grid;
    // A footer caption is kept only for Caption footers and a sum mask only for summing columns;
    // other columns get empty strings there.
    for (const ResultColumn& c : columns)
        grid.push_back(
            {.field = c.field,
             .title = c.heading(),
             .mask = c.mask,
             .money = c.kind == ValueKind::Money,
             .footerText = c.footer.kind == ColumnFooter::Caption ? c.footer.text : QString(),
             .footerSumMask = c.sums() ? c.footerMask() : QString(),
             .width = c.width});
    return grid;
}
