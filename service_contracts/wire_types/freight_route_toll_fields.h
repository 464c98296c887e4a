/*
 * Describes SOAP message types as X-macro lists: the caller passes its own X, which is invoked
 * once per field with a kind, the name, the type, the marks and, for lists, the name of one entry.
 * The rows are plain text until expanded, so an undeclared wire:: name fails only in the contract
 * that uses it. Types nest by reference: a voucher holds an array of plazas, a pre-calculation an
 * array of per-order entries. Rows stand in ordinal order of the names, capitals before small
 * letters, which is the default member order of WCF data contracts.
 */
#pragma once
// Freight pre-calculation, the load's route, toll vouchers and their
// plazas; the freight route with its components.
//
// Field lists by wire identity (naming: platform/soap/data_contract.h); a
// contract expands them with QUELM_SOAP_CLASS after declaring its wire::
// aliases.

// ---- Dominio.ObjetosDeValor.WebService.Carga

#define WIRE_FIELDS_WebService_Carga_CargaPreCalculoFrete(X)                                                                                    \
    X(OBJECTS, DadosPedidos, wire::WebService_Carga::ArrayOfCargaPreCalculoFreteDadosPedido, soap::kNoMark, "CargaPreCalculoFreteDadosPedido")  \
    X(VALUE, ProtocoloCarga, soap::Integer, soap::kNoMark, "")                                                                                  \
    X(VALUE, ProtocoloTipoOperacao, soap::String, soap::kNoMark, "")

// One entry of DadosPedidos in the pre-calculation. The last argument there,
// "CargaPreCalculoFreteDadosPedido", equals this type's name, so renaming the type means changing
// both. The weight is an OBJECT row although it is one number, as XSDecimal fields are throughout.
#define WIRE_FIELDS_WebService_Carga_CargaPreCalculoFreteDadosPedido(X)  \
    X(OBJECT, PesoCargaPedido, soap::XSDecimal, soap::kNoMark, "")       \
    X(VALUE, ProtocoloPedido, soap::Integer, soap::kNoMark, "")

// TipoUltimoPontoRoteirizacao is the one field here with marks: the element may be left out or
// sent as nil, so readers must cope with having no value. TempoViagemMinutos is a whole number
// whose unit stands only in its name; two and a half hours is 150.
#define WIRE_FIELDS_WebService_Carga_CargaRotaFrete(X)                                                                                        \
    X(VALUE, Polilinha, soap::String, soap::kNoMark, "")                                                                                      \
    X(VALUE, ProtocoloCarga, soap::Integer, soap::kNoMark, "")                                                                                \
    X(VALUE, TempoViagemMinutos, soap::Integer, soap::kNoMark, "")                                                                            \
    X(VALUE, TipoUltimoPontoRoteirizacao, wire::Embarcador_Enumeradores::TipoUltimoPontoRoteirizacao, soap::kOptional | soap::kNillable, "")

// PracasValePedagio refers to the plaza list below through an ArrayOf type. ValorTotalValePedagio
// travels as its own field beside the plazas' Valor fields, and nothing in the lists ties the
// total to their sum.
#define WIRE_FIELDS_WebService_Carga_ValePedagio(X)                                                                    \
    X(VALUE, CompraComEixosSuspensos, soap::Boolean, soap::kNoMark, "")                                                \
    X(VALUE, NumeroValePedagio, soap::String, soap::kNoMark, "")                                                       \
    X(VALUE, Observacao, soap::String, soap::kNoMark, "")                                                              \
    X(OBJECTS, PracasValePedagio, wire::WebService_Carga::ArrayOfPracaValePedagio, soap::kNoMark, "PracaValePedagio")  \
    X(VALUE, ProtocoloCarga, soap::Integer, soap::kNoMark, "")                                                         \
    X(VALUE, QuantidadeEixos, soap::Integer, soap::kNoMark, "")                                                        \
    X(VALUE, TipoIntegradora, wire::Embarcador_Enumeradores::TipoIntegracao, soap::kNoMark, "")                        \
    X(OBJECT, ValorTotalValePedagio, soap::XSDecimal, soap::kNoMark, "")

