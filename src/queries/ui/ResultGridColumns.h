#pragma once

#include "platform/results/ResultColumn.h"
#include "platform/widgets/GridColumn.h"

// The grid's columns for a result's columns.
GridColumns gridColumns(const ResultColumns& columns);
