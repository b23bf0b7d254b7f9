#include "platform/sheets/SheetBuilder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QXmlStreamReader>
#include <cmath>
#include <unzip.h>

// An .xlsx file is a zip package of XML parts: relationship parts lead from the package to
// the workbook and from it to its first sheet, its shared strings and its styles; a cell
// refers to a shared string by number, and to a style whose number format tells a date.

namespace {

constexpr int MaxRows = 1048576;
constexpr int MaxColumns = 16384;

struct Broken {
    QString detail;
};

// An open zip package, closed when it goes out of scope.
class Zip {
public:
    explicit Zip(const QString& path) : zip_(unzOpen64(QFile::encodeName(path).constData())) {}
    ~Zip() {
        if (zip_)
            unzClose(zip_);
    }
    Zip(const Zip&) = delete;
    Zip& operator=(const Zip&) = delete;

    bool isOpen() const { return zip_ != nullptr; }

    // A part's bytes, checked against its CRC.
    QByteArray part(const QString& name) const {
        constexpr int CaseInsensitive = 2;
        if (unzLocateFile(zip_, name.toUtf8().constData(), CaseInsensitive) != UNZ_OK)
            throw Broken{QStringLiteral("缺少 %1").arg(name)};
        if (unzOpenCurrentFile(zip_) != UNZ_OK)
            throw Broken{QStringLiteral("%1 无法解压").arg(name)};
        QByteArray data;
        char buffer[65536];
        int read = 0;
        while ((read = unzReadCurrentFile(zip_, buffer, sizeof buffer)) > 0)
            data.append(buffer, read);
        if (unzCloseCurrentFile(zip_) != UNZ_OK || read < 0)
            throw Broken{QStringLiteral("%1 无法解压").arg(name)};
        return data;
    }

private:
    unzFile zip_;
};

// A part's XML, read element by element; a malformed part throws Broken.
class Xml : public QXmlStreamReader {
public:
    Xml(const QByteArray& data, const QString& part) : QXmlStreamReader(data), part_(part) {}

    // The next child of the current element; false after its last child.
    bool child() {
        const bool found = readNextStartElement();
        if (hasError())
            throw Broken{QStringLiteral("%1：%2").arg(part_, errorString())};
        return found;
    }
    bool is(const char* localName) const { return name() == QLatin1StringView(localName); }
    QString attribute(const char* localName) const {
        for (const QXmlStreamAttribute& a : attributes())
            if (a.name() == QLatin1StringView(localName))
                return a.value().toString();
        return {};
    }
    // The text of a string item or an inline string: its runs joined, phonetic guides left out.
    QString text() {
        QString text;
        while (child()) {
            if (is("t"))
                text += readElementText();
            else if (is("r"))
                text += this->text();
            else
                skipCurrentElement();
        }
        return text;
    }

private:
    QString part_;
};

struct Relationship {
    QString id;
    QString type; // its last path segment: "worksheet", "sharedStrings", "styles"…
    QString path; // the target part's name in the package
};

QString folderOf(const QString& part) {
    return part.left(std::max<qsizetype>(part.lastIndexOf(u'/'), 0));
}

QString relationshipsOf(const QString& part) {
    if (part.isEmpty())
        return QStringLiteral("_rels/.rels");
    const QString folder = folderOf(part);
    return (folder.isEmpty() ? QString() : folder + u'/') + QStringLiteral("_rels/") +
           part.mid(part.lastIndexOf(u'/') + 1) + QStringLiteral(".rels");
}

QString targetPath(const QString& part, const QString& target) {
    if (target.startsWith(u'/'))
        return target.mid(1);
    const QString folder = folderOf(part);
    return QDir::cleanPath(folder.isEmpty() ? target : folder + u'/' + target);
}

// A day number counted from the workbook's epoch, its fraction the time of day.
QVariant serialDate(double serial, bool from1904) {
    constexpr qint64 DayMs = 86400000;
    if (!(serial >= 0 && serial < 2958466)) // before the epoch or after the year 9999
        return serial;
    const qint64 ms = std::llround(serial * DayMs);
    const qint64 days = ms / DayMs;
    const QDate day = (from1904 ? QDate(1904, 1, 1) : QDate(1899, 12, 30)).addDays(days);
    const QTime time = QTime::fromMSecsSinceStartOfDay(int(ms - days * DayMs));
    if (days == 0)
        return time; // a time of day alone
    return time == QTime(0, 0) ? QVariant(day) : QVariant(QDateTime(day, time));
}

// Built-in date and time formats, East Asian ones included.
bool isBuiltInDate(int id) {
    return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) ||
           (id >= 50 && id <= 58);
}

