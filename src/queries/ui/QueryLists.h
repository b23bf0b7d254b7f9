#pragma once

#include <QString>
#include <optional>

class QWidget;

// The small lists the query windows open: the handler lists (TListWordToFindInLibForm,
// TListWorkerToFindOutLibForm, TListWorkerToFindWWNoteForm, TListWorkToCountWWForm), the
// outsourcing companies (TListWWUnitToFindWWNoteForm, TListWWUnitToCountForm), the
// warehouse lists (TListBoxToFindAccNoteForm, TListLibBoxToCountLibForm,
// TListLibBoxToCheeckLibForm) and the stocktake's category list (TListObjectForCheckLibForm)
// hand the double-clicked row's name back; the stocktaking lines (TListPanDianSubNoteForm) are
// only to read. "退出" (the companies: "关闭") closes any of them unchanged.

// Opens the list of that class name from the caller; returns the chosen text, if any.
std::optional<QString> openQueryList(QWidget* caller, const QString& className);
