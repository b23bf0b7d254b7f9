/*
 * Prepares each window test's database with item `0010001`, its category `001`, and warehouse `01`
 * named `一库`. `open` builds a window from a descriptor, shows it and activates it, so that keys
 * and focus changes in the tests act as for a user.
 */
#include "DocumentWindowFixture.h"

#include "platform/widgets/support/WindowActions.h"
#include "store/Sql.h"

void DocumentWindowFixture::SetUp() {
    DocumentFixture::SetUp();
    addItem("0010001", "螺栓 M8", "一库");
    Sql::insert(QStringLiteral("物品类别"),
                {{QStringLiteral("物品分类编号"), QStringLiteral("001")},
                 {QStringLiteral("物品类别"), QStringLiteral("五金")},
                 {QStringLiteral("所在仓库"), QStringLiteral("一库")}});
    Sql::insert(QStringLiteral("仓库信息表"),
                {{QStringLiteral("仓库编号"), QStringLiteral("01")},
                 {QStringLiteral("仓库名称"), QStringLiteral("一库")}});
}

QPointer<DocumentForm> DocumentWindowFixture::open(const DocumentWindowDescriptor& descriptor) {
    // The window is returned through a `QPointer`, which becomes null if the window is deleted on
    // close.
    QPointer<DocumentForm> form = new DocumentForm(descriptor);
    form->show();
    activate(*form);
    return form;
}
