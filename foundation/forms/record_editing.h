#pragma once
// What the record editors of both form generations share: telling what a
// save would write, saving or deleting the current row in one transaction,
// running the focused edit's pending exit handler before a save, and
// showing the editor for consultation with its save commands disabled.
#include <functional>
#include <initializer_list>
#include <string>

#include "platform/db/custom_connection.h"
#include "platform/db/query.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"

namespace quelm::foundation {

// The connection the editor's table works on; `missing` names the property
// in the error raised when the table has none.
db::CustomConnection& ConnectionOf(const db::Query& table, const std::string& missing);

enum class Change { None, Insert, Update, Delete };

// What saving the table's current row would write (a cached insert still
// being edited counts as an insert).
Change PendingChange(const db::Query& table);

// Posts the current row and applies its cached updates in one transaction
// (one the caller already opened is joined), runs `beforeCommit` inside it
// and commits. On any failure everything is rolled back, `reopen` puts the
// row back in edit (its own failure is swallowed) and the error goes on.
void SaveRowInTransaction(db::Query& table, db::CustomConnection& connection,
                          const std::function<void()>& beforeCommit, const std::function<void()>& reopen);

// Deletes the current row the same way; on failure `cancel` drops the
// cached deletion and the row comes back as the current one.
void DeleteRowInTransaction(db::Query& table, db::CustomConnection& connection,
                            const std::function<void()>& beforeCommit, const std::function<void()>& cancel);

// Runs the exit handler of the focused data edit once, as if focus left it,
// so what was typed there is checked before a save; the handler is not run a
// second time by the focus change and the focus comes back afterwards.
void RunFocusedExitHandler(ui::Form& form);

// One command that is disabled while the editor only shows a row.
struct SaveCommand {
    ui::Control& button;
    ui::MenuItem& menuItem;
};

// Shows `form` modally with the given commands disabled, giving their
// enabled states back afterwards, also when showing fails.
void ShowModalForConsultation(ui::Form& form, std::initializer_list<SaveCommand> commands);

}  // namespace quelm::foundation
