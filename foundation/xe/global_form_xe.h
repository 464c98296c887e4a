#pragma once
// TCF_Global_FormXE: the root of the newer form generation, whose forms work
// on the newer connection (Global_Library.DBXConnection): a window titled
// "<Inserir um Título>" with the shared tool bar, the Enter rule (key
// preview on; only the data grid exempt) and the provider-flag setters that
// descendants call after opening their queries, so that the statements the
// queries generate for their cached changes write only the table's own
// columns and find rows by their key.
#include <string>
#include <vector>

#include "foundation/forms/tool_bar.h"
#include "platform/db/dataset.h"
#include "platform/db/provider_flags.h"
#include "platform/ui/button.h"
#include "platform/ui/form.h"
#include "platform/ui/panel.h"

namespace quelm::foundation {

class TCF_Global_FormXE : public ui::Form {
private:
    ToolBarParts toolBar_;

public:
    explicit TCF_Global_FormXE(Component* owner, std::string name = "CF_Global_FormXE");

    ui::Panel& Panel_ToolBar;
    ui::Bevel& Bevel_Panel;
    ui::Panel& Panel_TopToolBar;
    ui::ToolBar& ToolBar1;             // buttons 70 by 26
    ui::ToolButton& Template_Separator1;
    ui::Panel& Panel_Separator_1;

    // The Enter rule: Enter moves to the next control; in a data grid to the
    // next column (wrapping).
    virtual void FormKeyPress(Component* Sender, char32_t& Key);

    // For each named field, in order: its provider flags become exactly
    // Flags and it stops being required. A name the dataset does not have
    // raises the dataset's field-not-found error at that name; the fields
    // before it keep their new settings. The empty set keeps computed and
    // joined columns out of the generated statements.
    void SetFlagField(db::Dataset& DataSet, const std::vector<std::string>& Field, db::ProviderFlags Flags);
    // Every field named as one of Keys (case-insensitive) gets exactly
    // in-update, in-where and in-key; every other field loses in-where and
    // keeps its other flags. Keys that match no field are ignored.
    void SetFlagKey(db::Dataset& DataSet, const std::vector<std::string>& Keys);
};

}  // namespace quelm::foundation
