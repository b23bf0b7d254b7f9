/*
 * Tests writeXlsx: values must keep their types when read back through readXlsx, an uncreatable
 * path must give an error and leave no file, and columnWidths must fit each column to its widest
 * shown cell. When soffice is installed, LibreOffice also converts the written file to CSV. This
 * checks that another program shows every value as intended, including texts that would look like
 * numbers, dates or formulas.
 */
#include "platform/sheets/XlsxWriter.h"
#include "ExpectRows.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Texts that a spreadsheet would take for a number, a date or a formula if typed in.
Sheet itemSheet() {
    return {.columns = {{.title = "物品编号"},
                        {.title = "物品名称"},
                        {.title = "金额", .numberFormat = "#,##0.00"},
                        {.title = "数量"},
                        {.title = "入库日期"},
                        {.title = "备注"}},
            .rows = {{"0010001", "六角螺栓 M8", 1234567.5, 12.0, QDate(2026, 12, 13), "=X"},
                     {"0000100", {}, -0.125, 0.0001, {}, "2026-12-13"},
                     {"1E3", "=SUM(A1:A2)"}}};
}

TEST(XlsxWriterTest, CellsKeepTheirTypes) {
    QTemporaryDir dir;
    const QString path = dir.filePath("物品.xlsx");
    ASSERT_EQ(writeXlsx(itemSheet(), path), QString());

    expectRows(readXlsx(path),
               {{"物品编号", "物品名称", "金额", "数量", "入库日期", "备注"},
                {"0010001", "六角螺栓 M8", 1234567.5, 12.0, QDate(2026, 12, 13), "=X"},
                {"0000100", {}, -0.125, 0.0001, {}, "2026-12-13"},
                {"1E3", "=SUM(A1:A2)"}});
}

TEST(XlsxWriterTest, AFileThatCannotBeCreatedIsAnError) {
    QTemporaryDir dir;
    const QString path = dir.filePath("无此目录/物品.xlsx");
    const QString error = writeXlsx(itemSheet(), path);
    EXPECT_TRUE(error.startsWith("无法写入文件 " + path + u'：')) << error.toStdString();
    // A failed write must not leave a partial file behind.
    EXPECT_FALSE(QFile::exists(path));
}

TEST(XlsxWriterTest, ColumnsFitTheirWidestCellAsShown) {
    // Worked widths, with a CJK character counting two and two characters of padding added. The
    // code 0010001 is 7+2=9. The name is four CJK characters plus M8, so 8+2+2=12. 1234567.5 under
    // #,##0.00 shows as 1,234,567.50, so 12+2=14. 0.125 is 5+2=7, wider than Qty. The date shows
    // as 10 characters, so 12. One hundred CJK characters make 200, capped at 60.
    const Sheet sheet{.columns = {{.title = "编号"},
                                  {.title = "名称"},
                                  {.title = "金额", .numberFormat = "#,##0.00"},
                                  {.title = "Qty"},
                                  {.title = "日期"},
                                  {.title = "备注"}},
                      .rows = {{"0010001", "六角螺栓M8", 1234567.5, 0.125, QDate(2026, 1, 5),
                                QString(100, u'长')},
                               {"1", "电缆", 1.0}}};
    // Two characters of padding; a CJK character counts two; at most 60.
    EXPECT_EQ(columnWidths(sheet), (std::vector<double>{9, 12, 14, 7, 12, 60}));
}

// LibreOffice opens the file and saves it as CSV, every cell as it shows it.
QString savedAsCsvByLibreOffice(const QString& xlsx, const QTemporaryDir& dir) {
    QProcess soffice;
    soffice.setWorkingDirectory(dir.path());
    // The profile goes inside the temporary directory, so the conversion runs without the user's
    // own LibreOffice profile.
    soffice.start(QStringLiteral("soffice"),
                  {"-env:UserInstallation=file://" + dir.filePath("profile"), "--headless",
                   "--convert-to", "csv:Text - txt - csv (StarCalc):44,34,76", "--outdir",
                   dir.filePath("csv"), xlsx});
    // The limit is two minutes, since a headless start of LibreOffice can be slow.
    EXPECT_TRUE(soffice.waitForFinished(120000));
    EXPECT_EQ(soffice.exitCode(), 0) << soffice.readAllStandardError().toStdString();
    // LibreOffice names its output after the input file, so this only holds for the items.xlsx the
    // caller writes.
    QFile csv(dir.filePath("csv/items.csv"));
    EXPECT_TRUE(csv.open(QIODevice::ReadOnly));
    return QString::fromUtf8(csv.readAll());
}

TEST(XlsxWriterTest, LibreOfficeReadsTheFileBack) {
    if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    QTemporaryDir dir;
    const QString path = dir.filePath("items.xlsx");
    ASSERT_EQ(writeXlsx(itemSheet(), path), QString());
    // -0.125 under #,##0.00 shows as -0.13, and 1,234,567.50 is quoted because it contains commas.
    // 1E3, =SUM(A1:A2), =X and the date text stay exactly as written. Short rows come out padded
    // with empty fields.
    EXPECT_EQ(savedAsCsvByLibreOffice(path, dir),
              "物品编号,物品名称,金额,数量,入库日期,备注\n"
              "0010001,六角螺栓 M8,\"1,234,567.50\",12,2026-12-13,=X\n"
              "0000100,,-0.13,0.0001,,2026-12-13\n"
              "1E3,=SUM(A1:A2),,,,\n");
}

} // namespace
