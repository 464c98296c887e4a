#pragma once
// TF_Relatorio_Default5: the default report of the run-time listings: A4
// portrait, report title "Visualização", printed even when empty. Its page
// header holds the title QRLabel1 ("Título do Relatório", size 14), the
// company logo QRImage1 (stretched) and the line QRShape2; its page footer
// QRBand4 the product caption QRLabel4, "Emissão:" (QRLabel5) with the date
// and time (QRSysData1), "Página:" (QRLabel6) with the page number
// (QRSysData2) and the line ShapeRodape.
//
// The logo is the current company's (GetLogotipoEmpresa), loaded the first
// time the report or its page header is about to print; a failure there is
// ignored and the report prints without it.
#include <string>

#include "platform/core/component.h"
#include "platform/report/listing.h"

namespace quelm::foundation {

class TF_Relatorio_Default5 : public Component {
protected:
    // The report and its layout (built before the references below).
    report::Listing listing_;

public:
    explicit TF_Relatorio_Default5(Component* owner = nullptr, std::string name = "F_Relatorio_Default5");
    ~TF_Relatorio_Default5() override;

    // The report itself.
    report::Report& QuickRep() { return listing_.report(); }
    report::Band& QRBand2;           // page header
    report::Label& QRLabel1;
    report::Image& QRImage1;
    report::Line& QRShape2;
    report::Band& QRBand4;           // page footer
    report::Label& QRLabel4;
    report::Label& QRLabel5;
    report::SystemVariable& QRSysData1;
    report::Label& QRLabel6;
    report::SystemVariable& QRSysData2;
    report::Line& ShapeRodape;

    // The logo image takes part (a descendant may switch it off); its tag
    // becomes 1 once the logo was loaded.
    bool QRImage1Enabled = true;
    int QRImage1Tag = 0;

    // Load the logo when QRImage1 is enabled and its tag is 0 (tag 1 then).
    virtual void QuickRepBeforePrint();
    virtual void QRBand2BeforePrint();

    // Shows the report in a previewer zoomed to the whole page until the
    // user closes it. Errors of the report propagate.
    virtual void Preview();

private:
    void loadLogo();
};

}  // namespace quelm::foundation
