#pragma once
// TF_OrdemCompraDiretaDetalheItemDistribuicao ("Distribuição Financeira"):
// the record editor of one cost distribution line of a purchase item: its
// value, its ledger account ("Empenho", or "Conta Contábil" under the
// unified chart of accounts) and its cost object. It has no data of its
// own: its controls are bound to the item editor's Q_Distrib (the line)
// and Q_TotalDistrib (what is distributed and what remains). The item
// editor makes it without owner while its item shows direct application
// and frees it afterwards; F_OrdemCompraDiretaDetalheItemDistribuicao
// points at it meanwhile.
//
// Leaving the account checks it against the list that applies to the item
// (the material's group accounts for direct application; otherwise the
// company's chart of accounts under the unified chart, or the accounts of
// the user's cost objects) and keeps the focus on a refusal. The account's
// ledger data decide whether the cost object is fixed, free or not used.
#include "foundation/xe/detail_grid_xe.h"
#include "platform/db/query.h"
#include "platform/ui/db_edit.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

namespace quelm::purchase_orders {

class TF_OrdemCompraDiretaDetalheItem;

class TF_OrdemCompraDiretaDetalheItemDistribuicao : public foundation::TCF_DetailGridXE {
public:
    TF_OrdemCompraDiretaDetalheItemDistribuicao(Component* AOwner, TF_OrdemCompraDiretaDetalheItem& item);
    ~TF_OrdemCompraDiretaDetalheItemDistribuicao() override;

    // The company of the list's current order, read at each show.
    int Empresa = 0;
    // QUELM.CONFIG_QUELM.plano_contas_unificado at each show (no value reads
    // 0); 1: the unified chart of accounts is in use.
    int plano_contas_unificado = 0;

    // The account's ledger data (codigo_empenho, possui_centro_custo,
    // possui_objeto_custo, codigo_objeto_custo, codigo_conta_contabil,
    // conta, descricao of the single cost object).
    db::Query& Q_ContaContabil;

    ui::DBEdit& dbValor;
    ui::GroupBox& gbDestino;  // "Destino"
    ui::Label& lblEmpenho;    // "Empenho" / "Conta Contábil"
    ui::DBEdit& dbEmpenho;
    ui::SpeedButton& b_Empenho;
    ui::DBText& dbLbl_Empenho;
    ui::Label& lblObjCusto;
    ui::DBEdit& dbObjCusto;
    ui::SpeedButton& b_ObjCusto;
    ui::DBText& dbLbl_Objeto;
    ui::Label& lblDistribuido;
    ui::DBText& dbLbl_Distribuido;
    ui::Label& lblADistribuir;
    ui::DBText& dbLbl_ADistribuir;

    // Reloads the account's ledger data and fixes, frees or clears the
    // line's cost object accordingly (the line enters editing when needed).
    void verifica_conta_contabil(double codigo_empenho);

    void FormShow(Component* Sender) override;
    void B_NovoClick(Component* Sender) override;
    void dbEmpenhoExit(Component* Sender);
    void b_EmpenhoClick(Component* Sender);
    void dbObjCustoExit(Component* Sender);
    void b_ObjCustoClick(Component* Sender);

private:
    void build();
    db::Dataset& line() const;
    void lockCostObject(bool locked);
    void returnFocusToCostObject();

    TF_OrdemCompraDiretaDetalheItem& item_;
};

// The line editor that exists (nullptr when none).
extern TF_OrdemCompraDiretaDetalheItemDistribuicao* F_OrdemCompraDiretaDetalheItemDistribuicao;

}  // namespace quelm::purchase_orders
