#pragma once

#include "platform/widgets/ModalWindow.h"

class DataGrid;
class MemoryTableModel;
class QLineEdit;

// The budget item picker (TPub_ListMaterialForm, "物品清单"): categories on the left, the
// catalogue's items of the chosen category (or of a name fragment) on the right. A
// double-click appends the item to the caller's budget lines, once per item; the picker
// stays open for further picks.
class MaterialPicker : public ModalWindow {
    Q_OBJECT
public:
    MaterialPicker(MemoryTableModel& lines, QWidget* parent);

private:
    void showCategory(int row);
    void searchByName();
    void pick(int row);

    MemoryTableModel& lines_;
    DataGrid* categories_;
    DataGrid* items_;
    QLineEdit* name_;
};

void openMaterialPicker(MemoryTableModel& lines, QWidget* parent);
