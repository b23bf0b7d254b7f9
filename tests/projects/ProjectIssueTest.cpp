/*
 * Tests the project-issue note. A line picked from stock is judged against the project's budget
 * and against what earlier outbound notes with the project as summary already issued. Totals are
 * rounded, and saving writes an ordinary outbound note with its movements, journal rows and stock
 * changes. `DocumentFixture` supplies items, stock, outbound notes and journal reads. A local
 * `addBudget` inserts raw budget rows, so the project is linked to notes only through its name
 * (工程名称 here, 摘要 on the notes).
 */
#include "../documents/DocumentFixture.h"

#include "documents/DocumentRefusal.h"
#include "documents/ItemCandidates.h"
#include "projects/ProjectIssueNote.h"
#include "projects/ProjectIssueQuantities.h"
#include "store/Sql.h"

#include <QSqlQuery>

namespace {

using namespace DocumentKinds;

const QString Project = QStringLiteral("一号楼");
const QString Warehouse = QStringLiteral("一库");

// Parses a money literal. The text must parse, because the result is dereferenced.
Money m(const char* text) {
    return *Money::parse(QString::fromUtf8(text));
}

class ProjectIssue : public DocumentFixture {
protected:
    // Raw inserts skip the budget store's checks, so a test can list the same item twice in one
    // budget.
    static void addBudget(const QString& number, const QString& name,
                          std::initializer_list<std::pair<const char*, double>> lines) {
        Sql::insert(QStringLiteral("工程预算单主表"),
                    {{QStringLiteral("工程编号"), number}, {QStringLiteral("工程名称"), name}});
        for (const auto& [code, quantity] : lines)
            Sql::insert(QStringLiteral("工程预算单子表"),
                        {{QStringLiteral("工程编号"), number},
                         {QStringLiteral("物品编号"), QString::fromUtf8(code)},
                         {QStringLiteral("数量"), quantity}});
    }

    // The line the picker starts from the item's stock row in the warehouse.
    static DocumentLine picked(const QString& code) {
        // Reads the item's stock row in `Warehouse`. If there is no such row, an empty
        // `DocumentLine` is returned.
        QSqlQuery row =
            Sql::exec(QStringLiteral("SELECT * FROM 物品库存表 WHERE 物品编号 = ? AND 仓库 = ?"),
                      {code, Warehouse});
        if (!row.next())
            return {};
        // The line is built with the note kind's own item and price rules, reading each column by
        // name from the stock row, as the window's picker does.
        const LineRules& rules = projectIssueNote().lineRules;
        return lineFromCandidate(rules.items, rules.price,
                                 [&](const QString& column) { return row.value(column); });
    }

    static DocumentInput noteInput() {
        DocumentInput in = input(Warehouse);
        in.counterparty = QStringLiteral("工程部");
        in.type = QStringLiteral("工程领用");
        // The summary carries the project name, which is what links the note to the project's
        // budgets.
        in.summary = Project;
        return in;
    }

