/*
 * Drives the outsourcing windows through their registered commands against a small fixture: two
 * issue notes and one receipt, all dated today and handled by 李四. Each test opens a window with
 * runCommand and acts inside its handler. Modal dialogs opened along the way, such as note views,
 * pickers and report previews, are answered in the order set with modals.expect, and expected
 * message boxes through messages.expect. Printouts are saved as PDF files in the test directory,
 * and their text is checked after the window closes.
 */
#include "PdfText.h"

#include "outsourcing/ui/OutsourcingCommands.h"
#include "platform/printing/ReportPreview.h"
#include "platform/widgets/CommandRegistry.h"
#include "platform/widgets/support/AccessibleNames.h"
#include "platform/widgets/support/GridDriver.h"
#include "platform/widgets/support/ScriptedUi.h"
#include "platform/widgets/support/WindowActions.h"
#include "reference/ReferenceWindow.h"
#include "store/Session.h"
#include "store/Sql.h"
#include "support/TestDatabase.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace {

QLineEdit* box(QWidget& window, const char* name) {
    return child<QLineEdit>(window, name);
}

// Writes a header dated today under dateColumn plus a single line. The header and the line carry
// the same amount, and every note is handled by 李四.
void addNote(const QString& header, const QString& lines, const QString& dateColumn,
             const char* number, const char* company, const char* item, double quantity,
             const char* amount) {
    Sql::insert(header, {{QStringLiteral("外委加工单编号"), number},
                         {dateColumn, QDate::currentDate()},
                         {QStringLiteral("委托公司"), company},
                         {QStringLiteral("经办人"), QStringLiteral("李四")},
                         {QStringLiteral("金额合计"), amount}});
    Sql::insert(lines, {{QStringLiteral("外委加工单编号"), number},
                        {QStringLiteral("物品编号"), item},
                        {QStringLiteral("物品名称"), QStringLiteral("法兰盘")},
                        {QStringLiteral("物品数量"), quantity},
                        {QStringLiteral("金额合计"), amount}});
}

class OutsourcingWindow : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        const QString issues = QStringLiteral("委托加工单主表");
        const QString receipts = QStringLiteral("委托加工入库单主表");
        const QString issueLines = QStringLiteral("委托加工单明细表");
        const QString receiptLines = QStringLiteral("委托加工入库单明细表");
        addNote(issues, issueLines, QStringLiteral("委托日期"), "00000001", "华东机加工", "0010001",
                10, "120");
        addNote(issues, issueLines, QStringLiteral("委托日期"), "00000002", "西北铸造", "0010001",
                3, "36");
        addNote(receipts, receiptLines, QStringLiteral("应收日期"), "00000007", "华东机加工",
                "0010002", 9.5, "142.5");
    }

    // Forwards to the shared runCommand with this fixture's modal script and the outsourcing
    // command registration.
    void runCommand(const char* caption, const char* windowClass,
                    const ModalScript::Handler& handler) {
        ::runCommand(modals, registerOutsourcingCommands, caption, windowClass, handler);
    }

    // Saves the preview that opens next as a PDF file and returns its text.
    QString expectPrintout(const char* name) {
        const QString pdf = dir_.filePath(QString::fromLatin1(name));
        modals.expect(QStringLiteral("ReportPreview"), [pdf](QDialog& preview) {
            ASSERT_TRUE(static_cast<ReportPreview&>(preview).savePdf(pdf));
        });
        // The path is returned at once, but the file is written only when the expected preview
        // opens, so its text can be read only after the click that prints.
        return pdf;
    }

    MessageRecorder messages;
    ModalScript modals;
};

