/*
 * Each macro holds the fields of one wire class as rows and hands them, in order, to whatever
 * macro the caller passes as X. A row gives the kind, name, type, marks and item name. Nothing is
 * generated until a contract expands a list, so the wire:: types are looked up there and not in
 * this header. Strings, integers, Booleans and enumerations are VALUE rows, while decimals and
 * date-times are OBJECT rows although each is a single quantity. The product list nests several of
 * these classes, and the stages of the transport document nest both channel classes.
 */
#pragma once
// Product and order classification: purpose, make, delivery and sales
// channels, picking line, lot, product address, branches, organisation and
// the loading blocks of an order.
//
// Field lists by wire identity (naming: platform/soap/data_contract.h); a
// contract expands them with QUELM_SOAP_CLASS after declaring its wire::
// aliases.

// ---- Dominio.ObjetosDeValor.Embarcador.Pedido

#define WIRE_FIELDS_Embarcador_Pedido_FinalidadeProduto(X)                                      \
    X(VALUE, CodigoIntegracao, soap::String, soap::kNoMark, "")                                 \
    X(VALUE, Descricao, soap::String, soap::kNoMark, "")                                        \
    X(OBJECT, PlanoContaCredito, wire::Embarcador_Financeiro::PlanoDeConta, soap::kNoMark, "")  \
    X(OBJECT, PlanoContaDebito, wire::Embarcador_Financeiro::PlanoDeConta, soap::kNoMark, "")

// Its two rows match those of other code and description classes, but the list stays separate
// because the wire identity, not the set of fields, tells these classes apart.
#define WIRE_FIELDS_Embarcador_Pedido_MarcaProduto(X)            \
    X(VALUE, CodigoIntegracao, soap::String, soap::kNoMark, "")  \
    X(VALUE, Descricao, soap::String, soap::kNoMark, "")

// Filial is a nested object, not a branch code, so any contract that expands this list also needs
// the Embarcador_Filial alias.
#define WIRE_FIELDS_Embarcador_Pedido_CanalEntrega(X)                      \
    X(VALUE, CodigoIntegracao, soap::String, soap::kNoMark, "")            \
    X(VALUE, Descricao, soap::String, soap::kNoMark, "")                   \
    X(OBJECT, Filial, wire::Embarcador_Filial::Filial, soap::kNoMark, "")

// The rows equal those of CanalEntrega, yet a stage carries both classes side by side. A field
// added to one list does not reach the other.
#define WIRE_FIELDS_Embarcador_Pedido_CanalVenda(X)                        \
    X(VALUE, CodigoIntegracao, soap::String, soap::kNoMark, "")            \
    X(VALUE, Descricao, soap::String, soap::kNoMark, "")                   \
    X(OBJECT, Filial, wire::Embarcador_Filial::Filial, soap::kNoMark, "")

// Rows follow the ordinal order of their names, as in the other lists, so a new field goes in at
// its sorted place and not at the end.
#define WIRE_FIELDS_Embarcador_Pedido_LinhaSeparacao(X)                    \
    X(VALUE, CodigoIntegracao, soap::String, soap::kNoMark, "")            \
    X(VALUE, Descricao, soap::String, soap::kNoMark, "")                   \
    X(OBJECT, Filial, wire::Embarcador_Filial::Filial, soap::kNoMark, "")  \
    X(VALUE, NivelPrioridade, soap::Integer, soap::kNoMark, "")            \
    X(VALUE, Roteiriza, soap::Boolean, soap::kNoMark, "")

// The item name must be the part of the array type after ArrayOf: ArrayOfBlocoCarregamento gives
// "BlocoCarregamento". Rows that hold no array leave it empty.
#define WIRE_FIELDS_Embarcador_Pedido_BlocosPedidosCarregamento(X)                                                                      \
    X(OBJECTS, BlocosCarregamento, wire::Embarcador_Carga_MontagemCarga::ArrayOfBlocoCarregamento, soap::kNoMark, "BlocoCarregamento")  \
    X(VALUE, ProtocoloPedido, soap::Integer, soap::kNoMark, "")

// ---- Dominio.ObjetosDeValor.Embarcador.NFe

#define WIRE_FIELDS_Embarcador_NFe_Lote(X)                          \
    X(OBJECT, DataFabricacao, soap::XSDateTime, soap::kNoMark, "")  \
    X(OBJECT, DataValidade, soap::XSDateTime, soap::kNoMark, "")    \
    X(VALUE, NumeroLote, soap::String, soap::kNoMark, "")           \
    X(OBJECT, QuantidadeLote, soap::XSDecimal, soap::kNoMark, "")

// ---- Dominio.ObjetosDeValor.Embarcador.Produtos

#define WIRE_FIELDS_Embarcador_Produtos_EnderecoProduto(X)                 \
    X(VALUE, CodigoIntegracao, soap::String, soap::kNoMark, "")            \
    X(VALUE, Descricao, soap::String, soap::kNoMark, "")                   \
    X(OBJECT, Filial, wire::Embarcador_Filial::Filial, soap::kNoMark, "")  \
    X(VALUE, NivelPrioridade, soap::Integer, soap::kNoMark, "")

// ---- Dominio.ObjetosDeValor.WebService.Pedido

#define WIRE_FIELDS_WebService_Pedido_Filiais(X)                                          \
    X(VALUE, CodigoIntegracao, soap::String, soap::kNoMark, "")                           \
    X(VALUE, NCM, soap::String, soap::kNoMark, "")                                        \
    X(VALUE, Situacao, wire::Embarcador_Enumeradores::SituacaoFilial, soap::kNoMark, "")  \
    X(VALUE, UsoMaterial, wire::Embarcador_Enumeradores::UsoMaterial, soap::kNoMark, "")

// Nivel is text here, unlike the Integer NivelPrioridade of the picking line, so code that fills
// both cannot treat them alike.
#define WIRE_FIELDS_WebService_Pedido_Organizacao(X)                \
    X(VALUE, Canal, soap::String, soap::kNoMark, "")                \
    X(VALUE, CodigoIntegracao, soap::String, soap::kNoMark, "")     \
    X(VALUE, DescricaoHierarquia, soap::String, soap::kNoMark, "")  \
    X(VALUE, Hierarquia, soap::String, soap::kNoMark, "")           \
    X(VALUE, Nivel, soap::String, soap::kNoMark, "")                \
    X(VALUE, Setor, soap::String, soap::kNoMark, "")

// ---- Dominio.ObjetosDeValor.Embarcador.Carga.MontagemCarga

#define WIRE_FIELDS_Embarcador_Carga_MontagemCarga_BlocoCarregamento(X)  \
    X(VALUE, Bloco, soap::String, soap::kNoMark, "")                     \
    X(VALUE, Codigo, soap::Integer, soap::kNoMark, "")
