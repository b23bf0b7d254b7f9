/*
 * Implements the item category list picker. openCategoryList looks up the caller key in a static
 * table, opens the list through runModal, and returns what was chosen. A double-click calls
 * choose, which copies the fields named for that key, in table order, into the optional owned by
 * openCategoryList and then accepts the dialog. With 退出, or with a key missing from the table, the
 * optional stays empty.
 */
#include "queries/ui/CategoryList.h"

#include "documents/pickers/ListPicker.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/ModalRunner.h"

namespace {

// The windows that open the list, each by its caller key, and the fields handed back to it.
struct CategoryCaller {
    const char* key;
    std::vector<const char*> fields;
};

const std::vector<CategoryCaller>& callers() {
    static const std::vector<CategoryCaller> callers{
        {"库存物品查询", {"物品类别"}},
    };
    return callers;
}

// Linear search over the static table. The returned pointer stays valid because the table is
// static; an unknown key gives null.
const CategoryCaller* callerOf(const QString& key) {
    for (const CategoryCaller& caller : callers())
        if (key == QString::fromUtf8(caller.key))
            return &caller;
    return nullptr;
}

class CategoryList : public ListPicker {
public:
    CategoryList(QWidget* caller, const CategoryCaller* callerKey,
                 std::optional<QStringList>& chosen)
        : ListPicker(
              caller, QStringLiteral("TListProduceObjectToFindProuceForm"),
              QStringLiteral("物品类别清单"),
              {plainColumn("物品分类编号"), plainColumn("物品类别"), plainColumn("所在仓库")},
              QStringLiteral("BitBtn1"), QStringLiteral("退出")),
          caller_(callerKey), chosen_(chosen) {
        showHint(QStringLiteral("双击清单中的物品类别，系统自动选定加入。"));
        showRows(QStringLiteral("SELECT * FROM 物品类别 ORDER BY 物品分类编号"));
    }

private:
    // A key nobody uses chooses nothing.
    void choose(int row) override {
        if (!caller_)
            return;
        QStringList values;
        // For the key 库存物品查询 this yields one value: the double-clicked row's 物品类别 text.
        for (const char* field : caller_->fields)
            values << grid()->value(row, QString::fromUtf8(field)).toString();
        chosen_ = values;
        accept();
    }

    const CategoryCaller* caller_;
    std::optional<QStringList>& chosen_;
};

} // namespace

std::optional<QStringList> openCategoryList(QWidget* caller, const QString& callerKey) {
    std::optional<QStringList> chosen;
    runModal(new CategoryList(caller, callerOf(callerKey), chosen));
    return chosen;
}
