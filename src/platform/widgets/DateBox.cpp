/*
 * A line edit for an optional date. The text is the only state: date() parses it against four
 * formats and the range each time it is called, and setDate() writes it back in ISO form. Leaving
 * the box rewrites the text to its parsed date or, when that is invalid, to whatever the default
 * callback returns. The calendar popup is built anew on each click, opens at the same date or
 * default, and hands the picked date back through setDate().
 */
#include "platform/widgets/DateBox.h"

#include <QAction>
#include <QCalendarWidget>
#include <QStyle>

DateBox::DateBox(const QString& objectName, QWidget* parent)
    : QLineEdit(parent), defaultDate_([] { return QDate::currentDate(); }) {
    setObjectName(objectName);
    // Ten characters is exactly the length of yyyy-MM-dd, the longest format parse() reads.
    setMaxLength(10);
    setPlaceholderText(QStringLiteral("yyyy-MM-dd"));
    QAction* calendar =
        addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    calendar->setText(QStringLiteral("选择日期")); // the picker button's accessible name
    calendar->setToolTip(calendar->text());
    connect(calendar, &QAction::triggered, this, &DateBox::showCalendar);
}

QDate DateBox::date() const {
    const QDate date = parse(text());
    // An unset bound (an invalid QDate) leaves that side open. A date outside the range is
    // reported as invalid, just as unreadable text is.
    if ((first_.isValid() && date < first_) || (last_.isValid() && date > last_))
        return {};
    return date;
}

void DateBox::setDate(QDate date) {
    // An invalid date empties the box rather than writing text that parse() could not read back.
    setText(date.isValid() ? date.toString(Qt::ISODate) : QString());
}

void DateBox::setRange(QDate first, QDate last) {
    first_ = first;
    last_ = last;
}

void DateBox::setDefaultDate(std::function<QDate()> defaultDate) {
    defaultDate_ = std::move(defaultDate);
}

QDate DateBox::parse(const QString& text) {
    const QString trimmed = text.trimmed();
    // The formats are tried in order and the first valid result wins, so the strict yyyy-MM-dd is
    // tried before the one-digit month and day forms.
    for (const char* format : {"yyyy-MM-dd", "yyyy-M-d", "yyyy/M/d", "yyyyMMdd"}) {
        const QDate date = QDate::fromString(trimmed, QString::fromLatin1(format));
        if (date.isValid())
            return date;
    }
    return {};
}

void DateBox::focusOutEvent(QFocusEvent* event) {
    // The callback is asked on every focus-out, so an empty box is filled again each time it is
    // left. It stays empty only if the callback returns an invalid date.
    setDate(date().isValid() ? date() : defaultDate_());
    QLineEdit::focusOutEvent(event);
}

void DateBox::showCalendar() {
    auto* calendar = new QCalendarWidget(this);
    calendar->setObjectName(QStringLiteral("dateBoxCalendar"));
    // As a popup it closes on a click outside, and WA_DeleteOnClose then deletes it, so a new
    // calendar can be made on every click.
    calendar->setWindowFlags(Qt::Popup);
    calendar->setAttribute(Qt::WA_DeleteOnClose);
    if (first_.isValid())
        calendar->setMinimumDate(first_);
    if (last_.isValid())
        calendar->setMaximumDate(last_);
    calendar->setSelectedDate(date().isValid() ? date() : defaultDate_());
    connect(calendar, &QCalendarWidget::clicked, this, [this, calendar](QDate picked) {
        setDate(picked);
        calendar->close();
    });
    // A popup is a top-level window, so the box's bottom-left corner is mapped to screen
    // coordinates.
    calendar->move(mapToGlobal(QPoint(0, height())));
    calendar->show();
}
