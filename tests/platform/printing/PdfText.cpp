/*
 * Runs pdftotext in layout mode with UTF-8 encoding, reading the file and writing its text to
 * standard output ("-"), and returns that output decoded as UTF-8.
 */
#include "PdfText.h"

#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

QString extractedText(const QString& pdfPath) {
    QString program = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (program.isEmpty()) {
        ADD_FAILURE() << "pdftotext is missing: scripts/install-deps installs poppler-utils";
        return {};
    }
    QProcess process;
    process.start(program, {QStringLiteral("-layout"), QStringLiteral("-enc"),
                            QStringLiteral("UTF-8"), pdfPath, QStringLiteral("-")});
    // A crash, a non-zero exit or a wait that times out fails the test and yields an empty string.
    if (!process.waitForFinished() || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}
