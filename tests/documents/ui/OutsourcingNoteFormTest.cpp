/*
 * Tests the outsourcing issue and receipt windows from header entry to posting and printing. It
 * uses the window fixture plus one outsourcing company. `enterLine` scripts the kind's own entry
 * window through its descriptor and opens it with F1. `printed` saves the print preview of the
 * last posted note as a PDF and returns its text. The issue test also covers the due-date rule,
 * and the receipt test covers the warehouse-first rule and the stock cost.
 */
#include "DocumentWindowFixture.h"
#include "PdfText.h"

#include "documents/ui/DocumentForm.h"
#include "documents/ui/DocumentWindows.h"
#include "platform/printing/ReportPreview.h"
#include "platform/widgets/support/GridDriver.h"
#include "platform/widgets/support/ScriptedUi.h"
#include "platform/widgets/support/WindowActions.h"
#include "store/Sql.h"

#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>

namespace {

const QDate Today = QDate::currentDate();

// Gives the date a given number of days from today in ISO form; for example, `day(2)` is the day
// after tomorrow.
QString day(int daysFromToday) {
    return Today.addDays(daysFromToday).toString(Qt::ISODate);
}

class OutsourcingNoteWindow : public DocumentWindowFixture {
protected:
    void SetUp() override {
        DocumentWindowFixture::SetUp();
        // This company is the only row the company picker offers, so row 0 chooses it.
        Sql::insert(QStringLiteral("委托加工公司"),
                    {{QStringLiteral("公司编号"), QStringLiteral("001")},
                     {QStringLiteral("公司名称"), QStringLiteral("精工电镀厂")}});
    }

    // F1 in the grid, the first item of the first category, the price when typed, the
    // quantity, 保存.
    void enterLine(DocumentForm& form, const char* price, const char* quantity) {
        const LineEntryDescriptor& entry = form.descriptor().lineEntry;
        // `entry` is captured by reference. It lives in the form's descriptor and stays valid
        // while the modal runs inside the F1 key click.
        modals.expect(entry.className, [&entry, price, quantity](QDialog& window) {
            child<DataGrid>(window, "DBGrid1")->setCurrentRow(0);
            doubleClickRow(child<DataGrid>(window, "DBGrid2"), 0);
            if (price)
                window.findChild<QLineEdit*>(entry.priceBox)->setText(QString::fromUtf8(price));
            window.findChild<QLineEdit*>(entry.quantityBox)->setText(QString::fromUtf8(quantity));
            click(window, "BitBtn2");
        });
        QTest::keyClick(child<DataGrid>(form, "DBGridEh1")->view(), Qt::Key_F1);
    }

    // 打印 of the last posted note, saved as a PDF; its text.
    QString printed(DocumentForm& form) {
        const QString pdf = dir_.filePath(QStringLiteral("note.pdf"));
        modals.expect(QStringLiteral("ReportPreview"), [&](QDialog& preview) {
            // A failed `ASSERT` here returns only from the handler, not from the test.
            ASSERT_TRUE(static_cast<ReportPreview&>(preview).savePdf(pdf));
        });
        click(form, "BitBtn3");
        return extractedText(pdf);
    }

    MessageRecorder messages;
    ModalScript modals;
};

TEST_F(OutsourcingNoteWindow, MaterialIsSentOutWithAChosenCompanyAndADueDate) {
    addStock("0010001", "一库", 10, "25", 2.5);
    auto form = open(DocumentWindows::outsourcingIssueNote());
    auto* due = child<QLineEdit>(*form, "cxDateEdit2");
    // A new outsourcing issue note is due two days from today.
    EXPECT_EQ(due->text(), day(2));

    // The company list of the maintenance window; a double-click chooses.
    modals.expect(QStringLiteral("TListWWUnitToWWOutLibForm"), [](QDialog& picker) {
        EXPECT_TRUE(picker.findChild<QPushButton*>(QStringLiteral("BitBtn1")));
        // The company list in this picker is an `EditGrid`. The double-click goes to the view of
        // its part 0.
        doubleClickRow(child<EditGrid>(picker, "DBGridEh1")->viewOf(0), 0);
    });
    QTest::keyClick(child<QLineEdit>(*form, "cxTextEdit2"), Qt::Key_F1);
    activate(*form);
    EXPECT_EQ(child<QLineEdit>(*form, "cxTextEdit2")->text(), "精工电镀厂");
    // Choosing a company moves focus to the due-date box.
    EXPECT_EQ(QApplication::focusWidget(), due);

    due->setText(day(0));
    messages.expect(QStringLiteral("收料日期不正确,请重新输入!!"));
    // A due date of today is refused on Tab and keeps the focus. Five days ahead is then accepted
    // and stored in `应收日期`.
    QTest::keyClick(due, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), due);
    due->setText(day(5));

