#pragma once
// The read-only mode of the record editors: what a user who may not update
// gets. Every speed button but the exit one, every menu item but the exit
// one and every record navigator is disabled, every data grid made
// read-only and every table view unable to edit, insert or delete; the
// states from before are recorded so they can be given back.
#include <string>
#include <vector>

#include "platform/ui/form.h"

namespace quelm::foundation {

// One component recorded by the read-only mode with the state it had.
struct TSavedObject {
    Component* SavedObject = nullptr;
    // "TForm" (entry 0), "TSpeedButton", "TMenuItem", "TDBGrid",
    // "TcxGridTableView" or "TDBNavigator".
    std::string SavedClass;
    bool Enabled = false;   // buttons, menu items, navigators
    bool ReadOnly = false;  // data grids
    // Table views: whether their rows could be edited, inserted, deleted.
    bool Editing = false, Inserting = false, Deleting = false;
    // Entry 0: the form's own show handler, detached while read-only.
    ui::NotifyEvent OnShow;
    ui::NotifyEvent OnEnter, OnExit;
    ui::KeyEvent OnKeyDown;
};
using TSavedObjects = std::vector<TSavedObject>;

// Records into `saved` entry 0 (the form and its show handler) and then,
// in creation order, every component of the form that read-only mode turns
// off, except `exitButton` and `exitItem`; then turns them off.
void RecordReadOnlyStates(ui::Form& form, const Component& exitButton, const Component& exitItem,
                          TSavedObjects& saved);

// Turns off again every component recorded in `saved`.
void ReapplyReadOnlyStates(const TSavedObjects& saved);

// Gives back the recorded states and the form's show handler, and empties
// the record. Nothing happens when nothing is recorded.
void RestoreRecordedStates(ui::Form& form, TSavedObjects& saved);

}  // namespace quelm::foundation
