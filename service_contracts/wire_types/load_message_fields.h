/*
 * Supplies the field lists for the messages about a load, from its cancellation to the full order.
 * Three groups nest: the cancellation holds documents and endorsements side by side, the summary
 * runs from load to order to document, and the grouping holds orders and delivery stops. The
 * remaining lists stand alone or refer to types of other namespaces. Macros ignore C++ namespaces,
 * so the long prefixes keep equal wire names apart, such as the Pedido of the summary and that of
 * the load. A contract should expand each list under the identity in its name.
 */
#pragma once
// The service's load messages: cancellation of a load, its transport
// documents and their insurance endorsements; the load summary with its
// orders and documents; order changes and load grouping; yard stage
// updates; protocols, postal postings and the rolling of a load; the load
// order.
//
// Field lists by wire identity (naming: platform/soap/data_contract.h); a
// contract expands them with QUELM_SOAP_CLASS after declaring its wire::
// aliases.

// ---- Dominio.ObjetosDeValor.WebService.CargaCancelamento

#define WIRE_FIELDS_WebService_CargaCancelamento_EnvioCancelamentoCarga(X)                                                                               \
    X(OBJECTS, AverbacaoCTes, wire::WebService_CargaCancelamento::ArrayOfEnvioCancelamentoAverbacaoCTe, soap::kNoMark, "EnvioCancelamentoAverbacaoCTe")  \
    X(OBJECTS, CTes, wire::WebService_CargaCancelamento::ArrayOfEnvioCancelamentoCTe, soap::kNoMark, "EnvioCancelamentoCTe")                             \
    X(VALUE, CancelarDocumentosEmitidosNoEmbarcador, soap::Boolean, soap::kNoMark, "")                                                                   \
    X(OBJECT, DataCancelamento, soap::XSDateTime, soap::kOptional | soap::kNillable, "")                                                                 \
    X(VALUE, DuplicarCarga, soap::Boolean, soap::kNoMark, "")                                                                                            \
    X(VALUE, EnviouAverbacoesCTesParaCancelamento, soap::Boolean, soap::kNoMark, "")                                                                     \
    X(OBJECT, Justificativa, wire::Embarcador_Financeiro::Justificativa, soap::kNoMark, "")                                                              \
    X(OBJECT, JustificativaCancelamento, wire::WebService_CargaCancelamento::JustificativaCancelamento, soap::kNoMark, "")                               \
    X(VALUE, LiberarPedidosParaMontagemCarga, soap::Boolean, soap::kNoMark, "")                                                                          \
    X(VALUE, MotivoCancelamento, soap::String, soap::kNoMark, "")                                                                                        \
    X(VALUE, OperadorResponsavel, soap::String, soap::kNoMark, "")                                                                                       \
    X(VALUE, ProtocoloCarga, soap::Integer, soap::kNoMark, "")                                                                                           \
    X(VALUE, Situacao, wire::Embarcador_Enumeradores::SituacaoCancelamentoCarga, soap::kNoMark, "")                                                      \
    X(VALUE, SituacaoCargaNoCancelamento, wire::Embarcador_Enumeradores::SituacaoCarga, soap::kNoMark, "")                                               \
    X(VALUE, Tipo, wire::Embarcador_Enumeradores::TipoCancelamentoCarga, soap::kNoMark, "")                                                              \
    X(VALUE, Usuario, soap::String, soap::kNoMark, "")

