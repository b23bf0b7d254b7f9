#pragma once

#include "documents/DocumentLines.h"
#include "documents/LineRules.h"
#include "documents/ui/DocumentWindowDescriptor.h"

#include <QStringList>

class QWidget;

// The window a line-entry window enters lines for: it tells the document's number and
// warehouse, and takes each line the user saves there.
class LineEntryHost {
public:
    virtual const DocumentWindowDescriptor& descriptor() const = 0;
    virtual QString number() const = 0;
    virtual QString warehouse() const = 0;
    // The items the document already has lines of, for a kind that takes each item once.
    virtual QStringList itemsInDocument() const { return {}; }
    // A row of the item list was picked; the host may tell the user something about it.
    virtual void linePicked(const DocumentLine& /*line*/, QWidget* /*entry*/) {}
    // Stores the line saved in `entry`: `line` with its quantity (and a typed price) read
    // from `typed`, which passed the kind's checks. False when it was refused; the refusal is
    // shown over `entry`.
    virtual bool storeLine(const DocumentLine& line, const LineDraft& typed, QWidget* entry) = 0;

protected:
    ~LineEntryHost() = default;
};
