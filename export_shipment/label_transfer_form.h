#pragma once
// TF_OrdemVendaExportacaoTransferenciaEtq ("Transferência de Etiquetas
// entre Ordens de Venda"): moves production labels (rows of
// QUELM_PCP.LOTE_ENTRADA) of the order detail's label list Q_EtqOv from the
// origin export order to a destination order, by a number of labels, a net
// weight, the ticked labels, or by reading them one by one in the label
// reading form.
//
// The order detail creates it (owner: the detail), sets vIdOrdemVendaOrigem,
// shows it modally and frees it. The form works on the open
// F_OrdemVendaExportacaoDetalhe's Q_EtqOv and on its database:
//  - refusals (destination, product, quantity or weight, the destination's
//    pre-payment) are warnings captioned ".:: Advertência ::." followed by a
//    silent abort, with nothing changed and the form left open;
//  - the moves run in one transaction of the list's database (the one open
//    there, or one of the form's own), committed at the end; any error rolls
//    it back and raises it again followed by CR CR "Operação não
//    concluída!"; in either case the list is reloaded unfiltered on the row
//    that was current and the form closes (modal result OK after a move);
//  - a label moves only when its production company is released for the
//    destination (QUELM_VEN.ORDEM_VENDA_LINHA_PRODUCAO); the others are
//    counted as refused;
//  - a label moves only while it is still in the origin order: by quantity
//    and by weight the labels are taken from the list read again inside the
//    transaction, and a ticked label that another session moved meanwhile
//    stays where it is; the summary counts only the labels moved and says
//    when fewer than asked could move;
//  - after reading labels one by one the list is read again, so that a
//    later transfer from this form starts from what the origin holds.
#include <optional>
#include <string>
#include <vector>

#include "foundation/forms/single_form5.h"
#include "foundation/label_transfer_origin.h"
#include "platform/core/variant.h"
#include "platform/db/query.h"
#include "platform/ui/button.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/radio.h"

