#pragma once
// TF_OrdemVendaExportacaoDetalheContainerProduto ("Item do Container"): the
// record editor of one product row of a container, a row of the container
// editor's Q_ContainerProduto, whose controls it binds through the editor's
// DS_ContainerProduto. The container editor creates it once (owner: the
// editor), prepares its opening state before each opening and opens it with
// NovoRegistro or AlteraRegistro on its product rows.
//
// Its lookups offer the export order's items only; with prices kept to the
// order's (PERMITE_ALTERAR_VLR_CONTAINER 0) a typed price that is not one of
// them is refused; the row's totals follow quantity and discount; and
// "&Critérios Expedição" saves the row and leads to its shipping criteria.
//
// A save ("&Grava", "&Novo", the criteria step) is one transaction: the
// row's checks (the container products' rules), its write, the sea-freight
// apportionment and the invoice's totals; any failure rolls all of it back
// and leaves the row in edit with what was typed.
#include <string>

#include "foundation/forms/detail_grid5.h"
#include "platform/db/query.h"
#include "platform/ui/button.h"
#include "platform/ui/db_edit.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/radio.h"

namespace quelm::export_shipment {

class TF_OrdemVendaExportacaoDetalheContainer;

inline constexpr const char* kContainerProductDialogCaption = "Item do Container";

class TF_OrdemVendaExportacaoDetalheContainerProduto : public foundation::TF_DetailGrid5 {
private:
    TF_OrdemVendaExportacaoDetalheContainer& editor_;

public:
    TF_OrdemVendaExportacaoDetalheContainerProduto(Component* owner, TF_OrdemVendaExportacaoDetalheContainer& editor,
                                                   std::string name = "F_OrdemVendaExportacaoDetalheContainerProduto");
    ~TF_OrdemVendaExportacaoDetalheContainerProduto() override;

    // ---- controls (on the editor's DS_ContainerProduto) ----------------------------------
    ui::SpeedButton& B_CriteriosExpedicao;  // "&Critérios Expedição"
    ui::Panel& pnlDados;
    ui::DBEdit& edtCodigoEmpresa;           // "Empresa": CODIGO_EMPRESA
    ui::SpeedButton& btnEmpresa;            //   company search (also F3)
    ui::DBText& txtRazaoSocialEmpresa;      //   RAZAO_SOCIAL_EMPRESA
    ui::Panel& pnlSequencia;                // only for transfer type "F"
    ui::DBEdit& edtSequencia;               // "Sequência": SEQUENCIAL_ITEM_PEDIDO
    ui::DBEdit& edtCodigoProduto;           // "Produto": CODIGO_PRODUTO
    ui::SpeedButton& btnProduto;            //   product search (also F3)
    ui::DBText& txtDescricaoProduto;        //   DESCRICAO_PRODUTO
    ui::DBEdit& edtDescricaoCliente;        // "Descrição do Produto no Cliente": DESCRICAO_CLIENTE
    ui::DBRadioGroup& rgTipoUnidade;        // "Unidade": "Peso" P, "Unidade" U; read-only
    ui::DBRadioGroup& rgLocalExpedicao;     // "Local Expedição": "Local" L, "Armazem" A
    ui::GroupBox& gbEstufado;               // "Estufado"
    ui::DBEdit& edtQuantidadeExpedido;      //   "Und": QUANTIDADE_EXPEDIDO
    ui::DBEdit& edtPesoExpedido;            //   "Peso": PESO_EXPEDIDO
    ui::DBEdit& edtQuantidade;              // "Quantidade": QUANTIDADE
    ui::DBEdit& edtValor;                   // "Vlr Venda Unitário": VALOR
    ui::SpeedButton& btnValor;              //   sale price search (also F3)
    ui::Panel& pnlFOB;                      // only with the FOB base
    ui::DBEdit& edtValorUnitarioFOB;        //   "Vlr FOB Unitário": VALOR_UNITARIO_FOB
    ui::SpeedButton& btnValorFOB;           //   FOB price search (also F3)
    ui::DBEdit& edtValorFrete;              //   "Vlr Frete": VALOR_FRETE
    ui::DBEdit& edtValorDesconto;           // "Vlr Desconto Unitário": VALOR_DESCONTO_TRANSFERENCIA
    ui::GroupBox& gbVenda;                  // "Venda"
    ui::DBEdit& edtValorTotal;              //   "Valor Total": VALOR_TOTAL, read-only
    ui::GroupBox& gbVendaTransferencia;     // "Venda (Descontos Transferência)"
    ui::DBEdit& edtValorTotalTransferencia; //   "Valor Total": VALOR_TOTAL_TRANSFERENCIA, read-only
    ui::Panel& pnlTotaisFOB;                // "Valor Total(FOB)", only with the FOB base
    ui::DBEdit& edtValorTotalFOB;           //   VALOR_TOTAL_FOB, read-only
    ui::DBEdit& edtValorTotalFOBTransferencia;  // VALOR_TOTAL_FOB_TRANSFERENCIA, read-only

