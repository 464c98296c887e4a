// The rocamba sanitary certificate: a tall item area with an optional
// production and expiry line under each item, and a footer at fixed lines.
#include "foundation/fixed_width_text.h"
#include "platform/core/datetime.h"
#include "platform/core/text.h"
#include "quelm/certificate_form.h"
#include "printing/common/compact_print.h"
#include "printing/common/entry_batch_update.h"
#include "printing/common/footer_table.h"
#include "printing/common/print_routines.h"
#include "printing/common/print_values.h"

namespace quelm::printing {
namespace {

constexpr int kFirstLine = 15;
constexpr int kLinesPerPage = 22;
constexpr int kColumnBase = -5;
constexpr int kWidth = 150;
constexpr int kTextColumn = 12;

struct Kept {
    std::string sender;
    std::string shipper;
    TDateTime issueDate = 0;
};

struct Rocamba {
    CompactPrint& print;
    const Kept& kept;
    host::TF_CertificadoInspecao& form() const { return print.form; }
    std::string row(const char* column) const { return itemValue(print, column); }
};
using RocambaTable = LayoutTable<Rocamba>;

std::string typedOr(const ui::Edit& edit, const std::string& fallback) {
    return Trim(edit.text()).empty() ? fallback : edit.text();
}

const CompactTable& itemLine() {
    static const CompactTable table = {
        {fromL(), fromC(12), 64, [](const CompactPrint& p) { return itemValue(p, "DESCRICAO"); }},
        {fromL(), fromC(98), 64,
         [](const CompactPrint& p) { return formatWeight(p.form.Q_Relatorio.fieldByName("PESO").asFloat(), 15); }},
        {fromL(), fromC(118), 64,
         [](const CompactPrint& p) {
             return formatQuantity(p.form.Q_Relatorio.fieldByName("QUANTIDADE").asFloat(), 12);
         }},
        {fromL(), fromC(135), 64, [](const CompactPrint& p) { return itemValue(p, "NATUREZA_VOLUME"); }},
    };
    return table;
}

const RocambaTable& footer() {
    static const RocambaTable table = {
        {atLine(38), fromC(25), 64,
         [](const Rocamba& r) {
             const std::string typed = r.form().edit_notas.text();
             return typed.empty() ? r.row("NOTAS") : typed;
         }},
        {atLine(38), fromC(83), 64, [](const Rocamba& r) { return r.form().edSerie.text(); }},
        {atLine(38), fromC(98), 64, [](const Rocamba& r) { return formatWeight(r.print.pageWeight, 15); }},
        {atLine(38), fromC(135), 64,
         [](const Rocamba& r) { return r.form().edGrau1.text() + " " + r.form().edGrau2.text(); }},
        {atLine(41), fromC(34), 64,
         [](const Rocamba& r) {
             return transferChoice(r.form(), r.form().edtPontoEmbarque, r.row("PONTO_EMBARQUE"));
         }},
        {atLine(41), fromC(101), 64,
         [](const Rocamba& r) { return transferChoice(r.form(), r.form().edtRemetente, r.kept.sender); }},
        {atLine(42), fromC(33), 64,
         [](const Rocamba& r) { return transferChoice(r.form(), r.form().edtMarca, r.row("MARCA")); }},
        {atLine(42), fromC(103), 64,
         [](const Rocamba& r) { return consigneeChoice(r.form(), r.print.firstConsignee); }},
        {atLine(43), fromC(40), 64, [](const Rocamba& r) { return r.form().edtEstabelecimentoOrigem.text(); },
         [](const Rocamba& r) { return r.form().CheckBox2.checked(); }},
        {atLine(43), fromC(40), 64,
         [](const Rocamba& r) {
             const std::string origin = r.row("ESTABELECIMENTO_ORIGEM");
             return origin.empty() ? r.row("MARCA") + " - S.I.F " + r.row("SIF") : origin;
         },
         [](const Rocamba& r) { return !r.form().CheckBox2.checked() && !isMethodC(); }},
        {atLine(43), fromC(100), 64,
         [](const Rocamba& r) { return transferChoice(r.form(), r.form().edtEmbarcador, r.kept.shipper); }},
        {atLine(44), fromC(33), 64, [](const Rocamba& r) { return r.row("MEIO_TRANSPORTE"); }},
        {atLine(44), fromC(98), 64, [](const Rocamba& r) { return destinationChoice(r.form(), r.row("DESTINO")); }},
        {atLine(46), fromC(30), 64, [](const Rocamba& r) { return r.row("NUMERO_LACRE"); }},
        {atLine(45), fromC(48), 64, [](const Rocamba& r) { return sealTime(r.form()); },
         [](const Rocamba& r) { return !sealTime(r.form()).empty(); }},
        {atLine(47), fromC(99), 64, [](const Rocamba& r) { return formatCopies(numEditValue(r.form().edVias)); },
         [](const Rocamba& r) { return numEditValue(r.form().edVias) > 0; }},
        {atLine(51), fromC(72), 16, [](const Rocamba& r) { return foundation::AlinhaDireita(r.row("CIDADE"), 24); }},
        {atLine(51), fromC(120), 16, [](const Rocamba& r) { return dayText(r.kept.issueDate); }},
        {atLine(51), fromC(129), 16, [](const Rocamba& r) { return monthName(r.kept.issueDate); }},
        {atLine(51), fromC(157), 16, [](const Rocamba& r) { return yearText(r.kept.issueDate, 4); }},
    };
    return table;
}

void printItem(CompactPrint& p) {
    p.print(itemLine());
    host::TF_CertificadoInspecao& form = p.form;
    if (form.CheckBox1.checked()) {
        const std::string production = Trim(itemValue(p, "PRODUCAO_VALIDADE_PRODUTO"));
        if (!production.empty()) {
            ++p.line;
            p.printAt(p.line, kTextColumn, production + foundation::ReplicaChar('*', kWidth - Length(production)));
        }
    }
    p.lastItemLine = p.line;
}

}  // namespace

void ImprimeCertificadoSanitarioRocamba(TF_CertificadoInspecao*& formReference) {
    host::TF_CertificadoInspecao& form = *formReference;
    CompactPrint print(form, kFirstLine, kLinesPerPage, kColumnBase);

    form.Q_Relatorio.first();
    print.firstConsignee = typedOr(form.edit_consignatario, itemValue(print, "CONSIGNATARIO"));
    print.firstDestination = itemValue(print, "DESTINO");
    Kept kept;
    kept.sender = typedOr(form.edit_remetente, itemValue(print, "REMETENTE"));
    kept.shipper = typedOr(form.edit_embarcador, itemValue(print, "EMBARCADOR"));
    const auto& typedDate = form.edit_data_emissao.date();
    kept.issueDate = typedDate && *typedDate > 0 ? *typedDate : Date();
    UpdateEntryBatchesOfSelection(form, {"/*PRG# 6111*/", ""});

    print.footer = [&kept](CompactPrint& p) { printLayout(p.form.RDprint1, footer(), Rocamba{p, kept}, p.position()); };
    print.itemMarker = MarkerLine::LastItemLine;
    print.markerColumn = 140;

    print.printItems(printItem);

    std::string observation = foundation::TextoEmUmaLinha(Trim(form.Memo1.text()));
    if (!Trim(observation).empty()) observation = "OBS: " + observation;
    // A break here marks the line the observation has reached.
    print.printObservation(observation, kWidth, kTextColumn, MarkerLine::AfterFooter);
    print.printFillers(kWidth, kTextColumn);
    print.footer(print);
}

}  // namespace quelm::printing
