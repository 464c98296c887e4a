// The olmeira plant's certificate: one page geometry for every order (body
// lines 17 to 28, footer from line 29), dated today unless a date is typed,
// the vehicle's own plate in the footer.
#include "printing/certificates/full_page_certificate.h"
#include "printing/common/print_routines.h"

namespace quelm::printing {
namespace {

FullPageCertificatePlan olmeiraPlan(int cityColumn) {
    return {
        .page = {.firstLine = 17, .bodyLines = 12, .columnBase = 0, .items = {8, 85, 106, 130}},
        .footer =
            {
                .notes = {29, 30},
                .series = {29, 60},
                .weight = {29, 85},
                .quantity = {29, 106},
                .degrees = {29, 132},
                .boardingPoint = {33, 37},
                .sender = {33, 106},
                .brand = {35, 37},
                .consignee = {35, 106},
                .origin = {37, 40},
                .shipper = {37, 106},
                .vehicle = {39, 34},
                .destination = {39, 106},
                .sealTime = {41, 49},
                .sealNumber = {41, 106},
                .copies = {43, 85},
            },
        .dateLine = {.line = 47, .city = cityColumn, .day = 101, .month = 117, .year = 150},
    };
}

FullPageCertificateLayout olmeiraLayout() {
    FullPageCertificateLayout layout;
    layout.edible = olmeiraPlan(64);
    layout.nonEdible = olmeiraPlan(62);
    layout.issueDateFallback = IssueDateFallback::Today;
    layout.vehicleColumn = "PLACA_VEICULO";
    return layout;
}

}  // namespace

void ImprimeCertificadoSanitarioCalvoroOlmeira(TF_CertificadoInspecao*& form) {
    static const FullPageCertificateLayout layout = olmeiraLayout();
    PrintFullPageCertificate(*form, layout);
}

}  // namespace quelm::printing