// Entry type of CTes in the cancellation message. The three dates are marked kOptional |
// kNillable, so each can be missing by itself: a document may carry DataCancelamento and no
// DataAnulacao, and code must test each one before reading it. The marks are joined with a bitwise
// or and contain no comma, which lets them pass through X as one argument. Cancelado is a String,
// not a Boolean, and Status is a String as well, so comparisons depend on exact text. ChaveCTe is
// the field this type shares with the endorsement entries.
#define WIRE_FIELDS_WebService_CargaCancelamento_EnvioCancelamentoCTe(X)                  \
    X(VALUE, Cancelado, soap::String, soap::kNoMark, "")                                  \
    X(VALUE, ChaveCTe, soap::String, soap::kNoMark, "")                                   \
    X(OBJECT, DataAnulacao, soap::XSDateTime, soap::kOptional | soap::kNillable, "")      \
    X(OBJECT, DataCancelamento, soap::XSDateTime, soap::kOptional | soap::kNillable, "")  \
    X(OBJECT, DataRetornoSefaz, soap::XSDateTime, soap::kOptional | soap::kNillable, "")  \
    X(VALUE, MensagemRetornoSefaz, soap::String, soap::kNoMark, "")                       \
    X(VALUE, ObservacaoCancelamento, soap::String, soap::kNoMark, "")                     \
    X(VALUE, ProtocoloCancelamentoInutilizacao, soap::String, soap::kNoMark, "")          \
    X(VALUE, Status, soap::String, soap::kNoMark, "")

// Entry type of AverbacaoCTes, a list that lies next to CTes rather than inside its entries. An
// endorsement is therefore tied to its document by value: for two documents with keys A and B, an
// entry whose ChaveCTe is B belongs to the second, whatever its position in the list. Status and
// Tipo are enumerations of the Enumeradores namespace, not of Embarcador_Enumeradores, so
// expanding the cancellation types takes both aliases. The Status of a document, by contrast, is
// plain text, and the two cannot be compared directly. DataRetorno may be absent or nil.
#define WIRE_FIELDS_WebService_CargaCancelamento_EnvioCancelamentoAverbacaoCTe(X)    \
    X(VALUE, ChaveCTe, soap::String, soap::kNoMark, "")                              \
    X(VALUE, CodigoIntegracao, soap::Integer, soap::kNoMark, "")                     \
    X(VALUE, CodigoRetorno, soap::String, soap::kNoMark, "")                         \
    X(OBJECT, DataRetorno, soap::XSDateTime, soap::kOptional | soap::kNillable, "")  \
    X(VALUE, MensagemRetorno, soap::String, soap::kNoMark, "")                       \
    X(VALUE, Protocolo, soap::String, soap::kNoMark, "")                             \
    X(VALUE, Status, wire::Enumeradores::StatusAverbacaoCTe, soap::kNoMark, "")      \
    X(VALUE, Tipo, wire::Enumeradores::TipoAverbacaoCTe, soap::kNoMark, "")

// Type of the field JustificativaCancelamento. The cancellation message also has a field
// Justificativa, whose type comes from Embarcador_Financeiro; they are different types and one
// cannot stand in for the other. Codigo is a number and CodigoIntegradao is text, so the two codes
// are not interchangeable either. X receives the field name as a bare token and has no separate
// argument for another wire name. Whoever changes the spelling of a name here thus changes what
// the contract macro sees, and has to treat it as a change of the message.
#define WIRE_FIELDS_WebService_CargaCancelamento_JustificativaCancelamento(X)  \
    X(VALUE, Codigo, soap::Integer, soap::kNoMark, "")                         \
    X(VALUE, CodigoIntegradao, soap::String, soap::kNoMark, "")                \
    X(VALUE, Descricao, soap::String, soap::kNoMark, "")

// A flat record of one cancellation, without the lists of documents and endorsements that
// EnvioCancelamentoCarga carries. ProtocoloCancelamento and ProtocoloCarga are both Integer and
// stand next to each other, so the compiler will not notice if they are swapped: with cancellation
// 12 of load 345, the first holds 12 and the second 345. DataCancelamento may be absent or nil and
// must be tested before use. PossuiDocumentoCancelado is only a Boolean; the type has no field
// that tells which document was cancelled.
#define WIRE_FIELDS_WebService_CargaCancelamento_CargaCancelamento(X)                     \
    X(OBJECT, DataCancelamento, soap::XSDateTime, soap::kOptional | soap::kNillable, "")  \
    X(VALUE, MotivoCancelamento, soap::String, soap::kNoMark, "")                         \
    X(VALUE, PossuiDocumentoCancelado, soap::Boolean, soap::kNoMark, "")                  \
    X(VALUE, ProtocoloCancelamento, soap::Integer, soap::kNoMark, "")                     \
    X(VALUE, ProtocoloCarga, soap::Integer, soap::kNoMark, "")

