// ICTe, the transport-document service's interface (unit WSCTe): 42
// operations in declaration order, each answering with a result envelope of
// ZUR.WebService. tipoDocumentoRetorno and the byte stream of
// EnviarArquivoXMLCTe are marked [not nillable], as the service publishes
// them.
#include "service_contracts/partners/transport_document_contract.h"

#include "service_contracts/partners/transport_document_contract_types.h"

namespace quelm::service_contracts::partners::WSCTe {

namespace {

using soap::typeOf;
// Fourth entry of a parameter row. A row that leaves it out takes the default declared by
// ParameterInfo, so a new tipoDocumentoRetorno row must spell it out to match the others.
constexpr soap::ParamMark kNotNillable = soap::ParamMark::NotNillable;
// Rows are filled by position, so the mode has to be written wherever the mark after it is needed.
// That is why kValue appears only together with kNotNillable.
constexpr soap::ParamMode kValue = soap::ParamMode::Value;

// Operations with the same parameters share the list of the first of them.

constexpr soap::ParameterInfo kBuscarAverbacaoCTes[] = {
    {"protocolo", &typeOf<Protocolos2>},
    {"tipoDocumentoRetorno", &typeOf<TipoDocumentoRetorno>, kValue, kNotNillable},
    {"inicio", &typeOf<soap::Integer>},
    {"limite", &typeOf<soap::Integer>}};
// Differs from kBuscarAverbacaoCTes by a token that sits before the paging pair, not at the end as
// in kBuscarCTesPorPeriodoTk. Keep the two layouts apart when copying rows.
constexpr soap::ParameterInfo kBuscarCTesTk[] = {
    {"protocolo", &typeOf<Protocolos2>},
    {"tipoDocumentoRetorno", &typeOf<TipoDocumentoRetorno>, kValue, kNotNillable},
    {"token", &typeOf<soap::String>},
    {"inicio", &typeOf<soap::Integer>},
    {"limite", &typeOf<soap::Integer>}};
// The load is given here as one integer, where kBuscarAverbacaoCTes takes a whole Protocolos2
// record. The parameter name also differs from the protocoloCarga of kReemitirCTesRejeitados and
// kEnviarCTe, so those lists cannot be shared with this one.
constexpr soap::ParameterInfo kBuscarCTesPorCarga[] = {
    {"protocoloIntegracaoCarga", &typeOf<soap::Integer>},
    {"tipoDocumentoRetorno", &typeOf<TipoDocumentoRetorno>, kValue, kNotNillable},
    {"inicio", &typeOf<soap::Integer>},
    {"limite", &typeOf<soap::Integer>}};
constexpr soap::ParameterInfo kBuscarCTesPorOcorrencia[] = {
    {"protocoloIntegracaoOcorrencia", &typeOf<soap::Integer>},
    {"tipoDocumentoRetorno", &typeOf<TipoDocumentoRetorno>, kValue, kNotNillable},
    {"inicio", &typeOf<soap::Integer>},
    {"limite", &typeOf<soap::Integer>}};
// Both the slip number and the bank number are strings, so leading zeros survive: "001" stays
// "001", where an integer would turn it into 1.
constexpr soap::ParameterInfo kBuscarCTesPorBoleto[] = {
    {"nossoNumeroBoleto", &typeOf<soap::String>},
    {"numeroBanco", &typeOf<soap::String>},
    {"tipoDocumentoRetorno", &typeOf<TipoDocumentoRetorno>, kValue, kNotNillable},
    {"inicio", &typeOf<soap::Integer>},
    {"limite", &typeOf<soap::Integer>}};
// The period limits travel as strings, so nothing in this table checks their format or that
// dataInicial comes before dataFinal. The two filters codigoTipoOperacao and situacao follow the
// paging pair and are strings too.
constexpr soap::ParameterInfo kBuscarCTesPorPeriodo[] = {
    {"dataInicial", &typeOf<soap::String>},
    {"dataFinal", &typeOf<soap::String>},
    {"tipoDocumentoRetorno", &typeOf<TipoDocumentoRetorno>, kValue, kNotNillable},
    {"inicio", &typeOf<soap::Integer>},
    {"limite", &typeOf<soap::Integer>},
    {"codigoTipoOperacao", &typeOf<soap::String>},
    {"situacao", &typeOf<soap::String>}};
// Repeats the seven rows of kBuscarCTesPorPeriodo and adds token as the eighth. The two arrays are
// independent, so a change to the common rows has to be made in both.
constexpr soap::ParameterInfo kBuscarCTesPorPeriodoTk[] = {
    {"dataInicial", &typeOf<soap::String>},
    {"dataFinal", &typeOf<soap::String>},
    {"tipoDocumentoRetorno", &typeOf<TipoDocumentoRetorno>, kValue, kNotNillable},
    {"inicio", &typeOf<soap::Integer>},
    {"limite", &typeOf<soap::Integer>},
    {"codigoTipoOperacao", &typeOf<soap::String>},
    {"situacao", &typeOf<soap::String>},
    {"token", &typeOf<soap::String>}};
// codificarUTF8 is declared as a string although it reads like a flag. The list has no protocol or
// period: the caller narrows the result only by document type and paging.
constexpr soap::ParameterInfo kBuscarCTesComplementaresAguardandoIntegracao[] = {
    {"tipoDocumentoRetorno", &typeOf<TipoDocumentoRetorno>, kValue, kNotNillable},
    {"codificarUTF8", &typeOf<soap::String>},
    {"inicio", &typeOf<soap::Integer>},
    {"limite", &typeOf<soap::Integer>}};
// Shared by five operations: the two confirmations for complementary documents,
// ConfirmarConsultaCTeCancelado, ConfirmarIntegracaoCTeFaturado and BuscarFaturasCTePorProtocolo.
// The last one is a query with a different result type. If one of them gains a parameter, give it
// a list of its own, because an edit here changes all five.
constexpr soap::ParameterInfo kConfirmarIntegracaoCTeComplementar[] = {{"protocoloCTe", &typeOf<soap::Integer>}};
// The correction fields come first and the protocol second, the reverse of the other lists that
// pair protocoloCTe with further data. EnviarCCe instead takes a single CCe2 record and no
// separate protocol.
constexpr soap::ParameterInfo kGerarCCe[] = {
    {"camposCCe", &typeOf<CamposCCe2>},
    {"protocoloCTe", &typeOf<soap::Integer>}};
constexpr soap::ParameterInfo kEnviarCCe[] = {{"cce", &typeOf<CCe2>}};
constexpr soap::ParameterInfo kBuscarCTePorProtocolo[] = {
    {"protocoloCTe", &typeOf<soap::Integer>},
    {"tipoDocumentoRetorno", &typeOf<TipoDocumentoRetorno>, kValue, kNotNillable}};
// Same shape as kConfirmarPagamentoCTe, but the date parameter has another name,
// dataPrevisaoPagamento against dataPagamento. Names are part of the description, so the two
// cannot share a list.
constexpr soap::ParameterInfo kInformarPrevisaoPagamentoCTe[] = {
    {"protocoloCTe", &typeOf<soap::Integer>},
    {"dataPrevisaoPagamento", &typeOf<soap::String>},
    {"observacao", &typeOf<soap::String>}};
constexpr soap::ParameterInfo kConfirmarPagamentoCTe[] = {
    {"protocoloCTe", &typeOf<soap::Integer>},
    {"dataPagamento", &typeOf<soap::String>},
    {"observacao", &typeOf<soap::String>}};
// Only the paging pair, also used by BuscarCTesFaturadosPendenteDeIntegracao. Both operations
// answer with a page of integers rather than of documents.
constexpr soap::ParameterInfo kBuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsulta[] = {
    {"inicio", &typeOf<soap::Integer>},
    {"limite", &typeOf<soap::Integer>}};
// Here paging comes before the dates, unlike kBuscarCTesPorPeriodo and
// kBuscarOutrosDocsPorPeriodo, and there is no tipoDocumentoRetorno. Do not reorder the rows to
// match those lists.
constexpr soap::ParameterInfo kBuscarTitulosPorPeriodo[] = {
    {"inicio", &typeOf<soap::Integer>},
    {"limite", &typeOf<soap::Integer>},
    {"dataInicial", &typeOf<soap::String>},
    {"dataFinal", &typeOf<soap::String>}};
constexpr soap::ParameterInfo kBuscarCTeCanceladoPorProtocolo[] = {
    {"protocoloCTe", &typeOf<soap::Integer>},
    {"statusCTe", &typeOf<soap::String>}};
// The first five rows of kBuscarCTesPorPeriodo without its two trailing filters. The result is the
// same page type, so only the parameters tell the two operations apart.
constexpr soap::ParameterInfo kBuscarOutrosDocsPorPeriodo[] = {
    {"dataInicial", &typeOf<soap::String>},
    {"dataFinal", &typeOf<soap::String>},
    {"tipoDocumentoRetorno", &typeOf<TipoDocumentoRetorno>, kValue, kNotNillable},
    {"inicio", &typeOf<soap::Integer>},
    {"limite", &typeOf<soap::Integer>}};
// Amounts use XSDecimal, which keeps decimal fractions such as 0.10 exact where a binary
// floating-point type would round them. The addition and the discount are separate parameters, not
// one signed value.
constexpr soap::ParameterInfo kQuitarTituloCTe[] = {
    {"codigoTitulo", &typeOf<soap::Integer>},
    {"dataPagamento", &typeOf<soap::String>},
    {"observacao", &typeOf<soap::String>},
    {"valorAcrescimo", &typeOf<soap::XSDecimal>},
    {"valorDesconto", &typeOf<soap::XSDecimal>}};
constexpr soap::ParameterInfo kBuscarNotaFiscal[] = {{"chaveNFe", &typeOf<soap::String>}};
// Takes an array of keys, and its operation answers with an array of situations, so one call can
// ask about several documents. BuscarNotaFiscal and BuscarCTePorChave take a single key string
// instead.
constexpr soap::ParameterInfo kVerificarSituacaoCTe[] = {{"chavesCTe", &typeOf<ArrayOfstring>}};
// The one list here whose parameter is a stream body. Its operation answers with a string
// envelope, not the boolean one used by most of the sending operations.
constexpr soap::ParameterInfo kEnviarArquivoXMLCTe[] = {{"arquivo", &typeOf<StreamBody>, kValue, kNotNillable}};
constexpr soap::ParameterInfo kAnularCTe[] = {
    {"protocoloCTe", &typeOf<soap::Integer>},
    {"dataEventoDesacordo", &typeOf<soap::String>},
    {"valorCTeSustituicao", &typeOf<soap::XSDecimal>},
    {"cnpjTomador", &typeOf<soap::String>},
    {"observacaoCTeAnulacao", &typeOf<soap::String>},
    {"observacaoCTeSustituicao", &typeOf<soap::String>}};
// Easily confused with kIntegrarDadosCTeAnteriores, whose name lacks one "s". This list takes a
// protocol and an array of CTe2, while the other takes a single DadosCTes2 record. The capital C
// in "Ctes" belongs to the parameter name and must be kept.
constexpr soap::ParameterInfo kIntegrarDadosCTesAnteriores[] = {
    {"protocolo", &typeOf<Protocolos2>},
    {"Ctes", &typeOf<ArrayOfCTe2>}};
// Pairs the same protocol type with an array of TokenCte in place of the CTe2 records that
// kIntegrarDadosCTesAnteriores carries.
constexpr soap::ParameterInfo kIntegrarCTesAnteriores[] = {
    {"protocolo", &typeOf<Protocolos2>},
    {"TokensXMLCtes", &typeOf<ArrayOfTokenCte>}};
constexpr soap::ParameterInfo kReemitirCTesRejeitados[] = {{"protocoloCarga", &typeOf<soap::Integer>}};
constexpr soap::ParameterInfo kRetornarIntegracaoPagamento[] = {
    {"retornoIntegracaoPagamento", &typeOf<RetornoIntegracaoPagamento2>}};
// Also serves BuscarDadosAverbacao, which looks up by the same key but answers with an array of
// endorsement data. Renaming chaveCTe would alter both operations.
constexpr soap::ParameterInfo kBuscarCTePorChave[] = {{"chaveCTe", &typeOf<soap::String>}};
// The load is named by numeroCarga, a string, whereas kEnviarCTe sends the same CTe3 record with
// protocoloCarga, an integer. The three reference strings recur in kEnviarDadosAverbacao.
constexpr soap::ParameterInfo kEnviarCTeAnterior[] = {
    {"cte", &typeOf<CTe3>},
    {"numeroCarga", &typeOf<soap::String>},
    {"numeroBooking", &typeOf<soap::String>},
    {"numeroOS", &typeOf<soap::String>}};
constexpr soap::ParameterInfo kEnviarDadosAverbacao[] = {
    {"dadosAverbacao", &typeOf<DadosAverbacao2>},
    {"numeroCarga", &typeOf<soap::String>},
    {"numeroBooking", &typeOf<soap::String>},
    {"numeroOS", &typeOf<soap::String>}};
constexpr soap::ParameterInfo kSalvarDadosDoMercante[] = {{"dadosDoMercante", &typeOf<DadosDoMercante2>}};
constexpr soap::ParameterInfo kIntegrarDadosCTeAnteriores[] = {{"dadosCtes", &typeOf<DadosCTes2>}};
constexpr soap::ParameterInfo kRealizarAnulacaoGerencial[] = {{"requestAnulacao", &typeOf<RequestAnulacaoGerencial2>}};
constexpr soap::ParameterInfo kEnviarCTe[] = {{"cte", &typeOf<CTe3>}, {"protocoloCarga", &typeOf<soap::Integer>}};

// Each row joins an operation name, its parameter list and its result type. For example,
// BuscarCTes and BuscarFaturaCTes both point to the four rows of kBuscarAverbacaoCTes and differ
// only in name and result. A list has to be defined above this table, and a row whose list name
// differs from its own operation name is a deliberate share.
constexpr soap::OperationInfo kOperations[] = {
    {"BuscarAverbacaoCTes", kBuscarAverbacaoCTes, &typeOf<RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2>},
    {"BuscarCTes", kBuscarAverbacaoCTes, &typeOf<RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2>},
    {"BuscarCTesTk", kBuscarCTesTk, &typeOf<RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2>},
    {"BuscarCTesPorCarga", kBuscarCTesPorCarga, &typeOf<RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2>},
    {"BuscarCTesPorOcorrencia", kBuscarCTesPorOcorrencia, &typeOf<RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2>},
    {"BuscarCTesPorBoleto", kBuscarCTesPorBoleto, &typeOf<RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2>},
    {"BuscarCTesPorPeriodo", kBuscarCTesPorPeriodo, &typeOf<RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2>},
    {"BuscarCTesPorPeriodoTk", kBuscarCTesPorPeriodoTk, &typeOf<RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2>},
    {"BuscarCTesComplementaresAguardandoIntegracao", kBuscarCTesComplementaresAguardandoIntegracao, &typeOf<RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2>},
    {"ConfirmarIntegracaoCTeComplementar", kConfirmarIntegracaoCTeComplementar, &typeOf<RetornoOfboolean2>},
    {"GerarCCe", kGerarCCe, &typeOf<RetornoOfboolean2>},
    {"EnviarCCe", kEnviarCCe, &typeOf<RetornoOfboolean2>},
    {"ConfirmarRecebimentoCancelamentoCTeComplementar", kConfirmarIntegracaoCTeComplementar, &typeOf<RetornoOfboolean2>},
    {"BuscarCTePorProtocolo", kBuscarCTePorProtocolo, &typeOf<RetornoOfCTepIzbOyUQ2>},
    {"InformarPrevisaoPagamentoCTe", kInformarPrevisaoPagamentoCTe, &typeOf<RetornoOfboolean2>},
    {"ConfirmarPagamentoCTe", kConfirmarPagamentoCTe, &typeOf<RetornoOfboolean2>},
    {"BuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsulta", kBuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsulta, &typeOf<RetornoOfPaginacaoOfint51p1vPsU2>},
    {"BuscarTitulosPorPeriodo", kBuscarTitulosPorPeriodo, &typeOf<RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2>},
    {"BuscarCTeCanceladoPorProtocolo", kBuscarCTeCanceladoPorProtocolo, &typeOf<RetornoOfCTepIzbOyUQ2>},
    {"ConfirmarConsultaCTeCancelado", kConfirmarIntegracaoCTeComplementar, &typeOf<RetornoOfboolean2>},
    {"BuscarOutrosDocsPorPeriodo", kBuscarOutrosDocsPorPeriodo, &typeOf<RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2>},
    {"BuscarFaturaCTes", kBuscarAverbacaoCTes, &typeOf<RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2>},
    {"QuitarTituloCTe", kQuitarTituloCTe, &typeOf<RetornoOfboolean2>},
    {"BuscarFaturasCTePorProtocolo", kConfirmarIntegracaoCTeComplementar, &typeOf<RetornoOfFaturasCTepIzbOyUQ2>},
    {"BuscarNotaFiscal", kBuscarNotaFiscal, &typeOf<RetornoOfDocumentosCTepIzbOyUQ2>},
    {"BuscarCTesFaturadosPendenteDeIntegracao", kBuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsulta, &typeOf<RetornoOfPaginacaoOfint51p1vPsU2>},
    {"ConfirmarIntegracaoCTeFaturado", kConfirmarIntegracaoCTeComplementar, &typeOf<RetornoOfboolean2>},
    {"VerificarSituacaoCTe", kVerificarSituacaoCTe, &typeOf<RetornoOfArrayOfSituacaoCTepIzbOyUQ2>},
    {"EnviarArquivoXMLCTe", kEnviarArquivoXMLCTe, &typeOf<RetornoOfstring2>},
    {"AnularCTe", kAnularCTe, &typeOf<RetornoOfboolean2>},
    {"IntegrarDadosCTesAnteriores", kIntegrarDadosCTesAnteriores, &typeOf<RetornoOfboolean2>},
    {"IntegrarCTesAnteriores", kIntegrarCTesAnteriores, &typeOf<RetornoOfboolean2>},
    {"ReemitirCTesRejeitados", kReemitirCTesRejeitados, &typeOf<RetornoOfboolean2>},
    {"RetornarIntegracaoPagamento", kRetornarIntegracaoPagamento, &typeOf<RetornoOfboolean2>},
    {"BuscarCTePorChave", kBuscarCTePorChave, &typeOf<RetornoOfCTe_S2VakUsz2>},
    {"EnviarCTeAnterior", kEnviarCTeAnterior, &typeOf<RetornoOfboolean2>},
    {"EnviarDadosAverbacao", kEnviarDadosAverbacao, &typeOf<RetornoOfboolean2>},
    {"BuscarDadosAverbacao", kBuscarCTePorChave, &typeOf<RetornoOfArrayOfDadosAverbacao_S2VakUsz2>},
    {"SalvarDadosDoMercante", kSalvarDadosDoMercante, &typeOf<RetornoOfboolean2>},
    {"IntegrarDadosCTeAnteriores", kIntegrarDadosCTeAnteriores, &typeOf<RetornoOfboolean2>},
    {"RealizarAnulacaoGerencial", kRealizarAnulacaoGerencial, &typeOf<RetornoOfboolean2>},
    {"EnviarCTe", kEnviarCTe, &typeOf<RetornoOfboolean2>},
};

}  // namespace

const soap::InterfaceInfo& ICTe::info() {
    // Being static constexpr, the descriptor is built at compile time and lives for the whole
    // program, so the returned reference stays valid and needs no start-up order. &kContractScope
    // is the same address the load order holds for WSCTe, which lets unregisterAll name this
    // contract's scope.
    static constexpr soap::InterfaceInfo descriptor{"ICTe", "{34419398-8DEB-8BCA-3692-08ABF2F5E622}", &kContractScope, kOperations};
    return descriptor;
}

}  // namespace quelm::service_contracts::partners::WSCTe