TEST_F(OutsourcingWindow, ACompanyIsNumberedSavedWithItsLogRowAndTheThousandthRefused) {
    runCommand("委外公司管理", "TEnterWWUnitForm", [&](QDialog& window) {
        EditGrid* grid = static_cast<ReferenceWindow&>(window).grid();
        // Clicking BitBtn1 disables it until BitBtn2 saves the new row.
        click(window, "BitBtn1");
        EXPECT_FALSE(child<QPushButton>(window, "BitBtn1")->isEnabled());
        typeCell(grid, 0, QStringLiteral("公司名称"), QStringLiteral("华东机加工"));
        messages.expect(QStringLiteral("委外加工公司信息保存成功!可以按新增继续增加信息"));
        click(window, "BitBtn2");
        EXPECT_EQ(messages.shown().back().title, "提示信息");
        EXPECT_TRUE(child<QPushButton>(window, "BitBtn1")->isEnabled());
        EXPECT_EQ(unnamedControls(&window), "");

        // A row coded 999, added behind the window's back, makes the next BitBtn1 click refuse,
        // and the grid keeps its one row.
        Sql::insert(QStringLiteral("委托加工公司"),
                    {{QStringLiteral("公司编号"), QStringLiteral("999")}});
        messages.expect(QStringLiteral("编号已经用完(最大为999),不能再增加!"));
        click(window, "BitBtn1");
        EXPECT_EQ(grid->model()->rowCount(), 1);
    });
    EXPECT_EQ(rowCount(QStringLiteral("委托加工公司"),
                       QStringLiteral("公司编号 = '001' AND 公司名称 = '华东机加工'")),
              1);
    // Only the saved company is logged; the refused add leaves no log line.
    EXPECT_EQ(operationLogTexts().filter(QStringLiteral("委外")),
              QStringList{QStringLiteral("输入委外加公司,编号是:001")});
}

TEST_F(OutsourcingWindow, NotesAreFoundByCompanyOnBothTabsViewedAndPrinted) {
    QString pdf;
    // Checks the receipt view opened by double-clicking a receipt row, then prints that note.
    auto view = [&](QDialog& window) {
        EXPECT_EQ(window.windowTitle(), "委外加工入库单");
        EXPECT_EQ(child<QLabel>(window, "Label1")->text(), "委外入库单编号:");
        EXPECT_EQ(box(window, "cxTextEdit1")->text(), "00000007");
        EXPECT_EQ(box(window, "cxTextEdit2")->text(), QDate::currentDate().toString(Qt::ISODate));
        EXPECT_EQ(box(window, "cxTextEdit3")->text(), "华东机加工");
        EXPECT_EQ(child<DataGrid>(window, "DBGridEh1")->rowCount(), 1);
        // Set before BitBtn1 so that the preview it opens is saved.
        pdf = expectPrintout("receipt.pdf");
        click(window, "BitBtn1");
    };
    auto query = [&](QDialog& window) {
        auto* issues = child<DataGrid>(window, "DBGridEh1");
        auto* receipts = child<DataGrid>(window, "DBGridEh2");
        auto* tabs = child<QTabWidget>(window, "PageControl1");
        EXPECT_EQ(tabs->tabText(0), "委处加工出库单");
        // No search has run when the window opens, so the issue list starts empty.
        EXPECT_EQ(issues->rowCount(), 0);

        box(window, "cxTextEdit1")->setText(QStringLiteral("华东机加工"));
        click(window, "BitBtn1");
        ASSERT_EQ(issues->rowCount(), 1);
        EXPECT_EQ(issues->value(0, QStringLiteral("外委加工单编号")).toString(), "00000001");
        EXPECT_EQ(receipts->rowCount(), 1);
        // Footer column 5 holds the receipt amount 142.5, shown with two decimals.
        EXPECT_EQ(receipts->footerTexts().value(5), "142.50");

        // Both boxes typed by hand: nothing runs and the lists stay.
        box(window, "cxTextEdit2")->setText(QStringLiteral("王五"));
        click(window, "BitBtn1");
        EXPECT_EQ(issues->rowCount(), 1);
        box(window, "cxTextEdit1")->clear();
        click(window, "BitBtn1");
        // The handler 王五 on its own matches no note.
        EXPECT_EQ(issues->rowCount(), 0);
        box(window, "cxTextEdit2")->clear();
        click(window, "BitBtn1");
        // With both boxes empty, both issue notes are found.
        EXPECT_EQ(issues->rowCount(), 2);
        EXPECT_EQ(unnamedControls(&window), "");
        keepPicture(window, "outsourcing-query-window.png");

        tabs->setCurrentIndex(1);
        modals.expect(QStringLiteral("TShowWWInLibNoteForm"), view);
        doubleClickRow(receipts, 0);
        // 打印出库单 prints the current issue note.
        modals.expect(QStringLiteral("ReportPreview"));
        click(window, "BitBtn3");
    };

    runCommand("委外加工查询", "TFindWWNoteForm", query);

    const QString text = extractedText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("委外加工入库单"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("00000007"))) << text.toStdString();
    // The receipt's 142.5, written out in Chinese capital numerals.
    EXPECT_TRUE(text.contains(QStringLiteral("壹佰肆拾贰元伍角"))) << text.toStdString();
    // One query window, one receipt view, then the receipt's printout and the issue note's.
    EXPECT_EQ(modals.opened(), QStringList({"TFindWWNoteForm", "TShowWWInLibNoteForm",
                                            "ReportPreview", "ReportPreview"}));
}

