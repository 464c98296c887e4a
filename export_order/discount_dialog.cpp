// TF_OrdemVendaExportacaoDetalheDesconto: the discount editor's controls,
// its lookups and the national value kept beside the value and the rate.
#include "export_order/discount_dialog.h"

#include "export_order/order_detail_form.h"
#include "export_order/order_discount_texts.h"
#include "export_order/order_list_form.h"
#include "platform/ui/form_declaration.h"
#include "platform/ui/keys.h"

namespace quelm::export_order {

namespace {

using ui::kind;

// A control of the editor bound to a field of source.
struct BoundControl {
    const char* name;
    const char* field;
    bool orderRow;  // bound to the order row instead of the discount
};

// The names have to match those declared in DeclareDiscountDialog. A name that finds no control is
// passed over without an error, so a mistyped row shows up only as an unbound control.
const BoundControl kBound[] = {
    {"DBEdit1", "NUMERO_INVOICE", false}, {"DBEdit2", "NUMERO_TITULO", false},
    {"DBEdit3", "VALOR", false},          {"DBText1", "CIFRA_MOEDA", true},
    {"DBEdit4", "VALOR_TAXA_CAMBIO", false}, {"AdrockDBDateTimeEdit1", "DATA_TAXA_CAMBIO", false},
    {"DBText2", "VALOR_MOEDA_NACIONAL", false}, {"DBText3", "CIFRA_MOEDA_NACIONAL", true},
    {"DBMemo1", "MOTIVO", false},
};

// Creates the controls and ties each one in kBound to its dataset. It returns a bool so that the
// constructor can run it as the initializer of declared_. Members are initialised in the order the
// class declares them, and declared_ stands before the control references, so the controls exist
// by the time find looks them up.
bool DeclareDiscountDialog(TF_OrdemVendaExportacaoDetalheDesconto& form, TF_OrdemVendaExportacaoDetalhe& detail) {
    ui::declareControls(form, {
                                  {kind<ui::Label>(), "lblInvoice", "", {{"Caption", "Invoice"}}},
                                  {kind<ui::DBEdit>(), "DBEdit1", "", {}},
                                  {kind<ui::SpeedButton>(), "b_invoice", "", {{"Hint", "Pesquisar Invoice"}}},
                                  {kind<ui::Label>(), "lblTitulo", "", {{"Caption", "Título"}}},
                                  {kind<ui::DBEdit>(), "DBEdit2", "", {}},
                                  {kind<ui::SpeedButton>(), "b_titulo", "", {{"Hint", "Pesquisar Título"}}},
                                  {kind<ui::Label>(), "lblValor", "", {{"Caption", "Valor"}}},
                                  {kind<ui::DBEdit>(), "DBEdit3", "", {}},
                                  {kind<ui::DBText>(), "DBText1", "", {}},
                                  {kind<ui::Label>(), "lblCambio", "", {{"Caption", "Câmbio"}}},
                                  {kind<ui::DBEdit>(), "DBEdit4", "", {}},
                                  {kind<ui::DBDateEdit>(), "AdrockDBDateTimeEdit1", "", {}},
                                  {kind<ui::DBText>(), "DBText2", "", {}},
                                  {kind<ui::DBText>(), "DBText3", "", {}},
                                  {kind<ui::Label>(), "lblMotivo", "", {{"Caption", "Motivo"}}},
                                  {kind<ui::DBMemo>(), "DBMemo1", "", {{"MaxLength", "500"}}},
                              });
    for (const BoundControl& row : kBound) {
        // Both arms are cast to the same pointer type because the conditional needs one type,
        // whatever classes the two links have.
        ui::DatasetLink* source = row.orderRow ? static_cast<ui::DatasetLink*>(&detail.list().DS_MainTable)
                                               : static_cast<ui::DatasetLink*>(&detail.DS_Desconto);
        Component* control = form.findComponent(row.name);
        // Generic, so that one body serves each control class. A null pointer means that the
        // control is not of the class tried, and the false result lets the chain below go on.
        auto bind = [&](auto* bound) {
            if (!bound) return false;
            bound->setDataSource(source);
            bound->setDataField(row.field);
            return true;
        };
        // The || chain stops at the first class that fits, so a control is bound once. A name that
        // found nothing gives null in all four casts and binds nothing.
        bind(dynamic_cast<ui::DBEdit*>(control)) || bind(dynamic_cast<ui::DBText*>(control)) ||
            bind(dynamic_cast<ui::DBDateEdit*>(control)) || bind(dynamic_cast<ui::DBMemo*>(control));
    }
    // Looked up by name because the form's DBEdit1 reference is not initialised yet while this
    // function runs.
    form.setActiveControl(&form.find<ui::DBEdit>("DBEdit1"));
    return true;
}

}  // namespace

// detail is kept as a reference and used by the entry operations, the lookups and the value
// handlers, so the detail form has to outlive the editor's use.
TF_OrdemVendaExportacaoDetalheDesconto::TF_OrdemVendaExportacaoDetalheDesconto(Component* owner,
                                                                               TF_OrdemVendaExportacaoDetalhe& detail)
    : foundation::TF_DetailGrid5(owner, "F_OrdemVendaExportacaoDetalheDesconto"),
      detail_(detail),
      declared_(DeclareDiscountDialog(*this, detail)),
      DBEdit1(find<ui::DBEdit>("DBEdit1")),
      b_invoice(find<ui::SpeedButton>("b_invoice")),
      DBEdit2(find<ui::DBEdit>("DBEdit2")),
      b_titulo(find<ui::SpeedButton>("b_titulo")),
      DBEdit3(find<ui::DBEdit>("DBEdit3")),
      DBText1(find<ui::DBText>("DBText1")),
      DBEdit4(find<ui::DBEdit>("DBEdit4")),
      AdrockDBDateTimeEdit1(find<ui::DBDateEdit>("AdrockDBDateTimeEdit1")),
      DBText2(find<ui::DBText>("DBText2")),
      DBText3(find<ui::DBText>("DBText3")),
      DBMemo1(find<ui::DBMemo>("DBMemo1")) {
    setCaption(kDiscountEditorCaption);
    bindHandlers();
}

// The lambdas call the virtual methods through this, so an override in a derived class takes
// effect without binding the events again.
void TF_OrdemVendaExportacaoDetalheDesconto::bindHandlers() {
    b_invoice.onClick = [this](Component* sender) { b_invoiceClick(sender); };
    b_titulo.onClick = [this](Component* sender) { b_tituloClick(sender); };
    DBEdit1.onKeyDown = [this](Component* sender, ui::Key& key, ui::ShiftState shift) {
        DBEdit1KeyDown(sender, key, shift);
    };
    DBEdit2.onKeyDown = [this](Component* sender, ui::Key& key, ui::ShiftState shift) {
        DBEdit2KeyDown(sender, key, shift);
    };
    DBEdit3.onExit = [this](Component* sender) { DBEdit3Exit(sender); };
    DBEdit4.onExit = [this](Component* sender) { DBEdit4Exit(sender); };
}

// ---- entry operations ------------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalheDesconto::NovoRegistro(db::Query& MTable) {
    // The object has to keep a name: it lives until the inherited call returns or throws, and so
    // covers the whole entry. An unnamed temporary would be gone before that call began.
    auto open = detail_.discountDialogOpen();
    foundation::TF_DetailGrid5::NovoRegistro(MTable);
}

