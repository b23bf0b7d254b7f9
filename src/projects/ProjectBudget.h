#pragma once

#include "store/Money.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

// A project budget: the items planned for one project, against which the goods issued for
// it are compared. The project's name links the two.

struct BudgetHeader {
    QString number; // 工程编号
    QString name;   // 工程名称
    QString department;
    QString manager;
    QString summary;
    QString remark;
    QDate date;
    QDate completion;
    bool finished = false;
};

struct BudgetLine {
    QString item; // 物品编号
    std::optional<double> quantity;
    std::optional<double> price;
    QString remark;
};

// A line's 金额合计: price × quantity (an empty number counts as 0), rounded to cents with
// ties to even.
Money budgetLineAmount(std::optional<double> quantity, std::optional<double> price);

// Why the budget cannot be saved (no number, no name, no line, a line without quantity);
// empty when it can.
QString budgetRefusal(const BudgetHeader& header, const std::vector<BudgetLine>& lines);

namespace BudgetMessages {
inline const QString NoNumber = QStringLiteral("工程编号为必填项, 请录入工程编号再进行保存!");
inline const QString NoName = QStringLiteral("工程项目名称为必填项, 请录入工程项目名称再进行保存!");
inline const QString NoLines = QStringLiteral("请输入预算内容, 然后再进行保存!");
inline const QString ZeroQuantity =
    QStringLiteral("您输入预算物品中有一项数量为零, 请先修改或删除再进行保存!");
inline const QString NumberTaken = QStringLiteral("该工程编号的工程预算表已经存在, 不能重复使用!");
inline const QString NameTaken = QStringLiteral("该工程名称的工程预算表已经存在, 不能重复录入!");
inline const QString Saved = QStringLiteral("工程预算表保存成功!");
inline const QString ChangesSaved = QStringLiteral("修改的工程预算表保存成功!");
inline const QString SaveFirst = QStringLiteral("请先保存本工程预算表再按打印按钮!");
inline const QString DuplicateItem =
    QStringLiteral("该物品已经选择过, 不能重复选择, 若重复直接改数量");
} // namespace BudgetMessages
