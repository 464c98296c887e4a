// The calvoro transit guide: the reference of the large fixed-layout guides,
// whose edible plan has one item line more and most footer rows one lower.
#include "quelm/certificate_form.h"
#include "printing/common/print_routines.h"
#include "printing/transit_guides/large_guide.h"

namespace quelm::printing {
namespace {

const LargeGuidePlan kNotEdible{
    .firstLine = 17,
    .linesPerPage = 17,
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
        .sender = {37, 107},
        .brand = {39, 37},
        .consignee = {39, 107},
        .origin = {42, 49},
        .shipper = {42, 107},
        .vehicle = {44, 36},
        .destination = {44, 107},
        .sealTime = {46, 49},
        .sealNumber = {46, 107},
        .copies = {48, 104},
    },
    .dateLine = {.line = 50, .city = 64, .day = 101, .month = 115, .year = 150},
};

const LargeGuidePlan kEdible{
    .firstLine = 17,
    .linesPerPage = 18,
    .observationWidth = 120,
    .descriptionColumn = 8,
    .weightColumn = 80,
    .quantityColumn = 103,
    .kindColumn = 122,
    .footer = {
        .notes = {36, 30},
        .series = {36, 60},
        .weight = {36, 80},
        .quantity = {36, 103},
        .degrees = {36, 122},
        .boardingPoint = {38, 37},
        .sender = {38, 107},
        .brand = {40, 37},
        .consignee = {40, 107},
        .origin = {42, 49},
        .shipper = {42, 107},
        .vehicle = {44, 37},
        .destination = {44, 107},
        .sealTime = {47, 49},
        .sealNumber = {47, 107},
        .copies = {49, 104},
    },
    .dateLine = {.line = 51, .city = 64, .day = 101, .month = 115, .year = 150},
    .lastPageYearColumnWhenPrintingData = 148,
};

const LargeGuideMember kMember{.edible = &kEdible, .notEdible = &kNotEdible};

}  // namespace

void ImprimeGuiaTransitoCalvoro(TF_CertificadoInspecao*& form) { printLargeGuide(*form, kMember); }

}  // namespace quelm::printing
