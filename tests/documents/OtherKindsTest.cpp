/*
 * Posting tests for inbound return, outbound return, transfer, direct issue and stocktaking notes.
 * Each test sets up items and stock rows, opens a DocumentEditor for one kind, and adds lines
 * under the editor's number as (item, price, quantity). It then posts a DocumentInput and reads
 * back the stock row, the journal rows and the kind's header table. Refused posts are expected to
 * leave the header, journal and stock tables as they were.
 */
#include "DocumentFixture.h"

#include "documents/DocumentRefusal.h"
#include "documents/InboundNoteCopy.h"
#include "store/Sql.h"

#include <QSqlQuery>

namespace {

using namespace DocumentKinds;

// Parses decimal text into Money and dereferences the result without checking it, so only valid
// literals may be passed.
Money m(const char* text) {
    return *Money::parse(QString::fromUtf8(text));
}

class OtherKinds : public DocumentFixture {};

TEST_F(OtherKinds, InboundReturnCopiesAnInboundNoteAndReaverages) {
    addItem("0010001", "螺栓", "一库");
    DocumentEditor inbound(inboundNote());
    addLine(inboundNote(), inbound.number(), "0010001", 12, 4);
    inbound.post(input(QStringLiteral("一库")));
    // Overwrites every stock row (the condition is 1 = 1) to 10 units at a total of 100, an
    // average of 10. The return then leaves at the inbound price of 12: 100 - 4 × 12 = 52 over 6
    // units.
    Sql::update(QStringLiteral("物品库存表"),
                {{QStringLiteral("物品数量"), 10.0}, {QStringLiteral("总成本"), 100.0}},
                QStringLiteral("1 = 1"));

    DocumentEditor editor(inboundReturnNote());
    // A note number with no inbound note yields no value; a found note yields its warehouse.
    EXPECT_FALSE(copyInboundNoteLines(QStringLiteral("00000099"), editor.number()).has_value());
    EXPECT_EQ(copyInboundNoteLines(QStringLiteral("00000001"), editor.number()), "一库");
    // The copied lines bypass the editor, so the editor is told that lines now exist under its
    // number.
    editor.lineSaved();
    DocumentInput in = input(QStringLiteral("一库"));
    in.targetNumber = QStringLiteral("00000001");
    editor.post(in);

    const StockState after = *stock("0010001", "一库");
    EXPECT_DOUBLE_EQ(after.quantity, 6);
    EXPECT_EQ(after.totalCost, m("52"));
    EXPECT_DOUBLE_EQ(after.averageCost, 52.0 / 6);
    EXPECT_EQ(Sql::scalar(QStringLiteral("SELECT 目标单编号 FROM 入库退出单主表")).toString(),
              "00000001");
    // The first journal row comes from the inbound note and the second from the return, which
    // takes out the 4 units.
    const auto rows = journal();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].source, "入库退出单");
    EXPECT_DOUBLE_EQ(rows[1].outQuantity, 4);
}

// With no stock row for the item, posting creates none. The journal row is still written, with
// zero stock and empty Money after the movement.
TEST_F(OtherKinds, InboundReturnWithoutAStockRowStillWritesItsJournalRow) {
    DocumentEditor editor(inboundReturnNote());
    addLine(inboundReturnNote(), editor.number(), "0010009", 3, 2);
    editor.post(input(QStringLiteral("一库")));
    EXPECT_EQ(rowCount(QStringLiteral("物品库存表")), 0);
    const auto rows = journal();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].stockAfter, 0.0);
    EXPECT_EQ(rows[0].amountAfter, Money());
    EXPECT_EQ(rows[0].movement, "物品出库");
}

TEST_F(OtherKinds, OutboundReturnComesBackAtCost) {
    addItem("0010001", "螺栓", "一库");
    // Stock of 4 at a total of 10 gives an average of 2.5. Returning 2 at 2.5 gives 6 units at 15,
    // and the average stays 2.5.
    addStock("0010001", "一库", 4, "10", 2.5);
    DocumentEditor editor(outboundReturnNote());
    addLine(outboundReturnNote(), editor.number(), "0010001", 2.5, 2);
    DocumentInput in = input(QStringLiteral("一库"));
    in.reason = QStringLiteral("质量问题");
    // The reason given in the input is stored in the header row.
    editor.post(in);
    const StockState after = *stock("0010001", "一库");
    EXPECT_DOUBLE_EQ(after.quantity, 6);
    EXPECT_EQ(after.totalCost, m("15"));
    EXPECT_DOUBLE_EQ(after.averageCost, 2.5);
    EXPECT_EQ(journal()[0].movement, "物品入库");
    EXPECT_EQ(Sql::scalar(QStringLiteral("SELECT 退货原因 FROM 出库退回单主表")).toString(),
              "质量问题");
}

