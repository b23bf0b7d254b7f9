#pragma once

#include "platform/printing/ReportPages.h"

#include <QHash>
#include <QRawFont>
#include <map>

// The glyphs a font drew for a report and the character each stands for.
struct FontGlyphs {
    QRawFont font;
    QHash<quint32, QString> characters; // glyph → the first character printed with it
    QList<quint32> order;               // each glyph once, in the order first printed
};

// By the font's PostScript name, which is how a PDF names it.
using PrintedGlyphs = std::map<QByteArray, FontGlyphs>;

// The glyphs the pages print on a device of this resolution, fallback fonts included.
PrintedGlyphs printedGlyphs(const ReportPages& pages, double pixelsPerMm, int deviceDpi);
