// The gravessa transit guide: the large guide on a page of 48 lines of 136
// columns that it sets itself, from column 1 with observation lines of 131,
// dated by the first invoice when no date is typed.
#include "quelm/certificate_form.h"
#include "printing/common/print_routines.h"
#include "printing/transit_guides/large_guide.h"

namespace quelm::printing {
namespace {

const LargeGuidePlan kPlan{
    .firstLine = 17,
    .linesPerPage = 14,
    .observationWidth = 131,
    .descriptionColumn = 1,
    .weightColumn = 68,
    .quantityColumn = 86,
    .kindColumn = 108,
    .footer = {
        .notes = {33, 18},
        .series = {33, 41},
        .weight = {33, 68},
        .quantity = {33, 86},
        .degrees = {33, 115},
        .boardingPoint = {36, 22},
        .sender = {36, 83},
        .brand = {38, 22},
        .consignee = {38, 83},
        .origin = {40, 32},
        .shipper = {40, 83},
        .vehicle = {42, 25},
        .destination = {42, 83},
        .sealTime = {44, 42},
        .sealNumber = {44, 83},
        .copies = {46, 81},
    },
    .dateLine = {.line = 49, .city = 33, .day = 73, .month = 83, .year = 123},
};

const LargeGuideMember kMember{.edible = &kPlan,
                               .notEdible = &kPlan,
                               .dateFallback = IssueDateFallback::ItemsIssueDate,
                               .setsReport = true};

}  // namespace

void ImprimeGuiaTransitoGravessa(TF_CertificadoInspecao*& form) { printLargeGuide(*form, kMember); }

}  // namespace quelm::printing
