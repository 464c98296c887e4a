#pragma once
// TF_OrdemVendaExportacao: the entry screen of the export sales order
// workspace ("Ordem Venda de Exportação"). A browse form over MainTable: the
// export orders of one company, filtered by situation, category and
// creation period, newest first. Its current row is the current order of
// the whole workspace: the detail form F_OrdemVendaExportacaoDetalhe (made
// and released with this form) edits that very row in place.
//
// Choosing another company, situation or category runs the search at once;
// a changed date waits for "&Localiza". After a new or changed order the
// search runs again, so the list shows what was saved.
//
// Handlers are virtual and bound by name at construction, as in the base.
#include <optional>
#include <string>

#include "foundation/forms/entry_grid5.h"
#include "foundation/order_list_access.h"
#include "platform/data_controls/linked_data_source.h"
#include "platform/db/memory_dataset.h"
#include "platform/db/query.h"
#include "platform/ui/date_edit.h"
#include "platform/ui/grid_control.h"
#include "platform/ui/lookup_combo.h"
#include "platform/ui/panel.h"
#include "platform/ui/radio.h"
#include "platform/ui/table_view.h"

namespace quelm::export_order {

class TF_OrdemVendaExportacaoDetalhe;
class OrderPostRules;

inline constexpr const char* kSalesOrderCaption = "Ordem Venda de Exportação";
inline constexpr const char* kSalesOrderSequence = "quelm_ven.sq_ordem_venda";

class TF_OrdemVendaExportacao : public foundation::TF_EntryGrid5, public foundation::OrderListAccess {
public:
    explicit TF_OrdemVendaExportacao(Component* owner, std::string name = "F_OrdemVendaExportacao");
    ~TF_OrdemVendaExportacao() override;

    // ---- filter ----------------------------------------------------------------------
    ui::Panel& pnlFiltro;
    ui::LookupComboBox& DBLookupComboBox1;  // "Empresa": CODIGO_EMPRESA shown as RAZAO_SOCIAL of Q_Empresa
    ui::GroupBox& gbSituacao;                // "Situação"
    ui::RadioButton& RdBtnAbertas;           // "Abertas" (chosen at start)
    ui::RadioButton& RdBtnFechadas;          // "Fechadas"
    ui::RadioButton& RdBtnAmbas;             // "Ambas"
    ui::GroupBox& gbCategoria;               // "Categoria"
    ui::RadioButton& rbComContrato;          // "Com Contrato" (chosen at start)
    ui::RadioButton& rbSemContrato;          // "Sem Contrato"
    ui::GroupBox& gbPeriodo;                 // "Período Criação"
    ui::DateEdit& edtDataInicial;
    ui::DateEdit& edtDataFinal;
    ui::SpeedButton& B_LocalizaInvoice;      // "Pes&quisa Avançada"
    ui::ToolButton& Template_Separator4;     // the divider after it

    // ---- list ------------------------------------------------------------------------
    ui::GridControl& grdOV;                  // read-only, no insert or delete
    ui::TableView& grdOVDBTableView1;
    ui::GridColumn& grdOVDBTableView1STATUS_INTEGRACAO;  // "Integração"

    // ---- data ------------------------------------------------------------------------
    db::Query& Q_Empresa;                    // the companies the user may work with
    data_controls::LinkedDataSource& DS_Empresa;
    db::MemoryDataset& cdsSemanas;           // "Week 01" .. "Week 52"
    data_controls::LinkedDataSource& dsSemanas;
    // The rules' statements (order_validation_statements.h).
    db::Query& Q_AtualizaDistribuicao;       // one production company gets the ordered volume
    db::Query& Q_VerificaDistribuicao;       // ordered and distributed volume
    db::Query& Q_InseriProdutosProforma;     // a new proforma's products become the order's items

    // The detail form (made by FormCreate, released by FormDestroy).
    TF_OrdemVendaExportacaoDetalhe* F_OrdemVendaExportacaoDetalhe = nullptr;

