#pragma once
// TF_OrdemVendaExportacaoDetalheProduto ("Detalhes do Produto"): the record
// editor of one item of the export order, opened by the detail form with
// NovoRegistro (new item) or AlteraRegistro (current item) on its Q_Produto;
// every control is bound to the detail form's DS_Produto. It edits the
// product, unit type, quantity and prices, the summary name and the item's
// export profile, fills a new item from the product's export
// template, and keeps the item's label file in the database.
//
// Its "Grava" is the record editor's save: post (the item rules of the
// detail form), write, the template's label file, commit; any failure rolls
// all of it back and leaves the dialog in edit with what was typed.
#include <cstdint>
#include <string>

#include "foundation/forms/detail_grid5.h"
#include "platform/db/query.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/db_edit.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/radio.h"

namespace quelm::export_order {

class TF_OrdemVendaExportacaoDetalhe;
struct ItemLookup;

class TF_OrdemVendaExportacaoDetalheProduto : public foundation::TF_DetailGrid5 {
private:
    TF_OrdemVendaExportacaoDetalhe& detail_;
    bool declared_;

public:
    TF_OrdemVendaExportacaoDetalheProduto(Component* owner, TF_OrdemVendaExportacaoDetalhe& detail);

    // The dialog's designed client area.
    static constexpr int kDesignedClientWidth = 763;
    static constexpr int kDesignedClientHeight = 759;

    // ---- product panel, prices ------------------------------------------------------------
    ui::Panel& pnlProduto;            // code, unit type, quantity
    ui::DBEdit& edtCodigoProduto;     // CODIGO_PRODUTO
    ui::SpeedButton& btnProduto;      // the product search
    ui::DBEdit& edtDescProduto;       // DESC_PRODUTO (read-only)
    ui::DBRadioGroup& rgTipoUnidade;  // "Tipo Unidade": "Peso" P, "Unidade" U
    ui::DBEdit& edtQuantidade;        // QUANTIDADE
    ui::DBCheckBox& ckbResumido;      // RESUMIDO "1"/"0"
    ui::DBComboBox& cbNome;           // NOME, the order's summary names
    ui::Panel& pnlFOB;
    ui::DBEdit& edtValorUnitarioFOB;  // "Unitário FOB"
    ui::DBEdit& edtValorFrete;        // "Frete"
    ui::Panel& pnlPreco;              // unit price and total
    ui::DBEdit& edtValorUnitario;     // "Unitário Venda"
    ui::DBEdit& edtValorTotal;        // "Valor Total" (read-only)

    // ---- "Especificação do Produto" --------------------------------------------------------
    ui::GroupBox& gbEspecificacao;
    ui::DBEdit& edtPesoPadrao;              // PESO_PADRAO
    ui::DBEdit& edtArquivo;                 // ARQUIVO: the label file's name or "<nenhum>"
    ui::SpeedButton& btnCarregarArquivo;    // "Carregar Arquivo"
    ui::SpeedButton& btnVisualizarArquivo;  // "Visualizar Arquivo"
    ui::SpeedButton& btnExcluirArquivo;     // "Excluir Arquivo"
    ui::DBEdit& edtLayoutInterna;           // LAYOUT_INTERNA
    ui::SpeedButton& btnLayoutInterna;
    ui::DBEdit& edtLayoutTesteira;          // LAYOUT_TESTEIRA
    ui::SpeedButton& btnLayoutTesteira;
    ui::DBEdit& edtImagemEtiqueta;          // ID_IMAGEM_ETIQUETA
    ui::SpeedButton& btnImagemEtiqueta;
    ui::SpeedButton& btnVisualizarImagem;   // "Visualizar Arquivo" of the printing image
    ui::DBEdit& edtFichaTecnica;            // CODIGO_FICHA_TECNICA
    ui::SpeedButton& btnFichaTecnica;

    // ---- short panel ---------------------------------------------------------------------------
    ui::Panel& pnlEspecificacaoResumida;    // forecasts and the technical-sheet link
    ui::Label& lblVisualizarFichaTecnica;   // "Visualizar Ficha Técnica"

    // The export template of the product last applied.
    db::Query& qryTemplateExp;

    // ---- fields -----------------------------------------------------------------------------------
    double codigoProdutoAntes = 0;     // product whose template was applied last in this showing
    bool vAtivaCadProdutoSuprimento = false;
    // The template applied last brought a label file still to be stored
    // with the item it was applied to (templateItemId).
    bool gravaArquivoEtiqueta = false;
    Variant templateItemId;

    // ---- behaviour ---------------------------------------------------------------------------------
    // The entry operations run with the detail form told that the dialog,
    // not the grid, changes the items.
    void NovoRegistro(db::Query& MTable) override;
    void AlteraRegistro(db::Query& MTable) override;
    // The record editor's save, the items written by it (not at their post).
    void Grava() override;
    void FormCreate(Component* Sender) override;
    // The base show, then price mode, summary names, file buttons, template
    // memory, the configuration switch and the size rule.
    void FormShow(Component* Sender) override;
    // The product and price panels follow the order's proforma lock.
    void HabilitaControles(bool enabled);
    // Leaving the product code (see order_item_dialog.cpp).
    virtual void edtCodigoProdutoExit(Component* Sender);
    virtual void btnProdutoClick(Component* Sender);
    // Fills the item from the product's export template, once per product
    // per showing.
    void AplicaTemplateProduto(double codigoProduto);
    virtual void ckbResumidoClick(Component* Sender);
    virtual void btnCarregarArquivoClick(Component* Sender);
    virtual void btnVisualizarArquivoClick(Component* Sender);
    virtual void btnExcluirArquivoClick(Component* Sender);
    virtual void btnVisualizarImagemClick(Component* Sender);
    virtual void lblVisualizarFichaTecnicaClick(Component* Sender);

private:
    db::Query& item() const;
    void bindHandlers();
    void showSummaryNames();
    void enableFileButtons();
    void applySize();
    void lookupExit(const ItemLookup& lookup);
    void lookupSearch(const ItemLookup& lookup);
    // The item in edit state (inserted or edited), as the file buttons need it.
    void editItem();
};

}  // namespace quelm::export_order
