#include "printing/common/pending_print_routines.h"

#include "platform/core/exceptions.h"
#include "printing/common/print_routines.h"

namespace quelm::printing {

// One line per routine whose layout has not landed: (routine, form type).
#define QUELM_PENDING_PRINT_ROUTINES(X)                          \
    X(ImprimeCertificadoSanitarioLumiscarnorte, TF_CertificadoInspecao) \
    X(ImprimeCertificadoSanitarioTrevoral, TF_CertificadoInspecao)      \
    X(ImprimeGuiaTransitoLumiscar, TF_CertificadoInspecao)              \
    X(ImprimeGuiaTransitoTrevoralbeef, TF_CertificadoInspecao)          \
    X(ImprimeGuiaTransitoLumiscarnorte, TF_CertificadoInspecao)         \
    X(ImprimeCertificadoSanitarioAvulsoTrevoral, TF_CertificadoInspecaoAvulsa) \
    X(ImprimeGuiaTransitoAvulsoTrevoral, TF_CertificadoInspecaoAvulsa)

std::string pendingRoutineMessage(const std::string& routine) {
    return "A impressão " + routine + " ainda não está disponível nesta versão do módulo.";
}

#define QUELM_DEFINE_PENDING(routine, FormType) \
    void routine(FormType*&) { throw Exception(pendingRoutineMessage(#routine)); }
QUELM_PENDING_PRINT_ROUTINES(QUELM_DEFINE_PENDING)
#undef QUELM_DEFINE_PENDING

const std::vector<std::string>& pendingPrintRoutines() {
#define QUELM_NAME_PENDING(routine, FormType) #routine,
    static const std::vector<std::string> names = {QUELM_PENDING_PRINT_ROUTINES(QUELM_NAME_PENDING)};
#undef QUELM_NAME_PENDING
    return names;
}

}  // namespace quelm::printing
