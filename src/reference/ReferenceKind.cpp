/*
 * Builds the fixed description of each reference kind defined here, once per kind on its first
 * call, as a function-local static. Callers hold references that stay valid for the rest of the
 * program. Two helpers shape the parts that repeat: log turns a prefix and column names into a
 * LogText, and party fills the fields shared by the kinds that live in one table and are told
 * apart by a kind column. LogText::of later turns a stored row into the text of an operation-log
 * entry.
 */
#include "reference/ReferenceKind.h"

// Reads each listed column from the row in list order and joins the values with single blanks,
// directly after the prefix with no separator in between. For example, prefix "P:" with columns a
// and b holding 1 and 2 gives "P:1 2". With no columns the result is the prefix alone.
QString LogText::of(const Row& row) const {
    QStringList values;
    for (const QString& column : columns)
        values << row.value(column).toString();
    return prefix + values.join(u' ');
}

namespace ReferenceKinds {

namespace {

QString utf8(const char* text) {
    return QString::fromUtf8(text);
}

// The LogText starts with no columns and gets them in the order given, which is also the order
// their values appear in the logged text.
LogText log(const char* prefix, std::initializer_list<const char*> columns) {
    LogText text{utf8(prefix), {}};
    for (const char* column : columns)
        text.columns << utf8(column);
    return text;
}

// Both party kinds share the table 部门信息 and its 单位编号 and 单位名称 columns. Only the 类别 value,
// numbering rule, log texts and empty-name message differ, and the 类别 value is what keeps one
// kind's rows apart from the other's.
ReferenceKind party(const char* kind, CodeRule rule, LogText added, LogText deleted,
                    const char* nameMissing) {
    return {.table = utf8("部门信息"),
            .kindColumn = utf8("类别"),
            .kindValue = utf8(kind),
            .codeColumn = utf8("单位编号"),
            .codeRule = rule,
            .addedLog = added,
            .deletedLog = deleted,
            .nameColumn = utf8("单位名称"),
            .nameMissing = utf8(nameMissing)};
}

} // namespace

// Categories fill a whole table, so kindColumn stays empty and ReferenceRows selects every row.
// Both log texts list the code first, then the name.
const ReferenceKind& categories() {
    static const ReferenceKind kind{
        .table = utf8("物品类别"),
        .codeColumn = utf8("物品分类编号"),
        .codeRule = CodeRules::Category,
        .addedLog = log("新增物品类别信息:", {"物品分类编号", "物品类别"}),
        .deletedLog = log("删除物品类别:", {"物品分类编号", "物品类别"}),
        .nameColumn = utf8("物品类别"),
        .nameMissing = utf8("物品类别不能为空!")};
    return kind;
}

const ReferenceKind& warehouses() {
    static const ReferenceKind kind{.table = utf8("仓库信息表"),
                                    .codeColumn = utf8("仓库编号"),
                                    .codeRule = CodeRules::Warehouse,
                                    .addedLog = log("新增仓库信息!", {"仓库编号"}),
                                    .deletedLog = log("删除仓库信息,仓库编号是:", {"仓库编号"}),
                                    .nameColumn = utf8("仓库名称"),
                                    .nameMissing = utf8("仓库名称不能为空!")};
    return kind;
}

// Without codeRule, nextCode must not be called for this kind, because it dereferences codeRule;
// ReferenceWindow::newRowValues tests codeRule first. The empty LogTexts make isEmpty true, so add
// and remove write no log row.
const ReferenceKind& bins() {
    // Bins are numbered by the database and their changes are not logged.
    static const ReferenceKind kind{.table = utf8("仓位信息表"),
                                    .nameColumn = utf8("仓位名称"),
                                    .nameMissing = utf8("仓位名称不能为空!")};
    return kind;
}

const ReferenceKind& departments() {
    static const ReferenceKind kind =
        party("内部部门", CodeRules::Department, log("新增部门信息!", {"单位编号"}),
              log("删除部门信息,部门名称是:", {"单位名称"}), "部门名称不能为空!");
    return kind;
}

const ReferenceKind& suppliers() {
    static const ReferenceKind kind =
        party("供应商", CodeRules::Supplier, log("新增加供应商,编号是:", {"单位编号"}),
              log("删除供销商信息,供销商名称是:", {"单位名称"}), "公司名称不能为空!");
    return kind;
}

// Summaries have no code. uniqueColumn makes ReferenceRows refuse a second row with the same text,
// and the same column is also the name that may not be left blank.
const ReferenceKind& summaries() {
    static const ReferenceKind kind{.table = utf8("帐务摘要"),
                                    .addedLog = log("新增加业务摘要:", {"帐务摘要"}),
                                    .deletedLog = log("删除业务摘要:", {"帐务摘要"}),
                                    .uniqueColumn = utf8("帐务摘要"),
                                    .duplicateMessage = utf8("该摘要信息已经存在,不用再增加!"),
                                    .nameColumn = utf8("帐务摘要"),
                                    .nameMissing = utf8("摘要信息不能为空!")};
    return kind;
}

// Every 保存 is logged, also of an edited row; deleting is not.
const ReferenceKind& outsourcingCompanies() {
    // With no deletedLog, remove deletes without a log row. With no nameColumn, a company can be
    // stored with an empty name.
    static const ReferenceKind kind{.table = utf8("委托加工公司"),
                                    .codeColumn = utf8("公司编号"),
                                    .codeRule = CodeRules::OutsourcingCompany,
                                    .addedLog = log("输入委外加公司,编号是:", {"公司编号"})};
    return kind;
}

const ReferenceKind& items() {
    // Only the table is set: there is no code, no log text, no unique column and no name column.
    // ReferenceRows writes on this kind therefore run no checks and add no log rows.
    static const ReferenceKind kind{.table = utf8("物品资料表")};
    return kind;
}

} // namespace ReferenceKinds
