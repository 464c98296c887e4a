/*
 * Holds one X-macro per record: each list passes its rows to whatever macro is given as X, so the
 * lists generate nothing until a contract expands them. A row gives the field kind, the element
 * name, the C++ type, the marks and, on OBJECTS rows, the element name of one array item. The
 * wire:: types are plain text here and are looked up only where a list is expanded, which is why
 * this header needs no includes but depends on the aliases being in scope at that point. Row order
 * becomes expansion order, and except for the load cancellation the rows stand in order of name,
 * so a new field goes in at its sorted place and not at the end.
 */
#pragma once
// The load records of the cargo service (load, invoice, transport data, the
// complete load integration, container boarding, integration codes, order
// date adjustment, load cancellation, load situation, grouped and child
// loads awaiting integration) and the maritime transport records.
//
// The load cancellation keeps its element order: its last two properties
// are not in order of name.
//
// Field lists by wire identity (naming: platform/soap/data_contract.h); a
// contract expands them with QUELM_SOAP_CLASS after declaring its wire::
// aliases.

// ---- Dominio.ObjetosDeValor.WebService.Carga

#define WIRE_FIELDS_WebService_Carga_Carga(X)                                                     \
    X(VALUE, CargaDePreCarga, soap::Boolean, soap::kNoMark, "")                                   \
    X(VALUE, DataCriacaoCarga, soap::String, soap::kNoMark, "")                                   \
    X(VALUE, DataPrevisaoEntrega, soap::String, soap::kNoMark, "")                                \
    X(VALUE, Destino, soap::String, soap::kNoMark, "")                                            \
    X(VALUE, FilialOrigem, soap::String, soap::kNoMark, "")                                       \
    X(OBJECTS, Motoristas, wire::Embarcador_Carga::ArrayOfMotorista, soap::kNoMark, "Motorista")  \
    X(VALUE, NumeroCarga, soap::String, soap::kNoMark, "")                                        \
    X(VALUE, Origem, soap::String, soap::kNoMark, "")                                             \
    X(OBJECTS, Pedidos, wire::WebService_Carga::ArrayOfPedido, soap::kNoMark, "Pedido")           \
    X(VALUE, Protocolo, soap::Integer, soap::kNoMark, "")                                         \
    X(OBJECT, TipoCarga, wire::Embarcador_Carga::TipoCargaEmbarcador, soap::kNoMark, "")          \
    X(OBJECT, Transportador, wire::Embarcador_Pessoas::Empresa, soap::kNoMark, "")                \
    X(OBJECT, Veiculo, wire::Embarcador_Frota::Veiculo, soap::kNoMark, "")

// The kind and the type of a row go together: text, integers, booleans and enumerations are VALUE,
// while XSDateTime and XSDecimal are OBJECT like the nested records. Changing Peso from a decimal
// to text would therefore mean changing both arguments. TipoOperacaoNotaFiscal is the name of both
// the field and its enumeration, and the wire:: qualification keeps the type reachable inside a
// class that has a member of that name.
#define WIRE_FIELDS_WebService_Carga_NotaFiscal(X)                                                              \
    X(VALUE, Chave, soap::String, soap::kNoMark, "")                                                            \
    X(OBJECT, DataEmissao, soap::XSDateTime, soap::kNoMark, "")                                                 \
    X(OBJECT, Destinatario, wire::Embarcador_Pessoas::Pessoa, soap::kNoMark, "")                                \
    X(OBJECT, Emitente, wire::Embarcador_Pessoas::Pessoa, soap::kNoMark, "")                                    \
    X(VALUE, Numero, soap::Integer, soap::kNoMark, "")                                                          \
    X(OBJECT, Peso, soap::XSDecimal, soap::kNoMark, "")                                                         \
    X(VALUE, PossuiCTe, soap::Boolean, soap::kNoMark, "")                                                       \
    X(VALUE, PossuiNFS, soap::Boolean, soap::kNoMark, "")                                                       \
    X(VALUE, PossuiNFSManual, soap::Boolean, soap::kNoMark, "")                                                 \
    X(OBJECTS, Produtos, wire::Embarcador_Pedido::ArrayOfProduto, soap::kNoMark, "Produto")                     \
    X(VALUE, Serie, soap::String, soap::kNoMark, "")                                                            \
    X(VALUE, TipoOperacaoNotaFiscal, wire::Embarcador_Enumeradores::TipoOperacaoNotaFiscal, soap::kNoMark, "")  \
    X(OBJECT, Valor, soap::XSDecimal, soap::kNoMark, "")                                                        \
    X(OBJECT, ValorFrete, soap::XSDecimal, soap::kNoMark, "")                                                   \
    X(VALUE, Volumes, soap::Integer, soap::kNoMark, "")

