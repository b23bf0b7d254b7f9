/*
 * Benchmark entry point: it creates an empty database in a temporary directory, fills it with the
 * large data set and then, for six document kinds, times posting through DocumentEditor against
 * baselinePost. After that it times the query windows with LargeDatabaseLastDay as today. Every
 * case prints one timing line to stdout as soon as it finishes.
 */
#include "BaselinePosting.h"
#include "LargeDatabase.h"
#include "QueryTimings.h"
#include "Timing.h"

#include "documents/DocumentEditor.h"
#include "documents/DocumentKinds.h"
#include "documents/DocumentLines.h"
#include "store/Database.h"
#include "store/Session.h"
#include "tools/NewDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

// Times posting 50-line documents through the engine against a hand-written baseline that
// writes the same rows, and the query windows' searches against hand-written SQL returning
// the same rows, on a database holding years of data.
namespace {

// Each round posts one engine and one baseline document, so each kind gets 60 timings per side of
// 50 lines each.
constexpr int LinesPerDocument = 50;
constexpr int Postings = 60;

// Item indexes advance by 50 per round and wrap at 2500: round 0 uses indexes 0 to 49, round 1
// uses 50 to 99, and rounds 50 to 59 reuse the items of rounds 0 to 9. Every line moves one unit
// at price 2.5.
void enterLines(const DocumentKind& kind, const QString& number, int round) {
    for (int i = 0; i < LinesPerDocument; ++i) {
        DocumentLine line;
        line.itemCode = benchmarkItemCode((round * LinesPerDocument + i) % 2500);
        line.name = QStringLiteral("物品");
        line.unit = QStringLiteral("个");
        line.price = 2.5;
        line.quantity = 1;
        DocumentLines::add(kind, number, line);
    }
}

// Both sides post with the same dates, counterparty and warehouses; only the number differs per
// call.
DocumentInput benchInput(const QString& number) {
    DocumentInput in;
    in.number = number;
    in.date = QDate(2026, 12, 1);
    in.dueDate = QDate(2026, 12, 3);
    in.counterparty = QStringLiteral("生产部");
    in.warehouse = BenchmarkWarehouse;
    in.destinationWarehouse = BenchmarkOtherWarehouse;
    in.handler = QStringLiteral("李四");
    return in;
}

// Engine and baseline alternate, so both see the same state of the database.
void measure(QTextStream& out, const char* name, const DocumentKind& kind) {
    std::vector<double> engine, baseline;
    for (int round = 0; round < Postings; ++round) {
        // A fresh editor each round supplies the number under which the engine's lines are
        // entered; lineSaved runs before post, and both stay outside the timed part.
        DocumentEditor editor(kind);
        enterLines(kind, editor.number(), round);
        editor.lineSaved();
        // Only post is timed. The number passed here is empty, while the editor already holds its
        // own number.
        engine.push_back(timed([&] { editor.post(benchInput({})); }));

        // The baseline document takes the next free number, and its lines are entered outside the
        // timing just as the engine's are.
        const QString number = DocumentEditor::nextNumber(kind);
        enterLines(kind, number, round);
        baseline.push_back(timed([&] { baselinePost(kind, benchInput(number)); }));
    }
    printTimings(out, QString::fromUtf8(name), std::move(engine), std::move(baseline));
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("LibDB.db"));
    // error is reused: a failed create is reported without opening, otherwise it takes the result
    // of open, and the first non-empty message ends the program with 1.
    if (QString error = NewDatabase::create(path);
        !error.isEmpty() || !(error = Database::open(path)).isEmpty()) {
        out << error << '\n';
        return 1;
    }
    // Set before any posting; baselinePost writes the same name 基准 into its log row.
    Session::setOperatorName(QStringLiteral("基准"));
    QElapsedTimer fill;
    fill.start();
    // Fill time is reported separately, in seconds with one decimal, so it never mixes into the
    // posting timings.
    fillLargeDatabase();
    out << QStringLiteral("large database filled in %1 s\n")
               .arg(fill.elapsed() / 1000.0, 0, 'f', 1);

    measure(out, "inbound-note-50-lines", DocumentKinds::inboundNote());
    measure(out, "outbound-note-50-lines", DocumentKinds::outboundNote());
    measure(out, "transfer-note-50-lines", DocumentKinds::transferNote());
    measure(out, "stocktaking-note-50-lines", DocumentKinds::stocktakingNote());
    measure(out, "outsourcing-issue-50-lines", DocumentKinds::outsourcingIssueNote());
    measure(out, "outsourcing-receipt-50-lines", DocumentKinds::outsourcingReceiptNote());
    measureQueries(out, LargeDatabaseLastDay);
    // The connection is closed while the temporary directory and its database file still exist.
    Database::close();
    return 0;
}
