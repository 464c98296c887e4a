// TF_Global_Form5: the root of the older form generation: a window titled
// "<Inserir um Título>" with the shared tool bar across its top.
#include "foundation/forms/global_form5.h"

namespace quelm::foundation {

TF_Global_Form5::TF_Global_Form5(Component* owner, std::string name)
    : ui::Form(owner, std::move(name)),
      toolBar_(MakeToolBar(*this, nullptr, 70, 26)),
      Panel_ToolBar(toolBar_.Panel_ToolBar),
      Bevel_Panel(toolBar_.Bevel_Panel),
      Panel_TopToolBar(toolBar_.Panel_TopToolBar),
      ToolBar1(toolBar_.ToolBar1),
      Panel_Separator_1(ui::create<ui::Panel>(*this, &ToolBar1, "Panel_Separator_1")) {
    setCaption("<Inserir um Título>");
}

}  // namespace quelm::foundation
