#include "printing/certificates/selection_items.h"

#include "printing/certificates/short_body_certificate.h"
#include "quelm/certificate_form.h"

namespace quelm::printing {

void loadCompositionItems(host::TF_CertificadoInspecao& form, CompositionStatement statement) {
    loadCompositionItems(form.Q_Relatorio, statement);
}

std::string footerInvoice(const ShortBodyCertificate& certificate) {
    return certificate.documentEnd ? certificate.document : certificate.row("NOTAS");
}

}  // namespace quelm::printing
