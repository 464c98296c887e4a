#pragma once
// The dialogs that move the order detail's current container to another
// invoice (TF_OrdemVendaExportacaoDetalheMoverContainer, "Mover
// Container...") and make copies of it in an invoice
// (TF_OrdemVendaExportacaoDetalheCopiarContainer, "Copiar Container...").
// The detail creates each once, attaches itself as their host (its
// invoices, containers and container products) and shows them modally.
//
// The destination is typed as an invoice number or looked up among the
// order's invoices. "&OK" resolves it: the order's own invoice of that
// number first; otherwise a number that only one invoice carries, also of
// another order; no invoice, or several of other orders, is refused with
// "Invoice inválida !". A refusal keeps the dialog open with the typed
// number; "&Cancela" closes and changes nothing.
#include <string>

#include "foundation/container_transfer_host.h"
#include "foundation/forms/filter5.h"
#include "platform/core/variant.h"
#include "platform/ui/button.h"
#include "platform/ui/date_edit.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"

namespace quelm::export_shipment {

inline constexpr const char* kInvalidInvoice = "Invoice inválida !";
inline constexpr const char* kContainerAlreadyInInvoice = "Este container já pertence a esta invoice !";
inline constexpr const char* kContainerMoved = "Container movido de invoice com sucesso !";
inline constexpr const char* kContainerCopied = "Cópia efetuada com sucesso !";
inline constexpr const char* kNoContainerChosen = "Nenhum container selecionado !";

// What both dialogs share: the destination invoice, its lookup and its
// resolution.
class ContainerDestinationDialog : public foundation::TFilter5, public foundation::ContainerTransferDialog {
public:
    ContainerDestinationDialog(Component* owner, std::string name);

    ui::Label& Label1;           // "Invoice Destino"
    ui::Edit& edInvoice;         // the destination invoice's number
    ui::SpeedButton& b_invoice;  // its lookup (also F3 in edInvoice while enabled)

    void attachHost(foundation::ContainerTransferHost* host) override { host_ = host; }

    // The search over the order's invoices; a picked number goes into edInvoice.
    virtual void b_invoiceClick(Component* Sender);
    // Every showing starts with an empty number.
    virtual void FormShow(Component* Sender);

    // ID_INVOICE of the typed number (see the file's comment); refuses
    // (error box, then the silent abort) when it names no single invoice.
    Variant resolveDestination();

protected:
    foundation::ContainerTransferHost& host() const;
    // The container the detail has current; refuses when there is none.
    db::Query& currentContainer() const;

private:
    foundation::ContainerTransferHost* host_ = nullptr;
};

class TF_OrdemVendaExportacaoDetalheMoverContainer : public ContainerDestinationDialog {
public:
    explicit TF_OrdemVendaExportacaoDetalheMoverContainer(
        Component* owner = nullptr, std::string name = "F_OrdemVendaExportacaoDetalheMoverContainer");
    ~TF_OrdemVendaExportacaoDetalheMoverContainer() override;

    // OK: the destination resolved, the container refused when it already
    // belongs there; then the container row takes the destination and is
    // posted (its checks and what follows its write, Q_Container's events);
    // the detail's invoices, containers and products are read again and
    // the move reported. A refused post keeps the dialog open and the row
    // in edit with the new invoice.
    void SpeedButton2Click(Component* Sender) override;
};

class TF_OrdemVendaExportacaoDetalheCopiarContainer : public ContainerDestinationDialog {
public:
    explicit TF_OrdemVendaExportacaoDetalheCopiarContainer(
        Component* owner = nullptr, std::string name = "F_OrdemVendaExportacaoDetalheCopiarContainer");
    ~TF_OrdemVendaExportacaoDetalheCopiarContainer() override;

    ui::Label& Label2;             // "Quantidade Ocorrências"
    ui::SpinEdit& AdrockQuantidade;  // the number of copies, 1 to 9999

    // The number of copies back to 1 besides the base's showing.
    void FormShow(Component* Sender) override;
    // OK: the destination resolved; one call of the database's copy with
    // the container, the destination and the number of copies; then the
    // detail's invoices positioned on the destination with its totals
    // recomputed, its containers and products read again, and the copy
    // reported. A failing copy reaches the error dialog and reopens nothing.
    void SpeedButton2Click(Component* Sender) override;
};

// The global instances (created by the order detail, freed with it).
extern TF_OrdemVendaExportacaoDetalheMoverContainer* F_OrdemVendaExportacaoDetalheMoverContainer;
extern TF_OrdemVendaExportacaoDetalheCopiarContainer* F_OrdemVendaExportacaoDetalheCopiarContainer;

}  // namespace quelm::export_shipment
