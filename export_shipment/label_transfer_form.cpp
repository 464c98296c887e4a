// TF_OrdemVendaExportacaoTransferenciaEtq: the label transfer form.
#include "export_shipment/label_transfer_form.h"

#include "platform/core/exceptions.h"
#include "platform/db/query.h"
#include "platform/ui/screen.h"

namespace quelm::export_shipment {

TF_OrdemVendaExportacaoTransferenciaEtq* F_OrdemVendaExportacaoTransferenciaEtq = nullptr;

TF_OrdemVendaExportacaoTransferenciaEtq::TF_OrdemVendaExportacaoTransferenciaEtq(Component* owner, std::string name)
    : foundation::TF_Single_Form5(owner, std::move(name)),
      edtProduto(ui::create<ui::Edit>(*this, this, "edtProduto")) {
    setCaption("Transferência de Etiquetas entre Ordens de Venda");
    F_OrdemVendaExportacaoTransferenciaEtq = this;
}

TF_OrdemVendaExportacaoTransferenciaEtq::~TF_OrdemVendaExportacaoTransferenciaEtq() {
    if (F_OrdemVendaExportacaoTransferenciaEtq == this) F_OrdemVendaExportacaoTransferenciaEtq = nullptr;
}

std::vector<Variant> TF_OrdemVendaExportacaoTransferenciaEtq::selectedLabels() const {
    ui::Form* detail = ui::screen().findForm("F_OrdemVendaExportacaoDetalhe");
    if (!detail) throw Exception("The form F_OrdemVendaExportacaoDetalhe is not open");
    auto* labels = dynamic_cast<db::Query*>(detail->findComponent("Q_EtqOv"));
    if (!labels) throw Exception("F_OrdemVendaExportacaoDetalhe has no Q_EtqOv");
    std::vector<Variant> selected;
    if (!labels->active()) return selected;
    const db::Bookmark current = labels->bookmark();
    labels->disableControls();
    try {
        for (labels->first(); !labels->eof(); labels->next())
            if (labels->fieldByName("SELECIONADO").asInteger() == 1)
                selected.push_back(labels->fieldByName("ID_LOTE_ENTRADA").value());
        if (labels->bookmarkValid(current)) labels->gotoBookmark(current);
    } catch (...) {
        labels->enableControls();
        throw;
    }
    labels->enableControls();
    return selected;
}

}  // namespace quelm::export_shipment
