#include "printing/common/lumiscar_parties.h"

#include <memory>

#include "platform/core/text.h"
#include "platform/db/query.h"
#include "printing/common/lumiscar_statements.h"
#include "quelm/certificate_form.h"

namespace quelm::printing {
namespace {

// The legal name of company 3 (empty when there is no such company).
std::string thirdCompanyName() {
    auto query = std::make_unique<db::Query>();
    query->setDatabaseName("Data_Base");
    query->sql().setText(kThirdCompanyNameSql);
    query->open();
    return query->isEmpty() ? std::string() : query->fieldByName("Razao_Social").asString();
}

std::string typedElse(const std::string& typed, const std::string& column) {
    return Trim(typed).empty() ? column : typed;
}

}  // namespace

std::optional<SenderAndShipper> corvedaSenderAndShipper(const std::string& remetente) {
    if (remetente != "CORVEDA") return std::nullopt;
    return SenderAndShipper{thirdCompanyName(), "FRIGORIFICO LUMISCAR LTDA"};
}

SenderAndShipper typedSenderAndShipper(const host::TF_CertificadoInspecao& form, const std::string& remetente,
                                       const std::string& embarcador) {
    if (std::optional<SenderAndShipper> corveda = corvedaSenderAndShipper(remetente)) return *corveda;
    return {typedElse(form.edit_remetente.text(), remetente), typedElse(form.edit_embarcador.text(), embarcador)};
}

std::string typedConsignee(const host::TF_CertificadoInspecao& form, const std::string& consignatario) {
    return typedElse(form.edit_consignatario.text(), consignatario);
}

}  // namespace quelm::printing
