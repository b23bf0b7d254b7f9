/*
 * Drives the document windows the way a user would, through typed boxes, the F1, F2, Tab and Esc
 * keys, and button clicks. It then checks the boxes, the grid and the database tables.
 * `ModalScript` answers each modal window by its class name, and `MessageRecorder` answers each
 * message box by its text. Both must be told what to expect before the key or click that opens the
 * window or message. The fixture adds one department to the item, category and warehouse that
 * `DocumentWindowFixture` prepares.
 */
#include "DocumentWindowFixture.h"

#include "documents/ui/DocumentForm.h"
#include "documents/ui/DocumentWindows.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/support/ScriptedUi.h"
#include "platform/widgets/support/WindowActions.h"
#include "store/Sql.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

namespace {

// Focus comes first, so a later focus change counts as leaving this box. `setModified` comes after
// `setText`, because `QLineEdit::setText` resets the modified flag and the box would otherwise
// look untouched.
void type(QWidget& window, const char* box, const QString& text) {
    QLineEdit* edit = child<QLineEdit>(window, box);
    edit->setFocus();
    edit->setText(text); // typed keys cannot carry Chinese text
    edit->setModified(true);
}

// Each test gets its own recorder and script. Expectations do not leak between tests.
class DocumentWindow : public DocumentWindowFixture {
protected:
    void SetUp() override {
        DocumentWindowFixture::SetUp();
        // This department is the one row the unit picker can offer. The picker test later expects
        // its name in the posted header.
        Sql::insert(QStringLiteral("部门信息"),
                    {{QStringLiteral("单位编号"), QStringLiteral("001")},
                     {QStringLiteral("单位名称"), QStringLiteral("生产一车间")}});
    }

    // Adds one line through the line-entry window: the first item of the first category.
    static ModalScript::Handler enterLine(const char* price, const char* quantity) {
        // Captures the two pointers by value. They point at string literals, so they stay valid
        // until the modal runs.
        return [=](QDialog& entry) {
            auto* categories = child<DataGrid>(entry, "DBGrid1");
            // Row 0 of the category grid, then row 0 of the item grid, selects the single item
            // `0010001` the fixture added.
            categories->setCurrentRow(0);
            doubleClickRow(child<DataGrid>(entry, "DBGrid2"), 0);
            // The price and quantity boxes have different object names in each kind of entry
            // window. They are looked up through the owning form's descriptor rather than
            // hard-coded.
            const auto& descriptor =
                static_cast<DocumentForm*>(entry.parentWidget())->descriptor().lineEntry;
            // A null price leaves the price box as the window filled it. The outbound test relies
            // on this to get the stock's average of 2.5.
            if (price) {
                auto* priceBox = entry.findChild<QLineEdit*>(descriptor.priceBox);
                priceBox->setText(QString::fromUtf8(price));
            }
            entry.findChild<QLineEdit*>(descriptor.quantityBox)
                ->setText(QString::fromUtf8(quantity));
            keepPicture(entry, "inbound-line-entry.png");
            // `BitBtn2` is the entry window's save button. Clicking it stores the line and returns
            // to the document window.
            QTest::mouseClick(child<QPushButton>(entry, "BitBtn2"), Qt::LeftButton);
        };
    }

    // The title of the last message shown; empty when none was.
    QString lastTitle() const {
        return messages.shown().empty() ? QString() : messages.shown().back().title;
    }

