#pragma once

#include "platform/sheets/SheetReader.h"

// Every cell read with its type as well as its value: the text "0010001" is no number, and
// 12 is no text. An empty cell is an invalid QVariant.
void expectRows(const SheetValues& values, const std::vector<QVariantList>& rows);
