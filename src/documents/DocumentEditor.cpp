#include "documents/DocumentEditor.h"

#include "documents/DocumentRefusal.h"
#include "store/CodeNumbering.h"

#include <QHash>

namespace {

// The last posted document of each kind whose print scope is the whole run.
QHash<QString, PostedDocument>& lastPostedInRun() {
    static QHash<QString, PostedDocument> posted;
    return posted;
}

} // namespace

DocumentEditor::DocumentEditor(const DocumentKind& kind) : kind_(kind) {
    takeNextNumber();
}

QString DocumentEditor::nextNumber(const DocumentKind& kind) {
    return nextCodeInColumn(kind.headerTable, kind.numberColumn, CodeRules::Document);
}

// Never throws: after a committed posting nothing may look like a failure of it. A number
// that cannot be taken leaves the editor without one, keeping the reason for the refusals.
void DocumentEditor::takeNextNumber() {
    try {
        number_ = nextNumber(kind_);
        dirty_ =
            kind_.lineArrival == LineArrival::WhileEntering && DocumentLines::exist(kind_, number_);
        noNumberReason_.clear();
    } catch (const StoreError& e) {
        number_.clear();
        dirty_ = false;
        noNumberReason_ = e.message();
    }
}

void DocumentEditor::requireNumber() const {
    if (number_.isEmpty())
        throw DocumentRefusal(noNumberReason_, DocumentRefusal::Severity::Error);
}

void DocumentEditor::storeLine(const DocumentLine& line) {
    if (line.id != 0) {
        DocumentLines::update(kind_, line);
    } else {
        requireNumber();
        DocumentLines::add(kind_, number_, line);
    }
    dirty_ = true;
}

PostedDocument DocumentEditor::post(DocumentInput input, const std::vector<DocumentLine>& lines) {
    requireNumber();
    input.number = number_;
    PostedDocument posted = postDocument(kind_, input, lines);
    if (kind_.printScope == PrintScope::PerRun)
        lastPostedInRun().insert(kind_.name, posted);
    else
        lastInWindow_ = posted;
    takeNextNumber();
    return posted;
}

PostedDocument DocumentEditor::lastPosted() const {
    if (kind_.printScope == PrintScope::PerRun)
        return lastPostedInRun().value(kind_.name);
    return lastInWindow_;
}

void DocumentEditor::discard() {
    if (dirty_ && !number_.isEmpty())
        DocumentLines::removeUnposted(kind_, number_);
    dirty_ = false;
}
