/*
 * Checks the two note searches and the outsourcing statistics against one fixture of issue and
 * receipt notes dated around 9 to 12 December. Each case builds its statement with searchStatement
 * from the two boxes (company, then handler) and the range. It then runs the statement and
 * compares one column in the order the rows come back. A company name holding a quote, a percent
 * sign and an underscore shows that the name is matched whole and literally. A note stamped at
 * 17:30 on the last day shows that the range runs to the end of that day.
 */
#include "outsourcing/OutsourcingQueries.h"
#include "outsourcing/OutsourcingStatistics.h"
#include "platform/results/QueryStatement.h"
#include "platform/results/ResultFooter.h"
#include "store/Sql.h"
#include "support/TestDatabase.h"

#include <QDateTime>
#include <QSqlQuery>

namespace {

const DateRange Range{QDate(2026, 12, 9), QDate(2026, 12, 12)};
// Differs from the second note's company only where it has _ and the other has X, so a pattern
// match that treated % or _ as wildcards would find both.
const QString Tricky = QStringLiteral("O'Neil 5%_厂");

struct Note {
    const char* number;
    // A QVariant, so a note can carry a plain date or a date with a time.
    QVariant date;
    QString company;
    const char* handler;
    const char* warehouse;
};

// An issue note dated by 委托日期; a receipt note by 应收日期 alone, as the receipt stores it.
void addHeader(bool receipt, const Note& note) {
    const QString table =
        receipt ? QStringLiteral("委托加工入库单主表") : QStringLiteral("委托加工单主表");
    Sql::insert(
        table,
        {{QStringLiteral("外委加工单编号"), note.number},
         {receipt ? QStringLiteral("应收日期") : QStringLiteral("委托日期"), note.date},
         {QStringLiteral("委托公司"), note.company},
         {QStringLiteral("经办人"), note.handler},
         {receipt ? QStringLiteral("收料仓库") : QStringLiteral("出库仓库"), note.warehouse}});
}

void addLine(bool receipt, const char* number, const char* item, double quantity,
             const char* amount) {
    const QString table =
        receipt ? QStringLiteral("委托加工入库单明细表") : QStringLiteral("委托加工单明细表");
    Sql::insert(table, {{QStringLiteral("外委加工单编号"), number},
                        {QStringLiteral("物品编号"), item},
                        {QStringLiteral("物品名称"), QStringLiteral("名") + item},
                        {QStringLiteral("物品数量"), quantity},
                        {QStringLiteral("金额合计"), amount}});
}

// Collects the values in the order the statement returns its rows, so callers check order as well
// as content; each value is read by column name.
QStringList column(const Sql::Statement& statement, const QString& field) {
    QStringList values;
    QSqlQuery rows = Sql::exec(statement);
    while (rows.next())
        values << rows.value(field).toString();
    return values;
}

// Both kinds of note hold the same four: three inside the range, the last one stamped late
// on the range's last day, and one just after it.
class OutsourcingQueriesTest : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        for (bool receipt : {false, true}) {
            addHeader(receipt, {"00000001", QDate(2026, 12, 9), Tricky, "李四", "一号库"});
            addHeader(receipt, {"00000002", QDate(2026, 12, 10), "O'Neil 5%X厂", "张三", "一号库"});
            addHeader(receipt, {"00000003", QDateTime(QDate(2026, 12, 12), QTime(17, 30)),
                                "华东机加工", "李四", "二号库"});
            addHeader(receipt, {"00000004", QDate(2026, 12, 13), Tricky, "李四", "一号库"});
        }
    }
};

TEST_F(OutsourcingQueriesTest, TheCompanyOrTheHandlerOrNeitherSelectsTheNotes) {
    const struct {
        QStringList boxes;
        QStringList found; // empty: nothing runs
    } cases[] = {
        {{"", ""}, {"00000001", "00000002", "00000003"}}, // the last one stamped late
        {{Tricky, ""}, {"00000001"}},                     // not the 5%X one
        {{" O'Neil 5%_厂 ", ""}, {"00000001"}},           // trimmed
        {{"O'Neil 5%", ""}, {}},                          // the whole name only
        {{"", "李四"}, {"00000001", "00000003"}},
        {{Tricky, "李四"}, {}}, // both typed: nothing runs
    };
    for (const DocumentQuery* q : {&outsourcingIssueQuery(), &outsourcingReceiptQuery()}) {
        for (const auto& c : cases) {
            const Search search = searchStatement(q->query, c.boxes, Range);
            const std::string what = (q->query.select + u' ' + c.boxes.join(u'|')).toStdString();
            const bool bothFilled = !c.boxes[0].isEmpty() && !c.boxes[1].isEmpty();
            // The text is empty exactly when both boxes are filled, which is how the search
            // reports that nothing should run.
            EXPECT_EQ(search.statement.text.isEmpty(), bothFilled) << what;
            if (!bothFilled) {
                EXPECT_EQ(column(search.statement, QStringLiteral("外委加工单编号")), c.found)
                    << what;
            }
        }
    }
}

