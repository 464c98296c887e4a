#pragma once
// The values every layout prints the same way: weights, quantities and
// copies in their masks, the parts of a date line, the seal time, and the
// choices between what the user typed on the form and what the items say.
// Numbers and dates follow the workstation's format settings.
#include <string>

#include "platform/core/datetime.h"

namespace quelm::ui {
class CustomEdit;
class Edit;
}  // namespace quelm::ui

namespace quelm::host {
class TF_CertificadoInspecao;
}

namespace quelm::printing {

// A weight with the mask ",0.000", right-aligned in width by AlinhaDireita.
std::string formatWeight(double weight, int width);
// A quantity with the mask ",0.00", right-aligned in width by AlinhaDireita.
std::string formatQuantity(double quantity, int width);
// The number of copies with the mask "00".
std::string formatCopies(double copies);

// The value of a numeric edit (edVias): 0 when its text is its own name;
// otherwise the digits and the first decimal separator of the text, negated
// when the text begins with "-".
double numEditValue(const ui::CustomEdit& edit);

// The parts of a date line: the day "DD", the Portuguese month name, and the
// year in two ("YY") or four ("YYYY") digits.
std::string dayText(TDateTime date);
std::string monthName(TDateTime date);
std::string yearText(TDateTime date, int digits);

// The seal time of AdrockDateTimeEdit3 in the long time format, or "" when
// the time is zero (nothing is printed then).
std::string sealTime(const host::TF_CertificadoInspecao& form);

// The consignee of a footer: edit_consignatario when it has any character;
// else "DIVERSOS" when the form's Diversos is set; else fallback.
std::string consigneeChoice(const host::TF_CertificadoInspecao& form, const std::string& fallback);
// The destination likewise, from edit_destino.
std::string destinationChoice(const host::TF_CertificadoInspecao& form, const std::string& fallback);
// With "Com Desdobramento de Transferência" (CheckBox2) checked, the text of
// the transfer edit; otherwise the items' value.
std::string transferChoice(const host::TF_CertificadoInspecao& form, const ui::Edit& transferEdit,
                           const std::string& itemValue);

}  // namespace quelm::printing
