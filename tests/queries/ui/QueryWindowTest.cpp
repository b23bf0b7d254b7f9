/*
 * Drives the query windows end to end through their widgets. The fixture posts inbound notes, or a
 * test inserts stock rows straight into the store. The test then opens a QueryForm for a document
 * kind or runs a registered query command, and checks grid rows, footer totals, messages and
 * focus. Dialogs opened along the way (view windows, pickers, report previews) are matched against
 * handlers queued on the fixture's ModalScript before the action that opens them, and
 * MessageRecorder checks each message's text. Printed output is saved as PDF and read back, and an
 * export is caught by swapping the file opener.
 */
#include "../../documents/DocumentFixture.h"
#include "PdfText.h"

#include "platform/printing/ReportPreview.h"
#include "platform/sheets/SheetReader.h"
#include "platform/widgets/CommandRegistry.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DateBox.h"
#include "platform/widgets/SheetExport.h"
#include "platform/widgets/support/AccessibleNames.h"
#include "platform/widgets/support/ScriptedUi.h"
#include "platform/widgets/support/WindowActions.h"
#include "queries/ui/DocumentQueryWindows.h"
#include "queries/ui/ItemDocumentsForm.h"
#include "queries/ui/QueryCommands.h"
#include "queries/ui/QueryForm.h"
#include "store/Sql.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace {

using K = DocumentQueryKind;
using namespace DocumentKinds;

QLineEdit* box(QWidget& window, const char* name) {
    return child<QLineEdit>(window, name);
}

// Fixture for the query window tests; it shares one ModalScript and one MessageRecorder across
// each test's windows.
class QueryWindow : public DocumentFixture {
protected:
    // Every test starts with item 0010001 and warehouse 01 named 一库, so posted notes and stock
    // rows can refer to them.
    void SetUp() override {
        DocumentFixture::SetUp();
        addItem("0010001", "螺栓 M8", "一库");
        Sql::insert(QStringLiteral("仓库信息表"),
                    {{QStringLiteral("仓库编号"), QStringLiteral("01")},
                     {QStringLiteral("仓库名称"), QStringLiteral("一库")}});
    }

    // Posts an inbound note of today with two lines; returns its number.
    static QString postInbound(const QString& supplier, const QString& handler) {
        DocumentEditor editor(inboundNote());
        // From the footers the tests expect, the last argument is the quantity and the one before
        // it the price. That gives quantities 4 + 1.5 = 5.5 and amounts 12.5×4 + 2×1.5 = 53.
        addLine(inboundNote(), editor.number(), "0010001", 12.5, 4);
        addLine(inboundNote(), editor.number(), "0010001", 2, 1.5);
        // The lines are marked saved before the note is posted.
        editor.lineSaved();
        DocumentInput in = input(QStringLiteral("一库"));
        // Dated today, so the note falls in the query windows' default range of today−3 to today.
        in.date = QDate::currentDate();
        in.counterparty = supplier;
        in.handler = handler;
        return editor.post(in).number;
    }

    // Returns a QPointer so a test can see whether the window deleted itself. The window is made
    // active and waited for before keys and clicks are sent to it.
    QPointer<QueryForm> open(K kind) {
        QPointer<QueryForm> form = new QueryForm(documentQueryWindow(kind));
        form->show();
        QApplication::setActiveWindow(form);
        EXPECT_TRUE(QTest::qWaitForWindowActive(form));
        return form;
    }

    // Records each message the windows show, checked against the texts the tests expect.
    MessageRecorder messages;
    // Runs the main window's command as the user's click would; the handler acts on the
    // window it opens.
    void runCommand(const char* caption, const char* windowClass,
                    const ModalScript::Handler& handler) {
        ::runCommand(modals, registerQueryCommands, caption, windowClass, handler);
    }

    // Expected dialogs by class name, each with an optional handler; opened() lists the dialogs in
    // the order they appeared.
    ModalScript modals;
};

