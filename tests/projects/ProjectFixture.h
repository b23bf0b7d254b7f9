#pragma once

#include "projects/ProjectBudgetStore.h"
#include "support/TestDatabase.h"

// A database with a small catalogue, budgets and outbound notes made to measure.
class ProjectFixture : public DatabaseTest {
protected:
    static void addItem(const QString& code, const QString& name);
    static BudgetHeader header(const QString& number, const QString& name);
    static BudgetLine line(const QString& item, double quantity, double price);
    // An outbound note with one line per (item, quantity, amount).
    struct Issue {
        const char* item;
        double quantity;
        const char* amount;
    };
    static void addOutbound(const QString& number, const QString& stamped, const QString& summary,
                            const std::vector<Issue>& lines);
};
