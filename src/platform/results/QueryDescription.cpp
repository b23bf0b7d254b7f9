/*
 * Works out a relative period's dates and finds a criterion by its label.
 */
#include "platform/results/QueryDescription.h"

DateRange periodOn(RelativePeriod period, QDate today) {
    // daysBack 7 gives the range from seven days before today through today, eight whole days.
    return {today.addDays(-period.daysBack), today};
}

int QueryDescription::criterionIndex(const QString& label) const {
    for (size_t i = 0; i < criteria.size(); ++i)
        if (criteria[i].label == label)
            return int(i);
    return -1;
}
