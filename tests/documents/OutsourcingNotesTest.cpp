/*
 * Posting tests for the outsourcing issue and receipt notes, plus the due-date rules of the issue
 * note. Issue and receipt go through the same DocumentEditor flow as the other kinds. The tests
 * then check the stock row, the journal rows, the header columns and the detail rows. A refused
 * post is checked against a full snapshot of every table taken beforehand.
 */
#include "DocumentFixture.h"

#include "documents/DocumentRefusal.h"
#include "store/Schema.h"
#include "store/Sql.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace {

using namespace DocumentKinds;

// Parses decimal text into Money and dereferences the result without checking it.
Money m(const char* text) {
    return *Money::parse(QString::fromUtf8(text));
}

// Every row of every table, as text.
QStringList everyTable() {
    QStringList rows;
    for (const TableDef& table : schemaTables()) {
        // Ordering by rowid lets two snapshots of unchanged tables compare equal row for row. Each
        // row is prefixed with its table name, and its columns are joined with '|'.
        QSqlQuery q =
            Sql::exec(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table.name));
        while (q.next()) {
            QStringList row{table.name};
            for (int i = 0; i < q.record().count(); ++i)
                row << q.value(i).toString();
            rows << row.join(QChar('|'));
        }
    }
    return rows;
}

QSqlQuery headerRow(const char* statement) {
    // Moves to the first result row and records a test failure if there is none. The caller reads
    // its values either way.
    QSqlQuery q = Sql::exec(QString::fromUtf8(statement));
    EXPECT_TRUE(q.next());
    return q;
}

class OutsourcingNotes : public DocumentFixture {
protected:
    static DocumentInput outsourcingInput(const QString& warehouse) {
        DocumentInput in = input(warehouse);
        // The due date is set two days after the fixture's document date, which passes the rule
        // that it must come strictly later.
        in.dueDate = QDate(2026, 12, 3);
        return in;
    }
};

TEST_F(OutsourcingNotes, IssueNoteSendsMaterialOutAtCostEvenPastTheStock) {
    addItem("0010001", "螺栓", "一库");
    addStock("0010001", "一库", 10, "25", 2.5);
    DocumentEditor editor(outsourcingIssueNote());
    // Both lines share item and price, so they form one group and one journal row of 12. That is
    // past the stock of 10, which is allowed for this kind.
    addLine(outsourcingIssueNote(), editor.number(), "0010001", 2.5, 8);
    addLine(outsourcingIssueNote(), editor.number(), "0010001", 2.5, 4);
    editor.lineSaved();

    const PostedDocument posted = editor.post(outsourcingInput(QStringLiteral("一库")));

    // 12 × 2.5 = 30 leaves the stock at 10 - 12 = -2 and 25 - 30 = -5, with the average still 2.5.
    EXPECT_EQ(posted.amount, m("30"));
    const StockState bolt = *stock("0010001", "一库");
    EXPECT_DOUBLE_EQ(bolt.quantity, -2);
    EXPECT_EQ(bolt.totalCost, m("-5"));
    EXPECT_DOUBLE_EQ(bolt.averageCost, 2.5);
    const auto rows = journal();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].movement, "外委加工出库");
    EXPECT_EQ(rows[0].source, "委外加工出库单");
    EXPECT_EQ(rows[0].counterparty, "华东五金");
    EXPECT_DOUBLE_EQ(rows[0].outQuantity, 12);
    EXPECT_DOUBLE_EQ(rows[0].stockAfter, -2);

    QSqlQuery h = headerRow("SELECT 委托日期, 应收日期, 委托公司, 委托数量, 金额合计, 应收数量, "
                            "实收数量, 收料仓库, 出库仓库, 审核人 FROM 委托加工单主表");
    EXPECT_EQ(h.value(0).toString(), "2026-12-01");
    EXPECT_EQ(h.value(1).toString(), "2026-12-03");
    EXPECT_EQ(h.value(2).toString(), "华东五金");
    EXPECT_DOUBLE_EQ(h.value(3).toDouble(), 12);
    EXPECT_EQ(Sql::money(h.value(4)), m("30"));
    // The quantities due back and received are 0, and the receiving warehouse is empty, while the
    // issuing warehouse holds the note's warehouse.
    EXPECT_DOUBLE_EQ(h.value(5).toDouble(), 0); // no line has a quantity due back
    EXPECT_DOUBLE_EQ(h.value(6).toDouble(), 0);
    EXPECT_EQ(h.value(7).toString(), "");
    EXPECT_EQ(h.value(8).toString(), "一库");
    EXPECT_EQ(h.value(9).toString(), "王五");
    EXPECT_EQ(rowCount(QStringLiteral("委托加工单明细表"), QStringLiteral("应交数量 = 0")), 2);
    EXPECT_EQ(operationLogTexts(), QStringList{"输入委外加工出库单,编号是:00000001"});
}

