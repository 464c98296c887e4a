#pragma once
// TF_OrdemVendaExportacaoDetalheInvoiceHistorico ("Histórico"): the record
// editor of one history entry of an invoice, over the invoice editor's
// Q_OrdemVendaHistorico (its controls on the editor's
// DS_OrdemVendaHistorico): the entry's date, its description and the
// invoice status it gives. The invoice editor creates it for one button
// press, owned by itself, and releases it afterwards; the entry's defaults
// and its status check are the editor's dataset handlers.
#include "export_shipment/invoice_row_dialog.h"
#include "platform/ui/button.h"
#include "platform/ui/data_link.h"
#include "platform/ui/date_edit.h"
#include "platform/ui/db_edit.h"
#include "platform/ui/keys.h"
#include "platform/ui/label.h"

namespace quelm::export_shipment {

class TF_OrdemVendaExportacaoDetalheInvoiceHistorico : public InvoiceRowDialog {
private:
    bool declared_;  // the controls below are made first

public:
    // history: the editor's data source of its history entries.
    TF_OrdemVendaExportacaoDetalheInvoiceHistorico(Component* owner, ui::DatasetLink& history);
    ~TF_OrdemVendaExportacaoDetalheInvoiceHistorico() override;

    ui::DBDateEdit& cxDBDateEdit3;  // "Data": DATA
    ui::DBMemo& DBMemo1;            // "Descrição": DESCRICAO, at most 256 characters
    ui::DBEdit& dbSituacao;         // "Situação": ID_SITUACAO_INVOICE
    ui::SpeedButton& btnSituacao;
    ui::DBText& dbtSituacao;        // DESCRICAO_SITUACAO

    // Reading only: the date, the status field and its button, the memo,
    // B_Novo, B_Grava and every item of both menus disabled.
    void makeViewOnly();

    // The invoice statuses in the search dialog (search column 2); the one
    // chosen goes into ID_SITUACAO_INVOICE and the status field's exit runs.
    virtual void btnSituacaoClick(Component* Sender);
    // While the entry is edited: DESCRICAO_SITUACAO := the description of
    // the typed status (Null when no status has that code).
    virtual void dbSituacaoExit(Component* Sender);
    // F3 clicks the status button while it is visible and enabled.
    virtual void dbSituacaoKeyDown(Component* Sender, ui::Key& Key, ui::ShiftState Shift);
};

// The dialog while it exists (nullptr otherwise).
extern TF_OrdemVendaExportacaoDetalheInvoiceHistorico* F_OrdemVendaExportacaoDetalheInvoiceHistorico;

}  // namespace quelm::export_shipment
