/*
 * Turns a ListReport description and the query's result columns into a printable table.
 * printedColumns picks one ResultColumn for each report column, in report order. ListBands builds
 * the title, header, detail, summary and page-footer bands from those columns. loadList reads the
 * statement's rows into ReportData, and listPages chains these steps and paginates the result.
 */
#include "reports/ListReport.h"

#include "platform/printing/ReportPagination.h"

#include <QDateTime>
#include <QSqlRecord>
#include <algorithm>

namespace {

using namespace ReportElements;

// Band heights are in millimetres, like the column widths, and the landscape page size is set in
// the same unit.
constexpr double TitleHeight = 14;
constexpr double RowHeight = 7;
constexpr double FooterHeight = 6;

Qt::Alignment alignmentOf(const ResultColumn& column) {
    return column.isNumber() ? Qt::AlignRight : Qt::AlignLeft;
}

class ListBands {
public:
    // The table's width is the sum of the report's column widths. For the month-end report that is
    // 256 mm, which fits the 297 mm landscape page.
    ListBands(const ListReport& report, const ResultColumns& printed)
        : report_(report), printed_(printed) {
        for (const ListReportColumn& column : report.columns)
            width_ += column.widthMm;
    }

    ReportLayout build() const {
        ReportLayout layout;
        if (report_.landscape)
            layout.pageSize = QSizeF(297, 210);
        layout.title = title();
        // The header and detail rows share the row builder, so their cells and rules line up
        // exactly.
        layout.columnHeader = row([](const ResultColumn& c, QRectF cell) {
            return label(cell, c.heading(), Qt::AlignHCenter);
        });
        layout.detail = row([](const ResultColumn& c, QRectF cell) {
            return field(cell, ReportSource::Line, c.field, c.mask, alignmentOf(c));
        });
        if (!report_.summaryCaption.isEmpty())
            layout.summary = summary();
        layout.pageFooter = pageFooter();
        return layout;
    }

private:
    ReportBand title() const {
        ReportElement heading =
            label(QRectF(0, 0, width_, TitleHeight - 4), report_.title, Qt::AlignHCenter);
        heading.font = {QStringLiteral("华文中宋"), 18, false};
        ReportElement printedAt =
            field(QRectF(width_ - 60, TitleHeight - 5, 60, 5), ReportSource::Parameter,
                  ListParameters::PrintedAt, {}, Qt::AlignRight);
        printedAt.font.pointSize = 9;
        ReportBand band{TitleHeight, {heading, printedAt}};
        if (report_.subtitled) {
            // The subtitle stops 62 mm short of the right edge, leaving a 2 mm gap before the time
            // of printing.
            ReportElement subtitle = field(QRectF(0, TitleHeight - 5, width_ - 62, 5),
                                           ReportSource::Parameter, ListParameters::Subtitle);
            subtitle.font.pointSize = 9;
            band.elements.push_back(subtitle);
        }
        return band;
    }

    // A framed row with a vertical rule between the columns and one element per column.
    template <typename MakeCell> ReportBand row(MakeCell makeCell) const {
        ReportBand band{RowHeight, {frame(QRectF(0, 0, width_, RowHeight))}};
        double x = 0;
        for (size_t i = 0; i < printed_.size(); ++i) {
            if (x > 0)
                band.elements.push_back(verticalRule(QPointF(x, 0), RowHeight));
            // printed_ and report_.columns are indexed together. printedColumns gives exactly one
            // entry per report column in the same order, so both hold the same number of entries.
            const double width = report_.columns[i].widthMm;
            band.elements.push_back(makeCell(printed_[i], QRectF(x, 0, width, RowHeight)));
            x += width;
        }
        return band;
    }

    ReportBand summary() const {
        ReportBand band{RowHeight, {frame(QRectF(0, 0, width_, RowHeight))}};
        // The caption is drawn over the first 40 mm regardless of column bounds, so it may cross
        // into the second column. A summing first column would share that space.
        band.elements.push_back(label(QRectF(2, 0, 40, RowHeight), report_.summaryCaption));
        double x = 0;
        for (size_t i = 0; i < printed_.size(); ++i) {
            const double width = report_.columns[i].widthMm;
            if (printed_[i].sums())
                band.elements.push_back(sum(QRectF(x, 0, width, RowHeight), printed_[i].field,
                                            printed_[i].footerMask()));
            x += width;
        }
        return band;
    }

    ReportBand pageFooter() const {
        ReportElement number = pageNumber(QRectF(0, 0, width_, FooterHeight), report_.pageFooter);
        number.font.pointSize = 9;
        return {FooterHeight, {number}};
    }

    const ListReport& report_;
    const ResultColumns& printed_;
    double width_ = 0;
};

} // namespace

ResultColumns printedColumns(const ListReport& report, const ResultColumns& result) {
    ResultColumns printed;
    for (const ListReportColumn& column : report.columns) {
        const auto found = std::find_if(result.begin(), result.end(), [&](const ResultColumn& c) {
            return c.field == column.field;
        });
        // A missing field gets a ResultColumn with only its field set, so it prints with default
        // heading, kind and mask, and its cells stay empty because loadList skips fields the query
        // lacks.
        printed.push_back(found != result.end() ? *found : ResultColumn{.field = column.field});
    }
    return printed;
}

ReportLayout listReportLayout(const ListReport& report, const ResultColumns& printed) {
    return ListBands(report, printed).build();
}

ReportData loadList(const ResultColumns& printed, const Sql::Statement& statement) {
    ReportData data;
    data.parameters.insert(ListParameters::PrintedAt, QDateTime::currentDateTime().toString(
                                                          QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    QSqlQuery rows = Sql::exec(statement);
    const QSqlRecord fields = rows.record();
    while (rows.next()) {
        ReportRecord record;
        for (const ResultColumn& column : printed)
            if (fields.contains(column.field))
                record.insert(column.field, columnValue(column, rows.value(column.field)));
        data.lines.push_back(record);
    }
    return data;
}

ReportPages listPages(const ListReport& report, const ResultColumns& result,
                      const Sql::Statement& statement, const QString& subtitle) {
    const ResultColumns printed = printedColumns(report, result);
    // The subtitle is added after loading because loadList fills only the time of printing.
    ReportData data = loadList(printed, statement);
    data.parameters.insert(ListParameters::Subtitle, subtitle);
    return paginate(listReportLayout(report, printed), data);
}
