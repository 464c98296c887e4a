#pragma once
// What the full-page documents print the same way: the footer block and its
// date line at the end of every page, and the named values they read. The
// full-page sanitary certificates (PrintFullPageCertificate) and the
// large transit guides print them on the page flow of full_page_print.h;
// a layout (FullPageCertificateLayout) gives the positions and the few rules
// in which its plants differ.
//
// Named values, read once from the first items row (readNamedValues):
// Consignatario (edit_consignatario when not blank after trimming, else
// CONSIGNATARIO), Embarcador (edit_embarcador / EMBARCADOR, unless the layout
// fixes it), Remetente (edit_remetente / REMETENTE) and DataEmissao
// (edit_data_emissao when it holds a date, else DATA_EMISSAO or today, as the
// layout says). The Q_Relatorio columns of a footer come from the current
// row (the next page's first item at a break between items, the last item
// otherwise).
#include <functional>
#include <optional>
#include <string>

#include "platform/core/datetime.h"
#include "printing/common/entry_batch_update.h"
#include "printing/common/full_page_print.h"
#include "printing/common/layout_table.h"

namespace quelm::dotmatrix {
class TextReport;
}

namespace quelm::printing {

// A footer text's line and column (the column counted from C).
struct FooterCell {
    int line = 0;
    int column = 0;
};

// Where the texts of a footer block stand. The rows print in this order.
struct FullPageFooterPositions {
    FooterCell notes;          // edit_notas, else NOTAS
    FooterCell series;         // edSerie
    FooterCell weight;         // page weight
    FooterCell quantity;       // page quantity
    FooterCell degrees;        // edGrau1 + " " + edGrau2, unless edGrau1 is "0"
    FooterCell boardingPoint;  // edtPontoEmbarque (CheckBox2) / PONTO_EMBARQUE
    FooterCell sender;         // edtRemetente (CheckBox2) / Remetente
    FooterCell brand;          // edtMarca (CheckBox2) / MARCA
    FooterCell consignee;      // edit_consignatario when it has any character
    // "DIVERSOS" or Consignatario when edit_consignatario is empty; where
    // consignee stands when not given.
    std::optional<FooterCell> consigneeChosen = std::nullopt;
    FooterCell origin;         // edtEstabelecimentoOrigem / ESTABELECIMENTO_ORIGEM / "SIF - " ...
    FooterCell shipper;        // edtEmbarcador (CheckBox2) / Embarcador
    FooterCell vehicle;        // "ROD: " + the plates
    FooterCell destination;    // edit_destino when it has any character
    // "DIVERSOS" or DESTINO when edit_destino is empty; where destination
    // stands when not given.
    std::optional<FooterCell> destinationChosen = std::nullopt;
    FooterCell sealTime;       // AdrockDateTimeEdit3 (TimeToStr), when not 0
    FooterCell sealNumber;     // NUMERO_LACRE
    FooterCell copies;         // edVias as "00", when above 0
};

// The date line printed right after every footer block (columns from C).
struct FullPageDateLine {
    int line = 0;
    int city = 0;   // Q_Empresa.CIDADE right-aligned in cityWidth
    int day = 0;    // "DD"
    int month = 0;  // the month's Portuguese name
    int year = 0;   // "YYYY", or "YY" when yearDigits is 2
    int yearDigits = 4;
    int cityWidth = 30;
};

// One page plan of a plant: the page geometry, the footer and the date line.
struct FullPageCertificatePlan {
    FullPagePlan page;
    FullPageFooterPositions footer;
    FullPageDateLine dateLine;
};

// What DataEmissao is when edit_data_emissao holds no date.
enum class IssueDateFallback {
    ItemsIssueDate,  // DATA_EMISSAO of the first items row
    Today,           // the workstation's current date (date part)
};

struct FullPageCertificate;
struct FullPageFooterContext;

// A plant of the family, as data.
struct FullPageCertificateLayout {
    FullPageCertificatePlan edible;
    FullPageCertificatePlan nonEdible;
    // Program tags of the entry-batch update ("/*PRG# 6111*/" after SELECT).
    EntryBatchTags entryBatchTags{"/*PRG# 6111*/", ""};
    // Runs on RDprint1 after the product check, before anything is printed
    // (a plant that sets its page itself). Optional.
    std::function<void(dotmatrix::TextReport&)> setUpReport = {};
    // Whether the memo's text is trimmed before it is joined.
    bool memoTrimmed = true;
    IssueDateFallback issueDateFallback = IssueDateFallback::ItemsIssueDate;
    // The items column of the footer's plates ("PLACAS" or "PLACA_VEICULO").
    std::string vehicleColumn = "PLACAS";
    // Whether the origin falls back to "SIF - " + EdtSIF (when not blank)
    // before "SIF - " + the items' SIF.
    bool originTriesTypedSif = true;
    // The consignee (typed or from the items, not "DIVERSOS") cut to this
    // many characters; 0: whole.
    int consigneeLimit = 0;
    // Printed at the seal time's place when the time is 0; "": nothing.
    std::string sealTimePlaceholder = {};
    // The sender when CheckBox2 is not checked, in place of Remetente; "":
    // Remetente (and then edit_remetente / REMETENTE are read).
    std::string fixedSender = {};
    // A shipper that takes the place of Embarcador, or nullopt. Optional.
    std::function<std::optional<std::string>(const FullPageCertificate&)> fixedShipper = {};
    // The date of a date line, fixed when its footer block is printed (the
    // context's date is not set yet). Empty: DataEmissao.
    std::function<TDateTime(const FullPageFooterContext&)> footerDate = {};
    // Moves footer texts by where the block is printed. Optional.
    std::function<void(FullPageFooterPositions&, bool edible, FooterPlace)> moveFooter = {};
};

// The named values of one print.
struct FullPageCertificate {
    host::TF_CertificadoInspecao& form;
    const FullPageCertificateLayout& layout;
    bool edible = false;
    std::string consignee = {};  // Consignatario
    std::string shipper = {};    // Embarcador
    std::string sender = {};     // Remetente
    TDateTime issueDate = 0;  // DataEmissao

    const FullPageCertificatePlan& plan() const { return edible ? layout.edible : layout.nonEdible; }
};

// What a footer row reads.
struct FullPageFooterContext {
    const FullPageCertificate& certificate;
    const FullPagePrint& print;
    FooterPlace place;
    // The date of the date line, fixed once for the block (footerDate).
    TDateTime date = 0;

    host::TF_CertificadoInspecao& form() const { return certificate.form; }
    // A column of the current items row as text.
    std::string row(const char* column) const;
};

using FullPageFooterTable = LayoutTable<FullPageFooterContext>;

// The footer block's rows for these positions and the layout's rules.
FullPageFooterTable fullPageFooterTable(const FullPageFooterPositions& positions,
                                        const FullPageCertificateLayout& layout);
// The date line's rows: the city, and the day, month and year of the context's date.
FullPageFooterTable fullPageDateLineTable(const FullPageDateLine& dateLine);

// Reads Consignatario, Embarcador, Remetente and DataEmissao of the print
// from the form and the current (first) items row, by the layout's rules.
void readNamedValues(FullPageCertificate& certificate);

// Whether IMPRIME_DADOS_CERTIFICADO of Q_Verifica_Imprime_Dados is 1.
bool printsCertificateData(const host::TF_CertificadoInspecao& form);

}  // namespace quelm::printing
