// TF_OrdemVendaExportacaoTransferenciaEtq: the transfer ("&Transferir"): the
// checks of the destination, the product, the quantities and the
// destination's pre-payment, then the reading form or the moves of one
// criterion in one transaction, the summary, and the label list reloaded.
#include <set>

#include "export_shipment/label_reading_form.h"
#include "export_shipment/label_transfer_form.h"
#include "export_shipment/label_transfer_texts.h"
#include "foundation/global_routines.h"
#include "platform/core/application.h"
#include "platform/core/exceptions.h"
#include "platform/core/format.h"
#include "platform/core/text.h"
#include "platform/db/custom_connection.h"
#include "platform/ui/message_service.h"

namespace quelm::export_shipment {

namespace {

// A warning of the transfer, the focus moved to focus when given, and a silent abort.
[[noreturn]] void Refuse(const std::string& text, ui::Control* focus = nullptr) {
    ui::messageBox(text, kCaptionAdvertencia, ui::MessageKind::Warning);
    if (focus && focus->canFocus() && focus->parentForm() && focus->parentForm()->visible()) focus->setFocus();
    Abort();
}

std::string Text(const Variant& value) { return value.isNullOrEmpty() ? std::string() : value.toString(); }

// Releases the attached controls of a list that were frozen, on every path.
class FrozenControls {
public:
    FrozenControls(db::Dataset& dataset, bool freeze) : dataset_(freeze ? &dataset : nullptr) {
        if (dataset_) dataset_->disableControls();
    }
    ~FrozenControls() {
        if (dataset_) dataset_->enableControls();
    }
    FrozenControls(const FrozenControls&) = delete;
    FrozenControls& operator=(const FrozenControls&) = delete;

private:
    db::Dataset* dataset_;
};

// Reopens the list unfiltered on the label that was current (the first row
// when that label is no longer listed).
void ReloadLabels(db::Query& labels, const Variant& current) {
    labels.setFiltered(false);
    labels.setFilter(nullptr);
    labels.close();
    labels.open();
    if (!current.isNullOrEmpty() && !labels.locate("ID_LOTE_ENTRADA", current)) labels.first();
}

}  // namespace

void TF_OrdemVendaExportacaoTransferenciaEtq::B_TransferenciaClick(Component*) {
    setActiveControl(nullptr);  // the pending exits run first
    const double destino = destinoValidado();
    const int criterio = rgCriterio.itemIndex();
    const std::optional<Variant> produto = produtoValidado(criterio != kCriterioSelecionadas);
    validaQuantidades();
    validaPrePagamento(destino, produtosAValidar(produto));
    if (criterio == kCriterioLerEtiqueta) {
        lerEtiquetas(destino);
        return;
    }
    transfere(destino);
}

// ---- the checks -------------------------------------------------------------------

double TF_OrdemVendaExportacaoTransferenciaEtq::destinoValidado() {
    const std::optional<double> typed = WholeNumber(Trim(edtOrdemVenda.text()));
    Variant found;
    if (typed)
        found = foundation::BuscaValor("QUELM_VEN.ORDEM_VENDA", "ID_ORDEM_VENDA", "ID_ORDEM_VENDA", "", Variant(*typed));
    if (found.isNullOrEmpty()) Refuse(kOrdemDestinoNaoExiste);
    if (found.toDouble() == vIdOrdemVendaOrigem) Refuse(kOrdemDestinoIgualOrigem);
    return found.toDouble();
}

// A product code given with "Selecionadas" must name a product too: the
// transfer would otherwise look for labels of a product that does not exist.
std::optional<Variant> TF_OrdemVendaExportacaoTransferenciaEtq::produtoValidado(bool required) {
    const std::string codigo = codigoProduto();
    if (!required && codigo.empty()) return std::nullopt;
    Variant sequencial;
    if (const std::optional<double> numero = WholeNumber(codigo))
        sequencial =
            foundation::BuscaValor("QUELM_VEN.PRODUTO", "SEQUENCIAL_PRODUTO", "CODIGO_PRODUTO", "", Variant(*numero));
    if (sequencial.isNullOrEmpty()) Refuse(kProdutoInvalido, &edtProduto);
    return sequencial;
}

void TF_OrdemVendaExportacaoTransferenciaEtq::validaQuantidades() {
    const int criterio = rgCriterio.itemIndex();
    if (criterio == kCriterioQuantidade && QuantidadeCaixas <= 0)
        Refuse(kQuantidadeInvalida + FloatToStr(QuantidadeCaixas), &edtQtdEtq);
    if (criterio == kCriterioPeso && PesoCaixas <= 0) Refuse(kPesoInvalido + FloatToStr(PesoCaixas), &edtPesoEtq);
}

std::vector<Variant> TF_OrdemVendaExportacaoTransferenciaEtq::produtosAValidar(const std::optional<Variant>& produto) {
    if (produto) return {*produto};
    // "Selecionadas" without a product: every product among the ticked labels.
    std::vector<Variant> produtos;
    std::set<double> vistos;
    db::Query& lista = etiquetas();
    if (!lista.active()) return produtos;
    const db::Bookmark current = lista.bookmark();
    FrozenControls frozen(lista, true);
    for (lista.first(); !lista.eof(); lista.next()) {
        if (lista.fieldByName("SELECIONADO").asInteger() != 1) continue;
        const double codigo = lista.fieldByName("CODIGO_PRODUTO").asFloat();
        if (!vistos.insert(codigo).second) continue;
        produtos.push_back(
            foundation::BuscaValor("QUELM_VEN.PRODUTO", "SEQUENCIAL_PRODUTO", "CODIGO_PRODUTO", "", Variant(codigo)));
    }
    if (lista.bookmarkValid(current)) lista.gotoBookmark(current);
    return produtos;
}

void TF_OrdemVendaExportacaoTransferenciaEtq::validaPrePagamento(double destino, const std::vector<Variant>& produtos) {
    Q_ValidaFormaPgtoOvDestino.close();
    Q_ValidaFormaPgtoOvDestino.paramByName("ID_ORDEM_VENDA").setValue(Variant(destino));
    Q_ValidaFormaPgtoOvDestino.open();
    Q_ValidaValorAdPago.close();
    Q_ValidaValorAdPago.paramByName("id_ordem_venda").setValue(Variant(destino));
    Q_ValidaValorAdPago.open();
    if (Q_ValidaFormaPgtoOvDestino.isEmpty()) Refuse(kSemAdiantamentoVinculado);

    const bool semPagamento = Q_ValidaValorAdPago.isEmpty();
    const double pago = semPagamento ? 0 : Q_ValidaValorAdPago.fieldByName("TOTAL_VALOR_VINCULADO").asFloat();
    for (const Variant& produto : produtos) {
        Q_ValidaValorAdiantamento.close();
        Q_ValidaValorAdiantamento.paramByName("id_ordem_venda").setValue(Variant(destino));
        Q_ValidaValorAdiantamento.paramByName("sequencial_produto").setValue(produto);
        Q_ValidaValorAdiantamento.open();
        if (Q_ValidaValorAdiantamento.isEmpty()) continue;
        const db::Field& devido = Q_ValidaValorAdiantamento.fieldByName("TOTAL_ITEM_ADIANTAMENTO");
        if (devido.isNull() || devido.asFloat() <= pago) continue;
        Refuse(kAdiantamentoInsuficiente + Q_ValidaValorAdiantamento.fieldByName("PERCENTUAL_ADIANTAMENTO").asString() +
               "% conforme condição de pagamento! Valor Adiantamento Calculado R$" +
               Q_ValidaValorAdiantamento.fieldByName("TOTAL_ITEM_MASC").asString() +
               (semPagamento ? std::string(" Valor Adiantamento Pago R$0")
                             : " Valor Adiantamento Pago R$" +
                                   Q_ValidaValorAdPago.fieldByName("TOTAL_MASCARA").asString()));
    }
}

// ---- reading the labels one by one --------------------------------------------

void TF_OrdemVendaExportacaoTransferenciaEtq::lerEtiquetas(double destino) {
    // The reader moves labels of the list: afterwards the list is read
    // again, so that a transfer that follows from this form neither takes
    // nor counts them a second time.
    struct ReadAgain {
        db::Query* lista;
        Variant lembrada;
        explicit ReadAgain(db::Query* list) : lista(list && list->active() ? list : nullptr) {
            if (lista && !lista->isEmpty()) lembrada = lista->fieldByName("ID_LOTE_ENTRADA").value();
        }
        ~ReadAgain() {
            if (!lista) return;
            try {
                ReloadLabels(*lista, lembrada);
            } catch (const std::exception&) {
                // The list stays as it was; a transfer reads the origin again anyway.
            }
        }
    } readAgain(etiquetasDoDetalhe());
    auto& leitura = ui::createForm<TF_OrdemVendaLeituraEtiquetas>(application());
    struct Free {
        TF_OrdemVendaLeituraEtiquetas& form;
        ~Free() { application().free(form); }
    } free{leitura};
    leitura.OrdemVendaOrigem = vIdOrdemVendaOrigem;
    leitura.OrdemVendaDestino = destino;
    leitura.lblProduto.setCaption(codigoProduto() + "-" + lblProduto.caption());
    leitura.showModal();
}

// ---- the moves ------------------------------------------------------------------

TF_OrdemVendaExportacaoTransferenciaEtq::Moved TF_OrdemVendaExportacaoTransferenciaEtq::transfere(double destino) {
    db::Query& lista = etiquetas();
    db::CustomConnection* database = lista.connection();
    if (!database) throw Exception("Q_EtqOv has no database");
    // A transaction open on the list's database is the one the moves join.
    const bool propria = !database->inTransaction();
    const Variant lembrada =
        lista.active() && !lista.isEmpty() ? lista.fieldByName("ID_LOTE_ENTRADA").value() : Variant::null();
    Moved moved;
    {
        FrozenControls frozen(lista, propria);
        try {
            if (propria) database->startTransaction();
            // By quantity and by weight the labels are chosen among those
            // the origin holds now, not as the list was read.
            if (rgCriterio.itemIndex() != kCriterioSelecionadas && lista.active())
                ReloadLabels(lista, Variant::null());
            switch (rgCriterio.itemIndex()) {
                case kCriterioQuantidade: moved = transfereQuantidade(lista, destino); break;
                case kCriterioPeso: moved = transferePeso(lista, destino); break;
                default: moved = transfereSelecionadas(lista, destino); break;
            }
            // Committed before the summary says so.
            if (database->inTransaction()) database->commit();
        } catch (const std::exception& error) {
            if (database->inTransaction()) database->rollback();
            try {
                ReloadLabels(lista, lembrada);
            } catch (const std::exception&) {
                // The move's own error is the one to report.
            }
            close();
            if (dynamic_cast<const EAbort*>(&error)) throw;
            throw Exception(std::string(error.what()) + "\r\r" + kOperacaoNaoConcluida);
        }
        ReloadLabels(lista, lembrada);
    }
    setModalResult(ui::ModalResult::Ok);
    ui::messageBox(resumo(moved, destino), kCaptionInformacao, ui::MessageKind::Information);
    return moved;
}

void TF_OrdemVendaExportacaoTransferenciaEtq::filtraProduto(db::Query& lista) {
    const double codigo = WholeNumber(codigoProduto()).value_or(-1);
    lista.setFilter([codigo](db::Dataset& row) { return row.fieldByName("CODIGO_PRODUTO").asFloat() == codigo; });
    lista.setFiltered(true);
}

TF_OrdemVendaExportacaoTransferenciaEtq::LabelMove TF_OrdemVendaExportacaoTransferenciaEtq::moveLabel(
    db::Query& lista, double destino) {
    if (!EmpresaPermitidaOrdemVenda(lista.fieldByName("CODIGO_EMPRESA").value(), destino)) return LabelMove::Refused;
    Q_ExecutaTransferencia.paramByName("ID_ORDEM_VENDA_DESTINO").setValue(Variant(destino));
    Q_ExecutaTransferencia.paramByName("ID_LOTE_ENTRADA").setValue(lista.fieldByName("ID_LOTE_ENTRADA").value());
    Q_ExecutaTransferencia.paramByName("ID_ORDEM_VENDA_ORIGEM").setValue(Variant(vIdOrdemVendaOrigem));
    Q_ExecutaTransferencia.execSql();
    return Q_ExecutaTransferencia.rowsAffected() > 0 ? LabelMove::Moved : LabelMove::Gone;
}

// A label gone is one another session took since the list was read again
// (by quantity and weight) or one ticked that left the origin (ticked).
void TF_OrdemVendaExportacaoTransferenciaEtq::Moved::count(LabelMove move, double labelWeight) {
    switch (move) {
        case LabelMove::Moved:
            ++labels;
            weight += labelWeight;
            break;
        case LabelMove::Refused:
            ++refusedLabels;
            refusedWeight += labelWeight;
            break;
        case LabelMove::Gone: ++labelsGone; break;
    }
}

TF_OrdemVendaExportacaoTransferenciaEtq::Moved TF_OrdemVendaExportacaoTransferenciaEtq::transfereQuantidade(
    db::Query& lista, double destino) {
    Moved moved;
    filtraProduto(lista);
    for (lista.first(); moved.labels < QuantidadeCaixas && !lista.eof(); lista.next()) {
        moved.count(moveLabel(lista, destino), 0);
    }
    return moved;
}

TF_OrdemVendaExportacaoTransferenciaEtq::Moved TF_OrdemVendaExportacaoTransferenciaEtq::transferePeso(
    db::Query& lista, double destino) {
    Moved moved;
    filtraProduto(lista);
    for (lista.first(); moved.weight < PesoCaixas && !lista.eof(); lista.next()) {
        const double peso = lista.fieldByName("PESO_LIQUIDO").asFloat();
        moved.count(moveLabel(lista, destino), peso);
    }
    return moved;
}

TF_OrdemVendaExportacaoTransferenciaEtq::Moved TF_OrdemVendaExportacaoTransferenciaEtq::transfereSelecionadas(
    db::Query& lista, double destino) {
    Moved moved;
    if (!codigoProduto().empty()) filtraProduto(lista);
    Q_VerficaProdtoOVDestino.close();
    Q_VerficaProdtoOVDestino.paramByName("id_ordem_venda").setValue(Variant(destino));
    Q_VerficaProdtoOVDestino.open();
    std::set<double> vendidos;
    for (Q_VerficaProdtoOVDestino.first(); !Q_VerficaProdtoOVDestino.eof(); Q_VerficaProdtoOVDestino.next())
        vendidos.insert(Q_VerficaProdtoOVDestino.fieldByName("CODIGO_PRODUTO").asFloat());
    for (lista.first(); !lista.eof(); lista.next()) {
        if (lista.fieldByName("SELECIONADO").asInteger() != 1) continue;
        if (!vendidos.contains(lista.fieldByName("CODIGO_PRODUTO").asFloat()))
            throw Exception(kProdutoForaDaOrdemDestino);
        moved.count(moveLabel(lista, destino), 0);
    }
    return moved;
}

std::string TF_OrdemVendaExportacaoTransferenciaEtq::resumo(const Moved& moved, double destino) {
    const int criterio = rgCriterio.itemIndex();
    std::string text = "Processo finalizado!";
    if (moved.refusedLabels > 0) {
        text += "\r\rPor não existir a \"Empresa de Produção\" da etiqueta flegada com permissão de produção\r"
                "na Ordem de Venda Destino, ";
        text += criterio == kCriterioPeso ? FloatToStr(moved.refusedWeight) + " Kg´s foram rejeitados."
                                          : FloatToStr(moved.refusedLabels) + " etiquetas foram rejeitadas.";
        text += "\r\r";
    }
    text += "\r\r";
    const std::string ordem =
        "para a Ordem de Venda " + FloatToStr(destino) + "-" +
        Text(foundation::BuscaValor("QUELM_VEN.ORDEM_VENDA", "DESCRICAO", "ID_ORDEM_VENDA", "", Variant(destino))) +
        ".";
    if (criterio == kCriterioSelecionadas)
        return text + "Foram transferidas " + FloatToStr(moved.labels) + " etiquetas \r" + ordem + faltaram(moved);
    const std::string produto =
        codigoProduto() + "-" +
        Text(foundation::BuscaValor("QUELM_VEN.PRODUTO", "DESCRICAO", "CODIGO_PRODUTO", "",
                                    Variant(WholeNumber(codigoProduto()).value_or(0))));
    if (criterio == kCriterioPeso)
        return text + "Foram transferidos " + FloatToStr(moved.weight) + " Kg´s do produto " + produto + "\r" + ordem +
               faltaram(moved);
    return text + "Foram transferidas " + FloatToStr(moved.labels) + " etiquetas do produto " + produto + "\r" +
           ordem + faltaram(moved);
}

std::string TF_OrdemVendaExportacaoTransferenciaEtq::faltaram(const Moved& moved) const {
    switch (rgCriterio.itemIndex()) {
        case kCriterioQuantidade:
            if (moved.labels >= QuantidadeCaixas) return {};
            return "\r\rForam solicitadas " + FloatToStr(QuantidadeCaixas) + " etiquetas" +
                   kOrigemSemOutrasEtiquetas;
        case kCriterioPeso:
            if (moved.weight >= PesoCaixas) return {};
            return "\r\rForam solicitados " + FloatToStr(PesoCaixas) + " Kg´s" + kOrigemSemOutrasEtiquetas;
        default:
            if (moved.labelsGone == 0) return {};
            return "\r\r" + FloatToStr(moved.labelsGone) + kSelecionadasForaDaOrigem;
    }
}

}  // namespace quelm::export_shipment
