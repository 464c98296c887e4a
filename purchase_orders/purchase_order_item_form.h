#pragma once
// TF_OrdemCompraDiretaDetalheItem ("Detalhes Itens Compra Direta"): the
// record editor of one item of a direct purchase order, opened over the
// detail form's Q_ItemCompra. The detail form creates it once, owned by
// itself, and frees it with itself; F_OrdemCompraDiretaDetalheItem points at
// it meanwhile.
//
// The user picks the material (F3 or its button searches; the typed code is
// checked on exit), the application (free when the order's application is
// "A", else forced), quantity, unit value, IPI as a percentage or a value,
// ST, surcharge and discount; leaving a value recomputes the item. An item
// of direct application carries its cost distribution: lines of
// QUELM_MAT.ITEM_COMPRA_CUSTO over ledger accounts and cost objects, edited
// through the line editor TF_OrdemCompraDiretaDetalheItemDistribuicao (made
// without owner while the item shows direct application) or generated from
// a distribution table. "&Grava", "&Novo" and closing are refused while the
// lines do not add up to the item's value, unless vNaoValidarDistribuicao;
// closing is let through, after a warning, once another user has deleted
// the item being edited.
// An item saved as stock loses its lines in the same transaction.
#include <memory>

#include "foundation/xe/detail_grid_xe.h"
#include "platform/data_controls/linked_data_source.h"
#include "platform/db/query.h"
#include "platform/ui/db_edit.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/grid_control.h"
#include "platform/ui/label.h"
#include "platform/ui/lookup_combo.h"
#include "platform/ui/panel.h"
#include "platform/ui/radio.h"
#include "platform/ui/table_view.h"

namespace quelm::purchase_orders {

class TF_OrdemCompraDireta;
class TF_OrdemCompraDiretaDetalhe;
class TF_OrdemCompraDiretaDetalheItemDistribuicao;

class TF_OrdemCompraDiretaDetalheItem : public foundation::TCF_DetailGridXE {
public:
    TF_OrdemCompraDiretaDetalheItem(Component* AOwner, TF_OrdemCompraDiretaDetalhe& detail,
                                    TF_OrdemCompraDireta& list);
    ~TF_OrdemCompraDiretaDetalheItem() override;

    // When True, leaving the editor skips the cost distribution check: set
    // False at each show and for a new item, True when an approval rule
    // refuses an item or a line.
    bool vNaoValidarDistribuicao = false;

    // ---- datasets (on Global_Library.DBXConnection) -------------------------------
    db::Query& Q_TipoAcrescimoDesconto;  // "P" "%", "V" "$"
    data_controls::LinkedDataSource& DS_TipoAcrescimoDesconto;
    db::Query& Q_Distrib;  // the item's lines (cached updates, key ID_ITEM_COMPRA_CUSTO)
    data_controls::LinkedDataSource& DS_Distrib;
    db::Query& Q_TotalDistrib;  // VALOR_DISTRIBUIDO, VALOR_A_DISTRIBUIR
    data_controls::LinkedDataSource& DS_TotalDistrib;
    db::Query& Q_DadosPrimeiroItemIncluido;  // the item's first line

    // ---- the item -------------------------------------------------------------------
    ui::DBEdit& edtMaterial;
    ui::SpeedButton& btnMaterial;
    ui::DBText& txtMaterial;
    ui::DBText& txtUnidade;
    ui::DBRadioGroup& rgAplicacao;  // "Estoque" = "E", "Aplicação Direta" = "A"
    ui::DBEdit& edtQuantidade;
    ui::DBEdit& edtValorUnitario;
    ui::DBEdit& edtIPI;
    ui::DBLookupComboBox& cmbTipo;  // "%" = "P", "$" = "V"
    ui::DBEdit& edtST;
    ui::DBEdit& edtAcrescimo;
    ui::DBEdit& edtDesconto;
    ui::DBText& txtValorTotal;

