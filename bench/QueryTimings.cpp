/*
 * Times each query window as the application runs it against hand-written SQL meant to return the
 * same screen. A QueryCase pairs the statement a window's description builds, plus that
 * description's columns, with hand-written statements for the first 50 rows and for the footer
 * sums. Each case is first run once per side and compared through Shown, and only a matching case
 * is timed. PlainKind lists each document kind's table and column names and its search criterion,
 * from which headersCase and itemCase write the SQL; stockCases and monthEndCase cover the
 * reports, and measureQueries drives all of them relative to the given day.
 */
#include "QueryTimings.h"

#include "LargeDatabase.h"
#include "Timing.h"

#include "platform/results/QueryStatement.h"
#include "platform/results/ResultFooter.h"
#include "queries/DocumentQueries.h"
#include "queries/ItemQueries.h"
#include "reports/MonthEndSummary.h"
#include "reports/StockAlarm.h"
#include "reports/Stocktake.h"
#include "store/Dates.h"

#include <QSqlRecord>

namespace {

// Runs is the number of timings per side for each case; ScreenRows matches the LIMIT 50 of the
// hand-written statements.
constexpr int Runs = 20;
constexpr int ScreenRows = 50;
constexpr RelativePeriod OneYear{.daysBack = 364};
// Matched as a substring of item names, so 物品12, 物品120 and 物品1234 all match.
const QString ItemFragment = QStringLiteral("物品12");

// What a run shows: the first screen's rows (by their first column) and the footer sums.
struct Shown {
    QVariantList keys;
    std::vector<double> sums;
    // The defaulted comparison checks the keys and then the sums element by element, with the
    // doubles compared exactly.
    bool operator==(const Shown&) const = default;
};

struct QueryCase {
    QString name;
    Sql::Statement engine;
    ResultColumns columns;
    Sql::Statement rows; // the hand-written first screen
    // The engine's sums come from the columns whose sums() is true, in column order, so this
    // statement must list its SUMs in that same order.
    Sql::Statement sums; // and its sums, in the order of the summed columns; empty: none
};

// Reads every value of the first screen's rows, as a grid showing them does.
QVariantList firstScreen(QSqlQuery& query) {
    QVariantList keys;
    const int width = query.record().count();
    while (keys.size() < ScreenRows && query.next()) {
        for (int column = 1; column < width; ++column)
            query.value(column);
        keys << query.value(0);
    }
    return keys;
}

Shown runEngine(const QueryCase& c) {
    QSqlQuery query = Sql::exec(c.engine);
    Shown shown{firstScreen(query), {}};
    // footer is indexed like columns. Money values are compared as their units, in the same
    // integer scale as the baseline's SUM over the stored amounts.
    const std::vector<QVariant> footer = footerValues(c.engine, c.columns);
    for (size_t i = 0; i < c.columns.size(); ++i)
        if (c.columns[i].sums())
            shown.sums.push_back(c.columns[i].kind == ValueKind::Money
                                     ? double(footer[i].value<Money>().units())
                                     : footer[i].toDouble());
    return shown;
}

// Without a sums statement, sums stays empty. Otherwise one row is read and every column becomes a
// double in SELECT order.
Shown runBaseline(const QueryCase& c) {
    QSqlQuery rows = Sql::exec(c.rows);
    Shown shown{firstScreen(rows), {}};
    if (c.sums.text.isEmpty())
        return shown;
    QSqlQuery sums = Sql::exec(c.sums);
    sums.next();
    for (int i = 0; i < sums.record().count(); ++i)
        shown.sums.push_back(sums.value(i).toDouble());
    return shown;
}

// Both sides alternate, after a first run of each that checks they show the same.
void measure(QTextStream& out, const QueryCase& c) {
    // A mismatch is reported and the case is not timed, so a timing line always compares
    // statements that show the same screen.
    if (runEngine(c) != runBaseline(c)) {
        out << c.name << "  engine and baseline show different rows\n";
        return;
    }
    std::vector<double> engine, baseline;
    for (int run = 0; run < Runs; ++run) {
        engine.push_back(timed([&] { runEngine(c); }));
        baseline.push_back(timed([&] { runBaseline(c); }));
    }
    printTimings(out, c.name, std::move(engine), std::move(baseline));
}

// A document kind's tables as the hand-written SQL names them, and its one-year search.
struct PlainKind {
    DocumentQueryKind kind;
    const char* name;
    const char* header;
    const char* lines;
    const char* number;
    const char* date;
    const char* quantity;
    const char* amount;
    const char* shown;   // the header columns the documents-by-item tab shows
    const char* search;  // the searched column's condition; nullptr: the search has no box
    QStringList boxes;   // the search's boxes, in the order of the criteria
    QString searchValue; // the value bound to the condition
};

const std::vector<PlainKind>& plainKinds() {
    using K = DocumentQueryKind;
    // Party gives 单位7 when i % 50 == 6, one header in 50. The inbound search uses LIKE %单位7%,
    // which also matches 单位17, 单位27, 单位37 and 单位47.
    const QString party = QStringLiteral("单位7");
    static const std::vector<PlainKind> kinds = {
        {K::Inbound,
         "inbound",
         "入库单主表",
         "入库单明细表",
         "入库单编号",
         "入库日期",
         "入库总数量",
         "总金额",
         "h.交货单位, h.收料仓库",
         "交货单位 LIKE ?",
         {party, {}},
         QStringLiteral("%单位7%")},
        {K::Outbound,
         "outbound",
         "出库单主表",
         "出库单明细表",
         "出库单编号",
         "出库日期",
         "出库总数量",
         "总金额",
         "h.领料部门, h.出料仓库",
         "领料部门 = ?",
         {party, {}},
         party},
        {K::OutboundReturn,
         "outbound-return",
         "出库退回单主表",
         "出库退回单明细表",
         "退货单编号",
         "退货日期",
         "退货数量",
         "退货金额",
         "h.客户名称, h.退货仓库",
         "客户名称 = ?",
         {party},
         party},
        {K::InboundReturn,
         "inbound-return",
         "入库退出单主表",
         "入库退出单明细表",
         "退出单编号",
         "退出日期",
         "退出数量",
         "总金额",
         "h.出料仓库, h.返还单位",
         "返还单位 = ?",
         {party},
         party},
        {K::DirectIssue,
         "direct-issue",
         "直拨单主表",
         "直拨单明细表",
         "直拨单编号",
         "直拨日期",
         "直拨数量",
         "金额合计",
         "h.领用部门",
         "领用部门 = ?",
         {party},
         party},
        {K::Transfer,
         "transfer",
         "调拨单主表",
         "调拨单明细表",
         "调拨单编号",
         "调拨日期",
         "调拨数量",
         "金额合计",
         "h.调出仓库, h.调入仓库",
         "调出仓库 = ?",
         {QStringLiteral("仓库2")},
         QStringLiteral("仓库2")},
        {K::Stocktaking,
         "stocktaking",
         "盘损盈单主表",
         "盘损盈单明细表",
         "盘损盈单编号",
         "盘点日期",
         "总数量",
         "总金额",
         nullptr,
         nullptr,
         {},
         {}},
    };
    // The static table is built on the first call, and every later call returns a reference to it.
    return kinds;
}

// Every kind passed in must have a row in plainKinds; the loop has no other way out.
const PlainKind& plainKind(DocumentQueryKind kind) {
    for (const PlainKind& plain : plainKinds())
        if (plain.kind == kind)
            return plain;
    Q_UNREACHABLE();
}

// A half-open range as ISO text: the upper bound is the day after last, so a range ending
// 2026-12-31 binds 2027-01-01 for a < comparison. The stored dates are ISO text too, so string
// order is date order.
Sql::Params dates(DateRange range) {
    return {isoDate(range.first), isoDate(range.last.addDays(1))};
}

// The headers within the range (all of them without one), and with the search's condition.
QueryCase headersCase(const PlainKind& k, QString name, Sql::Statement engine,
                      std::optional<DateRange> range, bool searched) {
    // Without a range the list covers every header, has no ORDER BY and shows the first 50 in
    // table order. searched is only passed together with a range, because its condition is
    // appended to the range's WHERE with AND.
    QString where;
    Sql::Params params;
    if (range) {
        where = QStringLiteral(" WHERE %1 >= ? AND %1 < ?").arg(QString::fromUtf8(k.date));
        params = dates(*range);
    }
    if (searched) {
        where += QStringLiteral(" AND ") + QString::fromUtf8(k.search);
        params << k.searchValue;
    }
    const QString order =
        range ? QStringLiteral(" ORDER BY ") + QString::fromUtf8(k.number) : QString();
    return {.name = std::move(name),
            .engine = std::move(engine),
            .columns = documentQuery(k.kind).query.columns,
            .rows = {QStringLiteral("SELECT * FROM %1%2%3 LIMIT 50")
                         .arg(QString::fromUtf8(k.header), where, order),
                     params},
            .sums = {QStringLiteral("SELECT SUM(%1), SUM(%2) FROM %3%4")
                         .arg(QString::fromUtf8(k.quantity), QString::fromUtf8(k.amount),
                              QString::fromUtf8(k.header), where),
                     params}};
}

QueryCase itemCase(const ItemDocumentsTab& tab, DateRange range) {
    const PlainKind& k = plainKind(tab.kind);
    // Lines join their headers by number and filter on the header date and the line's item name.
    // DISTINCT matches the engine's rows, and the sums are taken over the same DISTINCT subquery,
    // so duplicates are not summed twice.
    const QString from =
        QStringLiteral("SELECT DISTINCT h.%1, h.%2, %3, d.物品编号, d.物品名称, d.物品单价, "
                       "d.物品数量, d.金额合计 FROM %4 d JOIN %5 h ON h.%1 = d.%1 "
                       "WHERE h.%2 >= ? AND h.%2 < ? AND d.物品名称 LIKE ?")
            .arg(QString::fromUtf8(k.number), QString::fromUtf8(k.date), QString::fromUtf8(k.shown),
                 QString::fromUtf8(k.lines), QString::fromUtf8(k.header));
    Sql::Params params = dates(range);
    params << u'%' + ItemFragment + u'%';
    return {.name = QStringLiteral("%1-by-item-year").arg(QString::fromUtf8(k.name)),
            .engine = searchStatement(tab.query, {ItemFragment}, range).statement,
            .columns = tab.query.columns,
            .rows = {from + QStringLiteral(" LIMIT 50"), params},
            .sums = {QStringLiteral("SELECT SUM(物品数量), SUM(金额合计) FROM (%1)").arg(from),
                     params}};
}

// The stock rows outside their limits, and the stocktake list of one warehouse.
std::vector<QueryCase> stockCases() {
    const QString warehouse = QStringLiteral("仓库2");
    return {{.name = QStringLiteral("stock-alarm"),
             .engine = stockAlarmStatement(),
             .columns = stockAlarmColumns(),
             .rows = {QStringLiteral("SELECT * FROM 物品库存表 WHERE 最高库存限额 <> 最低库存限额 "
                                     "AND (物品数量 < 最低库存限额 OR 物品数量 > 最高库存限额) "
                                     "ORDER BY 物品编号, 物品类别 LIMIT 50"),
                      {}}},
            {.name = QStringLiteral("stocktake-warehouse"),
             .engine = searchStatement(stocktakeQuery(), {warehouse, {}}, {}).statement,
             .columns = stocktakeQuery().columns,
             .rows = {QStringLiteral("SELECT * FROM 物品库存表 WHERE 仓库 = ? "
                                     "ORDER BY 仓库, 物品编号, 物品类别 LIMIT 50"),
                      {warehouse}}}};
}

// One warehouse's month-end summary over the period, written plainly: its stock rows joined to
// the movements from the period's start, split by whether they fall after its end.
QueryCase monthEndCase(QString name, DateRange period) {
    const QString rows = QStringLiteral(
        "SELECT s.物品编号, s.物品名称, s.物品型号, s.物品单位, "
        "s.物品数量 - IFNULL(m.qa, 0) - IFNULL(m.qi, 0) + IFNULL(m.qo, 0) AS q0, "
        "s.总成本 - IFNULL(m.aa, 0) - IFNULL(m.ai, 0) + IFNULL(m.ao, 0) AS a0, "
        "IFNULL(m.qi, 0), IFNULL(m.ai, 0) AS ai, IFNULL(m.qo, 0), IFNULL(m.ao, 0) AS ao, "
        "s.物品数量 - IFNULL(m.qa, 0), s.总成本 - IFNULL(m.aa, 0) AS a1, s.仓库 "
        "FROM 物品库存表 s LEFT JOIN (SELECT 物品编号, "
        "SUM(CASE WHEN 日期 < ? THEN 入库数量 ELSE 0 END) AS qi, "
        "SUM(CASE WHEN 日期 < ? THEN 入库金额 ELSE 0 END) AS ai, "
        "SUM(CASE WHEN 日期 < ? THEN 出库数量 ELSE 0 END) AS qo, "
        "SUM(CASE WHEN 日期 < ? THEN 出库金额 ELSE 0 END) AS ao, "
        "SUM(CASE WHEN 日期 >= ? THEN 入库数量 - 出库数量 ELSE 0 END) AS qa, "
        "SUM(CASE WHEN 日期 >= ? THEN 入库金额 - 出库金额 ELSE 0 END) AS aa "
        "FROM 业务流水 INDEXED BY \"业务流水_索引2\" WHERE 仓库 = ? AND 日期 >= ? "
        "GROUP BY 物品编号) m "
        "ON m.物品编号 = s.物品编号 WHERE s.仓库 = ?");
    // Parameters follow the order of the ?s: six copies of the exclusive end date for the six
    // CASEs, then the journal's warehouse and start date, then the stock rows' warehouse.
    Sql::Params params(6, isoDate(period.last.addDays(1))); // the CASEs' end of the period
    params << BenchmarkWarehouse << isoDate(period.first) << BenchmarkWarehouse;
    return {
        .name = std::move(name),
        .engine = monthEndStatement(period, BenchmarkWarehouse),
        .columns = monthEndQuery().columns,
        .rows = {rows + QStringLiteral(" ORDER BY s.物品编号 LIMIT 50"), params},
        .sums = {QStringLiteral("SELECT SUM(a0), SUM(ai), SUM(ao), SUM(a1) FROM (%1)").arg(rows),
                 params}};
}

} // namespace

