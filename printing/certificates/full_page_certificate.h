#pragma once
// The full-page sanitary certificates: one routine runs every plant of the
// family from a layout given as data (FullPageCertificateLayout), on the page
// flow of full_page_print.h.
//
// A print, PrintFullPageCertificate:
//  1. The product check of the order of the items row current on entry
//     (order_product_check.h): no invoiced product gives the refusal
//     "Não há produtos para imprimir!" and the silent abort, before anything
//     is set, printed or recorded. Otherwise the layout's report set-up
//     runs (when it has one) and the edible or the non-edible plan is chosen.
//  2. From the first items row: Consignatario (edit_consignatario when not
//     blank after trimming, else CONSIGNATARIO), Embarcador (edit_embarcador /
//     EMBARCADOR, unless the layout fixes it), Remetente (edit_remetente /
//     REMETENTE), DataEmissao (edit_data_emissao when it holds a date, else
//     DATA_EMISSAO or today, as the layout says), and the observation: the
//     memo's text (trimmed or not, as the layout says), one blank and
//     OBSERVACAO_CERTIFICADO of the row, the whole trimmed.
//  3. Every items row records the document in its entry batches
//     (UpdateEntryBatchesOfItem with the layout's program tags: type "G" or
//     "C" of AdrockRadioGroup1, number NumeroCertificado) before the page
//     break test and its item line.
//  4. Every page ends with the footer block and the date line of the plan,
//     with the totals of that page; the Q_Relatorio columns of a footer come
//     from the current row (the next page's first item at a break between
//     items, the last item otherwise).
//
// The routine writes none of the form's working fields (VerificaDiversos,
// called after every item, keeps its own); it starts and commits no
// transaction: the entry-batch updates already run stay when a later step
// fails. Database and dataset errors propagate.
#include "printing/common/full_page_footer.h"

namespace quelm::printing {

// The family's reference layout: the calvoro plant's certificate, whose
// plans the other plants start from.
const FullPageCertificateLayout& calvoroCertificateLayout();

// Prints one full-page certificate of the plant (steps above) from the form
// the host prepared: Q_Relatorio open (left at its end), RDprint1 open.
void PrintFullPageCertificate(host::TF_CertificadoInspecao& form, const FullPageCertificateLayout& layout);

}  // namespace quelm::printing
