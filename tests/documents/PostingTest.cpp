/*
 * Tests the shared posting path through DocumentEditor, mostly with inbound and outbound notes. It
 * covers how lines are grouped by item and price and how stock is averaged or issued at cost. It
 * also covers how journal, header and operation-log rows are written, how note numbers are taken
 * and run out, and how lines left unposted, discarded or zero-quantity are treated. The last test
 * covers how long lastPosted lasts for each kind.
 */
#include "DocumentFixture.h"

#include "documents/DocumentRefusal.h"
#include "store/Sql.h"
#include "store/StoreError.h"

#include <QSqlQuery>
#include <functional>

namespace {

using namespace DocumentKinds;

Money m(const char* text) {
    return *Money::parse(QString::fromUtf8(text));
}

class Posting : public DocumentFixture {};

TEST_F(Posting, InboundNoteGroupsByItemAndPriceAndCreatesRowsInItsWarehouse) {
    addItem("0010001", "螺栓", "一库");
    addItem("0010002", "螺母", "二库"); // default warehouse differs from the note's
    addStock("0010001", "一库", 10, "100", 10);
    DocumentEditor editor(inboundNote());
    ASSERT_EQ(editor.number(), "00000001");
    addLine(inboundNote(), editor.number(), "0010001", 12, 5);
    addLine(inboundNote(), editor.number(), "0010001", 10, 1);
    addLine(inboundNote(), editor.number(), "0010001", 10, 1);
    // The lines group as bolt at 10 (quantity 2), bolt at 12 (quantity 5) and nut at 2.5 (quantity
    // 4). The amount is 20 + 60 + 10 = 90, and the header total quantity is 11.
    addLine(inboundNote(), editor.number(), "0010002", 2.5, 4);
    editor.lineSaved();

    // The padded warehouse name is trimmed before use.
    DocumentInput in = input(QStringLiteral(" 一库 "));
    in.type = QStringLiteral("外购物品入库");
    const PostedDocument posted = editor.post(in);

    EXPECT_EQ(posted.number, "00000001");
    EXPECT_EQ(posted.amount, m("90"));
    // 10 + 2 at 10 → 12 at 120; + 5 at 12 → 17 at 180.
    const StockState bolt = *stock("0010001", "一库");
    EXPECT_DOUBLE_EQ(bolt.quantity, 17);
    EXPECT_EQ(bolt.totalCost, m("180"));
    EXPECT_DOUBLE_EQ(bolt.averageCost, 180.0 / 17);
    const auto nut = stock("0010002", "一库");
    ASSERT_TRUE(nut.has_value());
    EXPECT_DOUBLE_EQ(nut->averageCost, 2.5);
    EXPECT_FALSE(stock("0010002", "二库").has_value());

    const auto rows = journal();
    ASSERT_EQ(rows.size(), 3u);
    // The bolt at 10 is written first: 10 + 2 → 12 at 120. The bolt at 12 follows: 12 + 5 → 17 at
    // 180.
    EXPECT_DOUBLE_EQ(rows[0].inQuantity, 2);
    EXPECT_EQ(rows[0].inAmount, m("20"));
    EXPECT_DOUBLE_EQ(rows[0].stockAfter, 12);
    EXPECT_EQ(rows[0].amountAfter, m("120"));
    EXPECT_DOUBLE_EQ(rows[1].stockAfter, 17);
    EXPECT_EQ(rows[1].amountAfter, m("180"));
    EXPECT_DOUBLE_EQ(rows[2].stockAfter, 4); // a new row shows what was received
    EXPECT_EQ(rows[2].amountAfter, m("10"));
    for (const auto& r : rows) {
        EXPECT_EQ(r.warehouse, "一库");
        EXPECT_EQ(r.movement, "物品入库");
        EXPECT_EQ(r.source, "入库单");
        EXPECT_EQ(r.counterparty, "华东五金");
        EXPECT_EQ(r.outQuantity, 0.0);
    }

    QSqlQuery header = Sql::exec(QStringLiteral(
        "SELECT 入库单编号, 入库日期, 交货单位, 收料仓库, 入库总数量, 总金额, 制单人, 审批人, "
        "经办人, 入库类型 FROM 入库单主表"));
    ASSERT_TRUE(header.next());
    EXPECT_EQ(header.value(1).toString(), "2026-12-01");
    EXPECT_EQ(header.value(3).toString(), "一库");
    EXPECT_DOUBLE_EQ(header.value(4).toDouble(), 11);
    EXPECT_EQ(Sql::money(header.value(5)), m("90"));
    EXPECT_EQ(header.value(7).toString(), "王五");
    EXPECT_EQ(header.value(8).toString(), "李四");
    EXPECT_EQ(header.value(9).toString(), "外购物品入库");
    EXPECT_EQ(rowCount(QStringLiteral("操作流水表"), QStringLiteral("业务内容 = ?"),
                       {QStringLiteral("输入入库单,编号是:00000001")}),
              1);

    // After posting, the editor moves to the next number and has no lines under it.
    EXPECT_EQ(editor.number(), "00000002");
    EXPECT_FALSE(editor.hasUnpostedLines());
    EXPECT_EQ(editor.lastPosted().number, "00000001");
}

TEST_F(Posting, NumbersAdvancePerKindAndStopAtEightDigits) {
    Sql::insert(QStringLiteral("出库单主表"),
                {{QStringLiteral("出库单编号"), QStringLiteral("00000099")}});
    // Each kind takes the next number from its own header table: the highest existing number plus
    // one, padded to eight digits. Past 99999999 a StoreError is thrown.
    EXPECT_EQ(DocumentEditor::nextNumber(outboundNote()), "00000100");
    EXPECT_EQ(DocumentEditor::nextNumber(inboundNote()), "00000001");
    Sql::insert(QStringLiteral("入库单主表"),
                {{QStringLiteral("入库单编号"), QStringLiteral("99999999")}});
    EXPECT_THROW(DocumentEditor::nextNumber(inboundNote()), StoreError);
}

TEST_F(Posting, LinesFoundUnderTheNumberAreUnpostedWork) {
    addItem("0010001", "螺栓", "一库");
    // Lines already stored under a number count as unposted work when the editor takes that
    // number, and they are posted with it. Here that gives 3 + 2 = 5.
    addLine(inboundNote(), "00000001", "0010001", 1, 3); // left by an interrupted run
    addLine(inboundNote(), "00000002", "0010001", 1, 4);
    DocumentEditor editor(inboundNote());
    EXPECT_TRUE(editor.hasUnpostedLines());
    addLine(inboundNote(), editor.number(), "0010001", 1, 2);
    editor.post(input(QStringLiteral("一库")));
    EXPECT_DOUBLE_EQ(stock("0010001", "一库")->quantity, 5);

    ASSERT_EQ(editor.number(), "00000002"); // the next number has lines waiting too
    EXPECT_TRUE(editor.hasUnpostedLines());
    // These lines were found when the number was taken, so discard removes them without lineSaved.
    // The posted note's two lines remain.
    editor.discard();
    EXPECT_EQ(rowCount(QStringLiteral("入库单明细表"), QStringLiteral("入库单编号 = '00000002'")),
              0);
    EXPECT_EQ(rowCount(QStringLiteral("入库单明细表")), 2);
}

TEST_F(Posting, TheLastNumberThatFitsPostsAndThenNoLineIsTaken) {
    addItem("0010001", "螺栓", "一库");
    Sql::insert(QStringLiteral("入库单主表"),
                {{QStringLiteral("入库单编号"), QStringLiteral("99999998")}});
    DocumentEditor editor(inboundNote());
    // The highest existing number is 99999998, so the editor takes the last one that fits.
    ASSERT_EQ(editor.number(), "99999999");
    DocumentLine line;
    line.itemCode = QStringLiteral("0010001");
    line.price = 1;
    line.quantity = 2;
    editor.storeLine(line);
    EXPECT_EQ(editor.post(input(QStringLiteral("一库"))).number, "99999999");

    // Once the last number is posted, the editor holds no number. Storing a line and posting are
    // both refused with the numbers-used-up message.
    EXPECT_TRUE(editor.number().isEmpty());
    EXPECT_FALSE(editor.hasUnpostedLines());
    const auto refusalOf = [](const std::function<void()>& action) {
        try {
            action();
        } catch (const DocumentRefusal& refusal) {
            return refusal.message();
        }
        return QString();
    };
    const QString noneLeft = QStringLiteral("编号已经用完(最大为99999999),不能再增加!");
    EXPECT_EQ(refusalOf([&] { editor.storeLine(line); }), noneLeft);
    EXPECT_EQ(refusalOf([&] { editor.post(input(QStringLiteral("一库"))); }), noneLeft);
    // Discarding and removing unposted lines under the last number leave the posted note's line
    // and both header rows in place.
    editor.lineSaved();
    editor.discard();
    DocumentLines::removeUnposted(inboundNote(), QStringLiteral("99999999"));
    EXPECT_EQ(rowCount(QStringLiteral("入库单明细表")), 1); // the posted note keeps its line
    EXPECT_EQ(rowCount(QStringLiteral("入库单主表")), 2);
    EXPECT_TRUE(DocumentEditor(inboundNote()).number().isEmpty());
}

TEST_F(Posting, TheZeroQuantityPurgeCoversEveryDocumentOfTheKind) {
    addItem("0010001", "螺栓", "一库");
    // The purge removes zero-quantity lines of the posting kind under any number, here 00000007.
    // It leaves that number's nonzero line and the other kind's zero line alone.
    addLine(inboundNote(), "00000007", "0010001", 1, 0);
    addLine(inboundNote(), "00000007", "0010001", 1, 1);
    addLine(outboundNote(), "00000007", "0010001", 1, 0);
    DocumentEditor editor(inboundNote());
    addLine(inboundNote(), editor.number(), "0010001", 1, 1);
    editor.post(input(QStringLiteral("一库")));
    EXPECT_EQ(rowCount(QStringLiteral("入库单明细表"), QStringLiteral("物品数量 = 0")), 0);
    EXPECT_EQ(rowCount(QStringLiteral("入库单明细表")), 2);
    EXPECT_EQ(rowCount(QStringLiteral("出库单明细表")), 1);
}

TEST_F(Posting, AnOutboundGroupWithoutStockWritesNothingAtAll) {
    addItem("0010001", "螺栓", "一库");
    addItem("0010002", "螺母", "一库");
    addStock("0010001", "一库", 10, "25", 2.5);
    DocumentEditor editor(outboundNote());
    addLine(outboundNote(), editor.number(), "0010001", 2.5, 3);
    // The nut has an item but no stock row, so its group refuses the whole post.
    addLine(outboundNote(), editor.number(), "0010002", 1, 1);   // its stock row vanished
    addLine(outboundNote(), editor.number(), "0010001", 2.5, 0); // purged, but rolled back
    editor.lineSaved();

    try {
        editor.post(input(QStringLiteral("一库")));
        FAIL() << "posting should be refused";
    } catch (const DocumentRefusal& refusal) {
        EXPECT_EQ(refusal.message(), "数据出现严重错误,请与软件供应商联系!");
        EXPECT_EQ(refusal.severity(), DocumentRefusal::Severity::Error);
    }
    // Nothing is written or purged: all 3 lines remain, the number is unchanged and lastPosted
    // stays empty.
    EXPECT_EQ(rowCount(QStringLiteral("出库单主表")), 0);
    EXPECT_EQ(rowCount(QStringLiteral("业务流水")), 0);
    EXPECT_EQ(rowCount(QStringLiteral("操作流水表")), 0);
    EXPECT_EQ(rowCount(QStringLiteral("出库单明细表")), 3);
    EXPECT_DOUBLE_EQ(stock("0010001", "一库")->quantity, 10);
    EXPECT_EQ(editor.number(), "00000001");
    EXPECT_TRUE(editor.hasUnpostedLines());
    EXPECT_TRUE(editor.lastPosted().number.isEmpty());
}

TEST_F(Posting, OutboundIssuesAtCostWithTheStockRowsFigures) {
    addItem("0010001", "螺栓", "一库");
    addStock("0010001", "一库", 10, "25", 2.5);
    DocumentEditor editor(outboundNote());
    addLine(outboundNote(), editor.number(), "0010001", 2.5, 3);
    // 3 + 9 at 2.5 is one group of 12 against a stock of 10. That leaves -2 units and 25 - 30 =
    // -5, issued at the row's average of 2.5.
    addLine(outboundNote(), editor.number(), "0010001", 2.5, 9); // past the stock
    editor.post(input(QStringLiteral("一库")));
    const StockState after = *stock("0010001", "一库");
    EXPECT_DOUBLE_EQ(after.quantity, -2);
    EXPECT_EQ(after.totalCost, m("-5"));
    EXPECT_DOUBLE_EQ(after.averageCost, 2.5);
    const auto rows = journal();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_DOUBLE_EQ(rows[0].outQuantity, 12);
    EXPECT_EQ(rows[0].outAmount, m("30"));
    EXPECT_EQ(rows[0].movement, "物品出库");
    EXPECT_EQ(rows[0].source, "出库单");
}

TEST_F(Posting, QuotesInNamesAreJustText) {
    // Quotes and SQL text in names and the summary must be stored and matched verbatim.
    addItem("0010001", "O'Brien 扳手", "一'库");
    DocumentEditor editor(inboundNote());
    addLine(inboundNote(), editor.number(), "0010001", 1, 1);
    DocumentInput in = input(QStringLiteral("一'库"));
    in.counterparty = QStringLiteral("O'Hara 供应");
    in.summary = QStringLiteral("'; DROP TABLE 物品库存表; --");
    editor.post(in);
    EXPECT_TRUE(stock("0010001", "一'库").has_value());
    EXPECT_EQ(Sql::scalar(QStringLiteral("SELECT 摘要 FROM 入库单主表")).toString(), in.summary);
    EXPECT_EQ(journal()[0].counterparty, "O'Hara 供应");
}

TEST_F(Posting, DiscardingRemovesOnlyTheUnpostedLinesOfTheNumber) {
    DocumentEditor editor(inboundNote());
    addLine(inboundNote(), editor.number(), "0010001", 1, 1);
    addLine(inboundNote(), "00000009", "0010001", 1, 1);
    // Discard removes only the lines the editor knows of. Here none were found when the number was
    // taken, and lineSaved has not yet been called.
    editor.discard(); // nothing saved through the editor: nothing to discard
    EXPECT_EQ(rowCount(QStringLiteral("入库单明细表")), 2);
    editor.lineSaved();
    // After lineSaved, discard removes the lines under the editor's number only, so the line under
    // 00000009 survives.
    editor.discard();
    EXPECT_EQ(rowCount(QStringLiteral("入库单明细表")), 1);
}

TEST_F(Posting, LastPostedLivesPerWindowOrForTheRun) {
    const struct {
        const DocumentKind& kind;
        bool keptForTheRun;
    } cases[] = {{inboundNote(), false},       {outboundNote(), true},  {inboundReturnNote(), true},
                 {outboundReturnNote(), true}, {transferNote(), false}, {directIssueNote(), false},
                 {stocktakingNote(), true}};
    addItem("0010001", "螺栓", "一库");
    addStock("0010001", "一库", 100, "100", 1);
    addStock("0010001", "二库", 100, "100", 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind.name.toStdString());
        {
            DocumentEditor first(c.kind);
            addLine(c.kind, first.number(), "0010001", 1, 1);
            DocumentInput in = input(QStringLiteral("一库"));
            // A destination warehouse with stock is set so that the transfer case can post. For
            // the other kinds it is simply part of the input.
            in.destinationWarehouse = QStringLiteral("二库");
            first.post(in);
        }
        DocumentEditor second(c.kind);
        EXPECT_EQ(second.lastPosted().number, c.keptForTheRun ? "00000001" : "");
    }
}

} // namespace
