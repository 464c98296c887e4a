#include "printing/transit_guides/large_guide.h"

#include <algorithm>
#include <memory>

#include "foundation/fixed_width_text.h"
#include "platform/core/text.h"
#include "platform/db/query.h"
#include "printing/common/certificate_form.h"
#include "printing/common/diversos_check.h"
#include "printing/common/entry_batch_update.h"
#include "printing/common/layout_table.h"
#include "printing/common/line_breaks.h"
#include "printing/common/no_products.h"
#include "printing/common/print_values.h"

namespace quelm::printing {
namespace {

constexpr int kMaxObservationLines = 8;

// Whether the invoiced products of the order of the items row current on
// entry are edible; the refusal when the order has none.
bool edibleGoods(host::TF_CertificadoInspecao& form, const std::string& tag) {
    auto query = std::make_unique<db::Query>();
    query->setDatabaseName("Data_Base");
    query->sql().setText(largeGuideProductCheckText(tag));
    query->paramByName("SEQUENCIAL_PEDIDO").setAsInteger(form.Q_Relatorio.fieldByName("SEQUENCIAL_PEDIDO").asLargeInt());
    query->open();
    if (query->isEmpty()) RecusaSemProdutos();
    return query->fieldByName("COMESTIVEL").asInteger() == 1;
}

std::string typedElse(const ui::Edit& edit, const std::string& column) {
    return Trim(edit.text()).empty() ? column : edit.text();
}

class LargeFlow {
public:
    LargeFlow(host::TF_CertificadoInspecao& form, const LargeGuideMember& member, const LargeGuidePlan& plan)
        : form_(form), member_(member), plan_(plan), report_(form.RDprint1), line_(plan.firstLine) {}

    void run() {
        form_.Q_Relatorio.first();
        captureValues();
        observation_ = observationOfCurrentRow();
        blockLines_ = linesOf(observation_);
        AtualizaLotesEntradaItem(form_, {member_.programTag, member_.programTag});
        printItems();
        fillLastPage();
        printFooter(true);
    }

private:
    int areaEnd() const { return plan_.firstLine + plan_.linesPerPage; }  // B + N
    int lastItemLine() const { return areaEnd() - 1 - blockLines_; }       // e

    std::string row(const char* column) const { return form_.Q_Relatorio.fieldByName(column).asString(); }

    void printAt(int line, int column, const std::string& text) { queueLayoutText(report_, line, column, text, 64); }

    void captureValues() {
        consignee_ = typedElse(form_.edit_consignatario, row("CONSIGNATARIO"));
        sender_ = typedElse(form_.edit_remetente, row("REMETENTE"));
        shipper_ = typedElse(form_.edit_embarcador, row("EMBARCADOR"));
        const std::optional<TDateTime>& typed = form_.edit_data_emissao.date();
        if (typed && *typed > 0) printDate_ = *typed;
        else if (member_.dateFallback == LargeGuideDateFallback::IssueDate)
            printDate_ = form_.Q_Relatorio.fieldByName("DATA_EMISSAO").asDateTime();
        else printDate_ = Date();
    }

    // Memo1 and the current row's order observation, at most eight lines of W.
    std::string observationOfCurrentRow() const {
        const std::string text = Trim(Trim(form_.Memo1.text()) + " " + row("OBSERVACAO_CERTIFICADO"));
        return Copy(text, 1, kMaxObservationLines * plan_.observationWidth);
    }

    int linesOf(const std::string& text) const {
        const int width = plan_.observationWidth;
        return std::min(kMaxObservationLines, (Length(text) + width - 1) / width);
    }

    // The next W characters of the observation, trimmed and on one line.
    std::string takeObservationLine() {
        const std::string piece = Copy(observation_, 1, plan_.observationWidth);
        observation_ = Copy(observation_, plan_.observationWidth + 1, Length(observation_));
        return RemoveQuebrasLinha(form_, Trim(piece));
    }

    void printObservationLine() {
        const std::string text = takeObservationLine();
        if (!text.empty()) printAt(line_, plan_.descriptionColumn, text);
        ++line_;
    }

    void breakPage() {
        printFooter(false);
        line_ = plan_.firstLine;
        report_.NovaPagina();
        pageWeight_ = 0;
        pageQuantity_ = 0;
    }

    void printItems() {
        db::Query& items = form_.Q_Relatorio;
        while (!items.eof()) {
            ++itemCount_;
            if (itemCount_ + blockLines_ > plan_.linesPerPage && line_ == areaEnd()) breakPage();
            const double weight = items.fieldByName("PESO").asFloat();
            const double quantity = items.fieldByName("QUANTIDADE").asFloat();
            printAt(line_, plan_.descriptionColumn, row("DESCRICAO"));
            printAt(line_, plan_.weightColumn, formatWeight(weight, 15));
            printAt(line_, plan_.quantityColumn, formatQuantity(quantity, 10));
            printAt(line_, plan_.kindColumn, row("NATUREZA_VOLUME"));
            pageQuantity_ += quantity;
            pageWeight_ += weight;
            items.next();
            ++line_;
            VerificaDiversos(form_);
            // The block of the first page, right under the items above it.
            if (!observation_.empty() && itemCount_ == plan_.linesPerPage - blockLines_)
                while (!observation_.empty()) printObservationLine();
        }
    }

