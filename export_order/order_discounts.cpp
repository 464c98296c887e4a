// TF_OrdemVendaExportacaoDetalhe, page "Financeiro": the order's discounts
// (Q_Desconto), granted against a receivable title of one of the order's
// invoices: their defaults, the resolution of the typed invoice and title,
// the national value, the grid's lookups and the commands that open the
// discount editor.
#include <string>

#include "export_order/data_base_query.h"
#include "export_order/discount_dialog.h"
#include "export_order/order_detail_form.h"
#include "export_order/order_discount_texts.h"
#include "export_order/order_finance_statements.h"
#include "export_order/order_search.h"
#include "foundation/global_routines.h"
#include "platform/db/exact_number.h"
#include "platform/core/exceptions.h"
#include "platform/ui/menu.h"
#include "platform/ui/message_service.h"

namespace quelm::export_order {

namespace {

// A closed query counts as having no row, and isEmpty is asked only once the query is known to be
// open.
bool HasRow(const db::Query& rows) { return rows.active() && !rows.isEmpty(); }

}  // namespace

// Connects the discount dataset, grid, buttons and menu items to their rules. The components must
// exist before this runs, since columns and menu items are looked up by name and used at once.
// Rules placed on the dataset's events cover the grid and the discount editor alike, because both
// work on Q_Desconto.
void TF_OrdemVendaExportacaoDetalhe::bindDiscountHandlers() {
    Q_Desconto.afterOpen = [this](db::Dataset& dataset) { Q_DescontoAfterOpen(dataset); };
    Q_Desconto.afterInsert = [this](db::Dataset& dataset) { Q_DescontoAfterInsert(dataset); };
    Q_Desconto.beforePost = [this](db::Dataset& dataset) { Q_DescontoBeforePost(dataset); };
    Q_Desconto.afterPost = [this](db::Dataset& dataset) { Q_DescontoAfterPost(dataset); };
    // The grid writes at once: it obeys the user's rights.
    Q_Desconto.beforeInsert = [this](db::Dataset&) { checkGridRight(true, false, false); };
    // The three flags stand for insert, edit and delete, and each event raises just its own.
    // Checking in the before events comes ahead of any change to the row.
    Q_Desconto.beforeEdit = [this](db::Dataset&) { checkGridRight(false, true, false); };
    Q_Desconto.beforeDelete = [this](db::Dataset&) { checkGridRight(false, false, true); };

    // Grid columns are named by the grid's name plus the field's, as in DTV_DescontoVALOR, so
    // renaming a column means changing the name here too.
    auto column = [this](const char* field) -> ui::GridColumn& {
        return *DTV_Desconto.findColumn(std::string("DTV_Desconto") + field);
    };
    column("NUMERO_INVOICE").onButtonClick = [this](Component* sender, int button) {
        DTV_DescontoNUMERO_INVOICEPropertiesButtonClick(sender, button);
    };
    column("NUMERO_TITULO").onButtonClick = [this](Component* sender, int button) {
        DTV_DescontoNUMERO_TITULOPropertiesButtonClick(sender, button);
    };
    column("VALOR").onValidate = [this](Component* sender, std::string& display, std::string& text, bool& error) {
        DTV_DescontoVALORPropertiesValidate(sender, display, text, error);
    };
    column("VALOR_TAXA_CAMBIO").onValidate = [this](Component* sender, std::string& display, std::string& text,
                                                    bool& error) {
        DTV_DescontoVALOR_TAXA_CAMBIOPropertiesValidate(sender, display, text, error);
    };
    // This handler is not specific to discounts, so a change to it also alters which records this
    // grid lets the user focus.
    DTV_Desconto.onCanFocusRecord = [this](Component* sender, int record, bool& allow) {
        DTVInvoiceCanFocusRecord(sender, record, allow);
    };

    b_AdicionaDesconto.onClick = [this](Component* sender) { b_AdicionaDescontoClick(sender); };
    b_ModificaDesconto.onClick = [this](Component* sender) { b_ModificaDescontoClick(sender); };
    b_ExcluiDesconto.onClick = [this](Component* sender) { b_ExcluiDescontoClick(sender); };
    find<ui::MenuItem>("Adiciona2").onClick = [this](Component* sender) { Adiciona2Click(sender); };
    find<ui::MenuItem>("Modifica2").onClick = [this](Component* sender) { Modifica2Click(sender); };
    find<ui::MenuItem>("Exclui2").onClick = [this](Component* sender) { Exclui2Click(sender); };
}

// Reads the discounts of the current order. Without an open order row there is no key to read by,
// and the dataset is left as it is.
void TF_OrdemVendaExportacaoDetalhe::loadDiscounts() {
    if (!MainTable || !MainTable->active()) return;
    // Discounts not yet written (a refused save keeps them) are not dropped.
    if (Q_Desconto.active() && Q_Desconto.updatesPending()) return;
    reopen(Q_Desconto, {{"id_ordem_venda", orderField("ID_ORDEM_VENDA").value()}});
}

// ---- the dataset's rules ------------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalhe::Q_DescontoAfterOpen(db::Dataset& DataSet) {
    // The formats affect the shown text; computeDiscountNationalValue multiplies the field values
    // themselves.
    DataSet.fieldByName("VALOR").displayFormat = ",0.00";
    DataSet.fieldByName("VALOR_TAXA_CAMBIO").displayFormat = ",0.00000";
    DataSet.fieldByName("VALOR_MOEDA_NACIONAL").displayFormat = ",0.000";
}

