#pragma once
// TGridPrinter (PrintGrid of the newer browse forms): prints a table view of
// a form as a listing, previewed in a maximised window. The listing itself
// is the print-and-export layer's: it installs the preview hook; until then
// Preview tells the user that listings cannot be printed yet.
#include <functional>
#include <string>

#include "platform/core/component.h"
#include "platform/ui/table_view.h"

namespace quelm::foundation {

class TGridPrinter : public Component {
public:
    explicit TGridPrinter(Component* owner = nullptr, std::string name = {});

    // The view listed (a descendant sets it).
    ui::TableView* view = nullptr;
    std::string title;
    bool previewMaximized = true;

    // Lists the view through the hook (quelm::Exception without a view).
    void Preview();

    using PreviewHook = std::function<void(TGridPrinter&)>;
    static PreviewHook& previewHook();
};

}  // namespace quelm::foundation