TEST_F(QueryWindow, APostedNoteIsFoundByItsSupplierOpenedAndPrinted) {
    // Two notes from different suppliers, both dated today, so the default range shows both and
    // the supplier box must tell them apart.
    const QString wanted = postInbound(QStringLiteral("华东五金厂"), QStringLiteral("张三"));
    postInbound(QStringLiteral("西北机电"), QStringLiteral("李四"));
    const QString pdf = dir_.filePath(QStringLiteral("note.pdf"));

    // The view window: the note's header and lines; 打印 prints it.
    auto view = [&](QDialog& window) {
        EXPECT_EQ(window.windowTitle(), "入库单");
        EXPECT_EQ(box(window, "cxTextEdit1")->text(), wanted);
        // The header date is shown in ISO form, so today's date matches it.
        EXPECT_EQ(box(window, "cxTextEdit2")->text(), QDate::currentDate().toString(Qt::ISODate));
        EXPECT_EQ(box(window, "cxTextEdit3")->text(), "华东五金厂");
        EXPECT_EQ(box(window, "cxTextEdit8")->text(), "张三");
        EXPECT_TRUE(box(window, "cxTextEdit1")->isReadOnly());
        EXPECT_EQ(child<QLabel>(window, "Label1")->text(), "入库单编号:");
        auto* lines = child<DataGrid>(window, "DBGridEh1");
        EXPECT_EQ(lines->rowCount(), 2);
        // Footer columns carry quantity 4 + 1.5 = 5.500 and amount 12.5×4 + 2×1.5 = 53.00; the
        // empty entries are columns without a total.
        EXPECT_EQ(lines->footerTexts(), QStringList({"总计", {}, {}, {}, {}, "5.500", "53.00"}));
        EXPECT_EQ(unnamedControls(&window), "");
        keepPicture(window, "view-window.png");
        // The preview opened by 打印 is saved to the PDF read back at the end, and it must lay out
        // at least one page.
        modals.expect(QStringLiteral("ReportPreview"), [&](QDialog& preview) {
            EXPECT_GE(static_cast<ReportPreview&>(preview).pageCount(), 1);
            ASSERT_TRUE(static_cast<ReportPreview&>(preview).savePdf(pdf));
        });
        click(window, "BitBtn1");
    };
    auto query = [&](QDialog& window) {
        auto* grid = child<DataGrid>(window, "DBGridEh1");
        EXPECT_EQ(grid->rowCount(), 2); // the notes of the last four days
        // 五金 is only part of 华东五金厂 and is absent from 西北机电, so the supplier box matches on a
        // fragment and keeps one note.
        box(window, "cxTextEdit1")->setText(QStringLiteral("五金"));
        click(window, "BitBtn3");
        ASSERT_EQ(grid->rowCount(), 1);
        EXPECT_EQ(grid->value(0, QStringLiteral("入库单编号")).toString(), wanted);
        // Column 7 of the footer carries the note's total amount, the same 53.00 as in the view
        // window.
        EXPECT_EQ(grid->footerTexts().value(7), "53.00");
        EXPECT_EQ(unnamedControls(&window), "");
        keepPicture(window, "query-window.png");
        // The view handler above is queued before the double-click that opens the note.
        modals.expect(QStringLiteral("TShowInLibNoteForm"), view);
        doubleClickRow(grid, 0);
        // 打印 in the query window prints the current row's note.
        modals.expect(QStringLiteral("ReportPreview"));
        click(window, "BitBtn1");
    };

    // The command is found in the registry filled by registerQueryCommands; query acts on the
    // TFindInLibNoteForm it opens.
    runCommand("入库单查询", "TFindInLibNoteForm", query);

    QFile printed(pdf);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    // Only the PDF signature is checked here; the printed text is checked in the stock test.
    EXPECT_TRUE(printed.readAll().startsWith("%PDF"));
    // The order is the query window, the view from the double-click, then the view's preview and
    // the query window's own preview.
    EXPECT_EQ(modals.opened(), QStringList({"TFindInLibNoteForm", "TShowInLibNoteForm",
                                            "ReportPreview", "ReportPreview"}));
}

