// TCF_DetailGridXE: the newer generation's record editor on the newer
// connection: its controls, the user's restrictions and the writes its
// query's provider flags generate, around the shared command core
// (record_editor_commands.h).
#include "foundation/xe/detail_grid_xe.h"

#include "foundation/forms/title_sort.h"
#include "foundation/global_routines.h"
#include "foundation/xe/user_rights_xe.h"
#include "platform/data_controls/linked_data_source.h"
#include "platform/ui/cursor_service.h"
#include "platform/ui/enter_rule.h"
#include "platform/ui/grid_control.h"
#include "platform/ui/memo.h"
#include "platform/ui/table_view.h"

namespace quelm::foundation {

namespace {

const RecordEditorGeneration kNewerGeneration{ReadUserRightsXE, "Connection", RegistroAlteradoXE, false,
                                              "Detail_PopupMenu", "Child_PopupMenu", "Ctrl+F4", "Ctrl+Ins",
                                              "Ctrl+Enter"};

}  // namespace

// TCF_Global_FormXE is the first base, so ToolBar1 is already bound when RecordEditorCommands
// receives it; the two menu references are bound after both bases are built.
TCF_DetailGridXE::TCF_DetailGridXE(Component* owner, std::string name)
    : TCF_Global_FormXE(owner, std::move(name)),
      RecordEditorCommands(*this, ToolBar1, kNewerGeneration),
      Detail_PopupMenu(formMenu()),
      Child_PopupMenu(childMenu()) {
    setCaption("CF_DetailGridXE");
}

// The root's onKeyPress binding calls this virtual method, so the override takes effect without a
// binding of its own.
void TCF_DetailGridXE::FormKeyPress(Component*, char32_t& Key) {
    ui::EnterRule rule;
    rule.exempt = [](const ui::Control& control) {
        return ui::is<ui::Memo>(&control) || ui::is<ui::GridControl>(&control);
    };
    ui::applyEnterRule(*this, Key, rule);
}

void TCF_DetailGridXE::CliqueTitulo(Component* Sender, ui::DBGridColumn& Column) {
    // A Sender that is not a data grid gives a null cast, and the click is ignored.
    if (auto* grid = dynamic_cast<ui::DBGrid*>(Sender)) SortGridByTitle(*grid, Column, WhereMarkerRule::WhenNoSortPart);
}

void TCF_DetailGridXE::CliqueTitulo(ui::GridColumn& Column) {
    ui::TableView* view = Column.view();
    // A column without a view, or a view whose dataset is not a db::Query, leaves query null, and
    // the click sorts nothing.
    auto* query = dynamic_cast<db::Query*>(view ? data_controls::DatasetOf(view->dataSource()) : nullptr);
    if (!query) return;
    // Created only after the query test, so a click that sorts nothing does not set the hourglass;
    // the object lives to the end of the method and so covers the whole sort.
    ui::ScopedCursor hourglass(ui::Cursor::HourGlass);
    SortQueryByField(*query, Column.fieldName(), WhereMarkerRule::WhenNoSortPart);
}

}  // namespace quelm::foundation
