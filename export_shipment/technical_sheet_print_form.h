#pragma once
// TF_RFichaTecnica: the print form of a product's technical sheet, as far as
// the order's item dialog drives it today: the product field edtProduto and
// its exit, the layout options ckbLayoutComercial and ckbLayoutExportacao,
// and the preview B_Visualiza. The form keeps what it is given; its preview
// is not available yet and says so (quelm::Exception).
#include <string>

#include "platform/core/variant.h"
#include "platform/ui/button.h"
#include "platform/ui/check_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"

namespace quelm::export_shipment {

inline constexpr const char* kTechnicalSheetPreviewMissing =
    "A visualização da ficha técnica ainda não está disponível neste módulo.";

class TF_RFichaTecnica : public ui::Form {
public:
    explicit TF_RFichaTecnica(Component* owner, std::string name = "F_RFichaTecnica");

    ui::Edit& edtProduto;               // the product's code
    ui::CheckBox& ckbLayoutComercial;   // "Layout Comercial"
    ui::CheckBox& ckbLayoutExportacao;  // "Layout Exportação"
    ui::SpeedButton& B_Visualiza;       // "&Visualizar"

    // The product code taken by the last exit of edtProduto (Null before).
    Variant codigoProduto;

    // Leaving the product field keeps its code.
    virtual void edtProdutoExit(Component* Sender);
    // The preview: not available yet (quelm::Exception).
    virtual void B_VisualizaClick(Component* Sender);
};

}  // namespace quelm::export_shipment
