#pragma once

#include "queries/ui/TabbedQueryForm.h"

// TDirNoteForm: every document line whose item name holds the typed text, dated within the
// range, one tab per document kind; a double-click opens the line's document in its kind's
// view window.
class ItemDocumentsForm : public TabbedQueryForm {
    Q_OBJECT
public:
    explicit ItemDocumentsForm(QWidget* parent = nullptr);
};
