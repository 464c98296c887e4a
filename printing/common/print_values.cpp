#include "printing/common/print_values.h"

#include "foundation/date_names.h"
#include "foundation/fixed_width_text.h"
#include "foundation/num_edit_text.h"
#include "platform/core/format.h"
#include "quelm/certificate_form.h"

namespace quelm::printing {

std::string formatWeight(double weight, int width) {
    return foundation::AlinhaDireita(FormatFloat(",0.000", weight), width);
}

std::string formatQuantity(double quantity, int width) {
    return foundation::AlinhaDireita(FormatFloat(",0.00", quantity), width);
}

std::string formatCopies(double copies) { return FormatFloat("00", copies); }

double numEditValue(const ui::CustomEdit& edit) { return foundation::NumEditTextValue(edit.text(), edit.name()); }

std::string dayText(TDateTime date) { return FormatDateTime("DD", date); }

std::string monthName(TDateTime date) {
    foundation::TDataHoraDecodificada parts;
    foundation::DecodificaDataHora(parts, date);
    return foundation::NomeMes(static_cast<uint8_t>(parts.Mes));
}

std::string yearText(TDateTime date, int digits) { return FormatDateTime(digits == 2 ? "YY" : "YYYY", date); }

std::string sealTime(const host::TF_CertificadoInspecao& form) {
    const TDateTime time = form.AdrockDateTimeEdit3.time();
    return time == 0 ? std::string() : TimeToStr(time);
}

std::string consigneeChoice(const host::TF_CertificadoInspecao& form, const std::string& fallback) {
    if (!form.edit_consignatario.text().empty()) return form.edit_consignatario.text();
    return form.Diversos ? "DIVERSOS" : fallback;
}

std::string destinationChoice(const host::TF_CertificadoInspecao& form, const std::string& fallback) {
    if (!form.edit_destino.text().empty()) return form.edit_destino.text();
    return form.Diversos ? "DIVERSOS" : fallback;
}

std::string transferChoice(const host::TF_CertificadoInspecao& form, const ui::Edit& transferEdit,
                           const std::string& itemValue) {
    return form.CheckBox2.checked() ? transferEdit.text() : itemValue;
}

}  // namespace quelm::printing