TEST_F(OutsourcingNotes, ReceiptClearsACostReachingZeroAndCreatesRowsInItsWarehouse) {
    addItem("0010001", "螺栓", "二库");
    addItem("0010002", "螺母", "一库"); // default warehouse differs from the note's
    // The stock starts at -5 units and a total of -40, an average of 8. Receiving 5 at 10 brings
    // the quantity to 0. The total is then set to 0 instead of -40 + 50 = 10, and the average of 8
    // is kept.
    addStock("0010001", "二库", -5, "-40", 8);
    DocumentEditor editor(outsourcingReceiptNote());
    addLine(outsourcingReceiptNote(), editor.number(), "0010001", 10, 5);
    // The quantity 4.00004 is stored at four decimals as 4. A new stock row is created in the
    // note's warehouse, not in the item's default one.
    addLine(outsourcingReceiptNote(), editor.number(), "0010002", 2.5, 4.00004);
    editor.lineSaved();

    editor.post(input(QStringLiteral("二库")));

    const StockState bolt = *stock("0010001", "二库");
    EXPECT_DOUBLE_EQ(bolt.quantity, 0);
    EXPECT_EQ(bolt.totalCost, m("0"));
    EXPECT_DOUBLE_EQ(bolt.averageCost, 8);
    ASSERT_TRUE(stock("0010002", "二库").has_value());
    EXPECT_FALSE(stock("0010002", "一库").has_value());
    const auto rows = journal();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].amountAfter, m("0"));
    EXPECT_DOUBLE_EQ(rows[1].stockAfter, 4); // the new row shows what was received
    for (const auto& r : rows) {
        EXPECT_EQ(r.warehouse, "二库");
        EXPECT_EQ(r.movement, "委托物品入库");
        EXPECT_EQ(r.source, "委外加工入库单");
        EXPECT_EQ(r.counterparty, "华东五金");
    }

    // The receipt leaves the entrust date null and stores its own date as the due date. Its
    // received quantity is 5 + 4 = 9.
    QSqlQuery h = headerRow("SELECT 委托日期, 应收日期, 委托数量, 实收数量, 收料仓库, 出库仓库, "
                            "对应出库单 FROM 委托加工入库单主表");
    EXPECT_TRUE(h.value(0).isNull());
    EXPECT_EQ(h.value(1).toString(), "2026-12-01"); // the receipt date
    EXPECT_DOUBLE_EQ(h.value(2).toDouble(), 0);
    EXPECT_DOUBLE_EQ(h.value(3).toDouble(), 9);
    EXPECT_EQ(h.value(4).toString(), "二库");
    EXPECT_EQ(h.value(5).toString(), "");
    EXPECT_EQ(h.value(6).toString(), "");
    // Each line is due back as received, both at four decimals.
    EXPECT_EQ(rowCount(QStringLiteral("委托加工入库单明细表"),
                       QStringLiteral("应交数量 = 物品数量 AND 物品数量 IN (5, 4)")),
              2);
}

TEST_F(OutsourcingNotes, DueDateDefaultsAndMustFollowTheIssueDate) {
    const DueDateRule& rule = *outsourcingIssueNote().dueDate;
    const QDate today(2026, 12, 31);
    // Across a year end, the default due date is two days after today with the flag off and one
    // day with it on. The receipt kind has no due-date rule.
    EXPECT_EQ(defaultDueDate(rule, false, today), QDate(2027, 1, 2));
    EXPECT_EQ(defaultDueDate(rule, true, today), QDate(2027, 1, 1));
    EXPECT_FALSE(outsourcingReceiptNote().dueDate.has_value());

    const QDate date(2026, 12, 1);
    // A due date is accepted only when it is valid and strictly after the document date.
    EXPECT_TRUE(dueDateAccepted(date, date.addDays(1)));
    EXPECT_FALSE(dueDateAccepted(date, date));
    EXPECT_FALSE(dueDateAccepted(date, date.addDays(-1)));
    EXPECT_FALSE(dueDateAccepted(date, QDate()));

    addItem("0010001", "螺栓", "一库");
    addStock("0010001", "一库", 10, "25", 2.5);
    DocumentEditor editor(outsourcingIssueNote());
    addLine(outsourcingIssueNote(), editor.number(), "0010001", 2.5, 1);
    editor.lineSaved();
    DocumentInput in = outsourcingInput(QStringLiteral("一库"));
    // A due date equal to the document date makes the post refused before any header is written.
    in.dueDate = in.date;
    try {
        editor.post(in);
        FAIL() << "posting should be refused";
    } catch (const DocumentRefusal& refusal) {
        EXPECT_EQ(refusal.message(), "收料日期不正确,请重新输入!!");
    }
    EXPECT_EQ(rowCount(QStringLiteral("委托加工单主表")), 0);
}

TEST_F(OutsourcingNotes, AGroupWithoutStockInTheIssuingWarehouseLeavesEveryTableAsItWas) {
    addItem("0010001", "螺栓", "一库");
    addItem("0010002", "螺母", "一库");
    addStock("0010001", "一库", 10, "25", 2.5);
    // The nut has stock only in another warehouse, so its group finds no row when issuing from the
    // note's warehouse.
    addStock("0010002", "二库", 10, "10", 1); // lines chosen there, then the warehouse retyped
    DocumentEditor editor(outsourcingIssueNote());
    addLine(outsourcingIssueNote(), editor.number(), "0010001", 2.5, 3);
    addLine(outsourcingIssueNote(), editor.number(), "0010002", 1, 2);
    // The zero-quantity purge runs during the post, but the refusal rolls it back, so this line
    // survives too.
    addLine(outsourcingIssueNote(), editor.number(), "0010001", 2.5, 0); // purge rolled back
    editor.lineSaved();
    const QStringList before = everyTable();

    try {
        editor.post(outsourcingInput(QStringLiteral("一库")));
        FAIL() << "posting should be refused";
    } catch (const DocumentRefusal& refusal) {
        EXPECT_EQ(refusal.message(), "数据出现严重错误,请与软件供应商联系!");
        EXPECT_EQ(refusal.severity(), DocumentRefusal::Severity::Error);
    }
    // The snapshot must match exactly, and the lines stay unposted under the same number.
    EXPECT_EQ(everyTable(), before);
    EXPECT_TRUE(editor.hasUnpostedLines());
}

} // namespace