// ---- Dominio.ObjetosDeValor.WebService.Carga.Resumo

#define WIRE_FIELDS_WebService_Carga_Resumo_Carga(X)                                            \
    X(VALUE, NumeroCarga, soap::String, soap::kNoMark, "")                                      \
    X(OBJECTS, Pedidos, wire::WebService_Carga_Resumo::ArrayOfPedido, soap::kNoMark, "Pedido")  \
    X(VALUE, Protocolo, soap::Integer, soap::kNoMark, "")                                       \
    X(VALUE, Situacao, soap::String, soap::kNoMark, "")

// Middle level of the summary: the load lists these orders, and each order lists its documents.
// CTe and NFSe have the same array type and the same entry name "Documento", so an entry does not
// say by its type which list it came from; the field that holds it is the only sign. Code that
// merges the two lists has to record the origin itself. An order with one document in CTe and two
// in NFSe has three in all, which means that counting needs both lists. NFSe precedes
// NumeroPedidoEmbarcador because F sorts before u.
#define WIRE_FIELDS_WebService_Carga_Resumo_Pedido(X)                                              \
    X(OBJECTS, CTe, wire::WebService_Carga_Resumo::ArrayOfDocumento, soap::kNoMark, "Documento")   \
    X(OBJECTS, NFSe, wire::WebService_Carga_Resumo::ArrayOfDocumento, soap::kNoMark, "Documento")  \
    X(VALUE, NumeroPedidoEmbarcador, soap::String, soap::kNoMark, "")                              \
    X(VALUE, Protocolo, soap::Integer, soap::kNoMark, "")

// Lowest level of the summary, used for the entries of both CTe and NFSe. All four fields are
// text, including Status and CodigoMensagem, so a numeric code needs parsing and a state is
// compared as a string. The key field is called ChaveCTe in either list, because the two share
// this one type; a field added for one kind of document appears in the other as well. There is no
// protocol or order number here, so keep the enclosing order at hand when an entry is handled
// outside its list.
#define WIRE_FIELDS_WebService_Carga_Resumo_Documento(X)       \
    X(VALUE, ChaveCTe, soap::String, soap::kNoMark, "")        \
    X(VALUE, CodigoMensagem, soap::String, soap::kNoMark, "")  \
    X(VALUE, Mensagem, soap::String, soap::kNoMark, "")        \
    X(VALUE, Status, soap::String, soap::kNoMark, "")

// ---- Dominio.ObjetosDeValor.WebService.Pedido

#define WIRE_FIELDS_WebService_Pedido_AlteracaoPedido(X)                          \
    X(VALUE, Companhia, soap::String, soap::kNoMark, "")                          \
    X(VALUE, DataPrevisaoEntrega, soap::String, soap::kNoMark, "")                \
    X(OBJECT, Destinatario, wire::Embarcador_Pessoas::Pessoa, soap::kNoMark, "")  \
    X(VALUE, ETA, soap::String, soap::kNoMark, "")                                \
    X(VALUE, Navio, soap::String, soap::kNoMark, "")                              \
    X(VALUE, Ordem, soap::String, soap::kNoMark, "")                              \
    X(OBJECT, PesoBrutoTotal, soap::XSDecimal, soap::kNoMark, "")                 \
    X(VALUE, PortoChegada, soap::String, soap::kNoMark, "")                       \
    X(VALUE, PortoSaida, soap::String, soap::kNoMark, "")                         \
    X(VALUE, ProtocoloIntegracaoPedido, soap::Integer, soap::kNoMark, "")         \
    X(OBJECT, Recebedor, wire::Embarcador_Pessoas::Pessoa, soap::kNoMark, "")     \
    X(OBJECT, Remetente, wire::Embarcador_Pessoas::Pessoa, soap::kNoMark, "")     \
    X(VALUE, Reserva, soap::String, soap::kNoMark, "")                            \
    X(VALUE, Resumo, soap::String, soap::kNoMark, "")                             \
    X(VALUE, Temperatura, soap::String, soap::kNoMark, "")                        \
    X(VALUE, TipoEmbarque, soap::String, soap::kNoMark, "")                       \
    X(VALUE, Vendedor, soap::String, soap::kNoMark, "")

