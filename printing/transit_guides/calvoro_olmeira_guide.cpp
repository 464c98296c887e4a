// The calvoro_olmeira transit guide: twelve item lines per page, the footer
// from line 29 and the plates of the truck alone (PLACA_VEICULO).
#include "quelm/certificate_form.h"
#include "printing/common/print_routines.h"
#include "printing/transit_guides/large_guide.h"

namespace quelm::printing {
namespace {

const LargeGuidePlan kNotEdible{
    .firstLine = 17,
    .linesPerPage = 12,
    .observationWidth = 120,
    .descriptionColumn = 8,
    .weightColumn = 85,
    .quantityColumn = 106,
    .kindColumn = 130,
    .footer = {
        .notes = {29, 30},
        .series = {29, 60},
        .weight = {29, 85},
        .quantity = {29, 106},
        .degrees = {29, 132},
        .boardingPoint = {33, 37},
        .sender = {33, 107},
        .brand = {35, 37},
        .consignee = {35, 107},
        .origin = {37, 40},
        .shipper = {37, 107},
        .vehicle = {39, 37},
        .destination = {39, 107},
        .sealTime = {41, 49},
        .sealNumber = {41, 107},
        .copies = {43, 85},
    },
    .dateLine = {.line = 47, .city = 64, .day = 101, .month = 117, .year = 150},
};

// Both plans alike, but for the plates' column and the year of the last page.
LargeGuidePlan edibleOf(LargeGuidePlan plan) {
    plan.footer.vehicle = {39, 34};
    plan.lastPageYearColumnWhenPrintingData = 148;
    return plan;
}
const LargeGuidePlan kEdible = edibleOf(kNotEdible);

const LargeGuideMember kMember{.edible = &kEdible, .notEdible = &kNotEdible, .platesColumn = "PLACA_VEICULO"};

}  // namespace

void ImprimeGuiaTransitoCalvoroOlmeira(TF_CertificadoInspecao*& form) { printLargeGuide(*form, kMember); }

}  // namespace quelm::printing
