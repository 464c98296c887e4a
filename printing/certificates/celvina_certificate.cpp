// The celvina certificate: the calvoro certificate moved 4 columns right with
// a body from line 18 on both plans, the memo joined untrimmed, a fixed
// shipper for two companies on the non-edible plan, its own program tag, and
// a date line that shows the day of printing unless the company prints its
// data on the certificate.
#include "platform/core/datetime.h"
#include "printing/certificates/full_page_certificate.h"
#include "quelm/certificate_form.h"
#include "printing/common/print_routines.h"

namespace quelm::printing {
namespace {

// The shipper of the non-edible plan for the companies that ship for
// another firm.
std::optional<std::string> celvinaShipper(const FullPageCertificate& certificate) {
    if (certificate.edible) return std::nullopt;
    const double company = certificate.form.Q_Relatorio.fieldByName("CODIGO_EMPRESA").asFloat();
    if (company == 2) return "FRIGORIFICO VELMORA S/A";
    if (company == 6) return "IND. COM. ALIM. TRESCALDA LTDA";
    return std::nullopt;
}

// DataRodape: the issue date when the company prints its data, else today.
TDateTime celvinaFooterDate(const FullPageFooterContext& context) {
    return printsCertificateData(context.form()) ? context.certificate.issueDate : Date();
}

FullPageCertificateLayout celvinaLayout() {
    FullPageCertificateLayout layout = calvoroCertificateLayout();
    layout.edible.page.firstLine = 18;
    layout.edible.page.bodyLines = 16;
    layout.edible.page.columnBase = 4;
    layout.edible.dateLine = {.line = 49, .city = 53, .day = 92, .month = 108, .year = 142};
    layout.nonEdible.page.firstLine = 18;
    layout.nonEdible.page.bodyLines = 14;
    layout.nonEdible.page.columnBase = 4;
    layout.nonEdible.dateLine = {.line = 49, .city = 62, .day = 101, .month = 115, .year = 150};
    layout.memoTrimmed = false;
    layout.entryBatchTags = {"/*PRG# 8159*/", ""};
    layout.fixedShipper = celvinaShipper;
    layout.footerDate = celvinaFooterDate;
    return layout;
}

}  // namespace

void ImprimeCertificadoSanitarioCelvina(TF_CertificadoInspecao*& form) {
    static const FullPageCertificateLayout layout = celvinaLayout();
    PrintFullPageCertificate(*form, layout);
}

}  // namespace quelm::printing
