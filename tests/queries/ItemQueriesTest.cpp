/*
 * Checks the stock item search and the per-item document search against a test database.
 * StockItemQueryTest writes five stock rows that differ in name, category, enterprise code and
 * warehouse. It then checks which boxes select which rows and what the footer sums.
 * ItemDocumentsTest writes the same headers and lines for every document tab. It checks that each
 * tab finds the documents whose lines match a name fragment inside the date range, with footers
 * counting a repeated line once, and that a blank fragment is refused.
 */
#include "queries/ItemQueries.h"
#include "platform/results/QueryStatement.h"
#include "platform/results/ResultFooter.h"
#include "store/Schema.h"
#include "support/TestDatabase.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// Returns one named field of every row, in the statement's order.
QStringList column(const Sql::Statement& statement, const QString& field) {
    QSqlQuery rows = Sql::exec(statement);
    QStringList values;
    while (rows.next())
        values << rows.value(field).toString();
    return values;
}

class StockItemQueryTest : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        // 0010001 is stocked in two warehouses; 0020001 has an empty category and code and a name
        // with % and _; 0030001's code XQY-01 contains QY-0.
        addStock("0010001", "六角螺栓 M8", "五金", "QY-01", "一号库", 2, "10");
        addStock("0010001", "六角螺栓 M8", "五金", "QY-01", "二号库", 1, "5");
        addStock("0010002", "六角螺母", "五金", "QY-02", "二号库", 4, "2.5");
        addStock("0020001", "螺栓 50%_型", "", "", "一号库", 8, "0.0001");
        addStock("0030001", "电缆", "电料", "XQY-01", "一号库", 16, "100");
    }

    static void addStock(const char* code, const char* name, const char* category,
                         const char* enterpriseCode, const char* warehouse, double quantity,
                         const char* cost) {
        // The enterprise code is stored in the 代替品编号 column.
        Sql::insert(QStringLiteral("物品库存表"), {{QStringLiteral("物品编号"), code},
                                                   {QStringLiteral("物品名称"), name},
                                                   {QStringLiteral("物品类别"), category},
                                                   {QStringLiteral("代替品编号"), enterpriseCode},
                                                   {QStringLiteral("仓库"), warehouse},
                                                   {QStringLiteral("物品数量"), quantity},
                                                   {QStringLiteral("总成本"), cost}});
    }

    // Keys each row by its first two columns as code@warehouse.
    static QStringList found(const Sql::Statement& statement) {
        QSqlQuery rows = Sql::exec(statement);
        QStringList keys;
        while (rows.next())
            keys << rows.value(0).toString() + u'@' + rows.value(1).toString();
        return keys;
    }
};

TEST_F(StockItemQueryTest, TheCodeReplacesTheOtherBoxesAndNoBoxesMeanAnEmptyCategory) {
    const QueryDescription& query = stockItemQuery().query;
    // With all boxes empty, only the row with an empty category is listed. A filled code box is
    // matched as a substring and ignores name and category. The category is matched whole, so 电
    // finds nothing, and % and _ in the name are literal.
    const struct {
        QStringList boxes; // name, category, enterprise code
        QStringList found;
    } cases[] = {
        {{"螺栓", "", ""}, {"0010001@一号库", "0010001@二号库", "0020001@一号库"}},
        {{" 螺栓 ", "五金", ""}, {"0010001@一号库", "0010001@二号库"}},
        {{"", "五金", ""}, {"0010001@一号库", "0010001@二号库", "0010002@二号库"}},
        {{"", "", ""}, {"0020001@一号库"}},
        {{"螺栓", "五金", "QY-0"},
         {"0010001@一号库", "0010001@二号库", "0010002@二号库", "0030001@一号库"}},
        {{"50%_", "", ""}, {"0020001@一号库"}},
        {{"0%", "", ""}, {"0020001@一号库"}},
        {{"", "电", ""}, {}},
    };
    // Wraps the search so only code and warehouse come back, in the order found() reads them.
    const QString select = QStringLiteral("SELECT 物品编号, 仓库 FROM (%1) AS rows_found");
    for (const auto& c : cases) {
        Sql::Statement statement = searchStatement(query, c.boxes, {}).statement;
        statement.text = select.arg(statement.text);
        EXPECT_EQ(found(statement), c.found) << c.boxes.join(u'|').toStdString();
    }
    // The 五金 rows give quantity 2 + 1 + 4 = 7.000 and cost 10 + 5 + 2.5 = 17.50.
    const Sql::Statement all = searchStatement(query, {"", "五金", ""}, {}).statement;
    EXPECT_EQ(footerTexts(footerValues(all, query.columns), query.columns),
              (QStringList{"合计", "", "", "", "7.000", "", "17.50", "", ""}));
}

