#pragma once
// TF_OrdemVendaExportacaoDetalheContainer ("Detalhes Container"): the
// container editor, a record editor of one row of the order detail's
// Q_Container. The detail creates it once with itself, attaches itself as
// the editor's host (export parameters, stored-product count, exchange
// check) and opens it with NovoRegistro for a new container or
// AlteraRegistro for the current one. "&Grava" posts the row into
// Q_Container, which runs the container rows' defaults and checks, and
// writes it with what follows it (the detail's OnCommit) in one
// transaction.
//
// Besides the container's header the editor holds five lists of the
// container, one per tab: its products (Q_ContainerProduto, also filled by
// the detail from a storage remittance note), the shipping observation,
// the sanitary certificates, the entry notes of an indirect export and the
// shipping marks. The certificates, notes and marks are written at once,
// each post or delete by itself; a new container is saved first so that
// they always refer to a stored container.
//
// Every showing re-reads the lists for the container and sets what may be
// edited from the export parameters, the stuffing type, the exchange, the
// container's release and its shipping order (see FormShow).
//
// The product rows obey the container products' rules
// (foundation/container_product_rules.h), bound to Q_ContainerProduto's own
// events; they are added, changed and deleted through the product dialog
// (TF_OrdemVendaExportacaoDetalheContainerProduto), made with the editor.
#include <string>

#include "foundation/container_product_rows.h"
#include "foundation/forms/detail_grid5.h"
#include "platform/data_controls/linked_data_source.h"
#include "platform/db/query.h"
#include "platform/db/update_object.h"
#include "platform/ui/button.h"
#include "platform/ui/check_box.h"
#include "platform/ui/date_edit.h"
#include "platform/ui/db_edit.h"
#include "platform/ui/grid_control.h"
#include "platform/ui/label.h"
#include "platform/ui/menu.h"
#include "platform/ui/page_control.h"
#include "platform/ui/panel.h"
#include "platform/ui/radio.h"
#include "platform/ui/table_view.h"

