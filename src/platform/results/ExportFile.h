#pragma once

#include <QDateTime>
#include <QString>

// The path of a new export file in the folder, named after the window's title and the time:
// "库存物品查询-20261213-153012.xlsx", then "-2", "-3"… added while the name is taken.
QString exportFilePath(const QString& folder, const QString& title, const QDateTime& time);