TEST_F(OtherKinds, TransferMovesAtSourceCostWithAJournalRowPerWarehouse) {
    addItem("0010001", "螺栓", "一库");
    addStock("0010001", "一库", 10, "25", 2.5);
    DocumentEditor editor(transferNote());
    // Lines at different prices form separate groups. Here 3 at 2.5 and 1 at 2.6 make two groups.
    addLine(transferNote(), editor.number(), "0010001", 2.5, 3);
    addLine(transferNote(), editor.number(), "0010001", 2.6, 1); // a second group
    DocumentInput in = input(QStringLiteral("一库"));
    in.destinationWarehouse = QStringLiteral("三库");
    editor.post(in);

    // The source loses each group at its line price: 25 - 7.5 = 17.5, then 17.5 - 2.6 = 14.9. Its
    // average stays 2.5 and is not recomputed from 14.9 / 6.
    const StockState source = *stock("0010001", "一库");
    EXPECT_DOUBLE_EQ(source.quantity, 6);
    EXPECT_EQ(source.totalCost, m("14.9"));
    EXPECT_DOUBLE_EQ(source.averageCost, 2.5);
    // The destination gains 7.5 + 2.6 = 10.1 over 4 units.
    const StockState destination = *stock("0010001", "三库");
    EXPECT_DOUBLE_EQ(destination.quantity, 4);
    EXPECT_EQ(destination.totalCost, m("10.1"));
    EXPECT_DOUBLE_EQ(destination.averageCost, 2.5); // made by the first group, kept by the second
    // The created destination row carries the name, location, minimum stock and purchase price the
    // test expects from the item setup.
    QSqlQuery made =
        Sql::exec(QStringLiteral("SELECT 物品名称, 仓位, 最低库存限额, 进货单价 FROM 物品库存表 "
                                 "WHERE 仓库 = '三库'"));
    ASSERT_TRUE(made.next());
    EXPECT_EQ(made.value(0).toString(), "螺栓");
    EXPECT_EQ(made.value(1).toString(), "A-1");
    EXPECT_EQ(made.value(2).toDouble(), 2.0);
    EXPECT_EQ(made.value(3).toDouble(), 1.5);

    // Each group writes two journal rows: the destination's incoming row first, then the source's
    // outgoing row. Both name the source warehouse as the counterparty. Two groups give 4 rows.
    const auto rows = journal();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].warehouse, "三库");
    EXPECT_EQ(rows[0].movement, "物品入库");
    EXPECT_DOUBLE_EQ(rows[0].stockAfter, 3);
    EXPECT_EQ(rows[1].warehouse, "一库");
    EXPECT_EQ(rows[1].movement, "物品出库");
    EXPECT_DOUBLE_EQ(rows[1].stockAfter, 7);
    EXPECT_EQ(rows[1].amountAfter, m("17.5"));
    for (const auto& r : rows)
        EXPECT_EQ(r.counterparty, "一库");
    // The header quantity is the sum over all lines, 3 + 1.
    EXPECT_DOUBLE_EQ(Sql::scalar(QStringLiteral("SELECT 调拨数量 FROM 调拨单主表")).toDouble(), 4);
}

