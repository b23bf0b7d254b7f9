/*
 * Unit list picker over 部门信息, sorted by 单位编号, with a search row by unit name above the buttons. A
 * pick hands the row's 单位名称 to deliver, and an empty list shows guidance instead of choosing.
 */
#include "documents/pickers/UnitPicker.h"

#include "platform/widgets/DataGrid.h"
#include "platform/widgets/Labels.h"
#include "platform/widgets/Messages.h"
#include "platform/widgets/WindowParts.h"
#include "store/Like.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

UnitPicker::UnitPicker(QWidget* caller, const QString& className, const QString& title)
    : ListPicker(caller, className, title,
                 {plainColumn("单位编号"), plainColumn("单位名称"), plainColumn("单位地址"),
                  plainColumn("单位电话")},
                 QStringLiteral("BitBtn2"), QStringLiteral("关闭")),
      nameBox_(new QLineEdit(this)) {
    // Edit1 is the search box, which takes up to 50 characters.
    nameBox_->setObjectName(QStringLiteral("Edit1"));
    nameBox_->setMaxLength(50);
    auto* searchButton = commandButton(QStringLiteral("BitBtn1"), QStringLiteral("查询"), this);

    auto* row = new QHBoxLayout;
    row->addWidget(buddyLabel(QStringLiteral("Label1"), QStringLiteral("单位名称"), nameBox_));
    row->addWidget(nameBox_, 1);
    row->addWidget(searchButton);
    addControlRow(row);

    // Return in the name box acts as a click on 查询.
    connect(nameBox_, &QLineEdit::returnPressed, searchButton, &QPushButton::click);
    connect(searchButton, &QPushButton::clicked, this, &UnitPicker::search);
    showRows(QStringLiteral("SELECT * FROM 部门信息 ORDER BY 单位编号"));
}

// Re-queries with a 单位名称 condition built by Like::condition. The typed text goes in as a bound
// parameter through Like::containing, not into the statement text.
void UnitPicker::search() {
    showRows(QStringLiteral("SELECT * FROM 部门信息 WHERE %1 ORDER BY 单位编号")
                 .arg(Like::condition(QStringLiteral("单位名称"))),
             {Like::containing(nameBox_->text())});
}

void UnitPicker::choose(int row) {
    deliver(grid()->value(row, QStringLiteral("单位名称")).toString());
}

// Shows guidance instead of a choice when the grid has no rows.
void UnitPicker::chooseFromEmptyList() {
    Messages::guidance(this, QStringLiteral("没有单位可以选择!"));
}