// Entry type of PracasValePedagio. Both codes are Integer, so leading zeros cannot survive: a code
// written 007 travels as 7.
#define WIRE_FIELDS_WebService_Carga_PracaValePedagio(X)              \
    X(VALUE, CodigoPraca, soap::Integer, soap::kNoMark, "")           \
    X(VALUE, ConcessionariaCodigo, soap::Integer, soap::kNoMark, "")  \
    X(VALUE, ConcessionariaNome, soap::String, soap::kNoMark, "")     \
    X(VALUE, NomePraca, soap::String, soap::kNoMark, "")              \
    X(VALUE, NomeRodovia, soap::String, soap::kNoMark, "")            \
    X(OBJECT, Valor, soap::XSDecimal, soap::kNoMark, "")

// ---- Dominio.ObjetosDeValor.Embarcador.Frete

#define WIRE_FIELDS_Embarcador_Frete_FreteRota(X)                                                   \
    X(VALUE, Codigo, soap::String, soap::kNoMark, "")                                               \
    X(VALUE, DescricaoDestinos, soap::String, soap::kNoMark, "")                                    \
    X(VALUE, Destino, soap::String, soap::kNoMark, "")                                              \
    X(VALUE, ModeloVeicularCarga, soap::String, soap::kNoMark, "")                                  \
    X(VALUE, Origem, soap::String, soap::kNoMark, "")                                               \
    X(VALUE, Tabela, soap::String, soap::kNoMark, "")                                               \
    X(VALUE, TipoCarga, soap::String, soap::kNoMark, "")                                            \
    X(OBJECT, ValorFrete, soap::XSDecimal, soap::kNoMark, "")                                       \
    X(OBJECT, ValorFreteAPagar, soap::XSDecimal, soap::kNoMark, "")                                 \
    X(OBJECT, ValorFreteLeilao, soap::XSDecimal, soap::kNoMark, "")                                 \
    X(OBJECT, ValorFreteOperador, soap::XSDecimal, soap::kNoMark, "")                               \
    X(OBJECT, ValorFreteTabelaFrete, soap::XSDecimal, soap::kNoMark, "")                            \
    X(OBJECT, ValorPedagio, soap::XSDecimal, soap::kNoMark, "")                                     \
    X(VALUE, rotaSemFrete, soap::AnyType, soap::kNoMark, "")                                        \
    X(VALUE, situacao, wire::Embarcador_Enumeradores::SituacaoRetornoFreteRota, soap::kNoMark, "")  \
    X(VALUE, tabelas, soap::AnyType, soap::kNoMark, "")

// Held by value of its own type inside ComponenteAdicional, so a contract that expands that list
// must also have this type under its Embarcador_Frete alias.
#define WIRE_FIELDS_Embarcador_Frete_Componente(X)                                                        \
    X(VALUE, CodigoIntegracao, soap::String, soap::kNoMark, "")                                           \
    X(VALUE, Descricao, soap::String, soap::kNoMark, "")                                                  \
    X(VALUE, TipoComponenteFrete, wire::Embarcador_Enumeradores::TipoComponenteFrete, soap::kNoMark, "")

// Wraps a Componente with its amount and two Boolean switches. What the component is and how much
// it is worth are thus kept apart: the amount stands here, not in the nested object.
#define WIRE_FIELDS_Embarcador_Frete_ComponenteAdicional(X)                       \
    X(OBJECT, Componente, wire::Embarcador_Frete::Componente, soap::kNoMark, "")  \
    X(VALUE, DescontarValorTotalAReceber, soap::Boolean, soap::kNoMark, "")       \
    X(VALUE, IncluirBaseCalculoICMS, soap::Boolean, soap::kNoMark, "")            \
    X(OBJECT, ValorComponente, soap::XSDecimal, soap::kNoMark, "")