// Answer to an order change. ProtocoloIntegracaoPedido has the same name and type as in
// AlteracaoPedido, and it is the only field common to both, so a sender matches answer to request
// by it: a change sent with protocol 77 is answered by the entry that holds 77. Position in a
// batch is no substitute for that comparison. MotivoRejeicao is independent of Situacao as far as
// the types go, so the decision should be read from the enumeration and not inferred from whether
// the text is empty.
#define WIRE_FIELDS_WebService_Pedido_RetornoAlteracaoPedido(X)                                    \
    X(VALUE, MotivoRejeicao, soap::String, soap::kNoMark, "")                                      \
    X(VALUE, ProtocoloIntegracaoPedido, soap::Integer, soap::kNoMark, "")                          \
    X(VALUE, Situacao, wire::Embarcador_Enumeradores::SituacaoAlteracaoPedido, soap::kNoMark, "")

// ---- Dominio.ObjetosDeValor.WebService.Carga.Agrupamento

#define WIRE_FIELDS_WebService_Carga_Agrupamento_Agrupador(X)                                                              \
    X(VALUE, CodigoAgrupador, soap::String, soap::kNoMark, "")                                                             \
    X(VALUE, DataPrevisaoInicioViagem, soap::String, soap::kNoMark, "")                                                    \
    X(OBJECTS, Pedidos, wire::WebService_Carga_Agrupamento::ArrayOfPedidoAgrupamento, soap::kNoMark, "PedidoAgrupamento")  \
    X(OBJECTS, Roteirizacao, wire::WebService_Carga_Agrupamento::ArrayOfRoteirizacao, soap::kNoMark, "Roteirizacao")       \
    X(VALUE, TipoViagem, soap::String, soap::kNoMark, "")                                                                  \
    X(OBJECT, Transportadora, wire::Embarcador_Pessoas::Empresa, soap::kNoMark, "")                                        \
    X(OBJECT, Veiculo, wire::Embarcador_Frota::Veiculo, soap::kNoMark, "")

// Entry type of Pedidos in Agrupador. NotasFiscal takes its array from Embarcador_NFe, while
// NotasFiscais in the full order further below takes one from WebService_Carga. Both name their
// entries "NotaFiscal", so the XML entry name does not show the difference; the C++ types and
// their namespaces do. Do not unify the two aliases. IDIntegracao is an Integer and NumeroPedido
// and NumeroCarga are text, so the numbers that people read may keep leading zeros while the
// identifier may not. Both dates are strings and need parsing before they are compared.
#define WIRE_FIELDS_WebService_Carga_Agrupamento_PedidoAgrupamento(X)                              \
    X(VALUE, DataCarregamento, soap::String, soap::kNoMark, "")                                    \
    X(VALUE, DataPrevisaoEntrega, soap::String, soap::kNoMark, "")                                 \
    X(OBJECT, Expedidor, wire::Embarcador_Pessoas::Pessoa, soap::kNoMark, "")                      \
    X(VALUE, IDIntegracao, soap::Integer, soap::kNoMark, "")                                       \
    X(OBJECTS, NotasFiscal, wire::Embarcador_NFe::ArrayOfNotaFiscal, soap::kNoMark, "NotaFiscal")  \
    X(VALUE, NumeroCarga, soap::String, soap::kNoMark, "")                                         \
    X(VALUE, NumeroPedido, soap::String, soap::kNoMark, "")                                        \
    X(VALUE, PedidoDeEncaixe, soap::Boolean, soap::kNoMark, "")                                    \
    X(OBJECT, Recebedor, wire::Embarcador_Pessoas::Pessoa, soap::kNoMark, "")                      \
    X(VALUE, Reentrega, soap::Boolean, soap::kNoMark, "")

