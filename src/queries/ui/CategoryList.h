#pragma once

#include <QStringList>
#include <optional>

class QWidget;

// The item category list (TListProduceObjectToFindProuceForm, "物品类别清单"). Its caller
// key says which fields of the double-clicked row go back to the caller, in the order of the
// caller's boxes; "退出" closes it with nothing chosen.

// Opens the list from the caller; returns the chosen row's fields for that caller key.
std::optional<QStringList> openCategoryList(QWidget* caller, const QString& callerKey);
