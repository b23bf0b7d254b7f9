/*
 * Tests ReferenceRows, the store-level rows behind the reference windows. It covers per-kind code
 * numbering with nextCode, add, save, change, read, remove and count, and the operation log text
 * each kind writes. It also checks the errors it throws (StoreError, DuplicateEntry, MissingName)
 * and their messages. Parties::removeNameless is tested on the shared parties table, and
 * CompanyInfo is checked to keep a single row.
 */
#include "reference/ReferenceRows.h"
#include "reference/CompanyInfo.h"
#include "reference/Parties.h"
#include "store/Sql.h"
#include "support/TestDatabase.h"

namespace {

QString u(const char* text) {
    return QString::fromUtf8(text);
}

class ReferenceRowsTest : public DatabaseTest {};

TEST_F(ReferenceRowsTest, EachKindNumbersItsOwnRowsFromItsFirstCode) {
    // Each kind's first code, and the code after a row holding the first. Codes are zero-padded to
    // the kind's width, and suppliers start at 101.
    const struct {
        const ReferenceKind& kind;
        const char* first;
        const char* second;
    } cases[] = {
        {ReferenceKinds::categories(), "001", "002"},
        {ReferenceKinds::warehouses(), "01", "02"},
        {ReferenceKinds::departments(), "001", "002"},
        {ReferenceKinds::suppliers(), "101", "102"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.kind.table + c.kind.kindValue).toStdString());
        ReferenceRows rows(c.kind);
        const QString first = rows.nextCode();
        EXPECT_EQ(first, u(c.first));
        rows.add({{c.kind.codeColumn, first}, {c.kind.nameColumn, u("甲")}});
        EXPECT_EQ(rows.nextCode(), u(c.second));
    }
    // A department 101 and a supplier 101 live side by side in the one table.
    ReferenceRows departments(ReferenceKinds::departments());
    // Adds 100 departments with codes 002 to 101, so department 101 meets the supplier 101 from
    // the loop above.
    for (int i = 2; i <= 101; ++i)
        departments.add({{u("单位编号"), departments.nextCode()}, {u("单位名称"), u("部门")}});
    EXPECT_EQ(rowCount(u("部门信息"), u("单位编号 = '101'")), 2);
    // Suppliers count only rows of their own kind, so department 101 isn't counted.
    EXPECT_EQ(ReferenceRows(ReferenceKinds::suppliers()).count(), 1);
}

TEST_F(ReferenceRowsTest, ACodeThatNoLongerFitsIsRefused) {
    ReferenceRows warehouses(ReferenceKinds::warehouses());
    // 99 is the highest two-digit warehouse code, so nextCode has no code left and throws.
    warehouses.add({{u("仓库编号"), u("99")}, {u("仓库名称"), u("末库")}});
    try {
        warehouses.nextCode();
        FAIL() << "the 100th warehouse got a code";
    } catch (const StoreError& e) {
        EXPECT_TRUE(e.message().contains(u("不能再增加"))) << e.message().toStdString();
    }
}

TEST_F(ReferenceRowsTest, AddingAndDeletingLogTheKindsTexts) {
    // Each name carries an apostrophe to check quoting in the stored row and the log text. The log
    // names a deleted warehouse by code, a category by code and name, and the other kinds by name.
    const struct {
        const ReferenceKind& kind;
        Row row;
        const char* added;
        const char* deleted;
    } cases[] = {
        {ReferenceKinds::categories(),
         {{u("物品分类编号"), u("001")}, {u("物品类别"), u("O'Neil 五金")}},
         "新增物品类别信息:001 O'Neil 五金",
         "删除物品类别:001 O'Neil 五金"},
        {ReferenceKinds::warehouses(),
         {{u("仓库编号"), u("01")}, {u("仓库名称"), u("一号'库")}},
         "新增仓库信息!01",
         "删除仓库信息,仓库编号是:01"},
        {ReferenceKinds::departments(),
         {{u("单位编号"), u("001")}, {u("单位名称"), u("生产'部")}},
         "新增部门信息!001",
         "删除部门信息,部门名称是:生产'部"},
        {ReferenceKinds::suppliers(),
         {{u("单位编号"), u("101")}, {u("单位名称"), u("华'达公司")}},
         "新增加供应商,编号是:101",
         "删除供销商信息,供销商名称是:华'达公司"},
        {ReferenceKinds::summaries(),
         {{u("帐务摘要"), u("工程'甲")}},
         "新增加业务摘要:工程'甲",
         "删除业务摘要:工程'甲"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.added);
        ReferenceRows rows(c.kind);
        // add returns the new row's id, which remove takes.
        const qint64 id = rows.add(c.row);
        EXPECT_EQ(rows.count(), 1);
        EXPECT_EQ(operationLogTexts().constLast(), u(c.added));
        rows.remove(id);
        EXPECT_EQ(rows.count(), 0);
        EXPECT_EQ(operationLogTexts().constLast(), u(c.deleted));
    }
}

