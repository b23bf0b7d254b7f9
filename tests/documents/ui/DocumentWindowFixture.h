#pragma once

#include "../DocumentFixture.h"

#include "documents/ui/DocumentForm.h"

#include <QPointer>

// A document window on a database with one item in a category of one warehouse.
class DocumentWindowFixture : public DocumentFixture {
protected:
    void SetUp() override;

    // The window of that descriptor, shown and active.
    static QPointer<DocumentForm> open(const DocumentWindowDescriptor& descriptor);
};
