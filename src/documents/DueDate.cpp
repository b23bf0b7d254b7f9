/*
 * Computes default due dates as day offsets from today and accepts only a valid due date strictly
 * after the document date.
 */
#include "documents/DueDate.h"

QDate defaultDueDate(const DueDateRule& rule, bool afterPosting, QDate today) {
    return today.addDays(afterPosting ? rule.daysAfterPosting : rule.daysAtOpen);
}

bool dueDateAccepted(QDate date, QDate due) {
    return due.isValid() && date < due;
}
