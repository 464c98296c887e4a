// The turvelo plant's certificate: one page geometry for every order (body
// lines 20 to 35, footer from line 38, date line 53 with a two-digit year),
// dated today unless a date is typed, the consignee cut to 36 characters,
// "XXXXXX" for a seal time of 0, and a few footer texts that stand at column
// 115 depending on where the block is printed.
#include "printing/certificates/full_page_certificate.h"
#include "printing/common/print_routines.h"

namespace quelm::printing {
namespace {

FullPageCertificatePlan turveloPlan(int degreesColumn, int cityColumn) {
    return {
        .page = {.firstLine = 20, .bodyLines = 16, .columnBase = 0, .items = {8, 77, 100, 130}},
        .footer =
            {
                .notes = {38, 30},
                .series = {38, 60},
                .weight = {38, 77},
                .quantity = {38, 100},
                .degrees = {38, degreesColumn},
                .boardingPoint = {40, 37},
                .sender = {40, 110},
                .brand = {42, 37},
                .consignee = {42, 112},
                .origin = {44, 40},
                .shipper = {44, 112},
                .vehicle = {46, 34},
                .destination = {46, 112},
                .sealTime = {48, 49},
                .sealNumber = {48, 112},
                .copies = {50, 90},
            },
        .dateLine = {.line = 53, .city = cityColumn, .day = 101, .month = 117, .year = 150, .yearDigits = 2},
    };
}

// The texts of the stationery that move to column 115 by plan and place.
void moveTurveloFooter(FullPageFooterPositions& positions, bool edible, FooterPlace place) {
    constexpr int kMoved = 115;
    if (edible && place == FooterPlace::End) {
        positions.destinationChosen = FooterCell{positions.destination.line, kMoved};
        positions.sealNumber.column = kMoved;
    } else if (!edible && place == FooterPlace::ItemBreak) {
        positions.sealNumber.column = kMoved;
    } else if (!edible && place == FooterPlace::End) {
        positions.consigneeChosen = FooterCell{positions.consignee.line, kMoved};
    }
}

FullPageCertificateLayout turveloLayout() {
    FullPageCertificateLayout layout;
    layout.edible = turveloPlan(132, 64);
    layout.nonEdible = turveloPlan(130, 62);
    layout.issueDateFallback = IssueDateFallback::Today;
    layout.consigneeLimit = 36;
    layout.sealTimePlaceholder = "XXXXXX";
    layout.moveFooter = moveTurveloFooter;
    return layout;
}

}  // namespace

void ImprimeCertificadoSanitarioCalvoroTurvelo(TF_CertificadoInspecao*& form) {
    static const FullPageCertificateLayout layout = turveloLayout();
    PrintFullPageCertificate(*form, layout);
}

}  // namespace quelm::printing
