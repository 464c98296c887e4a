#pragma once
// The document type recorded in the entry batches of the printed goods.
#include <string>

namespace quelm::host {
class TF_CertificadoInspecao;
}

namespace quelm::printing {

// "G" when the document kind chosen in AdrockRadioGroup1 is item 0 ("Guia de
// Trânsito"), "C" for any other choice ("Certificado Sanitário",
// "Certificado Adicional", or none).
std::string TipoDocumento(const host::TF_CertificadoInspecao& form);

}  // namespace quelm::printing
