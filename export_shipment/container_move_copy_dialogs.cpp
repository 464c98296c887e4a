// TF_OrdemVendaExportacaoDetalheMoverContainer and
// TF_OrdemVendaExportacaoDetalheCopiarContainer.
#include "export_shipment/container_move_copy_dialogs.h"

#include <utility>
#include <vector>

#include "export_shipment/container_transfer_statements.h"
#include "foundation/data_base_query.h"
#include "foundation/search/bound_search.h"
#include "platform/core/exceptions.h"
#include "platform/ui/keys.h"
#include "platform/ui/message_service.h"

namespace quelm::export_shipment {

TF_OrdemVendaExportacaoDetalheMoverContainer* F_OrdemVendaExportacaoDetalheMoverContainer = nullptr;
TF_OrdemVendaExportacaoDetalheCopiarContainer* F_OrdemVendaExportacaoDetalheCopiarContainer = nullptr;

namespace {

// Abort throws, so control does not come back to the caller. resolveDestination relies on this:
// its last statement is a Refuse and no return follows it.
[[noreturn]] void Refuse(const char* message) {
    ui::messageDlg(message, ui::MessageKind::Error);
    Abort();
}

// The close comes first so that open runs the select again. The row that was current before is not
// looked up again here.
void Reopen(db::Query& query) {
    query.close();
    query.open();
}

// Compares keys as numbers, so the two variants need not hold the same type. A null or empty key
// matches nothing, not even another null, so a container without an invoice does not count as
// already being in the destination.
bool SameKey(const Variant& a, const Variant& b) {
    return !a.isNullOrEmpty() && !b.isNullOrEmpty() && a.toDouble() == b.toDouble();
}

}  // namespace

// ---- the destination --------------------------------------------------------------------------

ContainerDestinationDialog::ContainerDestinationDialog(Component* owner, std::string name)
    : foundation::TFilter5(owner, std::move(name)),
      Label1(ui::create<ui::Label>(*this, this, "Label1")),
      edInvoice(ui::create<ui::Edit>(*this, this, "edInvoice")),
      b_invoice(ui::create<ui::SpeedButton>(*this, this, "b_invoice")) {
    Label1.setCaption("Invoice Destino");
    b_invoice.onClick = [this](Component* sender) { b_invoiceClick(sender); };
    edInvoice.onKeyDown = [this](Component*, ui::Key& key, ui::ShiftState) {
        if (key == ui::keys::F3 && b_invoice.enabled()) b_invoice.click();
    };
    onShow = [this](Component* sender) { FormShow(sender); };
    setActiveControl(&edInvoice);
}

foundation::ContainerTransferHost& ContainerDestinationDialog::host() const {
    if (!host_) throw Exception(name() + ": no order detail attached");
    return *host_;
}

// Returns the host's own query, not a copy, so the callers read and write the row the order detail
// has current at that moment.
db::Query& ContainerDestinationDialog::currentContainer() const {
    db::Query& containers = host().orderContainers();
    if (!containers.active() || containers.isEmpty()) Refuse(kNoContainerChosen);
    return containers;
}

void ContainerDestinationDialog::FormShow(Component*) {
    edInvoice.setText("");
    setActiveControl(&edInvoice);
}

void ContainerDestinationDialog::b_invoiceClick(Component*) {
    const Variant chosen = foundation::OpenBoundSearch5(DestinationInvoiceSearchSql(),
                                                        {{"id_ordem_venda", host().orderId()}}, 1, 2);
    // A search closed without a choice leaves the typed number as it was.
    if (chosen.isNullOrEmpty()) return;
    // Only the number is kept, not the invoice's key. OK resolves it from the text like a typed
    // one, so a picked number that two invoices of the order share is refused as well.
    edInvoice.setText(chosen.toString());
}

// Gathers the invoices with the typed number in two lists, those of this order and all of them,
// and decides by their sizes. Say the order is 100. With one hit in order 100 and one in 200, the
// hit in 100 is returned. With a single hit in 200, that one is returned. With hits in 200 and
// 300, or two in 100, the number is refused.
Variant ContainerDestinationDialog::resolveDestination() {
    auto invoices = foundation::OpenDataBaseQuery(InvoicesOfNumberSql(), {{"numero_invoice", Variant(edInvoice.text())}});
    const Variant order = host().orderId();
    std::vector<Variant> ofOrder, ofAny;
    for (invoices->first(); !invoices->eof(); invoices->next()) {
        const Variant invoice = invoices->fieldByName("ID_INVOICE").value();
        ofAny.push_back(invoice);
        if (SameKey(invoices->fieldByName("ID_ORDEM_VENDA").value(), order)) ofOrder.push_back(invoice);
    }
    // The order's own invoice wins; another order's only when its number is unique.
    if (ofOrder.size() == 1) return ofOrder.front();
    if (ofOrder.empty() && ofAny.size() == 1) return ofAny.front();
    Refuse(kInvalidInvoice);
}

// ---- move --------------------------------------------------------------------------------------

TF_OrdemVendaExportacaoDetalheMoverContainer::TF_OrdemVendaExportacaoDetalheMoverContainer(Component* owner,
                                                                                         std::string name)
    : ContainerDestinationDialog(owner, std::move(name)) {
    setCaption("Mover Container...");
    F_OrdemVendaExportacaoDetalheMoverContainer = this;
}

TF_OrdemVendaExportacaoDetalheMoverContainer::~TF_OrdemVendaExportacaoDetalheMoverContainer() {
    if (F_OrdemVendaExportacaoDetalheMoverContainer == this) F_OrdemVendaExportacaoDetalheMoverContainer = nullptr;
}

void TF_OrdemVendaExportacaoDetalheMoverContainer::SpeedButton2Click(Component* Sender) {
    setActiveControl(nullptr);
    const Variant destination = resolveDestination();
    // The container is looked at after the destination, so with both missing the user is told
    // about the invoice.
    db::Query& container = currentContainer();
    // Compared before the row is put in edit, so this refusal changes nothing in the container.
    if (SameKey(container.fieldByName("ID_INVOICE").value(), destination)) Refuse(kContainerAlreadyInInvoice);
    // A row that is already being edited is used as it is, and its other pending changes go out
    // with the same post.
    if (!container.isEditing()) container.edit();
    container.fieldByName("ID_INVOICE").setValue(destination);
    container.post();
    // Reached only when the post went through, since an exception from it leaves the method. The
    // three queries are then read again so that the detail shows the container under its new
    // invoice.
    Reopen(host().orderInvoices());
    Reopen(host().orderContainers());
    Reopen(host().orderContainerProducts());
    ui::messageDlg(kContainerMoved, ui::MessageKind::Information);
    // The base's OK handling comes last, so an abort or exception above skips it.
    TFilter5::SpeedButton2Click(Sender);
}

// ---- copy --------------------------------------------------------------------------------------

TF_OrdemVendaExportacaoDetalheCopiarContainer::TF_OrdemVendaExportacaoDetalheCopiarContainer(Component* owner,
                                                                                           std::string name)
    : ContainerDestinationDialog(owner, std::move(name)),
      Label2(ui::create<ui::Label>(*this, this, "Label2")),
      AdrockQuantidade(ui::create<ui::SpinEdit>(*this, this, "AdrockQuantidade")) {
    setCaption("Copiar Container...");
    Label2.setCaption("Quantidade Ocorrências");
    AdrockQuantidade.setRange(1, 9999);
    AdrockQuantidade.setValue(1);
    F_OrdemVendaExportacaoDetalheCopiarContainer = this;
}

TF_OrdemVendaExportacaoDetalheCopiarContainer::~TF_OrdemVendaExportacaoDetalheCopiarContainer() {
    // Cleared only while it still points here. If a second instance has taken the global over,
    // destroying the first must not wipe the pointer to the living one.
    if (F_OrdemVendaExportacaoDetalheCopiarContainer == this) F_OrdemVendaExportacaoDetalheCopiarContainer = nullptr;
}

void TF_OrdemVendaExportacaoDetalheCopiarContainer::FormShow(Component* Sender) {
    ContainerDestinationDialog::FormShow(Sender);
    // The same dialog object is shown again and again. Without this reset a count of 50 from the
    // last showing would still stand in the edit.
    AdrockQuantidade.setValue(1);
}

void TF_OrdemVendaExportacaoDetalheCopiarContainer::SpeedButton2Click(Component* Sender) {
    setActiveControl(nullptr);
    const Variant destination = resolveDestination();
    db::Query& container = currentContainer();
    // The container's row is only read for its key and is not put in edit. Unlike the move, there
    // is no comparison with the container's present invoice, so copies into that same invoice are
    // allowed.
    foundation::ExecDataBaseStatement(CopyContainerBlock(),
                                      {{"id_container", container.fieldByName("ID_CONTAINER").value()},
                                       {"id_invoice_destino", destination},
                                       {"quantidade", Variant(AdrockQuantidade.value())}});
    db::Query& invoices = host().orderInvoices();
    // Done before the totals are recomputed, so that the destination, when it is among these rows,
    // is the current invoice by then.
    if (invoices.active()) invoices.locate("ID_INVOICE", destination);
    host().RecalculaTotalInvoice();
    // The invoices are not reopened here as they are after a move, so this method does not disturb
    // the position set above.
    Reopen(host().orderContainers());
    Reopen(host().orderContainerProducts());
    ui::messageDlg(kContainerCopied, ui::MessageKind::Information);
    TFilter5::SpeedButton2Click(Sender);
}

}  // namespace quelm::export_shipment
