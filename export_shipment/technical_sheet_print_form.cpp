#include "export_shipment/technical_sheet_print_form.h"

#include "platform/core/exceptions.h"
#include "platform/core/text.h"

namespace quelm::export_shipment {

TF_RFichaTecnica::TF_RFichaTecnica(Component* owner, std::string name)
    : ui::Form(owner, std::move(name)),
      edtProduto(ui::create<ui::Edit>(*this, this, "edtProduto")),
      ckbLayoutComercial(ui::create<ui::CheckBox>(*this, this, "ckbLayoutComercial")),
      ckbLayoutExportacao(ui::create<ui::CheckBox>(*this, this, "ckbLayoutExportacao")),
      B_Visualiza(ui::create<ui::SpeedButton>(*this, this, "B_Visualiza")) {
    setCaption("Ficha Técnica");
    ckbLayoutComercial.setCaption("Layout Comercial");
    ckbLayoutExportacao.setCaption("Layout Exportação");
    B_Visualiza.setCaption("&Visualizar");
    edtProduto.onExit = [this](Component* sender) { edtProdutoExit(sender); };
    B_Visualiza.onClick = [this](Component* sender) { B_VisualizaClick(sender); };
}

void TF_RFichaTecnica::edtProdutoExit(Component*) {
    const std::string code = Trim(edtProduto.text());
    codigoProduto = code.empty() ? Variant::null() : Variant(code);
}

void TF_RFichaTecnica::B_VisualizaClick(Component*) { throw Exception(kTechnicalSheetPreviewMissing); }

}  // namespace quelm::export_shipment
