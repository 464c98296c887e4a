// The varzel plant's certificate: the calvoro certificate on its edible plan
// for every order, dated today unless a date is typed, with its own program
// tags in the entry-batch update.
#include "printing/certificates/full_page_certificate.h"
#include "printing/common/print_routines.h"

namespace quelm::printing {
namespace {

FullPageCertificateLayout varzelLayout() {
    FullPageCertificateLayout layout = calvoroCertificateLayout();
    layout.nonEdible = layout.edible;
    layout.issueDateFallback = IssueDateFallback::Today;
    layout.entryBatchTags = {"/*PRG# 8274*/", "/*PRG# 8274*/"};
    return layout;
}

}  // namespace

void ImprimeCertificadoSanitarioCalvoroVarzel(TF_CertificadoInspecao*& form) {
    static const FullPageCertificateLayout layout = varzelLayout();
    PrintFullPageCertificate(*form, layout);
}

}  // namespace quelm::printing