void TF_OrdemVendaExportacaoDetalheDesconto::AlteraRegistro(db::Query& MTable) {
    // Taken before the inherited call, so that changes made while the edit is being started
    // already count as the editor's.
    auto open = detail_.discountDialogOpen();
    foundation::TF_DetailGrid5::AlteraRegistro(MTable);
}

void TF_OrdemVendaExportacaoDetalheDesconto::ExcluiRegistro(db::Query& MTable, bool Pergunta,
                                                            ui::ModalResult Retorno) {
    // Covers the confirmation question as well as the deletion, and ends on return whatever the
    // answer was.
    auto open = detail_.discountDialogOpen();
    foundation::TF_DetailGrid5::ExcluiRegistro(MTable, Pergunta, Retorno);
}

// ---- lookups ---------------------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalheDesconto::b_invoiceClick(Component*) {
    // Focus moves only if the edit can take it; the search runs either way.
    if (DBEdit1.canFocus()) DBEdit1.setFocus();
    db::Query& discount = detail_.Q_Desconto;
    // The search is an argument and so finishes before pickIntoDiscount starts. The order id comes
    // from the discount row itself.
    detail_.pickIntoDiscount("NUMERO_INVOICE",
                             detail_.searchDiscountInvoice(discount.fieldByName("ID_ORDEM_VENDA").value()));
}

void TF_OrdemVendaExportacaoDetalheDesconto::b_tituloClick(Component*) {
    if (DBEdit2.canFocus()) DBEdit2.setFocus();
    db::Query& discount = detail_.Q_Desconto;
    // The invoice number is read from the row and not from the edit's text, so the title search
    // sees only a number that has already reached the field.
    detail_.pickIntoDiscount("NUMERO_TITULO",
                             detail_.searchDiscountTitle(discount.fieldByName("ID_ORDEM_VENDA").value(),
                                                         discount.fieldByName("NUMERO_INVOICE").value()));
}

void TF_OrdemVendaExportacaoDetalheDesconto::DBEdit1KeyDown(Component*, ui::Key& Key, ui::ShiftState) {
    // Goes through click so that F3 runs whatever is bound to the button. The enabled test keeps
    // the key from starting a lookup that the button itself would not offer.
    if (Key == ui::keys::F3 && b_invoice.enabled()) b_invoice.click();
}

void TF_OrdemVendaExportacaoDetalheDesconto::DBEdit2KeyDown(Component*, ui::Key& Key, ui::ShiftState) {
    // Tests its own button, so one lookup can be disabled while the other still answers F3.
    if (Key == ui::keys::F3 && b_titulo.enabled()) b_titulo.click();
}

// ---- the national value -------------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalheDesconto::DBEdit3Exit(Component*) { ValorMoedaNacional(); }

// A new rate alters the product as much as a new value does: 1000.00 at 5.25 gives 5250.00, and
// changing the rate to 5.30 gives 5300.00.
void TF_OrdemVendaExportacaoDetalheDesconto::DBEdit4Exit(Component*) { ValorMoedaNacional(); }

// Leaves the arithmetic and the check of the row's state to the detail form, which holds the
// discount's rules.
void TF_OrdemVendaExportacaoDetalheDesconto::ValorMoedaNacional() { detail_.computeDiscountNationalValue(); }

}  // namespace quelm::export_order
