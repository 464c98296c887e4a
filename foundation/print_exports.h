#pragma once
// The print exports: the entry points through which the host prints the
// sanitary certificates and transit guides of its client plants, one per
// plant and document, with C linkage under the names the host calls.
//
// Each export takes one argument, the reference to the host's variable that
// holds its form, and hands that very reference, unchanged, to one print
// routine (printing/common/print_routines.h); it returns when the routine
// returns and does nothing else before or after the call. An exception of
// the routine, the silent abort included, reaches the host's call unchanged.
// The host calls them only after DBSync: before it, or after LibExit, an
// export raises the library's quelm::Exception naming itself and calls nothing.
//
// The host's original loader addressed them also by ordinal (5 to 42); a
// shared object has no ordinals, so printExports() keeps them as data.
#include <string_view>
#include <variant>
#include <vector>

namespace quelm::host {
class TF_CertificadoInspecao;
class TF_CertificadoInspecaoAvulsa;
}  // namespace quelm::host

namespace quelm::foundation {

// The document an export prints.
enum class PrintDocument {
    SanitaryCertificate,
    TransitGuide,
    StandaloneSanitaryCertificate,
    StandaloneTransitGuide,
};

// The C signatures of the two kinds of export: the certificate form, or the
// standalone form for the two standalone documents.
using CertificateFormExport = void (*)(host::TF_CertificadoInspecao*& form);
using StandaloneFormExport = void (*)(host::TF_CertificadoInspecaoAvulsa*& form);
using PrintExportEntry = std::variant<CertificateFormExport, StandaloneFormExport>;

// One row of the export table.
struct PrintExport {
    int ordinal;
    const char* exportName;   // the C symbol
    PrintDocument document;
    const char* routineName;  // the print routine it calls
    PrintExportEntry entry;   // the exported function itself
};

// The 38 print exports in ordinal order (ordinals 5 to 42).
const std::vector<PrintExport>& printExports();

// The export of that exact name, or nullptr.
const PrintExport* findPrintExport(std::string_view exportName);

}  // namespace quelm::foundation

// The exports, in ordinal order.
extern "C" {
void ex_impressao_certificado_sanitario_zfy_alimentos(quelm::host::TF_CertificadoInspecao*& form);
void ex_impressao_guia_transito_zfy_alimentos(quelm::host::TF_CertificadoInspecao*& form);
void ex_impressao_certificado_sanitario_kestrova(quelm::host::TF_CertificadoInspecao*& form);
void ex_impressao_guia_transito_kestrova(quelm::host::TF_CertificadoInspecao*& form);
void ex_impressao_guia_transito_jarpena(quelm::host::TF_CertificadoInspecao*& form);
void ex_impressao_guia_transito_rocamba(quelm::host::TF_CertificadoInspecao*& form);
void ex_impressao_guia_transito_varzel(quelm::host::TF_CertificadoInspecao*& form);
void ex_impressao_guia_transito_miravel_lavronde(quelm::host::TF_CertificadoInspecao*& form);
void ex_ImpressaoGuiaTransitoMiravel(quelm::host::TF_CertificadoInspecao*& form);
void ex_impressao_guia_transito_ostrevo_norvia(quelm::host::TF_CertificadoInspecao*& form);
void ex_impressao_guia_transito_ostrevo(quelm::host::TF_CertificadoInspecao*& form);
void ex_impressao_guia_transito_dunquera(quelm::host::TF_CertificadoInspecao*& form);
void ex_ImpressaoGuiaTransitoCalvoroVarzel(quelm::host::TF_CertificadoInspecao*& form);
void ex_impressao_guia_transito_calvoro_olmeira(quelm::host::TF_CertificadoInspecao*& form);
void ex_impressao_guia_transito_calvoro(quelm::host::TF_CertificadoInspecao*& form);
void ex_impressao_guia_transito_saltorina(quelm::host::TF_CertificadoInspecao*& form);
void ex_ImpressaoGuiaTransitoPradonel(quelm::host::TF_CertificadoInspecao*& form);
void ex_impressao_guia_transito_trevoralbeef(quelm::host::TF_CertificadoInspecao*& form);
void ex_impressao_guia_transito_gravessa(quelm::host::TF_CertificadoInspecao*& form);
void ex_impressao_guia_transito_lumiscarnorte(quelm::host::TF_CertificadoInspecao*& form);
void ex_impressao_guia_transito_lumiscar(quelm::host::TF_CertificadoInspecao*& form);
void ex_impressao_guia_transito_avulso_trevoral(quelm::host::TF_CertificadoInspecaoAvulsa*& form);
void ex_impressao_certificado_sanitario_jarpena(quelm::host::TF_CertificadoInspecao*& form);
void ex_impressao_certificado_sanitario_nuvilo(quelm::host::TF_CertificadoInspecao*& form);
void ex_impressao_certificado_sanitario_rocamba(quelm::host::TF_CertificadoInspecao*& form);
void ex_impressao_certificado_sanitario_celvina(quelm::host::TF_CertificadoInspecao*& form);
void ex_impressao_certificado_sanitario_vindaro(quelm::host::TF_CertificadoInspecao*& form);
void ex_impressao_certificado_sanitario_ostrevo_norvia(quelm::host::TF_CertificadoInspecao*& form);
void ex_impressao_certificado_sanitario_ostrevo(quelm::host::TF_CertificadoInspecao*& form);
void ex_ImpressaoCertificadoSanitarioCalvoroVarzel(quelm::host::TF_CertificadoInspecao*& form);
void ex_impressao_certificado_sanitario_calvoro_turvelo(quelm::host::TF_CertificadoInspecao*& form);
void ex_impressao_certificado_sanitario_calvoro_olmeira(quelm::host::TF_CertificadoInspecao*& form);
void ex_impressao_certificado_sanitario_calvoro(quelm::host::TF_CertificadoInspecao*& form);
void ex_impressao_certificado_sanitario_pradonel(quelm::host::TF_CertificadoInspecao*& form);
void ex_impressao_certificado_sanitario_trevoral(quelm::host::TF_CertificadoInspecao*& form);
void ex_impressao_certificado_sanitario_lumiscarnorte(quelm::host::TF_CertificadoInspecao*& form);
void ex_impressao_certificado_sanitario_lumiscar(quelm::host::TF_CertificadoInspecao*& form);
void ex_impressao_certificado_sanitario_avulso_trevoral(quelm::host::TF_CertificadoInspecaoAvulsa*& form);
}
