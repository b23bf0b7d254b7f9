/*
 * Writes sheets to timestamped xlsx files in a temporary folder and opens them through a
 * replaceable opener. A grid export reruns the grid's query to get every row. Failures are
 * reported through Messages.
 */
#include "platform/widgets/SheetExport.h"

#include "platform/results/ExportFile.h"
#include "platform/results/ResultSheet.h"
#include "platform/sheets/XlsxWriter.h"
#include "platform/widgets/ActionGuard.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/Messages.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace {

FileOpener& opener() {
    // A function-local static, created on first use, so tests can replace it through setFileOpener
    // before any export.
    static FileOpener current = [](const QString& path) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    };
    return current;
}

} // namespace

FileOpener setFileOpener(FileOpener replacement) {
    FileOpener previous = std::move(opener());
    opener() = std::move(replacement);
    return previous;
}

QString exportFolder() {
    return QDir::temp().filePath(QStringLiteral("chuguanjia-exports"));
}

QString showSheet(const Sheet& sheet, const QString& title, const QString& errorText,
                  QWidget* parent) {
    // The folder may not exist yet, for example after the temporary folder has been cleaned.
    QDir().mkpath(exportFolder());
    const QString path = exportFilePath(exportFolder(), title, QDateTime::currentDateTime());
    if (const QString failure = writeXlsx(sheet, path); !failure.isEmpty()) {
        Messages::error(parent, errorText + QLatin1Char('\n') + failure);
        return {};
    }
    // A file that was written but could not be opened still returns its path, and the message
    // tells where it was saved.
    if (!opener()(path))
        Messages::error(parent, errorText + QStringLiteral("\n文件已保存在: ") +
                                    QDir::toNativeSeparators(path));
    return path;
}

QString exportGrid(const DataGrid& grid, const QString& title, const QString& errorText,
                   QWidget* parent) {
    Sheet sheet;
    const GridModel& model = *grid.model();
    if (!runAction(parent, [&] {
            // The sheet is built from the model's statement and params, not from the model's rows,
            // so rows not yet fetched are included too.
            sheet = resultSheet(model.columns(), {model.statement(), model.params()});
        }))
        return {};
    return showSheet(sheet, title, errorText, parent);
}
