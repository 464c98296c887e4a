#pragma once
// TF_OrdemVendaExportacaoCriterioExpedicaoContainer ("Critério Expedição
// Container"): the shipping criteria of a container item, the current row
// of the container editor's Q_ContainerProduto. The container product
// dialog creates it for one opening, once the item is saved, shows it
// modally and frees it.
//
// The item's three expedition flags are check boxes on the item row ("1"
// ticked, "0" not). Each criterion is a date range with a quantity, written
// at once when posted or deleted; together the quantities may not exceed
// the item's. "Produtos do Container" lists the container's products for
// the current criterion: ticking another product copies the criterion to it
// (stored with the item's ID_CONTAINER_PRODUTO and that product's company
// and product, as the expedition reads criteria by container, company and
// product), clearing the tick removes that copy.
//
// Closing posts a pending criterion, then the item row (its own checks and
// what follows its write run on the dataset's events) and leaves the item
// in edit with "Critérios" "Sim" or "Não"; a refusal of either keeps the
// form open.
#include <string>

#include "foundation/forms/single_form5.h"
#include "platform/data_controls/linked_data_source.h"
#include "platform/db/query.h"
#include "platform/db/update_object.h"
#include "platform/ui/button.h"
#include "platform/ui/check_box.h"
#include "platform/ui/grid_control.h"
#include "platform/ui/panel.h"
#include "platform/ui/table_view.h"

namespace quelm::export_shipment {

inline constexpr const char* kShippingCriteriaCaption = "Critério Expedição Container";
inline constexpr const char* kCriterionIncomplete = "Informe todos os dados para poder gravar o registro !";
inline constexpr const char* kCriterionDatesReversed = "A Data Final deverá ser maior que a Data Inicial! ";
inline constexpr const char* kCriterionDeleteQuestion = "Deseja excluir registro?";

// The refusal of criteria whose quantities add up to total, above the
// item's quantity: "A Soma das Quantidades informada nos critérios(...)
// ultrapassou a quantidade do item do container(...)!".
std::string CriteriaAboveItemMessage(double total, double itemQuantity);

class TF_OrdemVendaExportacaoCriterioExpedicaoContainer : public foundation::TF_Single_Form5 {
public:
    explicit TF_OrdemVendaExportacaoCriterioExpedicaoContainer(
        Component* owner = nullptr, std::string name = "F_OrdemVendaExportacaoCriterioExpedicaoContainer");
    ~TF_OrdemVendaExportacaoCriterioExpedicaoContainer() override;

    // ---- the item's flags (DS_Item: the item row) ---------------------------------------
    ui::DBCheckBox& cbPermiteCarregarProducaoDia;  // "Permite Carregar Produção Dia"
    ui::DBCheckBox& cbDesativarContrato;           // "Desativar Validação do Contrato de Produção"
    ui::DBCheckBox& cbDesativarTolerancia;         // "Desativar Tolerância"

    // ---- the criteria --------------------------------------------------------------------
    ui::SpeedButton& b_adiciona;  // "Inclui Item"
    ui::SpeedButton& b_exclui;    // "Exclui Item"
    ui::GridControl& grdCriterios;
    ui::TableView& DBTVCriterio;  // "Data Inicial", "Data Final", "Quantidade"

    // ---- the container's products ----------------------------------------------------------
    ui::GroupBox& gbProdutos;     // "Produtos do Container"
    ui::GridControl& grdProdutos;
    ui::TableView& DBTVProdutos;  // "Empresa", "Produto", "Descrição" read-only; "Alterar" check box

    // ---- data ----------------------------------------------------------------------------
    data_controls::LinkedDataSource& DS_Item;  // the container editor's Q_ContainerProduto, while shown
    db::Query& Q_CriterioExpedicao;            // :ID_CONTAINER_PRODUTO
    db::UpdateObject& Upd_CriterioExpedicao;
    data_controls::LinkedDataSource& DS_CriterioExpedicao;
    db::Query& Q_Produtos;                     // :id_container, :data_inicial, :data_final, :quantidade
    db::UpdateObject& Upd_Produtos;            // writes nothing: ticks are stored by their own statements
    data_controls::LinkedDataSource& DS_Produtos;

    // ---- handlers ------------------------------------------------------------------------
    // The base's showing; the item's flags bound, its criteria read, the
    // products refreshed. quelm::Exception when no container item is current.
    void FormShow(Component* Sender) override;
    // The close steps of the file's comment; Action None keeps the form open.
    virtual void FormClose(Component* Sender, ui::CloseAction& Action);
    // A new criterion in the grid, which takes the focus.
    virtual void b_adicionaClick(Component* Sender);
    // The current criterion deleted after "Deseja excluir registro?".
    virtual void b_excluiClick(Component* Sender);
    // Defaults of a new criterion: its key, the item's ids, company and
    // product, the database user.
    virtual void Q_CriterioExpedicaoAfterInsert(db::Dataset& DataSet);
    // The three checks: all data given, dates in order, the quantities
    // within the item's.
    virtual void Q_CriterioExpedicaoBeforePost(db::Dataset& DataSet);
    // Written at once, then the products refreshed.
    virtual void Q_CriterioExpedicaoAfterPost(db::Dataset& DataSet);
    virtual void Q_CriterioExpedicaoAfterDelete(db::Dataset& DataSet);
    // The products refreshed for the criterion now current.
    virtual void Q_CriterioExpedicaoAfterScroll(db::Dataset& DataSet);
    // "Alterar" read-only on the item's own product.
    virtual void Q_ProdutosAfterScroll(db::Dataset& DataSet);
    // A tick copies the current criterion to the product, a cleared tick
    // removes that copy (a criterion being entered is posted first); on the
    // item's own product it does nothing.
    virtual void DBTVProdutosALTERARPropertiesChange(Component* Sender);

    // Q_Produtos for the current criterion, closed while there is none.
    void refreshProducts();

private:
    // The container editor's current product row; quelm::Exception when
    // there is none.
    db::Query& item() const;
    bool isItemProduct(const char* productField, const char* itemProductField) const;
    void writeAtOnce(db::Dataset& list);
    void declareGrids();
    void bindHandlers();
};

}  // namespace quelm::export_shipment