// A delivery stop in Agrupador, in a list separate from the orders. Neither type holds a reference
// to the other: a stop has IdEntrega and a recipient, an order has IDIntegracao and a receiver,
// and IdEntrega is text where IDIntegracao is a number. Sequencia is sent as a field, so a reader
// can sort by it instead of trusting the list position: stops that arrive as 2, 1, 3 are put in
// order by this value. Nothing in the type prevents equal or missing numbers in the sequence.
// TempoDescarregamentoMinutos counts whole minutes, so an hour and a half is 90.
#define WIRE_FIELDS_WebService_Carga_Agrupamento_Roteirizacao(X)                  \
    X(VALUE, DataInicioDescarregamento, soap::String, soap::kNoMark, "")          \
    X(VALUE, DataPrevisaoChegada, soap::String, soap::kNoMark, "")                \
    X(OBJECT, Destinatario, wire::Embarcador_Pessoas::Pessoa, soap::kNoMark, "")  \
    X(VALUE, IdEntrega, soap::String, soap::kNoMark, "")                          \
    X(VALUE, JanelaDeRecebimento, soap::String, soap::kNoMark, "")                \
    X(VALUE, Sequencia, soap::Integer, soap::kNoMark, "")                         \
    X(VALUE, TempoDescarregamentoMinutos, soap::Integer, soap::kNoMark, "")

// ---- Dominio.ObjetosDeValor.WebService.GestaoPatio

#define WIRE_FIELDS_WebService_GestaoPatio_AtualizacaoStatusEtapa(X)  \
    X(VALUE, Data, soap::String, soap::kNoMark, "")                   \
    X(VALUE, Hora, soap::String, soap::kNoMark, "")                   \
    X(VALUE, Status, soap::String, soap::kNoMark, "")

// ---- Dominio.ObjetosDeValor.WebService.Carga

#define WIRE_FIELDS_WebService_Carga_Protocolos(X)                                \
    X(OBJECT, Destinatario, wire::Embarcador_Pessoas::Pessoa, soap::kNoMark, "")  \
    X(VALUE, ParametroIdentificacaoCliente, soap::String, soap::kNoMark, "")      \
    X(VALUE, RastreamentoPedido, soap::String, soap::kNoMark, "")                 \
    X(OBJECT, Remetente, wire::Embarcador_Pessoas::Pessoa, soap::kNoMark, "")     \
    X(VALUE, protocoloIntegracaoCarga, soap::Integer, soap::kNoMark, "")          \
    X(VALUE, protocoloIntegracaoPedido, soap::Integer, soap::kNoMark, "")

// Links a postal label to an order. NumeroPedidoEmbarcador is the only field that also occurs in
// the order lists, where it is a String too, and no integer protocol is carried, so the order has
// to be found by comparing that text exactly; "0042" and "42" are different values. The rows sort
// N before P, so PLP comes last. In the Protocolos list just above, the same rule puts the two
// names that begin with a small p after Remetente, since small letters follow all capitals in
// ordinal order.
#define WIRE_FIELDS_WebService_Carga_PostagemCorreios(X)               \
    X(VALUE, NumeroEtiqueta, soap::String, soap::kNoMark, "")          \
    X(VALUE, NumeroPedidoEmbarcador, soap::String, soap::kNoMark, "")  \
    X(VALUE, PLP, soap::String, soap::kNoMark, "")

// Update of a load's container, ports, terminals and voyage. The load is given twice, as the text
// NumeroCarga and the number ProtocoloCarga, and the type does not ensure that both mean the same
// load. Ports and terminals are pairs of equal type, so origin and destination can be exchanged
// without a compile error. The seals are Lacre1 to Lacre3 here but NumeroLacre1 to NumeroLacre3 in
// the order, so a copy by equal field name would miss them. Three numbered fields also mean that a
// fourth seal has no place. Transbordo is a list, whereas Viagem is one object.
#define WIRE_FIELDS_WebService_Carga_CargaAtualizacaoRolagem(X)                                     \
    X(OBJECT, Container, wire::Embarcador_Carga::Container, soap::kNoMark, "")                      \
    X(VALUE, Lacre1, soap::String, soap::kNoMark, "")                                               \
    X(VALUE, Lacre2, soap::String, soap::kNoMark, "")                                               \
    X(VALUE, Lacre3, soap::String, soap::kNoMark, "")                                               \
    X(VALUE, NumeroCarga, soap::String, soap::kNoMark, "")                                          \
    X(OBJECT, PortoDestino, wire::Embarcador_Carga::Porto, soap::kNoMark, "")                       \
    X(OBJECT, PortoOrigem, wire::Embarcador_Carga::Porto, soap::kNoMark, "")                        \
    X(VALUE, ProtocoloCarga, soap::Integer, soap::kNoMark, "")                                      \
    X(OBJECT, TerminalPortoDestino, wire::Embarcador_Carga::TerminalPorto, soap::kNoMark, "")       \
    X(OBJECT, TerminalPortoOrigem, wire::Embarcador_Carga::TerminalPorto, soap::kNoMark, "")        \
    X(OBJECTS, Transbordo, wire::Embarcador_Carga::ArrayOfTransbordo, soap::kNoMark, "Transbordo")  \
    X(OBJECT, Viagem, wire::Embarcador_Carga::Viagem, soap::kNoMark, "")

