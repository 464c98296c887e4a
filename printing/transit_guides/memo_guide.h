#pragma once
// The run of the compact guides whose observation is the body memo printed
// line by line (miravel_lavronde, miravel, varzel, jarpena): the item rows
// with their page totals and hand-off fields, a page break that prints only
// the footer (no "CONTINUA..."), the memo observation and the last footer.
#include <functional>
#include <string>

#include "printing/transit_guides/compact_guide.h"

namespace quelm::printing {

struct MemoGuideLayout {
    int firstLine;
    // Item lines a page; kNoPageBreak: every line on one page, one footer.
    int linesPerPage;
    ItemColumns item;
    MemoObservation observation;
};

inline constexpr int kNoPageBreak = 1 << 20;

// Prints the guide on the form's RDprint1, Q_Relatorio on its first row:
// records the document in the entry batches (when there are items), prints
// the items (ConsignatarioPrimeiro = consignee, DestinoPrimeiro = DESTINO of
// the first row), the memo observation and the footer of the last page;
// footer runs at every page break and at the end. Errors propagate.
void printMemoGuide(host::TF_CertificadoInspecao& form, const MemoGuideLayout& layout, const std::string& consignee,
                    const std::function<void(CompactPrint&)>& footer);

// The footer choice of the guides on the form's shared footers: true when
// the company prints its own data on the certificate
// (IMPRIME_DADOS_CERTIFICADO of Q_Verifica_Imprime_Dados is 1) and adds no
// freight to the invoice (SOMA_FRETE_NOTA is 0).
bool printsCompanyFooter(host::TF_CertificadoInspecao& form);

}  // namespace quelm::printing
