#pragma once
// TF_OrdemVendaExportacaoDetalhe: the record editor of one export order.
//
// The order is the current row of the list form's MainTable, which is this
// form's MainTable while it is open: its data controls are bound to the
// list's DS_MainTable, so they edit that very row. The header of the order
// sits above the page control PageControl1; the page "Venda" (TabDados)
// edits the header fields with their lookups; the other pages show the
// order's child lists (items, counter-marks, production, purchase orders,
// invoices and containers, finance, documents, attachments, payment
// orders), each in a dataset of this form.
//
// What the company's export parameters (Q_ParametroExportacao) and the
// order's category and type switch is applied every time an order is shown:
// nothing of a previous order survives a show.
//
// Handlers are virtual and bound by name at construction, as in the base.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/container_editor_host.h"
#include "foundation/container_product_rules.h"
#include "foundation/container_transfer_host.h"
#include "foundation/forms/detail_grid5.h"
#include "foundation/forms/record_editor_commands.h"
#include "foundation/print/report_component.h"
#include "foundation/purchase_order_opener.h"
#include "platform/data_controls/linked_data_source.h"
#include "platform/core/variant.h"
#include "platform/db/query.h"
#include "platform/db/update_object.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/db_edit.h"
#include "platform/ui/grid_control.h"
#include "platform/ui/label.h"
#include "platform/ui/lookup_combo.h"
#include "platform/ui/page_control.h"
#include "platform/ui/panel.h"
#include "platform/ui/radio.h"
#include "platform/ui/table_view.h"

