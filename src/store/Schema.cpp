/*
 * Describes the database: each table as a TableDef of typed columns, unique keys and indexes, plus
 * the statistics views, and turns them into SQL text. schemaTables and schemaViews build their
 * lists once. schemaStatements emits, in order, each table's CREATE TABLE followed by its numbered
 * CREATE INDEX statements, then every CREATE VIEW. columnDdl fixes how each ColumnKind is stored,
 * and tableDef looks a table up by name, ending the program if the name is unknown.
 */
#include "store/Schema.h"

#include <QtGlobal>

namespace {

using K = ColumnKind;

// Each column helper pairs a UTF-8 name with a ColumnKind. Only text takes a width, which
// columnDdl turns into a length check.
ColumnDef text(const char* name, int width) {
    return {QString::fromUtf8(name), K::Text, width};
}
ColumnDef real(const char* name) {
    return {QString::fromUtf8(name), K::Float};
}
ColumnDef quantity(const char* name) {
    return {QString::fromUtf8(name), K::Quantity};
}
ColumnDef money(const char* name) {
    return {QString::fromUtf8(name), K::Money};
}
ColumnDef integer(const char* name) {
    return {QString::fromUtf8(name), K::Integer};
}
ColumnDef dateTime(const char* name) {
    return {QString::fromUtf8(name), K::DateTime};
}
ColumnDef yesNo(const char* name) {
    return {QString::fromUtf8(name), K::YesNo};
}
ColumnDef autoNumber(const char* name) {
    return {QString::fromUtf8(name), K::AutoNumber};
}

// Turns literal column names into the QStringList of one unique key or index.
QStringList names(std::initializer_list<const char*> list) {
    QStringList result;
    for (const char* n : list)
        result << QString::fromUtf8(n);
    return result;
}

// The seven stock documents share one line layout.
TableDef stockLines(const char* table, const char* lineNumber, const char* number) {
    // Every line table gets the same eleven columns: an auto-numbered line id, the document number
    // tying the line to its header, the item's descriptive fields, its price, its quantity and
    // 金额合计. Only the table name and the first two column names differ per table. There are no
    // unique keys, and the three indexes are on the document number, 物品编号 and 物品数量.
    return {QString::fromUtf8(table),
            {autoNumber(lineNumber), text(number, 8), text("物品编号", 7), text("品牌", 24),
             text("物品类型", 24), text("物品名称", 50), text("物品规格", 24), text("物品单位", 8),
             real("物品单价"), quantity("物品数量"), money("金额合计")},
            {},
            // 物品数量 serves the zero-quantity purge that every posting runs.
            {names({number}), names({"物品编号"}), names({"物品数量"})}};
}

TableDef outsourcingLines(const char* table) {
    // Outsourcing lines are stock lines with four columns appended at the end, so their first
    // eleven columns match the other line tables.
    TableDef def = stockLines(table, "外委加工单明细编号", "外委加工单编号");
    def.columns.push_back(real("损差率"));
    def.columns.push_back(quantity("应交数量"));
    def.columns.push_back(quantity("实交数量"));
    def.columns.push_back(text("加工后物品编号", 8));
    return def;
}

// The two outsourcing headers share all of their columns; withIssueNumber appends 对应出库单, which
// only 委托加工入库单主表 gets.
TableDef outsourcingHeader(const char* table, bool withIssueNumber) {
    TableDef def{QString::fromUtf8(table),
                 {text("外委加工单编号", 8), text("摘要", 50), dateTime("委托日期"),
                  dateTime("应收日期"), text("委托公司", 50), quantity("委托数量"),
                  money("金额合计"), quantity("应收数量"), quantity("实收数量"),
                  text("收料仓库", 24), text("出库仓库", 24), text("制单人", 8), text("经办人", 8),
                  text("审核人", 8)},
                 {names({"外委加工单编号"})},
                 {names({"委托日期"})}};
    if (withIssueNumber)
        def.columns.push_back(text("对应出库单", 8));
    return def;
}

std::vector<TableDef> referenceTables() {
    // Each entry reads as table name, columns, unique keys, indexes, and an empty list means none.
    // 物品库存表 is unique on (物品编号, 仓库), so it holds one row per item per warehouse. 部门信息 is unique on
    // (类别, 单位编号), so a 单位编号 may recur under another 类别.
    return {
        {"物品类别",
         {text("物品分类编号", 3), text("物品类别", 24), text("最后编号", 4), text("所在仓库", 24)},
         {names({"物品分类编号"})},
         {}},
        {"物品资料表",
         {text("物品编号", 7),  text("物品名称", 50), text("物品规格", 24), text("物品类别", 24),
          text("物品单位", 8),  text("物品品牌", 24), text("生产商", 50),   real("物品重量kg"),
          real("物品体积"),     text("税则号码", 24), text("替换号码", 24), real("物品厂价"),
          real("参考进货价"),   real("参考销售价"),   text("默认仓库", 24), text("默认仓位", 24),
          text("条形码", 50),   text("备注", 200),    real("最高库存限额"), real("最低库存限额"),
          real("安全库存数量"), text("类别编号", 3)},
         {names({"物品编号"})},
         {names({"物品类别", "物品编号"}), names({"物品名称"})}},
        {"物品库存表",
         {autoNumber("自动编号"), text("物品编号", 7),   text("物品名称", 50),
          text("物品品牌", 24),   text("物品类别", 24),  text("物品型号", 24),
          text("物品单位", 8),    text("入库单编号", 8), text("生产商", 50),
          real("进货单价"),       real("参考零售价"),    real("参考批发价"),
          text("仓位", 12),       text("仓库", 24),      dateTime("入库日期"),
          quantity("物品数量"),   real("平均成本"),      real("实际成本"),
          money("总成本"),        money("总实际成本"),   text("条形码", 50),
          text("代替品编号", 7),  real("最高库存限额"),  real("最低库存限额"),
          real("安全库存数量"),   text("备注", 50)},
         {names({"物品编号", "仓库"})},
         {names({"仓库", "物品编号"}), names({"物品类别"})}},
        {"仓库信息表",
         {text("仓库编号", 2), text("仓库名称", 24), text("简称", 12), text("仓库地址", 50),
          text("仓库用途", 50), text("仓管员", 8)},
         {names({"仓库编号"})},
         {}},
        {"仓位信息表",
         {autoNumber("仓位编号"), text("仓位名称", 24), text("仓库编号", 2), text("仓库名称", 24),
          text("位置描述", 50)},
         {},
         {names({"仓库编号"})}},
        {"部门信息",
         {text("单位编号", 3), text("单位名称", 50), text("单位地址", 50), text("单位电话", 50),
          text("单位传真", 50), text("单位帐号", 50), text("联系人", 8), text("简称", 12),
          text("类别", 12), text("公司备注说明", 50)},
         {names({"类别", "单位编号"})},
         {names({"单位名称"})}},
        {"公司信息",
         {text("公司名称", 50), text("公司地址", 50), text("公司电话", 50), text("公司电传", 50),
          text("公司帐号", 50), text("公司税号", 50), text("联系人", 8), text("简称", 12),
          text("类别", 12), text("公司备注说明", 50)},
         {},
         {}},
        {"委托加工公司",
         {text("公司编号", 3), text("公司名称", 50), text("加工类别", 24), text("联系人", 8),
          text("联系电话", 24), text("公司地址", 50)},
         {names({"公司编号"})},
         {}},
        {"帐务摘要", {text("帐务摘要", 50), integer("使用次数")}, {names({"帐务摘要"})}, {}},
        // 操作员密码 holds a salted hash ("pbkdf2-sha256$…"), hence wider than a typed password.
        {"操作员信息表",
         {text("操作员代号", 4), text("操作员姓名", 8), text("操作员类别", 12),
          text("操作员密码", 128)},
         {names({"操作员代号"})},
         {names({"操作员姓名"})}},
        {"物品品牌", {text("品牌名称", 24), text("备注", 50)}, {}, {}},
        {"客户信息表",
         {text("客户编号", 3), text("客户名称", 50), text("客户地址", 50), text("联系电话", 50),
          text("联系人", 8)},
         {},
         {}},
    };
}

std::vector<TableDef> documentHeaders() {
    // Each header is unique on its document number and indexed on its date. 出库单主表 also has two
    // more indexes, and the two outsourcing headers come from outsourcingHeader.
    return {
        {"入库单主表",
         {text("入库单编号", 8), text("来源单编号", 8), dateTime("入库日期"), text("交货单位", 50),
          text("摘要", 50), text("收料仓库", 24), quantity("入库总数量"), money("总金额"),
          text("制单人", 8), text("审批人", 8), text("经办人", 8), text("备注", 50),
          text("入库类型", 24)},
         {names({"入库单编号"})},
         {names({"入库日期"})}},
        {"出库单主表",
         {text("出库单编号", 8), dateTime("出库日期"), text("领料部门", 24), text("摘要", 50),
          text("出料仓库", 24), quantity("出库总数量"), money("总金额"), text("制单人", 8),
          text("经办人", 8), text("审核人", 8), text("出库用途", 50), text("出库类型", 24)},
         {names({"出库单编号"})},
         // 领料部门 with the date serves the query window's search for a unit over a period.
         {names({"出库日期"}), names({"摘要"}), names({"领料部门", "出库日期"})}},
        {"入库退出单主表",
         {text("退出单编号", 8), text("返还单位", 24), text("摘要", 50), text("出料仓库", 24),
          dateTime("退出日期"), text("目标单编号", 8), quantity("退出数量"), money("总金额"),
          text("制单人", 8), text("经办人", 8), text("审核人", 8)},
         {names({"退出单编号"})},
         {names({"退出日期"})}},
        {"出库退回单主表",
         {text("退货单编号", 8), dateTime("退货日期"), text("客户名称", 50), text("退货原因", 50),
          quantity("退货数量"), money("退货金额"), text("制单人", 8), text("经办人", 8),
          text("审核人", 8), text("退货仓库", 24), text("摘要", 50)},
         {names({"退货单编号"})},
         {names({"退货日期"})}},
        {"调拨单主表",
         {text("调拨单编号", 8), dateTime("调拨日期"), text("调拨原因", 50), quantity("调拨数量"),
          text("制单人", 8), text("调出仓库", 24), text("调入仓库", 24), money("金额合计"),
          text("审批人", 8), text("经办人", 8), text("摘要", 50)},
         {names({"调拨单编号"})},
         {names({"调拨日期"})}},
        {"直拨单主表",
         {text("直拨单编号", 8), dateTime("直拨日期"), text("直拨原因", 50), quantity("直拨数量"),
          text("制单人", 8), text("领用部门", 50), money("金额合计"), text("审批人", 8),
          text("经办人", 8), text("摘要", 50)},
         {names({"直拨单编号"})},
         {names({"直拨日期"})}},
        {"盘损盈单主表",
         {text("盘损盈单编号", 8), dateTime("盘点日期"), text("盘点盈状态", 4), text("摘要", 50),
          text("盘盈损仓库", 24), integer("总数量"), money("总金额"), text("制单人", 8),
          text("经办人", 8), text("审批人", 8)},
         {names({"盘损盈单编号"})},
         {names({"盘点日期"})}},
        outsourcingHeader("委托加工单主表", false),
        outsourcingHeader("委托加工入库单主表", true),
    };
}

std::vector<TableDef> documentLines() {
    // One line table per header, in the same order as documentHeaders.
    return {
        stockLines("入库单明细表", "入库单明细编号", "入库单编号"),
        stockLines("出库单明细表", "出库单明细编号", "出库单编号"),
        stockLines("入库退出单明细表", "退出单明细编号", "退出单编号"),
        stockLines("出库退回单明细表", "退货单明细编号", "退货单编号"),
        stockLines("调拨单明细表", "调拨单明细编号", "调拨单编号"),
        stockLines("直拨单明细表", "直拨单明细编号", "直拨单编号"),
        stockLines("盘损盈单明细表", "盘损盈单明细编号", "盘损盈单编号"),
        outsourcingLines("委托加工单明细表"),
        outsourcingLines("委托加工入库单明细表"),
    };
}

std::vector<TableDef> budgetAndClearedTables() {
    // 工程预算单主表 has two separate unique keys, 工程编号 and 工程名称, so neither may repeat; its lines reach
    // their project through the 工程编号 index.
    return {
        {"工程预算单主表",
         {text("工程编号", 30), text("工程名称", 100), text("负责部门", 50), text("负责人", 50),
          text("摘要", 200), text("备注", 200), dateTime("日期"), dateTime("完成日期"),
          yesNo("完成标志"), text("修改人", 8), dateTime("修改日期")},
         {names({"工程编号"}), names({"工程名称"})},
         {names({"日期"})}},
        {"工程预算单子表",
         {autoNumber("自动编号"), text("工程编号", 30), text("物品编号", 12), quantity("数量"),
          real("单价"), money("金额合计"), text("备注", 50)},
         {},
         {names({"工程编号"})}},
        // Kept only so that the data initialisation can clear them.
        {"销售单主表",
         {text("销售单编号", 8), dateTime("销售日期"), text("客户名称", 50), money("总金额"),
          text("制单人", 8)},
         {},
         {}},
        {"销售单明细表",
         {autoNumber("销售单明细编号"), text("销售单编号", 8), text("物品编号", 7),
          quantity("物品数量"), real("物品单价"), money("金额合计")},
         {},
         {}},
        {"采购单主表",
         {text("采购单编号", 8), dateTime("采购日期"), text("供应商", 50), money("总金额"),
          text("制单人", 8)},
         {},
         {}},
        {"采购单明细表",
         {autoNumber("采购单明细编号"), text("采购单编号", 8), text("物品编号", 7),
          quantity("物品数量"), real("物品单价"), money("金额合计")},
         {},
         {}},
    };
}

std::vector<TableDef> journalTables() {
    // 业务流水 has no unique key, so nothing stops two rows from being alike. Its four indexes lead
    // with 物品编号, 仓库, 日期 and 单据来源 respectively, so a lookup on any of these leading columns can use
    // an index.
    return {
        {"业务流水",
         {autoNumber("自动编号"), text("物品编号", 8),  text("物品名称", 50), text("仓库", 24),
          quantity("入库数量"),   money("入库金额"),    quantity("出库数量"), money("出库金额"),
          dateTime("日期"),       text("业务名称", 50), text("部门", 50),     text("经办人", 8),
          text("品牌", 24),       text("物品类别", 24), text("物品规格", 24), text("物品单位", 8),
          money("物品单价"),      text("备注", 50),     text("单据编号", 12), text("单据来源", 24),
          quantity("当时库存"),   money("当时金额")},
         {},
         // (仓库, 日期) also holds what the month-end summary sums, so it reads no rows.
         {names({"物品编号", "日期"}),
          names({"仓库", "日期", "物品编号", "入库数量", "入库金额", "出库数量", "出库金额"}),
          names({"日期"}),
          names({"单据来源", "单据编号"})}},
        {"操作流水表",
         {autoNumber("流水编号"), dateTime("发生时间"), text("业务内容", 50), text("操作员", 8)},
         {},
         {}},
    };
}

std::vector<TableDef> buildTables() {
    std::vector<TableDef> all;
    // The order of concatenation is the order of creation: reference tables, document headers,
    // their lines, the budget and cleared tables, then the journal.
    for (auto part : {referenceTables(), documentHeaders(), documentLines(),
                      budgetAndClearedTables(), journalTables()})
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Where a statistics view takes its columns from: one row per document line joined with its
// header, whose counterpart unit, warehouse, date and summary it shows.
struct ViewSource {
    // Header table, which supplies the unit, the warehouse, the date and 摘要.
    const char* header;
    // Line table, which supplies the item, 物品数量 and 金额合计.
    const char* lines;
    // Column present under this same name in both tables, used as the join key.
    const char* number;
    const char* unit;      // nullptr: the view has no 部门名称
    const char* warehouse; // nullptr: the document has none, 仓库名称 is ''
    // The header's date column, shown as 日期.
    const char* date;
    // Adds d.品牌 right after the item name.
    bool withBrand;
};

QString statisticsView(const ViewSource& s) {
    // Example for 入库单统计: SELECT d.物品编号, d.物品名称, d.品牌, d.物品单位, h.交货单位 AS 部门名称, h.收料仓库 AS 仓库名称,
    // d.物品数量, d.金额合计, h.入库日期 AS 日期, h.摘要 FROM 入库单明细表 d JOIN 入库单主表 h ON h.入库单编号 = d.入库单编号. Because
    // 品牌 and 部门名称 are optional, column positions differ between views, and only the names line up.
    QStringList columns{QStringLiteral("d.物品编号"), QStringLiteral("d.物品名称")};
    if (s.withBrand)
        columns << QStringLiteral("d.品牌");
    columns << QStringLiteral("d.物品单位");
    if (s.unit)
        columns << QStringLiteral("h.%1 AS 部门名称").arg(QString::fromUtf8(s.unit));
    columns << (s.warehouse ? QStringLiteral("h.%1 AS 仓库名称").arg(QString::fromUtf8(s.warehouse))
                            : QStringLiteral("'' AS 仓库名称"));
    columns << QStringLiteral("d.物品数量") << QStringLiteral("d.金额合计")
            << QStringLiteral("h.%1 AS 日期").arg(QString::fromUtf8(s.date))
            << QStringLiteral("h.摘要");
    // %4 appears twice, and the multi-argument arg fills every occurrence, so both sides of the
    // join name the same column. The JOIN is inner, so a line without a matching header is left
    // out. Identifiers stay unquoted here.
    return QStringLiteral("SELECT %1 FROM %2 d JOIN %3 h ON h.%4 = d.%4")
        .arg(columns.join(u", "), QString::fromUtf8(s.lines), QString::fromUtf8(s.header),
             QString::fromUtf8(s.number));
}

std::vector<ViewDef> buildViews() {
    // 调拨单统计 has no 部门名称, 直拨单统计 shows the constant '' as 仓库名称, and only 入库单统计 shows 品牌. In 委外加工统计
    // the UNION ALL takes its column names from the first SELECT, so the receipt half's figures
    // land in 入库数量合计 and 入库金额合计, and each half zeroes the other's two columns.
    return {
        {"入库单统计", statisticsView({"入库单主表", "入库单明细表", "入库单编号", "交货单位",
                                       "收料仓库", "入库日期", true})},
        {"出库单统计", statisticsView({"出库单主表", "出库单明细表", "出库单编号", "领料部门",
                                       "出料仓库", "出库日期", false})},
        // A transfer is counted against the warehouse the goods leave.
        {"调拨单统计", statisticsView({"调拨单主表", "调拨单明细表", "调拨单编号", nullptr,
                                       "调出仓库", "调拨日期", false})},
        {"直拨单统计", statisticsView({"直拨单主表", "直拨单明细表", "直拨单编号", "领用部门",
                                       nullptr, "直拨日期", false})},
        {"退出单统计", statisticsView({"入库退出单主表", "入库退出单明细表", "退出单编号",
                                       "返还单位", "出料仓库", "退出日期", false})},
        {"出库退回单统计", statisticsView({"出库退回单主表", "出库退回单明细表", "退货单编号",
                                           "客户名称", "退货仓库", "退货日期", false})},
        // Issues to and receipts from the outsourcing companies, one row per line; a receipt
        // keeps its date in 应收日期.
        {"委外加工统计",
         QStringLiteral(
             "SELECT d.物品编号, d.物品名称, h.经办人, h.委托公司, d.物品数量 AS 出库数量合计, "
             "d.金额合计 AS 出库金额合计, 0 AS 入库数量合计, 0 AS 入库金额合计, "
             "h.出库仓库 AS 仓库, h.委托日期 AS 日期 "
             "FROM 委托加工单明细表 d JOIN 委托加工单主表 h ON h.外委加工单编号 = d.外委加工单编号 "
             "UNION ALL "
             "SELECT d.物品编号, d.物品名称, h.经办人, h.委托公司, 0, 0, d.物品数量, d.金额合计, "
             "h.收料仓库, h.应收日期 "
             "FROM 委托加工入库单明细表 d JOIN 委托加工入库单主表 h "
             "ON h.外委加工单编号 = d.外委加工单编号")},
    };
}

QString quoted(const QString& identifier) {
    // Double quotes make the names identifiers as SQLite reads them.
    return u'"' + identifier + u'"';
}

QString columnDdl(const ColumnDef& c) {
    QString name = quoted(c.name);
    switch (c.kind) {
    case K::Text:
        // Example: text("物品编号", 7) gives "物品编号" TEXT NOT NULL DEFAULT '' CHECK (length("物品编号") <=
        // 7). In SQLite, length counts characters, not bytes.
        return QStringLiteral("%1 TEXT NOT NULL DEFAULT '' CHECK (length(%1) <= %2)")
            .arg(name)
            .arg(c.width);
    case K::Float:
    case K::Quantity:
        // Float and quantity columns default to 0, so an omitted value reads as 0 rather than
        // NULL.
        return name + QStringLiteral(" REAL NOT NULL DEFAULT 0");
    case K::Money:
    case K::Integer:
        // Money and integer columns are stored as INTEGER, with 0 as default.
        return name + QStringLiteral(" INTEGER NOT NULL DEFAULT 0");
    case K::YesNo:
        // A yes/no column accepts only 0 and 1.
        return name + QStringLiteral(" INTEGER NOT NULL DEFAULT 0 CHECK (%1 IN (0, 1))").arg(name);
    case K::DateTime:
        // Date columns are the only ones left nullable and without a default.
        return name + QStringLiteral(" TEXT");
    case K::AutoNumber:
        // In SQLite this makes the column the rowid alias, numbered upward; AUTOINCREMENT keeps
        // numbers from being reused after deletion.
        return name + QStringLiteral(" INTEGER PRIMARY KEY AUTOINCREMENT");
    }
    // Reached only for a kind value outside the enum; the column is then declared with no type.
    return name;
}

QString joinedColumns(const QStringList& columns) {
    QStringList quotedColumns;
    for (const QString& c : columns)
        quotedColumns << quoted(c);
    return quotedColumns.join(u", ");
}

// Each column and each UNIQUE clause goes on its own line, joined by ",\n  "; for 物品库存表 the last
// line is UNIQUE ("物品编号", "仓库").
QString createTable(const TableDef& table) {
    QStringList parts;
    for (const ColumnDef& c : table.columns)
        parts << columnDdl(c);
    for (const QStringList& key : table.uniqueKeys)
        parts << QStringLiteral("UNIQUE (%1)").arg(joinedColumns(key));
    return QStringLiteral("CREATE TABLE %1 (\n  %2\n)")
        .arg(quoted(table.name), parts.join(QStringLiteral(",\n  ")));
}

} // namespace

// Linear search by exact name; returns nullptr when the name is absent.
const ColumnDef* TableDef::column(QStringView columnName) const {
    for (const ColumnDef& c : columns)
        if (c.name == columnName)
            return &c;
    return nullptr;
}

QStringList TableDef::columnNames() const {
    QStringList result;
    for (const ColumnDef& c : columns)
        result << c.name;
    return result;
}

const std::vector<TableDef>& schemaTables() {
    // A static local: built once, so the references handed out stay valid for the program's life.
    static const std::vector<TableDef> tables = buildTables();
    return tables;
}

const std::vector<ViewDef>& schemaViews() {
    static const std::vector<ViewDef> views = buildViews();
    return views;
}

const TableDef& tableDef(QStringView tableName) {
    for (const TableDef& t : schemaTables())
        if (t.name == tableName)
            return t;
    // An unknown table name ends the program, so callers must pass a name that is in the schema.
    qFatal("table %s is not in the schema", qPrintable(tableName.toString()));
}

QStringList schemaStatements() {
    QStringList statements;
    for (const TableDef& table : schemaTables()) {
        statements << createTable(table);
        int n = 0;
        // Index names count from 1 within each table, as in "物品库存表_索引1" and "物品库存表_索引2", so
        // reordering a table's indexes renames them.
        for (const QStringList& index : table.indexes)
            statements << QStringLiteral("CREATE INDEX %1 ON %2 (%3)")
                              .arg(quoted(QStringLiteral("%1_索引%2").arg(table.name).arg(++n)),
                                   quoted(table.name), joinedColumns(index));
    }
    // Views are emitted after every table and index.
    for (const ViewDef& view : schemaViews())
        statements << QStringLiteral("CREATE VIEW %1 AS %2").arg(quoted(view.name), view.select);
    return statements;
}