// The stock rows of an item, by code, name, category, warehouse, quantity and total cost.
void addStockRow(const char* code, const char* name, const char* category, const char* warehouse,
                 double quantity, const char* totalCost) {
    Sql::insert(QStringLiteral("物品库存表"),
                {{QStringLiteral("物品编号"), QString::fromUtf8(code)},
                 {QStringLiteral("物品名称"), QString::fromUtf8(name)},
                 {QStringLiteral("物品类别"), QString::fromUtf8(category)},
                 {QStringLiteral("仓库"), QString::fromUtf8(warehouse)},
                 {QStringLiteral("物品数量"), quantity},
                 {QStringLiteral("总成本"), QString::fromUtf8(totalCost)},
                 {QStringLiteral("平均成本"), 1.5}});
}

TEST_F(QueryWindow, StockItemsAreFoundByAFragmentOfTheirNameAndPrinted) {
    // Category 001 五金 is the first row the category picker lists, and the double-click below picks
    // it.
    Sql::insert(QStringLiteral("物品类别"),
                {{QStringLiteral("物品分类编号"), QStringLiteral("001")},
                 {QStringLiteral("物品类别"), QStringLiteral("五金")},
                 {QStringLiteral("所在仓库"), QStringLiteral("一库")}});
    // Two M8 items of 五金 in different warehouses and one 工具 item that the search must leave out.
    addStockRow("0010001", "螺栓 M8", "五金", "一库", 10, "25.00");
    addStockRow("0010002", "螺母 M8", "五金", "二库", 2000, "1234.50");
    addStockRow("0020001", "扳手", "工具", "一库", 1, "9.99");
    const QString pdf = dir_.filePath(QStringLiteral("stock.pdf"));

    auto query = [&](QDialog& window) {
        auto* grid = child<DataGrid>(window, "DBGridEh1");
        // With no criteria, every stock row is shown.
        EXPECT_EQ(grid->rowCount(), 3);
        EXPECT_EQ(unnamedControls(&window), "");
        // Clicking into 物品类别 empties 企业编码; a double-click picks the category.
        box(window, "cxTextEdit3")->setText(QStringLiteral("X1"));
        QTest::mouseClick(box(window, "cxTextEdit2"), Qt::LeftButton);
        EXPECT_TRUE(box(window, "cxTextEdit3")->text().isEmpty());
        modals.expect(QStringLiteral("TListProduceObjectToFindProuceForm"),
                      [](QDialog& list) { doubleClickRow(child<DataGrid>(list, "DBGridEh1"), 0); });
        // A double-click in the category box opens the category list; its first row fills the box
        // with 五金.
        QTest::mouseDClick(box(window, "cxTextEdit2"), Qt::LeftButton);
        EXPECT_EQ(box(window, "cxTextEdit2")->text(), "五金");

        // Enter in a box runs the search.
        activate(window);
        box(window, "cxTextEdit1")->setText(QStringLiteral("M8"));
        box(window, "cxTextEdit1")->setFocus();
        QTest::keyClick(box(window, "cxTextEdit1"), Qt::Key_Return);
        // M8 in the name box, with category 五金 still set, keeps the two M8 rows; 扳手 matches
        // neither.
        ASSERT_EQ(grid->rowCount(), 2);
        // The quantity total is 10 + 2000 = 2,010.000 and the cost total 25.00 + 1234.50 =
        // 1,259.50, both shown with thousands separators.
        EXPECT_EQ(grid->footerTexts(),
                  QStringList({"合计", {}, {}, {}, "2,010.000", {}, "1,259.50", {}, {}}));
        modals.expect(QStringLiteral("ReportPreview"), [&](QDialog& preview) {
            ASSERT_TRUE(static_cast<ReportPreview&>(preview).savePdf(pdf));
        });
        click(window, "BitBtn1");

        // 导出 writes what the grid shows into a sheet and opens it.
        QStringList opened;
        // The opener is replaced by one that only records the path, so the sheet isn't launched;
        // the previous opener is put back right after the export.
        const FileOpener previous = setFileOpener([&opened](const QString& path) {
            opened << path;
            return true;
        });
        click(window, "BitBtn4");
        setFileOpener(previous);
        ASSERT_EQ(opened.size(), 1);
        const SheetValues sheet = readSheet(opened.front());
        // The header row plus the two rows the grid shows.
        ASSERT_EQ(sheet.rowCount(), 3);
        EXPECT_EQ(sheet.cell(0, 0).toString(), "物品编号");
        EXPECT_EQ(sheet.cell(2, 0).toString(), "0010002"); // text stays text
        // Total cost is stored as the text 1234.50 and reaches column 6 of the sheet as the number
        // 1234.5.
        EXPECT_EQ(sheet.cell(2, 6), QVariant(1234.5));
    };

    runCommand("物品查询", "TFindProducInfoForm", query);

    // The PDF must carry the report title, the column titles, both rows and the footer totals, and
    // must not carry 扳手, which the search left out.
    const QString text = extractedText(pdf);
    for (const char* printed : {"库存物品信息表", "物品类别", "物品规格", "螺栓 M8", "螺母 M8",
                                "二库", "2,000.000", "1,234.50", "2,010.000", "1,259.50"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(printed))) << printed << "\n"
                                                               << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("扳手")));
}

