#pragma once
// TF_OrdemVendaExportacaoDetalheDesconto ("Detalhes Desconto"): the record
// editor of one discount of the export order, opened by the detail form
// with NovoRegistro (new discount), AlteraRegistro (current one) or
// ExcluiRegistro on its Q_Desconto; every control is bound to the detail
// form's DS_Desconto, the currency symbols to the order row. The discount's
// rules (defaults, the invoice and title resolution, the write at once) are
// the detail form's dataset rules; the editor's save is the record editor's.
#include "foundation/forms/detail_grid5.h"
#include "platform/ui/date_edit.h"
#include "platform/ui/db_edit.h"
#include "platform/ui/label.h"

namespace quelm::export_order {

class TF_OrdemVendaExportacaoDetalhe;

class TF_OrdemVendaExportacaoDetalheDesconto : public foundation::TF_DetailGrid5 {
private:
    TF_OrdemVendaExportacaoDetalhe& detail_;
    bool declared_;

public:
    TF_OrdemVendaExportacaoDetalheDesconto(Component* owner, TF_OrdemVendaExportacaoDetalhe& detail);

    ui::DBEdit& DBEdit1;        // "Invoice": NUMERO_INVOICE
    ui::SpeedButton& b_invoice;
    ui::DBEdit& DBEdit2;        // "Título": NUMERO_TITULO
    ui::SpeedButton& b_titulo;
    ui::DBEdit& DBEdit3;        // "Valor": VALOR
    ui::DBText& DBText1;        // the order's currency symbol (CIFRA_MOEDA)
    ui::DBEdit& DBEdit4;        // "Câmbio": VALOR_TAXA_CAMBIO
    ui::DBDateEdit& AdrockDBDateTimeEdit1;  // DATA_TAXA_CAMBIO
    ui::DBText& DBText2;        // VALOR_MOEDA_NACIONAL
    ui::DBText& DBText3;        // the national currency symbol (CIFRA_MOEDA_NACIONAL)
    ui::DBMemo& DBMemo1;        // "Motivo": MOTIVO

    // The entry operations run with the detail form told that the editor,
    // not the grid, changes the discounts (the editor checks the rights).
    void NovoRegistro(db::Query& MTable) override;
    void AlteraRegistro(db::Query& MTable) override;
    void ExcluiRegistro(db::Query& MTable, bool Pergunta,
                        ui::ModalResult Retorno = ui::ModalResult::None) override;

    // The order's invoices (DBEdit1 focused first) / the titles of the
    // typed invoice: the chosen number into the row, put in edit when
    // needed; a cancelled search changes nothing.
    virtual void b_invoiceClick(Component* Sender);
    virtual void b_tituloClick(Component* Sender);
    // F3 (key 114) clicks the edit's lookup button while it is enabled.
    virtual void DBEdit1KeyDown(Component* Sender, ui::Key& Key, ui::ShiftState Shift);
    virtual void DBEdit2KeyDown(Component* Sender, ui::Key& Key, ui::ShiftState Shift);
    // Leaving the value or the rate: ValorMoedaNacional.
    virtual void DBEdit3Exit(Component* Sender);
    virtual void DBEdit4Exit(Component* Sender);
    // VALOR_MOEDA_NACIONAL := VALOR x VALOR_TAXA_CAMBIO while the row is
    // being inserted or edited (nothing otherwise).
    void ValorMoedaNacional();

private:
    void bindHandlers();
};

}  // namespace quelm::export_order
