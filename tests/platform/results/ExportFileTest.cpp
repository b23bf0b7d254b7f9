/*
 * Checks that an export file name is the title, the date and the time, and that each existing file
 * pushes the name on to -2 and then -3.
 */
#include "platform/results/ExportFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(ExportFileTest, ANewNameAfterTheTitleAndTheTimeThatTakesNoExistingFile) {
    QTemporaryDir dir;
    const QDateTime time(QDate(2026, 12, 13), QTime(15, 30, 12));
    for (const char* name :
         {"库存物品查询-20261213-153012.xlsx", "库存物品查询-20261213-153012-2.xlsx",
          "库存物品查询-20261213-153012-3.xlsx"}) {
        const QString path = exportFilePath(dir.path(), QStringLiteral("库存物品查询"), time);
        EXPECT_EQ(path, dir.filePath(QString::fromUtf8(name)));
        QFile taken(path);
        // Creating the file makes the next call see that name as taken.
        ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    }
}

} // namespace
