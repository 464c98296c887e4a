#pragma once
// TFilter5: the small OK/Cancel dialog of the older generation. OK and
// Cancela first take the focus away from the focused control, which posts
// a pending edit, then close the dialog with their modal result. Enter
// moves to the next control (every control, memos included; nothing
// happens when no control has the focus).
#include <string>

#include "foundation/forms/tool_bar.h"
#include "platform/ui/button.h"
#include "platform/ui/form.h"

namespace quelm::foundation {

class TFilter5 : public ui::Form {
private:
    ToolBarParts toolBar_;

public:
    explicit TFilter5(Component* owner, std::string name = "Filter5");

    ui::Panel& Panel_ToolBar;
    ui::Bevel& Bevel_Panel;
    ui::Panel& Panel_TopToolBar;
    ui::ToolBar& ToolBar1;          // buttons 67 by 25
    ui::SpeedButton& SpeedButton2;  // "&OK"
    ui::SpeedButton& SpeedButton1;  // "&Cancela"

    // OK: active control none, then modal result OK.
    virtual void SpeedButton2Click(Component* Sender);
    // Cancela: the same with the modal result Cancel.
    virtual void SpeedButton1Click(Component* Sender);
    // The Enter rule of the dialogs (a failure while moving is ignored).
    virtual void FormKeyPress(Component* Sender, char32_t& Key);

private:
    void closeWith(ui::ModalResult result);
};

}  // namespace quelm::foundation