namespace quelm::export_shipment {

// The items of rgCriterio.
enum LabelTransferCriterion {
    kCriterioQuantidade = 0,   // "Quantidade Etiquetas"
    kCriterioPeso = 1,         // "Peso Líquido"
    kCriterioSelecionadas = 2, // "Selecionadas"
    kCriterioLerEtiqueta = 3,  // "Ler Etiqueta"
};

class TF_OrdemVendaExportacaoTransferenciaEtq : public foundation::TF_Single_Form5,
                                                public foundation::LabelTransferOrigin {
public:
    explicit TF_OrdemVendaExportacaoTransferenciaEtq(Component* owner = nullptr,
                                                     std::string name = "F_OrdemVendaExportacaoTransferenciaEtq");
    ~TF_OrdemVendaExportacaoTransferenciaEtq() override;

    ui::Label& lblOrdemVendaFixo;  // "Ordem Venda Destino"
    ui::Edit& edtOrdemVenda;       // the destination's id: digits and backspace only; F3 searches
    ui::SpeedButton& psqOrdemVenda;
    ui::Label& lblOVDestino;       // the destination's description, "< Nenhuma >" when empty
    ui::Label& lblProdutoFixo;     // "Produto"
    ui::Edit& edtProduto;          // the product code; F3 searches
    ui::SpeedButton& psqProduto;
    ui::Label& lblProduto;         // the product's description, "< Nenhum >" at start
    ui::RadioGroup& rgCriterio;    // "Critério": the four criteria, "Selecionadas" by default
    ui::Panel& pnlQtdEtq;          // shown for "Quantidade Etiquetas"
    ui::Edit& edtQtdEtq;           // "0"; digits and backspace only
    ui::Panel& pnlPesoEtq;         // shown for "Peso Líquido"
    ui::Edit& edtPesoEtq;          // "0"; digits, the decimal separator and backspace only
    ui::Label& lblKg;              // "Kg"
    ui::SpeedButton& B_Transferencia;  // "&Transferir"

    db::Query& Q_ExecutaTransferencia;
    db::Query& Q_VerificaTransfEmpresa;
    db::Query& Q_VerficaProdtoOVDestino;
    db::Query& Q_ValidaFormaPgtoOvDestino;
    db::Query& Q_ValidaValorAdiantamento;
    db::Query& Q_ValidaValorAdPago;

    // The export order the labels come from (ID_ORDEM_VENDA).
    double vIdOrdemVendaOrigem = 0;
    void setOriginOrder(double salesOrderId) override { vIdOrdemVendaOrigem = salesOrderId; }

    // ---- handlers ------------------------------------------------------
    // Both values 0, both panels hidden, "Selecionadas", focus on edtOrdemVenda.
    void FormShow(Component* Sender) override;
    // The Enter rule, passing over the criterion group.
    void FormKeyPress(Component* Sender, char32_t& Key) override;
    // Closes the form with modal result Cancel.
    void B_SairClick(Component* Sender) override;
    // The transfer (see the header comment).
    virtual void B_TransferenciaClick(Component* Sender);
    // Shows the panel of the chosen criterion and focuses its edit.
    virtual void rgCriterioClick(Component* Sender);
    // The destination's description, unless it is the origin.
    virtual void edtOrdemVendaExit(Component* Sender);
    virtual void edtOrdemVendaKeyDown(Component* Sender, ui::Key& Key, ui::ShiftState Shift);  // F3
    virtual void edtOrdemVendaKeyPress(Component* Sender, char32_t& Key);
    // The search over every order but the origin; a chosen one is taken.
    virtual void psqOrdemVendaClick(Component* Sender);
    // The product's description ("< Nenhum > " when the code is blank).
    virtual void edtProdutoExit(Component* Sender);
    virtual void edtProdutoKeyDown(Component* Sender, ui::Key& Key, ui::ShiftState Shift);  // F3
    // The search over every product; a chosen one is taken.
    virtual void psqProdutoClick(Component* Sender);
    // The number of labels asked for ("" counts as "0"); a text that is no
    // number is refused and keeps the focus.
    virtual void edtQtdEtqExit(Component* Sender);
    virtual void edtQtdEtqKeyPress(Component* Sender, char32_t& Key);
    // The net weight asked for; a text that is no number is refused and keeps the focus.
    virtual void edtPesoEtqExit(Component* Sender);
    virtual void edtPesoEtqKeyPress(Component* Sender, char32_t& Key);

    // The ID_LOTE_ENTRADA of the labels ticked (SELECIONADO = 1) in the
    // order detail's label list Q_EtqOv, in the list's order; its current row
    // is kept. quelm::Exception when the order detail is not open.
    std::vector<Variant> selectedLabels() const;

    double quantidadeCaixas() const { return QuantidadeCaixas; }
    double pesoCaixas() const { return PesoCaixas; }

private:
    // What became of one label.
    enum class LabelMove { Moved, Refused, Gone };
    // What the moves of one transfer came to.
    struct Moved {
        int labels = 0;
        int refusedLabels = 0;
        double weight = 0;
        double refusedWeight = 0;
        int labelsGone = 0;  // labels no longer in the origin at the move
        // Counts one label of the given weight.
        void count(LabelMove move, double labelWeight);
    };

    // True when the company is released to produce the order; any error
    // counts as false.
    bool EmpresaPermitidaOrdemVenda(const Variant& codigoEmpresa, double idOrdemVenda);

    // ---- the transfer's steps (label_transfer_run.cpp) -----------------
    double destinoValidado();
    std::optional<Variant> produtoValidado(bool required);
    void validaQuantidades();
    void validaPrePagamento(double destino, const std::vector<Variant>& produtos);
    void lerEtiquetas(double destino);
    Moved transfere(double destino);
    Moved transfereQuantidade(db::Query& etiquetas, double destino);
    Moved transferePeso(db::Query& etiquetas, double destino);
    Moved transfereSelecionadas(db::Query& etiquetas, double destino);
    LabelMove moveLabel(db::Query& etiquetas, double destino);
    std::string resumo(const Moved& moved, double destino);
    // What the summary adds when fewer labels moved than asked ("" when none).
    std::string faltaram(const Moved& moved) const;
    // The products whose advance the destination must have paid: the one
    // typed, or with "Selecionadas" and none typed, each product of the
    // ticked labels (their SEQUENCIAL_PRODUTO, in the list's order).
    std::vector<Variant> produtosAValidar(const std::optional<Variant>& produto);

    // The order detail's label list (quelm::Exception when the detail is not open).
    db::Query& etiquetas() const;
    // The same list, or nullptr when the detail or its list is not there.
    db::Query* etiquetasDoDetalhe() const;
    // The typed product code's filter on the label list.
    void filtraProduto(db::Query& etiquetas);

    // The trimmed product code as typed.
    std::string codigoProduto() const;
    // A typed code made only of decimal digits, as a number (nullopt otherwise).
    static std::optional<double> WholeNumber(const std::string& text);

    double QuantidadeCaixas = 0;  // labels asked for
    double PesoCaixas = 0;        // net weight asked for, kg
};

// The live instance (nullptr when none exists).
extern TF_OrdemVendaExportacaoTransferenciaEtq* F_OrdemVendaExportacaoTransferenciaEtq;

}  // namespace quelm::export_shipment
