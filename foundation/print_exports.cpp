#include "foundation/print_exports.h"

#include "foundation/library.h"
#include "printing/common/print_routines.h"

// The export table: (ordinal, export, document, form type, routine), in
// ordinal order. Each row defines its export and its row of printExports().
#define QUELM_PRINT_EXPORTS(X)                                                                                              \
    X(5, ex_impressao_certificado_sanitario_zfy_alimentos, SanitaryCertificate, TF_CertificadoInspecao, ImprimeCertificadoSanitarioZfyAlimentos) \
    X(6, ex_impressao_guia_transito_zfy_alimentos, TransitGuide, TF_CertificadoInspecao, ImprimeGuiaTransitoZfyAlimentos)                     \
    X(7, ex_impressao_certificado_sanitario_kestrova, SanitaryCertificate, TF_CertificadoInspecao, ImprimeCertificadoSanitarioKestrova)       \
    X(8, ex_impressao_guia_transito_kestrova, TransitGuide, TF_CertificadoInspecao, ImprimeGuiaTransitoKestrova)                              \
    X(9, ex_impressao_guia_transito_jarpena, TransitGuide, TF_CertificadoInspecao, ImprimeGuiaTransitoJarpena)                                \
    X(10, ex_impressao_guia_transito_rocamba, TransitGuide, TF_CertificadoInspecao, ImprimeGuiaTransitoRocamba)                               \
    X(11, ex_impressao_guia_transito_varzel, TransitGuide, TF_CertificadoInspecao, ImprimeGuiaTransitoVarzel)                                 \
    X(12, ex_impressao_guia_transito_miravel_lavronde, TransitGuide, TF_CertificadoInspecao, ImprimeGuiaTransitoMiravelLavronde)              \
    X(13, ex_ImpressaoGuiaTransitoMiravel, TransitGuide, TF_CertificadoInspecao, ImprimeGuiaTransitoMiravel)                                  \
    X(14, ex_impressao_guia_transito_ostrevo_norvia, TransitGuide, TF_CertificadoInspecao, ImprimeGuiaTransitoOstrevoNorvia)                  \
    X(15, ex_impressao_guia_transito_ostrevo, TransitGuide, TF_CertificadoInspecao, ImprimeGuiaTransitoOstrevo)                               \
    X(16, ex_impressao_guia_transito_dunquera, TransitGuide, TF_CertificadoInspecao, ImprimeGuiaTransitoDunquera)                             \
    X(17, ex_ImpressaoGuiaTransitoCalvoroVarzel, TransitGuide, TF_CertificadoInspecao, ImprimeGuiaTransitoCalvoroVarzel)                      \
    X(18, ex_impressao_guia_transito_calvoro_olmeira, TransitGuide, TF_CertificadoInspecao, ImprimeGuiaTransitoCalvoroOlmeira)                \
    X(19, ex_impressao_guia_transito_calvoro, TransitGuide, TF_CertificadoInspecao, ImprimeGuiaTransitoCalvoro)                               \
    X(20, ex_impressao_guia_transito_saltorina, TransitGuide, TF_CertificadoInspecao, ImprimeGuiaTransitoSaltorina)                           \
    X(21, ex_ImpressaoGuiaTransitoPradonel, TransitGuide, TF_CertificadoInspecao, ImprimeGuiaTransitoPradonel)                                \
    X(22, ex_impressao_guia_transito_trevoralbeef, TransitGuide, TF_CertificadoInspecao, ImprimeGuiaTransitoTrevoralbeef)                     \
    X(23, ex_impressao_guia_transito_gravessa, TransitGuide, TF_CertificadoInspecao, ImprimeGuiaTransitoGravessa)                             \
    X(24, ex_impressao_guia_transito_lumiscarnorte, TransitGuide, TF_CertificadoInspecao, ImprimeGuiaTransitoLumiscarnorte)                   \
    X(25, ex_impressao_guia_transito_lumiscar, TransitGuide, TF_CertificadoInspecao, ImprimeGuiaTransitoLumiscar)                             \
    X(26, ex_impressao_guia_transito_avulso_trevoral, StandaloneTransitGuide, TF_CertificadoInspecaoAvulsa, ImprimeGuiaTransitoAvulsoTrevoral) \
    X(27, ex_impressao_certificado_sanitario_jarpena, SanitaryCertificate, TF_CertificadoInspecao, ImprimeCertificadoSanitarioJarpena)        \
    X(28, ex_impressao_certificado_sanitario_nuvilo, SanitaryCertificate, TF_CertificadoInspecao, ImprimeCertificadoSanitarioNuvilo)          \
    X(29, ex_impressao_certificado_sanitario_rocamba, SanitaryCertificate, TF_CertificadoInspecao, ImprimeCertificadoSanitarioRocamba)        \
    X(30, ex_impressao_certificado_sanitario_celvina, SanitaryCertificate, TF_CertificadoInspecao, ImprimeCertificadoSanitarioCelvina)        \
    X(31, ex_impressao_certificado_sanitario_vindaro, SanitaryCertificate, TF_CertificadoInspecao, ImprimeCertificadoSanitarioVindaro)        \
    X(32, ex_impressao_certificado_sanitario_ostrevo_norvia, SanitaryCertificate, TF_CertificadoInspecao, ImprimeCertificadoSanitarioOstrevoNorvia) \
    X(33, ex_impressao_certificado_sanitario_ostrevo, SanitaryCertificate, TF_CertificadoInspecao, ImprimeCertificadoSanitarioOstrevo)        \
    X(34, ex_ImpressaoCertificadoSanitarioCalvoroVarzel, SanitaryCertificate, TF_CertificadoInspecao, ImprimeCertificadoSanitarioCalvoroVarzel) \
    X(35, ex_impressao_certificado_sanitario_calvoro_turvelo, SanitaryCertificate, TF_CertificadoInspecao, ImprimeCertificadoSanitarioCalvoroTurvelo) \
    X(36, ex_impressao_certificado_sanitario_calvoro_olmeira, SanitaryCertificate, TF_CertificadoInspecao, ImprimeCertificadoSanitarioCalvoroOlmeira) \
    X(37, ex_impressao_certificado_sanitario_calvoro, SanitaryCertificate, TF_CertificadoInspecao, ImprimeCertificadoSanitarioCalvoro)        \
    X(38, ex_impressao_certificado_sanitario_pradonel, SanitaryCertificate, TF_CertificadoInspecao, ImprimeCertificadoSanitarioPradonel)      \
    X(39, ex_impressao_certificado_sanitario_trevoral, SanitaryCertificate, TF_CertificadoInspecao, ImprimeCertificadoSanitarioTrevoral)      \
    X(40, ex_impressao_certificado_sanitario_lumiscarnorte, SanitaryCertificate, TF_CertificadoInspecao, ImprimeCertificadoSanitarioLumiscarnorte) \
    X(41, ex_impressao_certificado_sanitario_lumiscar, SanitaryCertificate, TF_CertificadoInspecao, ImprimeCertificadoSanitarioLumiscar)      \
    X(42, ex_impressao_certificado_sanitario_avulso_trevoral, StandaloneSanitaryCertificate, TF_CertificadoInspecaoAvulsa, ImprimeCertificadoSanitarioAvulsoTrevoral)

