/*
 * Describes the budget list and the project issue search as data for the query engine: the select,
 * the date column, the default period, the criteria, the ordering and the result columns. The
 * budget list is built on each call for a chosen search field. That field is checked against the
 * header table's text columns from the schema before it is placed in the criterion. The issue
 * search never changes and is built once.
 */
#include "projects/ProjectQueries.h"

#include "store/Schema.h"

#include <stdexcept>

namespace {

const QString Condition = QStringLiteral("查询条件");
const QString ByDate = QStringLiteral("日期, 工程编号");

// Field names are given as UTF-8 literals, hence fromUtf8.
ResultColumn text(const char* field, int width = 0) {
    return {.field = QString::fromUtf8(field), .width = width};
}

ResultColumn date(const char* field) {
    return {.field = QString::fromUtf8(field), .kind = ValueKind::Date};
}

} // namespace

// Keeps only the columns the schema marks as text, in table order, so dates and the flag cannot be
// chosen.
QStringList budgetConditionFields() {
    QStringList fields;
    for (const ColumnDef& column : tableDef(u"工程预算单主表").columns)
        if (column.kind == ColumnKind::Text)
            fields << column.name;
    return fields;
}

QueryDescription budgetListQuery(const QString& field) {
    // The field becomes the criterion's column, so only names from the schema reach the query.
    if (!budgetConditionFields().contains(field))
        throw std::invalid_argument("not a budget field: " + field.toStdString());
    // The opening list covers the last ten days, ordered by date and then number. 执行查询 matches the
    // typed text anywhere in the field, without trimming it.
    return {.className = QStringLiteral("TListProjectNoteToEditFrom"),
            .title = QStringLiteral("工程预算表修改"),
            .select = QStringLiteral("SELECT * FROM 工程预算单主表"),
            .dateColumn = QStringLiteral("日期"),
            .period = {.daysBack = 10},
            .opening = Branch{.orderBy = ByDate},
            .criteria = {{.label = Condition,
                          .control = QStringLiteral("cxTextEdit1"),
                          .column = field,
                          .match = Match::Contains,
                          .trimmed = false}},
            .branches = {{.uses = {Condition}, .orderBy = ByDate}},
            .columns = {text("工程编号"),
                        date("日期"),
                        text("工程名称", 200),
                        text("负责部门"),
                        text("负责人"),
                        date("完成日期"),
                        {.field = QStringLiteral("完成标志"), .kind = ValueKind::YesNo},
                        text("修改人"),
                        date("修改日期")}};
}

const QueryDescription& projectIssueQuery() {
    // The same label names both the criterion and the branch's filled condition, so the two must
    // stay equal.
    static const QString Project = QStringLiteral("工程名称");
    // Built on the first call, so every caller gets the same object. The project criterion matches
    // 摘要, must be filled, takes at most 24 characters and offers a picker. Quantity and amount get
    // summed footers, and the first four columns stay frozen.
    static const QueryDescription query{
        .className = QStringLiteral("TFindProjectNoteGetMaterialFrom"),
        .title = QStringLiteral("工程领料查询"),
        .hint = QStringLiteral("选择不同的时间段，并选择相关的条件，然后按执行查询进行查询！"),
        .select = QStringLiteral("SELECT * FROM 出库单主表"),
        .dateColumn = QStringLiteral("出库日期"),
        .period = {.daysBack = 30},
        .opening = Branch{.orderBy = QStringLiteral("出库单编号, 出库日期, 出料仓库")},
        .criteria = {{.label = Project,
                      .control = QStringLiteral("cxTextEdit1"),
                      .column = QStringLiteral("摘要"),
                      .maxLength = 24,
                      .requiredMessage = QStringLiteral("选择要查询的工程名称, 然后再进行查询!"),
                      .picker = QStringLiteral("TListBinessNoteForm"),
                      .pickerKey = QStringLiteral("预算单领料查询")}},
        .branches = {{.filled = {Project}, .orderBy = QStringLiteral("出库单编号, 出库日期")}},
        .columns = {{.field = QStringLiteral("出库单编号"), .footer = footerCaption("合计")},
                    date("出库日期"),
                    {.field = QStringLiteral("领料部门"), .title = QStringLiteral("领用部门")},
                    text("经办人"),
                    text("摘要", 160),
                    text("出料仓库"),
                    {.field = QStringLiteral("出库总数量"),
                     .kind = ValueKind::Quantity,
                     .mask = QStringLiteral("#,##0.000"),
                     .footer = footerSum()},
                    {.field = QStringLiteral("总金额"),
                     .kind = ValueKind::Money,
                     .mask = QStringLiteral("#,##0.00"),
                     .footer = footerSum()},
                    text("出库类型")},
        .frozenColumns = 4};
    return query;
}
