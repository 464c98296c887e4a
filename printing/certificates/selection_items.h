#pragma once
// What the certificates printed from an item statement of their own share
// (lumiscarnorte, trevoral): the statement put into the form's items and the
// invoice number of their footers.
#include <string>

#include "printing/common/composition_item_statement.h"

namespace quelm::host {
class TF_CertificadoInspecao;
}

namespace quelm::printing {

struct ShortBodyCertificate;

// Clears Q_Relatorio's SQL, adds the statement's lines one by one and opens
// it; it stays open on them after the print. Database errors propagate.
void loadCompositionItems(host::TF_CertificadoInspecao& form, CompositionStatement statement);

// The invoice number of a footer: the invoice the footer ends
// (NotaAnterior) at an invoice change, else NOTAS of the current row.
std::string footerInvoice(const ShortBodyCertificate& certificate);

}  // namespace quelm::printing
