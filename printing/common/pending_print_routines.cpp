#include "printing/common/pending_print_routines.h"

#include "platform/core/exceptions.h"
#include "printing/common/print_routines.h"

namespace quelm::printing {

// One line per routine whose layout has not landed. Only a routine of the
// print-export list compiles here, and each takes the form its row names.
#define QUELM_PENDING_PRINT_ROUTINES(X)        \
    X(ImprimeGuiaTransitoLumiscar)              \
    X(ImprimeGuiaTransitoTrevoralbeef)          \
    X(ImprimeGuiaTransitoLumiscarnorte)

namespace {

// The form a declared routine takes.
template <class Routine>
struct RoutineForm;
template <class Form>
struct RoutineForm<void (*)(Form*&)> {
    using type = Form;
};

}  // namespace

std::string pendingRoutineMessage(const std::string& routine) {
    return "A impressão " + routine + " ainda não está disponível nesta versão do módulo.";
}

#define QUELM_DEFINE_PENDING(routine)                                         \
    void routine(RoutineForm<decltype(&routine)>::type*&) {                    \
        throw Exception(pendingRoutineMessage(#routine));                      \
    }
QUELM_PENDING_PRINT_ROUTINES(QUELM_DEFINE_PENDING)
#undef QUELM_DEFINE_PENDING

const std::vector<std::string>& pendingPrintRoutines() {
#define QUELM_NAME_PENDING(routine) #routine,
    static const std::vector<std::string> names = {QUELM_PENDING_PRINT_ROUTINES(QUELM_NAME_PENDING)};
#undef QUELM_NAME_PENDING
    return names;
}

}  // namespace quelm::printing
