#pragma once
// TF_Global_Form5: the root of the older form generation: a window titled
// "<Inserir um Título>" with the shared tool bar across its top.
#include <string>

#include "foundation/forms/tool_bar.h"
#include "platform/ui/form.h"
#include "platform/ui/panel.h"

namespace quelm::foundation {

class TF_Global_Form5 : public ui::Form {
private:
    ToolBarParts toolBar_;

public:
    explicit TF_Global_Form5(Component* owner, std::string name = "F_Global_Form5");

    ui::Panel& Panel_ToolBar;
    ui::Bevel& Bevel_Panel;
    ui::Panel& Panel_TopToolBar;
    ui::ToolBar& ToolBar1;        // buttons 70 by 26
    ui::Panel& Panel_Separator_1;  // spacer inside the tool bar
};

}  // namespace quelm::foundation
