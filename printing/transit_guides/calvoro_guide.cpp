// The calvoro transit guide: the reference of the large fixed-layout guides,
// whose edible plan has one item line more and most footer rows one lower.
#include "printing/common/certificate_form.h"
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
    .notes = {35, 30},
    .series = {35, 60},
    .weightTotal = {35, 80},
    .quantityTotal = {35, 103},
    .degrees = {35, 122},
    .boardingPoint = {37, 37},
    .sender = {37, 107},
    .brand = {39, 37},
    .consignee = {39, 107},
    .origin = {42, 49},
    .shipper = {42, 107},
    .plates = {44, 36},
    .destination = {44, 107},
    .sealTime = {46, 49},
    .sealNumber = {46, 107},
    .copies = {48, 104},
    .city = {50, 64},
    .day = {50, 101},
    .month = {50, 115},
    .year = {50, 150},
};

const LargeGuidePlan kEdible{
    .firstLine = 17,
    .linesPerPage = 18,
    .observationWidth = 120,
    .descriptionColumn = 8,
    .weightColumn = 80,
    .quantityColumn = 103,
    .kindColumn = 122,
    .notes = {36, 30},
    .series = {36, 60},
    .weightTotal = {36, 80},
    .quantityTotal = {36, 103},
    .degrees = {36, 122},
    .boardingPoint = {38, 37},
    .sender = {38, 107},
    .brand = {40, 37},
    .consignee = {40, 107},
    .origin = {42, 49},
    .shipper = {42, 107},
    .plates = {44, 37},
    .destination = {44, 107},
    .sealTime = {47, 49},
    .sealNumber = {47, 107},
    .copies = {49, 104},
    .city = {51, 64},
    .day = {51, 101},
    .month = {51, 115},
    .year = {51, 150},
    .lastPageYearColumnWhenPrintingData = 148,
};

const LargeGuideMember kMember{.edible = &kEdible, .notEdible = &kNotEdible};

}  // namespace

void ImprimeGuiaTransitoCalvoro(TF_CertificadoInspecao*& form) { printLargeGuide(*form, kMember); }

}  // namespace quelm::printing