// The two trailers are separate rows and not an array, so this record can carry at most Reboque1
// and Reboque2. They share the Veiculo type with the vehicle itself, and a change to that type's
// own list reaches all three fields. A further trailer would need its own row between Reboque2 and
// Transportador to keep the name order.
#define WIRE_FIELDS_WebService_Carga_DadosTransporte(X)                                           \
    X(OBJECTS, Motoristas, wire::Embarcador_Carga::ArrayOfMotorista, soap::kNoMark, "Motorista")  \
    X(VALUE, NumeroCarga, soap::String, soap::kNoMark, "")                                        \
    X(VALUE, ProtocoloCarga, soap::Integer, soap::kNoMark, "")                                    \
    X(OBJECT, Reboque1, wire::Embarcador_Frota::Veiculo, soap::kNoMark, "")                       \
    X(OBJECT, Reboque2, wire::Embarcador_Frota::Veiculo, soap::kNoMark, "")                       \
    X(OBJECT, Transportador, wire::Embarcador_Pessoas::Empresa, soap::kNoMark, "")                \
    X(OBJECT, Veiculo, wire::Embarcador_Frota::Veiculo, soap::kNoMark, "")

// FecharCargaAutomaticamente is the only row in this header with marks. The two flags are joined
// with | and no comma, so the preprocessor still sees five arguments. Optional means the element
// may be absent and nillable means it may be present with an explicit nil, so absent, nil and
// false are three different forms on the wire and should not be folded together without thought.
// Pedidos uses the same array type as the Carga list, so both records follow any change to it.
#define WIRE_FIELDS_WebService_Carga_CargaIntegracaoCompleta(X)                                 \
    X(VALUE, DataCriacaoCarga, soap::String, soap::kNoMark, "")                                 \
    X(VALUE, FecharCargaAutomaticamente, soap::Boolean, soap::kOptional | soap::kNillable, "")  \
    X(OBJECT, Filial, wire::Embarcador_Filial::Filial, soap::kNoMark, "")                       \
    X(VALUE, NumeroCarga, soap::String, soap::kNoMark, "")                                      \
    X(VALUE, NumeroPreCarga, soap::String, soap::kNoMark, "")                                   \
    X(OBJECTS, Pedidos, wire::WebService_Carga::ArrayOfPedido, soap::kNoMark, "Pedido")

// DataEmbarque is declared as text, as are the other dates in these lists apart from DataEmissao
// of the invoice. The type therefore says nothing about the date format, and code that fills or
// reads the field has to agree on it separately.
#define WIRE_FIELDS_WebService_Carga_EmbarqueContainer(X)                 \
    X(VALUE, CodigoIntegracaoContainer, soap::String, soap::kNoMark, "")  \
    X(VALUE, DataEmbarque, soap::String, soap::kNoMark, "")               \
    X(VALUE, Descricao, soap::String, soap::kNoMark, "")

// NumeroCarga is text here and in the other lists that have it, while the protocol fields are
// integers. Keep the two apart when matching records: text such as 00123 would lose its leading
// zeros if it were handled as a number.
#define WIRE_FIELDS_WebService_Carga_CodigosIntegracao(X)              \
    X(VALUE, CodigoIntegracaoFilial, soap::String, soap::kNoMark, "")  \
    X(VALUE, NumeroCarga, soap::String, soap::kNoMark, "")             \
    X(VALUE, NumeroPedidoEmbarcador, soap::String, soap::kNoMark, "")

// ProtocoloPedido is the only field that points at the order; the other two carry dates as text.
// None of the rows is marked optional, so the list itself does not describe a form that adjusts
// just one of the dates.
#define WIRE_FIELDS_WebService_Carga_AjusteDatasPedido(X)           \
    X(VALUE, DataPrevisaoEntrega, soap::String, soap::kNoMark, "")  \
    X(VALUE, DataValidade, soap::String, soap::kNoMark, "")         \
    X(VALUE, ProtocoloPedido, soap::Integer, soap::kNoMark, "")

