#include "host/certificate_forms/print_setups.h"

namespace quelm::host {
namespace {

using dotmatrix::LinesPerInch;
using dotmatrix::Pitch;

constexpr ReportSetup kFirstDesigned = kRDprint1Designed;
// RDprint1 for stationery with texts beyond column 136.
constexpr ReportSetup kFirstWide{44, 155, LinesPerInch::Seis, Pitch::S20cpp};
// RDprint1 for the full-page forms, with texts below line 44.
constexpr ReportSetup kFirstFullPage{57, 155, LinesPerInch::Seis, Pitch::S20cpp};
// RDprint1 for a compact form longer than 44 lines.
constexpr ReportSetup kFirstTall{57, 136, LinesPerInch::Seis, Pitch::S17cpp};
// RDprint2 for stationery beyond the 92 columns it is designed with.
constexpr ReportSetup kSecondWide{50, 136, LinesPerInch::Seis, Pitch::S17cpp};

constexpr HostForm kForm = HostForm::InspectionCertificate;
constexpr HostForm kStandalone = HostForm::StandaloneInspectionCertificate;
constexpr ReportComponent k1 = ReportComponent::RDprint1;
constexpr ReportComponent k2 = ReportComponent::RDprint2;
constexpr ItemText kOpening = ItemText::Opening;
constexpr ItemText kComposition = ItemText::Composition;
constexpr ItemText kBatches = ItemText::CompositionWithBatches;

}  // namespace

const std::vector<PrintSetup>& printSetups() {
    static const std::vector<PrintSetup> setups = {
        {"ex_impressao_certificado_sanitario_zfy_alimentos", kForm, k1, kFirstDesigned, kOpening},
        {"ex_impressao_guia_transito_zfy_alimentos", kForm, k1, kFirstDesigned, kOpening},
        {"ex_impressao_certificado_sanitario_kestrova", kForm, k1, kFirstDesigned, kOpening},
        {"ex_impressao_guia_transito_kestrova", kForm, k1, kFirstTall, kOpening},
        {"ex_impressao_guia_transito_jarpena", kForm, k1, kFirstWide, kOpening},
        {"ex_impressao_guia_transito_rocamba", kForm, k1, kFirstFullPage, kBatches},
        {"ex_impressao_guia_transito_varzel", kForm, k1, kFirstWide, kOpening},
        {"ex_impressao_guia_transito_miravel_lavronde", kForm, k1, kFirstDesigned, kOpening},
        {"ex_ImpressaoGuiaTransitoMiravel", kForm, k1, kFirstWide, kOpening},
        {"ex_impressao_guia_transito_ostrevo_norvia", kForm, k2, kSecondWide, kOpening},
        {"ex_impressao_guia_transito_ostrevo", kForm, k2, kSecondWide, kOpening},
        {"ex_impressao_guia_transito_dunquera", kForm, k2, kSecondWide, kOpening},
        {"ex_ImpressaoGuiaTransitoCalvoroVarzel", kForm, k1, kFirstFullPage, kComposition},
        {"ex_impressao_guia_transito_calvoro_olmeira", kForm, k1, kFirstFullPage, kComposition},
        {"ex_impressao_guia_transito_calvoro", kForm, k1, kFirstFullPage, kComposition},
        {"ex_impressao_guia_transito_saltorina", kForm, k2, kSecondWide, kOpening},
        {"ex_ImpressaoGuiaTransitoPradonel", kForm, k1, kFirstDesigned, kOpening},
        {"ex_impressao_guia_transito_trevoralbeef", kForm, k2, kSecondWide, kOpening},
        // The gravessa guide sets 48 lines of 136 columns itself.
        {"ex_impressao_guia_transito_gravessa", kForm, k1, kFirstDesigned, kComposition},
        {"ex_impressao_guia_transito_lumiscarnorte", kForm, k2, kSecondWide, kOpening},
        {"ex_impressao_guia_transito_lumiscar", kForm, k2, kSecondWide, kOpening},
        {"ex_impressao_guia_transito_avulso_trevoral", kStandalone, k1, kFirstDesigned, kOpening},
        {"ex_impressao_certificado_sanitario_jarpena", kForm, k1, kFirstWide, kOpening},
        // The nuvilo certificate sets 57 lines of 155 columns at 8 lines per inch itself.
        {"ex_impressao_certificado_sanitario_nuvilo", kForm, k1, kFirstDesigned, kComposition},
        {"ex_impressao_certificado_sanitario_rocamba", kForm, k1, kFirstFullPage, kBatches},
        {"ex_impressao_certificado_sanitario_celvina", kForm, k1, kFirstFullPage, kComposition},
        // The vindaro certificate sets 44 lines of 94 columns at 10 cpi itself.
        {"ex_impressao_certificado_sanitario_vindaro", kForm, k1, kFirstDesigned, kOpening},
        {"ex_impressao_certificado_sanitario_ostrevo_norvia", kForm, k2, kSecondWide, kOpening},
        {"ex_impressao_certificado_sanitario_ostrevo", kForm, k1, kFirstDesigned, kOpening},
        {"ex_ImpressaoCertificadoSanitarioCalvoroVarzel", kForm, k1, kFirstFullPage, kComposition},
        {"ex_impressao_certificado_sanitario_calvoro_turvelo", kForm, k1, kFirstFullPage, kComposition},
        {"ex_impressao_certificado_sanitario_calvoro_olmeira", kForm, k1, kFirstFullPage, kComposition},
        {"ex_impressao_certificado_sanitario_calvoro", kForm, k1, kFirstFullPage, kComposition},
        {"ex_impressao_certificado_sanitario_pradonel", kForm, k1, kFirstDesigned, kOpening},
        {"ex_impressao_certificado_sanitario_trevoral", kForm, k2, kSecondWide, kOpening},
        {"ex_impressao_certificado_sanitario_lumiscarnorte", kForm, k2, kSecondWide, kOpening},
        {"ex_impressao_certificado_sanitario_lumiscar", kForm, k2, kSecondWide, kOpening},
        {"ex_impressao_certificado_sanitario_avulso_trevoral", kStandalone, k1, kFirstDesigned, kOpening},
    };
    return setups;
}

const PrintSetup* findPrintSetup(std::string_view exportName) {
    for (const PrintSetup& setup : printSetups()) {
        if (exportName == setup.exportName) return &setup;
    }
    return nullptr;
}

const char* componentName(ReportComponent component) {
    return component == ReportComponent::RDprint1 ? "RDprint1" : "RDprint2";
}

}  // namespace quelm::host