    // ---- handlers ----------------------------------------------------------------------
    void FormCreate(Component* Sender) override;
    void FormShow(Component* Sender) override;
    void FormDestroy(Component* Sender) override;
    void B_LocalizaClick(Component* Sender) override;
    virtual void B_NovoClick(Component* Sender);
    void B_AlteraClick(Component* Sender) override;
    void B_ExcluiClick(Component* Sender) override;
    virtual void DBLookupComboBox1CloseUp(Component* Sender);
    virtual void FiltroClick(Component* Sender);  // situation and category buttons
    virtual void edtDataInicialKeyDown(Component* Sender, ui::Key& Key, ui::ShiftState Shift);
    virtual void edtDataFinalKeyDown(Component* Sender, ui::Key& Key, ui::ShiftState Shift);
    virtual void grdOVDblClick(Component* Sender);
    // "Pes&quisa Avançada": the advanced search (advanced_search_form.h),
    // made for this command and freed whatever happens; on Yes the chosen
    // order opens as "&Altera" opens it, or the chosen invoice or container
    // in its editor ("&Novo" disabled meanwhile) with its order made the
    // list's current one. An order the list cannot hold, even after its
    // search ran again, opens nothing.
    virtual void B_LocalizaInvoiceClick(Component* Sender);
    void MainTableAfterOpen(db::Dataset& DataSet) override;
    // New-order defaults.
    virtual void MainTableAfterInsert(db::Dataset& DataSet);
    // The rules of every post of the order row (order_validation.h): the
    // first that fails shows its message, focuses the offending control of
    // the detail form and aborts the post silently.
    virtual void MainTableBeforePost(db::Dataset& DataSet);
    // Base part (buttons); then, when the proforma number changed, asks
    // whether the new proforma's products replace the order's: Yes has them
    // written with the order (by writeProformaProducts inside the save's
    // transaction, or at once when no transaction is open); No puts the row
    // back into edit with the previous number, which the save under way
    // stores.
    void MainTableAfterPost(db::Dataset& DataSet) override;
    // Writes the products of the proforma accepted by the last post, if any
    // (the detail form's save calls it inside its transaction, after the
    // order row was written).
    void writeProformaProducts();
    // Refills the week list: 52 rows, week 1 first.
    void CarregaSemanas();

    // The company of the filter (Null when none is chosen).
    Variant companyFilter() const { return DBLookupComboBox1.keyValue(); }
    // What the shipment forms see of the list: the company of the filter
    // and its name.
    Variant currentCompany() const override { return companyFilter(); }
    Variant currentCompanyName() const override {
        return DBLookupComboBox1.text().empty() ? Variant::null() : Variant(DBLookupComboBox1.text());
    }
    // Chooses the company of the filter by code, as code does (no search).
    void chooseCompany(const Variant& codigoEmpresa);
    // "A", "F" or "AB" by the situation buttons; "C" or "S" by the category.
    std::string situationFilter() const;
    std::string categoryFilter() const;

private:
    friend class OrderPostRules;

    // The proforma number the order had before the edit being saved.
    std::string vNumeroProformaOld;
    // What the last post's Yes to the proforma question asked to write.
    struct ProformaProducts {
        Variant empresa;
        std::string oldNumber, newNumber;
        Variant orderId;
    };
    std::optional<ProformaProducts> pendingProformaProducts_;

    // Makes the order the current row, running the search again when the
    // list does not hold it; false when it still does not.
    bool locateSearchedOrder(const Variant& orderId);
    // Binds MainTable's parameters from the filter's controls.
    void bindFilter();
    void declareFilter();
    void declareGrid();
    void placeExitButton();

    // The shipment forms find this list while it lives (last member: made
    // after every control, ended before them).
    foundation::OrderListRegistration registration_{*this};
};

// The global instance (made by the workspace's entry point).
extern TF_OrdemVendaExportacao* F_OrdemVendaExportacao;

}  // namespace quelm::export_order