// Each export forwards the reference it received, unchanged, to its routine,
// once the library is bound to the host's session (before that, or after
// LibExit, it refuses with the library's clear error instead of printing).
#define QUELM_DEFINE_PRINT_EXPORT(ordinal, exportName, document, FormType, routine) \
    extern "C" void exportName(quelm::host::FormType*& form) {                     \
        quelm::foundation::requireBound(#exportName);                              \
        quelm::printing::routine(form);                                            \
    }
QUELM_PRINT_EXPORTS(QUELM_DEFINE_PRINT_EXPORT)
#undef QUELM_DEFINE_PRINT_EXPORT

namespace quelm::foundation {

const std::vector<PrintExport>& printExports() {
#define QUELM_PRINT_EXPORT_ROW(ordinal, exportName, document, FormType, routine) \
    PrintExport{ordinal, #exportName, PrintDocument::document, #routine, PrintExportEntry(&::exportName)},
    static const std::vector<PrintExport> table = {QUELM_PRINT_EXPORTS(QUELM_PRINT_EXPORT_ROW)};
#undef QUELM_PRINT_EXPORT_ROW
    return table;
}

const PrintExport* findPrintExport(std::string_view exportName) {
    for (const PrintExport& row : printExports()) {
        if (exportName == row.exportName) return &row;
    }
    return nullptr;
}

}  // namespace quelm::foundation
