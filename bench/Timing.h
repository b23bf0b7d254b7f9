#pragma once

#include <QString>
#include <QTextStream>
#include <functional>
#include <vector>

// How long the work takes, in milliseconds.
double timed(const std::function<void()>& work);

// One line: the engine's median and 95th percentile, the baseline's median and the ratio.
void printTimings(QTextStream& out, const QString& name, std::vector<double> engine,
                  std::vector<double> baseline);
