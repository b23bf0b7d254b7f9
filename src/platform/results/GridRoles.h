#pragma once

#include <Qt>

// Item roles an editable grid asks its model for, so that it works over any model.
namespace GridRoles {
// data(): how many characters a text cell holds (an int; 0 or none: no limit).
inline constexpr int MaxLength = Qt::UserRole + 1;
// headerData(), horizontal: the name of the field a column shows.
inline constexpr int FieldName = Qt::UserRole + 2;
} // namespace GridRoles