TEST_F(OutsourcingWindow, StatisticsOfAPickedCompanyPrintOnlyAfterARunThatFoundRows) {
    // The operator name set here must appear in the printed report.
    Session::setOperatorName(QStringLiteral("王会计"));
    QString pdf;
    runCommand("委外加工统计", "TCountWWNoteForm", [&](QDialog& window) {
        messages.expect(QStringLiteral("请先进行统计然后再打印报表!"));
        // BitBtn1 prints and BitBtn3 runs the statistics; printing before any run is refused.
        click(window, "BitBtn1");
        box(window, "cxTextEdit2")->setText(QStringLiteral("王五"));
        click(window, "BitBtn3");
        messages.expect(QStringLiteral("没有统计数据可供打印输出!"));
        // A run that found no rows still leaves nothing to print.
        click(window, "BitBtn1");

        box(window, "cxTextEdit2")->setText(QStringLiteral("李四"));
        click(window, "BitBtn3");
        auto* grid = child<DataGrid>(window, "DBGridEh1");
        // 李四 handles every note: item 0010001 at two companies, and 0010002 at 华东机加工.
        ASSERT_EQ(grid->rowCount(), 3);

        // The company picker empties the handler box and hands the focus to 统计.
        Sql::insert(QStringLiteral("委托加工公司"),
                    {{QStringLiteral("公司编号"), QStringLiteral("001")},
                     {QStringLiteral("公司名称"), QStringLiteral("西北铸造")}});
        // The picker lists the company rows, so one row is inserted first, and the picker's first
        // row is chosen.
        modals.expect(QStringLiteral("TListWWUnitToCountForm"), [](QDialog& picker) {
            doubleClickRow(child<DataGrid>(picker, "DBGridEh1"), 0);
        });
        box(window, "cxTextEdit1")->setFocus();
        QTest::keyClick(box(window, "cxTextEdit1"), Qt::Key_F1);
        EXPECT_EQ(box(window, "cxTextEdit1")->text(), "西北铸造");
        EXPECT_EQ(box(window, "cxTextEdit2")->text(), "");
        EXPECT_EQ(window.focusWidget()->objectName(), "BitBtn3");
        click(window, "BitBtn3");
        // Only 西北铸造's issue note remains: 3 units for 36.
        ASSERT_EQ(grid->rowCount(), 1);
        EXPECT_EQ(unnamedControls(&window), "");
        keepPicture(window, "outsourcing-statistics-window.png");
        pdf = expectPrintout("statistics.pdf");
        click(window, "BitBtn1");
    });
    const QString text = extractedText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("委外加工统计表"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("王会计"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("36.00"))) << text.toStdString();
    // The other company's receipt must not appear in the report.
    EXPECT_FALSE(text.contains(QStringLiteral("142.50"))) << text.toStdString();
    // Only the two refusals were shown; the successful run and the print show no message.
    EXPECT_EQ(messages.shown().size(), 2u);
}

} // namespace
