#include "printing/transit_guides/large_guide.h"

#include "foundation/fixed_width_text.h"
#include "platform/core/text.h"
#include "platform/db/query.h"
#include "printing/certificates/full_page_print.h"
#include "printing/certificates/order_product_check.h"
#include "printing/common/certificate_form.h"
#include "printing/common/entry_batch_update.h"
#include "printing/common/print_values.h"

namespace quelm::printing {
namespace {

constexpr int kMaxObservationLines = 8;

// The values decided once, from the first items row.
struct GuideValues {
    std::string consignee;
    std::string sender;
    std::string shipper;
    TDateTime printDate = 0;
};

std::string typedElse(const ui::Edit& edit, const std::string& column) {
    return Trim(edit.text()).empty() ? column : edit.text();
}

std::string row(const host::TF_CertificadoInspecao& form, const char* column) {
    return form.Q_Relatorio.fieldByName(column).asString();
}

GuideValues valuesOfFirstRow(const host::TF_CertificadoInspecao& form, const LargeGuideMember& member) {
    GuideValues values;
    values.consignee = typedElse(form.edit_consignatario, row(form, "CONSIGNATARIO"));
    values.sender = typedElse(form.edit_remetente, row(form, "REMETENTE"));
    values.shipper = typedElse(form.edit_embarcador, row(form, "EMBARCADOR"));
    const std::optional<TDateTime>& typed = form.edit_data_emissao.date();
    if (typed && *typed > 0)
        values.printDate = *typed;
    else if (member.dateFallback == LargeGuideDateFallback::IssueDate)
        values.printDate = form.Q_Relatorio.fieldByName("DATA_EMISSAO").asDateTime();
    else
        values.printDate = Date();
    return values;
}

// Memo1 and the current row's order observation, cut to the eight lines of
// the block.
std::string observationOfCurrentRow(const host::TF_CertificadoInspecao& form, const LargeGuidePlan& plan) {
    const std::string text = Trim(Trim(form.Memo1.text()) + " " + row(form, "OBSERVACAO_CERTIFICADO"));
    return Copy(text, 1, kMaxObservationLines * plan.observationWidth);
}

// The page geometry of a guide plan: observation and cancel lines start in
// the description column.
FullPagePlan pagePlanOf(const LargeGuidePlan& plan) {
    FullPagePlan page;
    page.firstLine = plan.firstLine;
    page.bodyLines = plan.linesPerPage;
    page.columnBase = 0;
    page.items = {plan.descriptionColumn, plan.weightColumn, plan.quantityColumn, plan.kindColumn};
    page.observationColumn = plan.descriptionColumn;
    page.observationWidth = plan.observationWidth;
    page.maxObservationLines = kMaxObservationLines;
    page.fillerCharacter = 'x';
    page.style = 64;
    return page;
}

std::string origin(const host::TF_CertificadoInspecao& form) {
    const std::string establishment = row(form, "ESTABELECIMENTO_ORIGEM");
    if (!establishment.empty()) return establishment;
    if (!Trim(form.EdtSIF.text()).empty()) return "SIF - " + form.EdtSIF.text();
    return "SIF - " + row(form, "SIF");
}

void printFooter(FullPagePrint& print, const LargeGuideMember& member, const LargeGuidePlan& p,
                 const GuideValues& values, bool lastPage) {
    host::TF_CertificadoInspecao& form = print.form;
    const auto at = [&print](const LargeGuidePosition& position, const std::string& text) {
        print.printAt(position.line, position.column, text);
    };
    const bool ticked = form.CheckBox2.checked();
    const std::string typedNotes = form.edit_notas.text();
    at(p.notes, typedNotes.empty() ? row(form, "NOTAS") : typedNotes);
    at(p.series, form.edSerie.text());
    at(p.weightTotal, formatWeight(print.pageWeight, print.plan.weightWidth));
    at(p.quantityTotal, formatQuantity(print.pageQuantity, print.plan.quantityWidth));
    if (form.edGrau1.text() != "0") at(p.degrees, form.edGrau1.text() + " " + form.edGrau2.text());
    at(p.boardingPoint, transferChoice(form, form.edtPontoEmbarque, row(form, "PONTO_EMBARQUE")));
    at(p.sender, transferChoice(form, form.edtRemetente, values.sender));
    at(p.brand, transferChoice(form, form.edtMarca, row(form, "MARCA")));
    at(p.consignee, consigneeChoice(form, values.consignee));
    at(p.origin, ticked ? form.edtEstabelecimentoOrigem.text() : origin(form));
    at(p.shipper, transferChoice(form, form.edtEmbarcador, values.shipper));
    at(p.plates, "ROD: " + row(form, member.platesColumn));
    at(p.destination, destinationChoice(form, row(form, "DESTINO")));
    const std::string seal = sealTime(form);
    if (!seal.empty()) at(p.sealTime, seal);
    at(p.sealNumber, row(form, "NUMERO_LACRE"));
    const double copies = numEditValue(form.edVias);
    if (copies > 0) at(p.copies, formatCopies(copies));
    at(p.city, foundation::AlinhaDireita(form.Q_Empresa.fieldByName("CIDADE").asString(), 30));
    const bool printsData =
        form.Q_Verifica_Imprime_Dados.fieldByName("IMPRIME_DADOS_CERTIFICADO").asInteger() == 1;
    at(p.day, dayText(values.printDate));
    at(p.month, monthName(values.printDate));
    const int yearColumn = lastPage && printsData && p.lastPageYearColumnWhenPrintingData
                               ? *p.lastPageYearColumnWhenPrintingData
                               : p.year.column;
    at({p.year.line, yearColumn}, yearText(values.printDate, 4));
}

}  // namespace

void printLargeGuide(host::TF_CertificadoInspecao& form, const LargeGuideMember& member) {
    if (member.setsReport) {
        form.RDprint1.TamanhoQteLinhas = 48;
        form.RDprint1.TamanhoQteColunas = 136;
        form.RDprint1.TamanhoQteLPP = dotmatrix::LinesPerInch::Oito;
        form.RDprint1.FonteEstiloPadrao = 3;
    }
    const int64_t order = form.Q_Relatorio.fieldByName("SEQUENCIAL_PEDIDO").asLargeInt();
    const LargeGuidePlan& plan = VerificaProdutosPedido(order, member.programTag) ? *member.edible : *member.notEdible;

    GuideValues values;
    FullPagePrint print(form, pagePlanOf(plan));
    print.lastBlock = LastBlock::WholeOnOnePage;
    print.onStart = [&member, &values](FullPagePrint& p) {
        values = valuesOfFirstRow(p.form, member);
        AtualizaLotesEntradaItem(p.form, {member.programTag, member.programTag});
    };
    print.observationText = [&plan](const FullPagePrint& p) { return observationOfCurrentRow(p.form, plan); };
    print.footer = [&member, &plan, &values](FullPagePrint& p, FooterPlace place) {
        printFooter(p, member, plan, values, place == FooterPlace::End);
    };
    print.run();
}

}  // namespace quelm::printing
