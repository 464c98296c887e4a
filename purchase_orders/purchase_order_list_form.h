#pragma once
// TF_OrdemCompraDireta ("Compra Direta"): the browse form of the direct
// purchase orders and the anchor of their forms. Its MainTable row (read
// through QUELM_MAT.V_ORDEM_COMPRA_DIRETA, written to QUELM_MAT.ORDEM_COMPRA)
// is the order the detail form edits in place; its qryEmpresa row is the
// working company; Q_Parametros holds that company's materials parameters.
//
// Built with the connection overload, the form owns the newer connection
// holder when it had to make it (owned_connection_holder.h): the holder is
// freed exactly once, with the form. The password given to the overload is
// kept only in the connection's parameters.
//
// The order workspace uses the form without showing it: it sets
// OrigemOrdemCompra "O", IdOrdemVenda and vCodEmpresa, runs FormShow and
// then one of the detail form's record-editor operations over MainTable.
#include <string>

#include "foundation/xe/entry_grid_xe.h"
#include "platform/db/query.h"
#include "platform/ui/date_edit.h"
#include "platform/ui/grid_control.h"
#include "platform/ui/lookup_combo.h"
#include "platform/ui/table_view.h"
#include "purchase_orders/owned_connection_holder.h"

namespace quelm::purchase_orders {

class TF_OrdemCompraDiretaDetalhe;
class TF_OrdemCompraDiretaEnviar;

// The holder base comes first: the browse base attaches its queries to
// Global_Library while it is built.
class TF_OrdemCompraDireta : private OwnedConnectionHolder, public foundation::TCF_EntryGridXE {
public:
    // The plain constructor: uses the Global_Library that exists (it must,
    // for the queries to have a connection); destroyGlobalLibrary is false.
    explicit TF_OrdemCompraDireta(Component* AOwner);
    // The order workspace's constructor: creates and connects Global_Library
    // when it is nil (Database, User_Name, Password, "DEFAULT COMPANY");
    // connection errors reach the caller with nothing left behind. A holder
    // made here is closed, cleared from Global_Library and freed when the
    // form is destroyed (destroyGlobalLibrary is true); one that existed
    // before is used unchanged and left to its maker.
    TF_OrdemCompraDireta(Component* AOwner, const std::string& AServerName, const std::string& AUserName,
                         const std::string& APassword, const std::string& ADefaultCompany);
    ~TF_OrdemCompraDireta() override;

    // ---- fields set by the caller before FormShow -------------------------------
    std::string OrigemOrdemCompra = "C";  // "C" company and period, "O" one export order
    double IdOrdemVenda = 0;
    int vCodEmpresa = 0;

    // ---- components ------------------------------------------------------------
    ui::LookupComboBox& cmbEmpresa;  // the working company (qryEmpresa)
    ui::DateEdit& edtDateInicial;
    ui::DateEdit& edtDateFinal;
    ui::GridControl& cxGridPrincipal;
    ui::TableView& cxGridPrincipalDBTV;
    ui::GridColumn& cxGridPrincipalDBTVSELECIONADO;
    db::Query& Q_Parametros;  // materials parameters (opened by the detail form)
    ui::Button& b_SelecionarTodos;
    ui::Button& b_DesmarcarTodos;
    ui::Button& b_InverterSelecao;
    ui::SpeedButton& btnEnviarOrdemCompra;  // "En&viar O.C.", after the inherited tool-bar buttons

    // True when this form made Global_Library and frees it when destroyed.
    bool destroyGlobalLibrary() const { return destroyGlobalLibrary_; }

    // True when the order (number, then year) has at least one item.
    bool possuiItens(double numeroOrdemCompra, double anoOrdemCompra);
    // Marks (1) or unmarks (0) every eligible order of the grid.
    void SelecionaTodos(int selecao);
    // Flips the mark of every eligible order of the grid.
    void InverterSelecao();
    // The number of rows of MainTable whose mark reads "1".
    int QuantidadeSelecionados();
    // Keys 20 (numbers) and 21 (years) of QUELM.CLAUSULA_IN cleared and
    // written with every marked row; the marked (year, number) pairs are
    // handed to Enviar. The controls are enabled again on every path.
    void GravaSelecaoClausulaIn(TF_OrdemCompraDiretaEnviar& Enviar);

    // ---- handlers --------------------------------------------------------------
    void FormCreate(Component* Sender) override;
    virtual void FormDestroy(Component* Sender);
    // Period = the 30 days up to the server date; the companies; the session's
    // company (vCodEmpresa for an export order); the search.
    void FormShow(Component* Sender) override;
    virtual void B_LocalizaClick(Component* Sender);
    virtual void B_NovoClick(Component* Sender);
    virtual void B_AlteraClick(Component* Sender);
    virtual void B_ExcluiClick(Component* Sender);
    virtual void B_PrintClick(Component* Sender);
    // Sends the marked orders: refuses without a marked row, and when the
    // current row has no forecast or no items; then the sending form, owned
    // by this list, shown modally over the marked orders and released.
    virtual void btnEnviarOrdemCompraClick(Component* Sender);
    virtual void MainTableAfterInsert(db::Dataset& DataSet);
    // Numbering of a new row and the header checks (refusal: error box and
    // silent abort, the row stays in editing).
    virtual void MainTableBeforePost(db::Dataset& DataSet);
    void MainTableAfterOpen(db::Dataset& DataSet) override;
    virtual void cmbEmpresaCloseUp(Component* Sender);
    // Checking a row's mark: refused (Error, ErrorText) unless the order is
    // eligible for sending; unchecking is always accepted.
    virtual void cxGridPrincipalDBTVSELECIONADOPropertiesValidate(Component* Sender, std::string& DisplayValue,
                                                                    std::string& ErrorText, bool& Error);

private:
    TF_OrdemCompraDireta(Component* AOwner, const std::optional<Login>& login);
    void build();
    // Why the current row may not be marked for sending (the text of the
    // last failing condition), or empty when it may.
    std::string reasonNotSelectable();
    bool eligible();
    void changeSelection(bool inverter, int selecao);

    bool destroyGlobalLibrary_ = false;
    TF_OrdemCompraDiretaDetalhe* detail_ = nullptr;  // owned by this form
};

// The list form's shared instance (set by whoever creates the list).
extern TF_OrdemCompraDireta* F_OrdemCompraDireta;

// True when QUELM_MAT.ORDEM_COMPRA has a row with that year and number.
bool OrdemCompraExiste(double ano, double numero);

}  // namespace quelm::purchase_orders
