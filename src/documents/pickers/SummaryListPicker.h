#pragma once

#include "documents/pickers/ListPicker.h"

// The common summaries alone, read only ("业务摘要列表"): a double-click writes the phrase into
// the caller's summary box (cxTextEdit6), moves the focus on and closes; "关闭" closes
// unchanged. Phrases are kept in the summary picker, not here.
class SummaryListPicker : public ListPicker {
    Q_OBJECT
public:
    SummaryListPicker(QWidget* caller, const QString& className, const QString& focusAfter);

private:
    void choose(int row) override;

    QString focusAfter_;
};
