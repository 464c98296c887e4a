/*
 * Read-only mode works from a record of component states. RecordReadOnlyStates notes the form and
 * each affected component, then hands the list to ReapplyReadOnlyStates, which can be called again
 * later to switch off anything re-enabled meanwhile. RestoreRecordedStates writes the noted values
 * back and empties the list. The list holds plain pointers, so the components must outlive it.
 */
#include "foundation/forms/read_only_states.h"

#include <optional>

#include "platform/ui/button.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/db_navigator.h"
#include "platform/ui/menu.h"
#include "platform/ui/table_view.h"

namespace quelm::foundation {

namespace {

// The entry for `component`, or none when read-only mode leaves it alone.
std::optional<TSavedObject> EntryFor(Component* component, const Component& exitButton, const Component& exitItem) {
    // Only the fields that suit the component's kind are filled; the rest keep their defaults.
    // SavedClass records which kind matched and later decides which fields are restored.
    TSavedObject entry;
    entry.SavedObject = component;
    if (auto* button = dynamic_cast<ui::SpeedButton*>(component)) {
        if (button == &exitButton) return std::nullopt;
        entry.SavedClass = "TSpeedButton";
        entry.Enabled = button->enabled();
    } else if (auto* item = dynamic_cast<ui::MenuItem*>(component)) {
        if (item == &exitItem) return std::nullopt;
        entry.SavedClass = "TMenuItem";
        entry.Enabled = item->enabled();
    } else if (auto* grid = dynamic_cast<ui::DBGrid*>(component)) {
        entry.SavedClass = "TDBGrid";
        entry.ReadOnly = grid->readOnly();
    } else if (auto* view = dynamic_cast<ui::TableView*>(component)) {
        entry.SavedClass = "TcxGridTableView";
        entry.Editing = view->editing();
        entry.Inserting = view->inserting();
        entry.Deleting = view->deleting();
    } else if (auto* navigator = dynamic_cast<ui::DBNavigator*>(component)) {
        entry.SavedClass = "TDBNavigator";
        entry.Enabled = navigator->enabled();
    } else {
        return std::nullopt;
    }
    return entry;
}

}  // namespace

// Call this once per read-only period. A second call before RestoreRecordedStates would note the
// switched-off states as the ones to give back.
void RecordReadOnlyStates(ui::Form& form, const Component& exitButton, const Component& exitItem,
                          TSavedObjects& saved) {
    TSavedObject formEntry;
    formEntry.SavedObject = &form;
    formEntry.SavedClass = "TForm";
    formEntry.OnShow = form.onShow;
    // Drops whatever was recorded before and puts the form at index 0, the place the other two
    // functions rely on.
    saved.assign(1, formEntry);
    for (Component* component : form.components()) {
        if (auto entry = EntryFor(component, exitButton, exitItem)) saved.push_back(std::move(*entry));
    }
    ReapplyReadOnlyStates(saved);
}

void ReapplyReadOnlyStates(const TSavedObjects& saved) {
    // Starts at 1 because entry 0 is the form itself, which must stay enabled for the exit button
    // to work.
    for (size_t i = 1; i < saved.size(); ++i) {
        Component* component = saved[i].SavedObject;
        if (auto* item = dynamic_cast<ui::MenuItem*>(component)) {
            item->setEnabled(false);
        } else if (auto* grid = dynamic_cast<ui::DBGrid*>(component)) {
            grid->setReadOnly(true);
        } else if (auto* view = dynamic_cast<ui::TableView*>(component)) {
            view->setEditing(false);
            view->setInserting(false);
            // Grids and table views are tested before the general control case, so they stay
            // usable for browsing and lose only their editing.
            view->setDeleting(false);
        } else if (auto* control = dynamic_cast<ui::Control*>(component)) {
            control->setEnabled(false);
        }
    }
}

void RestoreRecordedStates(ui::Form& form, TSavedObjects& saved) {
    if (!saved.empty()) {
        form.onShow = saved.front().OnShow;
        for (size_t i = 1; i < saved.size(); ++i) {
            const TSavedObject& entry = saved[i];
            if (entry.SavedClass == "TMenuItem") {
                // The unchecked casts here rely on SavedClass having been set by EntryFor after a
                // successful dynamic_cast to the same type.
                static_cast<ui::MenuItem*>(entry.SavedObject)->setEnabled(entry.Enabled);
            } else if (entry.SavedClass == "TDBGrid") {
                static_cast<ui::DBGrid*>(entry.SavedObject)->setReadOnly(entry.ReadOnly);
            } else if (entry.SavedClass == "TcxGridTableView") {
                auto* view = static_cast<ui::TableView*>(entry.SavedObject);
                view->setEditing(entry.Editing);
                view->setInserting(entry.Inserting);
                view->setDeleting(entry.Deleting);
            } else {
                // What remains is "TSpeedButton" and "TDBNavigator", both of which recorded only
                // Enabled. A button that was already disabled before read-only mode therefore
                // stays disabled.
                static_cast<ui::Control*>(entry.SavedObject)->setEnabled(entry.Enabled);
            }
        }
    }
    // With the list empty, a second restore or a reapply does nothing.
    saved.clear();
}

}  // namespace quelm::foundation
