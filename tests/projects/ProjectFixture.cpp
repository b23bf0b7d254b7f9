/*
 * Helpers write catalogue items and outbound notes straight into their tables, and build budget
 * headers and lines with fixed defaults, so a test spells out only the fields it varies. Every
 * header has department 工程部, manager 李四, summary 一期, date 2026-12-01 and completion 2027-03-01,
 * and tests compare stored budgets against these values.
 */
#include "ProjectFixture.h"

#include "store/Money.h"
#include "store/Sql.h"

void ProjectFixture::addItem(const QString& code, const QString& name) {
    // Every item gets spec M8 and unit 个. The budget test expects unit 个 when it loads lines back.
    Sql::insert(QStringLiteral("物品资料表"), {{QStringLiteral("物品编号"), code},
                                               {QStringLiteral("物品名称"), name},
                                               {QStringLiteral("物品规格"), QStringLiteral("M8")},
                                               {QStringLiteral("物品单位"), QStringLiteral("个")}});
}

BudgetHeader ProjectFixture::header(const QString& number, const QString& name) {
    return {.number = number,
            .name = name,
            .department = QStringLiteral("工程部"),
            .manager = QStringLiteral("李四"),
            .summary = QStringLiteral("一期"),
            .date = QDate(2026, 12, 1),
            .completion = QDate(2027, 3, 1)};
}

// Designated initializers leave every other field of the line at its default.
BudgetLine ProjectFixture::line(const QString& item, double quantity, double price) {
    return {.item = item, .quantity = quantity, .price = price};
}

void ProjectFixture::addOutbound(const QString& number, const QString& stamped,
                                 const QString& summary, const std::vector<Issue>& lines) {
    // `stamped` is stored as given, either a date or a date and time, so a test controls the time
    // of day of the issue.
    Sql::insert(QStringLiteral("出库单主表"), {{QStringLiteral("出库单编号"), number},
                                               {QStringLiteral("出库日期"), stamped},
                                               {QStringLiteral("摘要"), summary}});
    // Every line is named 出库名, not the catalogue name, so a summary can show that a name came from
    // the outbound line. `amount` must be money text that parses, because the parse result is
    // dereferenced.
    for (const Issue& issue : lines)
        Sql::insert(QStringLiteral("出库单明细表"),
                    {{QStringLiteral("出库单编号"), number},
                     {QStringLiteral("物品编号"), QString::fromUtf8(issue.item)},
                     {QStringLiteral("物品名称"), QStringLiteral("出库名")},
                     {QStringLiteral("物品数量"), issue.quantity},
                     {QStringLiteral("金额合计"),
                      QVariant::fromValue(*Money::parse(QString::fromUtf8(issue.amount)))}});
}
