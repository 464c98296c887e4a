#pragma once
// TF_Preview: the report previewer of the older form generation (client
// 979 by 692, opened maximised). See report_preview_form.h.
#include <string>

#include "foundation/print/report_preview_form.h"

namespace quelm::foundation {

class TF_Preview : public ReportPreviewForm {
public:
    explicit TF_Preview(Component* owner, std::string name = "F_Preview");
};

}  // namespace quelm::foundation
