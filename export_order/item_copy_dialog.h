#pragma once
// TF_OrdemVendaExportacaoCopia ("Copiar Itens"): copies chosen items of
// another order of the same company into the order of the detail form,
// through the database's QUELM_VEN.PKG_ORDEM_VENDA.COPIAR_ITENS_ORDEM_VENDA.
// Created and owned by the detail form (F_OrdemVendaExportacaoCopia), shown
// by its "Copia Itens".
//
// The source order is typed or searched (F3 in the field searches too); its
// description and its items follow it. An order of a company the user may
// not work with finds no description and lists no items. The items are
// ticked in the list ("Copiar"); the ticks stay in the list, the chosen
// items travel to the database under key 1 of QUELM.CLAUSULA_IN.
#include <string>

#include "export_order/order_search.h"
#include "foundation/forms/single_form5.h"
#include "platform/data_controls/linked_data_source.h"
#include "platform/db/query.h"
#include "platform/db/update_object.h"
#include "platform/ui/edit.h"
#include "platform/ui/grid_control.h"
#include "platform/ui/label.h"
#include "platform/ui/table_view.h"

namespace quelm::export_order {

class TF_OrdemVendaExportacaoDetalhe;

// The dialog's statements.
std::string SourceOrderSearchSql();  // :codigo_empresa, :id_ordem_venda (the current order, left out)
std::string SourceOrderItemsSql();   // :id_ordem_venda (the source order)
// The copy of the items under selection key 1 into :p_id_ordem_venda_destino.
std::string CopyItemsBlock();
// The filter of the source order's description: a company the user may work with.
inline constexpr const char* kPermittedCompanyFilter = "quelm.permissao_empresa(codigo_empresa) = 1";

inline constexpr int kCopySelectionKey = 1;
inline constexpr const char* kNoItemTicked =
    "ATENÇÃO: É necessário selecionar ao menos um item para copiar. Por favor verifique.";
inline constexpr const char* kItemsCopied = "Produto(s) copiado(s) com sucesso!";
inline constexpr const char* kCopyFailed =
    "ATENÇÃO: Não foi possível copiar os produtos! Ocorreu o seguinte erro: ";

class TF_OrdemVendaExportacaoCopia : public foundation::TF_Single_Form5 {
public:
    TF_OrdemVendaExportacaoCopia(Component* owner, TF_OrdemVendaExportacaoDetalhe& detail);
    ~TF_OrdemVendaExportacaoCopia() override;

    ui::SpeedButton& B_Copiar;             // "&Copiar", "Copiar itens"
    ui::Label& lblSourceOrder;             // "Ordem Venda Origem"
    ui::Edit& edtSourceOrder;              // whole number
    ui::SpeedButton& btnSourceOrder;       // the source order's search (also F3)
    ui::Edit& edtSourceDescription;        // read-only
    ui::SpeedButton& btnTickAll;
    ui::SpeedButton& btnUntickAll;
    ui::SpeedButton& btnInvertTicks;
    db::Query& qryOrdemVendas;             // the source order's items, SELECIONADO ticks kept here
    db::UpdateObject& updOrdemVendas;      // writes nothing
    data_controls::LinkedDataSource& dsOrdemVendas;
    ui::GridControl& grdItems;
    ui::TableView& tvItems;                // "Produto", "Descrição" read-only, "Copiar" check box

    // The search of the orders of the current order's company but that one;
    // the chosen id goes into the field and its exit runs.
    virtual void btnSourceOrderClick(Component* Sender);
    // The typed order's description and items.
    virtual void edtSourceOrderExit(Component* Sender);
    // Tick, untick or invert every item of the list, keeping the current one.
    virtual void btnTickAllClick(Component* Sender);
    virtual void btnUntickAllClick(Component* Sender);
    virtual void btnInvertTicksClick(Component* Sender);
    // Copies the ticked items (see the file's comment and kNoItemTicked,
    // kItemsCopied, kCopyFailed); an order still being inserted (in insert
    // state, or posted but not yet saved) is saved first and put back into
    // edit.
    virtual void B_CopiarClick(Component* Sender);
    // Clears the field, its description and the list, and closes.
    void B_SairClick(Component* Sender) override;

private:
    TF_OrdemVendaExportacaoDetalhe& detail_;
    // The source order typed, Null when the field holds no whole number.
    Variant sourceOrder() const;
    void clearSource();
    // Sets SELECIONADO of every row to what tick makes of its value.
    void setTicks(bool (*tick)(bool ticked));
};

// The detail form's copy dialog while it exists.
extern TF_OrdemVendaExportacaoCopia* F_OrdemVendaExportacaoCopia;

}  // namespace quelm::export_order
