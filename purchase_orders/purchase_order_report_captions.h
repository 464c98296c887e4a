#pragma once
// The purchase order document's captions in the module's languages: the
// Portuguese texts of the layout, their Spanish wording (the same
// Portuguese caption has the same Spanish text wherever it occurs), and the
// supplier's and company's fields that Spanish documents leave out (the
// supplier's state registration and postal code, the company's state
// registration). English keeps the Portuguese texts.
#include <string>

#include "foundation/session_parameters.h"
#include "platform/report/report.h"

namespace quelm::purchase_orders {

// Gives the report, as built (in Portuguese), its captions and those
// fields' visibility in language.
void ApplyReportLanguage(report::Report& report, foundation::Language language);

// The Spanish text of a Portuguese caption of the report or of the sending
// form; the Portuguese text itself when it has none.
const std::string& SpanishCaption(const std::string& portuguese);

}  // namespace quelm::purchase_orders
