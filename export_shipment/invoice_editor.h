#pragma once
// TF_OrdemVendaExportacaoDetalheInvoice ("Detalhes Invoice"): the invoice
// editor, a record editor of one row of the order detail's Q_Invoice. The
// detail creates it once with itself and opens it with NovoRegistro for a
// new invoice or AlteraRegistro for the current one; a save posts the row
// into Q_Invoice, which runs the invoice rows' defaults, numbering and
// checks, and writes it in one transaction: a refused or failed save writes
// nothing and leaves the editor in edit with what was typed.
//
// The editor reads, through the edited dataset's owner (the order detail),
// the export parameters Q_ParametroExportacao, the order's agent edit
// DBEdit12 and the order row the detail edits.
//
// Pages: "Geral" (transport, customs broker, invoicing company, export
// declaration, totals and the order), "Comissão", "Contrato de Câmbio",
// "Envio de Documentos", "Histórico", "Pedidos Gerados" and "Despesas".
#include <string>

#include "foundation/forms/detail_grid5.h"
#include "foundation/integration_parameter.h"
#include "platform/data_controls/linked_data_source.h"
#include "platform/db/query.h"
#include "platform/db/update_object.h"
#include "platform/ui/button.h"
#include "platform/ui/date_edit.h"
#include "platform/ui/db_edit.h"
#include "platform/ui/grid_control.h"
#include "platform/ui/label.h"
#include "platform/ui/lookup_combo.h"
#include "platform/ui/menu.h"
#include "platform/ui/page_control.h"
#include "platform/ui/panel.h"
#include "platform/ui/radio.h"
#include "platform/ui/table_view.h"