namespace quelm::export_shipment {

class TF_OrdemVendaExportacaoDetalheContainerProduto;

inline constexpr const char* kContainerEditorCaption = "Detalhes Container";

class TF_OrdemVendaExportacaoDetalheContainer : public foundation::TF_DetailGrid5,
                                                 public foundation::ContainerProductRows {
public:
    explicit TF_OrdemVendaExportacaoDetalheContainer(Component* owner = nullptr,
                                                      std::string name = "F_OrdemVendaExportacaoDetalheContainer");
    ~TF_OrdemVendaExportacaoDetalheContainer() override;

    // ---- header (Panel1, on DS_Container) -----------------------------------------------
    ui::Panel& Panel1;
    ui::DBEdit& DBEdit1;                // "No. Container": NUMERO_CONTAINER
    ui::DBDateEdit& cxDBDateEdit1;      // "Data Estufagem": DATA_CARREGAMENTO
    ui::DBRadioGroup& rgTipoEstufagem;  // "Tipo Estufagem": TIPO_ESTUFAGEM "Local" L, "Armazem" T, "Ambos" A
    ui::DBEdit& DBEdit2;                // ID_ARMAZEM_EXPORTACAO
    ui::SpeedButton& SpeedButton1;      // warehouse search (also F3 in DBEdit2)
    ui::DBText& DBText1;                // DESCRICAO_ARMAZEM
    ui::Label& lblTransportadora;       // "Transportadora"
    ui::DBEdit& DBEdit4;                // SEQUENCIAL_TRANSPORTADORA
    ui::SpeedButton& SpeedButton2;      // carrier search (also F3 in DBEdit4)
    ui::DBText& DBText2;                // RAZAO_SOCIAL_TRANSPORTADORA
    ui::DBEdit& DBEdit5;                // "Placa Veículo": PLACA_VEICULO, upper case
    ui::DBEdit& DBEdit6;                // "Lacre": LACRE
    ui::DBEdit& DBEdit12;               // "Lacre SIF": LACRE_SIF
    ui::DBRadioGroup& rgCambio;         // "Câmbio": CAMBIO "Negociado" N, "Movimentação Índice" M
    ui::DBDateEdit& cxDBDateEdit2;      // "Câmbio Faturamento": DATA_TAXA_CAMBIO
    ui::DBEdit& DBEdit8;                //   VALOR_TAXA_CAMBIO
    ui::DBEdit& DBEdit13;               // "Número RIEX": NUMERO_RIEX
    ui::Label& lblFrete;                // "Frete"
    ui::DBEdit& DBEdit9;                //   VALOR_FRETE
    ui::DBEdit& DBEdit14;               // "Valor Seguro": VALOR_SEGURO
    ui::Label& lblTituloPagar;          // "Título Pagar"
    ui::DBText& DBText3;                //   NUMERO_TITULO
    ui::Label& lblVencimento;           // "Vencimento"
    ui::DBText& DBText4;                //   DATA_VENCIMENTO
    ui::Label& lblFreteCompanhia;       // "Frete Companhia", or the transport mode's freight
    ui::DBEdit& DBEdit15;               //   FRETE_COMPANHIA
    ui::DBEdit& DBEdit16;               // "Health Certificate": MARCA
    ui::DBCheckBox& DBCheckBox1;        // "Faturamento Antecipado": FATURAMENTO_ANTECIPADO
    ui::DBCheckBox& DBCheckBox2;        // "Destaca Valores no DANFE": DESTACA_FRETE_SEGURO_NOTA
    ui::GroupBox& GroupBox1;            // "Faturamento": the shipping order's note and load, read-only

    // ---- lists -----------------------------------------------------------------------
    ui::PageControl& PageControl1;
    ui::TabSheet& TabSheet1;            // "Produtos"
    ui::SpeedButton& b_adiciona;        // "Inclui Item"
    ui::SpeedButton& b_modifica;        // "Altera Item"
    ui::SpeedButton& b_exclui;          // "Exclui Item"
    ui::GridControl& cxGrdProdutos;
    ui::BandedTableView& DBTVContainerProdutoDetalhe;
    ui::TabSheet& TabSheet2;            // "Observação Expedição": DBMemo1 OBSERVACAO_EXPEDICAO
    ui::TabSheet& TabSheet3;            // "Certificados"
    ui::SpeedButton& btnAdicionaCertificado;
    ui::SpeedButton& btnExcluiCertificado;
    ui::GridControl& grdCertificado;
    ui::TableView& DBTVCertificado;
    ui::TabSheet& TabSheet4;            // "Exportação Indireta"
    ui::DBCheckBox& DBCheckBox3;        // "Exportação Indireta": EXPORTACAO_INDIRETA
    ui::Label& lblFornecedor;           // "Fornecedor"
    ui::DBEdit& DBEdit11;               //   CODIGO_FORNECEDOR_IND
    ui::SpeedButton& SpeedButton3;      //   supplier search (also F3 in DBEdit11)
    ui::DBText& DBText10;               //   RAZAO_FORNECEDOR_IND
    ui::GroupBox& GroupBox2;            // "Notas Fiscais Referenciadas"
    ui::SpeedButton& btnAdicionaNota;
    ui::SpeedButton& btnExcluiNota;
    ui::GridControl& grdNotas;
    ui::TableView& DBTVNotas;           // read-only
    ui::TabSheet& tabShiping;           // "Shipping Marks"
    ui::SpeedButton& btnAdicionaShiping;
    ui::SpeedButton& btnExcluiShiping;
    ui::GridControl& grdShiping;
    ui::TableView& DBTVShiping;
    // The lists' menus: "&Adiciona" (Ins) and "&Exclui" (Ctrl+Del) act as
    // the list's buttons; "&Modifica" is hidden and disabled.
    ui::PopupMenu& PopupMenuCertificado;
    ui::PopupMenu& PopupMenuNotas;
    ui::PopupMenu& PopupMenuShiping;

    // ---- data ------------------------------------------------------------------------
    // The edited container (its dataset is the MainTable an entry operation gives).
    data_controls::LinkedDataSource& DS_Container;
    // The container's products (:id_container): the rows of a container not
    // released for expedition, or of its shipping order once released.
    db::Query& Q_ContainerProduto;
    db::UpdateObject& Upd_ContainerProdutoDetalhe;
    data_controls::LinkedDataSource& DS_ContainerProduto;
    db::Query& Q_ContainerCertificado;  // :id_container
    data_controls::LinkedDataSource& DS_ContainerCertificado;
    db::Query& Q_ExportIndireta;        // :id_container
    data_controls::LinkedDataSource& DS_ExportIndireta;
    db::Query& Q_ShipingMarks;          // :id_container
    data_controls::LinkedDataSource& DS_ShipingMarks;
    db::Query& Q_TituloPagar;           // :id_container
    db::Query& Q_Consulta_Pedido;       // :id_container
    db::Query& Q_DescricaoLocal;        // "L" "Local", "A" "Armazem"
    data_controls::LinkedDataSource& DS_DescricaoLocal;

    // ---- entry (the data controls are bound to MTable, then the base's operation) ----
    void NovoRegistro(db::Query& MTable) override;
    void AlteraRegistro(db::Query& MTable) override;

    // ---- what the order detail asks of the editor -------------------------------------
    db::Query& openContainerProducts(const Variant& containerId) override;
    // The four totals of the product row being inserted or edited, not
    // rounded (foundation::ContainerProductRules::CalculaTotalProduto).
    void CalculaTotalProduto() override;
    void attachHost(foundation::ContainerEditorHost* host) override { host_ = host; }
    foundation::ContainerProductRules& productRules() override { return productRules_; }

    // ---- the product rows (container_editor_products.cpp) ------------------------------
    // The production sequence of a company in a container, and the current
    // product row's sequence set by it (foundation::ContainerProductRules).
    int SugereSequenciaEmpresa(double idContainer, double codigoEmpresa);
    void setaSequenciaEmbarque();
    // The product dialog, created with the editor (FormCreate) and freed with it.
    TF_OrdemVendaExportacaoDetalheContainerProduto& productDialog() const;
    // The order detail the editor is attached to; quelm::Exception when none.
    foundation::ContainerEditorHost& orderDetail() const;
    // The container row being edited (MainTable); quelm::Exception when none.
    db::Query& productContainer() const;
    // The product dialog's opening state: containerLiberadoExpedicao by the
    // shipping order, the customer description, "Grava" and both menus by
    // the external integration, Parametro_ZOZU.
    void prepareProductDialog();
    // "Inclui Item": a container being inserted saved first (and back in
    // edit); the dialog on a new product row; the list read again.
    virtual void b_adicionaClick(Component* Sender);
    // "Altera Item" and a double click on the grid: the dialog on the
    // current product row; the list read again on that row when it still exists.
    virtual void b_modificaClick(Component* Sender);
    virtual void DBTVContainerProdutoDetalheDblClick(Component* Sender);
    // "Exclui Item": the dialog's delete of the current product row, with its question.
    virtual void b_excluiClick(Component* Sender);
    void FormCreate(Component* Sender) override;

    // ---- handlers ------------------------------------------------------------------------
    // The sixteen steps of a showing (the base's focus first).
    void FormShow(Component* Sender) override;
    // The base close; then a container marked as indirect export without
    // entry notes is refused (error box, the editor stays open).
    void FormClose(Component* Sender, ui::CloseAction& Action) override;
    // Focus to the number, a pending shipping mark (and certificate) posted,
    // then the base's save and close.
    void B_GravaClick(Component* Sender) override;
    // The exchange check on the container row, then the base's close.
    void B_SairClick(Component* Sender) override;
    virtual void rgTipoEstufagemClick(Component* Sender);
    virtual void rgCambioClick(Component* Sender);
    virtual void SpeedButton1Click(Component* Sender);
    virtual void DBEdit2Exit(Component* Sender);
    virtual void SpeedButton2Click(Component* Sender);
    virtual void DBEdit4Exit(Component* Sender);
    virtual void SpeedButton3Click(Component* Sender);
    virtual void DBEdit11Exit(Component* Sender);
    virtual void btnAdicionaCertificadoClick(Component* Sender);
    virtual void btnExcluiCertificadoClick(Component* Sender);
    virtual void DBCheckBox3Click(Component* Sender);
    virtual void btnAdicionaNotaClick(Component* Sender);
    virtual void btnExcluiNotaClick(Component* Sender);
    virtual void btnAdicionaShipingClick(Component* Sender);
    virtual void btnExcluiShipingClick(Component* Sender);
    // The editor's menu items click the product buttons when those are enabled.
    virtual void Adiciona1Click(Component* Sender);
    virtual void Exclui1Click(Component* Sender);

    // ---- rules ---------------------------------------------------------------------------
    // The stuffing-type rule: the warehouse and carrier controls, the
    // stuffing text, the "Quantidade" and "Expedir" columns.
    void aplicaTipoEstufagem();
    // The exchange rule: exchange date and rate by the exchange, the
    // release and the shipping order's situation.
    void aplicaCambio();
    // Add and delete of products only while the container has neither
    // output note nor remittance note nor shipping order (nor an external
    // integration that forbids changing containers).
    void aplicaRegraBotoesProduto();
    // Gives the container's product rows without id an id each (rows of the
    // same product, company and shipping place share one, as do their
    // criteria), all or none; then the list is read again.
    void corrigeProdutosSemId();

private:
    foundation::ContainerEditorHost* host_ = nullptr;
    // The rules of Q_ContainerProduto's rows; a new row goes to the edited container.
    foundation::ContainerProductRules productRules_{
        [this] { return host_; },
        [this] { return MainTable && MainTable->active() ? MainTable->fieldByName("ID_CONTAINER").value() : Variant::null(); }};
    TF_OrdemVendaExportacaoDetalheContainerProduto* productDialog_ = nullptr;
    void bindProductCommands();

    foundation::ContainerEditorHost& host() const;
    db::Query& container() const;
    int parameter(const char* column) const;
    Variant containerId() const;
    bool containerEditing() const;
    // Saves the container row (the base's Grava) and puts it back in edit.
    void saveContainerAndEdit();
    void reopenList(db::Query& list);
    void setEditable(ui::Control& control, bool editable);
    // A choice clicked is written into the row at once, before the rules
    // write other fields of the row.
    void writeChoice(ui::DBRadioGroup& choice, const char* field);
    void fitProductBands();
    void showQuantityColumn();
    bool exchangeRowInvoiced();
    void enableIndirectExport(bool enabled);
    void followNotesSupplierRule();
    bool askDelete();
    void lookupExit(const char* codeField, const char* descriptionField, const char* table, const char* column,
                    const char* key, const char* inactiveMessage);
    void declareLayout();
    void declareLists();
    void declareProducts();
    void bindHandlers();
};

// The global instance (created by the order detail, freed with it).
extern TF_OrdemVendaExportacaoDetalheContainer* F_OrdemVendaExportacaoDetalheContainer;

}  // namespace quelm::export_shipment
