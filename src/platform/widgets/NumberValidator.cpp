#include "platform/widgets/NumberValidator.h"

namespace {

// Every prefix of a number matches, so the box takes it key by key.
QRegularExpression numberText(NumberValidator::Sign sign) {
    const QString unsignedNumber = QStringLiteral("[0-9]*\\.?[0-9]*");
    return QRegularExpression(sign == NumberValidator::Sign::NegativeAllowed
                                  ? QStringLiteral("-?") + unsignedNumber
                                  : unsignedNumber);
}

} // namespace

NumberValidator::NumberValidator(Sign sign, QObject* parent)
    : QRegularExpressionValidator(numberText(sign), parent) {}
