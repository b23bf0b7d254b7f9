#pragma once

#include <QByteArray>
#include <QString>
#include <map>

// A PDF font's ToUnicode map: the text each character code (a glyph number of a CID font)
// stands for.
using ToUnicode = std::map<int, QString>;

// Reads the ranges of a ToUnicode CMap as Qt's PDF writer writes it (bfrange entries only).
ToUnicode readToUnicodeCMap(const QByteArray& cmap);

// A ToUnicode CMap with one entry for each code of the map.
QByteArray toUnicodeCMap(const ToUnicode& map);
