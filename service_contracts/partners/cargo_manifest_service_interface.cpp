// IMDFe, the cargo-manifest service's interface (unit WSMDFe): 11 operations
// in declaration order, each answering with a result envelope of
// ZUR.WebService. The enumeration and byte-stream parameters are marked
// [not nillable], as the service publishes them.
#include "service_contracts/partners/cargo_manifest_contract.h"

#include "service_contracts/partners/cargo_manifest_contract_types.h"

namespace quelm::service_contracts::partners::WSMDFe {

namespace {

using soap::typeOf;
// Needed only where a service-side type cannot be absent; parameters listed without it keep the
// default mark of ParameterInfo.
constexpr soap::ParamMark kNotNillable = soap::ParamMark::NotNillable;
// Spelled out because the mark is the fourth positional member: a row that sets the mark must fill
// in the mode before it.
constexpr soap::ParamMode kValue = soap::ParamMode::Value;

// Row order is the order of the operation's parameters, and the quoted names are wire text, so
// neither may be changed for style.
constexpr soap::ParameterInfo kBuscarMDFes[] = {
    {"protocoloIntegracaoCarga", &typeOf<soap::Integer>},
    {"tipoDocumentoRetorno", &typeOf<TipoDocumentoRetorno>, kValue, kNotNillable},
    {"inicio", &typeOf<soap::Integer>},
    {"limite", &typeOf<soap::Integer>}};
constexpr soap::ParameterInfo kBuscarMDFesPorCarga[] = {
    {"protocoloIntegracaoCarga", &typeOf<soap::Integer>},
    {"tipoDocumentoRetorno", &typeOf<TipoDocumentoRetorno>, kValue, kNotNillable},
    {"inicio", &typeOf<soap::Integer>},
    {"limite", &typeOf<soap::Integer>}};
// The period bounds travel as plain strings, unlike dataEvento further down, which is an
// XSDateTime; nothing here checks their format.
constexpr soap::ParameterInfo kBuscarMDFesPorPeriodo[] = {
    {"dataInicial", &typeOf<soap::String>},
    {"dataFinal", &typeOf<soap::String>},
    {"tipoDocumentoRetorno", &typeOf<TipoDocumentoRetorno>, kValue, kNotNillable},
    {"inicio", &typeOf<soap::Integer>},
    {"limite", &typeOf<soap::Integer>}};
// Has no inicio and limite pair, which fits its result: one RetornoOfMDFe envelope instead of the
// RetornoOfPaginacao one used by the list queries.
constexpr soap::ParameterInfo kBuscarMDFePorProtocolo[] = {
    {"protocoloMDFe", &typeOf<soap::Integer>},
    {"tipoDocumentoRetorno", &typeOf<TipoDocumentoRetorno>, kValue, kNotNillable}};
// The outer braces are the array and the inner ones its single row, so a one-parameter operation
// still hands over a table.
constexpr soap::ParameterInfo kSolicitarEncerramentoMDFePorChaveCTe[] = {{"chaveCTe", &typeOf<soap::String>}};
// StreamBody is an array type of this contract, yet it carries the mark that otherwise goes with
// the enumeration parameters.
constexpr soap::ParameterInfo kEnviarArquivoXMLMDFe[] = {{"arquivo", &typeOf<StreamBody>, kValue, kNotNillable}};
constexpr soap::ParameterInfo kConsultaStatusMDFePorChaveCTe[] = {{"chaveCTe", &typeOf<soap::String>}};
// Refers to the numbered class MDFeManual2, while the wire name of the parameter stays mdfeManual.
constexpr soap::ParameterInfo kSolicitarEmissaoMDFe[] = {{"mdfeManual", &typeOf<MDFeManual2>}};
constexpr soap::ParameterInfo kBuscarMDFesPorMDFeManual[] = {
    {"protocoloIntegracaoMDFeManual", &typeOf<soap::Integer>},
    {"tipoDocumentoRetorno", &typeOf<TipoDocumentoRetorno>, kValue, kNotNillable},
    {"inicio", &typeOf<soap::Integer>},
    {"limite", &typeOf<soap::Integer>}};
constexpr soap::ParameterInfo kEnviarMDFeAquaviario[] = {{"mdfeAquaviario", &typeOf<MDFeAquaviario2>}};
// Six parameters, of which only statusMDFe is marked; the date, the protocol and the texts keep
// the defaults.
constexpr soap::ParameterInfo kAtualizarSituacaoMDFeAquaviario[] = {
    {"chaveMDFe", &typeOf<soap::String>},
    {"statusMDFe", &typeOf<StatusMDFe>, kValue, kNotNillable},
    {"protocolo", &typeOf<soap::String>},
    {"dataEvento", &typeOf<soap::XSDateTime>},
    {"mensagemRetornoSefaz", &typeOf<soap::String>},
    {"motivo", &typeOf<soap::String>}};

// Ties each wire name to its parameter table and result type. A new operation needs its table
// above and a row here at its place in the declaration order. Four rows share one paging envelope
// and three share RetornoOfboolean2, so a change to either type reaches several operations.
constexpr soap::OperationInfo kOperations[] = {
    {"BuscarMDFes", kBuscarMDFes, &typeOf<RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2>},
    {"BuscarMDFesPorCarga", kBuscarMDFesPorCarga, &typeOf<RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2>},
    {"BuscarMDFesPorPeriodo", kBuscarMDFesPorPeriodo, &typeOf<RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2>},
    {"BuscarMDFePorProtocolo", kBuscarMDFePorProtocolo, &typeOf<RetornoOfMDFeUBGeyIFJ2>},
    {"SolicitarEncerramentoMDFePorChaveCTe", kSolicitarEncerramentoMDFePorChaveCTe, &typeOf<RetornoOfboolean2>},
    {"EnviarArquivoXMLMDFe", kEnviarArquivoXMLMDFe, &typeOf<RetornoOfstring2>},
    {"ConsultaStatusMDFePorChaveCTe", kConsultaStatusMDFePorChaveCTe, &typeOf<RetornoOfStatusMDFeCgwIm_SdB2>},
    {"SolicitarEmissaoMDFe", kSolicitarEmissaoMDFe, &typeOf<RetornoOfProtocoloMDFeManualUBGeyIFJ2>},
    {"BuscarMDFesPorMDFeManual", kBuscarMDFesPorMDFeManual, &typeOf<RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2>},
    {"EnviarMDFeAquaviario", kEnviarMDFeAquaviario, &typeOf<RetornoOfboolean2>},
    {"AtualizarSituacaoMDFeAquaviario", kAtualizarSituacaoMDFeAquaviario, &typeOf<RetornoOfboolean2>},
};

}  // namespace

// Hands out the same descriptor object on every call, so callers may hold the reference.
const soap::InterfaceInfo& IMDFe::info() {
    // Built at compile time, hence independent of the order in which modules initialise;
    // kOperations and kContractScope must be constants with static storage for that.
    static constexpr soap::InterfaceInfo descriptor{"IMDFe", "{5C66A51F-2581-396D-29FE-2EF0CA825275}", &kContractScope, kOperations};
    return descriptor;
}

}  // namespace quelm::service_contracts::partners::WSMDFe
