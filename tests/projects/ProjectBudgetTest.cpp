/*
 * Tests the project-budget store on a database built by `ProjectFixture`. The tests cover refusals
 * before saving, a save–load–change round trip with its operation-log rows, and all-or-nothing
 * behaviour when a save fails part way. They also cover importing a sheet whose rows name items by
 * name, which gives either item lines or a list of problems. Every test starts with two catalogue
 * items. The second item's name holds a quote, a percent sign and an underscore, so each text
 * lookup by name is exercised with those characters.
 */
#include "ProjectFixture.h"

#include "projects/ProjectBudgetImport.h"
#include "store/Sql.h"
#include "store/StoreError.h"

#include <QSqlQuery>

namespace {

class ProjectBudget : public ProjectFixture {
protected:
    // The base `SetUp` runs first so the database exists before the items are inserted.
    void SetUp() override {
        ProjectFixture::SetUp();
        addItem(QStringLiteral("0010001"), QStringLiteral("螺栓"));
        addItem(QStringLiteral("0010002"), QStringLiteral("螺母'%_"));
    }
};

// Reads a budget's stored lines back in insertion order (自动编号). Each line comes back as item,
// quantity, price and amount, with the amount formatted through `Sql::money` to 2 decimals, so
// whole lines compare as text.
std::vector<QStringList> storedLines(const QString& number) {
    QSqlQuery q =
        Sql::exec(QStringLiteral("SELECT 物品编号, 数量, 单价, 金额合计 FROM 工程预算单子表 "
                                 "WHERE 工程编号 = ? ORDER BY 自动编号"),
                  {number});
    std::vector<QStringList> lines;
    while (q.next())
        lines.push_back({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                         Sql::money(q.value(3)).toString(2)});
    return lines;
}

TEST_F(ProjectBudget, RefusesWhatCannotBeSaved) {
    const std::vector<BudgetLine> one{line("0010001", 1, 2)};
    // Each case pairs a header and its lines with the refusal text expected from `budgetRefusal`.
    // An empty `QString` means the budget may be saved.
    const struct {
        BudgetHeader header;
        std::vector<BudgetLine> lines;
        QString refusal;
    } cases[] = {
        {header(" ", "工程甲"), one, BudgetMessages::NoNumber},
        {header("P1", ""), one, BudgetMessages::NoName},
        {header("P1", "工程甲"), {}, BudgetMessages::NoLines},
        {header("P1", "工程甲"),
         {line("0010001", 1, 2), {.item = "0010002"}},
         BudgetMessages::ZeroQuantity},
        {header("P1", "工程甲"), {line("0010001", 0, 2)}, BudgetMessages::ZeroQuantity},
        {header("P1", "工程甲"), {line("0010001", -2, 2)}, QString()},
    };
    // The refusal text is streamed into the failure so it names the case that went wrong.
    for (const auto& c : cases)
        EXPECT_EQ(budgetRefusal(c.header, c.lines), c.refusal) << c.refusal.toStdString();
}

TEST_F(ProjectBudget, IsSavedLoadedAndChangedWithItsLogRows) {
    // Item 0099999 is not in the catalogue and is still saved. The name holds a quote and a
    // percent sign.
    saveNewBudget(header("P1", "工程'甲%"),
                  {line("0010001", 3, 0.125), line("0010002", -2, 1.5), line("0099999", 1, 1)});
    EXPECT_TRUE(budgetNumberTaken("P1"));
    // The lookup by name is exact: "工程'甲" is a prefix of the stored name and does not match, so
    // `%` acts as no wildcard.
    EXPECT_TRUE(budgetNameTaken("工程'甲%"));
    EXPECT_FALSE(budgetNameTaken("工程'甲"));
    // 3 × 0.125 = 0.375 rounds to 0.38 (ties to even); a negative quantity counts negatively.
    EXPECT_EQ(storedLines("P1"), (std::vector<QStringList>{{"0010001", "3", "0.125", "0.38"},
                                                           {"0010002", "-2", "1.5", "-3.00"},
                                                           {"0099999", "1", "1", "1.00"}}));

    // The loaded header keeps the fixture defaults that `header()` filled in (summary 一期,
    // completion 2027-03-01).
    std::optional<StoredBudget> stored = loadBudget("P1");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->header.summary, "一期");
    EXPECT_EQ(stored->header.completion, QDate(2027, 3, 1));
    ASSERT_EQ(stored->lines.size(), 3u);
    // Name and unit come from the catalogue at load time.
    EXPECT_EQ(stored->lines[1].name, "螺母'%_");
    EXPECT_EQ(stored->lines[1].unit, "个");
    EXPECT_EQ(stored->lines[2].name, ""); // an item no longer in the catalogue

