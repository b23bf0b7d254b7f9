/*
 * Checks a read sheet cell by cell against expected rows, comparing each value's type as well as
 * its value.
 */
#include "ExpectRows.h"

#include <gtest/gtest.h>

void expectRows(const SheetValues& values, const std::vector<QVariantList>& rows) {
    ASSERT_EQ(values.error, QString());
    ASSERT_EQ(values.rowCount(), int(rows.size()));
    for (int r = 0; r < values.rowCount(); ++r) {
        // Both earlier checks are assertions, so the loop never indexes past the read rows.
        // Columns run to the longer of the two rows, and value(c) past the end of an expected row
        // is an invalid QVariant, so every extra read cell must be empty.
        for (int c = 0; c < std::max(int(rows[r].size()), int(values.rows[r].size())); ++c) {
            const QVariant expected = rows[r].value(c);
            const QVariant read = values.cell(r, c);
            EXPECT_EQ(read.metaType(), expected.metaType()) << "row " << r << " column " << c;
            EXPECT_EQ(read, expected) << "row " << r << " column " << c;
        }
    }
}