    // ---- the distribution -------------------------------------------------------------
    ui::GroupBox& gbDistribuicao;  // "Distribuição Financeira"
    ui::Edit& edtTabelaDistribuicao;
    ui::SpeedButton& btnTabelaDistribuicao;
    ui::Label& txtTabelaDistribuicao;
    ui::SpeedButton& btnGerarDistribuicao;
    ui::SpeedButton& B_Adiciona;  // "Inclui Itens Pedido"
    ui::SpeedButton& B_Altera;    // "Altera Itens Pedido"
    ui::SpeedButton& B_Exclui;    // "Exclui Itens Pedido"
    ui::GridControl& cxGridItem;
    ui::TableView& cxGridItemDBTV;

    // The line editor while the item shows direct application (else nullptr).
    TF_OrdemCompraDiretaDetalheItemDistribuicao* distributionEditor() const { return lineEditor_.get(); }
    // The detail form's item dataset (this editor's main dataset).
    db::Query& itemDataset() const;
    // The list form's current order.
    db::Dataset& order() const;

    // ---- handlers ---------------------------------------------------------------------
    void FormCreate(Component* Sender) override;
    void FormShow(Component* Sender) override;
    void FormDestroy(Component* Sender);
    void FormCloseQuery(Component* Sender, bool& CanClose);
    void B_NovoClick(Component* Sender) override;
    void B_GravaClick(Component* Sender) override;
    // Deletes the lines of an item saved as stock in the save's transaction.
    void Grava() override;
    void btnMaterialClick(Component* Sender);
    void edtMaterialExit(Component* Sender);
    void rgAplicacaoExit(Component* Sender);
    void btnTabelaDistribuicaoClick(Component* Sender);
    void edtTabelaDistribuicaoExit(Component* Sender);
    void btnGerarDistribuicaoClick(Component* Sender);
    void B_AdicionaClick(Component* Sender);
    void B_AlteraClick(Component* Sender);
    void B_ExcluiClick(Component* Sender);
    void Q_DistribAfterOpen(db::Dataset& DataSet);
    void Q_DistribBeforeInsert(db::Dataset& DataSet);
    void Q_DistribAfterInsert(db::Dataset& DataSet);
    void Q_DistribBeforeEdit(db::Dataset& DataSet);
    // The line check (value, remaining amount, ledger rules, approval rules).
    void Q_DistribBeforePost(db::Dataset& DataSet);
    void Q_TotalDistribAfterOpen(db::Dataset& DataSet);

    // subtotal = quantity x unit value; IPI value and percentage from IPI
    // and its kind; VALOR_TOTAL = subtotal + surcharge - discount (cents,
    // halves away from zero). Only while the order may change.
    void RecalculaItem();
    // Shows the distribution (lines reopened, a new line editor) for direct
    // application, hides it (line editor freed) otherwise.
    void ConfiguraDistribuicao();
    // Reopens the distribution totals.
    void AtualizaTotalDistribuicao();
    // False (after its error box) when the direct-application item's lines
    // do not add up to its value.
    bool ValidaDistribuicao();
    void HabilitaEdicao();

private:
    void build();
    bool directApplicationShown() const;
    bool itemMayChange() const;
    // The stored item being edited is no longer stored.
    bool itemRemovedMeanwhile() const;
    // A row being edited is saved and put back into editing.
    void saveItemFirst();
    void checkLineLedgerRules(db::Dataset& line);
    void checkLineApprovalRules(db::Dataset& line);

    TF_OrdemCompraDiretaDetalhe& detail_;
    TF_OrdemCompraDireta& list_;
    using LineEditorPtr = ui::FormPtr<TF_OrdemCompraDiretaDetalheItemDistribuicao>;
    LineEditorPtr lineEditor_;
    int tamanhoOriginalTela = 0;
    int tamanhoOriginalGrupoDistribuicao = 0;
    double Valor_Antigo_Distrib = 0;
};

// The item editor that exists (nullptr when none).
extern TF_OrdemCompraDiretaDetalheItem* F_OrdemCompraDiretaDetalheItem;

}  // namespace quelm::purchase_orders
