#pragma once
// TCF_PreviewXE: the report previewer of the newer generation, the twin of
// the older previewer ("Visualização", opened maximised; client size 941 by
// 658). This is its seam: Execute hands the report to the viewer that the
// print-and-export layer installs (previewerHook), which shows it modally;
// until one is installed it tells the user that reports cannot be
// previewed yet. Callers create the form, call Execute and release it.
#include <functional>
#include <string>

#include "platform/ui/form.h"

namespace quelm::report {
class Report;
}  // namespace quelm::report

namespace quelm::foundation {

inline constexpr const char* kPreviewUnavailableMessage =
    "A visualização de relatórios ainda não está disponível neste módulo.";

class TCF_PreviewXE : public ui::Form {
public:
    explicit TCF_PreviewXE(Component* owner, std::string name = "CF_PreviewXE");

    // Sets the viewer's report and shows the previewer modally (through the
    // hook). The report is the caller's; it must outlive the call.
    void Execute(report::Report& Report);

    using PreviewerHook = std::function<void(TCF_PreviewXE&, report::Report&)>;
    static PreviewerHook& previewerHook();
};

}  // namespace quelm::foundation
