/*
 * Ties each print export to the report component, page size and item text the host prepares for
 * it. A constexpr table holds the host's choices, and a compile-time check pairs it row by row
 * with the module's export list, which supplies the form. On first use printSetups() joins the two
 * by index into one vector that lives as long as the program, and findPrintSetup() searches that
 * vector by name. Adding, removing or moving an export in the list therefore needs the same change
 * in kSetupRows, or the build stops.
 */
#include "host/certificate_forms/print_setups.h"

#include <iterator>

#include "quelm/print_exports.h"

namespace quelm::host {
namespace {

using dotmatrix::LinesPerInch;
using dotmatrix::Pitch;

// At 17 characters per inch, 136 columns take 136 / 17 = 8 inches; the 155-column setups below go
// to 20 per inch and take 7.75 inches, so the wider grid needs no wider paper. A column count
// changed without its pitch breaks that balance.
constexpr ReportSetup kFirstDesigned = kRDprint1Designed;
// RDprint1 for stationery with texts beyond column 136.
constexpr ReportSetup kFirstWide{44, 155, LinesPerInch::Seis, Pitch::S20cpp};
// RDprint1 for the full-page forms, with texts below line 44.
constexpr ReportSetup kFirstFullPage{57, 155, LinesPerInch::Seis, Pitch::S20cpp};
// RDprint1 for a compact form longer than 44 lines.
constexpr ReportSetup kFirstTall{57, 136, LinesPerInch::Seis, Pitch::S17cpp};
// RDprint2 for stationery beyond the 92 columns it is designed with.
constexpr ReportSetup kSecondWide{50, 136, LinesPerInch::Seis, Pitch::S17cpp};

constexpr ReportComponent k1 = ReportComponent::RDprint1;
constexpr ReportComponent k2 = ReportComponent::RDprint2;
constexpr ItemText kOpening = ItemText::Opening;
constexpr ItemText kComposition = ItemText::Composition;
constexpr ItemText kBatches = ItemText::CompositionWithBatches;

// The host's part of one print export.
struct SetupRow {
    std::string_view exportName;
    // Chosen per export, not per plant: the ostrevo guide opens RDprint2, while the ostrevo
    // certificate opens RDprint1.
    ReportComponent component;
    ReportSetup report;
    ItemText itemText;  // certificate form only
};

// One row per print export, in the order of the module's list.
constexpr SetupRow kSetupRows[] = {
    {"ex_impressao_certificado_sanitario_zfy_alimentos", k1, kFirstDesigned, kOpening},
    {"ex_impressao_guia_transito_zfy_alimentos", k1, kFirstDesigned, kOpening},
    {"ex_impressao_certificado_sanitario_kestrova", k1, kFirstDesigned, kOpening},
    {"ex_impressao_guia_transito_kestrova", k1, kFirstTall, kOpening},
    {"ex_impressao_guia_transito_jarpena", k1, kFirstWide, kOpening},
    {"ex_impressao_guia_transito_rocamba", k1, kFirstFullPage, kBatches},
    {"ex_impressao_guia_transito_varzel", k1, kFirstWide, kOpening},
    {"ex_impressao_guia_transito_miravel_lavronde", k1, kFirstDesigned, kOpening},
    {"ex_ImpressaoGuiaTransitoMiravel", k1, kFirstWide, kOpening},
    {"ex_impressao_guia_transito_ostrevo_norvia", k2, kSecondWide, kOpening},
    {"ex_impressao_guia_transito_ostrevo", k2, kSecondWide, kOpening},
    {"ex_impressao_guia_transito_dunquera", k2, kSecondWide, kOpening},
    {"ex_ImpressaoGuiaTransitoCalvoroVarzel", k1, kFirstFullPage, kComposition},
    {"ex_impressao_guia_transito_calvoro_olmeira", k1, kFirstFullPage, kComposition},
    {"ex_impressao_guia_transito_calvoro", k1, kFirstFullPage, kComposition},
    {"ex_impressao_guia_transito_saltorina", k2, kSecondWide, kOpening},
    {"ex_ImpressaoGuiaTransitoPradonel", k1, kFirstDesigned, kOpening},
    {"ex_impressao_guia_transito_trevoralbeef", k2, kSecondWide, kOpening},
    // The gravessa guide sets 48 lines of 136 columns itself.
    {"ex_impressao_guia_transito_gravessa", k1, kFirstDesigned, kComposition},
    {"ex_impressao_guia_transito_lumiscarnorte", k2, kSecondWide, kOpening},
    {"ex_impressao_guia_transito_lumiscar", k2, kSecondWide, kOpening},
    {"ex_impressao_guia_transito_avulso_trevoral", k1, kFirstDesigned, kOpening},
    {"ex_impressao_certificado_sanitario_jarpena", k1, kFirstWide, kOpening},
    // The nuvilo certificate sets 57 lines of 155 columns at 8 lines per inch itself.
    {"ex_impressao_certificado_sanitario_nuvilo", k1, kFirstDesigned, kComposition},
    {"ex_impressao_certificado_sanitario_rocamba", k1, kFirstFullPage, kBatches},
    {"ex_impressao_certificado_sanitario_celvina", k1, kFirstFullPage, kComposition},
    // The vindaro certificate sets 44 lines of 94 columns at 10 cpi itself.
    {"ex_impressao_certificado_sanitario_vindaro", k1, kFirstDesigned, kOpening},
    {"ex_impressao_certificado_sanitario_ostrevo_norvia", k2, kSecondWide, kOpening},
    {"ex_impressao_certificado_sanitario_ostrevo", k1, kFirstDesigned, kOpening},
    {"ex_ImpressaoCertificadoSanitarioCalvoroVarzel", k1, kFirstFullPage, kComposition},
    {"ex_impressao_certificado_sanitario_calvoro_turvelo", k1, kFirstFullPage, kComposition},
    {"ex_impressao_certificado_sanitario_calvoro_olmeira", k1, kFirstFullPage, kComposition},
    {"ex_impressao_certificado_sanitario_calvoro", k1, kFirstFullPage, kComposition},
    {"ex_impressao_certificado_sanitario_pradonel", k1, kFirstDesigned, kOpening},
    {"ex_impressao_certificado_sanitario_trevoral", k2, kSecondWide, kOpening},
    {"ex_impressao_certificado_sanitario_lumiscarnorte", k2, kSecondWide, kOpening},
    {"ex_impressao_certificado_sanitario_lumiscar", k2, kSecondWide, kOpening},
    {"ex_impressao_certificado_sanitario_avulso_trevoral", k1, kFirstDesigned, kOpening},
};

// The rows name the exports of the list, in its order.
constexpr bool rowsFollowTheList() {
    // The sizes are compared first, so the loop can index both tables with the same i without
    // running past the shorter one.
    if (std::size(kSetupRows) != print_exports::kPrintExportNames.size()) return false;
    for (std::size_t i = 0; i < std::size(kSetupRows); ++i) {
        // Compares the text of the names, capitals included, so two rows swapped by mistake fail
        // here even though the counts agree.
        if (kSetupRows[i].exportName != print_exports::kPrintExportNames[i].exportName) return false;
    }
    return true;
}
static_assert(rowsFollowTheList(), "the print set-ups must follow the print-export list of quelm/print_exports.h");

}  // namespace

const std::vector<PrintSetup>& printSetups() {
    // Built once, on the first call, and constant from then on, so references and pointers into it
    // stay valid for later callers.
    static const std::vector<PrintSetup> setups = [] {
        std::vector<PrintSetup> rows;
        // One index reads both tables; this pairs the right form with the right component only
        // because the static_assert above holds.
        for (std::size_t i = 0; i < std::size(kSetupRows); ++i) {
            const SetupRow& row = kSetupRows[i];
            rows.push_back({print_exports::kPrintExportNames[i].exportName.data(),
                            print_exports::kPrintExportNames[i].form, row.component, row.report,
                            row.itemText});
        }
        return rows;
    }();
    return setups;
}

// Compares whole names, case included: "ex_impressao_guia_transito_ostrevo" does not stop at the
// ostrevo_norvia row that comes before it. The pointer returned refers to the shared vector, so
// the caller must not delete it, and an unknown or empty name gives nullptr.
const PrintSetup* findPrintSetup(std::string_view exportName) {
    for (const PrintSetup& setup : printSetups()) {
        if (exportName == setup.exportName) return &setup;
    }
    return nullptr;
}

const char* componentName(ReportComponent component) {
    // Whatever is not RDprint1 is named "RDprint2", so a third component would need its own case
    // here.
    return component == ReportComponent::RDprint1 ? "RDprint1" : "RDprint2";
}

}  // namespace quelm::host
