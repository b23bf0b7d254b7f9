#pragma once

#include <QByteArray>
#include <QList>
#include <map>

// The objects of a PDF with a classic cross-reference table, as Qt's PDF writer writes it,
// and replacing some of them by an incremental update appended to the file, which leaves
// every byte written before as it was.
class PdfObjects {
public:
    explicit PdfObjects(QByteArray pdf); // no objects when the file has no such table

    QList<int> numbers() const;
    // The object's dictionary (the part before a stream), empty for an unknown number.
    QByteArray dictionary(int number) const;
    // A stream's bytes as stored, before any filter is undone.
    QByteArray stream(int number) const;

    // The file with these streams replacing the objects of the same numbers.
    QByteArray withStreams(const std::map<int, QByteArray>& streams) const;

private:
    qsizetype bodyStart(int number) const; // just past "obj", -1 for an unknown number

    QByteArray pdf_;
    std::map<int, qsizetype> offsets_;
    qsizetype crossReference_ = -1;
};

// The number of the object a dictionary entry refers to ("/Key 12 0 R", or the first of an
// array "/Key [12 0 R]"), 0 when there is none.
int pdfReference(const QByteArray& dictionary, const char* key);
// The name a dictionary entry holds ("/Key /Name" gives "Name"), empty when there is none.
QByteArray pdfName(const QByteArray& dictionary, const char* key);
