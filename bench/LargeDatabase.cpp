/*
 * Fills the open database with bulk test data: an item catalogue, warehouses, a stock row for
 * every item in every warehouse, seven kinds of posted documents with two lines each, and two
 * million journal rows. Each fill is a single INSERT … SELECT over a recursive CTE of numbers, so
 * SQLite generates the rows itself without a round trip per row. The three fills share one
 * transaction, the journal's indexes are dropped before its insert and rebuilt after it, and
 * ANALYZE runs once everything is committed. Item codes and names are generated so lines and
 * journal rows name items that exist in the catalogue.
 */
#include "LargeDatabase.h"

#include "store/Schema.h"
#include "store/Sql.h"
#include "store/Transaction.h"

#include <utility>
#include <vector>

namespace {

// Numbers 1..n as a recursive CTE named n(i).
QString numbers(int n) {
    // The CTE counts from 1 and stops once i reaches n, giving exactly n rows for a following
    // SELECT … FROM n.
    return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE "
                          "i < %1) ")
        .arg(n);
}

// Codes are a 3-digit group and a 4-digit position: i = 1 gives 0010001, i = 501 gives 0020001, i
// = 10000 gives 0200500, so 20 categories of 500 items. benchmarkItemCode(i - 1) yields the same
// code.
void fillCatalogue() {
    Sql::exec(numbers(10000) +
              QStringLiteral("INSERT INTO 物品资料表 (物品编号, 物品名称, 物品类别, 物品单位, "
                             "默认仓库, 参考进货价) "
                             "SELECT printf('%03d%04d', (i - 1) / 500 + 1, (i - 1) % 500 + 1), "
                             "'物品' || i, '类别' || ((i - 1) / 500 + 1), '个', "
                             "'仓库' || (i % 5 + 1), i % 97 FROM n"));
    // Five warehouses, codes 01 to 05 and names 仓库1 to 仓库5; the stock rows and bulk documents use
    // the names.
    Sql::exec(numbers(5) + QStringLiteral("INSERT INTO 仓库信息表 (仓库编号, 仓库名称) "
                                          "SELECT printf('%02d', i), '仓库' || i FROM n"));
    // The cross join gives 10000 × 5 = 50000 stock rows, each holding 1000 units. Because the
    // upper limit in 仓库1 is 800, every 仓库1 row is above its limit and appears in the stock alarm,
    // while the other warehouses stay within 100 to 2000.
    Sql::exec(QStringLiteral(
        "INSERT INTO 物品库存表 (物品编号, 物品名称, 物品类别, 物品单位, 仓库, 物品数量, 总成本, "
        "平均成本, 最高库存限额, 最低库存限额) SELECT c.物品编号, c.物品名称, c.物品类别, "
        "c.物品单位, w.仓库名称, 1000, 1000 * 25000, 2.5, "
        "CASE w.仓库名称 WHEN '仓库1' THEN 800 ELSE 2000 END, 100 "
        "FROM 物品资料表 c CROSS JOIN 仓库信息表 w"));
}

// One kind's headers, numbered 1..count and dated day by day over 2025 and 2026, with two
// lines each; columns lists the header's other columns and their values over i.
struct BulkDocuments {
    // SQL table and column names as raw UTF-8 text; each columns entry pairs a header column with
    // an SQL expression over the CTE's i.
    const char* header;
    const char* lines;
    const char* number;
    const char* date;
    int count;
    std::vector<std::pair<const char*, const char*>> columns;
};

// Party cycles through 单位1 to 单位50, Warehouse through 仓库1 to 仓库5 and Handler through 经办1 to 经办20
// as i grows; the header totals 20 and 500000 equal the sums of the two lines every header gets.
const char* const Party = "'单位' || (i % 50 + 1)";
const char* const Warehouse = "'仓库' || (i % 5 + 1)";
const char* const Handler = "'经办' || (i % 20 + 1)";
const char* const Quantity = "20";
const char* const Amount = "500000";

// 100000 + 100000 + 5 × 20000 = 300000 headers in all. The transfer's destination uses (i + 1) % 5
// + 1, which always differs from its source i % 5 + 1.
std::vector<BulkDocuments> bulkDocuments() {
    return {
        {"入库单主表", "入库单明细表", "入库单编号", "入库日期", 100000,
         {{"交货单位", Party}, {"收料仓库", Warehouse}, {"经办人", Handler},
          {"入库总数量", Quantity}, {"总金额", Amount}}},
        {"出库单主表", "出库单明细表", "出库单编号", "出库日期", 100000,
         {{"领料部门", Party}, {"出料仓库", Warehouse}, {"经办人", Handler},
          {"出库总数量", Quantity}, {"总金额", Amount}}},
        {"出库退回单主表", "出库退回单明细表", "退货单编号", "退货日期", 20000,
         {{"客户名称", Party}, {"退货仓库", Warehouse}, {"经办人", Handler},
          {"退货数量", Quantity}, {"退货金额", Amount}}},
        {"入库退出单主表", "入库退出单明细表", "退出单编号", "退出日期", 20000,
         {{"返还单位", Party}, {"出料仓库", Warehouse}, {"经办人", Handler},
          {"退出数量", Quantity}, {"总金额", Amount}}},
        {"直拨单主表", "直拨单明细表", "直拨单编号", "直拨日期", 20000,
         {{"领用部门", Party}, {"经办人", Handler}, {"直拨数量", Quantity},
          {"金额合计", Amount}}},
        {"调拨单主表", "调拨单明细表", "调拨单编号", "调拨日期", 20000,
         {{"调出仓库", Warehouse}, {"调入仓库", "'仓库' || ((i + 1) % 5 + 1)"},
          {"经办人", Handler}, {"调拨数量", Quantity}, {"金额合计", Amount}}},
        {"盘损盈单主表", "盘损盈单明细表", "盘损盈单编号", "盘点日期", 20000,
         {{"盘点盈状态", "CASE WHEN i % 2 = 0 THEN '盘盈' ELSE '盘损' END"},
          {"盘盈损仓库", Warehouse}, {"经办人", Handler}, {"总数量", Quantity},
          {"总金额", Amount}}},
    };
}