void measureQueries(QTextStream& out, QDate today) {
    // The one-year period is derived from today; the criterion searches of every kind and the item
    // tabs all use it.
    const DateRange year = periodOn(OneYear, today);
    for (const PlainKind& k : plainKinds()) {
        const QueryDescription& query = documentQuery(k.kind).query;
        // An undated opening list has no range, so its hand-written SQL neither filters by date
        // nor orders.
        const std::optional<DateRange> opening =
            query.opening->dated ? std::optional(periodOn(query.period, today)) : std::nullopt;
        const QString name = QString::fromUtf8(k.name);
        measure(out, headersCase(k, name + QStringLiteral("-opening"),
                                 openingStatement(query, periodOn(query.period, today)), opening,
                                 false));
        // Kinds without a search condition are timed over the year alone.
        measure(out, headersCase(k, name + QStringLiteral("-search-year"),
                                 searchStatement(query, k.boxes, year).statement, year,
                                 k.search != nullptr));
    }
    for (const ItemDocumentsTab& tab : itemDocumentsQuery().tabs)
        measure(out, itemCase(tab, year));
    for (const QueryCase& c : stockCases())
        measure(out, c);
    const DateRange lastMonth = periodOn(monthEndQuery().period, today);
    measure(out, monthEndCase(QStringLiteral("month-end-last-month"), lastMonth));
    // Both ends move back one year, so a period of 2026-12-01 to 2026-12-31 becomes 2025-12-01 to
    // 2025-12-31; that reaches further back into the journal.
    measure(out, monthEndCase(QStringLiteral("month-end-year-back"),
                              {lastMonth.first.addYears(-1), lastMonth.last.addYears(-1)}));
}