// Nine captions, one per document query kind plus 物品查询 and 按物品查单, must each be found in a freshly
// filled registry.
TEST_F(QueryWindow, EveryDocumentQueryIsACommand) {
    CommandRegistry registry;
    registerQueryCommands(registry);
    for (const char* caption :
         {"入库单查询", "出库单查询", "调拨单查询", "直拨单查询", "入库退出单查询",
          "出库退回单查询", "盘盈损单查询", "物品查询", "按物品查单"})
        EXPECT_NE(registry.find(QString::fromUtf8(caption)), nullptr) << caption;
}

// F1 or a double-click in a criterion box opens its picker, whose choice fills the box; some
// boxes empty another one first.
TEST_F(QueryWindow, CriterionBoxesOpenTheirPickers) {
    // The posted note supplies handler 张三, the first row the handler pickers offer in these cases.
    postInbound(QStringLiteral("华东五金"), QStringLiteral("张三"));
    // chosen empty means the handler picks nothing and the box must stay empty. other, if set, is
    // filled with 其他 first, and otherCleared says whether it must be empty afterwards.
    const struct {
        K kind;
        const char* box;
        bool doubleClick;
        const char* picker;
        const char* chosen;     // what the box holds afterwards
        const char* other = ""; // the other box, filled before
        bool otherCleared = false;
        const char* focused = ""; // the control that has the focus afterwards
    } cases[] = {
        {K::Inbound, "cxTextEdit1", false, "TListDeptInfoForm", "", "cxTextEdit2", true},
        {K::Inbound, "cxTextEdit2", false, "TListWordToFindInLibForm", "张三", "cxTextEdit1"},
        {K::Inbound, "cxTextEdit2", true, "TListWordToFindInLibForm", "张三", "cxTextEdit1", true},
        {K::Outbound, "cxTextEdit2", false, "TListWorkerToFindOutLibForm", "张三", "cxTextEdit1",
         true, "BitBtn1"},
        {K::Transfer, "cxTextEdit1", true, "TListBoxToFindAccNoteForm", "一库"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.picker) + (c.doubleClick ? " by double-click" : " by F1"));
        // Each case opens its own window and closes it at the end, so no case sees another's
        // state.
        auto form = open(c.kind);
        if (*c.other)
            box(*form, c.other)->setText(QStringLiteral("其他"));
        // A row is double-clicked only when the case expects a value in the box.
        modals.expect(QString::fromLatin1(c.picker), [&](QDialog& picker) {
            auto* list = child<DataGrid>(picker, "DBGridEh1");
            if (*c.chosen)
                doubleClickRow(list, 0);
        });
        QLineEdit* criterion = box(*form, c.box);
        criterion->setFocus();
        // The second and third cases differ only in how the picker opens, and only the
        // double-click must empty cxTextEdit1.
        if (c.doubleClick)
            QTest::mouseDClick(criterion, Qt::LeftButton);
        else
            QTest::keyClick(criterion, Qt::Key_F1);
        EXPECT_EQ(criterion->text(), QString::fromUtf8(c.chosen));
        if (*c.other) {
            EXPECT_EQ(box(*form, c.other)->text().isEmpty(), c.otherCleared);
        }
        if (*c.focused) {
            // In the Outbound case, focus must land on BitBtn1 after the pick.
            EXPECT_EQ(form->focusWidget()->objectName(), c.focused);
        }
        form->close();
    }
}

