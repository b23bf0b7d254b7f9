#pragma once

#include "platform/printing/PrintedGlyphs.h"

#include <QByteArray>

// Qt's PDF writer names the character of each glyph by the lowest code point of the BMP
// that the font maps to it, so a PDF reader reads 入 as the Kangxi radical ⼊ sharing its
// glyph, ～ as 〜, a space as a tab, and nothing for a glyph that no BMP character reaches.
// This appends an update to the PDF giving each font the report printed with a ToUnicode
// map that names, for each glyph, the character it was printed for.
QByteArray withPrintedText(const QByteArray& pdf, const PrintedGlyphs& printed);
