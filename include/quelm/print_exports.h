#pragma once
// The print exports: the entry points through which the host prints the
// sanitary certificates and transit guides of its client plants, one per
// plant and document, with C linkage under the names the host calls.
//
// QUELM_PRINT_EXPORTS is the one list of them. Everything that names a print
// export or its routine is made from it or checked against it when it
// compiles: the module's exports and their table (module/print_exports.*),
// the declarations of the print routines (printing/common/print_routines.h)
// and the host's print set-ups (host/certificate_forms/print_setups.cpp).
//
// Each export takes one argument, the reference to the host's variable that
// holds its form, and hands that very reference, unchanged, to its print
// routine; it returns when the routine returns and does nothing else before
// or after the call. An exception of the routine, the silent abort included,
// reaches the host's call unchanged. The host calls them only after DBSync:
// before it, or after LibExit, an export raises quelm::Exception naming
// itself and calls nothing.
//
// The host's original loader addressed them also by ordinal (5 to 42); a
// shared object has no ordinals, so the list keeps them as data.
#include <array>
#include <cstddef>
#include <string_view>
#include <variant>

namespace quelm::host {
class TF_CertificadoInspecao;
class TF_CertificadoInspecaoAvulsa;
}  // namespace quelm::host

// (ordinal, export, document, form type, routine), in ordinal order.
#define QUELM_PRINT_EXPORTS(X)                                                                                               \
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

// The exports, in ordinal order.
extern "C" {
#define QUELM_DECLARE_PRINT_EXPORT(ordinal, exportName, document, FormType, routine) \
    void exportName(quelm::host::FormType*& form);
QUELM_PRINT_EXPORTS(QUELM_DECLARE_PRINT_EXPORT)
#undef QUELM_DECLARE_PRINT_EXPORT
}

namespace quelm::print_exports {

// The document an export prints.
enum class PrintDocument {
    SanitaryCertificate,
    TransitGuide,
    StandaloneSanitaryCertificate,
    StandaloneTransitGuide,
};

// The host form an export takes: the certificate form, or the standalone
// form for the two standalone documents.
enum class PrintForm { InspectionCertificate, StandaloneInspectionCertificate };

// The C signatures of the two kinds of export.
using CertificateFormExport = void (*)(host::TF_CertificadoInspecao*& form);
using StandaloneFormExport = void (*)(host::TF_CertificadoInspecaoAvulsa*& form);
// An export of either kind.
using PrintExportFunction = std::variant<CertificateFormExport, StandaloneFormExport>;

template <class Form>
constexpr PrintForm printFormOf();
template <>
constexpr PrintForm printFormOf<host::TF_CertificadoInspecao>() { return PrintForm::InspectionCertificate; }
template <>
constexpr PrintForm printFormOf<host::TF_CertificadoInspecaoAvulsa>() { return PrintForm::StandaloneInspectionCertificate; }

// One row of the list, as data.
struct PrintExportName {
    int ordinal;
    std::string_view exportName;  // the C symbol
    PrintDocument document;
    PrintForm form;
    std::string_view routineName;  // the print routine it calls
};

// The list as data, in ordinal order.
inline constexpr std::array kPrintExportNames = {
#define QUELM_PRINT_EXPORT_NAME(ordinal, exportName, document, FormType, routine) \
    PrintExportName{ordinal, #exportName, PrintDocument::document, printFormOf<host::FormType>(), #routine},
    QUELM_PRINT_EXPORTS(QUELM_PRINT_EXPORT_NAME)
#undef QUELM_PRINT_EXPORT_NAME
};

inline constexpr std::size_t kPrintExportCount = kPrintExportNames.size();

}  // namespace quelm::print_exports
