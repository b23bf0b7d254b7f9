/*
 * Drives the month-end window end to end. SetUp stores one warehouse, two stock rows in different
 * warehouses, and two receipts for 0010001 dated 40 and 3 days before today. The test opens the
 * window through the registered command, picks the warehouse with F1, runs the summary, prints it
 * to PDF and exports it. It then checks the grid footers, the PDF text and the exported cells.
 * Each modals.expect is registered before the action that opens that dialog, because the dialogs
 * run modally inside the triggering call.
 */
#include "PdfText.h"

#include "platform/printing/ReportPreview.h"
#include "platform/sheets/SheetReader.h"
#include "platform/widgets/CommandRegistry.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DateBox.h"
#include "platform/widgets/SheetExport.h"
#include "platform/widgets/support/ScriptedUi.h"
#include "platform/widgets/support/WindowActions.h"
#include "reports/ui/MonthEndCommands.h"
#include "store/Sql.h"
#include "support/TestDatabase.h"

#include <QDialog>
#include <QLineEdit>
#include <QTest>

namespace {

class MonthEndWindow : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        Sql::insert(QStringLiteral("仓库信息表"),
                    {{QStringLiteral("仓库编号"), QStringLiteral("01")},
                     {QStringLiteral("仓库名称"), QStringLiteral("一库")}});
        addStock("0010001", "螺栓 M8", "一库", 5, "50.00");
        addStock("0010002", "螺母 M8", "二库", 7, "70.00");
        Sql::insert(QStringLiteral("业务流水"),
                    {{QStringLiteral("物品编号"), QStringLiteral("0010001")},
                     {QStringLiteral("仓库"), QStringLiteral("一库")},
                     {QStringLiteral("日期"), QDate::currentDate().addDays(-40)},
                     {QStringLiteral("入库数量"), 1},
                     {QStringLiteral("入库金额"), QStringLiteral("10.00")}});
        Sql::insert(QStringLiteral("业务流水"),
                    {{QStringLiteral("物品编号"), QStringLiteral("0010001")},
                     {QStringLiteral("仓库"), QStringLiteral("一库")},
                     {QStringLiteral("日期"), QDate::currentDate().addDays(-3)},
                     {QStringLiteral("入库数量"), 3},
                     {QStringLiteral("入库金额"), QStringLiteral("30.00")}});
    }

    static void addStock(const char* code, const char* name, const char* warehouse, double quantity,
                         const char* cost) {
        Sql::insert(QStringLiteral("物品库存表"), {{QStringLiteral("物品编号"), code},
                                                   {QStringLiteral("物品名称"), name},
                                                   {QStringLiteral("物品单位"), "个"},
                                                   {QStringLiteral("仓库"), warehouse},
                                                   {QStringLiteral("物品数量"), quantity},
                                                   {QStringLiteral("总成本"), cost}});
    }

    ModalScript modals;
};

TEST_F(MonthEndWindow, SummarisesAWarehousePrintsAndExportsIt) {
    const QString pdf = dir_.filePath(QStringLiteral("month.pdf"));
    QStringList opened;
    auto monthEnd = [&](QDialog& window) {
        auto* grid = child<DataGrid>(window, "DBGridEh1");
        // Before a warehouse is chosen, the grid lists the rows of both warehouses.
        EXPECT_EQ(grid->rowCount(), 2);
        // F1 in the warehouse box picks from the warehouse list.
        auto* warehouse = child<QLineEdit>(window, "cxTextEdit1");
        modals.expect(QStringLiteral("TListLibBoxToCountLibForm"),
                      [](QDialog& list) { doubleClickRow(child<DataGrid>(list, "DBGridEh1"), 0); });
        warehouse->setFocus();
        QTest::keyClick(warehouse, Qt::Key_F1);
        EXPECT_EQ(warehouse->text(), "一库");

        click(window, "BitBtn3");
        // Opening 20.00 equals closing 50.00 less the 30.00 received three days back. Only that
        // receipt counts as in; the one forty days back does not.
        ASSERT_EQ(grid->rowCount(), 1);
        EXPECT_EQ(grid->footerTexts(),
                  QStringList(
                      {"总计", {}, {}, {}, {}, "20.00", {}, "30.00", {}, "0.00", {}, "50.00", {}}));
        // What was run is printed, whatever the boxes hold by then.
        warehouse->clear();
        modals.expect(QStringLiteral("ReportPreview"), [&](QDialog& preview) {
            ASSERT_TRUE(static_cast<ReportPreview&>(preview).savePdf(pdf));
        });
        click(window, "BitBtn1");

        // Swaps in an opener that records the path instead of opening the file. The previous
        // opener is restored so later tests see it unchanged.
        const FileOpener previous = setFileOpener([&opened](const QString& path) {
            opened << path;
            return true;
        });
        click(window, "BitBtn4");
        setFileOpener(previous);
    };
    CommandRegistry registry;
    registerMonthEndCommands(registry);
    // Registered before the command runs, since the command opens the window modally and returns
    // only after it closes.
    modals.expect(QStringLiteral("TCountLibInfoForm"), monthEnd);
    QWidget mainWindow;
    (*registry.find(QStringLiteral("仓库月结")))(&mainWindow);

    const QString text = extractedText(pdf);
    for (const char* printed : {"仓库月结表", "仓库:一库", "螺栓 M8", "2.000", "20.00", "3.000",
                                "30.00", "5.000", "50.00", "总计"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(printed))) << printed << "\n"
                                                               << text.toStdString();
    // The item in 二库 must not appear once 一库 is chosen.
    EXPECT_FALSE(text.contains(QStringLiteral("螺母")));

    ASSERT_EQ(opened.size(), 1);
    const SheetValues sheet = readSheet(opened.front());
    // One header row plus the single 0010001 row, whose opening quantity in column 4 is 2.
    ASSERT_EQ(sheet.rowCount(), 2);
    EXPECT_EQ(sheet.cell(0, 4).toString(), "期初库存数量");
    EXPECT_EQ(sheet.cell(1, 0).toString(), "0010001");
    EXPECT_EQ(sheet.cell(1, 4), QVariant(2.0));
    // Summarising, printing and exporting leave the two movements as they were.
    EXPECT_EQ(rowCount(QStringLiteral("业务流水")), 2);
}

} // namespace
