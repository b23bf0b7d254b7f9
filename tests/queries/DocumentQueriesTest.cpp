/*
 * Checks the document search descriptions against a test database. It covers which notes each kind
 * of search finds for given box contents and date ranges, and the message and box to clear when
 * nothing is found. It also checks how the opening list is chosen and that the footer sums match
 * the rows. The fixture writes the same five header notes into every kind's header table, using
 * the helpers to pick that kind's party and quantity columns from its description. A final test,
 * without the database, checks that every name a description uses exists in the schema and the
 * print layouts.
 */
#include "queries/DocumentQueries.h"
#include "platform/results/QueryStatement.h"
#include "platform/results/ResultFooter.h"
#include "reports/DocumentPrintLayout.h"
#include "store/Schema.h"
#include "support/TestDatabase.h"

#include <QDateTime>
#include <QSqlQuery>

namespace {

using K = DocumentQueryKind;

// Range covers 9 to 12 December inclusive; Quiet is a month in which no note is dated.
const DateRange Range{QDate(2026, 12, 9), QDate(2026, 12, 12)};
const DateRange Quiet{QDate(2020, 1, 1), QDate(2020, 1, 31)};

// The criterion column of a kind's notes; the stocktaking query has none.
QString partyColumn(const DocumentQuery& q) {
    // Stocktaking notes have no criteria, so their party goes into the stocktaking warehouse
    // column instead.
    return q.query.criteria.empty() ? QStringLiteral("盘盈损仓库") : q.query.criteria[0].column;
}

// Returns the first quantity column of the results, or an empty name when there is none.
QString quantityColumn(const DocumentQuery& q) {
    for (const ResultColumn& c : q.query.columns)
        if (c.kind == ValueKind::Quantity)
            return c.field;
    return {};
}

// Writes one header row with number, date, party, handler, quantity and amount; no lines are
// added.
void addNote(const DocumentQuery& q, const char* number, const QVariant& date, const QString& party,
             const char* handler, double quantity, const char* amount) {
    Sql::insert(q.view.headerTable, {{q.view.numberColumn, number},
                                     {q.query.dateColumn, date},
                                     {partyColumn(q), party},
                                     {QStringLiteral("经办人"), handler},
                                     {quantityColumn(q), quantity},
                                     {q.amountColumn, amount}});
}

// Returns the note numbers in the order the statement yields them, so comparisons also check the
// order.
QStringList numbers(const DocumentQuery& q, const Sql::Statement& statement) {
    QSqlQuery rows = Sql::exec(statement);
    QStringList found;
    while (rows.next())
        found << rows.value(q.view.numberColumn).toString();
    return found;
}

// Each kind holds the same five notes: three inside the range (the first day's, one of a
// middle day, and one stamped late on the last day) and one on each day just outside it.
class DocumentQueriesTest : public DatabaseTest {
protected:
    // Note 2's party 华东五金厂 contains 华东五金, which tells substring matching from exact matching. Note
    // 2 also has the only other handler. Note 5 has the only other party and an amount of 0.0001
    // that rounds away in the footer text.
    void SetUp() override {
        DatabaseTest::SetUp();
        for (DocumentQueryKind kind : AllDocumentQueryKinds) {
            const DocumentQuery& q = documentQuery(kind);
            addNote(q, "00000001", QDate(2026, 12, 9), "华东五金", "李四", 1.5, "10.25");
            // Stamped 16:00 on the range's last day, so a search must take in the whole last day.
            addNote(q, "00000002", QDateTime(QDate(2026, 12, 12), QTime(16, 0)), "华东五金厂",
                    "张三", 2.25, "20.5");
            // Notes 3 and 4 fall one day before and one day after the range.
            addNote(q, "00000003", QDate(2026, 12, 8), "华东五金", "李四", 4, "40");
            addNote(q, "00000004", QDate(2026, 12, 13), "华东五金", "李四", 8, "80");
            addNote(q, "00000005", QDate(2026, 12, 10), "西北机电", "李四", 3, "0.0001");
        }
    }
};

TEST_F(DocumentQueriesTest, EachBranchFindsItsNotesOrSaysWhyNot) {
    const QStringList all{"00000001", "00000002", "00000005"};
    // A null message means an empty result shows no message; range defaults to Range.
    const struct {
        K kind;
        QStringList boxes;
        QStringList found;
        const char* message = nullptr; // when nothing is found
        const char* clears = nullptr;
        DateRange range = Range;
    } cases[] = {
        {K::Inbound, {"", ""}, all},
        {K::Inbound, {"五金", ""}, {"00000001", "00000002"}},
        {K::Inbound, {"五金", "张三"}, {"00000001", "00000002"}}, // the handler is ignored
        {K::Inbound, {"  ", " 李四 "}, {"00000001", "00000005"}},
        {K::Inbound, {"南方", ""}, {}},
        {K::Outbound, {"", ""}, all},
        {K::Outbound, {"华东五金", ""}, {"00000001"}}, // the exact name only
        {K::Outbound, {"", "李四"}, {"00000001", "00000005"}},
        {K::Outbound, {"华东五金", "李四"}, {"00000001"}},
        {K::Outbound,
         {"华东五金", "张三"},
         {},
         "没有找到你所输入的经办人的出库单信息!",
         "领用单位"},
        {K::Outbound, {"南方", ""}, {}, "没有找到你所输入的领用单位的出库单信息!", "领用单位"},
        {K::Outbound, {"", "王五"}, {}, "没有找到你所输入的经办人的出库单信息!", "领用单位"},
        {K::Outbound, {"", ""}, {}, nullptr, nullptr, Quiet},
        {K::OutboundReturn, {""}, all},
        {K::OutboundReturn, {"华东五金厂"}, {"00000002"}},
        {K::OutboundReturn,
         {"南方"},
         {},
         "没有找到你所输入的退回单位的出库退回单信息!",
         "退回单位"},
        {K::OutboundReturn,
         {""},
         {},
         "没有找到你所输入的退回单位的出库退回单信息!",
         "退回单位",
         Quiet},
        {K::InboundReturn, {""}, all},
        {K::InboundReturn, {" 西北机电 "}, {"00000005"}},
        {K::InboundReturn, {"五金"}, {}, "没有找到你所输入的返还单位的入库退出单信息!", "返还单位"},
        {K::InboundReturn,
         {""},
         {},
         "没有找到你所输入的返还单位的入库退出单信息!",
         "返还单位",
         Quiet},
        {K::DirectIssue, {""}, all},
        {K::DirectIssue, {"华东五金"}, {"00000001"}},
        {K::DirectIssue, {"  "}, {}}, // blanks count as filled
        {K::Transfer, {""}, all},
        {K::Transfer, {"华东五金"}, {"00000001"}},
        {K::Transfer, {"南方"}, {}, "没有找到你所输入调出仓库的调拨单信息!", "调出仓库"},
        {K::Transfer, {""}, {}, "没有找到你所输入调出仓库的调拨单信息!", "调出仓库", Quiet},
        {K::Stocktaking, {}, all},
        {K::Stocktaking, {}, {}, nullptr, nullptr, Quiet},
    };
    // Inbound matches part of the party name and trims blanks, using the handler only when the
    // party box is blank. Outbound matches the exact party name. A DirectIssue box of spaces is
    // used as given and finds nothing.
    for (const auto& c : cases) {
        const DocumentQuery& q = documentQuery(c.kind);
        const Search search = searchStatement(q.query, c.boxes, c.range);
        // Labels each failure with the search title and the boxes, since one loop checks every
        // case.
        const std::string what = (q.query.title + u' ' + c.boxes.join(u'|')).toStdString();
        EXPECT_EQ(numbers(q, search.statement), c.found) << what;
        // The empty-result fields are only checked when the case expects nothing found.
        if (!c.found.isEmpty())
            continue;
        ASSERT_EQ(search.whenEmpty.has_value(), c.message != nullptr) << what;
        if (c.message) {
            EXPECT_EQ(search.whenEmpty->message, c.message) << what;
            EXPECT_EQ(search.whenEmpty->clears, c.clears) << what;
        }
    }
}

TEST_F(DocumentQueriesTest, OpeningListsTheRangeInNumberOrderAndStocktakingEverything) {
    for (DocumentQueryKind kind : AllDocumentQueryKinds) {
        const DocumentQuery& q = documentQuery(kind);
        const QStringList expected =
            kind == K::Stocktaking
                ? QStringList{"00000001", "00000002", "00000003", "00000004", "00000005"}
                : QStringList{"00000001", "00000002", "00000005"};
        // Every kind but stocktaking opens on the range in number order; stocktaking opens on all
        // five notes whatever the range.
        EXPECT_EQ(numbers(q, openingStatement(q.query, Range)), expected)
            << q.query.title.toStdString();
    }
    // The inbound period taken on 12 December starts three days earlier and ends that day,
    // matching Range.
    const DateRange opening = periodOn(documentQuery(K::Inbound).query.period, QDate(2026, 12, 12));
    EXPECT_EQ(opening.first, QDate(2026, 12, 9)) << "today - 3";
    EXPECT_EQ(opening.last, QDate(2026, 12, 12));
}

// The footer's sums equal the sums of the rows found, added by hand.
TEST_F(DocumentQueriesTest, FooterSumsEqualTheRowsAddedUp) {
    for (DocumentQueryKind kind : AllDocumentQueryKinds) {
        const DocumentQuery& q = documentQuery(kind);
        const Sql::Statement statement = searchStatement(q.query, {"", ""}, Range).statement;
        const std::vector<QVariant> footer = footerValues(statement, q.query.columns);
        for (size_t i = 0; i < q.query.columns.size(); ++i) {
            const ResultColumn& column = q.query.columns[i];
            // Only summing columns are compared; money adds through Sql::money and is compared
            // exactly, while quantities add as doubles.
            if (!column.sums())
                continue;
            Money money;
            double quantity = 0;
            QSqlQuery rows = Sql::exec(statement);
            while (rows.next()) {
                money += Sql::money(rows.value(column.field));
                quantity += rows.value(column.field).toDouble();
            }
            if (column.kind == ValueKind::Money)
                EXPECT_EQ(footer[i].value<Money>(), money) << q.query.title.toStdString();
            else
                EXPECT_DOUBLE_EQ(footer[i].toDouble(), quantity) << q.query.title.toStdString();
        }
    }
    const DocumentQuery& inbound = documentQuery(K::Inbound);
    const Sql::Statement all = searchStatement(inbound.query, {"", ""}, Range).statement;
    // The inbound notes 1, 2 and 5 give quantity 1.5 + 2.25 + 3 = 6.750 and amount 10.25 + 20.5 +
    // 0.0001 = 30.7501, shown as 30.75. The first column shows the total label and the others stay
    // blank.
    EXPECT_EQ(footerTexts(footerValues(all, inbound.query.columns), inbound.query.columns),
              (QStringList{"合计", "", "", "", "", "", "6.750", "30.75", ""}));
}

// A quote, a percent sign and an underscore in a criterion are plain characters.
TEST_F(DocumentQueriesTest, ACriterionWithQuotePercentAndUnderscoreFindsExactlyItsRows) {
    const DocumentQuery& inbound = documentQuery(K::Inbound);
    const DocumentQuery& outbound = documentQuery(K::Outbound);
    for (const DocumentQuery* q : {&inbound, &outbound}) {
        // The three names differ only where % and _ would act as wildcards: 5%_, 5%X and 50_.
        addNote(*q, "00000011", QDate(2026, 12, 10), "O'Neil 5%_厂", "李四", 1, "1");
        addNote(*q, "00000012", QDate(2026, 12, 10), "O'Neil 5%X厂", "李四", 1, "1");
        addNote(*q, "00000013", QDate(2026, 12, 10), "O'Neil 50_厂", "李四", 1, "1");
    }
    const auto found = [](const DocumentQuery& q, const QString& box) {
        return numbers(q, searchStatement(q.query, {box, ""}, Range).statement);
    };
    // Inbound matches substrings: 5% finds the two names holding that literal text but not 50_,
    // and 0_ finds only 50_.
    EXPECT_EQ(found(inbound, "'Neil 5%_"), QStringList{"00000011"});
    EXPECT_EQ(found(inbound, "5%"), (QStringList{"00000011", "00000012"}));
    EXPECT_EQ(found(inbound, "0_"), QStringList{"00000013"});
    // Outbound needs the whole name, so a prefix finds nothing.
    EXPECT_EQ(found(outbound, "O'Neil 5%_厂"), QStringList{"00000011"});
    EXPECT_EQ(found(outbound, "O'Neil 5%"), QStringList{});
}

// Every name a description uses is one the schema, the other boxes and the printed layouts
// know, and money columns are money in the table they come from.
TEST(DocumentQueryDescriptions, NameWhatExists) {
    for (DocumentQueryKind kind : AllDocumentQueryKinds) {
        const DocumentQuery& q = documentQuery(kind);
        const std::string what = q.query.title.toStdString();
        const TableDef& header = tableDef(q.view.headerTable);
        ASSERT_TRUE(header.column(q.query.dateColumn)) << what;
        for (const ResultColumn& c : q.query.columns) {
            const ColumnDef* def = header.column(c.field);
            ASSERT_TRUE(def) << what << ' ' << c.field.toStdString();
            // A result column is money exactly when its schema column is money, and a date exactly
            // when the schema column is a date-time.
            EXPECT_EQ(c.kind == ValueKind::Money, def->kind == ColumnKind::Money) << what;
            EXPECT_EQ(c.kind == ValueKind::Date, def->kind == ColumnKind::DateTime) << what;
        }
        for (const ViewField& f : q.view.fields)
            EXPECT_TRUE(header.column(f.column)) << what << ' ' << f.column.toStdString();
        EXPECT_TRUE(tableDef(q.view.lineTable).column(q.view.numberColumn)) << what;
        EXPECT_EQ(header.column(q.amountColumn)->kind, ColumnKind::Money) << what;
        // The print layout named by the description must exist and print from the same header
        // table.
        const auto layout = std::find_if(
            std::begin(AllPrintLayoutKinds), std::end(AllPrintLayoutKinds),
            [&](PrintLayoutKind k) { return documentPrintLayout(k).name == q.printLayout; });
        ASSERT_NE(layout, std::end(AllPrintLayoutKinds)) << what;
        EXPECT_EQ(documentPrintLayout(*layout).headerTable, q.view.headerTable) << what;

        // Every label a criterion clears, each branch requires, or an empty-result message clears
        // must name a criterion of the same query.
        for (const Criterion& c : q.query.criteria) {
            EXPECT_TRUE(header.column(c.column)) << what;
            for (const QString& label : c.clears)
                EXPECT_GE(q.query.criterionIndex(label), 0) << what;
        }
        ASSERT_FALSE(q.query.branches.empty()) << what;
        // The last branch requires no filled box, so a search with every box empty still has a
        // branch.
        EXPECT_TRUE(q.query.branches.back().filled.isEmpty()) << what << ": a branch for any boxes";
        for (const Branch& b : q.query.branches) {
            for (const QString& label : b.filled)
                EXPECT_GE(q.query.criterionIndex(label), 0) << what;
            if (b.whenEmpty) {
                EXPECT_GE(q.query.criterionIndex(b.whenEmpty->clears), 0) << what;
            }
        }
    }
}

} // namespace
