#pragma once
// Sender, shipper and consignee of the lumiscar group's documents (the
// lumiscar, lumiscarnorte and trevoral layouts): the form's edits when they
// are filled, the items' columns otherwise, and the rule of loads sent as
// "CORVEDA", whose sender is company 3 and whose shipper is the lumiscar
// plant whatever the edits hold.
#include <optional>
#include <string>

namespace quelm::host {
class TF_CertificadoInspecao;
}

namespace quelm::printing {

struct SenderAndShipper {
    std::string sender;
    std::string shipper;
};

// When remetente is exactly "CORVEDA" (case and blanks count): the legal
// name of company 3 (read by a query of its own on "Data_Base", freed on
// every path; empty when there is no such company) and "FRIGORIFICO
// LUMISCAR LTDA". Otherwise nothing. Database errors propagate.
std::optional<SenderAndShipper> corvedaSenderAndShipper(const std::string& remetente);

// The "CORVEDA" rule; otherwise the texts of edit_remetente and
// edit_embarcador where their trimmed texts are not empty, else remetente
// and embarcador.
SenderAndShipper typedSenderAndShipper(const host::TF_CertificadoInspecao& form, const std::string& remetente,
                                       const std::string& embarcador);

// The text of edit_consignatario (untrimmed) when its trimmed text is not
// empty, else consignatario.
std::string typedConsignee(const host::TF_CertificadoInspecao& form, const std::string& consignatario);

}  // namespace quelm::printing
