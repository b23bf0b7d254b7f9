#pragma once

#include "documents/ui/DocumentWindowDescriptor.h"

class QWidget;
class QDialog;

// The windows of the stock documents, each described once.
namespace DocumentWindows {
const DocumentWindowDescriptor& inboundNote();            // TEnterInLibNoteForm
const DocumentWindowDescriptor& outboundNote();           // TEnterOutLibNoteForm
const DocumentWindowDescriptor& inboundReturnNote();      // TEnterExitNoteForm
const DocumentWindowDescriptor& outboundReturnNote();     // TEnterUntreadNoteForm
const DocumentWindowDescriptor& transferNote();           // TEnterAttemperNoteForm
const DocumentWindowDescriptor& directIssueNote();        // TEnterDirectnessNoteForm
const DocumentWindowDescriptor& stocktakingNote();        // TEnterPanDianNoteForm
const DocumentWindowDescriptor& outsourcingIssueNote();   // TEnterWWOutNoteForm
const DocumentWindowDescriptor& outsourcingReceiptNote(); // TEnterWWInLibNoteForm
// TEnterProjectOutLibNoteForm: its lines are held by the window until saving, so it is built
// by the project windows rather than as a DocumentForm.
const DocumentWindowDescriptor& projectIssueNote();

// The documents whose windows are DocumentForms.
const std::vector<const DocumentWindowDescriptor*>& all();
QDialog* create(const DocumentWindowDescriptor& descriptor, QWidget* parent);
} // namespace DocumentWindows
