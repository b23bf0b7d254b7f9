#pragma once

#include "reports/ListReport.h"

// The printed stock item list (TPrintProductForm), landscape, over the stock item query's
// result columns.
const ListReport& stockListReport();
