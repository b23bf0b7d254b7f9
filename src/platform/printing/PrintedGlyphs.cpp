/*
 * Records, for every text primitive on the report pages, which glyphs each font drew and which
 * character each glyph stood for, keyed by the font's PostScript name. Each text is laid out as
 * one line in its report font. Every glyph run's raw font, including a fallback font, gets its own
 * entry. A drawn glyph is matched back to its character by mapping the text through that font's
 * character map, unshaped. The PostScript name is read from the font's name table and cached per
 * raw font.
 */
#include "platform/printing/PrintedGlyphs.h"

#include "platform/printing/ReportFonts.h"

#include <QGlyphRun>
#include <QTextLayout>
#include <QtEndian>

namespace {

// The PostScript name (name id 6) in the font's naming table: a six-byte header, then
// records of platform, encoding, language, name id, length and offset, 12 bytes each.
QByteArray postScriptName(const QRawFont& font) {
    const QByteArray table = font.fontTable("name");
    const auto* data = reinterpret_cast<const uchar*>(table.constData());
    // A table shorter than its six-byte header yields no name.
    if (table.size() < 6)
        return {};
    int count = qFromBigEndian<quint16>(data + 2);
    int strings = qFromBigEndian<quint16>(data + 4);
    // Stops before any record that would run past the end of the table.
    for (int i = 0; i < count && 6 + 12 * (i + 1) <= table.size(); ++i) {
        const uchar* record = data + 6 + 12 * i;
        int length = qFromBigEndian<quint16>(record + 8);
        // The offset in a record is relative to the start of the string storage given in the
        // header.
        int offset = strings + qFromBigEndian<quint16>(record + 10);
        if (qFromBigEndian<quint16>(record + 6) != 6 || offset + length > table.size())
            continue;
        QByteArray name = table.mid(offset, length);
        // The first name-id-6 record that fits inside the table decides the result.
        if (qFromBigEndian<quint16>(record) == 1) // Macintosh: one byte a character
            return name;
        QByteArray ascii; // Unicode and Windows: UTF-16BE of an ASCII name
        // Takes every second byte, the low byte of each UTF-16BE unit; 00 41 00 42 gives "AB".
        for (qsizetype at = 1; at < name.size(); at += 2)
            ascii += name[at];
        return ascii;
    }
    return {};
}

class Collector {
public:
    PrintedGlyphs glyphs;

    void add(const QString& text, const QFont& font) {
        QTextLayout layout(text, font);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        const QList<uint> characters = text.toUcs4();
        for (const QGlyphRun& run : line.glyphRuns()) {
            FontGlyphs& drawn = fontGlyphs(run.rawFont());
            // Unshaped, a glyph is the one the font maps one of the characters to.
            const QList<quint32> mapped = drawn.font.glyphIndexesForString(text);
            for (quint32 glyph : run.glyphIndexes()) {
                qsizetype at = mapped.indexOf(glyph);
                // Skips glyph 0, glyphs the unshaped mapping does not produce, and glyphs already
                // recorded. Each glyph therefore keeps the first character printed with it and
                // appears once in order.
                if (glyph == 0 || at < 0 || at >= characters.size() ||
                    drawn.characters.contains(glyph))
                    continue;
                char32_t character = characters[at];
                drawn.characters.insert(glyph, QString::fromUcs4(&character, 1));
                drawn.order << glyph;
            }
        }
    }

private:
    QHash<QRawFont, QByteArray> names_;

    // Raw fonts with the same PostScript name share one entry, and the font stored is the last one
    // seen.
    FontGlyphs& fontGlyphs(const QRawFont& font) {
        auto name = names_.find(font);
        if (name == names_.end())
            name = names_.insert(font, postScriptName(font));
        FontGlyphs& result = glyphs[*name];
        result.font = font;
        return result;
    }
};

} // namespace

PrintedGlyphs printedGlyphs(const ReportPages& pages, double pixelsPerMm, int deviceDpi) {
    Collector collector;
    for (const ReportPage& page : pages.pages)
        for (const PagePrimitive& p : page.primitives)
            if (p.kind == PrimitiveKind::Text)
                collector.add(p.text, reportFont(p.font, pixelsPerMm, deviceDpi));
    return std::move(collector.glyphs);
}
