#pragma once

#include "store/Money.h"

#include <QDate>
#include <QString>
#include <vector>

// A project's budget beside what was issued for it, item by item: every budget line of the
// budgets named after the project, and every item issued by outbound notes whose summary is
// the project's name up to and including the end date, added up per item (issued items
// outside the budget get a row with budget 0).
struct IssueSummaryRow {
    QString item;
    QString name;
    QString size;
    QString unit;
    double budgetQuantity = 0;
    double budgetPrice = 0;
    double issuedQuantity = 0;
    Money issuedAmount;
    QString remark;

    // 预算单价 × 预算数量, rounded to cents with ties to even.
    Money budgetAmount() const;
    // 预算数量 − 领料数量, rounded to cents with ties to even; negative when more was issued.
    double difference() const;
};

std::vector<IssueSummaryRow> issueSummary(const QString& project, QDate end);
