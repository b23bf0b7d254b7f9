#pragma once

#include "documents/ui/LineEntryHost.h"
#include "platform/widgets/ModalWindow.h"
#include "projects/ProjectIssueNote.h"

class DocumentFrame;
class EditGrid;
class MemoryTableModel;

// The project issue note (工程领料单): goods issued from one warehouse for one project, saved
// as an outbound note whose 摘要 is the project's name. Lines are picked in
// TEnterProduceToOutLibForm3 and held by the window until 保存; each shows what the
// project's budget gives of the item and what was issued to the project before. Lines outside
// the budget are red, saving a note over the budget asks first, and only the quantities can
// be changed in the grid.
class TEnterProjectOutLibNoteForm : public ModalWindow, public LineEntryHost {
    Q_OBJECT
public:
    explicit TEnterProjectOutLibNoteForm(QWidget* parent = nullptr);

    // The 出库类型 the window starts with; it stays for the notes after it.
    void setIssueType(const QString& type);

    const DocumentWindowDescriptor& descriptor() const override;
    QString number() const override;
    QString warehouse() const override;
    QStringList itemsInDocument() const override;
    // Tells the user when the project's budget does not list the item; it may still be taken.
    void linePicked(const DocumentLine& line, QWidget* entry) override;
    bool storeLine(const DocumentLine& line, const LineDraft& typed, QWidget* entry) override;

protected:
    // Lines not yet saved are let go only when the user agrees.
    bool mayClose() override;

private:
    QString project() const;
    void openPicker();
    void quantityChanged(int row);
    void deleteLine();
    void save();
    void print();
    void startNote();

    ProjectIssueNote note_;
    MemoryTableModel* lines_ = nullptr;
    EditGrid* grid_ = nullptr;
    DocumentFrame* frame_ = nullptr;
    bool showingNote_ = false; // the grid is being set to what the note holds
};

// The window of the main-window command 工程领料单, with 工程领用 as its 出库类型.
QDialog* createProjectIssueWindow(QWidget* parent);
