#pragma once

#include <QDate>
#include <QString>

// The date processed goods are due back: its defaults and its check against the document's
// date.
struct DueDateRule {
    int daysAtOpen;       // the default of a freshly opened window, in days after today
    int daysAfterPosting; // the default for the next document after a posting
    QString message;      // shown when the due date is not after the document's date
};

QDate defaultDueDate(const DueDateRule& rule, bool afterPosting, QDate today);

// Whether the due date lies after the document's date.
bool dueDateAccepted(QDate date, QDate due);
