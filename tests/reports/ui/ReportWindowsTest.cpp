/*
 * Drives the alarm and stocktake windows through their registered commands. SetUp stores three
 * rows: 0010001 below its minimum, 0010002 above its maximum, and 0020001 with both limits zero.
 * It also stores one warehouse. runCommand opens a window by its caption and passes it to a
 * handler; exported replaces the file opener to capture the sheet an export writes.
 * MessageRecorder collects message texts, and ModalScript answers the dialogs each test expects.
 */
#include "PdfText.h"

#include "platform/printing/ReportPreview.h"
#include "platform/sheets/SheetReader.h"
#include "platform/widgets/CommandRegistry.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/SheetExport.h"
#include "platform/widgets/support/AccessibleNames.h"
#include "platform/widgets/support/ScriptedUi.h"
#include "platform/widgets/support/WindowActions.h"
#include "reports/ui/ReportCommands.h"
#include "store/Session.h"
#include "store/Sql.h"
#include "support/TestDatabase.h"

#include <QLineEdit>
#include <QTest>

namespace {

class ReportWindows : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        addStock("0010001", "螺栓 M8", "五金", "一库", 1, 10, 2);
        addStock("0010002", "螺母 M8", "五金", "二库", 50, 10, 2);
        addStock("0020001", "电缆", "电料", "一库", 0, 0, 0);
        Sql::insert(QStringLiteral("仓库信息表"),
                    {{QStringLiteral("仓库编号"), QStringLiteral("01")},
                     {QStringLiteral("仓库名称"), QStringLiteral("一库")}});
    }

    // Every row carries the remark 旧备注, so the print test can check that remarks are not printed.
    static void addStock(const char* code, const char* name, const char* category,
                         const char* warehouse, double quantity, double maximum, double minimum) {
        Sql::insert(QStringLiteral("物品库存表"),
                    {{QStringLiteral("物品编号"), QString::fromUtf8(code)},
                     {QStringLiteral("物品名称"), QString::fromUtf8(name)},
                     {QStringLiteral("物品类别"), QString::fromUtf8(category)},
                     {QStringLiteral("仓库"), QString::fromUtf8(warehouse)},
                     {QStringLiteral("物品数量"), quantity},
                     {QStringLiteral("最高库存限额"), maximum},
                     {QStringLiteral("最低库存限额"), minimum},
                     {QStringLiteral("备注"), QStringLiteral("旧备注")}});
    }

    // Runs the main window's command; the handler acts on the window it opens.
    void runCommand(const char* caption, const char* windowClass,
                    const ModalScript::Handler& handler) {
        ::runCommand(modals, registerReportCommands, caption, windowClass, handler);
    }

    // Clicks the export button, recording the file opened; returns the sheet written.
    static SheetValues exported(QDialog& window, const char* button) {
        QStringList opened;
        // The export writes a file and hands its path to the opener. Recording the path lets the
        // test read the sheet back.
        const FileOpener previous = setFileOpener([&opened](const QString& path) {
            opened << path;
            return true;
        });
        click(window, button);
        setFileOpener(previous);
        EXPECT_EQ(opened.size(), 1);
        // If nothing was opened, value(0) yields an empty path rather than going out of range.
        return readSheet(opened.value(0));
    }

    MessageRecorder messages;
    ModalScript modals;
};

TEST_F(ReportWindows, TheAlarmListsTheRowsOutsideTheirLimitsAndExportsThem) {
    runCommand("仓库告警", "TLibAlarmForm", [](QDialog& window) {
        EXPECT_EQ(unnamedControls(&window), "");
        auto* grid = child<DataGrid>(window, "DBGridEh1");
        // 0010001 (1 below 2) and 0010002 (50 above 10) alarm; 0020001, with both limits zero,
        // does not.
        ASSERT_EQ(grid->rowCount(), 2);
        EXPECT_EQ(grid->value(0, QStringLiteral("物品编号")).toString(), "0010001");
        const SheetValues sheet = exported(window, "BitBtn2");
        // One header row plus the two alarm rows.
        ASSERT_EQ(sheet.rowCount(), 3);
        EXPECT_EQ(sheet.cell(0, 3).toString(), "物品规格");
        EXPECT_EQ(sheet.cell(2, 1).toString(), "0010002");
        EXPECT_EQ(sheet.cell(2, 5), QVariant(50.0));
    });
}

TEST_F(ReportWindows, TheAlarmSaysSoWhenItCannotOpenTheExport) {
    runCommand("仓库告警", "TLibAlarmForm", [this](QDialog& window) {
        // An opener that reports failure makes the window show a message starting with the error
        // text checked below.
        const FileOpener previous = setFileOpener([](const QString&) { return false; });
        messages.expect({});
        click(window, "BitBtn2");
        setFileOpener(previous);
        ASSERT_EQ(messages.texts().size(), 1);
        EXPECT_TRUE(
            messages.texts().front().startsWith(QStringLiteral("错误，请确认已经安装EXCEL")));
    });
}

TEST_F(ReportWindows, TheStocktakeListsAWarehousePrintsItsSheetAndExportsIt) {
    // The operator name is printed as 制表人 on the sheet.
    Session::setOperatorName(QStringLiteral("张三"));
    const QString pdf = dir_.filePath(QStringLiteral("sheet.pdf"));
    runCommand("仓库盘点", "TCheckLibValueForm", [&](QDialog& window) {
        EXPECT_EQ(unnamedControls(&window), "");
        auto* grid = child<DataGrid>(window, "DBGridEh1");
        EXPECT_EQ(grid->rowCount(), 3);
        auto* category = child<QLineEdit>(window, "cxTextEdit2");
        category->setText(QStringLiteral("五金"));
        // Clicking into 盘点仓库 empties 物品类别; a double-click picks the warehouse.
        QTest::mouseClick(child<QLineEdit>(window, "cxTextEdit1"), Qt::LeftButton);
        // A single click into the warehouse box clears the category, so the run below filters by
        // warehouse alone.
        EXPECT_TRUE(category->text().isEmpty());
        modals.expect(QStringLiteral("TListLibBoxToCheeckLibForm"),
                      [](QDialog& list) { doubleClickRow(child<DataGrid>(list, "DBGridEh1"), 0); });
        QTest::mouseDClick(child<QLineEdit>(window, "cxTextEdit1"), Qt::LeftButton);
        EXPECT_EQ(child<QLineEdit>(window, "cxTextEdit1")->text(), "一库");

        click(window, "BitBtn3");
        // Both 一库 rows, 0010001 and 0020001, remain after the category is cleared.
        ASSERT_EQ(grid->rowCount(), 2);
        modals.expect(QStringLiteral("ReportPreview"), [&](QDialog& preview) {
            ASSERT_TRUE(static_cast<ReportPreview&>(preview).savePdf(pdf));
        });
        click(window, "BitBtn1");

        const SheetValues sheet = exported(window, "BitBtn4");
        ASSERT_EQ(sheet.rowCount(), 3);
        EXPECT_EQ(sheet.cell(1, 1).toString(), "0010001");
    });

    const QString text = extractedText(pdf);
    for (const char* printed : {"盘点表", "帐面数量", "实际数量", "差额", "备注", "螺栓 M8",
                                "1.000", "电缆", "【第1页】", "制表人：张三"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(printed))) << printed << "\n"
                                                               << text.toStdString();
    // The 二库 item is filtered out, and the remark column is printed without the stored remarks.
    for (const char* absent : {"螺母 M8", "旧备注"})
        EXPECT_FALSE(text.contains(QString::fromUtf8(absent))) << absent;
}

} // namespace
