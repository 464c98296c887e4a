// The pradonel sanitary certificate: the compact layout whose item area
// depends on whether the goods are edible.
#include "foundation/fixed_width_text.h"
#include "platform/core/datetime.h"
#include "platform/core/text.h"
#include "quelm/certificate_form.h"
#include "printing/common/compact_print.h"
#include "printing/common/entry_batch_update.h"
#include "printing/common/print_routines.h"
#include "printing/common/print_values.h"
#include "printing/common/product_check.h"

namespace quelm::printing {
namespace {

struct Pradonel {
    CompactPrint& print;
    bool edible;
    host::TF_CertificadoInspecao& form() const { return print.form; }
    std::string row(const char* column) const { return itemValue(print, column); }
};
using PradonelTable = LayoutTable<Pradonel>;

bool edible(const Pradonel& p) { return p.edible; }
bool notEdible(const Pradonel& p) { return !p.edible; }

const CompactTable& itemLine() {
    static const CompactTable table = {
        {fromL(), fromC(5), 64, [](const CompactPrint& p) { return itemValue(p, "DESCRICAO"); }},
        {fromL(), fromCS(77), 64,
         [](const CompactPrint& p) { return formatWeight(p.form.Q_Relatorio.fieldByName("PESO").asFloat(), 15); }},
        {fromL(), fromCS(97), 64,
         [](const CompactPrint& p) {
             return formatQuantity(p.form.Q_Relatorio.fieldByName("QUANTIDADE").asFloat(), 9);
         }},
        {fromL(), fromCS(114), 64, [](const CompactPrint& p) { return itemValue(p, "NATUREZA_VOLUME"); }},
    };
    return table;
}

// The footer up to the consignee; Q_SIF is reopened before the rest.
const PradonelTable& footerHead() {
    static const PradonelTable table = {
        {fromF(), fromC(23), 64,
         [](const Pradonel& p) {
             const std::string typed = p.form().edit_notas.text();
             return typed.empty() ? p.row("NOTAS") : typed;
         }},
        {fromF(), fromC(56), 64, [](const Pradonel& p) { return p.form().edSerie.text(); }},
        {fromF(), fromCS(77), 64, [](const Pradonel& p) { return formatWeight(p.print.pageWeight, 15); }},
        {fromF(), fromCS(97), 64, [](const Pradonel& p) { return formatWeight(p.print.pageQuantity, 9); }},
        {fromF(), fromCS(114), 64,
         [](const Pradonel& p) { return p.form().edGrau1.text() + " " + p.form().edGrau2.text(); }},
        {fromF(2), fromC(34), 64,
         [](const Pradonel& p) {
             return transferChoice(p.form(), p.form().edtPontoEmbarque, p.row("PONTO_EMBARQUE"));
         },
         edible},
        {fromF(3), fromC(34), 64,
         [](const Pradonel& p) { return transferChoice(p.form(), p.form().edtMarca, p.row("MARCA")); }, edible},
        {fromF(4), fromC(34), 64,
         [](const Pradonel& p) {
             if (p.form().CheckBox2.checked()) return p.form().edtEstabelecimentoOrigem.text();
             const std::string origin = p.row("ESTABELECIMENTO_ORIGEM");
             return origin.empty() ? p.row("MARCA") + " - S.I.F " + p.row("SIF") : origin;
         },
         edible},
        {fromF(5), fromC(34), 64, [](const Pradonel& p) { return "RODOVIARIO - " + p.row("PLACA_VEICULO"); },
         edible},
        {fromF(6), fromC(34), 64, [](const Pradonel& p) { return sealTime(p.form()); },
         [](const Pradonel& p) { return !sealTime(p.form()).empty(); }},
        {fromF(6), fromC(90), 64, [](const Pradonel& p) { return p.row("NUMERO_LACRE"); }},
        {fromF(2), fromC(90), 64,
         [](const Pradonel& p) { return transferChoice(p.form(), p.form().edtRemetente, p.row("REMETENTE")); }},
        {fromF(3), fromC(90), 64,
         [](const Pradonel& p) { return consigneeChoice(p.form(), p.print.firstConsignee); }},
    };
    return table;
}

const PradonelTable& footerTail() {
    static const PradonelTable table = {
        {fromF(4), fromC(90), 64,
         [](const Pradonel& p) { return transferChoice(p.form(), p.form().edtEmbarcador, p.row("EMBARCADOR")); }},
        {fromF(5), fromC(90), 64, [](const Pradonel& p) { return destinationChoice(p.form(), p.row("DESTINO")); }},
        {fromF(8), fromC(72), 64, [](const Pradonel& p) { return formatCopies(numEditValue(p.form().edVias)); },
         edible},
        {fromF(10), fromC(63), 64,
         [](const Pradonel& p) {
             return foundation::AlinhaDireita(p.form().Q_Empresa.fieldByName("CIDADE").asString() + ",", 30);
         },
         edible},
        {fromF(10), fromC(95), 16, [](const Pradonel&) { return dayText(Date()); }, edible},
        {fromF(10), fromC(108), 16, [](const Pradonel&) { return monthName(Date()); }, edible},
        {fromF(10), fromC(131), 16, [](const Pradonel&) { return yearText(Date(), 2); }, edible},
        {fromF(10), fromC(76), 16, [](const Pradonel&) { return dayText(Date()); }, notEdible},
        {fromF(10), fromC(104), 16, [](const Pradonel&) { return monthName(Date()); }, notEdible},
        {fromF(10), fromC(122), 16, [](const Pradonel&) { return yearText(Date(), 2); }, notEdible},
    };
    return table;
}

}  // namespace

void ImprimeCertificadoSanitarioPradonel(TF_CertificadoInspecao*& formReference) {
    host::TF_CertificadoInspecao& form = *formReference;
    const int edibleValue = CheckProducts("PRG#8641");
    const bool isEdible = edibleValue == 1;
    CompactPrint print(form, isEdible ? 15 : 12, isEdible ? 10 : 12, -1, isEdible ? -4 : 0);

    form.Q_Relatorio.first();
    print.firstConsignee = itemValue(print, "CONSIGNATARIO");
    print.firstDestination = itemValue(print, "DESTINO");
    UpdateEntryBatchesOfSelection(form);

    print.footer = [edibleValue, isEdible](CompactPrint& p) {
        if (edibleValue == 0) ++p.line;
        const Pradonel context{p, isEdible};
        printLayout(p.form.RDprint1, footerHead(), context, p.position());
        p.form.Q_SIF.close();
        p.form.Q_SIF.open();
        printLayout(p.form.RDprint1, footerTail(), context, p.position());
    };
    print.itemMarker = MarkerLine::AfterFooter;
    print.markerColumn = 125;

    print.printItems([](CompactPrint& p) { p.print(itemLine()); });

    std::string observation = foundation::TextoEmUmaLinha(Trim(form.edObsGeral.text()) + Trim(form.Memo1.text()) +
                                                          Trim(form.DBMemo1.text()));
    if (!Trim(observation).empty()) observation = "OBS: " + observation;
    print.printObservation(observation, 132, 5, MarkerLine::AfterFooter);
    print.printFillers(132, 5);
    print.footer(print);
}

}  // namespace quelm::printing
