#include "platform/printing/PdfTextLayer.h"

#include "platform/printing/PdfObjects.h"
#include "platform/printing/ToUnicodeCMap.h"

#include <QSet>
#include <bit>

namespace {

// The glyphs of a font's subset: the bits set in its descriptor's CIDSet; 0 when unknown.
int glyphCount(const PdfObjects& objects, const QByteArray& font) {
    QByteArray cidFont = objects.dictionary(pdfReference(font, "/DescendantFonts"));
    QByteArray descriptor = objects.dictionary(pdfReference(cidFont, "/FontDescriptor"));
    int count = 0;
    for (char bits : objects.stream(pdfReference(descriptor, "/CIDSet")))
        count += std::popcount(uchar(bits));
    return count;
}

ToUnicode printedText(const ToUnicode& written, const FontGlyphs& printed, int glyphCount) {
    ToUnicode result;
    QSet<quint32> named;
    for (const auto& [code, text] : written) {
        quint32 glyph = printed.font.glyphIndexesForString(text).value(0);
        named.insert(glyph);
        result[code] = printed.characters.value(glyph, text);
    }
    // The writer numbers glyphs in the order first drawn and gives those without a BMP
    // character no entry: they take the numbers left over in that order, when as many
    // glyphs as numbers are left (code 0, the missing glyph, has its entry).
    QList<quint32> unnamed;
    for (quint32 glyph : printed.order)
        if (!named.contains(glyph))
            unnamed << glyph;
    if (unnamed.size() != glyphCount - qsizetype(written.size()))
        return result;
    int code = 1;
    for (quint32 glyph : unnamed) {
        while (written.count(code))
            ++code;
        result[code++] = printed.characters.value(glyph);
    }
    return result;
}

} // namespace

QByteArray withPrintedText(const QByteArray& pdf, const PrintedGlyphs& printed) {
    PdfObjects objects(pdf);
    std::map<int, QByteArray> maps;
    for (int number : objects.numbers()) {
        QByteArray font = objects.dictionary(number);
        if (pdfName(font, "/Subtype") != "Type0")
            continue;
        auto found = printed.find(pdfName(font, "/BaseFont"));
        int toUnicode = pdfReference(font, "/ToUnicode");
        if (found == printed.end() || toUnicode == 0)
            continue;
        ToUnicode written = readToUnicodeCMap(objects.stream(toUnicode));
        maps[toUnicode] =
            toUnicodeCMap(printedText(written, found->second, glyphCount(objects, font)));
    }
    return maps.empty() ? pdf : objects.withStreams(maps);
}
