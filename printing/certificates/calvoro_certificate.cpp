// The calvoro sanitary certificate: the reference layout of the full-page
// family, with an edible plan (body from line 16, 18 lines) and a non-edible
// plan (body from line 19, 14 lines).
#include "printing/certificates/full_page_certificate.h"
#include "printing/common/print_routines.h"

namespace quelm::printing {

const FullPageCertificateLayout& calvoroCertificateLayout() {
    // Built on the first call and shared by reference afterwards. The celvina layout starts as a
    // copy of this one and replaces only some fields, so a footer position changed here moves on
    // that certificate too. columnBase is also the column origin of the footer and date line,
    // which is why 0 leaves these columns as written and celvina's 4 shifts them.
    static const FullPageCertificateLayout layout = {
        .edible =
            {
                .page = {.firstLine = 16, .bodyLines = 18, .columnBase = 0, .items = {8, 80, 103, 122}},
                .footer =
                    {
                        .notes = {35, 30},
                        .series = {35, 60},
                        .weight = {35, 80},
                        .quantity = {35, 103},
                        .degrees = {35, 122},
                        .boardingPoint = {37, 37},
                        .sender = {37, 106},
                        .brand = {39, 37},
                        .consignee = {39, 106},
                        .origin = {41, 49},
                        .shipper = {41, 106},
                        .vehicle = {43, 36},
                        .destination = {43, 106},
                        .sealTime = {45, 49},
                        .sealNumber = {45, 106},
                        .copies = {47, 99},
                    },
                .dateLine = {.line = 50, .city = 64, .day = 101, .month = 115, .year = 150},
            },
        .nonEdible =
            {
                .page = {.firstLine = 19, .bodyLines = 14, .columnBase = 0, .items = {8, 78, 100, 119}},
                .footer =
                    {
                        .notes = {34, 30},
                        .series = {34, 60},
                        .weight = {34, 78},
                        .quantity = {34, 100},
                        .degrees = {34, 120},
                        .boardingPoint = {36, 37},
                        .sender = {36, 106},
                        .brand = {38, 37},
                        .consignee = {38, 106},
                        .origin = {40, 49},
                        .shipper = {40, 106},
                        .vehicle = {42, 36},
                        .destination = {42, 106},
                        .sealTime = {45, 49},
                        .sealNumber = {45, 106},
                        .copies = {47, 95},
                    },
                .dateLine = {.line = 49, .city = 62, .day = 101, .month = 115, .year = 150},
            },
        .entryBatchTags = {"/*PRG# 6111*/", ""},
    };
    return layout;
}

// The pointer is dereferenced at once, so it must refer to a live form.
void ImprimeCertificadoSanitarioCalvoro(TF_CertificadoInspecao*& form) {
    PrintFullPageCertificate(*form, calvoroCertificateLayout());
}

}  // namespace quelm::printing
