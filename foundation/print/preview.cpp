// TF_Preview: the report previewer of the older form generation (client 979 by
// 692, opened maximised).
#include "foundation/print/preview.h"

namespace quelm::foundation {

TF_Preview::TF_Preview(Component* owner, std::string name) : ReportPreviewForm(owner, std::move(name), 979, 692) {}

}  // namespace quelm::foundation