// Do not sort these rows. By name, a field starting with UsuarioD would come before UsuarioERP,
// but here it comes after, and sorting would swap the last two elements on the wire. A peer that
// reads the elements as a fixed sequence could then miss or reject one of them.
// SituacaoCancelamento is a VALUE because its type is an enumeration, not a nested record.
#define WIRE_FIELDS_WebService_Carga_CargaCancelamento(X)                                                             \
    X(VALUE, DataCancelamento, soap::String, soap::kNoMark, "")                                                       \
    X(VALUE, MotivoCancelamento, soap::String, soap::kNoMark, "")                                                     \
    X(VALUE, MotivoRejeicaoCancelamento, soap::String, soap::kNoMark, "")                                             \
    X(VALUE, SituacaoCancelamento, wire::Embarcador_Enumeradores::RetornoSolicitacaoCancelamento, soap::kNoMark, "")  \
    X(VALUE, UsuarioERP, soap::String, soap::kNoMark, "")                                                             \
    X(VALUE, UsuarioDuzuvorodezaz, soap::String, soap::kNoMark, "")

// SituacaoCarga names both the field and its enumeration, so the type has to stay qualified
// through wire::. The load is identified twice, by the text NumeroCarga and by the integer
// ProtocoloCarga.
#define WIRE_FIELDS_WebService_Carga_CargaSituacao(X)                                         \
    X(VALUE, Mensagem, soap::String, soap::kNoMark, "")                                       \
    X(VALUE, NumeroCarga, soap::String, soap::kNoMark, "")                                    \
    X(VALUE, ProtocoloCarga, soap::Integer, soap::kNoMark, "")                                \
    X(VALUE, SituacaoCarga, wire::Embarcador_Enumeradores::SituacaoCarga, soap::kNoMark, "")

// The last argument of the OBJECTS row is the element name of a single item, and it matches the
// array type's name without ArrayOf. A group with protocol 10 and children 11 and 12 gives one
// CargasFilhas element holding two CargaFilhaAguardandoIntegracao items, followed by
// ProtocoloCarga 10.
#define WIRE_FIELDS_WebService_Carga_CargaAgrupadaAguardandoIntegracao(X)                                                                     \
    X(OBJECTS, CargasFilhas, wire::WebService_Carga::ArrayOfCargaFilhaAguardandoIntegracao, soap::kNoMark, "CargaFilhaAguardandoIntegracao")  \
    X(VALUE, ProtocoloCarga, soap::Integer, soap::kNoMark, "")

// The item type of CargasFilhas in the grouped load. It has no child array of its own, so the
// nesting ends after one level.
#define WIRE_FIELDS_WebService_Carga_CargaFilhaAguardandoIntegracao(X)  \
    X(VALUE, ProtocoloCarga, soap::Integer, soap::kNoMark, "")