TEST_F(QueryWindow, EscInACriterionBoxClosesTheWindow) {
    auto form = open(K::Outbound);
    box(*form, "cxTextEdit1")->setFocus();
    QTest::keyClick(box(*form, "cxTextEdit1"), Qt::Key_Escape);
    // Esc makes the window delete itself through a deferred delete, so deferred deletes are
    // flushed before the QPointer is checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
}

TEST_F(QueryWindow, EnteringOneOutboundBoxEmptiesTheOther) {
    auto form = open(K::Outbound);
    box(*form, "cxTextEdit1")->setFocus();
    box(*form, "cxTextEdit1")->setText(QStringLiteral("机修"));
    // Focus entering cxTextEdit2 empties cxTextEdit1, and the reverse is checked below.
    box(*form, "cxTextEdit2")->setFocus();
    EXPECT_TRUE(box(*form, "cxTextEdit1")->text().isEmpty());
    box(*form, "cxTextEdit2")->setText(QStringLiteral("张三"));
    box(*form, "cxTextEdit1")->setFocus();
    EXPECT_TRUE(box(*form, "cxTextEdit2")->text().isEmpty());
    form->close();
}

TEST_F(QueryWindow, AnEmptyResultEmptiesAndFocusesItsBox) {
    auto form = open(K::OutboundReturn);
    QLineEdit* unit = box(*form, "cxTextEdit1");
    // A unit that no row has, so the search returns nothing.
    unit->setText(QStringLiteral("无此单位"));
    messages.expect(QStringLiteral("没有找到你所输入的退回单位的出库退回单信息!"));
    click(*form, "BitBtn3");
    // The message has its own title and a warning icon.
    EXPECT_EQ(messages.shown().back().title, "提示信息");
    EXPECT_EQ(messages.shown().back().icon, MessageRequest::Icon::Warning);
    // The failed criterion is emptied and focused so it can be typed again.
    EXPECT_TRUE(unit->text().isEmpty());
    EXPECT_TRUE(unit->hasFocus());
    EXPECT_EQ(child<DataGrid>(*form, "DBGridEh1")->rowCount(), 0);
    form->close();
}

TEST_F(QueryWindow, AnEmptiedDateBoxTakesItsDefaultOnLeaving) {
    postInbound(QStringLiteral("华东五金"), QStringLiteral("张三"));
    auto form = open(K::Inbound);
    auto* start = child<DateBox>(*form, "cxDateEdit1");
    auto* end = child<DateBox>(*form, "cxDateEdit2");
    // The defaults are a start three days before today and an end of today.
    EXPECT_EQ(start->date(), QDate::currentDate().addDays(-3));
    EXPECT_EQ(end->date(), QDate::currentDate());
    start->setFocus();
    // The emptied start box takes today−3 again once focus leaves it.
    start->clear();
    end->setFocus();
    EXPECT_EQ(start->date(), QDate::currentDate().addDays(-3));
    end->setDate(QDate::currentDate().addDays(-1)); // today's note falls outside
    click(*form, "BitBtn3");
    EXPECT_EQ(child<DataGrid>(*form, "DBGridEh1")->rowCount(), 0);
    end->setFocus();
    // Emptying the end box and leaving it restores today, so today's note is found again.
    end->clear();
    start->setFocus();
    click(*form, "BitBtn3");
    EXPECT_EQ(child<DataGrid>(*form, "DBGridEh1")->rowCount(), 1);
    form->close();
}

