/*
 * Maps each WarehousePickerFor to its picker class, the caller box that receives the name and the
 * control that takes the focus next.
 */
#include "documents/pickers/WarehousePickerKinds.h"

#include <array>

const WarehousePickerKind& warehousePickerKind(WarehousePickerFor caller) {
    // The enum value is the index, so the rows must follow the enum's order. OutboundNote and
    // ProjectIssueNote share one row's values, and TransferSource fills cxTextEdit2.
    static const std::array<WarehousePickerKind, 10> kinds = {{
        {"TListBoxToInLibForm", "cxTextEdit7", "cxTextEdit6"},
        {"TListBoxToOutLibForm", "cxTextEdit7", "cxTextEdit6"},
        {"TListBoxToOutLibForm", "cxTextEdit7", "cxTextEdit6"},
        {"TListLibBoxToExitLibForm", "cxTextEdit7", "DBGridEh1"},
        {"TListLibBoxToUntreadForm", "cxTextEdit7", "DBGridEh1"},
        {"TListLibBoxToAttmperForm", "cxTextEdit2", "cxTextEdit7"},
        {"TListLibBoxToAttmper2Form", "cxTextEdit7", "cxTextEdit6"},
        {"TListLibBoxToPanDianNoteForm", "cxTextEdit7", "DBGridEh1"},
        {"TListLibBoxToWWOutNoteForm", "cxTextEdit7", "DBGridEh1"},
        {"TListBoxToWWInLibForm1", "cxTextEdit7", "DBGridEh1"},
    }};
    // at throws std::out_of_range for any value past the ten rows.
    return kinds.at(static_cast<std::size_t>(caller));
}
