#pragma once
// TF_MovimentoContratoCambioDetalhe: the editor of one movement of an
// exchange contract ("Detalhes Movimento de Contratos de Câmbio"), a record
// editor on the list's MainTable (the list is its owner and its data).
//
// Shown, it sets what may be edited from the movement's state (new, bound,
// liquidated), from where it was opened (on its own or from an invoice, and
// whether liquidating is allowed there) and from the integration rule of the
// export parameters. The contract, invoice and output-invoice fields search
// (button or F3) and resolve on exit; a new movement's value is proposed
// from the balances; leaving the liquidation date looks up the rate. The
// undo of a liquidation writes at once, outside the editor's save.
#include <string>

#include "foundation/db_num_edit.h"
#include "foundation/forms/detail_grid5.h"
#include "platform/core/datetime.h"
#include "platform/data_controls/linked_data_source.h"
#include "platform/db/query.h"
#include "platform/ui/check_box.h"
#include "platform/ui/date_edit.h"
#include "platform/ui/db_edit.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

namespace quelm::export_shipment {

class TF_MovimentoContratoCambio;

inline constexpr const char* kMovementEditorCaption = "Detalhes Movimento de Contratos de Câmbio";

class TF_MovimentoContratoCambioDetalhe : public foundation::TF_DetailGrid5 {
public:
    TF_MovimentoContratoCambioDetalhe(Component* owner, TF_MovimentoContratoCambio& list);
    ~TF_MovimentoContratoCambioDetalhe() override;

    // ---- tool bar --------------------------------------------------------------------
    ui::SpeedButton& B_DesfazLiquidacao;  // "&Desfaz Liquidação", "Desfazer a Liquidação"

    // ---- fields (on the list's DS_MainTable unless noted) -------------------------------
    ui::Panel& pnlTop;
    ui::Label& lblCodigo;                 // "Código"
    ui::DBText& DBText1;                  // ID_MOVIMENTO_CONTRATO_CAMBIO
    ui::Label& lblEmpresa;                // "Empresa"
    ui::DBText& DBText2;                  // RAZAO_SOCIAL of the list's DS_Empresa
    ui::Label& lblContrato;               // "Contrato Cambio"
    ui::DBEdit& DBEdit1;                  // ID_CONTRATO_CAMBIO
    ui::SpeedButton& SpeedButton1;        // contract search
    ui::DBText& DBText3;                  // NUMERO_CONTRATO
    ui::Label& lblSaldoVincular;          // "Saldo do Contrato a Vincular"
    ui::DBEdit& edtSaldoVincular;         // VALOR_SALDO_CONTRATO of DS_Total
    ui::Label& lblInvoice;                // "Invoice"
    ui::DBEdit& DBEdit2;                  // ID_INVOICE
    ui::SpeedButton& SpeedButton2;        // invoice search
    ui::DBText& DBText4;                  // NUMERO_INVOICE
    ui::Panel& pnlTop2;                   // "Empresa da Invoice"
    ui::Label& lblEmpresaInvoice;
    ui::DBText& DBText6;                  // EMPRESA_INVOICE_ORDEM
    ui::Label& lblSaldoFinanceiroInvoice; // "Saldo Financeiro Invoice"
    ui::DBEdit& edtSaldoFinanceiroInvoice;  // VALOR_SALDO_APLICACAO of DS_Total
    ui::Label& lblDataVinculacao;         // "Data Vinculação"
    ui::DBDateEdit& cxDBDateEdit1;        // DATA_MOVIMENTO
    ui::Label& lblNotaFiscal;             // "Nota Fiscal"
    ui::DBEdit& edtNotaFiscal;            // NOTA_SAIDA
    ui::SpeedButton& btnNotaFiscal;       // output-invoice search
    ui::DBText& DBText5;                  // DESC_NOTA_SAIDA
    ui::Label& lblDataLiquidacao;         // "Data Liquidação"
    ui::DBDateEdit& cxDBDateEdit2;        // DATA_LIQUIDACAO
    ui::Label& lblCotacao;                // "Cotação"
    foundation::TDBNumEdit& edtCotacao;   // TAXA_CONVERSAO, 4 decimals, thousands separator
    ui::Label& Label6;                    // "Valor" or "Valor (CIFRA)"
    ui::DBEdit& DBEdit3;                  // VALOR
    ui::DBCheckBox& DBCheckBox1;          // "Adiantamento": ADIANTAMENTO "1" / "0"

    // ---- queries on "Data_Base" -----------------------------------------------------------
    db::Query& Q_Invoice;                 // the invoice's number, balance and company
    db::Query& Q_Total;                   // the three balances of the movement
    data_controls::LinkedDataSource& DS_Total;
    db::Query& Q_Parametro;               // the export parameters of the movement's company
    db::Query& Q_Cotacao;                 // the quotation of the contract currency

    // ---- state ---------------------------------------------------------------------------
    // The liquidation date when the editor was shown, when the liquidation
    // field was last entered, or after an undo (0: none). 0 runs the
    // balance checks of a post.
    TDateTime oldDataLiquidacao = 0;
    // The liquidation date last left in its field (the quotation's day).
    TDateTime newDataLiquidacao = 0;
    // The currency index of the contract last resolved in the contract field.
    double codigo_indice = 0;

    // ---- handlers ----------------------------------------------------------------------
    void FormShow(Component* Sender) override;
    virtual void SpeedButton1Click(Component* Sender);
    virtual void DBEdit1Exit(Component* Sender);
    virtual void SpeedButton2Click(Component* Sender);
    virtual void DBEdit2Exit(Component* Sender);
    virtual void btnNotaFiscalClick(Component* Sender);
    virtual void edtNotaFiscalExit(Component* Sender);
    virtual void cxDBDateEdit1Exit(Component* Sender);
    virtual void cxDBDateEdit2Enter(Component* Sender);
    virtual void cxDBDateEdit2Exit(Component* Sender);
    virtual void B_DesfazLiquidacaoClick(Component* Sender);  // only while enabled
    virtual void Q_TotalBeforeOpen(db::Dataset& DataSet);
    virtual void Q_ParametroBeforeOpen(db::Dataset& DataSet);
    virtual void Q_CotacaoBeforeOpen(db::Dataset& DataSet);

    // Asks, then empties the liquidation date and rate of the movement and
    // writes that at once; the dates become editable again. A failure is
    // shown ("Falha ao Desfazer a Liquidação! ") and the editor stays open.
    void DesfazLiquidacao();

    // True when "Empresa da Invoice" is to be shown: other companies'
    // invoices allowed, and the invoice's company differs from the list's.
    bool showsInvoiceCompany() const;

private:
    friend class TF_MovimentoContratoCambio;

    TF_MovimentoContratoCambio& list_;

    db::Query& movement() const;
    bool isNewMovement() const;
    void setEditable(ui::Control& control, bool editable);
    void applyMovementState();
    void applyIntegrationRule();
    void updateValueLabel(const Variant& cifra);
    // The smaller of two balances for a new movement whose value is 0.
    void proposeValue(const char* invoiceBalance);
    void clearOutputInvoice();
    void declareLayout();
    void bindHandlers();
};

}  // namespace quelm::export_shipment
