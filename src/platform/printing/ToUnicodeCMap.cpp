/*
 * Reads and writes PDF ToUnicode CMaps as a map from character code to text. Reading scans the
 * Latin-1 text for each beginbfrange…endbfrange block and passes it to readRanges, which splits it
 * into hex strings and brackets and fills the map; bfchar blocks are not read. Writing emits a
 * fixed header with a two-byte codespace, then the map's entries in key order as bfchar blocks of
 * at most EntriesPerBlock entries, then a fixed trailer. Text travels as UTF-16 code units of four
 * hex digits each.
 */
#include "platform/printing/ToUnicodeCMap.h"

#include <QRegularExpression>

namespace {

constexpr int EntriesPerBlock = 100; // the most a CMap block may hold

// Decodes big-endian UTF-16 code units; a trailing odd byte is dropped, so "00410042" gives "AB",
// and a surrogate pair passes through as two units.
QString utf16(const QString& hex) {
    QByteArray bytes = QByteArray::fromHex(hex.toLatin1());
    QString text;
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        text += QChar(char16_t(uchar(bytes[i]) << 8 | uchar(bytes[i + 1])));
    return text;
}

// At least four uppercase digits: 0x3a gives "003A", while a value above 0xFFFF gives more digits.
QByteArray hex(uint value) {
    return QByteArray::number(value, 16).rightJustified(4, '0').toUpper();
}

// One group of four digits per UTF-16 unit, so a surrogate pair gives eight.
QByteArray hex(const QString& text) {
    QByteArray result;
    for (QChar c : text)
        result += hex(c.unicode());
    return result;
}

// One bfrange block: "<first> <last> <text>" gives the codes consecutive texts, "<first>
// <last> [<text> …]" one text each.
void readRanges(QStringView block, ToUnicode& map) {
    static const QRegularExpression token(QStringLiteral(R"(<([0-9A-Fa-f]*)>|\[|\])"));
    QStringList tokens; // hex digits, or a bracket
    for (const QRegularExpressionMatch& m : token.globalMatch(block))
        tokens << (m.hasCaptured(1) ? m.captured(1) : m.captured(0));
    // An entry needs three tokens; a trailing partial entry is skipped.
    for (qsizetype i = 0; i + 2 < tokens.size();) {
        int first = tokens[i++].toInt(nullptr, 16);
        int last = tokens[i++].toInt(nullptr, 16);
        // Array form: codes from first on take the array's texts in turn, however many there are,
        // without checking last; the ++i below steps past the closing bracket.
        if (tokens[i] == u"[") {
            for (int c = first; ++i < tokens.size() && tokens[i] != u"]"; ++c)
                map[c] = utf16(tokens[i]);
            ++i;
            continue;
        }
        QString text = utf16(tokens[i++]);
        // The last UTF-16 unit rises by one per code: <0010> <0012> <0041> maps 0x10 to "A", 0x11
        // to "B" and 0x12 to "C". An empty text maps nothing.
        for (int c = first; c <= last && !text.isEmpty(); ++c) {
            map[c] = text;
            text.back() = QChar(text.back().unicode() + 1);
        }
    }
}

} // namespace

ToUnicode readToUnicodeCMap(const QByteArray& cmap) {
    ToUnicode map;
    QString text = QString::fromLatin1(cmap);
    for (qsizetype at = text.indexOf(u"beginbfrange"); at >= 0;
         at = text.indexOf(u"beginbfrange", at + 1)) {
        // A block without its end stops the scan.
        qsizetype end = text.indexOf(u"endbfrange", at);
        if (end < 0)
            break;
        readRanges(QStringView(text).sliced(at, end - at), map);
    }
    return map;
}

QByteArray toUnicodeCMap(const ToUnicode& map) {
    QByteArray cmap = "/CIDInit /ProcSet findresource begin\n"
                      "12 dict begin\n"
                      "begincmap\n"
                      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                      "/CMapName /Adobe-Identity-UCS def\n"
                      "/CMapType 2 def\n"
                      "1 begincodespacerange\n"
                      "<0000> <FFFF>\n"
                      "endcodespacerange\n";
    // Entries are cut into blocks headed by their count: 250 entries give blocks of 100, 100 and
    // 50.
    for (auto block = map.begin(); block != map.end();) {
        auto end = block;
        int count = 0;
        while (end != map.end() && count < EntriesPerBlock)
            ++end, ++count;
        cmap += QByteArray::number(count) + " beginbfchar\n";
        for (; block != end; ++block)
            cmap += '<' + hex(uint(block->first)) + "> <" + hex(block->second) + ">\n";
        cmap += "endbfchar\n";
    }
    cmap += "endcmap\n"
            "CMapName currentdict /CMap defineresource pop\n"
            "end\n"
            "end\n";
    return cmap;
}
