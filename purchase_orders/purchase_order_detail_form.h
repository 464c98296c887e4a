#pragma once
// TF_OrdemCompraDiretaDetalhe ("Detalhes Compra Direta"): the record editor
// of one direct purchase order. It has no header dataset of its own: its
// header controls are bound to the list's dsMainTable, so it edits the
// list's current row in place. Header lookups (supplier, category,
// currency, delivery place, carrier) search with F3 or their button and
// check the typed code on exit; a code that does not exist is refused and
// keeps the focus. Orders that are no longer "Pendente" open read-only, and
// so do all orders for a user without the update right.
//
// The list creates it once (owned by the list) and frees it with the list;
// F_OrdemCompraDiretaDetalhe points at it meanwhile.
#include <string>

#include "platform/data_controls/linked_data_source.h"
#include "foundation/xe/detail_grid_xe.h"
#include "platform/db/query.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/date_edit.h"
#include "platform/ui/db_edit.h"
#include "platform/ui/grid_control.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/page_control.h"
#include "platform/ui/radio.h"
#include "platform/ui/table_view.h"

namespace quelm::purchase_orders {

class TF_OrdemCompraDireta;

class TF_OrdemCompraDiretaDetalhe : public foundation::TCF_DetailGridXE {
public:
    TF_OrdemCompraDiretaDetalhe(Component* AOwner, TF_OrdemCompraDireta& list);

    // True exactly when the close button reads "&Fechar" (the order is "Pendente").
    bool permiteAlteracao = false;

    // ---- datasets (all on Global_Library.DBXConnection) ----------------------
    db::Query& Q_ItemCompra;  // the order's items (cached updates)
    data_controls::LinkedDataSource& DS_ItemCompra;
    db::Query& Q_ItensOcorencias;  // receipt divergences of the order (read-only)
    data_controls::LinkedDataSource& DS_ItensOcorencias;
    db::Query& Q_Historico;  // their log, newest first (read-only)
    data_controls::LinkedDataSource& DS_Historico;

    // ---- header --------------------------------------------------------------
    ui::DBText& txtEmpresa;
    ui::DBEdit& edtFornecedor;
    ui::SpeedButton& btnFornecedor;
    ui::DBText& txtFornecedor;
    ui::DBEdit& edtCategoria;
    ui::SpeedButton& btnCategoria;
    ui::DBText& txtCategoria;
    ui::DBDateEdit& edtEmissao;
    ui::DBDateEdit& edtFaturamento;
    ui::DBEdit& edtMoeda;
    ui::SpeedButton& btnMoeda;
    ui::DBText& txtMoeda;
    ui::DBText& txtTotal;
    ui::DBCheckBox& DBCkB_Redespacho;
    ui::Label& Destino;
    ui::DBText& DBT_Destino;
    ui::DBText& txtOrdemCompra;
    ui::DBText& txtSituacao;
    ui::DBText& txtOrigem;
    ui::Label& lblOrdemVenda;
    ui::DBText& txtOrdemVenda;
    ui::Image& imgBRCFOOD;  // shown when the order has tracked items
    ui::SpeedButton& B_FecharReabrir;  // "&Fechar" / "&Reabrir"

    // ---- tabs ------------------------------------------------------------------
    ui::PageControl& PageControl1;
    ui::TabSheet& tabItensComprados;
    ui::SpeedButton& B_Adiciona;
    ui::SpeedButton& B_Altera;
    ui::SpeedButton& B_Exclui;
    ui::GridControl& cxGridItens;
    ui::TableView& cxGridItensDBTV;
    ui::DBText& txtSubTotal;
    ui::DBText& txtTotalFrete;
    ui::DBText& txtTotalDesconto;
    ui::DBText& txtTotalAcrescimo;
    ui::DBText& txtTotalIPI;
    ui::DBText& txtTotalST;
    ui::DBText& txtTotalGeral;
    ui::TabSheet& tabCondicoesComerciais;
    ui::DBComboBox& cmbPrazoPagamento;
    ui::DBEdit& edtDesconto;
    ui::DBComboBox& cmbTipoDesconto;
    ui::DBEdit& edtAcrescimo;
    ui::DBComboBox& cmbTipoAcrescimo;
    ui::DBText& txtPercentualDescontoPrazoPagamento;
    ui::DBDateEdit& edtPrevisaoEntrega;
    ui::SpeedButton& btnAlteraParcela;
    ui::SpeedButton& btnGeraParcelas;
    ui::GridControl& cxGridParcelas;
    ui::TableView& cxGridParcelasDBTV;
    ui::TabSheet& tabEntrega;
    ui::DBEdit& edtLocalEntrega;
    ui::SpeedButton& btnLocalEntrega;
    ui::DBText& txtLocalEntrega;
    ui::DBEdit& edtTransportadora;
    ui::SpeedButton& btnTransportadora;
    ui::DBText& txtTransportadora;
    ui::DBRadioGroup& rgFretePorConta;
    ui::DBEdit& edtValorFrete;
    ui::TabSheet& tabObservacao;
    ui::DBMemo& edtJustificativa;
    ui::TabSheet& tabOcorrenciasDivergencias;
    ui::GridControl& cxGridOcorrencias;
    ui::TableView& cxGridOcorrenciasDBTV;
    ui::GridControl& cxGridHistorico;
    ui::TableView& cxGridHistoricoDBTV;

    // ---- handlers --------------------------------------------------------------
    // The show sequence: parameters of the working company, items tab,
    // origin, status colour, category refresh, close button, read-only mode,
    // divergences tab.
    void FormShow(Component* Sender) override;
    // Entering the divergences tab reloads the order's divergences and log.
    void PageControl1Change(Component* Sender);
    void btnFornecedorClick(Component* Sender);
    void edtFornecedorExit(Component* Sender);
    void btnCategoriaClick(Component* Sender);
    void edtCategoriaExit(Component* Sender);
    void btnMoedaClick(Component* Sender);
    // Also run by the list for a new order: fills the currency's description.
    void edtMoedaExit(Component* Sender);
    void btnLocalEntregaClick(Component* Sender);
    void edtLocalEntregaExit(Component* Sender);
    void btnTransportadoraClick(Component* Sender);
    void edtTransportadoraExit(Component* Sender);
    void DBCkB_RedespachoClick(Component* Sender);

private:
    struct Pesquisa;
    db::Dataset& orderId() const;
    void search(ui::DBEdit& edit, ui::SpeedButton& button, const char* sql);
    void bindLookup(ui::DBEdit& edit, ui::SpeedButton& button, void (TF_OrdemCompraDiretaDetalhe::*click)(Component*),
                    void (TF_OrdemCompraDiretaDetalhe::*exit)(Component*));
    void AtualizaCorSituacao();
    void HabilitaCampos();
    void build();

    TF_OrdemCompraDireta& list_;
    // Tracked items of the order as last loaded, or -1.
    int FItensRastreados = -1;
    // The payment condition before the user's change.
    double condicaoPagamentoCompraOld = 0;
};

// The detail form of the list that exists (nullptr when none).
extern TF_OrdemCompraDiretaDetalhe* F_OrdemCompraDiretaDetalhe;

}  // namespace quelm::purchase_orders