// A line names its item as the catalogue does: 物品1 … 物品10000.
void fillDocuments() {
    // Every header gets an 8-digit number from i and a date 2025-01-01 plus i % 730 days, so the
    // dates run to 2026-12-31 (+729) and i = 730 wraps back to the first day.
    for (const BulkDocuments& kind : bulkDocuments()) {
        QStringList columns{QString::fromUtf8(kind.number), QString::fromUtf8(kind.date)};
        QStringList values{QStringLiteral("printf('%08d', i)"),
                           QStringLiteral("date('2025-01-01', '+' || (i % 730) || ' days')")};
        for (const auto& [column, value] : kind.columns) {
            columns << QString::fromUtf8(column);
            values << QString::fromUtf8(value);
        }
        Sql::exec(numbers(kind.count) + QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM n")
                                            .arg(QString::fromUtf8(kind.header),
                                                 columns.join(u','), values.join(u',')));
        // Twice as many lines as headers: (i + 1) / 2 maps i = 1, 2 to number 1 and i = 3, 4 to
        // number 2. The name is built so it matches the catalogue's name for the code: i = 1 gives
        // code 0020002 and name 物品502, which catalogue row 502 also has.
        Sql::exec(numbers(2 * kind.count) +
                  QStringLiteral("INSERT INTO %1 (%2, 物品编号, 物品名称, 物品单位, 物品单价, "
                                 "物品数量, 金额合计) SELECT printf('%08d', (i + 1) / 2), "
                                 "printf('%03d%04d', i % 20 + 1, i % 500 + 1), "
                                 "'物品' || ((i % 20) * 500 + i % 500 + 1), '个', 2.5, 10, 250000 "
                                 "FROM n")
                      .arg(QString::fromUtf8(kind.lines), QString::fromUtf8(kind.number)));
    }
}

// Bulk rows go in faster with the table's indexes built afterwards.
QStringList indexesOf(const QString& table) {
    // Only CREATE INDEX statements whose text contains the quoted name between spaces are taken,
    // so a table whose name merely contains this one does not match.
    QStringList statements;
    for (const QString& statement : schemaStatements())
        if (statement.startsWith(QStringLiteral("CREATE INDEX")) &&
            statement.contains(QStringLiteral(" ON \"%1\" ").arg(table)))
            statements << statement;
    return statements;
}

void fillJournal() {
    const QStringList indexes = indexesOf(QStringLiteral("业务流水"));
    for (const QString& index : indexes)
        Sql::exec(QStringLiteral("DROP INDEX ") + index.section(u' ', 2, 2));
    // Even i are receipts of 10 units and 250000, odd i issues of the same size; 单据编号 comes from i
    // / 20 + 1, so about 20 consecutive rows share a number, and dates repeat over the same 730
    // days.
    Sql::exec(
        numbers(2000000) +
        QStringLiteral(
            "INSERT INTO 业务流水 (物品编号, 物品名称, 仓库, 入库数量, 入库金额, 出库数量, "
            "出库金额, 日期, 业务名称, 部门, 单据编号, 单据来源, 当时库存, 当时金额) "
            "SELECT printf('%03d%04d', i % 20 + 1, i % 500 + 1), '物品', "
            "'仓库' || (i % 5 + 1), "
            "CASE WHEN i % 2 = 0 THEN 10 ELSE 0 END, CASE WHEN i % 2 = 0 THEN 250000 ELSE 0 END, "
            "CASE WHEN i % 2 = 1 THEN 10 ELSE 0 END, CASE WHEN i % 2 = 1 THEN 250000 ELSE 0 END, "
            "date('2025-01-01', '+' || (i % 730) || ' days'), "
            "CASE WHEN i % 2 = 0 THEN '物品入库' ELSE '物品出库' END, '生产部', "
            "printf('%08d', i / 20 + 1), CASE WHEN i % 2 = 0 THEN '入库单' ELSE '出库单' END, "
            "1000, 25000000 FROM n"));
    // Rebuilding from the same statements restores exactly the indexes dropped above.
    for (const QString& index : indexes)
        Sql::exec(index);
}

} // namespace

// Index 0 gives 0010001, 499 gives 0010500 and 500 gives 0020001: the catalogue's code for row
// index + 1.
QString benchmarkItemCode(int index) {
    return QStringLiteral("%1%2")
        .arg(index / 500 + 1, 3, 10, QLatin1Char('0'))
        .arg(index % 500 + 1, 4, 10, QLatin1Char('0'));
}

void fillLargeDatabase() {
    // If any fill throws, the commit is never reached.
    Transaction transaction;
    fillCatalogue();
    fillDocuments();
    fillJournal();
    transaction.commit();
    // Runs after the commit so SQLite's planner statistics reflect the filled tables and the
    // rebuilt indexes.
    Sql::exec(QStringLiteral("ANALYZE"));
}
