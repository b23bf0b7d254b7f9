/*
 * Holds a fixed table of small pick lists, each keyed by a class name, and opens one of them
 * modally for a query window. openQueryList finds the entry by name and builds a QueryList over
 * it, which shows the hint and the rows of the entry's statement, then returns what choose stored.
 * A choice hands back the row's value in the entry's chosen field, moves the focus to a control of
 * the caller and accepts. Entries with no chosen field only display rows. The helpers build
 * entries that several class names share.
 */
#include "queries/ui/QueryLists.h"

#include "documents/pickers/CallerControls.h"
#include "documents/pickers/ListPicker.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/ModalRunner.h"

namespace {

// Char pointers to literals let the table be a static constant; an empty text stands for none in
// chosen, hint and focusAfter.
struct QueryListKind {
    const char* className;
    const char* title;
    GridColumns columns;
    const char* statement;
    const char* chosen = ""; // the field handed back; empty: nothing is chosen
    const char* hint = "";
    const char* focusAfter = ""; // the caller's control that takes the focus after a choice
    const char* closeCaption = "退出";
};

GridColumn titledColumn(const char* field, const char* title) {
    GridColumn column = plainColumn(field);
    column.title = QString::fromUtf8(title);
    return column;
}

GridColumn numberColumn(const char* field, ValueKind kind, const char* mask) {
    GridColumn column = plainColumn(field);
    column.kind = kind;
    column.mask = QString::fromUtf8(mask);
    return column;
}

// Shared by the two company lists, which differ only in class name and in where the focus goes
// after a choice.
QueryListKind outsourcingCompanies(const char* className, const char* focusAfter) {
    return {.className = className,
            .title = "委外加工单位列表",
            .columns = {plainColumn("公司编号"), plainColumn("公司名称"), plainColumn("加工类别"),
                        plainColumn("联系人"), plainColumn("联系电话"), plainColumn("公司地址")},
            .statement = "SELECT * FROM 委托加工公司 ORDER BY 公司编号",
            .chosen = "公司名称",
            .focusAfter = focusAfter,
            .closeCaption = "关闭"};
}

QueryListKind warehouses(const char* className, const char* focusAfter) {
    return {.className = className,
            .title = "仓库清单",
            .columns = {plainColumn("仓库编号"), plainColumn("仓库名称"), plainColumn("简称"),
                        plainColumn("仓库地址"), plainColumn("仓库用途"), plainColumn("仓管员")},
            .statement = "SELECT * FROM 仓库信息表 ORDER BY 仓库编号",
            .chosen = "仓库名称",
            .hint = "双击选择仓库加入!",
            .focusAfter = focusAfter};
}

// Lists each distinct 经办人 of 业务流水 once, through GROUP BY.
QueryListKind outsourcingHandlers(const char* className) {
    return {.className = className,
            .title = "经办人列表",
            .columns = {plainColumn("经办人")},
            .statement = "SELECT 经办人 FROM 业务流水 GROUP BY 经办人",
            .chosen = "经办人"};
}

const std::vector<QueryListKind>& kinds() {
    // Built once, on the first call. QueryList keeps a reference into it, which stays valid
    // because the vector is static and const.
    static const std::vector<QueryListKind> lists{
        {.className = "TListWordToFindInLibForm",
         .title = "经办人列表",
         .columns = {plainColumn("经办人")},
         .statement = "SELECT 经办人 FROM 入库单主表 GROUP BY 经办人",
         .chosen = "经办人"},
        {.className = "TListWorkerToFindOutLibForm",
         .title = "经办人列表",
         .columns = {plainColumn("经办人")},
         .statement = "SELECT 经办人 FROM 业务流水 GROUP BY 经办人",
         .chosen = "经办人",
         .focusAfter = "BitBtn1"},
        warehouses("TListBoxToFindAccNoteForm", ""),
        warehouses("TListLibBoxToCountLibForm", "BitBtn3"),
        {.className = "TListLibBoxToCheeckLibForm",
         .title = "仓库清单",
         .columns = {plainColumn("仓库编号"), plainColumn("仓库名称"), plainColumn("仓库用途"),
                     plainColumn("仓管员")},
         .statement = "SELECT * FROM 仓库信息表 ORDER BY 仓库编号",
         .chosen = "仓库名称",
         .hint = "双击选中清单中的仓库！"},
        {.className = "TListObjectForCheckLibForm",
         .title = "物品类别清单",
         .columns = {plainColumn("物品分类编号"), plainColumn("物品类别"), plainColumn("所在仓库")},
         .statement = "SELECT * FROM 物品类别 ORDER BY 物品分类编号",
         .chosen = "物品类别",
         .hint = "双击选中清单中的物品类别！"},
        {.className = "TListPanDianSubNoteForm",
         .title = "盘损盈单明细表",
         .columns = {plainColumn("盘损盈单编号"), plainColumn("物品编号"), plainColumn("物品名称"),
                     plainColumn("物品类型"), plainColumn("物品规格"),
                     titledColumn("物品单位", "单位"),
                     numberColumn("物品单价", ValueKind::Price, "##0.000000"),
                     numberColumn("物品数量", ValueKind::Quantity, "##0.000"),
                     numberColumn("金额合计", ValueKind::Money, "##0.00")},
         .statement = "SELECT * FROM 盘损盈单明细表 ORDER BY 盘损盈单编号, 盘损盈单明细编号"},
        outsourcingCompanies("TListWWUnitToFindWWNoteForm", ""),
        outsourcingHandlers("TListWorkerToFindWWNoteForm"),
        outsourcingCompanies("TListWWUnitToCountForm", "BitBtn3"),
        outsourcingHandlers("TListWorkToCountWWForm"),
    };
    return lists;
}

// A linear search by class name. An unknown name ends the program through qFatal instead of
// returning.
const QueryListKind& kindNamed(const QString& className) {
    for (const QueryListKind& kind : kinds())
        if (className == QString::fromUtf8(kind.className))
            return kind;
    qFatal("no query list %s", qPrintable(className));
}

class QueryList : public ListPicker {
public:
    QueryList(QWidget* caller, const QueryListKind& kind, std::optional<QString>& chosen)
        : ListPicker(caller, QString::fromUtf8(kind.className), QString::fromUtf8(kind.title),
                     kind.columns, QStringLiteral("BitBtn1"), QString::fromUtf8(kind.closeCaption)),
          kind_(kind), chosen_(chosen) {
        // An entry without a hint points to an empty literal, so its first character tells whether
        // to show one.
        if (*kind.hint)
            showHint(QString::fromUtf8(kind.hint));
        // The rows load once, when the list opens; the statement takes no parameters.
        showRows(QString::fromUtf8(kind.statement));
    }

private:
    void choose(int row) override {
        // Read-only lists, such as TListPanDianSubNoteForm with no chosen field, ignore the choice
        // and stay open.
        if (!*kind_.chosen)
            return;
        // Written through the reference to openQueryList's local, which is how the result gets
        // out. For example, a warehouse row hands back its 仓库名称.
        chosen_ = grid()->value(row, QString::fromUtf8(kind_.chosen)).toString();
        // The focus moves only when callerControl returns a control of that name, e.g. BitBtn3 for
        // TListLibBoxToCountLibForm.
        if (QWidget* next = callerControl(this, QString::fromUtf8(kind_.focusAfter)))
            next->setFocus(Qt::OtherFocusReason);
        accept();
    }

    const QueryListKind& kind_;
    std::optional<QString>& chosen_;
};

} // namespace

// chosen stays empty when the list closes without a choice or is a read-only one.
std::optional<QString> openQueryList(QWidget* caller, const QString& className) {
    std::optional<QString> chosen;
    runModal(new QueryList(caller, kindNamed(className), chosen));
    return chosen;
}
