// The calvoro_varzel transit guide: items from line 16, the right-hand
// footer texts at column 106, its statements tagged with its program number.
#include "quelm/certificate_form.h"
#include "printing/common/print_routines.h"
#include "printing/transit_guides/large_guide.h"

namespace quelm::printing {
namespace {

const LargeGuidePlan kNotEdible{
    .firstLine = 16,
    .linesPerPage = 18,
    .observationWidth = 120,
    .descriptionColumn = 8,
    .weightColumn = 80,
    .quantityColumn = 103,
    .kindColumn = 122,
    .footer = {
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
};

// Both plans alike, but for the year of the last page.
LargeGuidePlan edibleOf(LargeGuidePlan plan) {
    plan.lastPageYearColumnWhenPrintingData = 148;
    return plan;
}
const LargeGuidePlan kEdible = edibleOf(kNotEdible);

const LargeGuideMember kMember{.edible = &kEdible, .notEdible = &kNotEdible, .programTag = "/*PRG# 8273*/"};

}  // namespace

void ImprimeGuiaTransitoCalvoroVarzel(TF_CertificadoInspecao*& form) { printLargeGuide(*form, kMember); }

}  // namespace quelm::printing
