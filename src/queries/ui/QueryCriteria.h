#pragma once

#include "queries/ui/QueryWindowDescriptor.h"

#include <QWidget>

class DateBox;
class LookupBox;

// The date range and the criteria boxes of a query window: the dates open on the query's
// period and an emptied one takes its default again on leaving; each box has its label, its
// maximum length and its picker (F1 or a double-click), and empties the boxes it names when
// the description says.
class QueryCriteria : public QWidget {
    Q_OBJECT
public:
    QueryCriteria(const QueryDescription& query, std::vector<CriterionPicker> pickers,
                  QWidget* parent);

    DateRange range() const;
    // The boxes' texts, in the order of the description's criteria.
    QStringList texts() const;
    // nullptr when no criterion has that label.
    LookupBox* box(const QString& label) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addDates();
    void addBox(int criterion);
    void openPicker(int criterion);
    void clearOthers(int criterion, ClearOn when);

    const QueryDescription& query_;
    std::vector<CriterionPicker> pickers_; // one per criterion
    DateBox* start_ = nullptr;
    DateBox* end_ = nullptr;
    std::vector<LookupBox*> boxes_; // one per criterion
};