    // F1 in 摘要 opens the read-only list of phrases, which moves on to the warehouse; a
    // double-click opens the summary picker where phrases are kept.
    Sql::insert(QStringLiteral("帐务摘要"), {{QStringLiteral("帐务摘要"), QStringLiteral("电镀")}});
    // F1 in the summary box lists the `帐务摘要` phrases. Choosing one fills the box and moves focus
    // to the warehouse box.
    modals.expect(QStringLiteral("TListBessToWWOutLibForm"),
                  [](QDialog& list) { doubleClickRow(child<DataGrid>(list, "DBGridEh1"), 0); });
    QTest::keyClick(child<QLineEdit>(*form, "cxTextEdit6"), Qt::Key_F1);
    activate(*form);
    EXPECT_EQ(child<QLineEdit>(*form, "cxTextEdit6")->text(), "电镀");
    EXPECT_EQ(QApplication::focusWidget(), child<QLineEdit>(*form, "cxTextEdit7"));
    modals.expect(QStringLiteral("TListBinessNoteForm"));
    QTest::mouseDClick(child<QLineEdit>(*form, "cxTextEdit6"), Qt::LeftButton);
    activate(*form);

    child<QLineEdit>(*form, "cxTextEdit7")->setText(QStringLiteral("一库"));
    enterLine(*form, nullptr, "4");
    keepPicture(*form, "outsourcing-issue-note.png");
    click(*form, "BitBtn1");

    // Issuing 4 from the stock of 10 leaves 6.
    EXPECT_DOUBLE_EQ(stock("0010001", "一库")->quantity, 6);
    EXPECT_EQ(Sql::scalar(QStringLiteral("SELECT 应收日期 FROM 委托加工单主表")).toString(),
              day(5));
    EXPECT_EQ(child<QLineEdit>(*form, "cxTextEdit1")->text(), "00000002");
    // After a post the next note's due date is one day from today, not two.
    EXPECT_EQ(due->text(), day(1)); // the next note is due a day sooner than a first one
    EXPECT_TRUE(child<QLineEdit>(*form, "cxTextEdit2")->text().isEmpty());

    const QString text = printed(*form);
    EXPECT_TRUE(text.contains(QStringLiteral("00000001"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("精工电镀厂"))) << text.toStdString();
    click(*form, "BitBtn4");
}

TEST_F(OutsourcingNoteWindow, ProcessedGoodsAreReceivedIntoTheChosenWarehouse) {
    auto form = open(DocumentWindows::outsourcingReceiptNote());
    child<QLineEdit>(*form, "cxTextEdit2")->setText(QStringLiteral("精工电镀厂"));

    // F1 in the grid before a warehouse is chosen is refused with a message.
    messages.expect(QStringLiteral("请先双击选择收料仓库,谢谢!"));
    QTest::keyClick(child<DataGrid>(*form, "DBGridEh1")->view(), Qt::Key_F1);
    modals.expect(QStringLiteral("TListBoxToWWInLibForm1"),
                  [](QDialog& picker) { doubleClickRow(child<DataGrid>(picker, "DBGridEh1"), 0); });
    QTest::keyClick(child<QLineEdit>(*form, "cxTextEdit7"), Qt::Key_F1);
    EXPECT_EQ(child<QLineEdit>(*form, "cxTextEdit7")->text(), "一库");

    enterLine(*form, "12.5", "4");
    keepPicture(*form, "outsourcing-receipt-note.png");
    click(*form, "BitBtn1");

    // The receipt adds quantity 4 at total cost 50, from price 12.5 times 4. `实收数量` in the header
    // is also 4.
    const StockState received = *stock("0010001", "一库");
    EXPECT_DOUBLE_EQ(received.quantity, 4);
    EXPECT_EQ(received.totalCost, *Money::parse(QStringLiteral("50")));
    EXPECT_EQ(Sql::scalar(QStringLiteral("SELECT 实收数量 FROM 委托加工入库单主表")).toDouble(), 4);
    EXPECT_EQ(child<QLineEdit>(*form, "cxTextEdit1")->text(), "00000002");

    const QString text = printed(*form);
    EXPECT_TRUE(text.contains(QStringLiteral("00000001"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("精工电镀厂"))) << text.toStdString();
    click(*form, "BitBtn4");
}

} // namespace
