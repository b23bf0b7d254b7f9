/*
 * Lays out a query's criteria in one row: optional start and end date boxes, then one LookupBox
 * per criterion in criteria order, so box i, picker i and criterion i share an index. eventFilter
 * watches every box and clears the boxes a criterion lists when the event matches that criterion's
 * ClearOn. A picker request first clears by ClearOn::Picking, then fills the box from the picker.
 */
#include "queries/ui/QueryCriteria.h"

#include "platform/widgets/DateBox.h"
#include "platform/widgets/Labels.h"
#include "platform/widgets/LookupBox.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <algorithm>

QueryCriteria::QueryCriteria(const QueryDescription& query, std::vector<CriterionPicker> pickers,
                             QWidget* parent)
    : QWidget(parent), query_(query), pickers_(std::move(pickers)) {
    // Resizes to exactly one picker per criterion; slots added this way are empty, and openPicker
    // ignores them.
    pickers_.resize(query.criteria.size());
    new QHBoxLayout(this);
    if (!query.dateColumn.isEmpty())
        addDates();
    for (size_t i = 0; i < query.criteria.size(); ++i)
        addBox(int(i));
}

void QueryCriteria::addDates() {
    const RelativePeriod period = query_.period;
    start_ = new DateBox(QStringLiteral("cxDateEdit1"));
    end_ = new DateBox(QStringLiteral("cxDateEdit2"));
    start_->setDefaultDate([period] { return periodOn(period, QDate::currentDate()).first; });
    end_->setDefaultDate([period] { return periodOn(period, QDate::currentDate()).last; });
    const DateRange opening = periodOn(period, QDate::currentDate());
    start_->setDate(opening.first);
    end_->setDate(opening.last);
    layout()->addWidget(buddyLabel(QStringLiteral("Label1"), query_.dateLabels.value(0), start_));
    layout()->addWidget(start_);
    layout()->addWidget(buddyLabel(QStringLiteral("Label2"), query_.dateLabels.value(1), end_));
    layout()->addWidget(end_);
}

void QueryCriteria::addBox(int criterion) {
    const Criterion& c = query_.criteria[criterion];
    // A maxLength of 0 or less becomes 32767; a maxLength of 24 limits the box to 24 characters.
    auto* box = new LookupBox(c.control, c.maxLength > 0 ? c.maxLength : 32767);
    box->installEventFilter(this);
    connect(box, &LookupBox::pickerRequested, this, [this, criterion] {
        clearOthers(criterion, ClearOn::Picking);
        openPicker(criterion);
    });
    layout()->addWidget(buddyLabel(c.control + QStringLiteral("Label"), c.label, box));
    static_cast<QHBoxLayout*>(layout())->addWidget(box, 1);
    boxes_.push_back(box);
}

DateRange QueryCriteria::range() const {
    // Without date boxes, or for a blank date box, the period computed from today's date supplies
    // that end of the range.
    const DateRange fallback = periodOn(query_.period, QDate::currentDate());
    if (!start_)
        return fallback;
    return {start_->date().isValid() ? start_->date() : fallback.first,
            end_->date().isValid() ? end_->date() : fallback.last};
}

QStringList QueryCriteria::texts() const {
    QStringList texts;
    for (const LookupBox* box : boxes_)
        texts << box->text();
    return texts;
}

LookupBox* QueryCriteria::box(const QString& label) const {
    const int index = query_.criterionIndex(label);
    return index < 0 ? nullptr : boxes_[index];
}

void QueryCriteria::openPicker(int criterion) {
    const CriterionPicker& picker = pickers_[criterion];
    if (!picker)
        return;
    if (const std::optional<QString> chosen = picker(boxes_[criterion]))
        boxes_[criterion]->setText(*chosen);
}

void QueryCriteria::clearOthers(int criterion, ClearOn when) {
    const Criterion& c = query_.criteria[criterion];
    if (c.clearOn != when)
        return;
    for (const QString& label : c.clears)
        box(label)->clear();
}

bool QueryCriteria::eventFilter(QObject* watched, QEvent* event) {
    const auto found = std::find(boxes_.begin(), boxes_.end(), watched);
    if (found != boxes_.end()) {
        const int criterion = int(found - boxes_.begin());
        // A click into an unfocused box can produce both a FocusIn event and a press event; only
        // the event type matching the criterion's clearOn clears anything.
        if (event->type() == QEvent::FocusIn)
            clearOthers(criterion, ClearOn::Entering);
        else if (event->type() == QEvent::MouseButtonPress)
            clearOthers(criterion, ClearOn::Clicking);
        else if (event->type() == QEvent::MouseButtonDblClick)
            clearOthers(criterion, ClearOn::DoubleClick);
    }
    // Returns the base filter's result, so the box still receives the event, after the clearing.
    return QWidget::eventFilter(watched, event);
}
