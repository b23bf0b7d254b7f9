/*
 * Gives tests an EditGrid's model as a RowsModel, or null for any other model.
 */
#pragma once

#include "platform/widgets/support/GridDriver.h"
#include "reference/RowsModel.h"

inline RowsModel* rowsOf(EditGrid* grid) {
    return qobject_cast<RowsModel*>(grid->model());
}
