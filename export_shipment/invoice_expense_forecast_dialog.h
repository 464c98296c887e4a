#pragma once
// TF_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao ("Detalhe Invoice
// Despesas Previsão"): the record editor of one expected expense of an
// invoice, over the invoice editor's Q_DespesasPrevisao (its controls on the
// editor's DS_DespesasPrevisao): the company, the expected date, the ledger
// account and the value. The account is one of the active leaf accounts of
// the row's company or of its head company; a number that names none
// clears the account without a message (a forecast without account is not
// refused). The invoice editor creates it for one button press, owned by
// itself, and releases it afterwards; the row's defaults are the editor's
// dataset handlers.
#include "export_shipment/invoice_row_dialog.h"
#include "platform/ui/button.h"
#include "platform/ui/data_link.h"
#include "platform/ui/date_edit.h"
#include "platform/ui/db_edit.h"

namespace quelm::export_shipment {

class TF_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao : public InvoiceRowDialog {
private:
    bool declared_;  // the controls below are made first

public:
    // forecasts: the editor's data source of its expense forecasts.
    TF_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao(Component* owner, ui::DatasetLink& forecasts);
    ~TF_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao() override;

    ui::DBEdit& edtEmpresaRazao;        // "Empresa": RAZAO_SOCIAL (read-only)
    ui::DBDateEdit& edtDataPrevisao;    // "Data Prevista": DATA_PREVISAO
    ui::DBEdit& edtContaContabil;       // "Conta Contabil": CONTA, the number users type
    ui::SpeedButton& btnContaContabil;
    ui::DBEdit& edtDescContacontabil;   // DESCRICAO_CONTA_CONTABIL (read-only)
    ui::DBEdit& edtValor;               // "Valor": VALOR

    // Reading only: Novo1, Grava1, B_Novo, B_Grava, the date, the account
    // field and its button and the value disabled; the account's
    // description in the button-face colour.
    void makeViewOnly();

    // The active leaf accounts of the row's company or its head company in
    // the search dialog (search column 3, by classification); the number
    // chosen goes into CONTA and the account field's exit runs.
    virtual void btnContaContabilClick(Component* Sender);
    // Only while the row is edited or inserted: the active leaf account of
    // the row's company or its head company with the typed number gives
    // CODIGO_CONTA_CONTABIL and DESCRICAO_CONTA_CONTABIL; none clears both.
    virtual void edtContaContabilExit(Component* Sender);
};

// The dialog while it exists (nullptr otherwise).
extern TF_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao* F_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao;

}  // namespace quelm::export_shipment