// Fills a new discount before the user types. The key is fetched here, at insert and not at post.
// The national value is not set here; it comes from computeDiscountNationalValue.
void TF_OrdemVendaExportacaoDetalhe::Q_DescontoAfterInsert(db::Dataset& DataSet) {
    auto field = [&DataSet](const char* name) -> db::Field& { return DataSet.fieldByName(name); };
    field("ID_ORDEM_VENDA_DESCONTO").setValue(Variant(foundation::GetSequencia("QUELM_VEN.SQ_ORDEM_VENDA_DESCONTO")));
    field("ID_ORDEM_VENDA").setValue(orderField("ID_ORDEM_VENDA").value());
    // Starting from zero instead of null gives the multiplication a number even if the rate is
    // entered before the value.
    field("VALOR").setAsFloat(0);
    // Rate and date come from the same row, read for the order's currency, so the stored date
    // belongs to the stored rate.
    auto today = OpenQuery(DiscountDefaultsSql(), {{"codigo_indice", orderField("CODIGO_MOEDA").value()}});
    field("VALOR_TAXA_CAMBIO").setValue(today->fieldByName("VALOR_TAXA").value());
    field("DATA_TAXA_CAMBIO").setValue(today->fieldByName("DATA_ATUAL").value());
}

// Turns the typed invoice and title numbers into the keys that are stored, on every post, so an
// edited number cannot keep the key of the earlier one. The invoice goes first because the title
// is searched within it.
void TF_OrdemVendaExportacaoDetalhe::Q_DescontoBeforePost(db::Dataset& DataSet) {
    auto field = [&DataSet](const char* name) -> db::Field& { return DataSet.fieldByName(name); };
    // 1. The invoice: of this order, by its number.
    const Variant invoice =
        FirstValue(DiscountInvoiceSql(), {{"id_ordem_venda", orderField("ID_ORDEM_VENDA").value()},
                                          {"numero_invoice", Variant(field("NUMERO_INVOICE").asString())}});
    if (invoice.isNullOrEmpty()) {
        ui::messageDlg(kDiscountInvoiceRefused, ui::MessageKind::Error);
        // Abort has to leave the method here: running on would store an empty invoice key and
        // search titles with it.
        Abort();
    }
    field("ID_INVOICE").setValue(invoice);
    // 2. The title: issued for the sales order of one of the invoice's containers.
    const Variant title = FirstValue(DiscountTitleSql(), {{"id_invoice", invoice},
                                                          {"numero_titulo", Variant(field("NUMERO_TITULO").asString())}});
    // At this point ID_INVOICE is already set in the row; that does no harm after a refusal, as
    // the next post resolves it again.
    if (title.isNullOrEmpty()) {
        ui::messageDlg(kDiscountTitleRefused, ui::MessageKind::Error);
        Abort();
    }
    field("SEQUENCIAL_TITULO_RECEBER").setValue(title);
}

// Writing waits until after the post, when both keys have been resolved into the row.
void TF_OrdemVendaExportacaoDetalhe::Q_DescontoAfterPost(db::Dataset& DataSet) { writeChildRow(DataSet); }

// Multiplies value by rate without rounding here: 1250.50 at 5.12345 gives 6406.874225, of which
// the grid's format shows three decimals. Outside an edit it returns without doing anything, so
// callers must put the row into edit first.
void TF_OrdemVendaExportacaoDetalhe::computeDiscountNationalValue() {
    if (!Q_Desconto.isEditing()) return;
    // Exact: the rate may have more digits than a double holds.
    const db::ExactNumber value = db::ExactNumber::of(Q_Desconto.fieldByName("VALOR"));
    const db::ExactNumber rate = db::ExactNumber::of(Q_Desconto.fieldByName("VALOR_TAXA_CAMBIO"));
    Q_Desconto.fieldByName("VALOR_MOEDA_NACIONAL").setValue((value * rate).value());
}

// ---- lookups -----------------------------------------------------------------------------------

Variant TF_OrdemVendaExportacaoDetalhe::searchDiscountInvoice(const Variant& salesOrderId) {
    // Returns the chosen invoice's number, not its key; Q_DescontoBeforePost finds the key later.
    // The result may be null or empty, which pickIntoDiscount accepts as no choice.
    return SearchOrder(DiscountInvoiceSearchSql(), {{"id_ordem_venda", salesOrderId}});
}

