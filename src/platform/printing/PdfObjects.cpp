/*
 * Reads a PDF's classic cross-reference table into a map from object number to byte offset. It
 * then finds an object's dictionary and stream bytes by searching forward from that offset for
 * obj, stream and endobj. withStreams writes replacement streams as an incremental update: the new
 * objects, a new xref section and a copy of the old trailer with /Prev pointing back are all
 * appended after the unchanged bytes. When there is no startxref or the table cannot be parsed,
 * the map stays empty and no lookup finds an object.
 */
#include "platform/printing/PdfObjects.h"

#include <QRegularExpression>

namespace {

// The regex is built per call from the key, the lookahead, optional whitespace and the caller's
// value pattern. The dictionary is matched as Latin-1, so each byte maps to exactly one character.
QRegularExpressionMatch entry(const QByteArray& dictionary, const char* key, const char* value) {
    // The key ends where a name may not go on, so "/Length" does not find "/Length1".
    QRegularExpression pattern(QRegularExpression::escape(QLatin1String(key)) +
                               QStringLiteral(R"((?![\w.+-])\s*)") + QLatin1String(value));
    return pattern.match(QString::fromLatin1(dictionary));
}

} // namespace

PdfObjects::PdfObjects(QByteArray pdf) : pdf_(std::move(pdf)) {
    qsizetype start = pdf_.lastIndexOf("startxref");
    if (start < 0)
        return;
    // Finds the offset after startxref by skipping its 9 letters, taking up to 32 bytes,
    // collapsing whitespace and reading the first token; "startxref\n1234\n%%EOF" gives 1234.
    crossReference_ = pdf_.mid(start + 9, 32).simplified().split(' ').value(0).toLongLong();
    qsizetype trailer = pdf_.indexOf("trailer", crossReference_);
    // That offset must point exactly at "xref" and a trailer must follow it. Otherwise the table
    // is treated as absent and offsets_ stays empty.
    if (trailer < 0 || pdf_.indexOf("xref", crossReference_) != crossReference_)
        return;
    // Subsections: "first count", then "offset generation n|f" for each object.
    int number = 0;
    QByteArray table = pdf_.sliced(crossReference_, trailer - crossReference_);
    for (const QByteArray& line : table.split('\n')) {
        QList<QByteArray> fields = line.simplified().split(' ');
        // A two-field line is a subsection header that resets the running number: "0 6" followed
        // by six entries numbers them 0 to 5.
        if (fields.size() == 2)
            number = fields[0].toInt();
        if (fields.size() != 3)
            continue;
        // Free entries (f) are not recorded but still advance the number, so the entries after
        // them keep their right numbers. One-field lines such as "xref" are skipped.
        if (fields[2] == "n")
            offsets_[number] = fields[0].toLongLong();
        ++number;
    }
}

QList<int> PdfObjects::numbers() const {
    QList<int> result;
    for (const auto& [number, offset] : offsets_)
        result << number;
    return result;
}

// Searches forward from the recorded offset for "obj", so for "12 0 obj" the body starts just
// after those three letters.
qsizetype PdfObjects::bodyStart(int number) const {
    auto found = offsets_.find(number);
    qsizetype obj = found == offsets_.end() ? -1 : pdf_.indexOf("obj", found->second);
    return obj < 0 ? -1 : obj + 3;
}

QByteArray PdfObjects::dictionary(int number) const {
    qsizetype start = bodyStart(number);
    qsizetype end = start < 0 ? -1 : pdf_.indexOf("endobj", start);
    if (end < 0)
        return {};
    // The first "stream" inside the object separates the dictionary from the data. Without one,
    // the whole body up to endobj is the dictionary.
    qsizetype stream = QByteArrayView(pdf_).sliced(start, end - start).indexOf("stream");
    return pdf_.sliced(start, stream < 0 ? end - start : stream);
}

QByteArray PdfObjects::stream(int number) const {
    QByteArray dict = dictionary(number);
    int lengthObject = pdfReference(dict, "/Length");
    // /Length is either an indirect reference, whose object body holds the number, or a direct
    // integer. When neither is found, the length is 0 and an empty stream is returned.
    qsizetype length = lengthObject ? dictionary(lengthObject).trimmed().toLongLong()
                                    : entry(dict, "/Length", R"((\d+))").captured(1).toLongLong();
    // The dictionary ends just before "stream", so adding its size to bodyStart lands on that
    // keyword.
    qsizetype start = bodyStart(number) + dict.size();
    if (dict.isEmpty() || !QByteArrayView(pdf_).sliced(start).startsWith("stream"))
        return {};
    // Skips 6 letters plus CR LF (8 bytes) or plus LF alone (7 bytes).
    start += pdf_.at(start + 6) == '\r' ? 8 : 7; // "stream" and its end of line
    return pdf_.mid(start, length);
}

QByteArray PdfObjects::withStreams(const std::map<int, QByteArray>& streams) const {
    QByteArray result = pdf_;
    // Starts the appended objects on a line of their own.
    if (!result.endsWith('\n'))
        result += '\n';
    QByteArray table = "xref\n";
    for (const auto& [number, data] : streams) {
        // Each replacement becomes a one-entry subsection "n 1". Its offset is where the object
        // starts in the growing result, zero-padded to 10 digits.
        table += QByteArray::number(number) + " 1\n" +
                 QByteArray::number(result.size()).rightJustified(10, '0') + " 00000 n \n";
        result += QByteArray::number(number) + " 0 obj\n<< /Length " +
                  QByteArray::number(data.size()) + " >>\nstream\n" + data +
                  "\nendstream\nendobj\n";
    }
    // Copies the contents of the old trailer dictionary, from its first << to the last >> before
    // startxref. /Prev is then set to the old table's offset, so readers still find the objects
    // that were not replaced.
    qsizetype trailer = pdf_.indexOf("trailer", crossReference_);
    qsizetype open = pdf_.indexOf("<<", trailer);
    qsizetype close = pdf_.lastIndexOf(">>", pdf_.indexOf("startxref", trailer));
    // update is the new table's offset, which is written after startxref.
    qsizetype update = result.size();
    result += table + "trailer\n<<" + pdf_.sliced(open + 2, close - open - 2) + "/Prev " +
              QByteArray::number(crossReference_) + " >>\nstartxref\n" +
              QByteArray::number(update) + "\n%%EOF\n";
    return result;
}

int pdfReference(const QByteArray& dictionary, const char* key) {
    // An optional [ lets the first reference of an array count. The generation number is matched
    // but not kept.
    return entry(dictionary, key, R"(\[?\s*(\d+)\s+\d+\s+R)").captured(1).toInt();
}

QByteArray pdfName(const QByteArray& dictionary, const char* key) {
    return entry(dictionary, key, R"(/([^\s/<>\[\]()]+))").captured(1).toLatin1();
}
