#pragma once

#include <QRegularExpressionValidator>

// Lets a box take only what a number can be while it is typed: digits, one decimal point
// and, where negatives are allowed, one leading minus. Anything else is not taken at all,
// so the box never holds text that a save would then refuse as missing.
class NumberValidator : public QRegularExpressionValidator {
    Q_OBJECT
public:
    enum class Sign { PositiveOnly, NegativeAllowed };

    NumberValidator(Sign sign, QObject* parent);
};