// A format code that shows a date or a time: a y, m, d, h or s outside quoted text, escaped
// characters and [sections] such as colours and locales.
bool isDateCode(const QString& code) {
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i].toLower();
        if (c == u'"')
            i = code.indexOf(u'"', i + 1);
        else if (c == u'[')
            i = code.indexOf(u']', i + 1);
        else if (c == u'\\' || c == u'_' || c == u'*')
            ++i;
        else if (c == u'y' || c == u'm' || c == u'd' || c == u'h' || c == u's')
            return true;
        if (i < 0)
            return false;
    }
    return false;
}

class XlsxPackage {
public:
    explicit XlsxPackage(const Zip& zip) : zip_(zip) {}

    SheetValues firstSheet() {
        const QString workbook = relationship(QString(), "officeDocument").path;
        if (workbook.isEmpty())
            throw Broken{QStringLiteral("找不到工作簿")};
        const QString sheetId = readWorkbook(workbook);
        QString sheet;
        for (const Relationship& r : relationships(workbook)) {
            if (r.id == sheetId)
                sheet = r.path;
            else if (r.type == u"sharedStrings")
                readSharedStrings(r.path);
            else if (r.type == u"styles")
                readStyles(r.path);
        }
        if (sheet.isEmpty())
            throw Broken{QStringLiteral("找不到工作表")};
        return readCells(sheet);
    }

private:
    std::vector<Relationship> relationships(const QString& of) {
        const QString name = relationshipsOf(of);
        Xml xml(zip_.part(name), name);
        std::vector<Relationship> found;
        xml.child();
        while (xml.child()) {
            if (xml.is("Relationship") && xml.attribute("TargetMode") != u"External")
                found.push_back({.id = xml.attribute("Id"),
                                 .type = xml.attribute("Type").section(u'/', -1),
                                 .path = targetPath(of, xml.attribute("Target"))});
            xml.skipCurrentElement();
        }
        return found;
    }

    Relationship relationship(const QString& of, const char* type) {
        for (Relationship& r : relationships(of))
            if (r.type == QLatin1StringView(type))
                return r;
        return {};
    }

    // The relationship id of the first sheet; notes the date system on the way.
    QString readWorkbook(const QString& name) {
        Xml xml(zip_.part(name), name);
        QString firstSheet;
        xml.child();
        while (xml.child()) {
            if (xml.is("sheets")) {
                while (xml.child()) {
                    if (firstSheet.isEmpty())
                        firstSheet = xml.attribute("id");
                    xml.skipCurrentElement();
                }
                continue;
            }
            if (xml.is("workbookPr")) {
                const QString from1904 = xml.attribute("date1904");
                from1904_ = from1904 == u"1" || from1904 == u"true";
            }
            xml.skipCurrentElement();
        }
        return firstSheet;
    }

    void readSharedStrings(const QString& name) {
        Xml xml(zip_.part(name), name);
        xml.child();
        while (xml.child()) {
            if (xml.is("si"))
                strings_ << xml.text();
            else
                xml.skipCurrentElement();
        }
    }

