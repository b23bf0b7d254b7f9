#pragma once

#include <QDate>
#include <QString>

// Fills the open database with years of data, written directly with SQL: 10,000 items in
// 20 categories, 5 warehouses each stocking every item, 300,000 posted documents of the seven
// kinds with two lines each, dated over 2025 and 2026 among 50 counterparties and 20 handlers,
// and 2 million journal rows over the same two years.
void fillLargeDatabase();

// The last day the large database holds documents for: the benchmark's "today".
inline const QDate LargeDatabaseLastDay(2026, 12, 31);

// Item codes the benchmark documents use: 50 consecutive items from a given start.
QString benchmarkItemCode(int index);
inline const QString BenchmarkWarehouse = QStringLiteral("仓库1");
inline const QString BenchmarkOtherWarehouse = QStringLiteral("仓库2");
