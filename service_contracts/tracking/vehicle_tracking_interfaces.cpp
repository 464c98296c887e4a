// The vehicle-tracking service's three bindings (unit WSIntegracaoRavex): the
// SOAP binding's 27 operations and the 11 operations the HTTP GET and POST
// bindings share, in declaration order. GravarLog is a procedure in all
// three.
#include "service_contracts/tracking/vehicle_tracking_contract.h"

#include "service_contracts/tracking/vehicle_tracking_contract_types.h"

namespace quelm::service_contracts::tracking::WSIntegracaoRavex {

namespace {

using soap::typeOf;
// Stands in for the full descriptor expression in the HTTP parameter tables, where each argument
// is declared as a string. It holds the same address that the SOAP tables spell out as
// &typeOf<soap::String>, so both spellings denote one type. It must stay constexpr because the
// constexpr tables below use it in their initializers.
constexpr soap::TypeRef kString = &typeOf<soap::String>;

// The parameter tables have to be constexpr and come before kSoapOperations, which names them in
// its own constant initializer. Each entry pairs an argument name, held as text, with the address
// of a type descriptor. In the last entry the text and the C++ type are both spelled programacao,
// yet they are independent: renaming the type leaves the string as it is.
constexpr soap::ParameterInfo kSgrImportarProgramacao[] = {{"Login", &typeOf<soap::String>}, {"Senha", &typeOf<soap::String>}, {"CNPJUnidade", &typeOf<soap::String>}, {"IdUnidade", &typeOf<soap::Integer>}, {"programacao", &typeOf<programacao>}};
// Holds the same five entries as the import and edit tables. They are three separate arrays, so a
// parameter added to one signature does not reach the other two.
constexpr soap::ParameterInfo kSgrAdicionarProgramacao[] = {{"Login", &typeOf<soap::String>}, {"Senha", &typeOf<soap::String>}, {"CNPJUnidade", &typeOf<soap::String>}, {"IdUnidade", &typeOf<soap::Integer>}, {"programacao", &typeOf<programacao>}};
// The eight arguments are all simple values, and the HTTP bindings offer this operation too. A
// parameter renamed or added here needs the same edit in kHttpSgrCancelaProgramacao if the
// bindings are to keep matching signatures.
constexpr soap::ParameterInfo kSgrCancelaProgramacao[] = {{"Login", &typeOf<soap::String>}, {"Senha", &typeOf<soap::String>}, {"CNPJUnidade", &typeOf<soap::String>}, {"IdUnidade", &typeOf<soap::Integer>}, {"cdProgramacao", &typeOf<soap::String>}, {"cdMotivoCancelaProg", &typeOf<soap::String>}, {"dsDetalhamentoCancela", &typeOf<soap::String>}, {"dsEmail", &typeOf<soap::String>}};
constexpr soap::ParameterInfo kSgrEditarProgramacao[] = {{"Login", &typeOf<soap::String>}, {"Senha", &typeOf<soap::String>}, {"CNPJUnidade", &typeOf<soap::String>}, {"IdUnidade", &typeOf<soap::Integer>}, {"programacao", &typeOf<programacao>}};
// The period bounds are typed as date-times and IdUnidade as an integer here, while
// kHttpSgrRetornaReservasCliente declares the same six names as strings. The two tables therefore
// agree on names and order but not on types.
constexpr soap::ParameterInfo kSgrRetornaReservasCliente[] = {{"Login", &typeOf<soap::String>}, {"Senha", &typeOf<soap::String>}, {"CNPJUnidade", &typeOf<soap::String>}, {"IdUnidade", &typeOf<soap::Integer>}, {"dtInicial", &typeOf<soap::XSDateTime>}, {"dtFinal", &typeOf<soap::XSDateTime>}};
constexpr soap::ParameterInfo kAutenticar[] = {{"Login", &typeOf<soap::String>}, {"Senha", &typeOf<soap::String>}};
constexpr soap::ParameterInfo kImportarViagem[] = {{"Login", &typeOf<soap::String>}, {"Senha", &typeOf<soap::String>}, {"Viagem", &typeOf<Viagem>}};
// Vendedor, Gerente, Supervisor and Promotor share the Pessoa type, so the role is carried only by
// the operation and the argument name. A change to Pessoa affects all four imports, but not
// ImportarMotorista, which has a type of its own.
constexpr soap::ParameterInfo kImportarVendedor[] = {{"Login", &typeOf<soap::String>}, {"Senha", &typeOf<soap::String>}, {"Vendedor", &typeOf<Pessoa>}};
constexpr soap::ParameterInfo kImportarGerente[] = {{"Login", &typeOf<soap::String>}, {"Senha", &typeOf<soap::String>}, {"Gerente", &typeOf<Pessoa>}};
constexpr soap::ParameterInfo kImportarSupervisor[] = {{"Login", &typeOf<soap::String>}, {"Senha", &typeOf<soap::String>}, {"Supervisor", &typeOf<Pessoa>}};
constexpr soap::ParameterInfo kImportarPromotor[] = {{"Login", &typeOf<soap::String>}, {"Senha", &typeOf<soap::String>}, {"Promotor", &typeOf<Pessoa>}};
constexpr soap::ParameterInfo kImportarMotorista[] = {{"Login", &typeOf<soap::String>}, {"Senha", &typeOf<soap::String>}, {"Motorista", &typeOf<Motorista>}};
constexpr soap::ParameterInfo kGravarLog[] = {{"Login", &typeOf<soap::String>}, {"Senha", &typeOf<soap::String>}, {"Texto", &typeOf<soap::String>}, {"Arquivo", &typeOf<soap::String>}};
constexpr soap::ParameterInfo kImportarCliente[] = {{"Login", &typeOf<soap::String>}, {"Senha", &typeOf<soap::String>}, {"Cliente", &typeOf<Cliente>}};
constexpr soap::ParameterInfo kImportarTransportadora[] = {{"Login", &typeOf<soap::String>}, {"Senha", &typeOf<soap::String>}, {"Transportadora", &typeOf<Transportadora>}};
constexpr soap::ParameterInfo kImportarProduto[] = {{"Login", &typeOf<soap::String>}, {"Senha", &typeOf<soap::String>}, {"Produto", &typeOf<Produto>}};
// The same six entries appear in kRetornarAnomalias; what separates the two operations is their
// name and the result type in their kSoapOperations rows. The names are plain strings that the
// compiler cannot check, so copy viagemFechadas and viagensCanceladas exactly when editing either
// table.
constexpr soap::ParameterInfo kRetornarViagemDevolucao[] = {{"Login", &typeOf<soap::String>}, {"Senha", &typeOf<soap::String>}, {"CNPJEmissor", &typeOf<soap::String>}, {"viagemFechadas", &typeOf<soap::Boolean>}, {"viagensCanceladas", &typeOf<soap::Boolean>}, {"periodoHoras", &typeOf<soap::Integer>}};
// Has one entry more than kCancelarViagemPlanejada, six against five: the planned-trip variant
// takes no Cnpj. The two arrays are therefore not interchangeable.
constexpr soap::ParameterInfo kCancelarViagem[] = {{"Login", &typeOf<soap::String>}, {"Senha", &typeOf<soap::String>}, {"IdViagem", &typeOf<soap::Integer>}, {"Identificador", &typeOf<soap::String>}, {"Cnpj", &typeOf<soap::String>}, {"Anomalia", &typeOf<soap::String>}};
// All seven arguments are simple types, yet this operation has no row in kHttpOperations. Simple
// parameters alone therefore do not tell whether an operation is available over HTTP.
constexpr soap::ParameterInfo kConsultaIndicadores[] = {{"Login", &typeOf<soap::String>}, {"Senha", &typeOf<soap::String>}, {"IdUnidade", &typeOf<soap::Integer>}, {"TipoRetorno", &typeOf<soap::String>}, {"CNPJTransportadora", &typeOf<soap::String>}, {"InicioPeriodo", &typeOf<soap::XSDateTime>}, {"FimPeriodo", &typeOf<soap::XSDateTime>}};
constexpr soap::ParameterInfo kImportarRoteiroViagem[] = {{"Login", &typeOf<soap::String>}, {"Senha", &typeOf<soap::String>}, {"Roteiro", &typeOf<RoteiroViagem>}};
constexpr soap::ParameterInfo kRetornarAnomalias[] = {{"Login", &typeOf<soap::String>}, {"Senha", &typeOf<soap::String>}, {"CNPJEmissor", &typeOf<soap::String>}, {"viagemFechadas", &typeOf<soap::Boolean>}, {"viagensCanceladas", &typeOf<soap::Boolean>}, {"periodoHoras", &typeOf<soap::Integer>}};
// Differs from the two other trip queries in lacking viagensCanceladas, which leaves five entries
// instead of six.
constexpr soap::ParameterInfo kRetornarNFsEntregues[] = {{"Login", &typeOf<soap::String>}, {"Senha", &typeOf<soap::String>}, {"CNPJEmissor", &typeOf<soap::String>}, {"viagemFechadas", &typeOf<soap::Boolean>}, {"periodoHoras", &typeOf<soap::Integer>}};
constexpr soap::ParameterInfo kRetornarStatusVeiculo[] = {{"Login", &typeOf<soap::String>}, {"Senha", &typeOf<soap::String>}, {"Placa", &typeOf<soap::String>}};
constexpr soap::ParameterInfo kConsultarPlacaDisponivel[] = {{"Login", &typeOf<soap::String>}, {"Senha", &typeOf<soap::String>}, {"Placa", &typeOf<soap::String>}};
constexpr soap::ParameterInfo kImportarViagemFaturada[] = {{"Login", &typeOf<soap::String>}, {"Senha", &typeOf<soap::String>}, {"Viagem", &typeOf<Viagem>}};
constexpr soap::ParameterInfo kImportarViagemPlanejada[] = {{"Login", &typeOf<soap::String>}, {"Senha", &typeOf<soap::String>}, {"ViagemPlanejada", &typeOf<ViagemPlanejada>}};
constexpr soap::ParameterInfo kCancelarViagemPlanejada[] = {{"Login", &typeOf<soap::String>}, {"Senha", &typeOf<soap::String>}, {"IdViagem", &typeOf<soap::Integer>}, {"Identificador", &typeOf<soap::String>}, {"Anomalia", &typeOf<soap::String>}};

// Each row joins an operation name, its parameter table and the descriptor of its result. For
// example, RetornarStatusVeiculo leads to three string parameters and the StatusVeiculo2 result. A
// null result marks a procedure, as in the GravarLog row, so code that walks the table must test
// the pointer before following it. Pairing a name with the wrong parameter table still compiles,
// because tables of different lengths fit the same slot; check all three columns when adding a
// row.
constexpr soap::OperationInfo kSoapOperations[] = {
    {"sgrImportarProgramacao", kSgrImportarProgramacao, &typeOf<sgrAdicionarProgramacaoResult>},
    {"sgrAdicionarProgramacao", kSgrAdicionarProgramacao, &typeOf<sgrAdicionarProgramacaoResult>},
    {"sgrCancelaProgramacao", kSgrCancelaProgramacao, &typeOf<sgrCancelaProgramacaoResult2>},
    {"sgrEditarProgramacao", kSgrEditarProgramacao, &typeOf<sgrEditarProgramacaoResult>},
    {"sgrRetornaReservasCliente", kSgrRetornaReservasCliente, &typeOf<sgrRetornaReservasClienteResult2>},
    {"Autenticar", kAutenticar, &typeOf<Retorno2>},
    {"ImportarViagem", kImportarViagem, &typeOf<Retorno2>},
    {"ImportarVendedor", kImportarVendedor, &typeOf<Retorno2>},
    {"ImportarGerente", kImportarGerente, &typeOf<Retorno2>},
    {"ImportarSupervisor", kImportarSupervisor, &typeOf<Retorno2>},
    {"ImportarPromotor", kImportarPromotor, &typeOf<Retorno2>},
    {"ImportarMotorista", kImportarMotorista, &typeOf<Retorno2>},
    {"GravarLog", kGravarLog, nullptr},
    {"ImportarCliente", kImportarCliente, &typeOf<Retorno2>},
    {"ImportarTransportadora", kImportarTransportadora, &typeOf<Retorno2>},
    {"ImportarProduto", kImportarProduto, &typeOf<Retorno2>},
    {"RetornarViagemDevolucao", kRetornarViagemDevolucao, &typeOf<ArrayOfRetornoDevolucao2>},
    {"CancelarViagem", kCancelarViagem, &typeOf<Retorno2>},
    {"ConsultaIndicadores", kConsultaIndicadores, &typeOf<ArrayOfIndicadores>},
    {"ImportarRoteiroViagem", kImportarRoteiroViagem, &typeOf<Retorno2>},
    {"RetornarAnomalias", kRetornarAnomalias, &typeOf<ArrayOfAnomalia2>},
    {"RetornarNFsEntregues", kRetornarNFsEntregues, &typeOf<ArrayOfNotaEntregue2>},
    {"RetornarStatusVeiculo", kRetornarStatusVeiculo, &typeOf<StatusVeiculo2>},
    {"ConsultarPlacaDisponivel", kConsultarPlacaDisponivel, &typeOf<StatusVeiculo2>},
    {"ImportarViagemFaturada", kImportarViagemFaturada, &typeOf<Retorno2>},
    {"ImportarViagemPlanejada", kImportarViagemPlanejada, &typeOf<Retorno2>},
    {"CancelarViagemPlanejada", kCancelarViagemPlanejada, &typeOf<Retorno2>},
};

// From here on, the tables repeat the names and order of their SOAP counterparts but give each
// argument the string type. IdUnidade, for instance, is an Integer in kSgrCancelaProgramacao and a
// string here. Separate arrays are needed because the type is part of each entry.
constexpr soap::ParameterInfo kHttpSgrCancelaProgramacao[] = {{"Login", kString}, {"Senha", kString}, {"CNPJUnidade", kString}, {"IdUnidade", kString}, {"cdProgramacao", kString}, {"cdMotivoCancelaProg", kString}, {"dsDetalhamentoCancela", kString}, {"dsEmail", kString}};
constexpr soap::ParameterInfo kHttpSgrRetornaReservasCliente[] = {{"Login", kString}, {"Senha", kString}, {"CNPJUnidade", kString}, {"IdUnidade", kString}, {"dtInicial", kString}, {"dtFinal", kString}};
constexpr soap::ParameterInfo kHttpAutenticar[] = {{"Login", kString}, {"Senha", kString}};
constexpr soap::ParameterInfo kHttpGravarLog[] = {{"Login", kString}, {"Senha", kString}, {"Texto", kString}, {"Arquivo", kString}};
// Both flags and the hour count are strings in this table, where the SOAP version declares two
// Booleans and an Integer. The descriptor therefore does not restrict them to a Boolean or numeric
// form.
constexpr soap::ParameterInfo kHttpRetornarViagemDevolucao[] = {{"Login", kString}, {"Senha", kString}, {"CNPJEmissor", kString}, {"viagemFechadas", kString}, {"viagensCanceladas", kString}, {"periodoHoras", kString}};
constexpr soap::ParameterInfo kHttpCancelarViagem[] = {{"Login", kString}, {"Senha", kString}, {"IdViagem", kString}, {"Identificador", kString}, {"Cnpj", kString}, {"Anomalia", kString}};
constexpr soap::ParameterInfo kHttpRetornarAnomalias[] = {{"Login", kString}, {"Senha", kString}, {"CNPJEmissor", kString}, {"viagemFechadas", kString}, {"viagensCanceladas", kString}, {"periodoHoras", kString}};
constexpr soap::ParameterInfo kHttpRetornarNFsEntregues[] = {{"Login", kString}, {"Senha", kString}, {"CNPJEmissor", kString}, {"viagemFechadas", kString}, {"periodoHoras", kString}};
constexpr soap::ParameterInfo kHttpRetornarStatusVeiculo[] = {{"Login", kString}, {"Senha", kString}, {"Placa", kString}};
constexpr soap::ParameterInfo kHttpConsultarPlacaDisponivel[] = {{"Login", kString}, {"Senha", kString}, {"Placa", kString}};
constexpr soap::ParameterInfo kHttpCancelarViagemPlanejada[] = {{"Login", kString}, {"Senha", kString}, {"IdViagem", kString}, {"Identificador", kString}, {"Anomalia", kString}};

// Of the 27 SOAP operations, 16 are absent here: 15 take a structured object as an argument, and
// the other is ConsultaIndicadores. Result types also differ from the SOAP rows: Autenticar yields
// Retorno here and Retorno2 there. These are distinct C++ types, so copying a row from one table
// to the other means changing both its parameter table and its result.
constexpr soap::OperationInfo kHttpOperations[] = {
    {"sgrCancelaProgramacao", kHttpSgrCancelaProgramacao, &typeOf<sgrCancelaProgramacaoResult>},
    {"sgrRetornaReservasCliente", kHttpSgrRetornaReservasCliente, &typeOf<sgrRetornaReservasClienteResult>},
    {"Autenticar", kHttpAutenticar, &typeOf<Retorno>},
    {"GravarLog", kHttpGravarLog, nullptr},
    {"RetornarViagemDevolucao", kHttpRetornarViagemDevolucao, &typeOf<ArrayOfRetornoDevolucao>},
    {"CancelarViagem", kHttpCancelarViagem, &typeOf<Retorno>},
    {"RetornarAnomalias", kHttpRetornarAnomalias, &typeOf<ArrayOfAnomalia>},
    {"RetornarNFsEntregues", kHttpRetornarNFsEntregues, &typeOf<ArrayOfNotaEntregue>},
    {"RetornarStatusVeiculo", kHttpRetornarStatusVeiculo, &typeOf<StatusVeiculo>},
    {"ConsultarPlacaDisponivel", kHttpConsultarPlacaDisponivel, &typeOf<StatusVeiculo>},
    {"CancelarViagemPlanejada", kHttpCancelarViagemPlanejada, &typeOf<Retorno>},
};

}  // namespace

// Gives access to the SOAP binding's metadata without needing an object of the interface.
// Following the returned descriptor leads to kSoapOperations, and from there to the parameter and
// result types.
const soap::InterfaceInfo& SiviraFullWebServiceSoap::info() {
    // Static storage is what makes returning a reference valid, since an automatic descriptor
    // would be gone once the function returned. Being constexpr, it is initialized at compile
    // time, so repeated calls yield the same object and do not depend on start-up order.
    static constexpr soap::InterfaceInfo descriptor{
        "SiviraFullWebServiceSoap", "{E24CA0A5-92F0-51BF-1AA6-0E95E3A55D99}", &kContractScope, kSoapOperations};
    return descriptor;
}

// Uses the same operation table as the POST binding, so an edit to kHttpOperations changes both.
// Only the interface name and the GUID set the two descriptors apart.
const soap::InterfaceInfo& SiviraFullWebServiceHttpGet::info() {
    // The name and GUID identify this one interface, so neither may be copied unchanged into
    // another descriptor. The contract scope is common to all three.
    static constexpr soap::InterfaceInfo descriptor{
        "SiviraFullWebServiceHttpGet", "{B967EE7D-5068-8102-A688-E873E4CF59D9}", &kContractScope, kHttpOperations};
    return descriptor;
}

// Returns a descriptor separate from the GET one, even though both point to the same scope and
// operations. Comparing descriptor addresses therefore tells the two bindings apart, while
// comparing their operation tables would not.
const soap::InterfaceInfo& SiviraFullWebServiceHttpPost::info() {
    static constexpr soap::InterfaceInfo descriptor{
        "SiviraFullWebServiceHttpPost", "{6C49A10C-1583-6431-6EDC-3E776CC236E0}", &kContractScope, kHttpOperations};
    return descriptor;
}

}  // namespace quelm::service_contracts::tracking::WSIntegracaoRavex
