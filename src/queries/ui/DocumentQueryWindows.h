#pragma once

#include "queries/DocumentQueries.h"
#include "queries/ui/QueryWindowDescriptor.h"

class QDialog;

// The query windows of the seven stock documents (TFindInLibNoteForm …): their pickers, a
// double-click opening the row's document in its view window (TShowInLibNoteForm …), 打印
// printing the current row's document, and in the stocktaking query F1 in the grid listing
// the lines of every stocktaking note.
QueryWindowDescriptor documentQueryWindow(DocumentQueryKind kind);

QDialog* createDocumentQueryWindow(DocumentQueryKind kind, QWidget* parent);

// Opens the view window of the document of that number, modally.
void openDocumentView(DocumentQueryKind kind, const QString& number, QWidget* parent);