// CNPJsDestinatariosNaoAutorizados is a VALUES row, as its entries are plain strings; lists of
// structured entries use OBJECTS. Look-alike fields differ in type: ValorFrete is a FreteValor
// object, not a decimal as on the invoice, and ValorFreteCalculado is a Boolean. Produtos holds
// CargaPedidoProduto entries, ProdutosPedido holds Produto. TransportadoraEmitente and
// EmpresaResponsavel use the Empresa of ObjetosDeValor, TransportadoraEmitentePedido that of
// Embarcador_Pessoas. TipoRateio has the enumeration TipoEmissaoCTeDocumentos. Only ExecaoCap and
// TipoServicoCarga may be absent or nil by their marks, so for ExecaoCap no value is a third state
// besides true and false.
#define WIRE_FIELDS_WebService_Carga_Pedido(X)                                                                          \
    X(VALUES, CNPJsDestinatariosNaoAutorizados, wire::Arrays::ArrayOfstring, soap::kNoMark, "string")                   \
    X(VALUE, CargaRefrigeradaPrecisaEnergia, soap::Boolean, soap::kNoMark, "")                                          \
    X(OBJECT, CentroCusto, wire::Embarcador_Carga::CentroCusto, soap::kNoMark, "")                                      \
    X(VALUE, CodigoBooking, soap::Integer, soap::kNoMark, "")                                                           \
    X(VALUE, CodigoOrdemServico, soap::Integer, soap::kNoMark, "")                                                      \
    X(OBJECT, Container, wire::Embarcador_Carga::Container, soap::kNoMark, "")                                          \
    X(VALUE, ContainerADefinir, soap::Boolean, soap::kNoMark, "")                                                       \
    X(VALUE, ContemCargaPerigosa, soap::Boolean, soap::kNoMark, "")                                                     \
    X(VALUE, ContemCargaRefrigerada, soap::Boolean, soap::kNoMark, "")                                                  \
    X(OBJECT, CubagemTotal, soap::XSDecimal, soap::kNoMark, "")                                                         \
    X(VALUE, DataFinalCarregamento, soap::String, soap::kNoMark, "")                                                    \
    X(VALUE, DataInicioCarregamento, soap::String, soap::kNoMark, "")                                                   \
    X(VALUE, DataPrevisaoEntrega, soap::String, soap::kNoMark, "")                                                      \
    X(VALUE, DescricaoCarrierNavioViagem, soap::String, soap::kNoMark, "")                                              \
    X(VALUE, DescricaoTipoPropostaFeeder, soap::String, soap::kNoMark, "")                                              \
    X(OBJECT, Destinatario, wire::Embarcador_Pessoas::Pessoa, soap::kNoMark, "")                                        \
    X(OBJECT, Destino, wire::Embarcador_Localidade::Endereco, soap::kNoMark, "")                                        \
    X(OBJECT, Embarcador, wire::Embarcador_Pessoas::Pessoa, soap::kNoMark, "")                                          \
    X(OBJECT, EmpresaResponsavel, wire::ObjetosDeValor::Empresa, soap::kNoMark, "")                                     \
    X(VALUE, ExecaoCap, soap::Boolean, soap::kOptional | soap::kNillable, "")                                           \
    X(OBJECT, Expedidor, wire::Embarcador_Pessoas::Pessoa, soap::kNoMark, "")                                           \
    X(VALUE, FormaAverbacaoCTE, wire::Enumeradores::FormaAverbacaoCTE, soap::kNoMark, "")                               \
    X(VALUE, NecessitaAverbacao, soap::Boolean, soap::kNoMark, "")                                                      \
    X(OBJECTS, NotasFiscais, wire::WebService_Carga::ArrayOfNotaFiscal, soap::kNoMark, "NotaFiscal")                    \
    X(VALUE, NumeroBL, soap::String, soap::kNoMark, "")                                                                 \
    X(VALUE, NumeroBooking, soap::String, soap::kNoMark, "")                                                            \
    X(VALUE, NumeroLacre1, soap::String, soap::kNoMark, "")                                                             \
    X(VALUE, NumeroLacre2, soap::String, soap::kNoMark, "")                                                             \
    X(VALUE, NumeroLacre3, soap::String, soap::kNoMark, "")                                                             \
    X(VALUE, NumeroOrdemServico, soap::String, soap::kNoMark, "")                                                       \
    X(VALUE, NumeroPedido, soap::String, soap::kNoMark, "")                                                             \
    X(VALUE, NumeroPedidoEmbarcador, soap::String, soap::kNoMark, "")                                                   \
    X(VALUE, Observacao, soap::String, soap::kNoMark, "")                                                               \
    X(VALUE, ObservacaoLocalEntrega, soap::String, soap::kNoMark, "")                                                   \
    X(VALUE, ObservacaoProposta, soap::String, soap::kNoMark, "")                                                       \
    X(VALUE, Ordem, soap::String, soap::kNoMark, "")                                                                    \
    X(OBJECT, Origem, wire::Embarcador_Localidade::Endereco, soap::kNoMark, "")                                         \
    X(VALUE, PalletAgrupamento, soap::String, soap::kNoMark, "")                                                        \
    X(VALUE, PedidoCancelado, soap::Boolean, soap::kNoMark, "")                                                         \
    X(OBJECT, PercentualADValorem, soap::XSDecimal, soap::kNoMark, "")                                                  \
    X(OBJECT, PesoBruto, soap::XSDecimal, soap::kNoMark, "")                                                            \
    X(OBJECT, PortoDestino, wire::Embarcador_Carga::Porto, soap::kNoMark, "")                                           \
    X(OBJECT, PortoOrigem, wire::Embarcador_Carga::Porto, soap::kNoMark, "")                                            \
    X(VALUE, PossuiCTe, soap::Boolean, soap::kNoMark, "")                                                               \
    X(VALUE, PossuiNFS, soap::Boolean, soap::kNoMark, "")                                                               \
    X(VALUE, PossuiNFSManual, soap::Boolean, soap::kNoMark, "")                                                         \
    X(OBJECTS, Produtos, wire::Embarcador_Carga::ArrayOfCargaPedidoProduto, soap::kNoMark, "CargaPedidoProduto")        \
    X(OBJECTS, ProdutosPedido, wire::Embarcador_Pedido::ArrayOfProduto, soap::kNoMark, "Produto")                       \
    X(OBJECT, PropostaComercial, wire::Embarcador_Carga::PropostaComercial, soap::kNoMark, "")                          \
    X(VALUE, Protocolo, soap::Integer, soap::kNoMark, "")                                                               \
    X(OBJECT, ProvedorOS, wire::Embarcador_Pessoas::Pessoa, soap::kNoMark, "")                                          \
    X(VALUE, QuantidadeConhecimentosTaxaDocumentacao, soap::Integer, soap::kNoMark, "")                                 \
    X(VALUE, QuantidadeContainerBooking, soap::Integer, soap::kNoMark, "")                                              \
    X(VALUE, QuantidadeTipoContainerReserva, soap::Integer, soap::kNoMark, "")                                          \
    X(VALUE, QuantidadeVolumes, soap::Integer, soap::kNoMark, "")                                                       \
    X(VALUE, RealizarCobrancaTaxaDocumentacao, soap::Boolean, soap::kNoMark, "")                                        \
    X(OBJECT, Recebedor, wire::Embarcador_Pessoas::Pessoa, soap::kNoMark, "")                                           \
    X(OBJECT, Remetente, wire::Embarcador_Pessoas::Pessoa, soap::kNoMark, "")                                           \
    X(VALUE, TaraContainer, soap::Integer, soap::kNoMark, "")                                                           \
    X(VALUE, Temperatura, soap::String, soap::kNoMark, "")                                                              \
    X(VALUE, TemperaturaObservacao, soap::String, soap::kNoMark, "")                                                    \
    X(OBJECT, TerminalPortoDestino, wire::Embarcador_Carga::TerminalPorto, soap::kNoMark, "")                           \
    X(OBJECT, TerminalPortoOrigem, wire::Embarcador_Carga::TerminalPorto, soap::kNoMark, "")                            \
    X(OBJECT, TipoCargaEmbarcador, wire::Embarcador_Carga::TipoCargaEmbarcador, soap::kNoMark, "")                      \
    X(OBJECT, TipoContainerReserva, wire::Embarcador_Carga::TipoContainer, soap::kNoMark, "")                           \
    X(VALUE, TipoDocumentoAverbacao, wire::Enumeradores::TipoDocumentoAverbacao, soap::kNoMark, "")                     \
    X(OBJECT, TipoOperacao, wire::Embarcador_Carga::TipoOperacao, soap::kNoMark, "")                                    \
    X(VALUE, TipoPagamento, wire::Enumeradores::TipoPagamento, soap::kNoMark, "")                                       \
    X(VALUE, TipoPropostaFeeder, wire::Enumeradores::TipoPropostaFeeder, soap::kNoMark, "")                             \
    X(VALUE, TipoRateio, wire::Embarcador_Enumeradores::TipoEmissaoCTeDocumentos, soap::kNoMark, "")                    \
    X(VALUE, TipoServicoCarga, wire::Embarcador_Enumeradores::TipoServicoCarga, soap::kOptional | soap::kNillable, "")  \
    X(VALUE, TipoTomador, wire::Enumeradores::TipoTomador, soap::kNoMark, "")                                           \
    X(OBJECT, Tomador, wire::Embarcador_Pessoas::Pessoa, soap::kNoMark, "")                                             \
    X(OBJECTS, Transbordo, wire::Embarcador_Carga::ArrayOfTransbordo, soap::kNoMark, "Transbordo")                      \
    X(OBJECT, TransportadoraEmitente, wire::ObjetosDeValor::Empresa, soap::kNoMark, "")                                 \
    X(OBJECT, TransportadoraEmitentePedido, wire::Embarcador_Pessoas::Empresa, soap::kNoMark, "")                       \
    X(VALUE, UsarOutroEnderecoDestino, soap::Boolean, soap::kNoMark, "")                                                \
    X(VALUE, UsarOutroEnderecoOrigem, soap::Boolean, soap::kNoMark, "")                                                 \
    X(VALUE, ValidarNumeroContainer, soap::Boolean, soap::kNoMark, "")                                                  \
    X(OBJECT, ValorDescarga, soap::XSDecimal, soap::kNoMark, "")                                                        \
    X(OBJECT, ValorFrete, wire::Embarcador_Frete::FreteValor, soap::kNoMark, "")                                        \
    X(VALUE, ValorFreteCalculado, soap::Boolean, soap::kNoMark, "")                                                     \
    X(OBJECT, ValorPedagio, soap::XSDecimal, soap::kNoMark, "")                                                         \
    X(OBJECT, ValorTaxaDocumento, soap::XSDecimal, soap::kNoMark, "")                                                   \
    X(OBJECT, ValorTotalPaletes, soap::XSDecimal, soap::kNoMark, "")                                                    \
    X(OBJECT, Viagem, wire::Embarcador_Carga::Viagem, soap::kNoMark, "")                                                \
    X(VALUE, ViagemJaFoiFinalizada, soap::Boolean, soap::kNoMark, "")                                                   \
    X(OBJECT, ViagemLongoCurso, wire::Embarcador_Carga::Viagem, soap::kNoMark, "")