class OutsourcingStatisticsTest : public OutsourcingQueriesTest {
protected:
    void SetUp() override {
        OutsourcingQueriesTest::SetUp();
        // Issue lines: note 1 carries two items and note 4 lies outside the range. Receipt lines
        // cover notes 1, 3 and 2, so note 2's company has only a receipt.
        addLine(false, "00000001", "A1", 10, "100");
        addLine(false, "00000001", "B2", 2, "8.5");
        addLine(false, "00000003", "A1", 1, "3");
        addLine(false, "00000004", "A1", 50, "500"); // after the range
        addLine(true, "00000001", "A1", 4, "60");
        addLine(true, "00000003", "A1", 5, "70.25");
        addLine(true, "00000002", "A1", 1, "1");
    }

    Sql::Statement statement(const QStringList& boxes) const {
        // Only the statement is kept; the rest of the Search result is not needed by these tests.
        return searchStatement(outsourcingStatistics(), boxes, Range).statement;
    }
};

// Issued and received amounts of one item, company, handler and warehouse share a row.
TEST_F(OutsourcingStatisticsTest, IssuesAndReceiptsAreSummedPerItemCompanyHandlerAndWarehouse) {
    const Sql::Statement all = statement({"", ""});
    QSqlQuery rows = Sql::exec(all);
    QStringList found;
    while (rows.next())
        found << QStringList{rows.value(QStringLiteral("物品编号")).toString(),
                             rows.value(QStringLiteral("委托公司")).toString(),
                             rows.value(QStringLiteral("仓库")).toString(),
                             rows.value(QStringLiteral("出库数量")).toString(),
                             Sql::money(rows.value(QStringLiteral("出库金额"))).toString(),
                             rows.value(QStringLiteral("入库数量")).toString(),
                             Sql::money(rows.value(QStringLiteral("入库金额"))).toString()}
                     .join(u'|');
    found.sort(); // the two companies of one item and warehouse come in either order
    // The 5%X company only received, so its issued side reads 0 and 0.00, while B2 was only
    // issued. Amounts go through Sql::money, so 8.5 shows as 8.50.
    EXPECT_EQ(found, (QStringList{"A1|O'Neil 5%X厂|一号库|0|0.00|1|1.00",
                                  "A1|O'Neil 5%_厂|一号库|10|100.00|4|60.00",
                                  "A1|华东机加工|二号库|1|3.00|5|70.25",
                                  "B2|O'Neil 5%_厂|一号库|2|8.50|0|0.00"}));

    const ResultColumns& columns = outsourcingStatistics().columns;
    // Footer sums over the four rows: issued 10+2+1 = 13 and 100+8.5+3 = 111.5, received 4+5+1 =
    // 10 and 60+70.25+1 = 131.25. Columns without a sum give empty text.
    EXPECT_EQ(footerTexts(footerValues(all, columns), columns),
              (QStringList{"", "", "", "", "13", "111.5", "10", "131.25", ""}));
}

TEST_F(OutsourcingStatisticsTest, EachBranchFiltersAndOrdersItsOwnWay) {
    // A second 华东机加工 issue, this time in 一号库, so that company has A1 in two warehouses.
    addHeader(false, {"00000005", QDate(2026, 12, 11), "华东机加工", "李四", "一号库"});
    addLine(false, "00000005", "A1", 1, "1");
    const QString item = QStringLiteral("物品编号");
    const QString warehouse = QStringLiteral("仓库");
    // The company's rows by item and warehouse.
    const Sql::Statement company = statement({"华东机加工", ""});
    EXPECT_EQ(column(company, item), (QStringList{"A1", "A1"}));
    // 一号库 comes from note 5 and 二号库 from note 3.
    EXPECT_EQ(column(company, warehouse), (QStringList{"一号库", "二号库"}));
    // The handler's rows by item alone.
    EXPECT_TRUE(statement({"", "李四"}).text.endsWith(QStringLiteral("ORDER BY 物品编号")));
    // 李四 handles notes 1, 3 and 5, giving four rows: A1 and B2 of the O'Neil 5%_厂 company in 一号库,
    // and A1 of 华东机加工 in each warehouse. Note 2's receipt belongs to 张三.
    EXPECT_EQ(column(statement({"", "李四"}), item).size(), 4);
    // The company must match exactly, so the 5%X company's A1 row stays out.
    EXPECT_EQ(column(statement({Tricky, ""}), item), (QStringList{"A1", "B2"}));
    EXPECT_TRUE(statement({Tricky, "李四"}).text.isEmpty());
}

} // namespace