    MessageRecorder messages;
    ModalScript modals;
};

// A fresh database numbers the first note `00000001`. Posting stays disabled until a line exists.
TEST_F(DocumentWindow, AnInboundNoteIsEnteredPostedAndTheWindowMovesOn) {
    auto form = open(DocumentWindows::inboundNote());
    EXPECT_EQ(child<QLineEdit>(*form, "cxTextEdit1")->text(), "00000001");
    EXPECT_EQ(child<QLineEdit>(*form, "cxTextEdit3")->text(), "系统管理员");
    EXPECT_FALSE(child<QPushButton>(*form, "BitBtn1")->isEnabled());

    // The supplier name contains an apostrophe, and it is read back unchanged from `入库单主表` after
    // posting.
    type(*form, "cxTextEdit2", QStringLiteral("O'Hara 供应"));
    child<QComboBox>(*form, "cxComboBox1")->setEditText(QStringLiteral("外购物品入库"));
    type(*form, "cxTextEdit7", QStringLiteral("01"));
    auto* grid = child<DataGrid>(*form, "DBGridEh1");
    // Moving focus from the warehouse box into the grid turns the code `01` into the warehouse
    // name via the fixture's `仓库信息表` row.
    grid->view()->setFocus(); // leaving the warehouse box resolves its code
    EXPECT_EQ(child<QLineEdit>(*form, "cxTextEdit7")->text(), "一库");

    modals.expect(QStringLiteral("TEnterProduceToInLibForm2"), enterLine("12.5", "4"));
    QTest::keyClick(grid->view(), Qt::Key_F1);
    EXPECT_EQ(grid->rowCount(), 1);
    // Footer column 6 sums the line amounts: price 12.5 times quantity 4 gives `50.00`.
    EXPECT_EQ(grid->footerTexts().value(6), "50.00");
    ASSERT_TRUE(child<QPushButton>(*form, "BitBtn1")->isEnabled());
    keepPicture(*form, "inbound-note.png");

    // A successful post adds the stock and advances the number. It clears the grid, supplier and
    // warehouse, and disables posting, while the document type and the operator box carry over.
    QTest::mouseClick(child<QPushButton>(*form, "BitBtn1"), Qt::LeftButton);
    EXPECT_EQ(stock("0010001", "一库")->quantity, 4);
    EXPECT_EQ(Sql::scalar(QStringLiteral("SELECT 交货单位 FROM 入库单主表")).toString(),
              "O'Hara 供应");
    EXPECT_EQ(child<QLineEdit>(*form, "cxTextEdit1")->text(), "00000002");
    EXPECT_EQ(grid->rowCount(), 0);
    EXPECT_FALSE(child<QPushButton>(*form, "BitBtn1")->isEnabled());
    EXPECT_TRUE(child<QLineEdit>(*form, "cxTextEdit2")->text().isEmpty());
    EXPECT_TRUE(child<QLineEdit>(*form, "cxTextEdit7")->text().isEmpty());
    EXPECT_EQ(child<QComboBox>(*form, "cxComboBox1")->currentText(), "外购物品入库");
    EXPECT_EQ(child<QLineEdit>(*form, "cxTextEdit3")->text(), "系统管理员");

    // `BitBtn3` prints the note just posted. The handler gives the preview a fixed size before
    // taking its screenshot.
    modals.expect(QStringLiteral("ReportPreview"), [](QDialog& preview) {
        preview.resize(900, 700);
        QApplication::processEvents();
        keepPicture(preview, "inbound-note-preview.png");
    });
    QTest::mouseClick(child<QPushButton>(*form, "BitBtn3"), Qt::LeftButton);

    // With nothing unsaved, exit asks no question. The form may be deleted on close, hence the
    // `QPointer` null check.
    QTest::mouseClick(child<QPushButton>(*form, "BitBtn4"), Qt::LeftButton); // no question
    EXPECT_TRUE(form.isNull() || !form->isVisible());
}

TEST_F(DocumentWindow, AFailedPostingLeavesTheWindowAsItWas) {
    // The outbound note needs a stock row to price the line. The average 2.5 is what the entry
    // window fills in when no price is typed.
    addStock("0010001", "一库", 10, "25", 2.5);
    auto form = open(DocumentWindows::outboundNote());
    child<QLineEdit>(*form, "cxTextEdit7")->setText(QStringLiteral("一库"));
    auto* grid = child<DataGrid>(*form, "DBGridEh1");
    Sql::insert(QStringLiteral("物品库存表"),
                {{QStringLiteral("物品编号"), QStringLiteral("0010002")},
                 {QStringLiteral("物品类别"), QStringLiteral("五金")},
                 {QStringLiteral("仓库"), QStringLiteral("一库")}});
    modals.expect(QStringLiteral("TEnterProduceToOutLibForm2"), enterLine(nullptr, "3"));
    QTest::keyClick(grid->view(), Qt::Key_F1);
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_DOUBLE_EQ(grid->value(0, QStringLiteral("物品单价")).toDouble(), 2.5);
    // Removing the stock row after the line is entered makes the post fail at the stock step.
    Sql::exec(QStringLiteral("DELETE FROM 物品库存表 WHERE 物品编号 = '0010001'"));

    // The failed post shows a warning and leaves everything as before. The number, line, post
    // button and warehouse are unchanged, and no header row is written to `出库单主表`.
    messages.expect(QStringLiteral("数据出现严重错误,请与软件供应商联系!"));
    QTest::mouseClick(child<QPushButton>(*form, "BitBtn1"), Qt::LeftButton);
    EXPECT_EQ(messages.shown().back().title, "警告信息");
    EXPECT_EQ(child<QLineEdit>(*form, "cxTextEdit1")->text(), "00000001");
    EXPECT_EQ(grid->rowCount(), 1);
    EXPECT_TRUE(child<QPushButton>(*form, "BitBtn1")->isEnabled());
    EXPECT_EQ(child<QLineEdit>(*form, "cxTextEdit7")->text(), "一库");
    EXPECT_EQ(rowCount(QStringLiteral("出库单主表")), 0);

    // Exit with unposted lines asks first. Answering no keeps the window open; answering yes
    // closes it and deletes the lines from `出库单明细表`.
    messages.expect(QStringLiteral("数据还没有保存,真的要退出吗？"), false);
    QTest::mouseClick(child<QPushButton>(*form, "BitBtn4"), Qt::LeftButton);
    ASSERT_FALSE(form.isNull());
    EXPECT_TRUE(form->isVisible());
    messages.expect(QStringLiteral("数据还没有保存,真的要退出吗？"), true);
    QTest::mouseClick(child<QPushButton>(*form, "BitBtn4"), Qt::LeftButton);
    EXPECT_EQ(rowCount(QStringLiteral("出库单明细表")), 0);
}

TEST_F(DocumentWindow, GuardsOfTheLineCommands) {
    auto form = open(DocumentWindows::inboundNote());
    auto* grid = child<DataGrid>(*form, "DBGridEh1");
    // No modal expectation is registered, so F2 with no current line must not open the entry
    // window.
    QTest::keyClick(grid->view(), Qt::Key_F2); // no current line: nothing opens
    messages.expect(QStringLiteral("请先双击选择收料仓库,谢谢!"));
    // F1 is refused until a warehouse is chosen. `BitBtn2` on an empty grid is refused with a
    // warning.
    QTest::keyClick(grid->view(), Qt::Key_F1);
    messages.expect(QStringLiteral("没有记录可以删除了,请查清楚!"));
    QTest::mouseClick(child<QPushButton>(*form, "BitBtn2"), Qt::LeftButton);
    EXPECT_EQ(messages.shown().back().title, "警告信息");
    form->close();
}

// The trailing space in the second warehouse still matches the first. The refusal empties the box
// just set.
TEST_F(DocumentWindow, TheTransferRefusesOneWarehouseAsBothEnds) {
    auto form = open(DocumentWindows::transferNote());
    child<QLineEdit>(*form, "cxTextEdit2")->setText(QStringLiteral("一库"));
    messages.expect(QStringLiteral("调出仓库,调入仓库不能一样!"));
    child<QLineEdit>(*form, "cxTextEdit7")->setText(QStringLiteral("一库 "));
    EXPECT_TRUE(child<QLineEdit>(*form, "cxTextEdit7")->text().isEmpty());
    form->close();
}

// F1 in each header box opens that box's own picker. Double-clicking row 0 fills the warehouse.
// The unit picker is only checked for its title, and the summary picker is closed without a
// choice.
TEST_F(DocumentWindow, BoxesOpenTheirPickers) {
    auto form = open(DocumentWindows::outboundNote());
    modals.expect(QStringLiteral("TListBoxToOutLibForm"),
                  [](QDialog& picker) { doubleClickRow(child<DataGrid>(picker, "DBGridEh1"), 0); });
    QTest::keyClick(child<QLineEdit>(*form, "cxTextEdit7"), Qt::Key_F1);
    EXPECT_EQ(child<QLineEdit>(*form, "cxTextEdit7")->text(), "一库");
    modals.expect(QStringLiteral("TListDeptInfoForm"),
                  [](QDialog& picker) { EXPECT_EQ(picker.windowTitle(), "领用单位清单"); });
    QTest::keyClick(child<QLineEdit>(*form, "cxTextEdit2"), Qt::Key_F1);
    modals.expect(QStringLiteral("TListBinessNoteForm"));
    QTest::keyClick(child<QLineEdit>(*form, "cxTextEdit6"), Qt::Key_F1);
    form->close();
}

// Opens every registered window kind in turn. Each closes before the next opens, and each starts
// at number `00000001` on the empty database.
TEST_F(DocumentWindow, EveryKindOpensWithItsCaptionAndFirstNumber) {
    for (const DocumentWindowDescriptor* descriptor : DocumentWindows::all()) {
        SCOPED_TRACE(descriptor->className.toStdString());
        auto form = open(*descriptor);
        EXPECT_EQ(form->objectName(), descriptor->className);
        EXPECT_EQ(form->windowTitle(), descriptor->caption);
        EXPECT_EQ(child<QLineEdit>(*form, "cxTextEdit1")->text(), "00000001");
        form->close();
    }
}

const QString Unsaved = QStringLiteral("数据还没有保存,真的要退出吗？");

// Lines are written to `入库单明细表` when entered, before posting. After Esc with the answer no the
// line is still there; with yes it is removed.
TEST_F(DocumentWindow, EscAsksLikeExitAndRemovesTheUnpostedLinesOnYes) {
    auto form = open(DocumentWindows::inboundNote());
    child<QLineEdit>(*form, "cxTextEdit7")->setText(QStringLiteral("一库"));
    auto* grid = child<DataGrid>(*form, "DBGridEh1");
    modals.expect(QStringLiteral("TEnterProduceToInLibForm2"), enterLine("2", "3"));
    QTest::keyClick(grid->view(), Qt::Key_F1);
    ASSERT_EQ(grid->rowCount(), 1);

    messages.expect(Unsaved, false);
    QTest::keyClick(grid->view(), Qt::Key_Escape);
    EXPECT_EQ(lastTitle(), "警告信息");
    ASSERT_FALSE(form.isNull());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(rowCount(QStringLiteral("入库单明细表")), 1);

    messages.expect(Unsaved, true);
    QTest::keyClick(grid->view(), Qt::Key_Escape);
    EXPECT_TRUE(form.isNull() || !form->isVisible());
    EXPECT_EQ(rowCount(QStringLiteral("入库单明细表")), 0);
}

// The two lines have no header, as after an interrupted run. The window opens on `00000001` with
// its line, and posting is enabled at once.
TEST_F(DocumentWindow, LinesLeftUnderTheNumberAreUnsavedWork) {
    addLine(DocumentKinds::inboundNote(), QStringLiteral("00000001"), QStringLiteral("0010001"), 2,
            3); // left by a run that was killed during line entry
    addLine(DocumentKinds::inboundNote(), QStringLiteral("00000002"), QStringLiteral("0010001"), 2,
            4);
    auto form = open(DocumentWindows::inboundNote());
    EXPECT_EQ(child<DataGrid>(*form, "DBGridEh1")->rowCount(), 1);
    EXPECT_TRUE(child<QPushButton>(*form, "BitBtn1")->isEnabled());

    type(*form, "cxTextEdit7", QStringLiteral("一库"));
    click(*form, "BitBtn1");
    // Posting the leftover line of `00000001` adds its quantity 3 to the stock.
    EXPECT_EQ(stock("0010001", "一库")->quantity, 3);
    EXPECT_EQ(child<QLineEdit>(*form, "cxTextEdit1")->text(), "00000002");
    // The next number `00000002` already has a line waiting, so posting is enabled again straight
    // after the post.
    EXPECT_TRUE(child<QPushButton>(*form, "BitBtn1")->isEnabled()); // its lines are waiting

    messages.expect(Unsaved, true);
    click(*form, "BitBtn4");
    EXPECT_TRUE(form.isNull() || !form->isVisible());
    // Exit with yes removes the waiting lines under `00000002` as unsaved work.
    EXPECT_EQ(rowCount(QStringLiteral("入库单明细表"), QStringLiteral("入库单编号 = '00000002'")),
              0);
}

// With `99999998` already used, the next number is `99999999`. That number posts normally, after
// which the number box is empty and posting is disabled.
TEST_F(DocumentWindow, TheLastNumberPostsAsUsualAndThenNoLineIsTaken) {
    Sql::insert(QStringLiteral("入库单主表"),
                {{QStringLiteral("入库单编号"), QStringLiteral("99999998")}});
    auto form = open(DocumentWindows::inboundNote());
    EXPECT_EQ(child<QLineEdit>(*form, "cxTextEdit1")->text(), "99999999");
    child<QLineEdit>(*form, "cxTextEdit7")->setText(QStringLiteral("一库"));
    auto* grid = child<DataGrid>(*form, "DBGridEh1");
    modals.expect(QStringLiteral("TEnterProduceToInLibForm2"), enterLine("2", "3"));
    QTest::keyClick(grid->view(), Qt::Key_F1);

    click(*form, "BitBtn1"); // no message: a posting like any other
    EXPECT_EQ(rowCount(QStringLiteral("入库单主表"), QStringLiteral("入库单编号 = '99999999'")), 1);
    EXPECT_TRUE(child<QLineEdit>(*form, "cxTextEdit1")->text().isEmpty());
    EXPECT_FALSE(child<QPushButton>(*form, "BitBtn1")->isEnabled());
    EXPECT_EQ(grid->rowCount(), 0);

    child<QLineEdit>(*form, "cxTextEdit7")->setText(QStringLiteral("一库"));
    messages.expect(QStringLiteral("编号已经用完(最大为99999999),不能再增加!"));
    // No modal is expected: F1 is refused at the last number before the entry window opens.
    QTest::keyClick(grid->view(), Qt::Key_F1); // refused before the line-entry window opens
    EXPECT_EQ(lastTitle(), "警告信息");

    click(*form, "BitBtn4"); // nothing unsaved: no question
    EXPECT_TRUE(form.isNull() || !form->isVisible());
    // Exit asks nothing. The posted note's line stays in `入库单明细表`.
    EXPECT_EQ(rowCount(QStringLiteral("入库单明细表")), 1);
}

TEST_F(DocumentWindow, AnUnknownUnitPutsTheLinesAwayUntilAPickerHasBeenOpen) {
    addStock("0010001", "一库", 10, "25", 2.5);
    auto form = open(DocumentWindows::outboundNote());
    child<QLineEdit>(*form, "cxTextEdit7")->setText(QStringLiteral("一库"));
    auto* grid = child<DataGrid>(*form, "DBGridEh1");
    modals.expect(QStringLiteral("TEnterProduceToOutLibForm2"), enterLine(nullptr, "3"));
    QTest::keyClick(grid->view(), Qt::Key_F1);
    // Gives the form back the activation after the modal closes, so later focus moves in it behave
    // as for a user.
    activate(*form);

    auto* unit = child<QLineEdit>(*form, "cxTextEdit2");
    // Leaving the unit box with a name no department has clears it and keeps the focus there. The
    // lines disappear from the grid and posting finds nothing to save.
    type(*form, "cxTextEdit2", QStringLiteral("无此单位"));
    messages.expect(QStringLiteral("没有找到你所输入的单位信息，请按F1从清单查找或增加！"));
    QTest::keyClick(unit, Qt::Key_Tab);
    EXPECT_TRUE(unit->text().isEmpty());
    EXPECT_TRUE(unit->hasFocus());
    EXPECT_EQ(grid->rowCount(), 0);

    messages.expect(QStringLiteral("请输入入库物品的资料然后本按钮保存!"));
    click(*form, "BitBtn1");
    EXPECT_EQ(lastTitle(), "提示信息");
    EXPECT_EQ(rowCount(QStringLiteral("出库单主表")), 0);

    modals.expect(QStringLiteral("TListDeptInfoForm"),
                  [](QDialog& picker) { doubleClickRow(child<DataGrid>(picker, "DBGridEh1"), 0); });
    // Once the unit picker has been open and a department chosen, the lines come back. The post
    // stores the chosen department's name.
    QTest::keyClick(unit, Qt::Key_F1);
    activate(*form);
    EXPECT_EQ(grid->rowCount(), 1);
    click(*form, "BitBtn1");
    EXPECT_EQ(Sql::scalar(QStringLiteral("SELECT 领料部门 FROM 出库单主表")).toString(),
              "生产一车间");
}

// The typed text is checked only when focus moves to another control of the form. Opening a picker
// with F1 or a double-click, or activating another top-level window, does not clear an unknown
// name.
TEST_F(DocumentWindow, OpeningAPickerOrAnotherApplicationIsNotLeavingTheBox) {
    auto form = open(DocumentWindows::outboundNote());
    auto* warehouse = child<QLineEdit>(*form, "cxTextEdit7");
    auto* unit = child<QLineEdit>(*form, "cxTextEdit2");
    // A picker takes the focus as it opens; the box keeps what was typed until a choice.
    type(*form, "cxTextEdit7", QStringLiteral("无此仓库"));
    modals.expect(QStringLiteral("TListBoxToOutLibForm"), [warehouse](QDialog& picker) {
        // Inside the picker, with focus gone from the form, the unmatched warehouse text is still
        // there until a row is chosen.
        activate(picker);
        EXPECT_EQ(warehouse->text(), "无此仓库");
        doubleClickRow(child<DataGrid>(picker, "DBGridEh1"), 0);
    });
    QTest::keyClick(warehouse, Qt::Key_F1);
    EXPECT_EQ(warehouse->text(), "一库");
    activate(*form);
    type(*form, "cxTextEdit2", QStringLiteral("无此单位"));
    modals.expect(QStringLiteral("TListDeptInfoForm"), [](QDialog& picker) { activate(picker); });
    QTest::mouseDClick(unit, Qt::LeftButton);
    EXPECT_EQ(unit->text(), "无此单位");
    activate(*form);

    QWidget otherApplication;
    otherApplication.show();
    activate(otherApplication);
    EXPECT_EQ(unit->text(), "无此单位");

    activate(*form);
    ASSERT_TRUE(unit->hasFocus());
    messages.expect(QStringLiteral("没有找到你所输入的单位信息，请按F1从清单查找或增加！"));
    // Tab into another control of the same form is what triggers the check and clears the box.
    QTest::keyClick(unit, Qt::Key_Tab); // leaving for another control is checked
    EXPECT_TRUE(unit->text().isEmpty());
    form->close();
}

// The outgoing warehouse is picked second here, whereas the earlier transfer test set it first. In
// both orders it is `cxTextEdit7` that gets emptied.
TEST_F(DocumentWindow, TheTransferRefusesOneWarehouseAtBothEndsInEitherOrder) {
    auto form = open(DocumentWindows::transferNote());
    const auto pickFirst = [](QDialog& picker) {
        doubleClickRow(child<DataGrid>(picker, "DBGridEh1"), 0);
    };
    modals.expect(QStringLiteral("TListLibBoxToAttmper2Form"), pickFirst);
    QTest::keyClick(child<QLineEdit>(*form, "cxTextEdit7"), Qt::Key_F1);
    EXPECT_EQ(child<QLineEdit>(*form, "cxTextEdit7")->text(), "一库");

    messages.expect(QStringLiteral("调出仓库,调入仓库不能一样!"));
    modals.expect(QStringLiteral("TListLibBoxToAttmperForm"), pickFirst);
    QTest::keyClick(child<QLineEdit>(*form, "cxTextEdit2"), Qt::Key_F1);
    EXPECT_EQ(lastTitle(), "警告信息");
    EXPECT_EQ(child<QLineEdit>(*form, "cxTextEdit2")->text(), "一库");
    EXPECT_TRUE(child<QLineEdit>(*form, "cxTextEdit7")->text().isEmpty());
    form->close();
}

// The quantity box drops letters and a second decimal point, so `-1.5.2x` becomes `-1.52`. The
// price box also drops the minus, so `-3.2a5` becomes `3.25`; the stored line keeps both values.
TEST_F(DocumentWindow, PriceAndQuantityBoxesTakeOnlyWhatANumberCanBe) {
    auto form = open(DocumentWindows::inboundNote());
    child<QLineEdit>(*form, "cxTextEdit7")->setText(QStringLiteral("一库"));
    modals.expect(QStringLiteral("TEnterProduceToInLibForm2"), [](QDialog& entry) {
        child<DataGrid>(entry, "DBGrid1")->setCurrentRow(0);
        doubleClickRow(child<DataGrid>(entry, "DBGrid2"), 0);
        auto* price = child<QLineEdit>(entry, "DBEdit6");
        auto* quantity = child<QLineEdit>(entry, "DBEdit7");
        QTest::keyClicks(quantity, "abc");
        EXPECT_TRUE(quantity->text().isEmpty());
        QTest::keyClicks(quantity, "-1.5.2x");
        EXPECT_EQ(quantity->text(), "-1.52");
        QTest::keyClicks(price, "-3.2a5");
        EXPECT_EQ(price->text(), "3.25");
        click(entry, "BitBtn2");
    });
    QTest::keyClick(child<DataGrid>(*form, "DBGridEh1")->view(), Qt::Key_F1);
    const DocumentLine line = DocumentLines::list(DocumentKinds::inboundNote(), "00000001").at(0);
    EXPECT_DOUBLE_EQ(line.quantity, -1.52);
    EXPECT_DOUBLE_EQ(line.price, 3.25);
    messages.expect(Unsaved, true);
    form->close();
}

// The transfer entry window compares the quantity with the 10 in stock. Return on 12 warns and
// keeps focus in the box. Return on 4 moves focus to the save button.
TEST_F(DocumentWindow, LeavingTheQuantityMovesOnToSaveUnlessTheStockRefusesIt) {
    addStock("0010001", "一库", 10, "25", 2.5);
    auto form = open(DocumentWindows::transferNote());
    child<QLineEdit>(*form, "cxTextEdit2")->setText(QStringLiteral("一库"));
    // Captures `this` so the handler can register a message expectation while the modal is
    // running.
    modals.expect(QStringLiteral("TEnterProduceToAttemperLib1Form"), [this](QDialog& entry) {
        activate(entry);
        child<DataGrid>(entry, "DBGrid1")->setCurrentRow(0);
        doubleClickRow(child<DataGrid>(entry, "DBGrid2"), 0);
        auto* quantity = child<QLineEdit>(entry, "cxDBTextEdit9");
        ASSERT_TRUE(quantity->hasFocus());
        QTest::keyClicks(quantity, "12");
        messages.expect(QStringLiteral("调拨数量大于库存数量,请查清楚!"));
        QTest::keyClick(quantity, Qt::Key_Return);
        EXPECT_TRUE(quantity->hasFocus());
        quantity->clear();
        QTest::keyClicks(quantity, "4");
        QTest::keyClick(quantity, Qt::Key_Return);
        EXPECT_TRUE(child<QPushButton>(entry, "BitBtn2")->hasFocus());
        // The box shows `10.0000`, the same value as the 10 in stock, with four decimals.
        EXPECT_EQ(child<QLineEdit>(entry, "cxDBTextEdit10")->text(), "10.0000");
    });
    QTest::keyClick(child<DataGrid>(*form, "DBGridEh1")->view(), Qt::Key_F1);
    form->close();
}

// F2 edits the current line. Saving writes the new quantity 5 to the grid but keeps the entry
// window open with the quantity box emptied.
TEST_F(DocumentWindow, AChangedLineLeavesTheLineEntryWindowOpen) {
    addLine(DocumentKinds::directIssueNote(), QStringLiteral("00000001"), QStringLiteral("0010001"),
            2, 3);
    auto form = open(DocumentWindows::directIssueNote());
    auto* grid = child<DataGrid>(*form, "DBGridEh1");
    grid->setCurrentRow(0);
    modals.expect(QStringLiteral("TEnterProduceToDirectNoteForm"), [](QDialog& entry) {
        auto* quantity = child<QLineEdit>(entry, "cxDBTextEdit9");
        quantity->setText(QStringLiteral("5"));
        click(entry, "BitBtn2");
        EXPECT_TRUE(entry.isVisible());
        EXPECT_TRUE(quantity->text().isEmpty());
    });
    QTest::keyClick(grid->view(), Qt::Key_F2);
    EXPECT_DOUBLE_EQ(grid->value(0, QStringLiteral("物品数量")).toDouble(), 5);
    messages.expect(Unsaved, true);
    form->close();
}

// A direct issue with no lines lets the item name be typed by hand. After the first save the name
// box becomes read-only. The typed name is stored in `直拨单明细表`.
TEST_F(DocumentWindow, TheDirectIssueOffersHandEntryForTheFirstLineOnly) {
    auto form = open(DocumentWindows::directIssueNote());
    modals.expect(QStringLiteral("TEnterProduceToDirectNoteForm"), [](QDialog& entry) {
        auto* name = child<QLineEdit>(entry, "cxDBTextEdit2");
        EXPECT_FALSE(name->isReadOnly());
        name->setText(QStringLiteral("手写的物品"));
        child<QLineEdit>(entry, "cxDBTextEdit7")->setText(QStringLiteral("2"));
        child<QLineEdit>(entry, "cxDBTextEdit9")->setText(QStringLiteral("3"));
        click(entry, "BitBtn2");
        EXPECT_TRUE(name->isReadOnly());
    });
    QTest::keyClick(child<DataGrid>(*form, "DBGridEh1")->view(), Qt::Key_F1);
    EXPECT_EQ(Sql::scalar(QStringLiteral("SELECT 物品名称 FROM 直拨单明细表")).toString(),
              "手写的物品");
    messages.expect(Unsaved, true);
    form->close();
}

// Loss starts checked. Choosing either button disables the other, and Esc re-enables it without
// closing the window.
TEST_F(DocumentWindow, ChoosingGainOrLossLocksTheOtherUntilEsc) {
    auto form = open(DocumentWindows::stocktakingNote());
    auto* gain = child<QRadioButton>(*form, "RadioButton1");
    auto* loss = child<QRadioButton>(*form, "RadioButton2");
    EXPECT_TRUE(loss->isChecked());
    EXPECT_TRUE(gain->isEnabled());
    QTest::mouseClick(gain, Qt::LeftButton);
    EXPECT_TRUE(gain->isChecked());
    EXPECT_FALSE(loss->isEnabled());
    QTest::keyClick(gain, Qt::Key_Escape);
    EXPECT_TRUE(loss->isEnabled());
    ASSERT_FALSE(form.isNull());
    EXPECT_TRUE(form->isVisible());
    QTest::mouseClick(loss, Qt::LeftButton);
    EXPECT_FALSE(gain->isEnabled());
    form->close();
}

TEST_F(DocumentWindow, SmallerRulesOfTheWindows) {
    {
        SCOPED_TRACE("the transfer's dates run from 2003 to 3000");
        auto form = open(DocumentWindows::transferNote());
        auto* date = child<QLineEdit>(*form, "cxDateEdit1");
        // A date before 2003 or after 3000 is replaced by today's date once focus leaves the box.
        for (const char* outside : {"2002-12-31", "3001-01-01"}) {
            date->setFocus();
            date->setText(QString::fromLatin1(outside));
            child<QLineEdit>(*form, "cxTextEdit6")->setFocus();
            EXPECT_EQ(date->text(), QDate::currentDate().toString(Qt::ISODate));
        }
        form->close();
    }
    {
        SCOPED_TRACE("the type box's own edit carries the label's name");
        auto form = open(DocumentWindows::inboundNote());
        // The combo box's inner edit must carry the name of its label for accessibility.
        EXPECT_EQ(child<QComboBox>(*form, "cxComboBox1")->lineEdit()->accessibleName(), "入库类型");
        form->close();
    }
    {
        SCOPED_TRACE("the outbound return grid paints its current row light blue");
        addLine(DocumentKinds::outboundReturnNote(), QStringLiteral("00000001"),
                QStringLiteral("0010001"), 2, 3);
        auto form = open(DocumentWindows::outboundReturnNote());
        auto* grid = child<DataGrid>(*form, "DBGridEh1");
        grid->setCurrentRow(0);
        // Focus moves out of the grid before painting, so the colour checked is that of the
        // current row while another box has focus.
        child<QLineEdit>(*form, "cxTextEdit8")->setFocus();
        const QRect cell = grid->view()->visualRect(grid->model()->index(0, 3));
        const QImage painted = grid->view()->viewport()->grab().toImage();
        // The sample point sits 2 pixels inside the cell of column 3, clear of the grid lines. It
        // is compared with the light blue named in the trace.
        EXPECT_EQ(painted.pixelColor(cell.topLeft() + QPoint(2, 2)), QColor(0xBE, 0xE2, 0xED));
        messages.expect(Unsaved, true);
        form->close();
    }
}

} // namespace