    static void add(ProjectIssueNote& note, const QString& code, const char* quantity) {
        // The quantity goes in as text. On refusal the message is printed, and `ASSERT` ends only
        // this helper, not the test.
        const auto failed = note.addLine(Project, picked(code), QString::fromUtf8(quantity));
        ASSERT_FALSE(failed.has_value()) << failed->message.toStdString();
    }
};

TEST_F(ProjectIssue, IssuedQuantitiesOfEveryNoteOfTheProjectCountAgainstItsBudget) {
    addItem("0010001", "螺栓", Warehouse);
    addItem("0010002", "螺母", Warehouse);
    addStock("0010001", Warehouse, 100, "250", 2.5);
    addStock("0010002", Warehouse, 100, "100", 1);
    // 二号楼's budget lists 0010002, which is why `budgetedQuantity` for `Project` finds no 0010002
    // line.
    addBudget("GC01", Project, {{"0010001", 10}, {"0010001", 99}});
    addBudget("GC02", QStringLiteral("二号楼"), {{"0010002", 5}});
    // An ordinary outbound note carrying the project name, and one for another project.
    DocumentEditor outbound(outboundNote());
    // The first note is posted with the project as summary and counts 8 against the budget. The
    // second is posted with a plain input and does not count, so 8 is issued, not 12.
    addLine(outboundNote(), outbound.number(), "0010001", 2.5, 8);
    DocumentInput forProject = input(Warehouse);
    forProject.summary = Project;
    outbound.post(forProject);
    addLine(outboundNote(), outbound.number(), "0010001", 2.5, 4);
    outbound.post(input(Warehouse));

    EXPECT_EQ(budgetedQuantity(Project, "0010001"), 10.0); // the first budget line
    EXPECT_EQ(budgetedQuantity(Project, "0010002"), std::nullopt);
    EXPECT_DOUBLE_EQ(issuedQuantity(Project, "0010001"), 8);
    EXPECT_DOUBLE_EQ(issuedQuantity(Project, "0010002"), 0);

    // 8 already issued + 3 = 11 > 10 is over budget; 8 + 2 = 10 is not.
    const struct {
        const char* quantity;
        bool over;
    } cases[] = {{"3", true}, {"2", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quantity);
        // A fresh note for each case, so the previous case's line does not trigger the duplicate
        // refusal.
        ProjectIssueNote note;
        add(note, "0010001", c.quantity);
        const ProjectIssueLine& line = note.lines().front();
        EXPECT_DOUBLE_EQ(line.budgeted, 10);
        EXPECT_DOUBLE_EQ(line.issued, 8);
        EXPECT_EQ(overBudget(line), c.over);
        EXPECT_EQ(outsideBudget(line), c.over);
        EXPECT_EQ(note.needsOverBudgetQuestion(), c.over);
    }

    // Not in the budget: taken at 0, marked, and over budget once anything is issued.
    ProjectIssueNote note;
    add(note, "0010002", "1");
    EXPECT_DOUBLE_EQ(note.lines().front().budgeted, 0);
    EXPECT_TRUE(outsideBudget(note.lines().front()));
    EXPECT_TRUE(note.needsOverBudgetQuestion());
    // Adding the same item a second time is refused with this message, and no line is added.
    EXPECT_EQ(note.addLine(Project, picked("0010002"), "2")->message,
              "该物品已经被选择过, 不能重复选择!");
    EXPECT_EQ(note.lines().size(), 1u);
}

TEST_F(ProjectIssue, SavingWritesAnOutboundNoteOnItsSequenceWithOneMovementPerLine) {
    addItem("0010001", "螺栓", Warehouse);
    addItem("0010002", "螺母", Warehouse);
    addStock("0010001", Warehouse, 10, "23.35", 2.335);
    addStock("0010002", Warehouse, 1, "0.6667", 2.0 / 3);
    // With 00000041 already stored, the note takes the next number on the outbound notes'
    // sequence.
    Sql::insert(QStringLiteral("出库单主表"),
                {{QStringLiteral("出库单编号"), QStringLiteral("00000041")}});
    ProjectIssueNote note;
    ASSERT_EQ(note.number(), "00000042");
    // Left by an unfinished outbound note under the number: not part of this one.
    addLine(outboundNote(), note.number(), "0010001", 1, 1);
    add(note, "0010002", "1.5005");
    add(note, "0010001", "3");
    // 2.335 × 3 = 7.005 is a tie: to even, 7.00.
    EXPECT_EQ(note.totals().amount, m("8"));
    EXPECT_DOUBLE_EQ(note.totals().quantity, 4.501); // the footer's 3 decimals

    const PostedDocument saved = note.save(noteInput());
    EXPECT_EQ(saved.number, "00000042");
    EXPECT_EQ(saved.amount, m("8"));
    // The number moves on and the lines are cleared after a save.
    EXPECT_EQ(note.number(), "00000043");
    EXPECT_FALSE(note.hasUnsavedLines());

    QSqlQuery header = Sql::exec(
        QStringLiteral("SELECT 领料部门, 摘要, 出料仓库, 出库总数量, 总金额, 出库用途, 出库类型 "
                       "FROM 出库单主表 WHERE 出库单编号 = '00000042'"));
    ASSERT_TRUE(header.next());
    EXPECT_EQ(header.value(0).toString(), "工程部");
    EXPECT_EQ(header.value(1).toString(), Project);
    EXPECT_EQ(header.value(2).toString(), Warehouse);
    EXPECT_DOUBLE_EQ(header.value(3).toDouble(), 4.501);
    EXPECT_EQ(Sql::money(header.value(4)), m("8"));
    // 出库用途 and 出库类型 both take the note's type.
    EXPECT_EQ(header.value(5).toString(), "工程领用");
    EXPECT_EQ(header.value(6).toString(), "工程领用");

    const auto lines = DocumentLines::list(outboundNote(), saved.number);
    ASSERT_EQ(lines.size(), 2u);
    // Lines are stored in the order they were added, so the nut comes first.
    EXPECT_EQ(lines[0].itemCode, "0010002");
    EXPECT_DOUBLE_EQ(lines[0].price, 2.0 / 3); // the average cost as stored
    EXPECT_EQ(lines[0].amount, m("1"));
    EXPECT_EQ(lines[1].amount, m("7"));

    const StockState nut = *stock("0010002", Warehouse);
    // Issuing 1.5005 of a stock of 1 leaves −0.5005. The total cost becomes 0.6667 − 1.00 =
    // −0.3333, and the average cost is unchanged.
    EXPECT_DOUBLE_EQ(nut.quantity, -0.5005);
    EXPECT_EQ(nut.totalCost, m("-0.3333"));
    EXPECT_DOUBLE_EQ(nut.averageCost, 2.0 / 3);
    EXPECT_DOUBLE_EQ(stock("0010001", Warehouse)->quantity, 7);

    const auto rows = journal();
    ASSERT_EQ(rows.size(), 2u);
    for (const auto& r : rows) {
        EXPECT_EQ(r.movement, "物品出库");
        EXPECT_EQ(r.source, "出库单");
        EXPECT_EQ(r.number, "00000042");
        EXPECT_EQ(r.counterparty, "工程部");
    }
    // `rows[0]` is the bolt's movement: 10 − 3 = 7 left, and 23.35 − 7.00 = 16.35.
    EXPECT_EQ(rows[0].outAmount, m("7"));
    EXPECT_DOUBLE_EQ(rows[0].stockAfter, 7);
    EXPECT_EQ(rows[0].amountAfter, m("16.35"));
    EXPECT_DOUBLE_EQ(rows[1].outQuantity, 1.5005);
    // Journal rows carry the item name as held in the stock row, not the catalogue name.
    EXPECT_EQ(rowCount(QStringLiteral("业务流水"), QStringLiteral("物品名称 = '库存中的名称'")), 2);
    EXPECT_EQ(operationLogTexts(), QStringList{"输入出库单,编号是:00000042"});

    // 打印 reaches the note from any window of the kind, never the outbound note's.
    EXPECT_EQ(ProjectIssueNote().lastSaved().number, "00000042");
    EXPECT_NE(DocumentEditor(outboundNote()).lastPosted().number, "00000042");
}

TEST_F(ProjectIssue, AQuantityChangedInTheGridIsRepricedAndJudgedAgainstTheBudget) {
    addItem("0010001", "螺栓", Warehouse);
    addStock("0010001", Warehouse, 100, "233.5", 2.335);
    addBudget("GC01", Project, {{"0010001", 10}});
    ProjectIssueNote note;
    add(note, "0010001", "3");

    // `typed` is the quantity entered, `kept` is what the line stores, and `amount` = `kept` ×
    // 2.335 rounded to 2 decimals. Over budget means more than 10, because nothing was issued
    // before.
    const struct {
        double typed;
        double kept;
        const char* amount;
        bool over;
    } cases[] = {{11.00005, 11.0001, "25.69", true}, // 4 decimals kept; 25.6852335
                 {5, 5, "11.68", false},             // 11.675 is a tie: to even
                 {0, 0, "0", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        note.setQuantity(0, c.typed);
        const ProjectIssueLine& line = note.lines().front();
        EXPECT_DOUBLE_EQ(line.line.quantity, c.kept);
        EXPECT_EQ(line.line.amount, m(c.amount));
        EXPECT_EQ(note.needsOverBudgetQuestion(), c.over);
        EXPECT_EQ(note.totals().amount, m(c.amount));
    }
    // The last case left the quantity at 0: refused at save, nothing written.
    EXPECT_THROW(note.save(noteInput()), DocumentRefusal);
    EXPECT_EQ(rowCount("出库单主表"), 0);
    note.setQuantity(0, 4);
    note.save(noteInput());
    // This is the first note on an empty sequence, so it gets 00000001. 4 × 2.335 = 9.34.
    const auto lines = DocumentLines::list(outboundNote(), "00000001");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_DOUBLE_EQ(lines[0].quantity, 4);
    EXPECT_EQ(lines[0].amount, m("9.34"));
}

TEST_F(ProjectIssue, AMissingStockRowRefusesTheSaveAndWritesNothing) {
    addItem("0010001", "螺栓", Warehouse);
    addItem("0010002", "螺母", Warehouse);
    addStock("0010001", Warehouse, 10, "25", 2.5);
    addStock("0010002", Warehouse, 10, "10", 1);
    ProjectIssueNote note;
    add(note, "0010001", "3");
    add(note, "0010002", "1");
    // The stock row disappears after the line was picked, so the shortage is found only while
    // saving.
    Sql::exec(QStringLiteral("DELETE FROM 物品库存表 WHERE 物品编号 = '0010002'"));

    try {
        note.save(noteInput());
        FAIL() << "saving should be refused";
    } catch (const DocumentRefusal& refusal) {
        EXPECT_EQ(refusal.message(), "数据出现严重错误,请与软件供应商联系!");
        EXPECT_EQ(refusal.severity(), DocumentRefusal::Severity::Error);
    }
    // All four tables are still empty, and the bolt's stock is unchanged. The bolt movement, added
    // before the nut, was rolled back with the rest.
    for (const char* table : {"出库单主表", "出库单明细表", "业务流水", "操作流水表"})
        EXPECT_EQ(rowCount(QString::fromUtf8(table)), 0) << table;
    EXPECT_DOUBLE_EQ(stock("0010001", Warehouse)->quantity, 10);
    EXPECT_EQ(stock("0010001", Warehouse)->totalCost, m("25"));
    // The number does not advance and both lines stay, so the user can retry.
    EXPECT_EQ(note.number(), "00000001");
    EXPECT_EQ(note.lines().size(), 2u);
}

} // namespace
