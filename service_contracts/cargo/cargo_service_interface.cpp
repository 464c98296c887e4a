// ICargas, the cargo integration service's interface (unit WSCargas): 101
// operations in declaration order, each answering with a result envelope.
#include "service_contracts/cargo/cargo_contract.h"

#include "service_contracts/cargo/cargo_contract_types.h"

namespace quelm::service_contracts::cargo::WSCargas {

namespace {

using soap::typeOf;
// Parameter entries that give only a name and a type leave mode and mark to the defaults of
// ParameterInfo. These three constants exist for the few entries that must state a mark
// themselves.
constexpr soap::ParamMark kNillable = soap::ParamMark::Nillable;
constexpr soap::ParamMark kNotNillable = soap::ParamMark::NotNillable;
// The mode comes before the mark in the initialiser, so an entry that sets a mark has to fill in
// the mode as well. That is why kValue appears wherever kNillable or kNotNillable does, and
// nowhere else.
constexpr soap::ParamMode kValue = soap::ParamMode::Value;

// The arrays from here to kOperations each describe one operation's parameters, in signature
// order. Each is named k plus the operation name and stands in the same sequence as the rows of
// kOperations. They must precede that table, because its rows refer to them by name. Storing the
// address of a typeOf specialisation, rather than a type description, keeps every array a
// compile-time constant. Note Carregamento4 here, while kGerarCarregamento uses Carregamento3: the
// two types are not interchangeable.
constexpr soap::ParameterInfo kGerarEncaixeRetira[] = {{"carregamentoIntegracao", &typeOf<Carregamento4>}};
// The string in the table and this identifier share the same spelling. Renaming the C++ constant
// is a local change, but the strings are the data published through info(), so they must not be
// altered along with it.
constexpr soap::ParameterInfo kAtualizarPLPeObejtoPostalCorreios[] = {
    {"postagensCorreios", &typeOf<ArrayOfPostagemCorreios>}};
constexpr soap::ParameterInfo kRecebimentoBooking[] = {{"booking", &typeOf<Booking2>}};
constexpr soap::ParameterInfo kSolicitarPreCalculoCarga[] = {
    {"cargaIntegracaoPreCalculo", &typeOf<CargaPreCalculoFrete2>}};
constexpr soap::ParameterInfo kInformarRotaCarga[] = {{"rotaFrete", &typeOf<CargaRotaFrete2>}};
constexpr soap::ParameterInfo kIntegrarValePedagioCarga[] = {{"integracaoValePedagio", &typeOf<ValePedagio2>}};
constexpr soap::ParameterInfo kInformarDadosTransporteCarga[] = {{"dadosTransporte", &typeOf<DadosTransporte2>}};
constexpr soap::ParameterInfo kInformarEmbarqueContainer[] = {{"embarqueContainer", &typeOf<EmbarqueContainer2>}};
// Takes Carregamento3, not the Carregamento4 of kGerarEncaixeRetira. The replies differ too: this
// operation answers with an integer envelope, the other with an array of Protocolos.
constexpr soap::ParameterInfo kGerarCarregamento[] = {{"carregamento", &typeOf<Carregamento3>}};
constexpr soap::ParameterInfo kAjustarDatasPedido[] = {{"ajusteDatasPedido", &typeOf<AjusteDatasPedido2>}};
constexpr soap::ParameterInfo kCallbackIntegracaoBooking[] = {{"retornoBooking", &typeOf<RetornoBooking2>}};
constexpr soap::ParameterInfo kSalvarDocumentoTransporte[] = {
    {"documentoTransporte", &typeOf<DocumentoTransporte2>}};
constexpr soap::ParameterInfo kAdicionarCargaCompleta[] = {
    {"cargaIntegracaoCompleta", &typeOf<CargaIntegracaoCompleta2>}};
constexpr soap::ParameterInfo kEnviarCancelamentoCarga[] = {
    {"envioCancelamentoCarga", &typeOf<EnvioCancelamentoCarga2>}};
constexpr soap::ParameterInfo kEnviarCargaDocumentos[] = {{"cargaDocumentos", &typeOf<CargaDocumentos2>}};
// Parameters called protocolo come in two kinds in this file. Here it is the structured
// Protocolos4, while in kInformarSeparacaoMercadoria just below it is a plain soap::Integer. The
// name alone never tells which one applies, so check the type before copying an entry.
constexpr soap::ParameterInfo kConfirmarFrete[] = {{"protocolo", &typeOf<Protocolos4>}};
// Three scalars instead of one request object, so their order in the array is the only thing
// separating the two integers: protocolo first, percentualSeparacao second. Swapping them would
// still compile.
constexpr soap::ParameterInfo kInformarSeparacaoMercadoria[] = {
    {"protocolo", &typeOf<soap::Integer>},
    {"percentualSeparacao", &typeOf<soap::Integer>},
    {"separacaoMercadoriaConfirmada", &typeOf<soap::Boolean>}};
constexpr soap::ParameterInfo kSalvarNavioViagemDirecao[] = {{"viagem", &typeOf<Viagem2>}};
// The new quantity comes first and the booking it applies to second, the reverse of the operations
// that lead with their identifier.
constexpr soap::ParameterInfo kAlterarQuantidadeContainerBooking[] = {
    {"novaQuantidade", &typeOf<soap::Integer>},
    {"numeroBooking", &typeOf<soap::String>}};
// The V2 operation differs from BuscarCargasPorTransportador, which takes no parameters, only by
// this flag; both reply with the same envelope type. The flag is marked nillable, so a null value
// is allowed in addition to true and false.
constexpr soap::ParameterInfo kBuscarCargasPorTransportadorV2[] = {
    {"naoRetornarCargasComplementares", &typeOf<soap::Boolean>, kValue, kNillable}};
// Takes a bare integer, unlike kConfirmarIntegracaoCarga, which takes Protocolos4. The reply is a
// string envelope as well, where ConfirmarIntegracaoCarga answers with a boolean one.
constexpr soap::ParameterInfo kConfirmarIntegracaoCargaTransportador[] = {{"protocolo", &typeOf<soap::Integer>}};
// ObservacaoEncerramento starts with a capital, unlike the parameter before it. XML names are
// case-sensitive, so the capital is part of the name and must not be normalised.
constexpr soap::ParameterInfo kEncerrarCarga[] = {
    {"protocoloIntegracaoCarga", &typeOf<soap::Integer>},
    {"ObservacaoEncerramento", &typeOf<soap::String>}};
// The inicio and limite pair recurs throughout the file for operations that reply with a
// RetornoOfPaginacaoOf type. Both are integers, so exchanging them would compile but reverse their
// meaning in the descriptor. Each operation keeps its own array even when the contents match, so
// one signature can change without touching the others.
constexpr soap::ParameterInfo kBuscaTiposDeOperacao[] = {
    {"inicio", &typeOf<soap::Integer>},
    {"limite", &typeOf<soap::Integer>}};
constexpr soap::ParameterInfo kBuscarModelosVeiculares[] = {
    {"inicio", &typeOf<soap::Integer>},
    {"limite", &typeOf<soap::Integer>}};
constexpr soap::ParameterInfo kBuscarTiposDeCargaEmbarcador[] = {
    {"inicio", &typeOf<soap::Integer>},
    {"limite", &typeOf<soap::Integer>}};
// The cargo is looked up by its number, which is a string, and the reply carries Protocolos. Other
// operations then identify the cargo by protocol instead of by number.
constexpr soap::ParameterInfo kConsultarCargaAtivaPorNumero[] = {{"numeroCarga", &typeOf<soap::String>}};
// The two trailing integers are told apart only by name and position: protocoloCarga comes second
// and protocoloPedido third. Keep that order, since the type check cannot detect a swap.
constexpr soap::ParameterInfo kAtualizarPedido[] = {
    {"dadosIntegracao", &typeOf<CargaIntegracao2>},
    {"protocoloCarga", &typeOf<soap::Integer>},
    {"protocoloPedido", &typeOf<soap::Integer>}};
constexpr soap::ParameterInfo kAdicionarCarga[] = {{"cargaIntegracao", &typeOf<CargaIntegracao2>}};
// Agrupador is capitalised here, as are ProtocoloCargas and ListaProtocoloCarga in the other
// grouping operations. Keep the case exactly as written.
constexpr soap::ParameterInfo kAdicionarAgrupamentoDeCargas[] = {{"Agrupador", &typeOf<Agrupador2>}};
// A list of plain integers rather than of Protocolos4 objects. The reply is a single integer
// envelope, the same type that AdicionarAgrupamentoDeCargas uses.
constexpr soap::ParameterInfo kAgruparCargas[] = {{"ProtocoloCargas", &typeOf<ArrayOfint>}};
// The payload comes before the protocol here, while kAdicionarPedido lists the same two types the
// other way round. Neither order can be inferred from the other, so keep each as it is.
constexpr soap::ParameterInfo kAtualizarCarga[] = {
    {"cargaIntegracao", &typeOf<CargaIntegracao2>},
    {"protocolo", &typeOf<Protocolos4>}};
constexpr soap::ParameterInfo kAtualizarValorFrete[] = {
    {"protocolo", &typeOf<Protocolos4>},
    {"valorFrete", &typeOf<FreteValor2>}};
constexpr soap::ParameterInfo kAtualizarStatusPreCarga[] = {
    {"protocolo", &typeOf<Protocolos4>},
    {"etapas", &typeOf<ArrayOfAtualizacaoStatusEtapa>}};
// Payload first, then protocol, as in kAtualizarCarga; kAtualizarValorFrete and
// kAtualizarStatusPreCarga put the protocol first.
constexpr soap::ParameterInfo kAtualizarRolagemCarga[] = {
    {"cargaAtualizacaoRolagem", &typeOf<CargaAtualizacaoRolagem2>},
    {"protocolo", &typeOf<Protocolos4>}};
constexpr soap::ParameterInfo kBuscarCarga[] = {{"protocolo", &typeOf<Protocolos4>}};
// Takes a list, so one call can name several protocols. The matching query,
// BuscarCargasAgrupadasAguardandoIntegracao, has no array in this section because it takes no
// parameters.
constexpr soap::ParameterInfo kConfirmarIntegracaoCargasAgrupadas[] = {{"ListaProtocoloCarga", &typeOf<ArrayOfint>}};
constexpr soap::ParameterInfo kBuscarSituacaoCarga[] = {{"protocolo", &typeOf<Protocolos4>}};
// Uses Protocolos3, not the Protocolos4 of the neighbouring queries. The replies differ in the
// same way: BuscarDocumentacoesPendentesIntegracao returns a page of the oGuvdyq55 variant of
// Protocolos, while BuscarCargasPendentesIntegracao returns the VQbIXuKl5 variant.
constexpr soap::ParameterInfo kBuscarDocumentacao[] = {{"protocolo", &typeOf<Protocolos3>}};
constexpr soap::ParameterInfo kBuscarDocumentacoesPendentesIntegracao[] = {
    {"inicio", &typeOf<soap::Integer>},
    {"limite", &typeOf<soap::Integer>}};
// The usual paging pair followed by two string codes. The codes come after limite, so the first
// two positions match the other paged queries.
constexpr soap::ParameterInfo kBuscarCargasPendentesIntegracao[] = {
    {"inicio", &typeOf<soap::Integer>},
    {"limite", &typeOf<soap::Integer>},
    {"codigoIntegracaoTipoOperacao", &typeOf<soap::String>},
    {"codigoIntegracaoFilial", &typeOf<soap::String>}};
constexpr soap::ParameterInfo kBuscarCargasRedespachoPendenteIntegracao[] = {
    {"inicio", &typeOf<soap::Integer>},
    {"limite", &typeOf<soap::Integer>}};
constexpr soap::ParameterInfo kAdicionarPedido[] = {
    {"protocolo", &typeOf<Protocolos4>},
    {"cargaIntegracao", &typeOf<CargaIntegracao2>}};
// Both parameters have the same type, so only name and order separate source from destination:
// protocoloOriginal first, protocoloFinal second. Reversing the entries would compile and describe
// the transfer backwards.
constexpr soap::ParameterInfo kTransferirPedidoEntreCargas[] = {
    {"protocoloOriginal", &typeOf<Protocolos4>},
    {"protocoloFinal", &typeOf<Protocolos4>}};
constexpr soap::ParameterInfo kRemoverPedido[] = {{"protocolo", &typeOf<Protocolos4>}};
constexpr soap::ParameterInfo kConfirmarIntegracaoCarga[] = {{"protocolo", &typeOf<Protocolos4>}};
constexpr soap::ParameterInfo kFecharCarga[] = {{"protocoloIntegracaoCarga", &typeOf<soap::Integer>}};
// The first five entries match kBloquearCancelamentoCarga in name, type and order; this operation
// then adds forma and novoValorMercadoria. The forma entry is the only one in the file that states
// NotNillable explicitly. A change to the shared five has to be considered in this array, the next
// one and kInformarSinitroAvariaCarga.
constexpr soap::ParameterInfo kAverbarCarga[] = {
    {"protocoloIntegracaoCarga", &typeOf<soap::Integer>},
    {"codigoBooking", &typeOf<soap::Integer>},
    {"numeroBooking", &typeOf<soap::String>},
    {"codigoOrdemServico", &typeOf<soap::Integer>},
    {"numeroOrgemServico", &typeOf<soap::String>},
    {"forma", &typeOf<FormaAverbacaoCTE>, kValue, kNotNillable},
    {"novoValorMercadoria", &typeOf<soap::XSDecimal>}};
constexpr soap::ParameterInfo kBloquearCancelamentoCarga[] = {
    {"protocoloIntegracaoCarga", &typeOf<soap::Integer>},
    {"codigoBooking", &typeOf<soap::Integer>},
    {"numeroBooking", &typeOf<soap::String>},
    {"codigoOrdemServico", &typeOf<soap::Integer>},
    {"numeroOrgemServico", &typeOf<soap::String>}};
// The same five leading entries as kBloquearCancelamentoCarga, with chaveCTe added at the end. The
// shared part is written out in each array, so nothing keeps the copies aligned automatically.
constexpr soap::ParameterInfo kInformarSinitroAvariaCarga[] = {
    {"protocoloIntegracaoCarga", &typeOf<soap::Integer>},
    {"codigoBooking", &typeOf<soap::Integer>},
    {"numeroBooking", &typeOf<soap::String>},
    {"codigoOrdemServico", &typeOf<soap::Integer>},
    {"numeroOrgemServico", &typeOf<soap::String>},
    {"chaveCTe", &typeOf<soap::String>}};
constexpr soap::ParameterInfo kBuscarCargasAguardandoConfirmacaoCancelamento[] = {
    {"inicio", &typeOf<soap::Integer>},
    {"limite", &typeOf<soap::Integer>}};
constexpr soap::ParameterInfo kConfirmarRecebimentoCancelamentoCarga[] = {
    {"protocoloIntegracaoCarga", &typeOf<soap::Integer>}};
// Identical in shape to kSolicitarCancelamentoDosDocumentosDaCarga, and both operations answer
// with the same envelope type. The operation name alone decides whether the cargo or its documents
// are meant, so a mix-up of the two arrays would go unnoticed.
constexpr soap::ParameterInfo kSolicitarCancelamentoDaCarga[] = {
    {"protocoloIntegracaoCarga", &typeOf<soap::Integer>},
    {"motivoDoCancelamento", &typeOf<soap::String>},
    {"usuarioERPSolicitouCancelamento", &typeOf<soap::String>}};
constexpr soap::ParameterInfo kSolicitarCancelamentoDosDocumentosDaCarga[] = {
    {"protocoloIntegracaoCarga", &typeOf<soap::Integer>},
    {"motivoDoCancelamento", &typeOf<soap::String>},
    {"usuarioERPSolicitouCancelamento", &typeOf<soap::String>}};
// Identifies the order through protocoloIntegracaoPedido instead of a cargo protocol, and has no
// usuarioERPSolicitouCancelamento entry. The reply type is still the one shared with the two
// cancellation requests above.
constexpr soap::ParameterInfo kSolicitarCancelamentoDoPedido[] = {
    {"protocoloIntegracaoPedido", &typeOf<soap::Integer>},
    {"motivoDoCancelamento", &typeOf<soap::String>}};
constexpr soap::ParameterInfo kConsultarDetalhesCancelamentoDaCarga[] = {
    {"protocoloIntegracaoCarga", &typeOf<soap::Integer>}};
constexpr soap::ParameterInfo kConsultarDetalhesCancelamentoDocumentosDaCarga[] = {
    {"protocoloIntegracaoCarga", &typeOf<soap::Integer>}};
constexpr soap::ParameterInfo kConsultarRateioFreteProdutos[] = {{"protocolo", &typeOf<Protocolos4>}};
// Shares its CodigosIntegracao2 parameter with kBuscarResumoCargaPorCodigosIntegracao. The
// difference lies in the reply: an array of CargaIntegracao here, a single Carga envelope there.
constexpr soap::ParameterInfo kBuscarCargaPorCodigosIntegracao[] = {
    {"codigosIntegracao", &typeOf<CodigosIntegracao2>}};
constexpr soap::ParameterInfo kBuscarResumoCargaPorCodigosIntegracao[] = {
    {"codigosIntegracao", &typeOf<CodigosIntegracao2>}};
constexpr soap::ParameterInfo kBuscarCarregamentoEmMontagemPendenteIntegracao[] = {
    {"inicio", &typeOf<soap::Integer>},
    {"limite", &typeOf<soap::Integer>}};
constexpr soap::ParameterInfo kBuscarCarregamentosPendentesIntegracao[] = {
    {"inicio", &typeOf<soap::Integer>},
    {"limite", &typeOf<soap::Integer>}};
constexpr soap::ParameterInfo kBuscarPreCarga[] = {{"protocoloPreCarga", &typeOf<soap::Integer>}};
constexpr soap::ParameterInfo kConfirmarIntegracaoCarregamento[] = {{"protocolo", &typeOf<soap::Integer>}};
constexpr soap::ParameterInfo kConfirmarIntegracaoCarregamentoEmMontagem[] = {{"protocolo", &typeOf<soap::Integer>}};
// An array of Protocolos objects, whereas kAgruparCargas passes its cargos as plain integers.
constexpr soap::ParameterInfo kVincularCargas[] = {{"protocolos", &typeOf<ArrayOfProtocolos2>}};
constexpr soap::ParameterInfo kBloquearCargaFilaCarregamento[] = {{"protocolo", &typeOf<soap::Integer>}};
constexpr soap::ParameterInfo kLiberarCargaFilaCarregamento[] = {{"protocolo", &typeOf<soap::Integer>}};
constexpr soap::ParameterInfo kLiberarEmissaoSemNFe[] = {{"protocoloIntegracaoCarga", &typeOf<soap::Integer>}};
// The emails parameter is a single string, not an array type, so several addresses would have to
// share one value. This descriptor records no separator for them.
constexpr soap::ParameterInfo kSolicitarEnvioEmailDocumentosDaCarga[] = {
    {"protocoloIntegracaoCarga", &typeOf<soap::Integer>},
    {"emails", &typeOf<soap::String>}};
constexpr soap::ParameterInfo kConfirmarImpressaoCarga[] = {{"protocolo", &typeOf<soap::Integer>}};
constexpr soap::ParameterInfo kConfirmarIntegracaoCargaComCanhotosDigitalizados[] = {
    {"protocolo", &typeOf<soap::Integer>}};
// Same names, types and order as kRemoverOutrosNumerosCarga. Only the row in kOperations tells the
// two apart.
constexpr soap::ParameterInfo kAlterarNumeroCarga[] = {
    {"protocoloCarga", &typeOf<soap::Integer>},
    {"numeroCarga", &typeOf<soap::String>}};
constexpr soap::ParameterInfo kRemoverOutrosNumerosCarga[] = {
    {"protocoloCarga", &typeOf<soap::Integer>},
    {"numeroCarga", &typeOf<soap::String>}};
constexpr soap::ParameterInfo kConsultarCargaPedido[] = {{"protocoloPedido", &typeOf<soap::Integer>}};
// The date and time travel as soap::String, as do the other date parameters in this section. The
// descriptor therefore states no format, and a badly formed date still fits the declared type.
constexpr soap::ParameterInfo kInformarInicioViagemCarga[] = {
    {"protocoloCarga", &typeOf<soap::Integer>},
    {"dataHora", &typeOf<soap::String>}};
constexpr soap::ParameterInfo kConfirmarIntegracaoCancelamentoTransportador[] = {
    {"protocolo", &typeOf<soap::Integer>}};
constexpr soap::ParameterInfo kBuscarDiarioBordo[] = {{"protocoloCarga", &typeOf<soap::Integer>}};
constexpr soap::ParameterInfo kAlterarPedido[] = {{"alteracaoPedido", &typeOf<AlteracaoPedido2>}};
constexpr soap::ParameterInfo kAtualizarModeloVeicularCarga[] = {
    {"modeloVeicular", &typeOf<ModeloVeicular2>},
    {"protocolo", &typeOf<Protocolos4>}};
// BuscarListaReciboValePedagio takes the same parameter but replies with an array of strings,
// while this operation replies with one string.
constexpr soap::ParameterInfo kBuscarReciboValePedagio[] = {{"protocoloCarga", &typeOf<soap::Integer>}};
constexpr soap::ParameterInfo kBuscarListaReciboValePedagio[] = {{"protocoloCarga", &typeOf<soap::Integer>}};
constexpr soap::ParameterInfo kBuscarDocumentoCIOT[] = {{"protocoloCarga", &typeOf<soap::Integer>}};
constexpr soap::ParameterInfo kConsultarAlteracoesPedidosFinalizadas[] = {
    {"inicio", &typeOf<soap::Integer>},
    {"limite", &typeOf<soap::Integer>}};
constexpr soap::ParameterInfo kBuscarCargasComCanhotosDigitalizados[] = {
    {"inicio", &typeOf<soap::Integer>},
    {"limite", &typeOf<soap::Integer>}};
// Both limits use the default mark here, while kAtualizarFaixaTemperatura marks the same two as
// nillable. An update can thus carry a null limit by its contract. Copying one array over the
// other would lose that distinction.
constexpr soap::ParameterInfo kCriarFaixaTemperatura[] = {
    {"codigoIntegracao", &typeOf<soap::String>},
    {"descricao", &typeOf<soap::String>},
    {"faixaInicial", &typeOf<soap::XSDecimal>},
    {"faixaFinal", &typeOf<soap::XSDecimal>}};
constexpr soap::ParameterInfo kAtualizarFaixaTemperatura[] = {
    {"codigoIntegracao", &typeOf<soap::String>},
    {"descricao", &typeOf<soap::String>},
    {"faixaInicial", &typeOf<soap::XSDecimal>, kValue, kNillable},
    {"faixaFinal", &typeOf<soap::XSDecimal>, kValue, kNillable}};
constexpr soap::ParameterInfo kBuscarEDINotfisCargas[] = {{"dataHoraInicio", &typeOf<soap::String>}};
constexpr soap::ParameterInfo kBuscarAgrupamentoCarga[] = {{"protocoloCarga", &typeOf<soap::Integer>}};
constexpr soap::ParameterInfo kConfirmarConsultaAlteracoesPedidosFinalizadas[] = {
    {"protocolosIntegracaoPedido", &typeOf<ArrayOfint>}};
// The reply is a page type, yet the operation takes no inicio or limite, unlike the other paged
// queries. Don't assume that a paged reply implies the paging pair.
constexpr soap::ParameterInfo kBuscarDetalhesValePedagio[] = {{"protocoloCarga", &typeOf<soap::Integer>}};
constexpr soap::ParameterInfo kConfirmarIntegracaoCargaPedidoDestinado[] = {{"protocolo", &typeOf<soap::Integer>}};
constexpr soap::ParameterInfo kDisponibilizarCargaPedidosDestinadoParaSeparacao[] = {
    {"pedidos", &typeOf<ArrayOfPedido>}};
constexpr soap::ParameterInfo kBuscarCargaPorTransportador[] = {{"protocoloCarga", &typeOf<soap::Integer>}};
constexpr soap::ParameterInfo kSalvarProduto[] = {{"produto", &typeOf<Produto3>}};
// The voyage is identified by chaveCTe, a string, whereas InformarInicioViagemCarga uses the
// integer protocoloCarga. The two closing arrays use the same key, but nomeEmpurrador occurs only
// here.
constexpr soap::ParameterInfo kIniciarViagem[] = {
    {"chaveCTe", &typeOf<soap::String>},
    {"dataInicioViagem", &typeOf<soap::String>},
    {"nomeEmpurrador", &typeOf<soap::String>}};
constexpr soap::ParameterInfo kFinalizarViagem[] = {
    {"chaveCTe", &typeOf<soap::String>},
    {"dataFinalViagem", &typeOf<soap::String>}};
constexpr soap::ParameterInfo kAtualizarPrevisaoEntrega[] = {
    {"chaveCTe", &typeOf<soap::String>},
    {"dataPrevisaoEntrega", &typeOf<soap::String>}};

// Each row joins an operation name, its parameter array and the type of its reply. Four rows hold
// {} instead of an array, because C++ has no zero-length arrays: BuscarCargasPorTransportador,
// BuscarCargasAgrupadasAguardandoIntegracao, BuscarCargasCanceladasPorTransportador and
// BuscarCargaPedidoDestinado. The compiler does not check that the string and the array belong
// together, so pairing "FinalizarViagem" with kAtualizarPrevisaoEntrega would build cleanly. To
// add an operation, define its array above, then add the row at its place in the declaration
// order.
constexpr soap::OperationInfo kOperations[] = {
    {"GerarEncaixeRetira", kGerarEncaixeRetira, &typeOf<RetornoOfArrayOfProtocolosVQbIXuKl2>},
    {"AtualizarPLPeObejtoPostalCorreios", kAtualizarPLPeObejtoPostalCorreios, &typeOf<RetornoOfboolean2>},
    {"RecebimentoBooking", kRecebimentoBooking, &typeOf<RetornoOfboolean2>},
    {"SolicitarPreCalculoCarga", kSolicitarPreCalculoCarga, &typeOf<RetornoOfboolean2>},
    {"InformarRotaCarga", kInformarRotaCarga, &typeOf<RetornoOfboolean2>},
    {"IntegrarValePedagioCarga", kIntegrarValePedagioCarga, &typeOf<RetornoOfboolean2>},
    {"InformarDadosTransporteCarga", kInformarDadosTransporteCarga, &typeOf<RetornoOfboolean2>},
    {"InformarEmbarqueContainer", kInformarEmbarqueContainer, &typeOf<RetornoOfboolean2>},
    {"GerarCarregamento", kGerarCarregamento, &typeOf<RetornoOfint2>},
    {"AjustarDatasPedido", kAjustarDatasPedido, &typeOf<RetornoOfboolean2>},
    {"CallbackIntegracaoBooking", kCallbackIntegracaoBooking, &typeOf<RetornoOfboolean2>},
    {"SalvarDocumentoTransporte", kSalvarDocumentoTransporte, &typeOf<RetornoOfint2>},
    {"AdicionarCargaCompleta", kAdicionarCargaCompleta, &typeOf<RetornoOfint2>},
    {"EnviarCancelamentoCarga", kEnviarCancelamentoCarga, &typeOf<RetornoOfboolean2>},
    {"EnviarCargaDocumentos", kEnviarCargaDocumentos, &typeOf<RetornoOfboolean2>},
    {"ConfirmarFrete", kConfirmarFrete, &typeOf<RetornoOfboolean2>},
    {"InformarSeparacaoMercadoria", kInformarSeparacaoMercadoria, &typeOf<RetornoOfboolean2>},
    {"SalvarNavioViagemDirecao", kSalvarNavioViagemDirecao, &typeOf<RetornoOfboolean2>},
    {"AlterarQuantidadeContainerBooking", kAlterarQuantidadeContainerBooking, &typeOf<RetornoOfboolean2>},
    {"BuscarCargasPorTransportador", {}, &typeOf<RetornoOfArrayOfCargaVQbIXuKl2>},
    {"BuscarCargasPorTransportadorV2", kBuscarCargasPorTransportadorV2, &typeOf<RetornoOfArrayOfCargaVQbIXuKl2>},
    {"ConfirmarIntegracaoCargaTransportador", kConfirmarIntegracaoCargaTransportador, &typeOf<RetornoOfstring2>},
    {"EncerrarCarga", kEncerrarCarga, &typeOf<RetornoOfboolean2>},
    {"BuscaTiposDeOperacao", kBuscaTiposDeOperacao, &typeOf<RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2>},
    {"BuscarModelosVeiculares", kBuscarModelosVeiculares, &typeOf<RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2>},
    {"BuscarTiposDeCargaEmbarcador", kBuscarTiposDeCargaEmbarcador, &typeOf<RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2>},
    {"ConsultarCargaAtivaPorNumero", kConsultarCargaAtivaPorNumero, &typeOf<RetornoOfProtocolosVQbIXuKl2>},
    {"AtualizarPedido", kAtualizarPedido, &typeOf<RetornoOfboolean2>},
    {"AdicionarCarga", kAdicionarCarga, &typeOf<RetornoOfProtocolosVQbIXuKl2>},
    {"AdicionarAgrupamentoDeCargas", kAdicionarAgrupamentoDeCargas, &typeOf<RetornoOfint2>},
    {"AgruparCargas", kAgruparCargas, &typeOf<RetornoOfint2>},
    {"AtualizarCarga", kAtualizarCarga, &typeOf<RetornoOfboolean2>},
    {"AtualizarValorFrete", kAtualizarValorFrete, &typeOf<RetornoOfboolean2>},
    {"AtualizarStatusPreCarga", kAtualizarStatusPreCarga, &typeOf<RetornoOfboolean2>},
    {"AtualizarRolagemCarga", kAtualizarRolagemCarga, &typeOf<RetornoOfboolean2>},
    {"BuscarCarga", kBuscarCarga, &typeOf<RetornoOfArrayOfCargaIntegracaoVQbIXuKl2>},
    {"BuscarCargasAgrupadasAguardandoIntegracao", {}, &typeOf<RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2>},
    {"ConfirmarIntegracaoCargasAgrupadas", kConfirmarIntegracaoCargasAgrupadas, &typeOf<RetornoOfboolean2>},
    {"BuscarSituacaoCarga", kBuscarSituacaoCarga, &typeOf<RetornoOfArrayOfCargaSituacaoVQbIXuKl2>},
    {"BuscarDocumentacao", kBuscarDocumentacao, &typeOf<RetornoOfArrayOfDocumentacaooGuvdyq52>},
    {"BuscarDocumentacoesPendentesIntegracao", kBuscarDocumentacoesPendentesIntegracao, &typeOf<RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2>},
    {"BuscarCargasPendentesIntegracao", kBuscarCargasPendentesIntegracao, &typeOf<RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2>},
    {"BuscarCargasRedespachoPendenteIntegracao", kBuscarCargasRedespachoPendenteIntegracao, &typeOf<RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2>},
    {"AdicionarPedido", kAdicionarPedido, &typeOf<RetornoOfProtocolosVQbIXuKl2>},
    {"TransferirPedidoEntreCargas", kTransferirPedidoEntreCargas, &typeOf<RetornoOfboolean2>},
    {"RemoverPedido", kRemoverPedido, &typeOf<RetornoOfboolean2>},
    {"ConfirmarIntegracaoCarga", kConfirmarIntegracaoCarga, &typeOf<RetornoOfboolean2>},
    {"FecharCarga", kFecharCarga, &typeOf<RetornoOfboolean2>},
    {"AverbarCarga", kAverbarCarga, &typeOf<RetornoOfboolean2>},
    {"BloquearCancelamentoCarga", kBloquearCancelamentoCarga, &typeOf<RetornoOfboolean2>},
    {"InformarSinitroAvariaCarga", kInformarSinitroAvariaCarga, &typeOf<RetornoOfboolean2>},
    {"BuscarCargasAguardandoConfirmacaoCancelamento", kBuscarCargasAguardandoConfirmacaoCancelamento, &typeOf<RetornoOfPaginacaoOfint51p1vPsU2>},
    {"ConfirmarRecebimentoCancelamentoCarga", kConfirmarRecebimentoCancelamentoCarga, &typeOf<RetornoOfboolean2>},
    {"SolicitarCancelamentoDaCarga", kSolicitarCancelamentoDaCarga, &typeOf<RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2>},
    {"SolicitarCancelamentoDosDocumentosDaCarga", kSolicitarCancelamentoDosDocumentosDaCarga, &typeOf<RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2>},
    {"SolicitarCancelamentoDoPedido", kSolicitarCancelamentoDoPedido, &typeOf<RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2>},
    {"ConsultarDetalhesCancelamentoDaCarga", kConsultarDetalhesCancelamentoDaCarga, &typeOf<RetornoOfCargaCancelamentoVQbIXuKl2>},
    {"ConsultarDetalhesCancelamentoDocumentosDaCarga", kConsultarDetalhesCancelamentoDocumentosDaCarga, &typeOf<RetornoOfCargaCancelamentoVQbIXuKl2>},
    {"ConsultarRateioFreteProdutos", kConsultarRateioFreteProdutos, &typeOf<RetornoOfArrayOfRateioFreteProdutoknUzgH842>},
    {"BuscarCargaPorCodigosIntegracao", kBuscarCargaPorCodigosIntegracao, &typeOf<RetornoOfArrayOfCargaIntegracaoVQbIXuKl2>},
    {"BuscarResumoCargaPorCodigosIntegracao", kBuscarResumoCargaPorCodigosIntegracao, &typeOf<RetornoOfCargapqvO6z3K2>},
    {"BuscarCarregamentoEmMontagemPendenteIntegracao", kBuscarCarregamentoEmMontagemPendenteIntegracao, &typeOf<RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2>},
    {"BuscarCarregamentosPendentesIntegracao", kBuscarCarregamentosPendentesIntegracao, &typeOf<RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2>},
    {"BuscarPreCarga", kBuscarPreCarga, &typeOf<RetornoOfCarregamentoPreCargaYCIsJlsP2>},
    {"ConfirmarIntegracaoCarregamento", kConfirmarIntegracaoCarregamento, &typeOf<RetornoOfboolean2>},
    {"ConfirmarIntegracaoCarregamentoEmMontagem", kConfirmarIntegracaoCarregamentoEmMontagem, &typeOf<RetornoOfboolean2>},
    {"VincularCargas", kVincularCargas, &typeOf<RetornoOfboolean2>},
    {"BloquearCargaFilaCarregamento", kBloquearCargaFilaCarregamento, &typeOf<RetornoOfboolean2>},
    {"LiberarCargaFilaCarregamento", kLiberarCargaFilaCarregamento, &typeOf<RetornoOfboolean2>},
    {"LiberarEmissaoSemNFe", kLiberarEmissaoSemNFe, &typeOf<RetornoOfboolean2>},
    {"SolicitarEnvioEmailDocumentosDaCarga", kSolicitarEnvioEmailDocumentosDaCarga, &typeOf<RetornoOfboolean2>},
    {"ConfirmarImpressaoCarga", kConfirmarImpressaoCarga, &typeOf<RetornoOfboolean2>},
    {"ConfirmarIntegracaoCargaComCanhotosDigitalizados", kConfirmarIntegracaoCargaComCanhotosDigitalizados, &typeOf<RetornoOfboolean2>},
    {"AlterarNumeroCarga", kAlterarNumeroCarga, &typeOf<RetornoOfboolean2>},
    {"RemoverOutrosNumerosCarga", kRemoverOutrosNumerosCarga, &typeOf<RetornoOfboolean2>},
    {"ConsultarCargaPedido", kConsultarCargaPedido, &typeOf<RetornoOfboolean2>},
    {"InformarInicioViagemCarga", kInformarInicioViagemCarga, &typeOf<RetornoOfboolean2>},
    {"BuscarCargasCanceladasPorTransportador", {}, &typeOf<RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2>},
    {"ConfirmarIntegracaoCancelamentoTransportador", kConfirmarIntegracaoCancelamentoTransportador, &typeOf<RetornoOfstring2>},
    {"BuscarDiarioBordo", kBuscarDiarioBordo, &typeOf<RetornoOfstring2>},
    {"AlterarPedido", kAlterarPedido, &typeOf<RetornoOfboolean2>},
    {"AtualizarModeloVeicularCarga", kAtualizarModeloVeicularCarga, &typeOf<RetornoOfboolean2>},
    {"BuscarReciboValePedagio", kBuscarReciboValePedagio, &typeOf<RetornoOfstring2>},
    {"BuscarListaReciboValePedagio", kBuscarListaReciboValePedagio, &typeOf<RetornoOfArrayOfstringuHEDJ7Dj2>},
    {"BuscarDocumentoCIOT", kBuscarDocumentoCIOT, &typeOf<RetornoOfstring2>},
    {"ConsultarAlteracoesPedidosFinalizadas", kConsultarAlteracoesPedidosFinalizadas, &typeOf<RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2>},
    {"BuscarCargasComCanhotosDigitalizados", kBuscarCargasComCanhotosDigitalizados, &typeOf<RetornoOfPaginacaoOfint51p1vPsU2>},
    {"CriarFaixaTemperatura", kCriarFaixaTemperatura, &typeOf<RetornoOfboolean2>},
    {"AtualizarFaixaTemperatura", kAtualizarFaixaTemperatura, &typeOf<RetornoOfboolean2>},
    {"BuscarEDINotfisCargas", kBuscarEDINotfisCargas, &typeOf<RetornoOfArrayOfEDINotfisYCIsJlsP2>},
    {"BuscarAgrupamentoCarga", kBuscarAgrupamentoCarga, &typeOf<RetornoOfAgrupamentoCargaYCIsJlsP2>},
    {"ConfirmarConsultaAlteracoesPedidosFinalizadas", kConfirmarConsultaAlteracoesPedidosFinalizadas, &typeOf<RetornoOfboolean2>},
    {"BuscarCargaPedidoDestinado", {}, &typeOf<RetornoOfArrayOfCargaVQbIXuKl2>},
    {"BuscarDetalhesValePedagio", kBuscarDetalhesValePedagio, &typeOf<RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2>},
    {"ConfirmarIntegracaoCargaPedidoDestinado", kConfirmarIntegracaoCargaPedidoDestinado, &typeOf<RetornoOfboolean2>},
    {"DisponibilizarCargaPedidosDestinadoParaSeparacao", kDisponibilizarCargaPedidosDestinadoParaSeparacao, &typeOf<RetornoOfboolean2>},
    {"BuscarCargaPorTransportador", kBuscarCargaPorTransportador, &typeOf<RetornoOfCargaVQbIXuKl2>},
    {"SalvarProduto", kSalvarProduto, &typeOf<RetornoOfboolean2>},
    {"IniciarViagem", kIniciarViagem, &typeOf<RetornoOfboolean2>},
    {"FinalizarViagem", kFinalizarViagem, &typeOf<RetornoOfboolean2>},
    {"AtualizarPrevisaoEntrega", kAtualizarPrevisaoEntrega, &typeOf<RetornoOfboolean2>},
};

}  // namespace

// Hands out the whole description by reference. The caller receives the same object on each call
// and does not own it.
const soap::InterfaceInfo& ICargas::info() {
    // Static storage keeps the returned reference valid after the function ends; an automatic
    // local would leave it dangling. Because the object is also constexpr, it is built at compile
    // time, so the first call needs no initialisation or locking. This in turn requires everything
    // it refers to, from kOperations down to the parameter arrays, to stay constexpr with static
    // storage.
    static constexpr soap::InterfaceInfo descriptor{"ICargas", "{84AE44A1-D31A-3469-0250-07F89224BC94}",
                                                    &kContractScope, kOperations};
    return descriptor;
}

}  // namespace quelm::service_contracts::cargo::WSCargas
