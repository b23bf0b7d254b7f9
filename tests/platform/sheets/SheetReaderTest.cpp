/*
 * Tests readSheet and readXlsx against LibreOffice fixtures, against hand-built minimal .xlsx
 * packages and against missing or broken files. The packages are written with minizip through
 * writeZip from the parts that package returns. The tests compare results through expectRows or
 * the error text. Open file descriptors are counted before and after reading, so a reader that
 * leaks a handle on success or failure fails the test.
 */
#include "ExpectRows.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zip.h>

namespace {

const QString Fixtures = QStringLiteral(SHEET_FIXTURES);

// Open file descriptors of this process: a reader that leaves its file open adds one.
int openFiles() {
    // Lists the descriptor entries under /proc, so the count only works on Linux. Only the
    // difference between two counts is used, so any fixed extra entries cancel out.
    return int(QDir(QStringLiteral("/proc/self/fd")).count());
}

// items.csv as LibreOffice saved it; an .xls holds booleans as numbers.
std::vector<QVariantList> itemRows(const QVariant& yes, const QVariant& no) {
    return {{"物品编号", "物品名称", "数量", "单价", "入库日期", "备注", "在用"},
            {"0010001", "六角螺栓 M8", 12.0, 1234.5, QDate(2026, 12, 13), {}, yes},
            {"0000100", "电缆", -3.0, 0.125, QDate(2025, 2, 28), "库存不足,待补", no}};
}

TEST(SheetReaderTest, ReadsTheFirstSheetOfFilesLibreOfficeWrote) {
    const int open = openFiles();
    expectRows(readSheet(Fixtures + "/items.xlsx"), itemRows(true, false));
    // The same table saved as .xls reads its booleans back as the doubles 1.0 and 0.0.
    expectRows(readSheet(Fixtures + "/items.xls"), itemRows(1.0, 0.0));
    EXPECT_EQ(openFiles(), open);
}

void writeZip(const QString& path, const std::vector<std::pair<QString, QByteArray>>& parts) {
    zipFile zip = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    // ASSERT_TRUE returns from this void function, so a failed open writes no parts.
    ASSERT_TRUE(zip);
    for (const auto& [name, data] : parts) {
        EXPECT_EQ(zipOpenNewFileInZip64(zip, name.toUtf8().constData(), nullptr, nullptr, 0,
                                        nullptr, 0, nullptr, Z_DEFLATED, Z_DEFAULT_COMPRESSION, 0),
                  ZIP_OK);
        EXPECT_EQ(zipWriteInFileInZip(zip, data.constData(), unsigned(data.size())), ZIP_OK);
        EXPECT_EQ(zipCloseFileInZip(zip), ZIP_OK);
    }
    EXPECT_EQ(zipClose(zip, nullptr), ZIP_OK);
}

// The smallest package: no shared strings, no styles.
std::vector<std::pair<QString, QByteArray>> package(const QByteArray& sheetData) {
    const QByteArray relationships = "http://schemas.openxmlformats.org/officeDocument/2006/"
                                     "relationships";
    // The reader has to follow the chain of ids from the package relationships to the workbook,
    // then from the sheet's id rId7 to a target path. That path begins with a slash, so it must be
    // taken from the package root.
    return {{"_rels/.rels", "<Relationships><Relationship Id=\"rId1\" Type=\"" + relationships +
                                "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>"},
            {"xl/workbook.xml",
             "<workbook xmlns:r=\"" + relationships +
                 "\"><sheets><sheet name=\"甲\" sheetId=\"1\" r:id=\"rId7\"/></sheets></workbook>"},
            {"xl/_rels/workbook.xml.rels",
             "<Relationships><Relationship Id=\"rId7\" Type=\"" + relationships +
                 "/worksheet\" Target=\"/xl/worksheets/first.xml\"/></Relationships>"},
            {"xl/worksheets/first.xml",
             "<worksheet><sheetData>" + sheetData + "</sheetData></worksheet>"}};
}

// What other programs write and LibreOffice does not: inline strings, cells and rows
// without their reference, the last value of a formula.
TEST(SheetReaderTest, ReadsInlineStringsAndCellsWithoutReferences) {
    QTemporaryDir dir;
    const QString path = dir.filePath("other.xlsx");
    // Row one holds an inline string split over two runs, which must be joined, and a formula cell
    // whose cached value is read. The empty <row/> becomes row two and row three is absent. In row
    // four, C4 holds 2.5 and the next cell has no reference, so it falls into column D as 1.0.
    writeZip(path, package("<row><c t=\"inlineStr\"><is><r><t>六角</t></r><r><t>螺栓</t></r>"
                           "</is></c><c t=\"str\"><f>A1</f><v>六角螺栓</v></c></row>"
                           "<row/><row r=\"4\"><c r=\"C4\"><v>2.5</v></c><c><v>1</v></c></row>"
                           "<row r=\"9\"><c r=\"A9\" t=\"inlineStr\"><is><t></t></is></c></row>"));
    // Row nine holds only an empty inline string, yet rowCount must be 4, so that cell counts as
    // empty and adds no row.
    expectRows(readXlsx(path), {{"六角螺栓", "六角螺栓"}, {}, {}, {{}, {}, 2.5, 1.0}});
}

TEST(SheetReaderTest, AMissingOrBrokenFileGivesAnError) {
    QTemporaryDir dir;
    // The QFile closes when the lambda returns, so the data is on disk before it is read.
    const auto file = [&](const QString& name, const QByteArray& data) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
        return f.fileName();
    };
    const QString noWorkbook = dir.filePath("noworkbook.xlsx");
    writeZip(noWorkbook, {{"_rels/.rels", "<Relationships/>"}});
    const QString badXml = dir.filePath("badxml.xlsx");
    // The <c> element is never closed, so the sheet XML is malformed.
    writeZip(badXml, package("<row><c><v>1</v></row>"));
    const QString badString = dir.filePath("badstring.xlsx");
    // The cell refers to shared string 0, but the package has no shared strings part.
    writeZip(badString, package("<row><c t=\"s\"><v>0</v></c></row>"));

    const struct {
        QString path;
        QString error;
    } cases[] = {
        {dir.filePath("none.xlsx"), "找不到文件"},
        {dir.filePath("none.xls"), "找不到文件"},
        {file("text.xlsx", "物品编号,物品名称\n"), "不是 Excel 文件"},
        {file("text.xls", "物品编号,物品名称\n"), "不是 Excel 文件"},
        {file("items.csv", "物品编号\n"), "只能读取 .xlsx 和 .xls 文件"},
        {noWorkbook, "文件已损坏，找不到工作簿"},
        {badXml, "文件已损坏，xl/worksheets/first.xml："},
        {badString, "文件已损坏，共享字符串 0 不存在"},
    };
    const int open = openFiles();
    for (const auto& c : cases) {
        const SheetValues values = readSheet(c.path);
        // Each error either starts with a prefix that names the path or is the plain message for a
        // missing path. The check after it looks for the specific cause inside the text.
        EXPECT_TRUE(values.error.startsWith("无法读取文件 " + c.path + u'：') ||
                    values.error == "找不到文件 " + c.path)
            << values.error.toStdString();
        EXPECT_TRUE(values.error.contains(c.error)) << values.error.toStdString();
        EXPECT_EQ(values.rowCount(), 0);
    }
    // Every failing read must also have closed what it opened.
    EXPECT_EQ(openFiles(), open);
}

} // namespace
