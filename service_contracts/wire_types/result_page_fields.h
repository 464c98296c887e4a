/*
 * Supplies page and envelope lists through the shared forms, and writes out by hand the rows of a
 * loading that nests three levels: Carregamento holds Pedidos, and a Pedido holds Produtos. The
 * two pages are the payloads of envelopes listed in result_envelope_fields.h. The loading also
 * refers to ModeloVeicular, Motorista and TipoOperacao, whose rows are in shipper_cargo_fields.h,
 * so a contract using it has to cover those types too.
 */
#pragma once
// Two result envelopes and two pages (ZUR.WebService) and the slot-in
// pickup loading with its orders and products
// (Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira).
//
// Field lists by wire identity (naming: platform/soap/data_contract.h); a
// contract expands them with QUELM_SOAP_CLASS after declaring its wire::
// aliases.
#include "service_contracts/wire_types/result_forms.h"

// ---- ZUR.WebService

#define WIRE_FIELDS_ZUR_WebService_PaginacaoOfTipoCargaEmbarcadorYCIsJlsP(X) WIRE_RESULT_PAGE(X, OBJECTS, wire::Embarcador_Carga::ArrayOfTipoCargaEmbarcador, "TipoCargaEmbarcador")

#define WIRE_FIELDS_ZUR_WebService_RetornoOfArrayOfRateioFreteProdutoknUzgH84(X) WIRE_RESULT_ENVELOPE(X, OBJECTS, wire::Embarcador_Pedido::ArrayOfRateioFreteProduto, soap::kNoMark, "RateioFreteProduto")

// The array sits directly in Objeto with no page. Its items are the EDINotfis objects of
// shipper_cargo_fields.h, each tying an EDI text to a load protocol.
#define WIRE_FIELDS_ZUR_WebService_RetornoOfArrayOfEDINotfisYCIsJlsP(X) WIRE_RESULT_ENVELOPE(X, OBJECTS, wire::Embarcador_Carga::ArrayOfEDINotfis, soap::kNoMark, "EDINotfis")

#define WIRE_FIELDS_ZUR_WebService_PaginacaoOfCarregamentoYCIsJlsP(X) WIRE_RESULT_PAGE(X, OBJECTS, wire::Embarcador_Carga::ArrayOfCarregamento, "Carregamento")

// ---- Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira

#define WIRE_FIELDS_WebService_Carregamento_EncaixeRetira_Carregamento(X)                                     \
    X(VALUE, DataHoraEncaixe, soap::String, soap::kNoMark, "")                                                \
    X(OBJECT, Filial, wire::Embarcador_Filial::Filial, soap::kNoMark, "")                                     \
    X(OBJECT, ModeloVeicular, wire::Embarcador_Carga::ModeloVeicular, soap::kNoMark, "")                      \
    X(OBJECT, Motorista, wire::Embarcador_Carga::Motorista, soap::kNoMark, "")                                \
    X(OBJECTS, Pedidos, wire::WebService_Carregamento_EncaixeRetira::ArrayOfPedido, soap::kNoMark, "Pedido")  \
    X(OBJECT, TipoCarga, wire::Embarcador_Carga::TipoCargaEmbarcador, soap::kNoMark, "")                      \
    X(OBJECT, TipoOperacao, wire::Embarcador_Carga::TipoOperacao, soap::kNoMark, "")                          \
    X(OBJECT, Transportador, wire::Embarcador_Pessoas::Empresa, soap::kNoMark, "")                            \
    X(OBJECT, Veiculo, wire::Embarcador_Frota::Veiculo, soap::kNoMark, "")

// The innermost level. Both amounts are soap::XSDecimal, which these lists pass with the kind
// OBJECT although it is a number; Integer, Boolean and String use VALUE.
#define WIRE_FIELDS_WebService_Carregamento_EncaixeRetira_Produto(X)  \
    X(VALUE, CodigoIntegracao, soap::String, soap::kNoMark, "")       \
    X(OBJECT, Peso, soap::XSDecimal, soap::kNoMark, "")               \
    X(OBJECT, Quantidade, soap::XSDecimal, soap::kNoMark, "")

// CodigoIntegracao is an Integer here but a String in Produto above, so the same element name must
// not be given one common type across the two lists.
#define WIRE_FIELDS_WebService_Carregamento_EncaixeRetira_Pedido(X)                                              \
    X(VALUE, CodigoIntegracao, soap::Integer, soap::kNoMark, "")                                                 \
    X(VALUE, IdLote, soap::Integer, soap::kNoMark, "")                                                           \
    X(VALUE, IdProposta, soap::Integer, soap::kNoMark, "")                                                       \
    X(OBJECTS, Produtos, wire::WebService_Carregamento_EncaixeRetira::ArrayOfProduto, soap::kNoMark, "Produto")
