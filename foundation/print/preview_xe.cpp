/*
 * Gives the shared report preview form its initial client size, 941 by 658.
 */
#include "foundation/print/preview_xe.h"

namespace quelm::foundation {

TCF_PreviewXE::TCF_PreviewXE(Component* owner, std::string name)
    : ReportPreviewForm(owner, std::move(name), 941, 658) {}

}  // namespace quelm::foundation