    // Cancel lines down to the block, then the block with the observation
    // built again from the last items row. A block that the items of the page
    // leave no room for goes to a page of its own.
    void fillLastPage() {
        if (itemCount_ != plan_.linesPerPage - blockLines_) observation_ = observationOfCurrentRow();
        blockLines_ = std::max(blockLines_, linesOf(observation_));
        if (!observation_.empty() && line_ > lastItemLine() + 1) breakPage();
        for (; line_ <= lastItemLine(); ++line_)
            printAt(line_, plan_.descriptionColumn, foundation::ReplicaChar('x', plan_.observationWidth));
        while (line_ < areaEnd()) printObservationLine();
    }

    void printFooter(bool lastPage) {
        const LargeGuidePlan& p = plan_;
        const bool ticked = form_.CheckBox2.checked();
        const std::string typedNotes = form_.edit_notas.text();
        printAt(p.notes.line, p.notes.column, typedNotes.empty() ? row("NOTAS") : typedNotes);
        printAt(p.series.line, p.series.column, form_.edSerie.text());
        printAt(p.weightTotal.line, p.weightTotal.column, formatWeight(pageWeight_, 15));
        printAt(p.quantityTotal.line, p.quantityTotal.column, formatQuantity(pageQuantity_, 10));
        if (form_.edGrau1.text() != "0")
            printAt(p.degrees.line, p.degrees.column, form_.edGrau1.text() + " " + form_.edGrau2.text());
        printAt(p.boardingPoint.line, p.boardingPoint.column,
                transferChoice(form_, form_.edtPontoEmbarque, row("PONTO_EMBARQUE")));
        printAt(p.sender.line, p.sender.column, transferChoice(form_, form_.edtRemetente, sender_));
        printAt(p.brand.line, p.brand.column, transferChoice(form_, form_.edtMarca, row("MARCA")));
        printAt(p.consignee.line, p.consignee.column, consigneeChoice(form_, consignee_));
        printAt(p.origin.line, p.origin.column, ticked ? form_.edtEstabelecimentoOrigem.text() : origin());
        printAt(p.shipper.line, p.shipper.column, transferChoice(form_, form_.edtEmbarcador, shipper_));
        printAt(p.plates.line, p.plates.column, "ROD: " + row(member_.platesColumn));
        printAt(p.destination.line, p.destination.column, destinationChoice(form_, row("DESTINO")));
        const std::string seal = sealTime(form_);
        if (!seal.empty()) printAt(p.sealTime.line, p.sealTime.column, seal);
        printAt(p.sealNumber.line, p.sealNumber.column, row("NUMERO_LACRE"));
        const double copies = numEditValue(form_.edVias);
        if (copies > 0) printAt(p.copies.line, p.copies.column, formatCopies(copies));
        printAt(p.city.line, p.city.column,
                foundation::AlinhaDireita(form_.Q_Empresa.fieldByName("CIDADE").asString(), 30));
        const bool printsData =
            form_.Q_Verifica_Imprime_Dados.fieldByName("IMPRIME_DADOS_CERTIFICADO").asInteger() == 1;
        printAt(p.day.line, p.day.column, dayText(printDate_));
        printAt(p.month.line, p.month.column, monthName(printDate_));
        const int yearColumn = lastPage && printsData && p.lastPageYearColumnWhenPrintingData
                                   ? *p.lastPageYearColumnWhenPrintingData
                                   : p.year.column;
        printAt(p.year.line, yearColumn, yearText(printDate_, 4));
    }

    std::string origin() const {
        const std::string establishment = row("ESTABELECIMENTO_ORIGEM");
        if (!establishment.empty()) return establishment;
        if (!Trim(form_.EdtSIF.text()).empty()) return "SIF - " + form_.EdtSIF.text();
        return "SIF - " + row("SIF");
    }

    host::TF_CertificadoInspecao& form_;
    const LargeGuideMember& member_;
    const LargeGuidePlan& plan_;
    dotmatrix::TRDprint& report_;

    int line_;
    int itemCount_ = 0;
    int blockLines_ = 0;  // b
    std::string observation_;
    double pageWeight_ = 0;
    double pageQuantity_ = 0;
    std::string consignee_;
    std::string sender_;
    std::string shipper_;
    TDateTime printDate_ = 0;
};

}  // namespace

std::string largeGuideProductCheckText(const std::string& tag) {
    return std::string(tag.empty() ? "SELECT" : "SELECT " + tag) +
           " DISTINCT NVL(PROD.COMESTIVEL, 0) COMESTIVEL\n"
           "  FROM QUELM_MAT.NOTA_SAIDA NOTA,\n"
           "       QUELM_VEN.ITEM_SAIDA_PRODUTO ITEM,\n"
           "       QUELM_VEN.PRODUTO PROD\n"
           " WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA\n"
           "   AND ITEM.SEQUENCIAL_PRODUTO = PROD.SEQUENCIAL_PRODUTO\n"
           "   AND NOTA.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO";
}

void printLargeGuide(host::TF_CertificadoInspecao& form, const LargeGuideMember& member) {
    if (member.setsReport) {
        form.RDprint1.TamanhoQteLinhas = 48;
        form.RDprint1.TamanhoQteColunas = 136;
        form.RDprint1.TamanhoQteLPP = dotmatrix::LinesPerInch::Oito;
        form.RDprint1.FonteEstiloPadrao = 3;
    }
    const bool edible = edibleGoods(form, member.programTag);
    LargeFlow(form, member, edible ? *member.edible : *member.notEdible).run();
}

}  // namespace quelm::printing