TEST_F(ReferenceRowsTest, BinsCarryTheirWarehouseAndAreNotLogged) {
    ReferenceRows bins(ReferenceKinds::bins());
    const qint64 id =
        bins.add({{u("仓位名称"), u("A-1")}, {u("仓库编号"), u("01")}, {u("仓库名称"), u("一库")}});
    // save with a partial row changes only 位置描述; the warehouse columns set by add survive.
    bins.save(id, {{u("位置描述"), u("北墙")}});
    EXPECT_EQ(bins.read(id).value(u("位置描述")).toString(), u("北墙"));
    EXPECT_EQ(bins.read(id).value(u("仓库名称")).toString(), u("一库"));
    bins.remove(id);
    // Bins write no log entries on add, save or remove.
    EXPECT_TRUE(operationLogTexts().isEmpty());
}

TEST_F(ReferenceRowsTest, ADuplicateSummaryIsRefusedWithItsOwnMessage) {
    ReferenceRows summaries(ReferenceKinds::summaries());
    summaries.add({{u("帐务摘要"), u("生产单 A'1")}});
    const qint64 other = summaries.add({{u("帐务摘要"), u("生产单 B")}});
    try {
        summaries.add({{u("帐务摘要"), u("生产单 A'1")}});
        FAIL() << "a duplicate summary was stored";
    } catch (const DuplicateEntry& e) {
        EXPECT_EQ(e.message(), u("该摘要信息已经存在,不用再增加!"));
    }
    // Changing another summary to an existing text is refused as well.
    EXPECT_THROW(summaries.change(other, {{u("帐务摘要"), u("生产单 A'1")}}), DuplicateEntry);
    EXPECT_EQ(summaries.count(), 2);
    // Only the two successful adds were logged.
    EXPECT_EQ(operationLogTexts().size(), 2);
}