namespace quelm::export_order {

class TF_OrdemVendaExportacao;
class TF_OrdemVendaExportacaoComplemento;
class TF_OrdemVendaExportacaoDetalheProduto;
class TF_OrdemVendaExportacaoDetalheContraMarca;
class TF_OrdemVendaExportacaoDetalheDocsAnexos;
class TF_OrdemVendaExportacaoDetalheDesconto;
struct OrderLookup;

// Grid styles: cxStyle15 shows a read-only column, cxStyle20 an editable one.
inline const ui::Color cxStyle15 = ui::Color(0x00CFCFCF);
inline const ui::Color cxStyle20 = ui::Color::Window;

// The order types offered by rdgTipo, in order: caption and stored value.
struct OrderType {
    const char* caption;
    const char* value;
};
const std::vector<OrderType>& OrderTypes();

class TF_OrdemVendaExportacaoDetalhe : public foundation::TF_DetailGrid5,
                                       public foundation::ContainerEditorHost,
                                       public foundation::ContainerTransferHost {
private:
    TF_OrdemVendaExportacao& list_;
    bool declared_;  // the controls and datasets below are made first

public:
    // Creates the form over the list form's row (its DS_MainTable, Q_Empresa
    // and week list).
    TF_OrdemVendaExportacaoDetalhe(Component* owner, TF_OrdemVendaExportacao& list);
    ~TF_OrdemVendaExportacaoDetalhe() override;

    TF_OrdemVendaExportacao& list() const { return list_; }

    // ---- header --------------------------------------------------------------------
    ui::SpeedButton& B_Imprimir;        // "&Imprimir"
    ui::SpeedButton& B_Integrar_ZOZU;   // "Integrar ZOZU"
    ui::DBEdit& DBEdit1;                // DESCRICAO, the form's first control
    ui::DBRadioGroup& rgCategoria;      // CATEGORIA: "Com Contrato" C, "Sem Contrato" S
    ui::Panel& pnlTipo;
    ui::DBRadioGroup& rdgTipo;          // TIPO: ED, IE, IC (and FE)
    ui::DBText& dbIntegracao;           // status text of the integration queue row
    ui::DBText& dbOperacao;             // type text of that row
    ui::PageControl& PageControl1;
    ui::TabSheet& TabDados;             // "Venda"
    ui::TabSheet& TabProdutos;          // "Produtos"
    ui::TabSheet& tbContraMarca;        // "Contra Marca"
    ui::TabSheet& TabLinhaProducao;     // "Produção"
    ui::TabSheet& tabOrdemCompra;       // "Ordem Compra"
    ui::TabSheet& TabInvoices;          // "Invoices"
    ui::TabSheet& TabFinanceiro;        // "Financeiro"
    ui::TabSheet& TabDocumento;         // "Documentos"
    ui::TabSheet& TabDocsAnexos;        // "Documentos Anexos"
    ui::TabSheet& tabOrdensPagamento;   // "Ordens Pagamento"

    // ---- page "Venda" ----------------------------------------------------------------
    ui::PageControl& PageControl2;
    ui::TabSheet& tabNegociacao;
    ui::TabSheet& tabCondicao;
    ui::TabSheet& tabDadosBancarios;
    ui::TabSheet& tabExigencias;
    ui::DBEdit& DBEdit4;            // CODIGO_CLIENTE (importer)
    ui::SpeedButton& b_cliente;
    ui::DBEdit& DBEdit5;            // CODIGO_CONSIGNATARIO
    ui::SpeedButton& b_consignatario;
    ui::DBEdit& DBEdit15;           // CODIGO_NOTIFICADO
    ui::SpeedButton& b_notificado;
    ui::DBEdit& DBEdit14;           // CODIGO_DESPACHANTE
    ui::SpeedButton& b_despachante;
    ui::DBEdit& DBEdit12;           // CODIGO_AGENTE
    ui::SpeedButton& b_agente;
    ui::DBEdit& dbeComprador;       // CODIGO_COMPRADOR
    ui::SpeedButton& b_Comprador;
    ui::DBEdit& DBEdit6;            // CODIGO_PAIS
    ui::SpeedButton& b_pais;
    ui::DBEdit& DBEdit8;            // CODIGO_INCOTERMS
    ui::SpeedButton& b_incoterms;
    ui::DBEdit& DBEdit10;           // CODIGO_FORMA_PAGAMENTO
    ui::SpeedButton& b_FormaPagamento;
    ui::DBEdit& DBEdit11;           // CODIGO_MOEDA
    ui::SpeedButton& b_moeda;
    ui::DBEdit& DBEdit16;           // CODIGO_BANCO
    ui::SpeedButton& b_banco;
    ui::DBEdit& dbedtDestinoAbate;  // ID_DESTINO_ABATE
    ui::SpeedButton& btnDestinoAbate;
    ui::DBEdit& edtIdioma;          // ID_IDIOMA
    ui::SpeedButton& btnIdioma;
    ui::DBEdit& edtPortoDestino;    // PORTO_DESTINO
    ui::SpeedButton& btnPortoDestino;
    ui::DBEdit& edtProforma;        // NUMERO_PROFORMA
    ui::SpeedButton& btnProforma;
    ui::SpeedButton& SpeedButton9;   // "Endereço Importador"
    ui::SpeedButton& SpeedButton10;  // "Endereço Notificado"
    ui::SpeedButton& SpeedButton11;  // "Endereço Consignatário"
    ui::GroupBox& GroupBoxComissao;  // "Comissão"
    ui::DBEdit& DBEdit13;            // PERCENTUAL_COMISSAO
    ui::DBRadioGroup& rgTipoComissao;  // TIPO_COMISSAO
    ui::DBMemo& dbmDadosBanco;       // DADOS_BANCO
    ui::DBRadioGroup& rgPrePagamento;  // PRE_PAGAMENTO: "Produção" P, "Faturamento" F
    ui::DBLookupComboBox& dbTipoExportacao;  // TIPO_EXPORTACAO_ZOZU ("Tipo Exportação")
    ui::DBComboBox& cbValidity;      // VALIDITY, with suggestions
    ui::DBComboBox& cbTemperature;   // TEMPERATURE
    ui::DBComboBox& cbPacking;       // PACKING

    // ---- other pages (their commands belong to the pages' own rules) ---------------
    ui::GridControl& cxGrdProdutos;
    ui::TableView& DTVProduto;                 // items (Q_Produto)
    ui::SpeedButton& b_AdicionaProduto;        // "Inclui Item"
    ui::SpeedButton& SpeedButton8;             // "Altera Item"
    ui::SpeedButton& b_ExcluiProduto;          // "Exclui Item"
    ui::SpeedButton& btnCopiar;                // "Copia Itens"
    ui::GroupBox& gbAnexos;                    // "Anexos", on the items page
    ui::GridControl& cxGrdAnexos;
    ui::TableView& DTVAnexos;                  // attachments (Q_Anexos)
    ui::SpeedButton& SpeedButton5;             // "Visualizar o Anexo"
    ui::SpeedButton& SpeedButton6;             // "Inclui Anexo"
    ui::SpeedButton& SpeedButton7;             // "Exclui Anexo"
    ui::GridControl& grdContraMarca;
    ui::BandedTableView& grdContraMarcaDBBandedTableView1;  // counter-marks (Q_ContraMarca)
    ui::SpeedButton& AddContraMarca;           // "Adicionar Documento"
    ui::SpeedButton& AltContraMarca;           // "Alterar Documento"
    ui::SpeedButton& ExclContraMarca;          // "Excluir Documento"
    ui::GridControl& cxGrdProducao;
    ui::TableView& DbtvProducao;               // production companies (Q_OrdemLinhaOP)
    ui::GridControl& cxGrdEtiquetas;
    ui::TableView& DbtvEtiquetas;              // labels (Q_EtqOv)
    ui::SpeedButton& b_SelecionarTodosEtqOV;   // "Marcar todas etiquetas da Linha de Produção"
    ui::SpeedButton& b_DesmarcarTodosEtqOv;    // "Desmarcar todas etiquetas da Linha de Produção"
    ui::SpeedButton& b_InverterSelecaoEtqOV;   // "Inverter marcação das etiquetas da Linha de Produção"
    ui::SpeedButton& btnTransfEtqOV;           // "Transferir"
    ui::GridControl& cxgOrdemCompra;
    ui::TableView& cxgOrdemCompraTB;           // purchase orders (Q_OrdemCompra)
    ui::SpeedButton& b_IncluirOrdemCompra;
    ui::SpeedButton& B_ExcluirOrdemCompra;
    ui::SpeedButton& b_AlteraOrdemCompra;
    ui::GridControl& cxGrid1;
    ui::TableView& DTVInvoice;                 // invoices (Q_Invoice)
    ui::TableView& DTVContainer;               // containers (Q_Container)
    ui::TableView& DTVContainerProduto;        // container products (Q_ContainerProduto)
    ui::SpeedButton& b_adiciona;               // add an invoice or container
    ui::SpeedButton& b_modifica;               // change one
    ui::SpeedButton& b_exclui;                 // delete one
    ui::SpeedButton& b_LiberarExpedicao;       // release a container for expedition, or undo it
    ui::SpeedButton& b_LiberarFaturamento;     // release a container for invoicing, or undo it
    ui::SpeedButton& SpeedButton15;            // close or reopen the order's shipping
    ui::GridControl& cxGrid2;
    ui::TableView& DTV_Desconto;               // discounts (Q_Desconto)
    ui::SpeedButton& b_AdicionaDesconto;       // "Inclui Item"
    ui::SpeedButton& b_ModificaDesconto;       // "Altera Item"
    ui::SpeedButton& b_ExcluiDesconto;         // "Exclui Item"
    ui::GridControl& cxGrdDocumento;
    ui::TableView& DTVDocumento;               // document models (Q_OrdemVendaDocumento)
    ui::SpeedButton& B_ImprimeDocumento;       // opens the invoice documents form
    ui::SpeedButton& B_AdicionaDocumento;      // "Inclui Anexo"
    ui::SpeedButton& B_ExcluiDocumento;        // "Exclui Anexo"
    ui::GridControl& grdDocsAnexos;
    ui::TableView& grdDocsAnexosDBTableView1;  // attached documents (qryDocsAnexos)
    ui::SpeedButton& btnAdicionarDoc;          // "Adicionar Documento"
    ui::SpeedButton& btnAlterarDoc;            // "Alterar Documento"
    ui::SpeedButton& btnExcluirDoc;            // "Excluir Documento"
    ui::GridControl& grdOrdensPagamento;
    ui::TableView& grdOrdensPagamentoDBTableView1;  // payment orders (Q_OrdensPagamento)
    ui::Panel& pnlResumoFinanceiroOP;
    ui::GridControl& grdInvoice;
    ui::TableView& grdInvoiceDBTableView1;     // the payment order's invoice links (qryOPInvoice)
    ui::TableView& grdInvoiceDBTableView2;     // their exchange contracts (qryInvoiceContrato)

    // ---- datasets ----------------------------------------------------------------------
    db::Query& Q_ParametroExportacao;   // export parameters of the order's company
    db::Query& Q_ParametroMatriz;       // those of its head company
    db::Query& Q_Integracao_ZOZU;       // the order's latest integration queue row
    data_controls::LinkedDataSource& DS_Integracao_ZOZU;
    db::UpdateObject& upd_Integracao_ZOZU;  // writes a new queue row
    db::Query& Q_VerificaIntegracaoFila;    // an update of the order pending in the queue
    db::Query& Q_TipoExportacao;        // export types of the integration
    data_controls::LinkedDataSource& DS_TipoExportacao;
    db::Query& Q_Proforma;              // one proforma that no other order uses
    db::Query& Q_AtualizaEmpresaProducaoProforma;
    db::Query& Q_VerificaOrdemProducao;
    db::Query& Q_Invoice;
    data_controls::LinkedDataSource& DS_Invoice;
    db::Query& Q_VerificaPedFaturado;   // invoiced containers whose commission counts
    db::Query& Q_Container;
    data_controls::LinkedDataSource& DS_Container;
    db::Query& Q_ContainerProduto;
    data_controls::LinkedDataSource& DS_ContainerProduto;
    db::Query& Q_Desconto;
    data_controls::LinkedDataSource& DS_Desconto;
    // The statements of the written child rows (order_child_updates.h).
    db::UpdateObject& Upd_Invoice;
    db::UpdateObject& Upd_Container;
    db::UpdateObject& Upd_Desconto;
    db::Query& Q_Produto;
    data_controls::LinkedDataSource& DS_Produto;
    db::Query& Q_Relatorio;             // the order report's rows (order_report_statements.h)
    // The order report's pipeline over Q_Relatorio and its two layouts
    // (order_report_layout.h, made by order_print.h).
    foundation::DatasetPipeline& ppDBEPrincipal;
    foundation::ReportComponent& RB_Relatorio;   // layout A
    foundation::ReportComponent& ppRep_LayoutB;  // layout B
    db::Query& Q_ContraMarca;
    data_controls::LinkedDataSource& DS_ContraMarca;
    db::Query& Q_OrdemLinhaOP;
    data_controls::LinkedDataSource& DS_OrdemLinhaOP;
    db::Query& Q_EtqOv;
    data_controls::LinkedDataSource& DS_EtqOv;
    db::Query& Q_OrdemCompra;
    data_controls::LinkedDataSource& DS_OrdemCompra;
    db::Query& Q_OrdemVendaDocumento;
    data_controls::LinkedDataSource& DS_OrdemVendaDocumento;
    db::Query& qryDocsAnexos;
    data_controls::LinkedDataSource& dsDocsAnexos;
    db::Query& Q_Anexos;                // the order's picture attachments
    data_controls::LinkedDataSource& DS_Anexos;
    // The statements of the papers (order_child_updates.h).
    db::UpdateObject& Upd_Anexos;
    db::UpdateObject& Upd_OrdemVendaDocumento;
    db::UpdateObject& updDocsAnexos;
    db::Query& Q_ResumoFinanceiro;
    data_controls::LinkedDataSource& DS_ResumoFinanceiro;
    db::Query& qryResumoFinanceiroHistorico;
    data_controls::LinkedDataSource& dsResumoFinanceiroHistorico;
    db::Query& Q_OrdensPagamento;
    data_controls::LinkedDataSource& DS_OrdensPagamento;
    db::Query& qryMovimentacaoFinanceira;
    data_controls::LinkedDataSource& dsMovimentacaoFinanceira;
    db::Query& qryOPInvoice;
    data_controls::LinkedDataSource& DSOPInvoice;
    db::Query& qryInvoiceContrato;
    data_controls::LinkedDataSource& dsInvoiceContrato;
    db::Query& Q_ContratoCambio;             // exchange contracts linked to the order's invoices
    data_controls::LinkedDataSource& DS_ContratoCambio;
    db::Query& Q_TitulosPagarJurosContrato;  // contract-interest payables of the order
    data_controls::LinkedDataSource& DS_TitulosPagarJurosContrato;

    // ---- fields --------------------------------------------------------------------------
    std::string TempDir;    // the system's temporary path
    // The session's own folder in the user's private working folder
    // (SessionTempFolderName), made when a file is first written into it.
    std::string TempQuelm;
    bool obrigaInformarProforma = false;  // the order must name a proforma
    double empresaMatriz = 0;             // head company of the order's company
    bool vAtivaControleFinanceiroNaOrdemPagamento = false;
    std::string numeroProformaOld;        // the proforma number last accepted here
    bool vUtilizaAprovacaoWorkflow = false;
    bool vUtilizaProcessoAceiteWEB = false;
    // Set by the pages when they load their data for the current order.
    bool abriuProdutosInvoice = false, abriuProducao = false, abriuInvoice = false, abriuFinanceiro = false,
         abriuRemessaArmazem = false, abriuDocumentos = false, abriuDocsAnexos = false;
    Variant ValorMoedaVenda, ValorMoedaNacional, ValorFrete;
    bool permiteAlterarQuantidade = false;

    // The address dialog (created with this form).
    TF_OrdemVendaExportacaoComplemento* F_OrdemVendaExportacaoComplemento = nullptr;

    // The item dialog (created with this form).
    TF_OrdemVendaExportacaoDetalheProduto* F_OrdemVendaExportacaoDetalheProduto = nullptr;

    // The counter-mark dialog (created with this form).
    TF_OrdemVendaExportacaoDetalheContraMarca* F_OrdemVendaExportacaoDetalheContraMarca = nullptr;

    // The discount editor (created with this form).
    TF_OrdemVendaExportacaoDetalheDesconto* F_OrdemVendaExportacaoDetalheDesconto = nullptr;

    // The attached-document dialog (created with this form).
    TF_OrdemVendaExportacaoDetalheDocsAnexos* F_OrdemVendaExportacaoDetalheDocsAnexos = nullptr;

    // ---- public operations ------------------------------------------------------------
    // Reloads the export parameters of the order's company and applies the
    // proforma switch. Nothing while MainTable is not set or not open.
    void buscaParametrosExp() override;
    // Clears the seven page-loaded flags.
    void reiniciaControlesTela();
    // The agent exists and has a commission type.
    bool AgentePossuiTipoComissao(double agentCode);
    // The order has no production planned (no QUELM_PCP.ITEM_TABELA_PCP row).
    bool permiteAlterarProforma();

    // ---- operations the pages use --------------------------------------------------------
    // Deletes the production distribution of a company and order; true.
    bool ExcluiDistribuicaoProducao(double salesOrderId, double codigoEmpresa);
    // Reopen the production companies / the labels of the order while the
    // production page is visible.
    void CarregaEmpresasProducao();
    void CarregaEtiquetasOrdem();
    // Closes and reopens, in this order, the invoice links and the contract
    // links of the current payment order (bound by their before-open
    // handlers) and its movements (the order's id and the payment order's).
    void CarregaMovimentacaoFinanceira();
    // Captions of the invoice grid by the focused invoice's transport mode.
    void AjustaColunasTransporte();

    // ---- page "Venda" (header fields) ---------------------------------------------------
    virtual void TabDadosShow(Component* Sender);
    virtual void PageControl1Change(Component* Sender);
    virtual void ConfiguraAbasCategoria();
    virtual void rgCategoriaClick(Component* Sender);
    virtual void rdgTipoClick(Component* Sender);
    virtual void ConfiguraTiposExportacao();
    // Lookups: the search of a code edit, its F3 key and its exit (see
    // order_header_lookups.h for the table of members).
    virtual void DBEdit6Exit(Component* Sender);          // country
    virtual void btnDestinoAbateClick(Component* Sender);
    virtual void dbedtDestinoAbateExit(Component* Sender);
    virtual void btnPortoDestinoClick(Component* Sender);
    virtual void edtPortoDestinoExit(Component* Sender);
    virtual void edtIdiomaExit(Component* Sender);
    virtual void b_FormaPagamentoClick(Component* Sender);
    virtual void DBEdit10Exit(Component* Sender);         // payment form
    virtual void DBEdit11Exit(Component* Sender);         // currency
    virtual void SpeedButton9Click(Component* Sender);    // importer's address
    virtual void SpeedButton10Click(Component* Sender);   // notified party's address
    virtual void SpeedButton11Click(Component* Sender);   // consignee's address
    void CarregaSugestoesValidity();
    void CarregaSugestoesTemperature();
    void CarregaSugestoesPacking();
    // The exit of the lookup edit that edits field (importer, consignee,
    // notified party, forwarder, agent, buyer, Incoterms, bank).
    void LookupExit(const OrderLookup& lookup);
    // The search of that lookup; the exit runs when a value came back.
    void LookupSearch(const OrderLookup& lookup);
    // The exit handler of a lookup field by its column (for AplicaProforma).
    void RunFieldExit(const std::string& field);

    // ---- page "Ordem Compra" (purchase_order_tab.cpp) ---------------------------------------
    // Each button acts only while it is enabled ("Exclui" and "Altera" also
    // only while the list has rows); an order row being inserted or edited
    // is saved first (Grava) and put back into edit; the list is read again
    // afterwards. Without INFORMAR_ORDEM_COMPRA 1 the buttons work through
    // the purchase order forms, made for the press with the session's login
    // and gone afterwards on every path; with it, "Incluir" links the free
    // purchase orders of the document number chosen in the search and
    // "Exclui" unlinks this order's purchase orders of the current row's
    // document number. "Altera" (also a double click on the grid) always
    // opens the purchase order forms on the current row.
    virtual void b_IncluirOrdemCompraClick(Component* Sender);
    virtual void B_ExcluirOrdemCompraClick(Component* Sender);
    virtual void b_AlteraOrdemCompraClick(Component* Sender);
    // Display formats of the money columns.
    virtual void Q_OrdemCompraAfterOpen(db::Dataset& DataSet);
    // Reopens Q_OrdemCompra for the order shown (nothing without an open order).
    void CarregaOrdensCompra();

    // ---- standard texts (order_text_picks.cpp) ----------------------------------------------
    // Each pick replaces the whole text of its memo with what was chosen and
    // changes nothing when the search is cancelled.
    // "Exigências": the requirement's full text into OBSERVACAO_EXIGENCIA.
    virtual void btnObservacaoExigenciaClick(Component* Sender);
    // The requirements register, modally; freed afterwards, also on failure.
    virtual void btnAddObservacaoExigenciaClick(Component* Sender);
    // "Dados Bancários": BANCO_BRASIL from a note of the order's bank
    // (refused with "Informe o Banco." while the order has none),
    // BANCO_EXTERIOR from a note of any bank, BANCO_CO_RESPONSAVEL from a
    // client-bank text already used on an order (its first 250 characters).
    virtual void SpeedButton13Click(Component* Sender);
    virtual void btnBancoClienteClick(Component* Sender);
    virtual void SpeedButton14Click(Component* Sender);
    // The bank-note register, modally; freed afterwards, also on failure.
    virtual void btnBankNotesClick(Component* Sender);
    // "Copia Itens" (item_copy_dialog.cpp): the copy dialog modally, then the
    // items read again.
    virtual void btnCopiarClick(Component* Sender);

    // ---- proforma, commission, currency, pre-payment -------------------------------------
    virtual void btnProformaClick(Component* Sender);
    virtual void edtProformaExit(Component* Sender);
    void AplicaProforma(const std::string& newProforma, const std::string& oldProforma);
    void BloqueiaCamposProforma();
    void ConfiguraCamposComissao(bool enable);
    virtual void GroupBoxComissaoEnter(Component* Sender);
    void HabilitaMoeda(double salesOrderId);
    void HabilitaPrePagamento();

    // ---- page "Produtos": the order's items (order_items.cpp) ----------------------------
    // Every post and delete of an item is written at once (committed by
    // itself), or left to the item dialog's save while one is running; the
    // grid obeys the user's insert, update and delete rights.
    // In FOB mode VALOR_UNITARIO := VALOR_UNITARIO_FOB + VALOR_FRETE; then
    // VALOR_TOTAL := QUANTIDADE x VALOR_UNITARIO. Nothing unless Q_Produto is
    // being inserted or edited.
    void CalculaTotalProdutoOrdem();
    // The production guard of an edited item (see order_items.cpp): a
    // quantity below what was produced is refused with a warning, the item's
    // changes cancelled and the post aborted.
    void ValidaQuantidadeProduzida(db::Dataset& DataSet);
    virtual void Q_ProdutoAfterOpen(db::Dataset& DataSet);
    virtual void Q_ProdutoNewRecord(db::Dataset& DataSet);
    virtual void Q_ProdutoBeforeInsert(db::Dataset& DataSet);
    virtual void Q_ProdutoBeforePost(db::Dataset& DataSet);
    virtual void Q_ProdutoAfterPost(db::Dataset& DataSet);
    virtual void Q_ProdutoAfterDelete(db::Dataset& DataSet);
    virtual void b_AdicionaProdutoClick(Component* Sender);  // "Inclui Item"
    virtual void SpeedButton8Click(Component* Sender);       // "Altera Item"
    virtual void b_ExcluiProdutoClick(Component* Sender);    // "Exclui Item"
    // The grid's product search (nothing while the order has a proforma).
    void PesquisaProdutoGrid();
    // The order row names a proforma (a non-zero ID_PROFORMA).
    bool proformaLinked() const;
    // Reopens the items for the order shown.
    void CarregaProdutos();
    // What the "Produtos" page loads the first time it is shown for the
    // order (nothing once it was loaded).
    void CarregaAbaProdutos();
    // Counts a running operation while it lives.
    class ScopedCount {
    public:
        explicit ScopedCount(int& counter) : counter_(counter) { ++counter_; }
        ~ScopedCount() { --counter_; }
        ScopedCount(const ScopedCount&) = delete;
        ScopedCount& operator=(const ScopedCount&) = delete;

    private:
        int& counter_;
    };
    // While the scope lives, posted and deleted items wait for the item
    // dialog's save, which writes them in its transaction.
    [[nodiscard]] ScopedCount itemDialogSave() { return ScopedCount(itemSaves_); }
    // While the scope lives, the item dialog (not the grid) changes the items:
    // the dialog's own rights apply.
    [[nodiscard]] ScopedCount itemDialogOpen() { return ScopedCount(itemDialogs_); }
    // The item dialog's label file for the current item, when the dialog
    // applied a template with one to this very item: written with its own
    // statement (inside the open transaction, if any), and the flag cleared.
    void writeTemplateLabelFile();
    // ---- page "Produção": companies and labels (production_page.cpp) -----------------------
    // Companies (Q_OrdemLinhaOP): the list takes no new rows (a silent
    // refusal); every change needs the update right.
    virtual void Q_OrdemLinhaOPBeforeInsert(db::Dataset& DataSet);
    virtual void Q_OrdemLinhaOPBeforeEdit(db::Dataset& DataSet);
    // The release rules of the posted row. Ticked: a row of the order for
    // the company unless the row's key is already in the table (new key from
    // QUELM_VEN.SQ_ORDEM_VENDA_LINHA_PRODUCAO, stored in the row). Unticked:
    // the row's key deleted, together with the company's distributed
    // production when the user agreed to remove it, in one transaction (the
    // running one, if any). A failure raises the database's message followed
    // by "Problemas ao inserir a Linha!" / "Problemas ao eliminar a Empresa!"
    // and aborts the post; a failed removal brings the tick back.
    virtual void Q_OrdemLinhaOPBeforePost(db::Dataset& DataSet);
    // The cached change leaves the list (its update object writes nothing).
    virtual void Q_OrdemLinhaOPAfterPost(db::Dataset& DataSet);
    virtual void Q_OrdemLinhaOPAfterCancel(db::Dataset& DataSet);
    // The "Liberado" box changed: unticking a company with distributed
    // production asks (".:: Confirmação ::.", Yes/No) whether to remove it;
    // any answer but Yes ticks the box again and aborts silently. Then the
    // row is posted.
    virtual void DbtvProducaoLIBERADOPropertiesEditValueChanged(Component* Sender);
    // Leaving either grid of the page posts a pending company row.
    virtual void cxGrdProducaoExit(Component* Sender);
    virtual void cxGrdEtiquetasExit(Component* Sender);
    // Display formats of the label list.
    virtual void Q_EtqOvAfterOpen(db::Dataset& DataSet);
    // Tick, untick or invert every label of the current label's production
    // line (all dates), with the grid's updates suspended; the current label
    // stays current when it still exists.
    virtual void b_SelecionarTodosEtqOVClick(Component* Sender);
    virtual void b_DesmarcarTodosEtqOvClick(Component* Sender);
    virtual void b_InverterSelecaoEtqOVClick(Component* Sender);
    // "Transferir": a pending tick posted; the label transfer form
    // TF_OrdemVendaExportacaoTransferenciaEtq created owned by this form,
    // given the order's id, shown modally and freed, also when it fails.
    virtual void btnTransfEtqOVClick(Component* Sender);

    // ---- page "Contra Marca": the order's counter-marks (counter_marks.cpp) ---------------
    // Add and change: the order row posted (pending) and put back into edit,
    // the "Produtos" page's first load, the produced-label guard, then the
    // dialog on a new counter-mark / the current row's; afterwards the list
    // reopened and expanded.
    virtual void AddContraMarcaClick(Component* Sender);
    virtual void AltContraMarcaClick(Component* Sender);
    // The guard, then the dialog's delete with its question; the list reopened.
    virtual void ExclContraMarcaClick(Component* Sender);
    // Refuses (error box, silent abort) while labels were produced for the order.
    void VerificaEtiquetasProduzidas(const char* message);
    // Reopens the counter-marks of the order and expands every group.
    void CarregaContraMarcas();
    virtual void Q_ContraMarcaAfterOpen(db::Dataset& DataSet);
    // A new counter-mark: its key, the order and the order's maxima.
    virtual void Q_ContraMarcaAfterInsert(db::Dataset& DataSet);
    // The rules of the counter-mark's items in the dialog (see counter_marks.cpp);
    // a refusal shows its error and aborts the post.
    virtual void Q_ContraMarcaBeforePost(db::Dataset& DataSet);

    // ---- the order's papers (order_documents.cpp) ------------------------------------------
    // Attachments ("Anexos" on the items page) and document models
    // ("Documentos") are written and committed at each post and delete
    // (writeChildRow); their grids obey the user's insert, update and delete
    // rights. Attached documents ("Documentos Anexos") are saved by their
    // dialog. Stored files are opened through TempQuelm (OpenStoredFile: base
    // name only, programs and scripts refused).
    // Reopen each list for the order shown.
    void CarregaAnexos();
    void CarregaDocumentos();
    void CarregaDocsAnexos();
    // The focused attached document's ANEXO written into TempQuelm under its
    // NOME_ARQUIVO and handed to the document opener. Nothing without a row.
    void AbreAnexo();
    // "Inclui Anexo": the grid focused and a row inserted (the order saved
    // and back in edit first when it is being inserted or edited).
    virtual void SpeedButton6Click(Component* Sender);
    // The file button of "Nome Arquivo": a .bmp or .jpg (exactly ".bmp",
    // ".jpg", ".BMP" or ".JPG"; else " Tipo de Arquivo inválido! " and
    // nothing stored) becomes the row's NOME_ARQUIVO, the row is posted and
    // the content written; the row is put back into edit in every case.
    virtual void loadAttachmentFile();
    // "Visualizar o Anexo": the row read again and its file opened.
    virtual void SpeedButton5Click(Component* Sender);
    // "Exclui Anexo": "Deseja excluir registro?" (Yes/No), Yes deletes.
    virtual void SpeedButton7Click(Component* Sender);
    // "Inclui Anexo" / "Exclui Anexo" of the document models (and the
    // pop-up's "Adiciona" / "Exclui").
    virtual void B_AdicionaDocumentoClick(Component* Sender);
    virtual void B_ExcluiDocumentoClick(Component* Sender);
    // The model search (search button of "Código" and F3): a model of the
    // user's document groups not yet chosen for the order.
    virtual void searchDocumentModel();
    // A typed model key (row being inserted or edited): stored, its MODELO
    // and TIPO looked up; no other check.
    virtual void validateDocumentModel(const std::string& typed);
    // The invoice documents form (TF_OrdemVendaExportacaoDocumentos), owned
    // by this form, shown modally and freed, also when it fails.
    virtual void B_ImprimeDocumentoClick(Component* Sender);
    // "Adicionar Documento" / "Alterar Documento" (also the grid's double
    // click), when enabled: the dialog on a new / the current row, then the
    // list reopened. "Excluir Documento", when enabled and the list has rows:
    // the dialog's delete with its question.
    virtual void btnAdicionarDocClick(Component* Sender);
    virtual void btnAlterarDocClick(Component* Sender);
    virtual void btnExcluirDocClick(Component* Sender);
    // A click on "Nome Arquivo" opens the document (AbreAnexo).
    virtual void grdDocsAnexosDBTableView1CellClick(Component* Sender, ui::GridColumn& Column);

    // ---- page "Financeiro": the order's discounts (order_discounts.cpp) -------------------------
    // Each discount is written at once after its post and delete
    // (writeChildRow); the grid obeys the user's insert, update and delete
    // rights, the discount editor checks its own.
    // Display formats of the value, the rate and the national value.
    virtual void Q_DescontoAfterOpen(db::Dataset& DataSet);
    // The defaults: key from QUELM_VEN.SQ_ORDEM_VENDA_DESCONTO, the order,
    // value 0, the rate of today of the order's currency (0 without one)
    // and the server's date.
    virtual void Q_DescontoAfterInsert(db::Dataset& DataSet);
    // The typed invoice number resolved within the order, then the typed
    // title number among the titles of the invoice's containers' sales
    // orders; either refusal shows its error and ends the post silently.
    virtual void Q_DescontoBeforePost(db::Dataset& DataSet);
    virtual void Q_DescontoAfterPost(db::Dataset& DataSet);
    // The grid's lookups of the invoice and the title (F3 clicks them).
    virtual void DTV_DescontoNUMERO_INVOICEPropertiesButtonClick(Component* Sender, int AButtonIndex);
    virtual void DTV_DescontoNUMERO_TITULOPropertiesButtonClick(Component* Sender, int AButtonIndex);
    // A typed value or rate is stored (the row put in edit) and the
    // national value follows.
    virtual void DTV_DescontoVALORPropertiesValidate(Component* Sender, std::string& DisplayValue,
                                                     std::string& ErrorText, bool& Error);
    virtual void DTV_DescontoVALOR_TAXA_CAMBIOPropertiesValidate(Component* Sender, std::string& DisplayValue,
                                                                 std::string& ErrorText, bool& Error);
    // The discount editor's NovoRegistro, AlteraRegistro (a current row) and
    // ExcluiRegistro with its question (a current row); the list is read
    // first when it is not open.
    virtual void b_AdicionaDescontoClick(Component* Sender);
    virtual void b_ModificaDescontoClick(Component* Sender);
    virtual void b_ExcluiDescontoClick(Component* Sender);
    // PopupMenu3's items act as their buttons while these are enabled.
    virtual void Adiciona2Click(Component* Sender);
    virtual void Modifica2Click(Component* Sender);
    virtual void Exclui2Click(Component* Sender);
    // Reopens the discounts of the order shown (rows not yet written are kept).
    void loadDiscounts();
    // VALOR_MOEDA_NACIONAL := VALOR x VALOR_TAXA_CAMBIO of the discount being
    // inserted or edited (nothing otherwise).
    void computeDiscountNationalValue();
    // The searches of a discount's invoice (the order's invoices) and title
    // (those of the order's invoice of that number): the chosen number, or
    // Null when the user cancels.
    Variant searchDiscountInvoice(const Variant& salesOrderId);
    Variant searchDiscountTitle(const Variant& salesOrderId, const Variant& invoiceNumber);
    // Writes a search's result into a field of the discount, putting it into
    // edit (or appending one to an empty list) first; nothing for Null.
    void pickIntoDiscount(const std::string& field, const Variant& chosen);
    // While the scope lives, the discount editor (not the grid) changes the
    // discounts: the editor's own rights apply.
    [[nodiscard]] ScopedCount discountDialogOpen() { return ScopedCount(discountDialogs_); }

    // ---- pages "Financeiro" and "Ordens Pagamento" (order_finance_pages.cpp) -----------------
    // The first showing of "Financeiro" for the order: the discounts, the
    // linked exchange contracts, the financial summary and the payables
    // reopened, then the contracts' balance shown.
    void loadFinancePage();
    // The balance of the linked contracts: the order's invoices' sale value
    // (the invoice list's footer; the list loaded first when it was not
    // loaded for the order) less VALOR_TOTAL_APLICADO; 0 for a total that
    // cannot be read.
    double linkedContractsBalance();
    // Every showing of "Ordens Pagamento": the payment orders reopened and
    // the summary captions followed by the current payment order's symbol.
    void loadPaymentOrdersPage();
    // Formats and the contract-number mask of the company.
    virtual void Q_ContratoCambioAfterOpen(db::Dataset& DataSet);
    virtual void Q_TitulosPagarJurosContratoAfterOpen(db::Dataset& DataSet);
    // The ten figures shown ",0.00 ".
    virtual void Q_ResumoFinanceiroAfterOpen(db::Dataset& DataSet);
    // The order's id and the current payment order bound (nothing without an
    // order row); their after-open formats.
    virtual void qryOPInvoiceBeforeOpen(db::Dataset& DataSet);
    virtual void qryOPInvoiceAfterOpen(db::Dataset& DataSet);
    virtual void qryInvoiceContratoBeforeOpen(db::Dataset& DataSet);
    virtual void qryInvoiceContratoAfterOpen(db::Dataset& DataSet);
    // A click on a payment order's cell, and any change of that grid's data,
    // reload what belongs to the current payment order.
    virtual void grdOrdensPagamentoDBTableView1CellClick(Component* Sender, ui::GridColumn& Column);
    virtual void grdOrdensPagamentoDBTableView1DataChanged(Component* Sender);
    // The record about to be focused in the invoice links (RecordInvoiceOP);
    // Left arrow closes it with its contracts, Right arrow opens it.
    virtual void grdInvoiceDBTableView1CanFocusRecord(Component* Sender, int ARecord, bool& AAllow);
    virtual void grdInvoiceDBTableView1KeyDown(Component* Sender, ui::Key& Key, ui::ShiftState Shift);

    // ---- invoice rows (invoice_rows.cpp) -----------------------------------------------------
    // The invoice editor (TF_OrdemVendaExportacaoDetalheInvoice of the
    // shipment forms), created with this form (FormCreate) and freed with it
    // (FormDestroy); nullptr when no creator is registered. These rules set
    // its number edit DBEdit3, invoicing-company edit DBEdit10 and lookup
    // button SpeedButton4.
    ui::Form* invoiceEditor = nullptr;
    // Display formats, and the edit masks of NUMERO_RE and NUMERO_SD from the
    // export parameters.
    virtual void Q_InvoiceAfterOpen(db::Dataset& DataSet);
    // The order saved (and back in edit) before its first invoice; refused
    // with "É necessário informar o importador!" while the order has no
    // importer (page "Venda", DBEdit4 focused, silent abort).
    virtual void Q_InvoiceBeforeInsert(db::Dataset& DataSet);
    // The defaults of a new invoice (commission of the order, id, zeros,
    // number, mode "M", invoicing company, customs broker, transport data of
    // the latest invoice or ports of the proforma) and DBEdit3 read-only with
    // automatic numbering.
    virtual void Q_InvoiceAfterInsert(db::Dataset& DataSet);
    // The row's three totals kept across the edit; the invoicing company
    // locked while a container of the invoice belongs to an invoiced sales
    // order.
    virtual void Q_InvoiceBeforeEdit(db::Dataset& DataSet);
    virtual void Q_InvoiceAfterEdit(db::Dataset& DataSet);
    // National value, transport mode, the automatic number of a new invoice,
    // the commission question and the agent and customs broker checks; a
    // refusal shows its message and ends the post silently.
    virtual void Q_InvoiceBeforePost(db::Dataset& DataSet);
    // The row written at once (writeChildRow).
    virtual void Q_InvoiceAfterPost(db::Dataset& DataSet);
    virtual void Q_InvoiceAfterDelete(db::Dataset& DataSet);
    // The grid's captions follow the new row's transport mode.
    virtual void Q_InvoiceAfterScroll(db::Dataset& DataSet);
    // Grid validations: the transport mode's text (and its code), and the
    // sale value (and the national value) of a row being edited.
    virtual void DTVInvoiceDESC_MODO_TRANSPORTEPropertiesValidate(Component* Sender, std::string& DisplayValue,
                                                                  std::string& ErrorText, bool& Error);
    virtual void DTVInvoiceVALOR_MOEDA_VENDAPropertiesValidate(Component* Sender, std::string& DisplayValue,
                                                               std::string& ErrorText, bool& Error);

    // ---- the invoices page (invoices_tab.cpp) --------------------------------------------------
    // "Inclui Item": the order saved (and back in edit); refused while the
    // order pays commission without an agent (information, silent abort);
    // then the invoice editor on a new row of Q_Invoice when the invoice level
    // is the grid's focused view, else the container editor on a new row of
    // Q_Container.
    virtual void b_adicionaClick(Component* Sender);
    // The page's first showing for the order: the invoices (with the FOB
    // switch), the transport captions, "Altera Item" only with invoices while
    // the integration forbids editing them, the containers and products.
    // Pending rows are kept.
    void CarregaInvoices();
    // "Altera Item": the editor of the focused level on its current row.
    // Without the external integration the order is saved (and back in edit)
    // first. With it, the editor's members are enabled or disabled from the
    // company's permissions as stored now (1 enables): the invoice editor's
    // by ZOZU_PERMITE_EDITAR_INVOICE, its four exchange-contract buttons by
    // ZOZU_PERMITE_EDITAR_CONTRATO, and its Parametro_ZOZU set, the order then
    // saved; the container editor's by ZOZU_PERMITE_EDITAR_CONTAINER, the
    // order not saved. The states stay until the next change sets them. The
    // products are reopened after a container change.
    virtual void b_modificaClick(Component* Sender);
    // "Exclui Item": refused without the delete right; after "Deseja excluir
    // registro?" the selected invoices or containers of the focused level
    // (the focused one when none is selected) are deleted and written in one
    // transaction, the invoice totals following; a refusal of the database
    // brings every row back and is raised. Nothing on the product level.
    virtual void b_excluiClick(Component* Sender);
    // The grid menu's items act as their buttons while these are enabled.
    virtual void Adiciona1Click(Component* Sender);
    virtual void Modifica1Click(Component* Sender);
    virtual void Exclui1Click(Component* Sender);
    // The record about to be focused in the invoice view (RecordInvoice).
    virtual void DTVInvoiceCanFocusRecord(Component* Sender, int ARecord, bool& AAllow);
    // Left arrow closes RecordInvoice (RecordContainer) with all its levels,
    // Right arrow opens it so; nothing without such a record.
    virtual void DTVInvoiceKeyDown(Component* Sender, ui::Key& Key, ui::ShiftState Shift);
    virtual void DTVContainerKeyDown(Component* Sender, ui::Key& Key, ui::ShiftState Shift);

    // ---- containers in the invoices grid (container_grid.cpp) ----------------------------------
    // The locks of the focused container's cells, in this order: the stuffing
    // date until the sales order is invoiced; warehouse, remittance note,
    // carrier and plate (with their lookup buttons) only for stuffing "T",
    // the remittance note and the products' shipped figures by the stored
    // products; the products' code, quantity and prices until invoiced; add
    // and delete by the integration's permissions; the container editor's
    // quantity column; the release buttons. Under the form's read-only mode
    // every lookup button of both levels, add, delete and the release
    // buttons stay disabled.
    virtual void Q_ContainerAfterScroll(db::Dataset& DataSet);
    // The release buttons follow the container about to be focused (any
    // failure disables both); a product row disables both.
    virtual void DTVContainerCanFocusRecord(Component* Sender, int ARecord, bool& AAllow);
    virtual void DTVContainerProdutoCanFocusRecord(Component* Sender, int ARecord, bool& AAllow);
    // The stuffing combo: the logistics cells locked or freed, the row posted at once.
    virtual void DTVContainerTIPO_ESTUFAGEMPropertiesChange(Component* Sender);
    // The lookups of the warehouse, the order's remittance notes to that
    // warehouse and the carrier (acting only while their buttons are
    // enabled; refused without the update right; a cancelled search changes
    // nothing).
    virtual void DTVContainerID_ARMAZEM_EXPORTACAOPropertiesButtonClick(Component* Sender, int AButtonIndex);
    virtual void DTVContainerNOTA_SAIDAPropertiesButtonClick(Component* Sender, int AButtonIndex);
    virtual void DTVContainerSEQUENCIAL_TRANSPORTADORAPropertiesButtonClick(Component* Sender, int AButtonIndex);
    // Typed codes: the warehouse's name; the remittance note cleared, or
    // shown as the chosen one; the carrier's name, refusing (message, silent
    // abort) an unknown carrier, one without entity or an inactive one.
    virtual void DTVContainerID_ARMAZEM_EXPORTACAOPropertiesValidate(std::string& DisplayValue);
    virtual void DTVContainerNOTA_SAIDAPropertiesValidate(std::string& DisplayValue);
    virtual void DTVContainerSEQUENCIAL_TRANSPORTADORAPropertiesValidate(std::string& DisplayValue);

    // ---- container products in the invoices grid (container_product_grid.cpp) -----------------
    // The product level edits its rows where the locks allow; a posted row
    // obeys the container products' rules (foundation/container_product_rules.h)
    // and is written at once by Upd_ContainerProduto (shipped figures of a
    // row of the sales order's company stored gross: the net figure shown
    // plus the other companies' transfers), or by the order's save that is
    // posting it.
    // The company search over every company; the product search over the
    // order's products (its exit follows); nothing when cancelled; refused
    // without the update right.
    virtual void DTVContainerProdutoCODIGO_EMPRESAPropertiesButtonClick(Component* Sender, int AButtonIndex);
    virtual void DTVContainerProdutoCODIGO_PRODUTOPropertiesButtonClick(Component* Sender, int AButtonIndex);
    // A typed company that does not exist is refused (".:: Advertência ::.",
    // "Empresa informada não foi localizada!" and "Informe uma empresa
    // válida." on a second line; the cell stays in editing).
    virtual void DTVContainerProdutoCODIGO_EMPRESAPropertiesValidate(std::string& DisplayValue);
    // A typed product: its description and key, BuscaDadosProduto, and the
    // sale prices of the order's items of it (Q_LocalizaItem).
    virtual void DTVContainerProdutoCODIGO_PRODUTOPropertiesValidate(std::string& DisplayValue);
    // The FOB price list drops down: the order's items of the row's product
    // (Q_LocalizaProduto).
    virtual void DTVContainerProdutoVALOR_UNITARIO_FOBPropertiesInitPopup(Component* Sender);
    // Unit, sale, FOB and freight prices of the current product row from the
    // first item of the order with its product code; nothing without one.
    void BuscaDadosProduto();

    // ---- release of containers (container_release.cpp) ------------------------------------------
    // The release buttons: hints and glyphs (Image1..Image4) for release or
    // undo by vSequencialPedido; expedition enabled for stuffing "L" or "A"
    // with no lot picked, invoicing for "T" or "A" without output invoice,
    // both only while Q_Container is open and never under the form's
    // read-only mode.
    void setaBotaoLiberarExpedicao(const Variant& vTipoEstufagem, const Variant& vIniciouExpedicao,
                                   const Variant& vNumeroNota, const Variant& vSequencialPedido);
    // Release for expedition, or its undo, of the focused container read
    // afresh (confirmation; errors shown after "Problemas ao ..."); the
    // currency lock follows.
    virtual void b_LiberarExpedicaoClick(Component* Sender);
    // Release for invoicing, or its undo, by the focused container's sales
    // order (the invoice's origin port required first; errors raised); the
    // currency lock follows.
    virtual void b_LiberarFaturamentoClick(Component* Sender);
    // Closes the order's expedition (server date and time, database user,
    // situation 1) or reopens it, by the button's caption.
    virtual void SpeedButton15Click(Component* Sender);

    // ---- container rows (container_rows.cpp) ---------------------------------------------------
    // The container editor (TF_OrdemVendaExportacaoDetalheContainer of the
    // shipment forms), created with this form (FormCreate) and freed with it
    // (FormDestroy); nullptr when no creator is registered. Its save runs,
    // inside its transaction, what follows the write of its container.
    ui::Form* containerEditor = nullptr;
    // The order saved (and back in edit) before its first container.
    virtual void Q_ContainerBeforeInsert(db::Dataset& DataSet);
    // The defaults of a new container: id, the current invoice, zeros,
    // stuffing "L" ("Local") and exchange "M".
    virtual void Q_ContainerAfterInsert(db::Dataset& DataSet);
    // The stuffing code from its text ("Local" clears the warehouse, the
    // remittance note, the carrier and the plate), the warehouse's required
    // fields, the indirect export's supplier, the carrier's and the
    // supplier's entities, validaCambio; a refusal shows its message and ends
    // the post silently, the row keeping what was typed.
    virtual void Q_ContainerBeforePost(db::Dataset& DataSet);
    // The row written with what follows it in one transaction: the
    // sea-freight apportionment (both switches on), the products of the
    // storage remittance note (a warehouse container without products) or
    // the products reopened, then the invoice's totals. Any failure rolls
    // all of it back, reverts the row and is raised. Inside a running save
    // (the order's or the container editor's) the save writes the row and
    // runs what follows it in its transaction.
    virtual void Q_ContainerAfterPost(db::Dataset& DataSet);
    // A container's products go with it, but not an item's shipping
    // criteria: refused, as the item's own delete is, while it has some.
    virtual void Q_ContainerBeforeDelete(db::Dataset& DataSet);
    // The deletion written at once (or left to a running save), then the
    // invoice's totals.
    virtual void Q_ContainerAfterDelete(db::Dataset& DataSet);
    // Display formats; the edit masks of the RE, SD and container numbers
    // from the export parameters (loaded first when closed).
    virtual void Q_ContainerAfterOpen(db::Dataset& DataSet);
    // Display formats of the shipped weights; the products grid's "Seq."
    // column only for transfer type "F".
    virtual void Q_ContainerProdutoAfterOpen(db::Dataset& DataSet);
    // The move and copy dialogs, shown modally; the menu items act only
    // while their buttons are enabled.
    virtual void b_MoverContainerClick(Component* Sender);
    virtual void b_CopiarContainerClick(Component* Sender);
    virtual void MoverContainer1Click(Component* Sender);
    virtual void CopiarContainer1Click(Component* Sender);
    // Refuses (warning "Atenção!  Para câmbio negociado é obrigatório
    // informar a data e o valor do câmbio! Por favor, verifique!", silent
    // abort) a row of DataSet with negotiated exchange ("N") but no exchange
    // date or a rate of 0.
    void validaCambio(db::Dataset& DataSet) override;
    // The container editor's reads of this form (foundation::ContainerEditorHost).
    db::Query& exportParameters() override { return Q_ParametroExportacao; }
    db::Query& containerProductCount() override { return find<db::Query>("Q_VerificaProduto"); }
    // What the container products' rules read of this form.
    Variant exportOrderId() const override;
    Variant exportOrderCompany() const override;
    Variant exportOrderLanguage() const override;
    Variant currentInvoiceId() const override;
    // The sale, national and freight values shown on the current invoice
    // row, computed from its stored containers (display values: nothing
    // writes them). Nothing without a current invoice.
    void RecalculaTotalInvoice() override;
    // The move and copy dialogs' reads of this form (foundation::ContainerTransferHost).
    db::Query& orderInvoices() override { return Q_Invoice; }
    db::Query& orderContainers() override { return Q_Container; }
    db::Query& orderContainerProducts() override { return Q_ContainerProduto; }
    Variant orderId() const override;
    // Fills the container editor's product rows from the current
    // container's storage remittance note: one posted row per item of the
    // note, with its totals, applied inside the open transaction (the caller
    // commits or rolls back). quelm::Exception without a container editor.
    void BuscaDadosProdutoNFRemessa();

    // ---- printing (order_print.cpp) --------------------------------------------------------
    // "&Imprimir": an order row being inserted or edited is saved (Grava: its
    // validation applies, a refusal prints nothing) and put back into edit;
    // then the order print dialog TF_OrdemVendaImpressao is created without
    // owner, shown modally and freed, also when it fails.
    virtual void B_ImprimirClick(Component* Sender);

    // ---- save, new order and integration queue (order_save.cpp) ---------------------------
    // "&Grava": the focus to DBEdit1 (the exit of the edit being left runs);
    // the pending child rows (invoices, containers, container products,
    // discounts, production companies) posted; for an edited order whose
    // inclusion in the queue was integrated and that has no update pending,
    // an update row; then the base save, which writes all of it with the
    // order in one transaction, and the form closes. Any failure rolls the
    // whole save back and leaves the form open in edit with what was typed.
    void B_GravaClick(Component* Sender) override;
    // "&Novo": the focus to DBEdit1; the pending invoice, container,
    // container product and discount rows posted; the base "&Novo" (saves as
    // Grava does, starts a new order, shows the form again); the category
    // and type choices enabled and their handlers run.
    void B_NovoClick(Component* Sender) override;
    // "&Sair": the focus to DBEdit1, then the base close (which asks to save
    // a changed order).
    void B_SairClick(Component* Sender) override;
    // "Integrar ZOZU": refused with "Informe o tipo exportação!" while no
    // export type is chosen; otherwise the order is saved, put back into edit
    // and its inclusion row written at once; the button is disabled.
    virtual void B_Integrar_ZOZUClick(Component* Sender);
    // True when no update of the order is pending in the queue (any company).
    bool FilaSemAtualizacaoPendente(double salesOrderId);
    // Saves the order as the base does, writing with it, in the same
    // transaction, the child rows and queue row still pending; on failure
    // everything is rolled back, the pending rows stay pending (a queue row
    // is dropped) and the order row is back in edit.
    void Grava() override;
    // After post and after delete of a written child row: the change is
    // written at once (applied and committed), or left to the save that is
    // posting it. A failed write reverts the change and is raised.
    void writeChildRow(db::Dataset& DataSet);
    // A new queue row: the inclusion values of the current order ("I", "P");
    // a failure to fill it is shown as an error dialog and ends the
    // operation silently.
    virtual void Q_Integracao_ZOZUAfterInsert(db::Dataset& DataSet);
    // The row written at once (unless a save is writing it), and the header
    // labels showing its status (in its colour) and type.
    virtual void Q_Integracao_ZOZUAfterPost(db::Dataset& DataSet);
    // The status label's colour follows the row read.
    virtual void Q_Integracao_ZOZUAfterOpen(db::Dataset& DataSet);

    // ---- lifecycle ---------------------------------------------------------------------------
    void FormCreate(Component* Sender) override;
    void FormShow(Component* Sender) override;
    void FormActivate(Component* Sender) override;
    void FormClose(Component* Sender, ui::CloseAction& Action) override;
    virtual void FormDestroy(Component* Sender);
    // The base's delete of the order; its released companies go with it
    // (OnCommit), in the delete's transaction.
    void ExcluiRegistro(db::Query& MTable, bool Pergunta, ui::ModalResult Retorno = ui::ModalResult::None) override;

    // The order row (MainTable); quelm::Exception when none is set.
    db::Query& order() const;
    // A field of the order row.
    db::Field& orderField(const std::string& name) const;
    // The order row is being edited or inserted.
    bool orderEditing() const;
    // Writes a field of the order row while it is being edited or inserted,
    // when the value differs from the field's (nothing otherwise).
    void setOrderField(const std::string& field, const Variant& value);

private:
    // While positive, posted child rows and queue rows wait for the save.
    int deferWrites_ = 0;
    // While positive, the item dialog's save writes the items / the dialog is open.
    int itemSaves_ = 0;
    int itemDialogs_ = 0;
    bool postingOrder_ = false;  // the "Produtos" page is posting the order row
    void bindItemHandlers();
    // The production page (production_page.cpp).
    void bindProductionPage();
    void unbindProductionPage();
    enum class LabelMark { Tick, Untick, Invert };
    void markLabelsOfLine(LabelMark mark);
    // The company whose distributed production goes with the removal of its
    // row being posted (Null: none).
    Variant distributionToRemove_;
    // The order ExcluiRegistro is deleting, while it runs.
    Variant orderBeingDeleted_;
    // A company row that the order's save posted, as it stood before: given
    // back pending when the save fails.
    struct PendingCompanyRow {
        db::Bookmark row;
        Variant released, distributionToRemove;
    };
    std::optional<PendingCompanyRow> companyRowInSave_;
    // Removes the released companies of the order when it is not stored (a
    // new order left unsaved, or one just deleted): nothing names it then.
    void removeCompaniesOfMissingOrder(const Variant& salesOrderId);
    // Inside the save's transaction: posts a pending company row (its
    // release rules run there).
    void postCompanyRowInSave();
    // After the save: success forgets the row, failure puts it back pending.
    void finishCompanyRowInSave(bool written);
    void bindPurchaseOrderTab();
    void unbindPurchaseOrderTab();
    // The company links existing purchase orders (INFORMAR_ORDEM_COMPRA 1).
    bool purchaseOrdersLinkedByNumber() const;
    // The purchase order forms for this order, running operation (on the
    // purchase order year/number for a change or a delete).
    void openPurchaseOrderForms(foundation::PurchaseOrderOperation operation, const Variant& year,
                                const Variant& number);
    void bindCounterMarkHandlers();
    void bindDocumentHandlers();
    void unbindDocumentHandlers();
    // B_ImprimeDocumento enabled only while the order has document models.
    void enablePrintDocument();
    void unbindCounterMarkHandlers();
    // The grid's change of an item is refused (with the base's message)
    // when the user lacks the right; the item dialog checks its own.
    void checkGridRight(bool insert, bool update, bool remove);
    // The item's VALOR_TOTAL := QUANTIDADE x VALOR_UNITARIO, exactly.
    void setItemTotal(db::Dataset& item);
    class DeferWrites;

    // The child datasets whose rows the save writes.
    std::vector<db::Query*> childrenWritten();
    void bindSaveHandlers();
    // Posts the datasets that are in edit or insert state.
    void postPending(const std::vector<db::Query*>& datasets);
    // The save's update row is due: see B_GravaClick.
    bool updateDue();
    // Inserts and posts a queue row of the order of type tipo.
    void insertQueueRow(const std::string& tipo);
    // Drops a queue row that was not written and shows the stored one.
    void discardQueueRow();
    void showQueueStatus(const std::string& status, const std::string& tipo);
    // Reads the order's latest queue row again (the header labels follow it).
    void showWrittenRow();

    // The currency stays frozen while a container of the order was released
    // and invoiced, whatever the proforma lock says.
    bool currencyFrozen_ = false;

    void bindHandlers();
    // The standard-text picks, the registers' buttons and "Copia Itens".
    void bindTextPicks();
    void bindInvoiceHandlers();
    // The invoices page (invoices_tab.cpp).
    void bindInvoicesTab();
    int RecordInvoice = -1, RecordContainer = -1, RecordInvoiceOP = -1;
    // The money pages' handlers (order_discounts.cpp, order_finance_pages.cpp).
    void bindDiscountHandlers();
    void bindFinanceHandlers();
    void unbindFinanceHandlers();
    // While positive, the discount editor is open.
    int discountDialogs_ = 0;
    foundation::RecordEditorCommands& requireContainerEditor();
    void saveOrderAndEditAgain();
    // Focuses the grid; true when its invoice level is the focused view.
    bool focusInvoiceGrid();
    void reopenContainerProducts();
    // The containers' columns, locks and lookups; the release buttons.
    void bindContainerGrid();
    void bindContainerRelease();
    ui::GridColumn& containerColumn(const std::string& name) const;
    ui::GridColumn& productColumn(const std::string& name) const;
    // Warehouse, remittance note and carrier (with the plate) editable and
    // grey with their buttons enabled, or read-only in the normal style.
    void lockContainerLogistics(bool warehouse, bool remittanceNote, bool carrier);
    // True while the form shows its row read-only (a user without the update
    // right): nothing on the container and product levels may change a row.
    bool containerLevelsReadOnly() const { return readOnlyRecorded(); }
    // Every lookup button of both levels, add, delete and the release
    // buttons disabled (the read-only mode).
    void lockContainerLevelsForReading();
    int storedProductCount();
    void editContainerRow();
    // A container lookup's target: the code column written with the search's
    // result and the column showing its description (read by BuscaValor).
    struct ContainerPickTarget {
        const char* codeField;
        const char* shownField;
        const char* table;
        const char* column;
        const char* keyColumn;
    };
    // Writes a search's result (nothing when it is empty: a cancelled search).
    void pickIntoContainer(const Variant& chosen, const ContainerPickTarget& target);
    // Q_Container read again for the order, on the container, its locks applied.
    void reloadContainers(const Variant& containerId);
    // The focused container without its sales order, posted, its locks applied.
    void clearSalesOrder();
    // Deletes the view's selected rows of rows and writes them, with what
    // follows a container's deletion, in one transaction (order_save.cpp).
    void deleteSelectedRows(ui::TableView& view, db::Query& rows);
    // The product level's rules, columns and price lists (container_product_grid.cpp).
    std::unique_ptr<foundation::ContainerProductRules> containerProductRules_;
    void bindContainerProductGrid();
    void unbindContainerProductGrid();
    // Inside the order's save: the product rows it posted written with what
    // follows them; afterwards taken as stored, or left pending on failure.
    void writeContainerProductsInSave();
    void finishContainerProductsInSave(bool written);
    // The container rules (container_rows.cpp).
    void bindContainerHandlers();
    void unbindContainerHandlers();
    // A written container whose follow-up steps wait for the running save.
    struct ContainerFollowUp {
        Variant containerId, invoiceId;
        bool deleted = false;
    };
    std::vector<ContainerFollowUp> containerFollowUps_;
    // Runs the waiting follow-up steps inside the save's transaction.
    void runContainerFollowUps();
    // After a save: drops the fill's rows of a failed one, or takes them as stored.
    void finishContainerFollowUps(bool written);
    void followContainerWrite(const Variant& containerId);
    void recalculateInvoiceTotals(const Variant& invoiceId) override;
    ui::FormPtr<ui::Form> containerEditorForm_, moveContainerDialog_, copyContainerDialog_;
    void createContainerEditor();
    void releaseContainerEditor();
    void showContainerDialog(ui::Form* dialog, const char* formClass);
    void unbindInvoiceHandlers();
    ui::FormPtr<ui::Form> invoiceEditorForm_;
    void createInvoiceEditor();
    void releaseInvoiceEditor();
    // The invoice editor's commands; quelm::Exception when there is none.
    foundation::RecordEditorCommands& requireInvoiceEditor();
    // The invoice rules' reads and steps (invoice_rows.cpp).
    void copyLatestTransport(db::Dataset& invoice);
    void drawInvoiceNumber(db::Dataset& invoice);
    void confirmCommission(db::Dataset& invoice);
    void checkInvoiceParties(db::Dataset& invoice);
    void lockInvoicingCompany(db::Dataset& invoice);
    // "C" or "S" as the category choice shows it (the row's value when none).
    std::string chosenCategory() const;
    std::string chosenType() const;
    int parameter(const std::string& column) const;
    void applyFobColumns();
    void applyIntegration();
    void prepareTempFolder();
    void reopen(db::Query& query, const std::vector<std::pair<std::string, Variant>>& params);
    void showAddress(const std::string& groupName);
    void loadSuggestions(const std::string& column, ui::DBComboBox& list);
    [[noreturn]] void proformaRefused(const std::string& message);
};

// The global instance (created by the list form, released with it).
extern TF_OrdemVendaExportacaoDetalhe* F_OrdemVendaExportacaoDetalhe;

}  // namespace quelm::export_order
