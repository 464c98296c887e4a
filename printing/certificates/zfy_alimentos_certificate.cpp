// The zfy alimentos sanitary certificate: eleven items from line 12, the
// typed consignee cut to 34 characters.
#include "printing/certificates/typed_compact_certificate.h"
#include "quelm/certificate_form.h"
#include "printing/common/print_routines.h"

namespace quelm::printing {
namespace {

const TypedCompactLayout kZfyAlimentos = {
    .programTag = "PRG#8992",
    .firstLine = 12,
    .linesPerPage = 11,
    .consigneeLimit = 34,
    .itemColumns = {7, 75, 95, 120},
    .observationColumn = 7,
    .observationWidth = 130,
    .footerLeadAdvance = 1,
    .notes = {24, 25},
    .series = {24, 55},
    .weight = {24, 75},
    .quantity = {24, 95},
    .grades = {24, 120},
    .boardingPoint = {26, 25},
    .sender = {26, 87},
    .brand = {27, 23},
    .consignee = {27, 89},
    .origin = {28, 32},
    .shipper = {28, 88},
    .transport = {29, 25},
    .destination = {29, 84},
    .sealTime = {30, 32},
    .sealNumber = {30, 87},
    .copies = {31, 64},
    .day = {34, 87},
    .month = {34, 95},
    .year = {34, 132},
};

}  // namespace

void ImprimeCertificadoSanitarioZfyAlimentos(TF_CertificadoInspecao*& form) {
    PrintTypedCompactCertificate(*form, kZfyAlimentos);
}

}  // namespace quelm::printing
