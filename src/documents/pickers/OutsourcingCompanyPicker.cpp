#include "documents/pickers/OutsourcingCompanyPicker.h"

#include "documents/pickers/CallerControls.h"
#include "platform/widgets/DataGrid.h"

OutsourcingCompanyPicker::OutsourcingCompanyPicker(QWidget* caller, const QString& className,
                                                   const QString& focusAfter)
    : ListPicker(caller, className, QStringLiteral("委外加工单位列表"),
                 {plainColumn("公司编号"), plainColumn("公司名称"), plainColumn("联系人"),
                  plainColumn("加工类别"), plainColumn("联系电话"), plainColumn("公司地址")},
                 QStringLiteral("BitBtn4"), QStringLiteral("关闭")),
      focusAfter_(focusAfter) {
    showHint(QStringLiteral("双击选择列表中对应的加工单位."));
    showRows(QStringLiteral("SELECT * FROM 委托加工公司 ORDER BY 公司编号"));
}

void OutsourcingCompanyPicker::choose(int row) {
    fillCallerBox(this, QStringLiteral("cxTextEdit2"),
                  grid()->value(row, QStringLiteral("公司名称")).toString(), focusAfter_);
    accept();
}
