#pragma once

#include "documents/DocumentInput.h"
#include "documents/DocumentKind.h"
#include "documents/DocumentLines.h"
#include "documents/Posting.h"

// The state behind one document window: the number on display, whether it holds lines not
// yet posted, and the last posted document (kept per window or for the whole run, as the
// kind says). Nothing changes unless a posting commits.
//
// Lines already stored under the number (left by an interrupted run or a rolled-back
// posting) are unposted work of this document. When the kind has no number left, the editor
// holds none and refuses to take lines.
class DocumentEditor {
public:
    explicit DocumentEditor(const DocumentKind& kind);

    const DocumentKind& kind() const { return kind_; }
    // The number on display; empty when the kind has no number left.
    const QString& number() const { return number_; }
    bool hasUnpostedLines() const { return dirty_; }

    // Throws DocumentRefusal, saying why, when there is no number to take lines under.
    void requireNumber() const;
    // Stores a new line under the number (line.id 0) or rewrites the line with line.id.
    // Throws DocumentRefusal when a new line has no number to go under.
    void storeLine(const DocumentLine& line);
    // Lines were stored under the number by other means (a copied inbound note).
    void lineSaved() { dirty_ = true; }
    // Posts the document on display (input.number is ignored) and moves to the next number;
    // lines are those of a kind whose lines arrive at posting. Throws as postDocument does;
    // the editor is then unchanged.
    PostedDocument post(DocumentInput input, const std::vector<DocumentLine>& lines = {});
    // What 打印 prints: empty number and zero before the first posting.
    PostedDocument lastPosted() const;
    // Leaving the window after the user agreed: the unposted lines of the number are deleted.
    void discard();

    // The number after the largest posted one of the kind; throws when 8 digits no longer fit.
    static QString nextNumber(const DocumentKind& kind);

private:
    void takeNextNumber();

    const DocumentKind& kind_;
    QString number_;
    QString noNumberReason_; // why number_ is empty
    bool dirty_ = false;
    PostedDocument lastInWindow_;
};
