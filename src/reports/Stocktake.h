#pragma once

#include "platform/results/QueryDescription.h"

// The stocktake list: the stock rows of one warehouse, of one item category, of both or of
// all, sorted by warehouse. Printing prints the rows of the boxes as they are.
const QueryDescription& stocktakeQuery();
