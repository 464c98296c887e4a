#pragma once
// TF_MovimentoContratoCambio: the list of the movements of exchange
// contracts ("Movimento de Contratos de Câmbio"). A browse form over
// MainTable: the movements of one company (any company when the company
// parameter is 0) bound within a date range. A movement binds part of a
// contract to an export invoice, and is later liquidated against an output
// invoice at a conversion rate. MainTable's events keep the rules of every
// movement: the defaults of a new one, the checks before a post (contract of
// the company, dates, output invoice, balances, value) and the refusal to
// delete a liquidated one.
//
// Shown on its own it offers a company selector and a date range. The
// invoice editor drives it for one invoice without showing it: it sets the
// public fields, restricts the query (RestringeInvoice), sets the company and
// the range, opens it and calls new, change or delete; only the movement
// editor (made and released with this form) is shown then.
#include <string>

#include "foundation/forms/entry_grid5.h"
#include "platform/data_controls/linked_data_source.h"
#include "platform/db/query.h"
#include "platform/ui/date_edit.h"
#include "platform/ui/grid_control.h"
#include "platform/ui/lookup_combo.h"
#include "platform/ui/panel.h"
#include "platform/ui/table_view.h"

namespace quelm::export_shipment {

class TF_MovimentoContratoCambioDetalhe;

inline constexpr const char* kMovementListCaption = "Movimento de Contratos de Câmbio";
inline constexpr const char* kMovementSequence = "QUELM_FIN.SQ_MOVIMENTO_CONTRATO_CAMBIO";

class TF_MovimentoContratoCambio : public foundation::TF_EntryGrid5 {
public:
    explicit TF_MovimentoContratoCambio(Component* owner, std::string name = "F_MovimentoContratoCambio");
    ~TF_MovimentoContratoCambio() override;

    // ---- filter ----------------------------------------------------------------------
    ui::Panel& pnlFiltro;
    ui::LookupComboBox& DBLookupComboBox1;  // "Empresa": CODIGO_EMPRESA shown as RAZAO_SOCIAL of Q_Empresa
    ui::GroupBox& gbMovimento;               // "Movimento"
    ui::DateEdit& cxDateEdit1;               // first day
    ui::DateEdit& cxDateEdit2;               // last day (leaving it searches)

    // ---- list ------------------------------------------------------------------------
    ui::GridControl& cxGrid1;
    ui::TableView& cxGrid1DBTableView1;      // read-only; double click changes

    // ---- data ------------------------------------------------------------------------
    db::Query& Q_Empresa;                    // the companies the user may work with
    data_controls::LinkedDataSource& DS_Empresa;

    // ---- public fields (defaults set at creation) --------------------------------------
    bool CadastroInvoice = false;            // the list works for one invoice of the invoice editor
    std::string OperacaoContrato = "C";      // operation passed to the invoice balance
    double vId_Invoice = 0;                  // that invoice
    bool vAdiantamentoInvoice = false;       // new movements are advances
    bool vPermitirLiquidar = false;          // liquidation may be done or undone from the invoice

    // The movement editor (made by FormCreate, released by FormDestroy).
    TF_MovimentoContratoCambioDetalhe* F_MovimentoContratoCambioDetalhe = nullptr;

    // ---- handlers ----------------------------------------------------------------------
    void FormCreate(Component* Sender) override;
    void FormDestroy(Component* Sender) override;
    // Companies reopened, the session's company chosen, the last 30 days
    // up to the server's day, then the search.
    void FormShow(Component* Sender) override;
    // The base part; MainTable reopened with the chosen company and range.
    void B_LocalizaClick(Component* Sender) override;
    virtual void B_NovoClick(Component* Sender);
    void B_AlteraClick(Component* Sender) override;
    void B_ExcluiClick(Component* Sender) override;  // asks the editor's confirmation
    virtual void DBLookupComboBox1CloseUp(Component* Sender);
    virtual void cxDateEdit2Exit(Component* Sender);
    virtual void cxGrid1DBTableView1DblClick(Component* Sender);
    void MainTableAfterOpen(db::Dataset& DataSet) override;
    virtual void MainTableAfterInsert(db::Dataset& DataSet);
    // The six checks of a post, in order; the first that fails shows its
    // message and aborts the post silently (see exchange_movement_rules.cpp).
    virtual void MainTableBeforePost(db::Dataset& DataSet);
    // A liquidated movement is not deleted.
    virtual void MainTableBeforeDelete(db::Dataset& DataSet);

    // The editor in invoice-first layout: the invoice row above the
    // contract row, the balances swapped, the invoice fixed.
    void InverterCamposInvoiceContratoCambio();

    // Restricts the list to the movements of one invoice and, when given,
    // to one movement (Null: every movement of the invoice); both bound.
    // Takes effect at the next opening of MainTable.
    void RestringeInvoice(const Variant& idInvoice, const Variant& idMovimento = Variant::null());

    // The company chosen in the selector (Q_Empresa's current row); Null
    // when none is.
    Variant selectedCompany() const;
    // Chooses a company of Q_Empresa by code (none when the user may not
    // work with it).
    void chooseCompany(const Variant& codigoEmpresa);

private:
    void declareFilter();
    void declareGrid();
};

// The list alive now, when one is.
extern TF_MovimentoContratoCambio* F_MovimentoContratoCambio;

}  // namespace quelm::export_shipment
