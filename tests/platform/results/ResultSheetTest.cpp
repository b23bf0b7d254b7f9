/*
 * Exports a stock query to an .xlsx file through resultSheet and writeXlsx, reads the file back
 * with readXlsx and compares a text form of it with a golden file. exportedText builds that text:
 * first a line of the columns' number formats, then one line per read row from cellsText.
 * DatabaseTest holds the database the statements query. Each test inserts its rows before it
 * exports.
 */
#include "platform/results/ResultSheet.h"
#include "platform/sheets/SheetReader.h"
#include "platform/sheets/XlsxWriter.h"
#include "support/TestDatabase.h"

#include <QDateTime>
#include <QFile>

namespace {

// The columns of a stock list, one of each kind.
const ResultColumns StockColumns{
    {.field = "物品编号"},
    {.field = "物品名称"},
    {.field = "物品数量", .kind = ValueKind::Quantity, .mask = "#,##0.000"},
    {.field = "平均成本", .title = "单价", .kind = ValueKind::Price, .mask = "#,##0.000000"},
    {.field = "总成本", .kind = ValueKind::Money, .mask = "#,##0.00"},
    {.field = "总实际成本", .kind = ValueKind::Money},
    {.field = "入库日期", .kind = ValueKind::Date},
    {.field = "备注"},
};

// The single value binds the one placeholder, so rows of other warehouses are left out. ORDER BY
// fixes the row order that the golden file depends on.
const Sql::Statement AllStock{"SELECT * FROM 物品库存表 WHERE 仓库 = ? ORDER BY 物品编号",
                              {"一号库"}};

class ResultSheetTest : public DatabaseTest {
protected:
    static QString exportedText(const Sql::Statement& statement) {
        // The directory and the file in it are removed when dir goes out of scope, which is after
        // the file has been read back below.
        const QTemporaryDir dir;
        const QString path = dir.filePath("stock.xlsx");
        const Sheet sheet = resultSheet(StockColumns, statement);
        // An empty string means the write succeeded. A failure is recorded here, but the text is
        // still built, so the caller's comparison fails as well.
        EXPECT_EQ(writeXlsx(sheet, path), QString());
        QStringList formats;
        for (const SheetColumn& column : sheet.columns)
            formats << column.numberFormat;
        // The formats are joined with bars, so a column without a format shows as an empty slot
        // between two bars.
        return "formats: " + formats.join(u'|') + u'\n' + cellsText(readXlsx(path));
    }

    // One line a row; texts quoted, so that a text of digits shows as text.
    static QString cellsText(const SheetValues& values) {
        QString text;
        for (const QVariantList& row : values.rows) {
            QStringList cells;
            for (const QVariant& cell : row) {
                // Strings are quoted so that a text of digits read back differs from a number.
                // Doubles use the shortest form, so 12.0 prints as 12.
                if (cell.typeId() == QMetaType::QString)
                    cells << u'"' + cell.toString() + u'"';
                else if (cell.typeId() == QMetaType::Double)
                    cells << QString::number(cell.toDouble(), 'f', QLocale::FloatingPointShortest);
                else
                    cells << cell.toString();
            }
            text += cells.join(u',') + u'\n';
        }
        return text;
    }
};

TEST_F(ResultSheetTest, ExportedCellsMatchTheGoldenFile) {
    const QString stock = QStringLiteral("物品库存表");
    // Quantity and average cost go in as numbers, the two money columns as strings, the date with
    // a time of day, and the remark as text starting with =. Each of these is a value the export
    // must carry into the file.
    Sql::insert(stock, {{"仓库", "一号库"},
                        {"物品编号", "0010001"},
                        {"物品名称", "六角螺栓 M8"},
                        {"物品数量", 12},
                        {"平均成本", 102.875},
                        {"总成本", "1234.5"},
                        {"总实际成本", "1234.5"},
                        {"入库日期", QDateTime(QDate(2026, 12, 13), QTime(15, 30, 12))},
                        {"备注", "=X"}});
    Sql::insert(stock, {{"仓库", "一号库"},
                        {"物品编号", "0000100"},
                        {"物品名称", "电缆"},
                        {"物品数量", -2.0005},
                        {"平均成本", 0.1234565},
                        {"总成本", "-12345678.9012"},
                        {"总实际成本", "0.0001"}});
    // This row is in another warehouse, so AllStock must leave it out of the export.
    Sql::insert(stock, {{"仓库", "二号库"}, {"物品编号", "0010002"}});

    QFile golden(QStringLiteral(RESULT_GOLDEN "/stock-export.txt"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    EXPECT_EQ(exportedText(AllStock).toStdString(), golden.readAll().toStdString());
}

TEST_F(ResultSheetTest, WithoutRowsOnlyTheHeadingsAreExported) {
    const QString headings = "\"物品编号\",\"物品名称\",\"物品数量\",\"单价\",\"总成本\","
                             "\"总实际成本\",\"入库日期\",\"备注\"\n";
    // Neither statement yields rows here: the table is empty and the default statement has no
    // text. Both must still write the heading row, where the average cost column appears under its
    // title and every other column under its field name.
    for (const Sql::Statement& statement : {AllStock, Sql::Statement{}})
        EXPECT_TRUE(exportedText(statement).endsWith(u'\n' + headings))
            << statement.text.toStdString();
}

} // namespace
