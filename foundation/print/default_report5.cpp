// TF_Relatorio_Default5: the default report of the run-time listings: A4
// portrait, report title "Visualização", printed even when empty.
#include "foundation/print/default_report5.h"

#include "foundation/print/company_logo.h"
#include "foundation/print/preview.h"

namespace quelm::foundation {

// Binds the references by name to items that listing_ has already laid out. The handlers set at
// the end capture this and call virtual methods, so a descendant's overrides run when the report
// prints.
TF_Relatorio_Default5::TF_Relatorio_Default5(Component* owner, std::string name)
    : Component(owner, std::move(name)),
      QRBand2(listing_.report().pageHeader()),
      QRLabel1(listing_.report().item<report::Label>("QRLabel1")),
      QRImage1(listing_.report().item<report::Image>("QRImage1")),
      QRShape2(listing_.report().item<report::Line>("QRShape2")),
      QRBand4(listing_.report().pageFooter()),
      QRLabel4(listing_.report().item<report::Label>("QRLabel4")),
      QRLabel5(listing_.report().item<report::Label>("QRLabel5")),
      QRSysData1(listing_.report().item<report::SystemVariable>("QRSysData1")),
      QRLabel6(listing_.report().item<report::Label>("QRLabel6")),
      QRSysData2(listing_.report().item<report::SystemVariable>("QRSysData2")),
      ShapeRodape(listing_.report().item<report::Line>("ShapeRodape")) {
    // The default report draws both lines and no line above the footer.
    QRShape2.visible = true;
    ShapeRodape.visible = true;
    listing_.report().item<report::Line>("QRBand4Frame").visible = false;
    listing_.report().beforePrint = [this] { QuickRepBeforePrint(); };
    QRBand2.beforePrint = [this] { QRBand2BeforePrint(); };
}

// Both handlers hold a pointer to this object, so they are removed before its members are
// destroyed.
TF_Relatorio_Default5::~TF_Relatorio_Default5() {
    listing_.report().beforePrint = nullptr;
    QRBand2.beforePrint = nullptr;
}

void TF_Relatorio_Default5::QuickRepBeforePrint() { loadLogo(); }

// Whichever handler runs first loads the logo; the tag makes the other, and the headers of later
// pages, do nothing.
void TF_Relatorio_Default5::QRBand2BeforePrint() { loadLogo(); }

void TF_Relatorio_Default5::loadLogo() {
    if (!QRImage1Enabled || QRImage1Tag != 0) return;
    // Set before the attempt and whatever its result, so a company without a logo is not asked for
    // again on each page. Setting the tag back to 0 allows another load.
    QRImage1Tag = 1;
    LoadCompanyLogo(QRImage1);
}

void TF_Relatorio_Default5::Preview() {
    auto preview = ui::makeForm<TF_Preview>();
    // The zoom has to be set before Execute, which returns only once the previewer is closed.
    preview->ppViewer1.viewer().setZoomSetting(report::ZoomSetting::WholePage);
    preview->Execute(QuickRep());
}

}  // namespace quelm::foundation
