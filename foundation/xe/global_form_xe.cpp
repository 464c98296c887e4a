// TCF_Global_FormXE: the root of the newer form generation, whose forms work on
// the newer connection (Global_Library.DBXConnection): a window titled
// "<Inserir um Título>" with the shared tool bar, the Enter rule (key preview
// on; only the data grid exempt) and the provider-flag setters that descendants
// call after opening their queries, so that the statements the queries generate
// for their cached changes write only the table's own columns and find rows by
// their key.
#include "foundation/xe/global_form_xe.h"

#include <algorithm>

#include "platform/core/text.h"
#include "platform/ui/enter_rule.h"

namespace quelm::foundation {

TCF_Global_FormXE::TCF_Global_FormXE(Component* owner, std::string name)
    : ui::Form(owner, std::move(name)),
      toolBar_(MakeToolBar(*this, nullptr, 70, 26)),
      Panel_ToolBar(toolBar_.Panel_ToolBar),
      Bevel_Panel(toolBar_.Bevel_Panel),
      Panel_TopToolBar(toolBar_.Panel_TopToolBar),
      ToolBar1(toolBar_.ToolBar1),
      Template_Separator1(MakeToolSeparator(*this, ToolBar1, "Template_Separator1", ui::ToolButtonStyle::Separator)),
      Panel_Separator_1(ui::create<ui::Panel>(*this, &ToolBar1, "Panel_Separator_1")) {
    setCaption("<Inserir um Título>");
    setKeyPreview(true);
    onKeyPress = [this](Component* sender, char32_t& key) { FormKeyPress(sender, key); };
}

void TCF_Global_FormXE::FormKeyPress(Component*, char32_t& Key) { ui::applyEnterRule(*this, Key, ui::EnterRule{}); }

void TCF_Global_FormXE::SetFlagField(db::Dataset& DataSet, const std::vector<std::string>& Field,
                                     db::ProviderFlags Flags) {
    for (const std::string& name : Field) {
        db::Field& field = DataSet.fieldByName(name);
        field.providerFlags = Flags;
        field.required = false;
    }
}

void TCF_Global_FormXE::SetFlagKey(db::Dataset& DataSet, const std::vector<std::string>& Keys) {
    for (int i = 0; i < DataSet.fieldCount(); ++i) {
        db::Field& field = DataSet.field(i);
        const bool isKey = std::any_of(Keys.begin(), Keys.end(),
                                       [&field](const std::string& key) { return SameText(key, field.fieldName()); });
        field.providerFlags = isKey ? db::ProviderFlags::key() : field.providerFlags.without(db::ProviderFlag::InWhere);
    }
}

}  // namespace quelm::foundation
