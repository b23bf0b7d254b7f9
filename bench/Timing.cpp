/*
 * Measures work in milliseconds and prints one summary line per case. timed reads QElapsedTimer in
 * nanoseconds, and printTimings sorts each side's samples to take the median and the 95th
 * percentile.
 */
#include "Timing.h"

#include <QElapsedTimer>
#include <QString>
#include <algorithm>

namespace {

struct Timing {
    double median;
    double p95;
};

Timing summarise(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    // Takes the upper median and clamps the percentile index to the last sample: 60 samples give
    // indexes 30 and 57, 20 give 10 and 19. At least one sample is needed.
    return {ms[ms.size() / 2], ms[std::min(ms.size() - 1, ms.size() * 95 / 100)]};
}

} // namespace

double timed(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    // Nanoseconds divided by 1e6 keep fractions of a millisecond.
    return timer.nsecsElapsed() / 1e6;
}

void printTimings(QTextStream& out, const QString& name, std::vector<double> engine,
                  std::vector<double> baseline) {
    const Timing e = summarise(std::move(engine));
    const Timing b = summarise(std::move(baseline));
    // The ratio is engine median over baseline median, so 2.00 means the engine took twice as
    // long.
    out << QStringLiteral("%1  engine median %2 ms  p95 %3 ms  baseline median %4 ms  ratio %5\n")
               .arg(name)
               .arg(e.median, 0, 'f', 2)
               .arg(e.p95, 0, 'f', 2)
               .arg(b.median, 0, 'f', 2)
               .arg(e.median / b.median, 0, 'f', 2);
    out.flush();
}