TEST_F(StockItemQueryTest, OpeningListsEveryStockRow) {
    const QueryDescription& query = stockItemQuery().query;
    // Opening ignores the boxes and lists all five rows by code.
    EXPECT_EQ(column(openingStatement(query, {}), QStringLiteral("物品编号")),
              (QStringList{"0010001", "0010001", "0010002", "0020001", "0030001"}));
    for (const ResultColumn& c : query.columns) {
        // Each result column exists in the stock table and is money exactly where the schema says
        // money.
        const ColumnDef* def = tableDef(u"物品库存表").column(c.field);
        ASSERT_TRUE(def) << c.field.toStdString();
        EXPECT_EQ(c.kind == ValueKind::Money, def->kind == ColumnKind::Money);
    }
}

// Every tab holds the same notes: two in the range, one dated before it, and a line whose
// header is missing.
class ItemDocumentsTest : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        for (const ItemDocumentsTab& tab : itemDocumentsQuery().tabs) {
            const DocumentView& view = documentQuery(tab.kind).view;
            const QString date = documentQuery(tab.kind).query.dateColumn;
            const auto header = [&](const char* number, const QVariant& day) {
                Sql::insert(view.headerTable, {{view.numberColumn, number}, {date, day}});
            };
            const auto line = [&](const char* number, const char* name, double quantity,
                                  const char* amount) {
                Sql::insert(view.lineTable, {{view.numberColumn, number},
                                             {QStringLiteral("物品名称"), name},
                                             {QStringLiteral("物品单价"), 1.25},
                                             {QStringLiteral("物品数量"), quantity},
                                             {QStringLiteral("金额合计"), amount}});
            };
            // Note 1 falls on the range's first day, with a duplicated bolt line and a cable line
            // that no fragment matches.
            header("00000001", QDate(2026, 12, 1));
            line("00000001", "六角螺栓", 2, "3.5");
            line("00000001", "六角螺栓", 2, "3.5"); // the same line twice: listed once
            line("00000001", "电缆", 5, "50");
            // Stamped one second before midnight on the last day, so the range must include the
            // whole day.
            header("00000002", QDateTime(QDate(2026, 12, 12), QTime(23, 59, 59)));
            line("00000002", "螺栓 M8", 1, "1.25");
            // Note 3 is dated a day before the range, and the lines of note 00000009 have no
            // header, so neither may be found.
            header("00000003", QDate(2026, 11, 30));
            line("00000003", "螺栓", 7, "7");
            line("00000009", "螺栓", 9, "9"); // no header
        }
    }
};

TEST_F(ItemDocumentsTest, EveryTabListsTheMatchingLinesOfItsDocumentsInTheRange) {
    const DateRange range{QDate(2026, 12, 1), QDate(2026, 12, 12)};
    for (const ItemDocumentsTab& tab : itemDocumentsQuery().tabs) {
        const std::string what = tab.caption.toStdString();
        const QString number = documentQuery(tab.kind).view.numberColumn;
        // Both the full and the one-character fragment match 六角螺栓 and 螺栓 M8, so names are matched
        // by substring.
        for (const QString fragment : {"螺栓", "栓"}) {
            const Search search = searchStatement(tab.query, {fragment}, range);
            QStringList found = column(search.statement, number);
            found.sort();
            // Sorted, each in-range document appears once, since the duplicated line yields a
            // single row.
            EXPECT_EQ(found, (QStringList{"00000001", "00000002"})) << what;
            const std::vector<QVariant> sums = footerValues(search.statement, tab.query.columns);
            // Money sums 3.5 + 1.25 = 4.75 and quantities 2 + 1 = 3, which hold only if the
            // duplicated line is counted once.
            for (size_t i = 0; i < sums.size(); ++i) {
                if (tab.query.columns[i].kind == ValueKind::Money) {
                    EXPECT_EQ(sums[i].value<Money>(), *Money::parse(u"4.75")) << what;
                } else if (tab.query.columns[i].sums()) {
                    EXPECT_DOUBLE_EQ(sums[i].toDouble(), 3) << what;
                }
            }
        }
        // Every result column must come back as a field of the record.
        QSqlRecord record =
            Sql::exec(searchStatement(tab.query, {"螺栓"}, range).statement).record();
        for (const ResultColumn& c : tab.query.columns)
            EXPECT_GE(record.indexOf(c.field), 0) << what << ' ' << c.field.toStdString();

        // A fragment of only spaces is refused with a message and no statement, and the tab opens
        // with no statement at all.
        const Search refused = searchStatement(tab.query, {"  "}, range);
        EXPECT_EQ(refused.refusal, "请输入物品名称!") << what;
        EXPECT_TRUE(refused.statement.text.isEmpty()) << what;
        EXPECT_TRUE(openingStatement(tab.query, range).text.isEmpty()) << what << ": opens empty";
    }
}

} // namespace