namespace quelm::export_shipment {

struct InvoiceLookup;

inline constexpr const char* kDefaultAgentMissing = "Agente Padrão não parametrizado no Parametros de Exportação!";
inline constexpr const char* kInactiveCustomsBroker =
    "Atenção! Esse Despachante encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ";
inline constexpr const char* kInactiveAgent =
    "Atenção! Esse Comag encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ";

class TF_OrdemVendaExportacaoDetalheInvoice : public foundation::TF_DetailGrid5,
                                              public foundation::IntegrationParameterEditor {
private:
    bool declared_;  // the controls and datasets below are made first

public:
    explicit TF_OrdemVendaExportacaoDetalheInvoice(Component* owner = nullptr,
                                                    std::string name = "F_OrdemVendaExportacaoDetalheInvoice");
    ~TF_OrdemVendaExportacaoDetalheInvoice() override;

    // ---- pages --------------------------------------------------------------------------
    ui::PageControl& PageControl1;
    ui::TabSheet& TabSheet1;           // "Geral"
    ui::TabSheet& TabSheet2;           // "Comissão"
    ui::TabSheet& TabSheet5;           // "Contrato de Câmbio"
    ui::TabSheet& TS_EnvioDocumentos;  // "Envio de Documentos"
    ui::TabSheet& TabSheet3;           // "Histórico"
    ui::TabSheet& tbPedidosGerados;    // "Pedidos Gerados"
    ui::TabSheet& TabSheet4;           // "Despesas"
    ui::PageControl& pgDespesas;
    ui::TabSheet& tbDespesasPrevistas;   // "Despesas Previstas"
    ui::TabSheet& tbDespesasRealizadas;  // "Despesas Realizadas"
    ui::TabSheet& tbResumo;              // "Resumo Despesas"

    // ---- "Geral" (on DS_Invoice) ------------------------------------------------------------
    ui::DBEdit& DBEdit1;                        // NUMERO_RESERVA
    ui::Label& Label2;                          // vehicle
    ui::DBEdit& DBEdit2;                        // NOME_NAVIO
    ui::DBEdit& DBEdit3;                        // NUMERO_INVOICE
    ui::Label& Label5;                          // transport document number
    ui::DBEdit& DBEdit5;                        // NUMERO_BL
    ui::Label& Label3;                          // cargo dead line
    ui::DBDateEdit& AdrockDBDateTimeEdit1;      // DEAD_LINE_CARGA
    ui::Label& Label6;                          // transport document date
    ui::DBDateEdit& AdrockDBDateTimeEdit2;      // DATA_BL
    ui::DBDateEdit& AdrockDBDateTimeEdit3;      // DATA_EXPECTATIVA_SAIDA
    ui::DBDateEdit& AdrockDBDateTimeEdit4;      // DATA_EXPECTATIVA_CHEGADA
    ui::DBDateEdit& cxDBDateEdit5;              // DEAD_LINE_DRAFT
    ui::DBDateEdit& cxDBDateEdit6;              // DATA_ENTREGA_DOCUMENTO
    ui::DBEdit& edtValorPrevisto;               // VALOR_PREVISTO
    ui::DBRadioGroup& cxDBRadioGroup1;          // MODO_TRANSPORTE: "Marítimo" M, "Aéreo" A, "Rodoviário" R
    ui::Label& Label12;                         // transport company
    ui::DBEdit& DBEdit7;                        // ID_COMPANHIA_TRANSPORTE
    ui::SpeedButton& SpeedButton1;
    ui::Label& Label13;                         // origin
    ui::DBEdit& DBEdit8;                        // PORTO_ORIGEM
    ui::SpeedButton& SpeedButton2;
    ui::Label& Label14;                         // destination
    ui::DBEdit& DBEdit9;                        // PORTO_DESTINO
    ui::SpeedButton& SpeedButton3;
    ui::DBEdit& DBEdit14;                       // CODIGO_DESPACHANTE
    ui::SpeedButton& b_despachante;
    ui::DBEdit& DBEdit10;                       // CODIGO_EMPRESA_FATURAMENTO
    ui::SpeedButton& SpeedButton4;
    ui::DBMemo& DBMemo1;                        // OBSERVACAO
    ui::DBLookupComboBox& cmbTipoExportacao;    // TIPO_DECLARACAO_EXP from Q_TipoExportacao
    ui::Label& lbValorMoedaVenda;               // "Valor (" + the order's currency symbol + ")"

    // ---- "Comissão" ----------------------------------------------------------------------------
    ui::DBEdit& DBEditPercentInvoice;           // PERCENTUAL_COMISSAO
    ui::DBRadioGroup& RadioGroupTipoComissao;   // TIPO_COMISSAO: G, R, S, P, D
    ui::DBMemo& DBMemoDadosBancInvoirce;        // DADOS_BANCO_COMISSAO
    ui::DBEdit& DBEdit13;                       // CODIGO_AGENTE ("Comag")
    ui::SpeedButton& b_agente_comissao;

    // ---- "Contrato de Câmbio" --------------------------------------------------------------------
    ui::Panel& pnlAdiantamentoContrato;
    ui::SpeedButton& btnIncluirAdiantamentoContrato;
    ui::SpeedButton& btnExcluirAdiantamentoContrato;
    ui::TableView& DTVAdiantamento;             // footer sum of VALOR
    ui::Panel& pnlAplicacoesContrato;
    ui::SpeedButton& btnIncluirAplicacoesContrato;
    ui::SpeedButton& btnExcluirAplicacoesContrato;
    ui::TableView& DTVAplicacao;                // footer sums of VALOR and VALOR_REAIS
    ui::PopupMenu& PopupMenuAplicacao;
    // The advances and applications (invoice_contract_*.cpp): the panels'
    // change buttons, the advances' menu and the two grids' update objects.
    ui::SpeedButton& btnAlteraAdiantamentoContrato;
    ui::SpeedButton& btnAlterarAplicacoesContrato;
    ui::PopupMenu& PopupMenuAdiantamento;
    db::UpdateObject& Upd_Adiantamento;
    db::UpdateObject& Upd_Aplicacao;

    // ---- "Envio de Documentos", "Histórico" ------------------------------------------------------
    ui::SpeedButton& b_adiciona;
    ui::SpeedButton& b_exclui;
    ui::TableView& cxGrid1DBTableView1;         // dispatches
    ui::DBDateEdit& cxDBDateEdit3;              // DATA_APROVACAO_DOCUMENTO
    ui::DBDateEdit& cxDBDateEdit4;              // DATA_ASSINATURA_DOCUMENTO
    ui::SpeedButton& b_Add_Documento;
    ui::SpeedButton& b_mod_Documento;
    ui::SpeedButton& b_exl_Documento;
    ui::TableView& DBTVHistoricoInvoice;

    // ---- "Pedidos Gerados", "Despesas" -------------------------------------------------------------
    ui::BandedTableView& DBTVPedidosGerados;    // grouped by container, load list and order
    ui::SpeedButton& btnInserirDespesasPrevisao;
    ui::SpeedButton& btnAlteraDespesasPrevisao;
    ui::SpeedButton& btnExcluirDespesasPrevisao;
    ui::TableView& grdDespesasPrevisaoDBTableView1;
    ui::TableView& cxGrid5DBTableView1;         // expense notes
    ui::TableView& cxGridDBResumoDespesas;      // expense summary

    // ---- data ------------------------------------------------------------------------------------
    // The edited invoice (the data controls' source; its dataset is the
    // MainTable an entry operation gives).
    data_controls::LinkedDataSource& DS_Invoice;
    db::Query& Q_OrdemVenda;
    data_controls::LinkedDataSource& DS_OrdemVenda;
    db::Query& Q_Total;
    data_controls::LinkedDataSource& DS_Total;
    db::Query& Q_TipoExportacao;
    data_controls::LinkedDataSource& DS_TipoExportacao;
    db::Query& Q_PedidosGerados;
    data_controls::LinkedDataSource& DS_PedidosGerados;
    db::Query& Q_Proforma;
    data_controls::LinkedDataSource& DS_Proforma;
    db::Query& Q_Adiantamento;
    data_controls::LinkedDataSource& DS_Adiantamento;
    db::Query& Q_Aplicacao;
    data_controls::LinkedDataSource& DS_Aplicacao;
    db::Query& Q_InvoiceEnvioBanco;
    data_controls::LinkedDataSource& DS_InvoiceEnvioBanco;
    db::Query& Q_OrdemVendaHistorico;
    data_controls::LinkedDataSource& DS_OrdemVendaHistorico;
    db::Query& Q_NotasDespesa;
    data_controls::LinkedDataSource& DS_NotasDespesa;
    db::Query& Q_DespesasPrevisao;
    data_controls::LinkedDataSource& DS_DespesasPrevisao;
    db::Query& Q_Despesas;
    data_controls::LinkedDataSource& DS_Despesas;
    // What writes the dispatches, history entries and forecasts (cached updates).
    db::UpdateObject& Upd_InvoiceEnvioBanco;
    db::UpdateObject& Upd_OrdemVendaHistorico;
    db::UpdateObject& UPD_DespesasPrevisao;

    // 0 unless the detail set it to the export parameter
    // utiliza_integracao_zozu before a change.
    double Parametro_ZOZU = 0;
    void setIntegrationParameter(double value) override { Parametro_ZOZU = value; }

    // ---- entry operations: the data controls bound to MTable, then the base's ----
    void NovoRegistro(db::Query& MTable) override;
    void AlteraRegistro(db::Query& MTable) override;

    // ---- handlers --------------------------------------------------------------------------------
    // The base's show, then the invoice's captions, datasets, totals, number,
    // default agent, contract panels, ports and column editing.
    void FormShow(Component* Sender) override;
    // The base's, then "Geral" is the active page.
    void FormActivate(Component* Sender) override;
    // The base's (asking about changed data), then Q_PedidosGerados closed.
    void FormClose(Component* Sender, ui::CloseAction& Action) override;
    // The active control cleared (its typed text posted, its exit run), then the base's.
    void B_GravaClick(Component* Sender) override;
    void B_NovoClick(Component* Sender) override;
    // The active control cleared; with Parametro_ZOZU 0 a changed row is
    // saved as Grava saves it (rights, one transaction), unless its last
    // save was refused because another user changed or removed the invoice
    // (then the close question of the base decides); then closed as the
    // base does.
    void B_SairClick(Component* Sender) override;
    // Item 0 "M" "Marítimo", 1 "A" "Aéreo", else "R" "Rodoviário"; then the captions.
    virtual void cxDBRadioGroup1Click(Component* Sender);
    // Only while Q_Invoice is edited: "Sem Comissão" zeroes the percentage,
    // empties the bank data and makes both read-only; another type makes them editable.
    virtual void RadioGroupTipoComissaoPropertiesChange(Component* Sender);
    virtual void PageControl1Change(Component* Sender);

    // ---- routines ------------------------------------------------------------------------------
    // The transport captions for MODO_TRANSPORTE ("M", "A", "R"; any other
    // value leaves them as they are); the cargo dead line hidden for "R".
    void atualiza_labels();
    // Q_Total reopened from the footer sums of the advance and application
    // grids (recalculated; an empty dataset, a Null sum or a failed read
    // count 0), the invoice's sale value and the order's commission percentage.
    void AtualizaTotais();
    // The default agent of a company's export parameters (0 when none).
    int BuscaAgentePadrao(const std::string& codigoEmpresa);
    // Re-reads the invoice's status into the edited row (put into edit when
    // it can be; a refusal to edit is ignored).
    void AtualizaSituacaoInvoice();
    // Every column of the view editable (or not).
    void HabilitaEdicaoColunas(ui::TableView& view, bool editable);
    // With MainTable edited: valor_moeda_venda copied into valor_moeda_nacional.
    void CalculaValorNacional();
    // Searches the order's proformas not yet linked to the invoice and links
    // the one chosen (a new invoice is written first); Q_Proforma reopened.
    void VinculaProforma();
    // Asks "Deseja excluir registro?"; Yes removes the link of the current
    // Q_Proforma row; Q_Proforma reopened.
    void DesvinculaProforma();

    // ---- the code lookups (search button, F3, exit) ----------------------------------------------
    void LookupSearch(const InvoiceLookup& lookup);
    void LookupExit(const InvoiceLookup& lookup);

    // ---- bank dispatch, history and expenses --------------------------------------------------
    // A dispatch: the invoice being edited (or inserted) saved first and
    // edited again; the grid focused on its first column; a new row.
    virtual void b_adicionaClick(Component* Sender);
    // "Deseja excluir registro?"; Yes deletes the grid's focused dispatch.
    virtual void b_excluiClick(Component* Sender);
    // The history dialog for the button (b_Add_Documento new, b_mod_Documento
    // change, read-only under the integration without invoice editing,
    // b_exl_Documento delete with the question; both need a current entry);
    // released afterwards, also after a failure, and the invoice's status
    // read again.
    virtual void b_Add_DocumentoClick(Component* Sender);
    // The forecast dialog for the button (btnInserirDespesasPrevisao new,
    // btnAlteraDespesasPrevisao change, btnExcluirDespesasPrevisao delete
    // with the question; both need a current forecast); under the
    // integration without invoice editing every button only shows the
    // current forecast. Released afterwards, also after a failure; the
    // forecasts and the summary reloaded and the invoice's status read again.
    virtual void btnInserirDespesasPrevisaoClick(Component* Sender);

    // A new dispatch: its key and the invoice.
    virtual void Q_InvoiceEnvioBancoAfterInsert(db::Dataset& DataSet);
    // A new history entry: its key, the invoice, the server's time and the
    // database user as its creation.
    virtual void Q_OrdemVendaHistoricoAfterInsert(db::Dataset& DataSet);
    // An edited entry: the server's time and the database user as its change.
    virtual void Q_OrdemVendaHistoricoAfterEdit(db::Dataset& DataSet);
    // An entry without status: "É obrigatório informar a situação da
    // Invoice!", the history dialog's status field focused, the post refused.
    virtual void Q_OrdemVendaHistoricoBeforePost(db::Dataset& DataSet);
    // A new forecast: its key, the order's company, the name of the list's
    // company, the invoice, the database user and the server's time.
    virtual void Q_DespesasPrevisaoAfterInsert(db::Dataset& DataSet);
    // The value's format.
    virtual void Q_DespesasPrevisaoAfterOpen(db::Dataset& DataSet);

    // ---- "Contrato de Câmbio": advances (ADIANTAMENTO 1) and applications (0) ---------------------
    // A new row: its id from "quelm_fin.sq_movimento_contrato_cambio", the
    // order's company, the invoice, value 0 and its kind; a new advance also
    // gets the order's preferred contract when the order has one.
    virtual void Q_AdiantamentoAfterInsert(db::Dataset& DataSet);
    virtual void Q_AplicacaoAfterInsert(db::Dataset& DataSet);
    // An invoice still being inserted is saved first (and edited again);
    // the contract is resolved by bank, number and the order company's
    // group (applications also take its rate); without one "Contrato Câmbio
    // inexistente !" and the post is refused.
    virtual void Q_AdiantamentoBeforePost(db::Dataset& DataSet);
    virtual void Q_AplicacaoBeforePost(db::Dataset& DataSet);
    // The change written at once, then AtualizaTotais; a failed write is
    // undone in the grid and raised, the totals left as they were.
    virtual void Q_AdiantamentoAfterPost(db::Dataset& DataSet);
    virtual void Q_AdiantamentoAfterDelete(db::Dataset& DataSet);
    virtual void Q_AplicacaoAfterPost(db::Dataset& DataSet);
    virtual void Q_AplicacaoAfterDelete(db::Dataset& DataSet);
    // The contract number's edit mask (the export parameters'
    // MASCARA_CONTRATO_CAMBIO, trimmed) and the value formats.
    virtual void Q_AdiantamentoAfterOpen(db::Dataset& DataSet);
    virtual void Q_AplicacaoAfterOpen(db::Dataset& DataSet);
    // The bank column of either grid: the search over every bank (the row
    // put into edit, the bank and its name set), and a typed bank with its
    // name (Null when the bank does not exist).
    virtual void bankButtonClick(db::Query& rows);
    virtual void bankValidate(db::Query& rows, std::string& display);
    // The contract column of either grid: refused with a warning while the
    // row has no bank; else the contracts of the row's bank in the order
    // company's group, and on a choice the number (an application also
    // reads the rate, "Valor (R$)" and the bank's name).
    virtual void contractButtonClick(db::Query& rows);
    // The applications' typed contract: its rate (0 when it is neither the
    // order's company's nor a branch's of its head) and bank name, "Valor
    // (R$)" = value x rate.
    virtual void applicationContractValidate(std::string& display);
    // The applications' typed value: "Valor (R$)" = value x rate.
    virtual void applicationValueValidate(std::string& display);
    // The panels' buttons. "Inclui Item" is refused while the invoice has no
    // balance (VALOR_SALDO of Q_Total 0 or less); "Altera Item" needs a row;
    // "Exclui Item" is refused on a liquidated movement and needs a row.
    virtual void btnIncluirAdiantamentoContratoClick(Component* Sender);
    virtual void btnAlteraAdiantamentoContratoClick(Component* Sender);
    virtual void btnExcluirAdiantamentoContratoClick(Component* Sender);
    virtual void btnIncluirAplicacoesContratoClick(Component* Sender);
    virtual void btnAlterarAplicacoesContratoClick(Component* Sender);
    virtual void btnExcluirAplicacoesContratoClick(Component* Sender);
    // Runs the movement editor for this invoice: Operacao 0 new, 1 change, 2
    // delete; Adiantamento 1 for advances, 0 for applications; DataSet the
    // grid's dataset. A changed invoice is saved first. The movement list is
    // made for the run (owned by this editor, never shown), restricted to
    // the invoice, on the order's company; with rows in DataSet it covers
    // their movement days and only the current movement of any company,
    // else the server's last 30 days of the order's company. Whatever
    // happens the list is released, DataSet reopened and the totals
    // recomputed.
    void AbreMovimentoContratoCambio(int Operacao, int Adiantamento, db::Query& DataSet);

private:
    db::Query& invoice() const;
    // The order detail's component of that name (nullptr when there is none).
    Component* detailComponent(const std::string& name) const;
    // The order row the detail edits (nullptr when unknown).
    db::Dataset* orderRow() const;
    // An export parameter of the order's company (0 when unknown or Null).
    double exportParameter(const std::string& field) const;
    Variant invoiceId() const;
    void reopenWithInvoice(db::Query& query, const std::string& param);
    void openDatasets();
    void applyDefaultAgent();
    void applyContractPermission();
    void applyProformaPorts();
    void applyIntegrationRule();
    double footerSum(ui::TableView& view);
    void bindEditor(db::Query& MTable);
    void declareLayout();
    void declareGrids();
    void declareDatasets();
    void bindHandlers();
    // The dispatch, history and expense pages: their own controls, grids'
    // options and menus, and their handlers.
    void declareRecordPages();
    void bindRecordHandlers();
    void reloadForecasts();
    bool editingAllowedUnderIntegration() const;

    // The exchange-contract tab (invoice_contract_*.cpp).
    void declareContractTab();
    void bindContractHandlers();
    void unbindContractHandlers();
    // A column of the order row (Null when unknown).
    Variant orderValue(const std::string& field) const;
    // A text export parameter of the order's company ("" when unknown).
    std::string exportParameterText(const std::string& field) const;
    void contractRowDefaults(db::Dataset& rows, bool advance);
    void contractRowBeforePost(db::Dataset& rows, bool application);
    void contractRowWritten(db::Dataset& rows);
    void contractRowOpened(db::Dataset& rows);
    // "Valor (R$)" of the current application: value x rate.
    void applicationValueInReais();
    void includeMovement(db::Query& rows, int advance);
    void changeMovement(db::Query& rows, int advance);
    void deleteMovement(db::Query& rows, int advance);
};

// The global instance (created by the order detail, freed with it).
extern TF_OrdemVendaExportacaoDetalheInvoice* F_OrdemVendaExportacaoDetalheInvoice;

}  // namespace quelm::export_shipment