    // Name, date, manager and the finished flag are all changed here. The loaded budget shows
    // which of these changes are kept.
    BudgetHeader changed = stored->header;
    changed.name = "改名";
    changed.date = QDate(2020, 1, 1);
    changed.manager = "王五";
    changed.finished = true;
    // 2026-12-13 is the change date passed in, and it ends up in 修改日期.
    saveBudgetChanges(changed, {line("0010002", 4, 2)}, QDate(2026, 12, 13));
    stored = loadBudget("P1");
    EXPECT_EQ(stored->header.name, "工程'甲%"); // name and date stay as stored
    EXPECT_EQ(stored->header.date, QDate(2026, 12, 1));
    EXPECT_EQ(stored->header.manager, "王五");
    EXPECT_TRUE(stored->header.finished);
    // Only the date part (first 10 characters) is compared, whatever time the column holds.
    EXPECT_EQ(Sql::scalar("SELECT 修改日期 FROM 工程预算单主表").toString().left(10), "2026-12-13");
    // The change replaces the lines completely: the three old lines are gone and one new line is
    // left.
    EXPECT_EQ(storedLines("P1"), (std::vector<QStringList>{{"0010002", "4", "2", "8.00"}}));
    // Each save writes one log row, first the input and then the change.
    EXPECT_EQ(operationLogTexts(),
              QStringList({"输入工程预算表,工程编号是:P1", "修改工程预算表,工程编号是:P1"}));
    EXPECT_FALSE(loadBudget("P2"));
}

TEST_F(ProjectBudget, AFailedSaveWritesNothing) {
    // The second save below reuses number P1, so it throws.
    saveNewBudget(header("P1", "工程甲"), {line("0010001", 1, 1)});
    EXPECT_THROW(saveNewBudget(header("P1", "工程乙"), {line("0010002", 1, 1)}), StoreError);
    // One line and one log row show that the refused save wrote neither its line nor its log row.
    EXPECT_EQ(rowCount("工程预算单子表"), 1);
    EXPECT_EQ(operationLogTexts().size(), 1);
}

TEST_F(ProjectBudget, AChangeFailingHalfWayLeavesTheBudgetAsItWas) {
    saveNewBudget(header("P1", "工程甲"), {line("0010001", 3, 1)});
    // The database refuses the second new line, after the header and the first line.
    Sql::exec(
        QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON 工程预算单子表 "
                       "WHEN NEW.物品编号 = '0099999' BEGIN SELECT RAISE(ABORT, '拒绝'); END"));
    BudgetHeader changed = header("P1", "工程甲");
    changed.manager = QStringLiteral("王五");
    EXPECT_THROW(saveBudgetChanges(changed, {line("0010002", 1, 1), line("0099999", 1, 1)},
                                   QDate(2026, 12, 13)),
                 StoreError);
    const std::optional<StoredBudget> stored = loadBudget("P1");
    // The manager is still the fixture's 李四, so the header update was rolled back along with the
    // lines.
    EXPECT_EQ(stored->header.manager, "李四");
    EXPECT_EQ(storedLines("P1"), (std::vector<QStringList>{{"0010001", "3", "1", "3.00"}}));
    // The stored total also stays at the old 3 × 1 = 3.00.
    EXPECT_EQ(storedBudgetTotal("P1").toString(2), "3.00");
    EXPECT_EQ(operationLogTexts().size(), 1);
}

TEST_F(ProjectBudget, ImportTakesOnlyASoundSheet) {
    // The first sheet row holds the column titles, so the first data row is sheet row 2. Items are
    // matched by name: 螺栓 → 0010001, 螺母'%_ → 0010002.
    const QVariantList titles{"物品名称", "规格", "单位", "数量", "单价"};
    BudgetImport sound = importBudgetLines({titles,
                                            {"螺栓", "", "", 2.0, "1.5"},
                                            {"螺母'%_", "x", "y", "", 3.0},
                                            {"螺栓", {}, {}, 1.0, 1.0}});
    EXPECT_TRUE(sound.problems.isEmpty());
    ASSERT_EQ(sound.lines.size(), 3u); // the same item twice gives two lines
    EXPECT_EQ(sound.lines[0].line.item, "0010001");
    // The price arrives as the text "1.5" and is still read as a number: 2 × 1.5 = 3.00.
    EXPECT_EQ(sound.lines[0].amount.toString(2), "3.00");
    EXPECT_EQ(sound.lines[1].line.item, "0010002");
    EXPECT_FALSE(sound.lines[1].line.quantity); // an empty cell is no value

    BudgetImport bad = importBudgetLines({titles,
                                          {"螺栓", "", "", 2.0, 1.0},
                                          {"扳手", "", "", 1.0, 1.0},
                                          {"螺栓", "", "", "两个", 1.0}});
    // A single problem drops every line, including the sound row 2.
    EXPECT_TRUE(bad.lines.empty());
    // Problems are numbered by sheet row with the title row counted as row 1: 扳手 is on row 3, and
    // the text quantity 两个 is on row 4.
    EXPECT_EQ(bad.problems, QStringList({"第3行: 名称:=扳手 的物品不存在于仓库物品资料表中",
                                         "第4行: 数量 两个 不是数字"}));

    // A sheet with titles only gives neither lines nor problems.
    BudgetImport titlesOnly = importBudgetLines({titles});
    EXPECT_TRUE(titlesOnly.lines.empty());
    EXPECT_TRUE(titlesOnly.problems.isEmpty());
}

} // namespace
