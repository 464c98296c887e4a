/*
 * Saving and deleting share one path: InTransaction performs the write, sends cached updates, runs
 * the caller's extra step and commits, or rolls back and recovers. The two public functions differ
 * only in the write and the recovery they pass in. The form helpers change handlers or enabled
 * states for a while and rely on destructors to put them back even when an exception passes
 * through.
 */
#include "foundation/forms/record_editing.h"

#include <vector>

#include "platform/core/exceptions.h"
#include "platform/ui/db_edit.h"

namespace quelm::foundation {

db::CustomConnection& ConnectionOf(const db::Query& table, const std::string& missing) {
    db::CustomConnection* connection = table.connection();
    if (!connection) throw EDatabaseError(table.name() + ": Missing " + missing + " property");
    return *connection;
}

Change PendingChange(const db::Query& table) {
    // A row inserted and posted to the cache but not yet applied does not exist in the database.
    // Editing it again gives state Edit with status Inserted, which must be reported as Insert,
    // not Update.
    const bool cachedInsert = table.cachedUpdates() && table.updateStatus() == db::UpdateStatus::Inserted;
    switch (table.state()) {
        case db::DatasetState::Insert: return Change::Insert;
        case db::DatasetState::Edit: return cachedInsert ? Change::Insert : Change::Update;
        default: break;
    }
    // Outside editing, only cached updates can leave something to write.
    if (!table.cachedUpdates() || !table.active()) return Change::None;
    switch (table.updateStatus()) {
        case db::UpdateStatus::Inserted: return Change::Insert;
        case db::UpdateStatus::Modified: return Change::Update;
        case db::UpdateStatus::Deleted: return Change::Delete;
        default: return Change::None;
    }
}

namespace {

// Runs `write` and `beforeCommit` in one transaction; on failure rolls back,
// runs `recover` and rethrows. Cached updates are committed after success.
void InTransaction(db::Query& table, db::CustomConnection& connection, const std::function<void()>& write,
                   const std::function<void()>& beforeCommit, const std::function<void()>& recover) {
    // A transaction the caller opened is also committed or rolled back here, so the caller's
    // earlier work in it shares the outcome.
    if (!connection.inTransaction()) connection.startTransaction();
    try {
        write();
        if (table.cachedUpdates()) table.applyUpdates();
        if (beforeCommit) beforeCommit();
        // Checked again because the steps above may already have ended the transaction.
        if (connection.inTransaction()) connection.commit();
    } catch (...) {
        if (connection.inTransaction()) connection.rollback();
        // Runs after the rollback; an exception leaving recover would replace the error about to
        // be rethrown.
        recover();
        throw;
    }
    // The cache is marked as written only after the database commit, so a failed commit leaves the
    // changes pending.
    if (table.cachedUpdates()) table.commitUpdates();
}

}  // namespace

void SaveRowInTransaction(db::Query& table, db::CustomConnection& connection,
                          const std::function<void()>& beforeCommit, const std::function<void()>& reopen) {
    InTransaction(
        table, connection, [&table] { table.post(); }, beforeCommit,
        [&reopen] {
            try {
                reopen();
            } catch (...) {
                // The save's own failure is the one reported.
            }
        });
}

void DeleteRowInTransaction(db::Query& table, db::CustomConnection& connection,
                            const std::function<void()>& beforeCommit, const std::function<void()>& cancel) {
    // Taken before the deletion, which moves the current position to another row.
    const db::Bookmark deleted = table.bookmark();
    InTransaction(
        table, connection, [&table] { table.deleteRecord(); }, beforeCommit,
        [&table, &cancel, &deleted] {
            cancel();
            // The row comes back as the current one.
            if (table.bookmarkValid(deleted)) table.gotoBookmark(deleted);
        });
}

void RunFocusedExitHandler(ui::Form& form) {
    ui::Control* focused = form.activeControl();
    auto* edit = dynamic_cast<ui::DBEdit*>(focused);
    ui::NotifyEvent exitHandler;
    // The handler is detached first, so clearing the active control below cannot fire it; the
    // explicit call at the end is then its single run. With no data edit focused, nothing is
    // detached or called.
    if (edit) {
        exitHandler = edit->onExit;
        edit->onExit = nullptr;
    }
    struct GiveBack {
        ui::Form& form;
        ui::Control* focused;
        ui::DBEdit* edit;
        ui::NotifyEvent& handler;
        ~GiveBack() {
            if (edit) edit->onExit = handler;
            // The exit handler may have hidden the form or disabled the control, so focus is
            // returned only where it can go. Exceptions stop here because one escaping a
            // destructor ends the program.
            if (focused && focused->canFocus() && form.visible()) {
                try {
                    focused->setFocus();
                } catch (...) {
                }
            }
        }
    } giveBack{form, focused, edit, exitHandler};
    form.setActiveControl(nullptr);
    if (exitHandler) exitHandler(focused);
}

void ShowModalForConsultation(ui::Form& form, std::initializer_list<SaveCommand> commands) {
    struct Noted {
        SaveCommand command;
        bool buttonEnabled, itemEnabled;
    };
    // Declared before giveBack, so it is still alive when that destructor reads it. List each
    // command once: a repeat would be noted as already disabled and, restored last, would stay so.
    std::vector<Noted> noted;
    for (const SaveCommand& command : commands) {
        noted.push_back({command, command.button.enabled(), command.menuItem.enabled()});
        command.button.setEnabled(false);
        command.menuItem.setEnabled(false);
    }
    struct GiveBack {
        std::vector<Noted>& noted;
        ~GiveBack() {
            for (Noted& n : noted) {
                n.command.button.setEnabled(n.buttonEnabled);
                n.command.menuItem.setEnabled(n.itemEnabled);
            }
        }
    } giveBack{noted};
    form.showModal();
}

}  // namespace quelm::foundation
