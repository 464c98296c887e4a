#pragma once
// TF_OrdemCompraDireta ("Compra Direta"): the browse form of the direct
// purchase orders and the anchor of their forms. Its MainTable row (read
// through QUELM_MAT.V_ORDEM_COMPRA_DIRETA, written to QUELM_MAT.ORDEM_COMPRA)
// is the order the detail form edits in place; its qryEmpresa row is the
// working company; Q_Parametros holds that company's materials parameters.
//
// Built with the connection overload, the form owns the newer connection
// holder: it creates and connects Global_Library when none exists and
// closes and frees it when the form is destroyed. The password given to the
// overload is kept only in the connection's parameters.
//
// The order workspace uses the form without showing it: it sets
// OrigemOrdemCompra "O", IdOrdemVenda and vCodEmpresa, runs FormShow and
// then one of the detail form's record-editor operations over MainTable.
#include <memory>
#include <string>

#include "foundation/global_library.h"
#include "foundation/xe/entry_grid_xe.h"
#include "platform/db/query.h"
#include "platform/ui/date_edit.h"
#include "platform/ui/grid_control.h"
#include "platform/ui/lookup_combo.h"
#include "platform/ui/table_view.h"

namespace quelm::purchase_orders {

class TF_OrdemCompraDiretaDetalhe;

namespace detail {
// Holds the connection holder a list form made, built before the form's
// bases so that they attach their queries to it.
class ListHolderSlot {
protected:
    struct Login {
        const std::string& server;
        const std::string& user;
        const std::string& password;
        const std::string& company;
    };
    // With a login: creates Global_Library when it is nil (with those
    // parameters, connected); otherwise uses it unchanged.
    explicit ListHolderSlot(const Login* login);
    std::unique_ptr<foundation::TGlobal_Library> ownedHolder_;
};
}  // namespace detail

class TF_OrdemCompraDireta : private detail::ListHolderSlot, public foundation::TCF_EntryGridXE {
public:
    // The plain constructor: uses the Global_Library that exists (it must,
    // for the queries to have a connection); destroyGlobalLibrary is false.
    explicit TF_OrdemCompraDireta(Component* AOwner);
    // The order workspace's constructor: creates and connects Global_Library
    // when it is nil (Database, User_Name, Password, "DEFAULT COMPANY");
    // connection errors reach the caller. The form then frees the holder
    // when it is destroyed (destroyGlobalLibrary is true).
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
    TF_OrdemCompraDiretaDetalhe* F_OrdemCompraDiretaDetalhe = nullptr;

    bool destroyGlobalLibrary() const { return destroyGlobalLibrary_; }

    // True when the order (number, then year) has at least one item.
    bool possuiItens(double numeroOrdemCompra, double anoOrdemCompra);
    // Marks (1) or unmarks (0) every eligible order of the grid.
    void SelecionaTodos(int selecao);
    // Flips the mark of every eligible order of the grid.
    void InverterSelecao();
    // The reason the current row may not be marked for sending (the last
    // failing condition), or empty when it may.
    std::string MotivoNaoSelecionavel();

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
    virtual void MainTableAfterInsert(db::Dataset& DataSet);
    // Numbering of a new row and the header checks (refusal: error box and
    // silent abort, the row stays in editing).
    virtual void MainTableBeforePost(db::Dataset& DataSet);
    void MainTableAfterOpen(db::Dataset& DataSet) override;
    virtual void cmbEmpresaCloseUp(Component* Sender);
    virtual void cxGridPrincipalDBTVSELECIONADOPropertiesValidate(Component* Sender, std::string& DisplayValue,
                                                                    std::string& ErrorText, bool& Error);

private:
    TF_OrdemCompraDireta(Component* AOwner, const Login* login);
    void build();
    bool elegivel();
    void mudaSelecao(bool inverter, int selecao);

    bool destroyGlobalLibrary_ = false;
};

// The list form's shared instance (set by whoever creates the list).
extern TF_OrdemCompraDireta* F_OrdemCompraDireta;

// True when QUELM_MAT.ORDEM_COMPRA has a row with that year and number.
bool OrdemCompraExiste(double ano, double numero);

}  // namespace quelm::purchase_orders
