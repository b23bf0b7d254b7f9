/*
 * Builds an export path from the folder, the title and the time as yyyyMMdd-HHmmss, then adds
 * "-2", "-3"… while a file at that path exists.
 */
#include "platform/results/ExportFile.h"

#include <QDir>
#include <QFileInfo>

QString exportFilePath(const QString& folder, const QString& title, const QDateTime& time) {
    const QString stem =
        QDir(folder).filePath(title + u'-' + time.toString(QStringLiteral("yyyyMMdd-HHmmss")));
    QString path = stem + QStringLiteral(".xlsx");
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = stem + QStringLiteral("-%1.xlsx").arg(n);
    return path;
}
