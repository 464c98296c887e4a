// The kestrova sanitary certificate: ten items from line 14 and the typed
// consignee, sender, shipper and issue date.
#include "printing/certificates/typed_compact_certificate.h"
#include "quelm/certificate_form.h"
#include "printing/common/print_routines.h"

namespace quelm::printing {
namespace {

const TypedCompactLayout kKestrova = {
    .programTag = "PRG#8936",
    .firstLine = 14,
    .linesPerPage = 10,
    .consigneeLimit = 0,
    .itemColumns = {5, 78, 95, 111},
    .observationColumn = 5,
    .observationWidth = 132,
    .footerLeadAdvance = 0,
    .notes = {24, 20},
    .series = {24, 54},
    .weight = {24, 78},
    .quantity = {24, 95},
    .grades = {24, 111},
    .boardingPoint = {26, 25},
    .sender = {26, 93},
    .brand = {27, 24},
    .consignee = {27, 94},
    .origin = {28, 28},
    .shipper = {28, 93},
    .transport = {29, 25},
    .destination = {29, 92},
    .sealTime = {30, 29},
    .sealNumber = {30, 93},
    .copies = {31, 61},
    .day = {33, 95},
    .month = {33, 105},
    .year = {33, 134},
};

}  // namespace

void ImprimeCertificadoSanitarioKestrova(TF_CertificadoInspecao*& form) {
    PrintTypedCompactCertificate(*form, kKestrova);
}

}  // namespace quelm::printing