    void readStyles(const QString& name) {
        Xml xml(zip_.part(name), name);
        QHash<int, QString> codes;
        xml.child();
        while (xml.child()) {
            if (!xml.is("numFmts") && !xml.is("cellXfs")) {
                xml.skipCurrentElement();
                continue;
            }
            const bool cellStyles = xml.is("cellXfs");
            while (xml.child()) {
                const int id = xml.attribute("numFmtId").toInt();
                if (cellStyles)
                    dateStyles_.push_back(codes.contains(id) ? isDateCode(codes[id])
                                                             : isBuiltInDate(id));
                else
                    codes[id] = xml.attribute("formatCode");
                xml.skipCurrentElement();
            }
        }
    }

    SheetValues readCells(const QString& name) {
        Xml xml(zip_.part(name), name);
        SheetBuilder cells;
        int row = -1;
        xml.child();
        while (xml.child()) {
            if (!xml.is("sheetData")) {
                xml.skipCurrentElement();
                continue;
            }
            while (xml.child()) {
                const QString number = xml.attribute("r");
                row = number.isEmpty() ? row + 1 : number.toInt() - 1;
                int column = -1;
                while (xml.child()) {
                    if (!xml.is("c")) {
                        xml.skipCurrentElement();
                        continue;
                    }
                    column = cellColumn(xml.attribute("r"), column);
                    if (row < 0 || row >= MaxRows || column < 0 || column >= MaxColumns)
                        throw Broken{QStringLiteral("%1：单元格位置无效").arg(name)};
                    cells.set(row, column, readCell(xml));
                }
            }
        }
        return cells.take();
    }

    // The column of a cell reference such as "AB12"; the next column when there is none.
    static int cellColumn(const QString& reference, int previous) {
        if (reference.isEmpty())
            return previous + 1;
        int column = 0;
        for (QChar c : reference) {
            if (c < u'A' || c > u'Z')
                break;
            column = std::min(column * 26 + (c.unicode() - u'A' + 1), MaxColumns + 1);
        }
        return column - 1;
    }

    QVariant readCell(Xml& xml) {
        const QString type = xml.attribute("t");
        const qsizetype style = xml.attribute("s").toInt();
        QString value;
        while (xml.child()) {
            if (xml.is("v"))
                value = xml.readElementText();
            else if (xml.is("is"))
                value = xml.text();
            else
                xml.skipCurrentElement();
        }
        if (type == u"s") {
            bool ok = false;
            const qsizetype index = value.toInt(&ok);
            if (!ok || index < 0 || index >= strings_.size())
                throw Broken{QStringLiteral("共享字符串 %1 不存在").arg(value)};
            return strings_[index];
        }
        if (type == u"inlineStr" || type == u"str" || type == u"e")
            return value;
        if (type == u"b")
            return value == u"1" || value == u"true";
        if (type == u"d")
            return value.contains(u'T') ? QVariant(QDateTime::fromString(value, Qt::ISODate))
                                        : QVariant(QDate::fromString(value, Qt::ISODate));
        if (value.isEmpty())
            return {};
        bool ok = false;
        const double number = value.toDouble(&ok);
        if (!ok)
            throw Broken{QStringLiteral("数值 %1 无效").arg(value)};
        const bool date = style >= 0 && style < qsizetype(dateStyles_.size()) && dateStyles_[style];
        return date ? serialDate(number, from1904_) : number;
    }

    const Zip& zip_;
    QStringList strings_;
    std::vector<bool> dateStyles_; // by cell style number
    bool from1904_ = false;
};

} // namespace

SheetValues readXlsx(const QString& path) {
    if (!QFileInfo::exists(path))
        return missingFile(path);
    const Zip zip(path);
    if (!zip.isOpen())
        return unreadableFile(path, QStringLiteral("不是 Excel 文件"));
    try {
        return XlsxPackage(zip).firstSheet();
    } catch (const Broken& broken) {
        return unreadableFile(path, QStringLiteral("文件已损坏，%1").arg(broken.detail));
    }
}