Variant TF_OrdemVendaExportacaoDetalhe::searchDiscountTitle(const Variant& salesOrderId,
                                                             const Variant& invoiceNumber) {
    return SearchOrder(DiscountTitleSearchSql(),
                       {{"id_ordem_venda", salesOrderId}, {"numero_invoice", Variant(invoiceNumber.toString())}});
}

// Puts a looked-up number into the current discount. With no choice made it returns before
// touching the dataset, so closing a search neither starts an edit nor adds a row.
void TF_OrdemVendaExportacaoDetalhe::pickIntoDiscount(const std::string& field, const Variant& chosen) {
    if (chosen.isNullOrEmpty()) return;
    if (!Q_Desconto.isEditing()) {
        // An empty grid has no row to edit, so one is appended, which also runs the insert check
        // and fills the defaults. A row already being entered skips this and simply receives the
        // number.
        if (Q_Desconto.isEmpty()) Q_Desconto.append();
        else Q_Desconto.edit();
    }
    Q_Desconto.fieldByName(field).setValue(chosen);
}

void TF_OrdemVendaExportacaoDetalhe::DTV_DescontoNUMERO_INVOICEPropertiesButtonClick(Component*, int) {
    // The title already in the row is left alone; the post checks it against the newly chosen
    // invoice.
    pickIntoDiscount("NUMERO_INVOICE", searchDiscountInvoice(orderField("ID_ORDEM_VENDA").value()));
}

void TF_OrdemVendaExportacaoDetalhe::DTV_DescontoNUMERO_TITULOPropertiesButtonClick(Component*, int) {
    // The title search is narrowed by the invoice number in the row; a closed dataset has no row
    // to read, so null stands in.
    const Variant invoice = Q_Desconto.active() ? Q_Desconto.fieldByName("NUMERO_INVOICE").value() : Variant::null();
    pickIntoDiscount("NUMERO_TITULO", searchDiscountTitle(orderField("ID_ORDEM_VENDA").value(), invoice));
}

// ---- the national value in the grid ---------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalhe::DTV_DescontoVALORPropertiesValidate(Component*, std::string& DisplayValue,
                                                                         std::string&, bool&) {
    // Typing in a cell edits the row, as the grid does.
    if (!Q_Desconto.isEditing()) Q_Desconto.edit();
    // The field must take the typed text before the computation, which reads the dataset and not
    // the cell.
    Q_Desconto.fieldByName("VALOR").setAsString(DisplayValue);
    computeDiscountNationalValue();
}

void TF_OrdemVendaExportacaoDetalhe::DTV_DescontoVALOR_TAXA_CAMBIOPropertiesValidate(Component*,
                                                                                     std::string& DisplayValue,
                                                                                     std::string&, bool&) {
    // Without this the computation would return at once and leave the old national value beside
    // the new rate.
    if (!Q_Desconto.isEditing()) Q_Desconto.edit();
    Q_Desconto.fieldByName("VALOR_TAXA_CAMBIO").setAsString(DisplayValue);
    computeDiscountNationalValue();
}

// ---- commands ----------------------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalhe::b_AdicionaDescontoClick(Component*) {
    if (!F_OrdemVendaExportacaoDetalheDesconto) return;
    // The editor adds its record to this dataset, so it is opened first when the page has not
    // loaded it yet.
    if (!Q_Desconto.active()) loadDiscounts();
    F_OrdemVendaExportacaoDetalheDesconto->NovoRegistro(Q_Desconto);
}

// Needs a current discount to change; with the list closed or empty the click does nothing. The
// editor gets the form's own dataset, so its posts pass through Q_DescontoBeforePost.
void TF_OrdemVendaExportacaoDetalhe::b_ModificaDescontoClick(Component*) {
    if (!F_OrdemVendaExportacaoDetalheDesconto || !HasRow(Q_Desconto)) return;
    F_OrdemVendaExportacaoDetalheDesconto->AlteraRegistro(Q_Desconto);
}

void TF_OrdemVendaExportacaoDetalhe::b_ExcluiDescontoClick(Component*) {
    if (!F_OrdemVendaExportacaoDetalheDesconto || !HasRow(Q_Desconto)) return;
    F_OrdemVendaExportacaoDetalheDesconto->ExcluiRegistro(Q_Desconto, true);
}

// The menu items press the matching buttons instead of calling the editor, so disabling a button
// also disables its menu command and the condition is kept in one place.
void TF_OrdemVendaExportacaoDetalhe::Adiciona2Click(Component*) {
    if (b_AdicionaDesconto.enabled()) b_AdicionaDesconto.click();
}

void TF_OrdemVendaExportacaoDetalhe::Modifica2Click(Component*) {
    if (b_ModificaDesconto.enabled()) b_ModificaDesconto.click();
}

void TF_OrdemVendaExportacaoDetalhe::Exclui2Click(Component*) {
    if (b_ExcluiDesconto.enabled()) b_ExcluiDesconto.click();
}

}  // namespace quelm::export_order