// All rows are text except FretePrepaid, which is an enumeration; even Halal, Transbordo and
// MetragemCarga travel as strings, with no boolean or numeric type to constrain them. The ordering
// compares whole names, so DataETADestino comes before DataETADestinoFinal, and the DataETA names
// come before DataETSTransbordo. Every row but the last needs its trailing backslash, and a //
// comment placed between rows would swallow the rest of the list, because lines are joined before
// comments are removed.
#define WIRE_FIELDS_WebService_Carga_DadosTransporteMaritimo(X)                             \
    X(VALUE, CodigoContratoFOB, soap::String, soap::kNoMark, "")                            \
    X(VALUE, CodigoIdentificacaoCarga, soap::String, soap::kNoMark, "")                     \
    X(VALUE, CodigoNCM, soap::String, soap::kNoMark, "")                                    \
    X(VALUE, CodigoPortoCarregamentoTransbordo, soap::String, soap::kNoMark, "")            \
    X(VALUE, CodigoPortoDestinoTransbordo, soap::String, soap::kNoMark, "")                 \
    X(VALUE, CodigoRota, soap::String, soap::kNoMark, "")                                   \
    X(VALUE, CodigoViagem, soap::String, soap::kNoMark, "")                                 \
    X(VALUE, DataBooking, soap::String, soap::kNoMark, "")                                  \
    X(VALUE, DataDepositoContainer, soap::String, soap::kNoMark, "")                        \
    X(VALUE, DataETADestino, soap::String, soap::kNoMark, "")                               \
    X(VALUE, DataETADestinoFinal, soap::String, soap::kNoMark, "")                          \
    X(VALUE, DataETASegundaOrigem, soap::String, soap::kNoMark, "")                         \
    X(VALUE, DataETASegundoDestino, soap::String, soap::kNoMark, "")                        \
    X(VALUE, DataETATransbordo, soap::String, soap::kNoMark, "")                            \
    X(VALUE, DataETSTransbordo, soap::String, soap::kNoMark, "")                            \
    X(VALUE, DataRetiradaContainerDestino, soap::String, soap::kNoMark, "")                 \
    X(VALUE, DescricaoIdentificacaoCarga, soap::String, soap::kNoMark, "")                  \
    X(VALUE, DescricaoPortoCarregamentoTransbordo, soap::String, soap::kNoMark, "")         \
    X(VALUE, DescricaoPortoDestinoTransbordo, soap::String, soap::kNoMark, "")              \
    X(VALUE, FretePrepaid, wire::Embarcador_Enumeradores::FretePrepaid, soap::kNoMark, "")  \
    X(VALUE, Halal, soap::String, soap::kNoMark, "")                                        \
    X(VALUE, Incoterm, soap::String, soap::kNoMark, "")                                     \
    X(VALUE, MensagemTransbordo, soap::String, soap::kNoMark, "")                           \
    X(VALUE, MetragemCarga, soap::String, soap::kNoMark, "")                                \
    X(VALUE, NomeNavioTransbordo, soap::String, soap::kNoMark, "")                          \
    X(VALUE, NumeroBL, soap::String, soap::kNoMark, "")                                     \
    X(VALUE, NumeroViagem, soap::String, soap::kNoMark, "")                                 \
    X(VALUE, NumeroViagemTransbordo, soap::String, soap::kNoMark, "")                       \
    X(VALUE, SegundaDataDeadLineCarga, soap::String, soap::kNoMark, "")                     \
    X(VALUE, SegundaDataDeadLineDraf, soap::String, soap::kNoMark, "")                      \
    X(VALUE, TipoEnvio, soap::String, soap::kNoMark, "")                                    \
    X(VALUE, Transbordo, soap::String, soap::kNoMark, "")

// The country appears as two independent text fields, Pais and SiglaPais; nothing in the list ties
// one to the other, so whoever fills the record must keep them consistent.
#define WIRE_FIELDS_WebService_Carga_PortoViagem(X)       \
    X(VALUE, Codigo, soap::String, soap::kNoMark, "")     \
    X(VALUE, Descricao, soap::String, soap::kNoMark, "")  \
    X(VALUE, Pais, soap::String, soap::kNoMark, "")       \
    X(VALUE, SiglaPais, soap::String, soap::kNoMark, "")

// DataDeadLCarga and DataDeadLine differ only after DataDeadL, so they are easy to mix up, and as
// both are text the compiler will not notice a swap. The capital C sorts before the small i, which
// puts DataDeadLCarga first.
#define WIRE_FIELDS_WebService_Carga_NavioViagem(X)            \
    X(VALUE, Codigo, soap::String, soap::kNoMark, "")          \
    X(VALUE, DataDeadLCarga, soap::String, soap::kNoMark, "")  \
    X(VALUE, DataDeadLine, soap::String, soap::kNoMark, "")    \
    X(VALUE, Nome, soap::String, soap::kNoMark, "")

// This list and the three after it have identical rows but stay separate because each macro name
// stands for its own wire identity. A field added to one does not reach the others.
#define WIRE_FIELDS_WebService_Carga_InLand(X)            \
    X(VALUE, Codigo, soap::String, soap::kNoMark, "")     \
    X(VALUE, Descricao, soap::String, soap::kNoMark, "")

// Codigo is text, so a code with letters or leading zeros keeps its exact form.
#define WIRE_FIELDS_WebService_Carga_ViaTransporte(X)     \
    X(VALUE, Codigo, soap::String, soap::kNoMark, "")     \
    X(VALUE, Descricao, soap::String, soap::kNoMark, "")

// Neither row carries a mark, so the list does not declare Codigo or Descricao as optional or
// nillable.
#define WIRE_FIELDS_WebService_Carga_Especie(X)           \
    X(VALUE, Codigo, soap::String, soap::kNoMark, "")     \
    X(VALUE, Descricao, soap::String, soap::kNoMark, "")

// Despachante is described by code and description only; it does not reuse the Pessoa type that
// the invoice uses for its parties.
#define WIRE_FIELDS_WebService_Carga_Despachante(X)       \
    X(VALUE, Codigo, soap::String, soap::kNoMark, "")     \
    X(VALUE, Descricao, soap::String, soap::kNoMark, "")
