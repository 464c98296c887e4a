// INFe, the load-invoice service's interface (unit WSNFe): 34 operations in
// declaration order, each answering with a result envelope of ZUR.WebService.
// The byte-stream parameters are marked [not nillable] and the delivery date
// of EnviarImagemCanhoto [nillable], as the service publishes them.
#include "service_contracts/partners/load_invoice_contract.h"

#include "service_contracts/partners/load_invoice_contract_types.h"

namespace quelm::service_contracts::partners::WSNFe {

namespace {

using soap::typeOf;
// These shorthands matter only in rows that carry a nillability mark. ParameterInfo is filled by
// position as name, type, mode, mark, so the mode has to be written out before a mark can follow
// it. That is why kValue appears only next to kNillable or kNotNillable; rows without a mark stop
// after the type and leave mode and mark at their defaults.
constexpr soap::ParamMark kNillable = soap::ParamMark::Nillable;
constexpr soap::ParamMark kNotNillable = soap::ParamMark::NotNillable;
constexpr soap::ParamMode kValue = soap::ParamMode::Value;

// The parameter tables take their length from their initializers, so a parameter is added by
// adding a row, with no count to update. An array of unknown bound needs at least one row, so an
// operation without parameters could not follow this pattern. Only the address of each typeOf
// specialization is stored, which keeps the table a compile-time constant. The inicio and limite
// pair recurs in the paged queries, but its position differs between them.
constexpr soap::ParameterInfo kBuscarNotasFiscaisVinculadas[] = {
    {"protocoloCarga", &typeOf<soap::Integer>},
    {"protocoloPedido", &typeOf<soap::Integer>},
    {"chaveCTe", &typeOf<soap::String>},
    {"inicio", &typeOf<soap::Integer>},
    {"limite", &typeOf<soap::Integer>}};
// StreamBody is the sole parameter in each of the four operations that take one, and all four
// answer with RetornoOfstring2. Other image details, such as the user or the coordinates, travel
// in separate operations that carry a tokenImagem string.
constexpr soap::ParameterInfo kEnviarStreamImagemCanhoto[] = {{"imagem", &typeOf<StreamBody>, kValue, kNotNillable}};
constexpr soap::ParameterInfo kEnviarImagemCanhotoLeituraOCR[] = {
    {"usuario", &typeOf<soap::Integer>},
    {"tokenImagem", &typeOf<soap::String>}};
// The longest table, with ten rows. The note can be described by chaveNFe or by number, series and
// issuer, and the issuer's tax number is text, which preserves leading zeros. The delivery date is
// the only parameter in the unit marked nillable and the only one typed XSDateTime.
constexpr soap::ParameterInfo kEnviarImagemCanhoto[] = {
    {"latitude", &typeOf<soap::String>},
    {"longitude", &typeOf<soap::String>},
    {"usuario", &typeOf<soap::Integer>},
    {"canhoto", &typeOf<soap::Integer>},
    {"tokenImagem", &typeOf<soap::String>},
    {"dataEntregaNotaCliente", &typeOf<soap::XSDateTime>, kValue, kNillable},
    {"chaveNFe", &typeOf<soap::String>},
    {"numeroNota", &typeOf<soap::Integer>},
    {"serieNota", &typeOf<soap::Integer>},
    {"cnpjCpfEmissor", &typeOf<soap::String>}};
// Here the paging pair comes first and the filter last, the reverse of
// kBuscarNotasFiscaisVinculadas.
constexpr soap::ParameterInfo kBuscarCargasAguardandoNotasFiscais[] = {
    {"inicio", &typeOf<soap::Integer>},
    {"limite", &typeOf<soap::Integer>},
    {"codigoTipoOperacao", &typeOf<soap::String>}};
// The name protocolo does not imply one type. Here and in the tables that attach or delete notes
// it is the composite Protocolos4, while kBuscarCanhoto and
// kConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscais declare it as a plain integer.
constexpr soap::ParameterInfo kConfirmarRecebimentoCargaAguardandoNotasFiscais[] = {
    {"protocolo", &typeOf<Protocolos4>}};
constexpr soap::ParameterInfo kEnviarArquivoXMLNFe[] = {{"arquivo", &typeOf<StreamBody>, kValue, kNotNillable}};
// XML names are case-sensitive, so the mixed capitalisation, a lower-case protocolo beside an
// upper-case TokensXMLNotasFiscais, is part of the contract and must not be evened out.
constexpr soap::ParameterInfo kIntegrarNotasFiscais[] = {
    {"protocolo", &typeOf<Protocolos4>},
    {"TokensXMLNotasFiscais", &typeOf<ArrayOfTokenNF>}};
// Repeats the two rows of kIntegrarNotasFiscais and appends two more, with no sharing between the
// tables, so a change to the common rows has to be made in both.
constexpr soap::ParameterInfo kIntegrarNotasFiscaisComAverbacaoeValePedagio[] = {
    {"protocolo", &typeOf<Protocolos4>},
    {"TokensXMLNotasFiscais", &typeOf<ArrayOfTokenNF>},
    {"Averbacao", &typeOf<Averbacao2>},
    {"ValePedagio", &typeOf<ValePedagio2>}};
// Takes a single TokenNF2 where the plural operations take ArrayOfTokenNF, and is the only
// operation that answers with RetornoOfint2.
constexpr soap::ParameterInfo kIntegrarNotaFiscal[] = {{"tokenXML", &typeOf<TokenNF2>}};
constexpr soap::ParameterInfo kInformarCancelamentoNotaFiscal[] = {{"protocoloNFe", &typeOf<soap::Integer>}};
constexpr soap::ParameterInfo kIntegrarNotaFiscalPorPedido[] = {
    {"Pedido", &typeOf<Pedido2>},
    {"TokenXMLNotaFiscal", &typeOf<TokenNF2>}};
constexpr soap::ParameterInfo kSolicitarNotasFiscais[] = {{"protocoloCarga", &typeOf<soap::Integer>}};
constexpr soap::ParameterInfo kBuscarCanhotosAvulsos[] = {
    {"protocoloIntegracaoCarga", &typeOf<soap::Integer>},
    {"inicio", &typeOf<soap::Integer>},
    {"limite", &typeOf<soap::Integer>}};
constexpr soap::ParameterInfo kBuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatario[] = {
    {"inicio", &typeOf<soap::Integer>},
    {"limite", &typeOf<soap::Integer>}};
constexpr soap::ParameterInfo kConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatario[] = {
    {"protocoloNFe", &typeOf<soap::Integer>}};
// The three removal operations differ in how they identify the note: by key text here, by integer
// protocol in kExcluirNotaFiscal, and by a whole NotaFiscal3 record in kRemoverNotaFiscal. An NF-e
// key has 44 digits, more than ordinary integer types hold, so it is carried as a string.
constexpr soap::ParameterInfo kExcluirNotaFiscalPorChave[] = {
    {"protocolo", &typeOf<Protocolos4>},
    {"chaveNFe", &typeOf<soap::String>}};
constexpr soap::ParameterInfo kExcluirNotaFiscal[] = {
    {"protocolo", &typeOf<Protocolos4>},
    {"protocoloNotaFiscal", &typeOf<soap::Integer>}};
constexpr soap::ParameterInfo kRemoverNotaFiscal[] = {{"notaFiscal", &typeOf<NotaFiscal3>}};
constexpr soap::ParameterInfo kInformarNotasFiscaisPorNumeroControle[] = {
    {"notasFiscais", &typeOf<ArrayOfNotaFiscal>},
    {"NumeroControle", &typeOf<soap::String>}};
constexpr soap::ParameterInfo kInformarDadosContabeisNotaFiscal[] = {{"notasFiscais", &typeOf<ArrayOfNotaFiscal>}};
constexpr soap::ParameterInfo kIntegrarDadosNotasFiscais[] = {
    {"protocolo", &typeOf<Protocolos4>},
    {"notasFiscais", &typeOf<ArrayOfNotaFiscal>}};
constexpr soap::ParameterInfo kEnviarStreamImagemOcorrencia[] = {{"imagem", &typeOf<StreamBody>, kValue, kNotNillable}};
constexpr soap::ParameterInfo kEnviarDigitalizacaoCanhoto[] = {{"canhotoIntegracao", &typeOf<Canhoto2>}};
constexpr soap::ParameterInfo kEnviarImagemOcorrencia[] = {
    {"usuario", &typeOf<soap::Integer>},
    {"ocorrencia", &typeOf<soap::Integer>},
    {"tokenImagem", &typeOf<soap::String>}};
constexpr soap::ParameterInfo kBuscarCanhotosNotasFiscaisDigitalizados[] = {
    {"inicio", &typeOf<soap::Integer>},
    {"limite", &typeOf<soap::Integer>}};
constexpr soap::ParameterInfo kConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscais[] = {
    {"protocolo", &typeOf<soap::Integer>}};
constexpr soap::ParameterInfo kBuscarCanhoto[] = {{"protocolo", &typeOf<soap::Integer>}};
constexpr soap::ParameterInfo kBuscarCanhotoPorChaveNFe[] = {{"chaveNFe", &typeOf<soap::String>}};
constexpr soap::ParameterInfo kSolicitarCancelamentoDoPedido[] = {
    {"protocoloIntegracaoPedido", &typeOf<soap::Integer>},
    {"motivoDoCancelamento", &typeOf<soap::String>}};
// Seals and note keys are both ArrayOfstring, so the types alone would not reveal the two lists
// being swapped; only the names tell them apart.
constexpr soap::ParameterInfo kEnvioNFeColeta[] = {
    {"numeroOS", &typeOf<soap::String>},
    {"numeroContainer", &typeOf<soap::String>},
    {"taraContainer", &typeOf<soap::XSDecimal>},
    {"listaLacres", &typeOf<ArrayOfstring>},
    {"listaChaves", &typeOf<ArrayOfstring>}};
// Both creation dates are strings here, unlike the XSDateTime delivery date of
// kEnviarImagemCanhoto. The reply is a paged envelope although the request has no inicio or
// limite.
constexpr soap::ParameterInfo kBuscarNotasPorNumeroCarga[] = {
    {"numerosCarga", &typeOf<ArrayOfstring>},
    {"dataCriacaoCargaInicial", &typeOf<soap::String>},
    {"dataCriacaoCargaFinal", &typeOf<soap::String>},
    {"codigoIntegracaoFilial", &typeOf<soap::String>},
    {"destinatario", &typeOf<soap::String>},
    {"codigoTipoOperacao", &typeOf<soap::String>}};
constexpr soap::ParameterInfo kEnviarXMLNotaFiscal[] = {{"arquivo", &typeOf<StreamBody>, kValue, kNotNillable}};
constexpr soap::ParameterInfo kVincularNotaFiscal[] = {
    {"protocolo", &typeOf<Protocolos4>},
    {"listaNotasFiscaisChaves", &typeOf<ArrayOfNotaFiscalChave>}};

// Each row joins a published name, its parameter table and its reply type. The compiler cannot
// check that they belong together: kBuscarCanhoto and
// kConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscais have the same shape, so exchanging them
// would still compile. Keep the string equal to the constant's name without its k. The table must
// follow the parameter arrays because it names them.
constexpr soap::OperationInfo kOperations[] = {
    {"BuscarNotasFiscaisVinculadas", kBuscarNotasFiscaisVinculadas, &typeOf<RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2>},
    {"EnviarStreamImagemCanhoto", kEnviarStreamImagemCanhoto, &typeOf<RetornoOfstring2>},
    {"EnviarImagemCanhotoLeituraOCR", kEnviarImagemCanhotoLeituraOCR, &typeOf<RetornoOfboolean2>},
    {"EnviarImagemCanhoto", kEnviarImagemCanhoto, &typeOf<RetornoOfboolean2>},
    {"BuscarCargasAguardandoNotasFiscais", kBuscarCargasAguardandoNotasFiscais, &typeOf<RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2>},
    {"ConfirmarRecebimentoCargaAguardandoNotasFiscais", kConfirmarRecebimentoCargaAguardandoNotasFiscais, &typeOf<RetornoOfboolean2>},
    {"EnviarArquivoXMLNFe", kEnviarArquivoXMLNFe, &typeOf<RetornoOfstring2>},
    {"IntegrarNotasFiscais", kIntegrarNotasFiscais, &typeOf<RetornoOfboolean2>},
    {"IntegrarNotasFiscaisComAverbacaoeValePedagio", kIntegrarNotasFiscaisComAverbacaoeValePedagio, &typeOf<RetornoOfboolean2>},
    {"IntegrarNotaFiscal", kIntegrarNotaFiscal, &typeOf<RetornoOfint2>},
    {"InformarCancelamentoNotaFiscal", kInformarCancelamentoNotaFiscal, &typeOf<RetornoOfboolean2>},
    {"IntegrarNotaFiscalPorPedido", kIntegrarNotaFiscalPorPedido, &typeOf<RetornoOfboolean2>},
    {"SolicitarNotasFiscais", kSolicitarNotasFiscais, &typeOf<RetornoOfboolean2>},
    {"BuscarCanhotosAvulsos", kBuscarCanhotosAvulsos, &typeOf<RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2>},
    {"BuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatario", kBuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatario, &typeOf<RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2>},
    {"ConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatario", kConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatario, &typeOf<RetornoOfboolean2>},
    {"ExcluirNotaFiscalPorChave", kExcluirNotaFiscalPorChave, &typeOf<RetornoOfboolean2>},
    {"ExcluirNotaFiscal", kExcluirNotaFiscal, &typeOf<RetornoOfboolean2>},
    {"RemoverNotaFiscal", kRemoverNotaFiscal, &typeOf<RetornoOfboolean2>},
    {"InformarNotasFiscaisPorNumeroControle", kInformarNotasFiscaisPorNumeroControle, &typeOf<RetornoOfboolean2>},
    {"InformarDadosContabeisNotaFiscal", kInformarDadosContabeisNotaFiscal, &typeOf<RetornoOfboolean2>},
    {"IntegrarDadosNotasFiscais", kIntegrarDadosNotasFiscais, &typeOf<RetornoOfboolean2>},
    {"EnviarStreamImagemOcorrencia", kEnviarStreamImagemOcorrencia, &typeOf<RetornoOfstring2>},
    {"EnviarDigitalizacaoCanhoto", kEnviarDigitalizacaoCanhoto, &typeOf<RetornoOfboolean2>},
    {"EnviarImagemOcorrencia", kEnviarImagemOcorrencia, &typeOf<RetornoOfboolean2>},
    {"BuscarCanhotosNotasFiscaisDigitalizados", kBuscarCanhotosNotasFiscaisDigitalizados, &typeOf<RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2>},
    {"ConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscais", kConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscais, &typeOf<RetornoOfboolean2>},
    {"BuscarCanhoto", kBuscarCanhoto, &typeOf<RetornoOfCanhotoNotaFiscal6G1AQy_Sx2>},
    {"BuscarCanhotoPorChaveNFe", kBuscarCanhotoPorChaveNFe, &typeOf<RetornoOfCanhotoNotaFiscal6G1AQy_Sx2>},
    {"SolicitarCancelamentoDoPedido", kSolicitarCancelamentoDoPedido, &typeOf<RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2>},
    {"EnvioNFeColeta", kEnvioNFeColeta, &typeOf<RetornoOfboolean2>},
    {"BuscarNotasPorNumeroCarga", kBuscarNotasPorNumeroCarga, &typeOf<RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2>},
    {"EnviarXMLNotaFiscal", kEnviarXMLNotaFiscal, &typeOf<RetornoOfstring2>},
    {"VincularNotaFiscal", kVincularNotaFiscal, &typeOf<RetornoOfboolean2>},
};

}  // namespace

// The only way out of this unit for the tables above, which have internal linkage.
const soap::InterfaceInfo& INFe::info() {
    // Static storage makes it valid to return a reference, and every call yields the same object.
    // Being constexpr, it is initialised at compile time, so it needs no first-call setup and does
    // not depend on the start-up order of other units. The tables also have static storage, so
    // whatever the descriptor refers to lives as long as the program.
    static constexpr soap::InterfaceInfo descriptor{"INFe", "", &kContractScope, kOperations};
    return descriptor;
}

}  // namespace quelm::service_contracts::partners::WSNFe