    // ---- set by the container editor before each opening -------------------------------
    // The container has a shipping order: identity, quantities and prices locked.
    bool containerLiberadoExpedicao = false;
    // The company's UTILIZA_INTEGRACAO_ZOZU; 1 keeps the criteria button available.
    double Parametro_ZOZU = 0;

    // ---- rules ---------------------------------------------------------------------------
    // The controls by the container's notes, its stuffing text and Parametro_ZOZU.
    void habilitaCampos();
    // Identity, quantities, prices and "Novo" locked (customer description,
    // FOB price search and criteria button left as they are).
    void desabilitarCampos();
    // The container products' price check (see ContainerProductRules).
    static bool verificaValorCampoOVItem(double idOV, const std::string& codProduto, const std::string& campo,
                                         const Variant& valor);

    // ---- the record editor's operations -------------------------------------------------
    // The save as one transaction with what follows the row's write.
    void Grava() override;
    // The delete the same way (the container editor's "Exclui Item").
    void ExcluiRegistro(db::Query& MTable, bool Pergunta,
                        ui::ModalResult Retorno = ui::ModalResult::None) override;
    void FormCreate(Component* Sender) override;
    // The eleven steps of a showing (the base's focus first).
    void FormShow(Component* Sender) override;

    // ---- handlers ------------------------------------------------------------------------
    virtual void edtCodigoEmpresaExit(Component* Sender);
    virtual void edtCodigoProdutoExit(Component* Sender);
    virtual void edtValorExit(Component* Sender);
    virtual void edtValorUnitarioFOBExit(Component* Sender);
    // Quantity and discount: the row's totals.
    virtual void edtQuantidadeExit(Component* Sender);
    virtual void edtValorDescontoExit(Component* Sender);
    virtual void btnEmpresaClick(Component* Sender);
    virtual void btnProdutoClick(Component* Sender);
    virtual void btnValorClick(Component* Sender);
    virtual void btnValorFOBClick(Component* Sender);
    // The row saved and back in edit; the shipping criteria form (made by
    // its registered creator, owned by this dialog) shown modally and
    // released; the row in edit again afterwards, also when that failed.
    virtual void B_CriteriosExpedicaoClick(Component* Sender);

private:
    db::Query& item() const;
    db::Query& container() const;
    int parameter(const char* column) const;
    void setEditable(ui::Control& control, bool editable);
    // The row's eight edits, from the company to the discount.
    void setRowEditsEditable(bool editable);
    void editItem();
    // A price left that is not among the order's prices of the product.
    void checkPrice(const char* field, const char* column);
    void searchPrice(const std::string& sql, const char* field, ui::DBEdit& edit);
    void declareControls();
    void bindHandlers();
};

// The global instance (created by the container editor, freed with it).
extern TF_OrdemVendaExportacaoDetalheContainerProduto* F_OrdemVendaExportacaoDetalheContainerProduto;

}  // namespace quelm::export_shipment
