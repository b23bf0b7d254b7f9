/*
 * Fills one ReferenceWindowKind per reference window: the ReferenceKind it stores through, the
 * grid columns and titles, which columns are always editable or editable only for new rows, and
 * the notes, questions and flags that steer ReferenceWindow. Each accessor builds its value once
 * in a function-local static and returns a reference that the window keeps for its lifetime.
 * Department and supplier windows share one builder. The summary picker starts from a copy of the
 * summaries kind, and outsourcing-company pickers are copies kept per class name. Note::show picks
 * the message box for a configured note.
 */
#include "reference/ReferenceWindowKind.h"

#include "platform/widgets/Messages.h"

#include <map>

// An empty title falls back to the Messages overload that takes no title.
void Note::show(QWidget* parent) const {
    switch (style) {
    case Style::Plain:
        Messages::notice(parent, text);
        break;
    case Style::Success:
        title.isEmpty() ? Messages::success(parent, text) : Messages::success(parent, text, title);
        break;
    case Style::Error:
        title.isEmpty() ? Messages::error(parent, text) : Messages::error(parent, text, title);
        break;
    }
}

namespace ReferenceWindowKinds {

namespace {

QString u(const char* text) {
    return QString::fromUtf8(text);
}

// Each pair is the database column, then the grid title; the list order is the grid's column
// order.
QList<RowsModel::Column> columns(std::initializer_list<std::pair<const char*, const char*>> list) {
    QList<RowsModel::Column> result;
    for (const auto& [column, title] : list)
        result.append({u(column), u(title)});
    return result;
}

GridColumn listColumn(const char* field, const char* title) {
    GridColumn column;
    column.field = u(field);
    column.title = u(title);
    return column;
}

QStringList names(std::initializer_list<const char*> list) {
    QStringList result;
    for (const char* name : list)
        result << u(name);
    return result;
}

// Shared by several kinds as their nothing-to-delete note, shown as an error with no title.
const Note NoRecordToDelete{u("没有记录可以删除了,请查清楚!"), Note::Style::Error, {}};
const QString PromptBox = QStringLiteral("提示框");

// One builder serves both party windows. They share ordering by 单位编号, entry starting at 单位名称, the
// common nothing-to-delete note and the cleanup of nameless rows on close. Titles, messages and
// two flags differ: suppliers do not post edits when leaving a row, while departments keep the
// struct default for that flag and let Esc anywhere drop the pending row.
ReferenceWindowKind party(bool supplier) {
    ReferenceWindowKind kind;
    kind.rows = supplier ? &ReferenceKinds::suppliers() : &ReferenceKinds::departments();
    kind.orderBy = u("单位编号");
    kind.firstNewColumn = u("单位名称");
    kind.nothingToDelete = NoRecordToDelete;
    kind.removesNamelessOnClose = true;
    if (supplier) {
        kind.className = u("TInitClientInfoForm");
        kind.listName = u("供销商信息");
        kind.caption = u("供销商信息初始化");
        kind.hint = u("按新增增加供销商信息!");
        kind.columns = columns({{"单位编号", "公司编号"},
                                {"单位名称", "公司名称"},
                                {"简称", "公司简称"},
                                {"联系人", "联系人"},
                                {"单位电话", "联系电话"},
                                {"单位传真", "公司传真"},
                                {"单位帐号", "公司帐号"},
                                {"单位地址", "公司地址"}});
        // 单位编号 is in neither editable list, so the code set by newRowValues cannot be typed over.
        kind.editable =
            names({"单位名称", "简称", "联系人", "单位电话", "单位传真", "单位帐号", "单位地址"});
        kind.postsWhenLeavingRow = false;
        kind.saved = {u("供销商信息保存成功!可以按新增继续增加信息"), Note::Style::Success, {}};
        kind.deleteQuestion = u("您真的要删除该供销商信息吗？");
    } else {
        kind.className = u("TInitDeptInfoForm");
        kind.listName = u("部门信息");
        kind.caption = u("部门信息初始化");
        kind.hint = u("按新增将增加部门信息,然后按保存对新增信息进行保存!");
        kind.columns = columns({{"单位编号", "部门编号"},
                                {"单位名称", "部门名称"},
                                {"简称", "部门简称"},
                                {"联系人", "联系人"},
                                {"单位电话", "部门电话"},
                                {"单位地址", "部门地址"}});
        kind.editable = names({"单位名称", "简称", "联系人", "单位电话", "单位地址"});
        kind.saved = {u("物品信息保存成功!可以按新增继续增加信息"), Note::Style::Success, {}};
        kind.deleteQuestion = u("您真的要删除该部门吗？");
        kind.escapeAnywhereDropsRow = true;
    }
    return kind;
}

} // namespace

// Existing category rows have no editable column; 物品类别 opens only on a new row. 所在仓库 is shown but
// never editable.
const ReferenceWindowKind& categories() {
    static const ReferenceWindowKind kind = [] {
        ReferenceWindowKind k;
        k.className = u("TInitProdObjectInfoForm");
        k.listName = u("物品类别");
        k.caption = u("物品类别初始化");
        k.hint = u("双击物品类别所在行选择该类别物品存放的仓库!");
        k.rows = &ReferenceKinds::categories();
        k.columns = columns({{"物品分类编号", "物品分类编号"},
                             {"物品类别", "物品类别"},
                             {"所在仓库", "所在仓库名称"}});
        k.orderBy = u("物品分类编号");
        k.editableWhenNew = names({"物品类别"});
        k.firstNewColumn = u("物品类别");
        k.postsWhenLeavingRow = false;
        k.saved = {u("物品类别信息已经保存!"), Note::Style::Success, PromptBox};
        k.deleteQuestion = u("您真的要删除该物品类别吗？");
        k.nothingToDelete = {u("没有物品类别信息可以删除!"), Note::Style::Error, PromptBox};
        return k;
    }();
    return kind;
}

// 仓库名称 can be typed only for a new row, while the other details stay editable. One frozen column
// holds 仓库编号, the first in the list.
const ReferenceWindowKind& warehouses() {
    static const ReferenceWindowKind kind = [] {
        ReferenceWindowKind k;
        k.className = u("TInitLibBoxInfoForm");
        k.listName = u("仓库信息");
        k.caption = u("仓库信息初始化");
        k.hint = u("按新增新增仓库!");
        k.rows = &ReferenceKinds::warehouses();
        k.columns = columns({{"仓库编号", "仓库编号"},
                             {"仓库名称", "仓库名称"},
                             {"简称", "简称"},
                             {"仓库地址", "仓库地址"},
                             {"仓库用途", "仓库用途"},
                             {"仓管员", "仓管员"}});
        k.orderBy = u("仓库编号");
        k.editable = names({"简称", "仓库地址", "仓库用途", "仓管员"});
        k.editableWhenNew = names({"仓库名称"});
        k.firstNewColumn = u("仓库名称");
        k.frozenColumns = 1;
        k.saved = {u("仓库信息已经保存!"), Note::Style::Plain, {}};
        k.deleteQuestion = u("您真的要删除该仓库吗？");
        k.nothingToDelete = {u("没有仓库可以删除!"), Note::Style::Plain, {}};
        return k;
    }();
    return kind;
}

const ReferenceWindowKind& bins() {
    static const ReferenceWindowKind kind = [] {
        ReferenceWindowKind k;
        k.className = u("TInitStorageInfoForm");
        k.listName = u("仓位信息");
        k.caption = u("仓位初始化");
        k.hint = u("新增仓位后一定要按保存，否则信息将会掉失。");
        k.rows = &ReferenceKinds::bins();
        k.columns =
            columns({{"仓库名称", "仓库名称"}, {"仓位名称", "仓位名称"}, {"位置描述", "位置描述"}});
        // Bins are sorted by 仓库编号 and then 仓位编号, although neither is a grid column.
        k.orderBy = u("仓库编号, 仓位编号");
        k.editable = names({"仓位名称", "位置描述"});
        k.firstNewColumn = u("仓位名称");
        k.saved = {u("仓位信息已经保存！"), Note::Style::Plain, {}};
        k.deleteQuestion = u("您真的要删除该仓位吗？");
        k.nothingToDelete = {u("没有仓位可以删除，请检查！"), Note::Style::Plain, {}};
        // The warehouse list is the master. Its link and detail column are both 仓库编号, so the
        // current warehouse selects its own bins, and a new bin copies 仓库编号 and 仓库名称 from it.
        k.master =
            MasterList{u("DBGrid1"),
                       u("仓库信息"),
                       {listColumn("仓库编号", "仓库编号"), listColumn("仓库名称", "仓库名称")},
                       u("SELECT * FROM 仓库信息表 ORDER BY 仓库编号"),
                       u("仓库编号"),
                       u("仓库编号"),
                       names({"仓库编号", "仓库名称"})};
        return k;
    }();
    return kind;
}

const ReferenceWindowKind& departments() {
    static const ReferenceWindowKind kind = party(false);
    return kind;
}

const ReferenceWindowKind& suppliers() {
    static const ReferenceWindowKind kind = party(true);
    return kind;
}

// Summaries are ordered by rowid. addStaysEnabled keeps 新增 usable while a new row is pending, so
// several summaries can be added one after another.
const ReferenceWindowKind& summaries() {
    static const ReferenceWindowKind kind = [] {
        ReferenceWindowKind k;
        k.className = u("TInitBessInfoForm");
        k.listName = u("摘要信息");
        k.caption = u("摘要信息初始化");
        k.hint = u("可设置工程项目、生产单号作常用摘要。");
        k.rows = &ReferenceKinds::summaries();
        k.columns = columns({{"帐务摘要", "常用摘要(工程项目、生产单号)"}});
        k.orderBy = u("rowid");
        k.editable = names({"帐务摘要"});
        k.firstNewColumn = u("帐务摘要");
        k.addStaysEnabled = true;
        k.saved = {u("信息保存成功，按新增继续增加摘要信息!"), Note::Style::Success, {}};
        k.deleteQuestion = u("您真的要删除该摘要信息吗？");
        k.nothingToDelete = NoRecordToDelete;
        return k;
    }();
    return kind;
}

// Starts from a full copy of summaries, so rows, columns to edit and questions carry over. It
// turns off repeated 新增, and a repeated text drops the pending row instead of clearing it. The
// empty saved and nothingToDelete notes show nothing, because ReferenceWindow tests their text
// first.
const ReferenceWindowKind& summaryPicker() {
    static const ReferenceWindowKind kind = [] {
        ReferenceWindowKind k = summaries();
        k.className = u("TListBinessNoteForm");
        k.listName = u("摘要列表");
        k.caption = u("摘要列表");
        k.hint = u("双击列表对应项加入!");
        k.gridName = u("DBGrid1");
        k.columns = columns({{"帐务摘要", "常用摘要（工程项目单号）"}});
        k.addStaysEnabled = false;
        k.closeCaption = u("关闭");
        k.duplicateDropsRow = true;
        k.saved = {};
        k.nothingToDelete = {};
        return k;
    }();
    return kind;
}

const ReferenceWindowKind& outsourcingCompanies() {
    static const ReferenceWindowKind kind = [] {
        ReferenceWindowKind k;
        k.className = u("TEnterWWUnitForm");
        k.listName = u("委外加工单位");
        k.caption = u("委外加工单位列表");
        k.hint = u("按新增增加委外加工单位,然后按保存对新增信息进行保存!");
        k.rows = &ReferenceKinds::outsourcingCompanies();
        k.columns = columns({{"公司编号", "公司编号"},
                             {"公司名称", "公司名称"},
                             {"联系人", "联系人"},
                             {"加工类别", "加工类别"},
                             {"联系电话", "联系电话"},
                             {"公司地址", "公司地址"}});
        k.orderBy = u("公司编号");
        k.editable = names({"公司名称", "联系人", "加工类别", "联系电话", "公司地址"});
        k.firstNewColumn = u("公司名称");
        k.postsWhenLeavingRow = false;
        // Two frozen columns hold the code and the name.
        k.frozenColumns = 2;
        k.closeCaption = u("关闭");
        k.saved = {u("委外加工公司信息保存成功!可以按新增继续增加信息"), Note::Style::Success, {}};
        k.deleteQuestion = u("真的经删除该公司的资料吗?");
        k.nothingToDelete = NoRecordToDelete;
        return k;
    }();
    return kind;
}

// One kind per class name is kept in a std::map, whose elements do not move, so earlier references
// stay valid as more are added. Each copy is taken from outsourcingCompanies() on the first call
// for its name, and only then are the class name and hint set. Later calls return the stored copy
// unchanged.
const ReferenceWindowKind& outsourcingCompanyPicker(const QString& className) {
    static std::map<QString, ReferenceWindowKind> kinds;
    auto [kind, added] = kinds.try_emplace(className, outsourcingCompanies());
    if (added) {
        kind->second.className = className;
        kind->second.hint = u("双击选择列表中对应的加工单位.");
    }
    return kind->second;
}

// Items select their rows through the category list: 物品类别 of the current category matches 物品类别 of
// the items. The copied list is empty, so newRowValues copies nothing from the master, and with no
// codeRule it sets no code either.
const ReferenceWindowKind& items() {
    static const ReferenceWindowKind kind = [] {
        ReferenceWindowKind k;
        k.className = u("TInitProduceInfoForm");
        k.listName = u("物品资料");
        k.caption = u("物品资料设置");
        k.rows = &ReferenceKinds::items();
        k.hint = u("单击选中某物品再按新增，可复制物品资料。新增物品资料后请按保存。");
        k.columns = columns({{"物品编号", "物品编号"},
                             {"物品类别", "物品类别"},
                             {"物品名称", "物品名称及规格（物品全称）"},
                             {"物品规格", "包装说明"},
                             {"物品单位", "单位"},
                             {"替换号码", "企业编码"},
                             {"最高库存限额", "最高库存限额"},
                             {"最低库存限额", "最低库存限额"},
                             {"安全库存数量", "安全库存数量"},
                             {"生产商", "生产商"},
                             {"物品重量kg", "物品重量kg"},
                             {"物品体积", "物品体积"},
                             {"物品厂价", "物品厂价"},
                             {"参考进货价", "参考进货价"},
                             {"参考销售价", "参考销售价"},
                             {"默认仓库", "默认仓库"},
                             {"默认仓位", "默认仓位"}});
        k.orderBy = u("物品编号");
        // editableWhenNew is derived from the column list, so any column added to that list
        // becomes editable for new rows unless it is 物品编号 or 物品类别.
        for (const RowsModel::Column& c : k.columns)
            if (c.column != u"物品编号" && c.column != u"物品类别")
                k.editableWhenNew << c.column;
        k.firstNewColumn = u("物品名称");
        k.postsWhenLeavingRow = false;
        k.frozenColumns = 3;
        // Only this kind sets adminMessage, which deleteRow passes to requireAdministrator before
        // asking its question.
        k.adminMessage = u("只有管理员才能进行物品资料删除操作!!");
        k.deleteQuestion = u("您真的要删除该物品的资料和库存数据吗？");
        k.nothingToDelete = NoRecordToDelete;
        k.master =
            MasterList{u("DBGrid1"),
                       u("物品类别"),
                       {listColumn("物品分类编号", "编号"), listColumn("物品类别", "物品类别")},
                       u("SELECT * FROM 物品类别 ORDER BY 物品分类编号"),
                       u("物品类别"),
                       u("物品类别"),
                       {}};
        return k;
    }();
    return kind;
}

} // namespace ReferenceWindowKinds