TEST_F(ReferenceRowsTest, ARowWithoutItsNameIsRefusedWithTheKindsMessage) {
    const struct {
        const ReferenceKind& kind;
        const char* message;
    } cases[] = {
        {ReferenceKinds::categories(), "物品类别不能为空!"},
        {ReferenceKinds::warehouses(), "仓库名称不能为空!"},
        {ReferenceKinds::bins(), "仓位名称不能为空!"},
        {ReferenceKinds::departments(), "部门名称不能为空!"},
        {ReferenceKinds::suppliers(), "公司名称不能为空!"},
        {ReferenceKinds::summaries(), "摘要信息不能为空!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        ReferenceRows rows(c.kind);
        Row row;
        // Kinds with a code rule get a valid code, so the name is the only thing missing.
        if (c.kind.codeRule)
            row.insert(c.kind.codeColumn, rows.nextCode());
        // Both a null string and a string of a space, an ideographic space (U+3000) and a tab
        // count as no name.
        for (const QString& blank : {QString(), u(" \u3000\t")}) {
            row.insert(c.kind.nameColumn, blank);
            try {
                rows.add(row);
                FAIL() << "a row without its name was stored";
            } catch (const MissingName& e) {
                EXPECT_EQ(e.message(), u(c.message));
            }
        }
        row.insert(c.kind.nameColumn, u("甲"));
        const qint64 id = rows.add(row);
        // save with a blank name is refused, and the stored name stays 甲.
        EXPECT_THROW(rows.save(id, {{c.kind.nameColumn, u(" ")}}), MissingName);
        EXPECT_EQ(rows.read(id).value(c.kind.nameColumn).toString(), u("甲"));
        EXPECT_EQ(rows.count(), 1);
    }
    EXPECT_EQ(operationLogTexts().size(), 5); // the additions of all but bins, nothing else
}

TEST_F(ReferenceRowsTest, AnotherFailureCarriesTheDatabaseMessage) {
    ReferenceRows warehouses(ReferenceKinds::warehouses());
    warehouses.add({{u("仓库编号"), u("01")}, {u("仓库名称"), u("一库")}});
    try {
        // A second code 01 breaks the table's uniqueness. The failure must arrive as a plain
        // StoreError carrying the database's text, not as DuplicateEntry.
        warehouses.add({{u("仓库编号"), u("01")}, {u("仓库名称"), u("二库")}});
        FAIL() << "a second warehouse 01 was stored";
    } catch (const DuplicateEntry&) {
        FAIL() << "reported as a duplicate summary";
    } catch (const StoreError& e) {
        EXPECT_TRUE(e.message().contains(u("UNIQUE"))) << e.message().toStdString();
    }
    EXPECT_EQ(warehouses.count(), 1);
    EXPECT_EQ(operationLogTexts().size(), 1); // the failed row left no log row behind
}

TEST_F(ReferenceRowsTest, NamelessPartiesOfBothKindsAreRemoved) {
    ReferenceRows departments(ReferenceKinds::departments());
    ReferenceRows suppliers(ReferenceKinds::suppliers());
    departments.add({{u("单位编号"), u("001")}, {u("单位名称"), u("生产部")}});
    suppliers.add({{u("单位编号"), u("102")}, {u("单位名称"), u("华达")}});
    // Left by an older version, which stored rows without a name.
    const struct {
        const char* code;
        const char* name;
        const char* kind;
    } nameless[] = {
        {"002", nullptr, "内部部门"}, {"003", "  ", "内部部门"}, {"101", "\u3000", "供应商"}};
    // The rows go straight into 部门信息: one with no 单位名称 value, one of spaces and one of an
    // ideographic space.
    for (const auto& row : nameless) {
        Sql::Values values{{u("单位编号"), u(row.code)}, {u("类别"), u(row.kind)}};
        if (row.name)
            values.emplace_back(u("单位名称"), u(row.name));
        Sql::insert(u("部门信息"), values);
    }
    // All three are removed across both 类别 values, while the named department and supplier stay.
    EXPECT_EQ(Parties::removeNameless(), 3);
    EXPECT_EQ(departments.count(), 1);
    EXPECT_EQ(suppliers.count(), 1);
}

TEST_F(ReferenceRowsTest, CompanyInformationIsOneRow) {
    // The apostrophe checks quoting in the saved row.
    CompanyInfo::save({{u("公司名称"), u("恒昶'公司")}, {u("公司电传"), u("0571-1")}});
    // A second save holding only 联系人 updates the same row and keeps 公司名称.
    CompanyInfo::save({{u("联系人"), u("王五")}});
    EXPECT_EQ(rowCount(u("公司信息")), 1);
    const Row row = CompanyInfo::load();
    EXPECT_EQ(row.value(u("公司名称")).toString(), u("恒昶'公司"));
    EXPECT_EQ(row.value(u("联系人")).toString(), u("王五"));
    // Each save logs 设置公司信息.
    EXPECT_EQ(operationLogTexts(), QStringList({u("设置公司信息"), u("设置公司信息")}));

    // With the table emptied, save inserts the single row again.
    Sql::exec(u("DELETE FROM 公司信息"));
    CompanyInfo::save({{u("公司名称"), u("新公司")}});
    EXPECT_EQ(rowCount(u("公司信息")), 1);
}

} // namespace
