#pragma once

#include "platform/results/QueryDescription.h"

// The query and view windows of the seven stock documents, as data: the search of each
// kind's headers, the view window of one document, and the layout that prints it.

enum class DocumentQueryKind {
    Inbound,
    Outbound,
    OutboundReturn,
    InboundReturn,
    DirectIssue,
    Transfer,
    Stocktaking,
};

inline constexpr DocumentQueryKind AllDocumentQueryKinds[] = {
    DocumentQueryKind::Inbound,        DocumentQueryKind::Outbound,
    DocumentQueryKind::OutboundReturn, DocumentQueryKind::InboundReturn,
    DocumentQueryKind::DirectIssue,    DocumentQueryKind::Transfer,
    DocumentQueryKind::Stocktaking};

// A header text of the view window and the column it shows.
struct ViewField {
    QString label;
    QString column;
};

struct DocumentView {
    QString className;
    QString title; // the big title
    QString headerTable;
    QString lineTable;
    QString numberColumn; // in both tables
    std::vector<ViewField> fields;
    QStringList dateColumns; // header columns shown as dates besides the query's date column
};

struct DocumentQuery {
    QueryDescription query;
    DocumentView view;
    QString printLayout;  // the printed layout's class name
    QString amountColumn; // the header's total, printed in capital numerals
};

const DocumentQuery& documentQuery(DocumentQueryKind kind);