TEST_F(OtherKinds, TransferRefusalsWriteNothing) {
    addItem("0010001", "螺栓", "一库");
    addStock("0010001", "一库", 10, "25", 2.5);
    const struct {
        const char* name;
        const char* source;
        const char* destination;
        double firstQuantity, secondQuantity;
        const char* message;
    } cases[] = {
        {"no destination", "一库", " ", 1, 1, "调出仓库与调入仓库不能为空!"},
        {"one warehouse at both ends", "一库", "一库 ", 1, 1, "调出仓库,调入仓库不能一样!"},
        {"quantities cancel", "一库", "二库", 1.004, -1.001, "调拨单的物品数量合计为零,不能保存!"},
        {"source row gone", "四库", "二库", 1, 1, "数据出现严重错误,请与软件供应商联系!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DocumentEditor editor(transferNote());
        addLine(transferNote(), editor.number(), "0010001", 2.5, c.firstQuantity);
        addLine(transferNote(), editor.number(), "0010001", 2.5, c.secondQuantity);
        DocumentInput in = input(QString::fromUtf8(c.source));
        in.destinationWarehouse = QString::fromUtf8(c.destination);
        try {
            editor.post(in);
            ADD_FAILURE() << "should be refused";
        } catch (const DocumentRefusal& refusal) {
            EXPECT_EQ(refusal.message(), QString::fromUtf8(c.message));
        }
        // Each refusal leaves no header, no journal row, and the single stock row still at 10.
        EXPECT_EQ(rowCount(QStringLiteral("调拨单主表")), 0);
        EXPECT_EQ(rowCount(QStringLiteral("业务流水")), 0);
        EXPECT_EQ(rowCount(QStringLiteral("物品库存表")), 1);
        EXPECT_DOUBLE_EQ(stock("0010001", "一库")->quantity, 10);
        editor.discard();
        // The lines were added outside the editor and lineSaved was never called. Discard alone
        // therefore leaves them, and they are removed here so that the next case starts with no
        // lines.
        DocumentLines::removeUnposted(transferNote(), editor.number());
    }
}

TEST_F(OtherKinds, DirectIssueLeavesStockAndJournalAlone) {
    addItem("0010001", "螺栓", "一库");
    addStock("0010001", "一库", 10, "25", 2.5);
    DocumentEditor editor(directIssueNote());
    // An empty item code is allowed for this kind. The amount 3 × 1.005 = 3.015 is kept to three
    // decimals in the header.
    addLine(directIssueNote(), editor.number(), "", 3, 1.005);
    DocumentInput in = input({});
    // With the counterparty cleared, the department column is stored as an empty string.
    in.counterparty.clear();
    editor.post(in);
    // The direct issue writes its header and an operation-log row, but it touches neither the
    // journal nor the stock.
    EXPECT_EQ(rowCount(QStringLiteral("业务流水")), 0);
    EXPECT_DOUBLE_EQ(stock("0010001", "一库")->quantity, 10);
    QSqlQuery header =
        Sql::exec(QStringLiteral("SELECT 直拨数量, 金额合计, 领用部门 FROM 直拨单主表"));
    ASSERT_TRUE(header.next());
    EXPECT_DOUBLE_EQ(header.value(0).toDouble(), 1.005);
    EXPECT_EQ(Sql::money(header.value(1)), m("3.015"));
    EXPECT_EQ(header.value(2).toString(), "");
    EXPECT_EQ(rowCount(QStringLiteral("操作流水表"), QStringLiteral("业务内容 = ?"),
                       {QStringLiteral("输入直拨单,编号是:00000001")}),
              1);
}

TEST_F(OtherKinds, StocktakingGainReaveragesAndLossIssuesAtCost) {
    const struct {
        bool gain;
        StockState expected;
        const char* movement;
        const char* state;
    } cases[] = {
        {true, {12, m("130"), 130.0 / 12}, "物品入库", "盘盈"},
        {false, {8, m("70"), 10}, "物品出库", "盘损"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        // Each case starts again from the same stock row.
        Sql::exec(QStringLiteral("DELETE FROM 物品库存表"));
        addStock("0010001", "一库", 10, "100", 10);
        DocumentEditor editor(stocktakingNote());
        addLine(stocktakingNote(), editor.number(), "0010001", 15, 2);
        DocumentInput in = input(QStringLiteral("一库"));
        in.gain = c.gain;
        editor.post(in);
        const StockState after = *stock("0010001", "一库");
        EXPECT_DOUBLE_EQ(after.quantity, c.expected.quantity);
        EXPECT_EQ(after.totalCost, c.expected.totalCost);
        EXPECT_DOUBLE_EQ(after.averageCost, c.expected.averageCost);
        const auto last = journal().back();
        EXPECT_EQ(last.movement, QString::fromUtf8(c.movement));
        // Both directions name the same fixed counterparty and source in the journal.
        EXPECT_EQ(last.counterparty, "盘点");
        EXPECT_EQ(last.source, "盘盈盘损单");
        EXPECT_EQ(Sql::scalar(
                      QStringLiteral("SELECT 盘点盈状态 FROM 盘损盈单主表 WHERE 盘损盈单编号 = ?"),
                      {editor.lastPosted().number})
                      .toString(),
                  QString::fromUtf8(c.state));
    }
}

TEST_F(OtherKinds, StocktakingTotalIsAWholeNumberRoundedHalfToEven) {
    addStock("0010001", "一库", 10, "100", 10);
    // The header's total quantity is rounded half to even: 2.5 becomes 2, 3.5 becomes 4 and 2.4
    // becomes 2. Each pass posts a new note under the next number.
    for (const auto& [quantity, expected] : {std::pair{2.5, 2}, {3.5, 4}, {2.4, 2}}) {
        DocumentEditor editor(stocktakingNote());
        addLine(stocktakingNote(), editor.number(), "0010001", 1, quantity);
        editor.post(input(QStringLiteral("一库")));
        EXPECT_EQ(
            Sql::scalar(QStringLiteral("SELECT 总数量 FROM 盘损盈单主表 WHERE 盘损盈单编号 = ?"),
                        {editor.lastPosted().number})
                .toInt(),
            expected)
            << quantity;
    }
}

TEST_F(OtherKinds, StocktakingWithoutAStockRowStopsBeforeWritingAnything) {
    addStock("0010001", "一库", 10, "100", 10);
    DocumentEditor editor(stocktakingNote());
    addLine(stocktakingNote(), editor.number(), "0010001", 1, 1);
    // The second item has no stock row. The post must be refused before the first item's group is
    // written, so the first item stays at 10.
    addLine(stocktakingNote(), editor.number(), "0010002", 1, 1);
    EXPECT_THROW(editor.post(input(QStringLiteral("一库"))), DocumentRefusal);
    EXPECT_EQ(rowCount(QStringLiteral("盘损盈单主表")), 0);
    EXPECT_EQ(rowCount(QStringLiteral("业务流水")), 0);
    EXPECT_DOUBLE_EQ(stock("0010001", "一库")->quantity, 10);
}

} // namespace
