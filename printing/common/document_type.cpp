#include "printing/common/document_type.h"

#include "quelm/certificate_form.h"

namespace quelm::printing {

std::string TipoDocumento(const host::TF_CertificadoInspecao& form) {
    return form.AdrockRadioGroup1.itemIndex() == 0 ? "G" : "C";
}

}  // namespace quelm::printing
