// ISMP, the trip risk-management service's interface (unit ApisulLog): 12
// operations in declaration order, each taking the access token first.
#include "service_contracts/tracking/trip_risk_contract.h"

#include "service_contracts/tracking/trip_risk_contract_types.h"

namespace quelm::service_contracts::tracking::ApisulLog {

namespace {

using soap::typeOf;

// Describes a SOAP interface as constant tables that a caller reads through ISMP::info(). Each
// parameter array pairs an argument's name with the address of its type descriptor, and
// kOperations joins an operation name to one such array and to a result type. The descriptor
// inside info() then ties that table to the interface name, its GUID and the contract scope. The
// tables refer to one another, so parameter arrays come before the operation table that uses them.
constexpr soap::ParameterInfo kInsereSMP[] = {{"token", &typeOf<soap::Integer>}, {"smp", &typeOf<SMPModeloIntegracao2>}};
constexpr soap::ParameterInfo kBuscaSMP[] = {{"token", &typeOf<soap::Integer>}, {"buscaSMPModeloIntegracao", &typeOf<BuscaSMPModeloIntegracao2>}};
// The token is the whole argument list here, so this operation has no request object to carry a
// filter.
constexpr soap::ParameterInfo kBuscaListaSMP[] = {{"token", &typeOf<soap::Integer>}};
constexpr soap::ParameterInfo kCancelaSMP[] = {{"token", &typeOf<soap::Integer>}, {"cancelaSMPModeloIntegracao", &typeOf<CancelaSMPModeloIntegracao2>}};
// The one list with three entries: the points travel as an array, and the Int64 idSMP is a
// separate argument after them, not a field of a wrapping request object.
constexpr soap::ParameterInfo kInserePontoSMP[] = {{"token", &typeOf<soap::Integer>}, {"listPontoSMP", &typeOf<ArrayOfSMPPontoModeloIntegracao>}, {"idSMP", &typeOf<soap::Int64>}};
constexpr soap::ParameterInfo kFinalizaSMP[] = {{"token", &typeOf<soap::Integer>}, {"finalizaSMPModeloIntegracao", &typeOf<FinalizaSMPModeloIntegracao2>}};
// This list and the next differ by one letter in both name and type (Tipos, Tipo). Swapping them
// in kOperations would still compile, because every parameter array has the same element type.
constexpr soap::ParameterInfo kBuscaTiposCarga[] = {{"token", &typeOf<soap::Integer>}, {"buscaTiposCargaModeloIntegracao", &typeOf<BuscaTiposCargaModeloIntegracao2>}};
constexpr soap::ParameterInfo kBuscaTipoCarga[] = {{"token", &typeOf<soap::Integer>}, {"buscaTipoCargaModeloIntegracao", &typeOf<BuscaTipoCargaModeloIntegracao2>}};
constexpr soap::ParameterInfo kBuscaSMPPlanoViagem[] = {{"token", &typeOf<soap::Integer>}, {"buscaSMPPlanoViagem", &typeOf<BuscaSMPPlanoViagemModeloIntegracao2>}};
constexpr soap::ParameterInfo kAtualizaPreSMPCarregamento[] = {{"token", &typeOf<soap::Integer>}, {"preSMPModeloIntegracao", &typeOf<PreSMPCarregamentoModeloIntegracao2>}};
constexpr soap::ParameterInfo kReprogramaSMP[] = {{"token", &typeOf<soap::Integer>}, {"reprogramacaoModeloIntegracao", &typeOf<ReprogramaSMPModeloIntegracao2>}};
constexpr soap::ParameterInfo kInserePreSMP[] = {{"token", &typeOf<soap::Integer>}, {"preSMP", &typeOf<PreSMPModeloIntegracao2>}};

// Each row reads name, parameters, result. For example, InserePontoSMP leads to token,
// listPontoSMP and idSMP, and yields RetornoInserePontoSMP2. The compiler does not check the name
// strings against the arrays or result types beside them, so change all three together.
constexpr soap::OperationInfo kOperations[] = {
    {"InsereSMP", kInsereSMP, &typeOf<RetornoInsereSMP2>},
    {"BuscaSMP", kBuscaSMP, &typeOf<RetornoBuscaSMP2>},
    {"BuscaListaSMP", kBuscaListaSMP, &typeOf<RetornoBuscaListaSMP2>},
    {"CancelaSMP", kCancelaSMP, &typeOf<RetornoCancelaSMP2>},
    {"InserePontoSMP", kInserePontoSMP, &typeOf<RetornoInserePontoSMP2>},
    {"FinalizaSMP", kFinalizaSMP, &typeOf<RetornoFinalizaSMP2>},
    {"BuscaTiposCarga", kBuscaTiposCarga, &typeOf<RetornoBuscaTiposCarga2>},
    {"BuscaTipoCarga", kBuscaTipoCarga, &typeOf<RetornoBuscaTipoCarga2>},
    {"BuscaSMPPlanoViagem", kBuscaSMPPlanoViagem, &typeOf<RetornoBuscaSMPPlanoViagem2>},
    {"AtualizaPreSMPCarregamento", kAtualizaPreSMPCarregamento, &typeOf<RetornoAtualizaPreSMPCarregamento2>},
    {"ReprogramaSMP", kReprogramaSMP, &typeOf<RetornoReprogramaSMP2>},
    {"InserePreSMP", kInserePreSMP, &typeOf<RetornoInserePreSMP2>},
};

}  // namespace

const soap::InterfaceInfo& ISMP::info() {
    // Being static, the descriptor outlives the call, which the returned reference depends on.
    // Being constexpr, it is built at compile time, so info() can be called even during static
    // initialization.
    static constexpr soap::InterfaceInfo descriptor{"ISMP", "{5B2B023F-CFF0-626F-907F-6461A5C8AB92}", &kContractScope,
                                                    kOperations};
    return descriptor;
}

}  // namespace quelm::service_contracts::tracking::ApisulLog
