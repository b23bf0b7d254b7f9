/*
 * Read-only list of 帐务摘要 sorted by phrase. A pick fills the caller's cxTextEdit6, moves the focus
 * to focusAfter_ and accepts.
 */
#include "documents/pickers/SummaryListPicker.h"

#include "documents/pickers/CallerControls.h"
#include "platform/widgets/DataGrid.h"

SummaryListPicker::SummaryListPicker(QWidget* caller, const QString& className,
                                     const QString& focusAfter)
    : ListPicker(caller, className, QStringLiteral("业务摘要列表"), {plainColumn("帐务摘要")},
                 QStringLiteral("BitBtn1"), QStringLiteral("关闭")),
      focusAfter_(focusAfter) {
    showRows(QStringLiteral("SELECT 帐务摘要 FROM 帐务摘要 ORDER BY 帐务摘要"));
}

// The row comes from doubleClicked, which has already handled an empty grid and replaced a
// negative row.
void SummaryListPicker::choose(int row) {
    fillCallerBox(this, QStringLiteral("cxTextEdit6"),
                  grid()->value(row, QStringLiteral("帐务摘要")).toString(), focusAfter_);
    accept();
}