TEST_F(QueryWindow, F1InTheStocktakingGridListsTheLinesOfEveryNote) {
    // Two stocktaking lines under different note numbers. The F1 list shows both, and column 8 of
    // the first is 2×3 = 6.00.
    addLine(stocktakingNote(), QStringLiteral("00000001"), "0010001", 2, 3);
    addLine(stocktakingNote(), QStringLiteral("00000002"), "0010001", 1, 1);
    auto form = open(K::Stocktaking);
    modals.expect(QStringLiteral("TListPanDianSubNoteForm"), [](QDialog& list) {
        auto* grid = child<DataGrid>(list, "DBGridEh1");
        EXPECT_EQ(grid->rowCount(), 2);
        EXPECT_EQ(grid->displayText(0, 8), "6.00");
        doubleClickRow(grid, 0); // only to read: nothing happens
        EXPECT_TRUE(list.isVisible());
    });
    // F1 goes to the grid's view, where the key is handled.
    QTest::keyClick(child<DataGrid>(*form, "DBGridEh1")->view(), Qt::Key_F1);
    form->close();
}

// A search the database refuses shows its message and leaves the grid as it was.
TEST_F(QueryWindow, ADatabaseErrorKeepsTheGrid) {
    postInbound(QStringLiteral("华东五金"), QStringLiteral("张三"));
    // A copy of the inbound query whose first criterion names a column that doesn't exist; only
    // the window built from this copy uses it.
    QueryDescription broken = documentQuery(K::Inbound).query;
    broken.criteria[0].column = QStringLiteral("没有的列");
    QueryWindowDescriptor descriptor = documentQueryWindow(K::Inbound);
    descriptor.query = &broken;
    QPointer<QueryForm> form = new QueryForm(descriptor);
    form->show();
    auto* grid = child<DataGrid>(*form, "DBGridEh1");
    // Before the search, the grid holds the posted note.
    ASSERT_EQ(grid->rowCount(), 1);
    box(*form, "cxTextEdit1")->setText(QStringLiteral("五金"));
    messages.expect({});
    click(*form, "BitBtn3");
    // The refused search shows its message under the title 警告信息, and the earlier row stays.
    EXPECT_EQ(messages.shown().back().title, "警告信息");
    EXPECT_EQ(grid->rowCount(), 1);
    form->close();
}

TEST_F(QueryWindow, DocumentsByItemListTheLinesOfEachKindAndOpenTheirDocument) {
    const QString number = postInbound(QStringLiteral("华东五金"), QStringLiteral("张三"));
    // The window is built directly, not through a command.
    QPointer<ItemDocumentsForm> form = new ItemDocumentsForm;
    form->show();
    QApplication::setActiveWindow(form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    // The from date defaults to 90 days back.
    EXPECT_EQ(child<DateBox>(*form, "cxDateEdit1")->date(), QDate::currentDate().addDays(-90));
    EXPECT_EQ(form->tabs()->tabText(0), "入库情况");
    EXPECT_EQ(form->tabs()->currentIndex(), 0);

    // Searching with an empty name box shows a prompt and puts focus in that box.
    messages.expect(QStringLiteral("请输入物品名称!"));
    click(*form, "BitBtn1");
    EXPECT_TRUE(box(*form, "cxTextEdit1")->hasFocus());

    box(*form, "cxTextEdit1")->setText(QStringLiteral("名"));
    click(*form, "BitBtn1");
    EXPECT_EQ(form->grid(0)->rowCount(), 2); // the note's two lines differ in price
    EXPECT_EQ(form->grid(0)->footerTexts().value(6), "53.00");
    // Tabs 1 to 5 hold the other document kinds, none of which has lines here.
    for (int tab = 1; tab < 6; ++tab)
        EXPECT_EQ(form->grid(tab)->rowCount(), 0) << tab;
    EXPECT_EQ(unnamedControls(form), "");
    keepPicture(*form, "documents-by-item-window.png");

    // Double-clicking the second line opens the note that line belongs to.
    modals.expect(QStringLiteral("TShowInLibNoteForm"),
                  [&](QDialog& view) { EXPECT_EQ(box(view, "cxTextEdit1")->text(), number); });
    doubleClickRow(form->grid(0), 1);
    form->close();
}

} // namespace
