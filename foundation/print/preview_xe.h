#pragma once
// TCF_PreviewXE: the report previewer of the newer form generation. It
// behaves as TF_Preview does; only its initial client size differs (941 by
// 658, opened maximised). See report_preview_form.h.
#include <string>

#include "foundation/print/report_preview_form.h"

namespace quelm::foundation {

class TCF_PreviewXE : public ReportPreviewForm {
public:
    explicit TCF_PreviewXE(Component* owner, std::string name = "CF_PreviewXE");
};

}  // namespace quelm::foundation
