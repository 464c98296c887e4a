/*
 * The document is the root of a tree: it holds one vehicle, an array of drivers and an array of
 * orders, and each order holds its own array of stages. Delivery and sales channels hang on the
 * stage, so orders in one document, or stages in one order, can differ in them. Arrays of classes
 * are OBJECTS rows, while Lacres, a plain list of strings, is a VALUES row with the lower-case
 * item name "string". The loading dates are String rows and not XSDateTime, so nothing in the row
 * types checks their format.
 */
#pragma once
// The transport document of the REST service with its vehicle, driver,
// orders and stages, and the additional data, document type, business unit,
// route type and shipper cargo type.
//
// Field lists by wire identity (naming: platform/soap/data_contract.h); a
// contract expands them with QUELM_SOAP_CLASS after declaring its wire::
// aliases.

// ---- Dominio.ObjetosDeValor.WebService.Rest

#define WIRE_FIELDS_WebService_Rest_DocumentoTransporte(X)                                          \
    X(VALUE, DataCriacaoCarga, soap::String, soap::kNoMark, "")                                     \
    X(VALUE, DataInicioCarregamento, soap::String, soap::kNoMark, "")                               \
    X(VALUE, DataTerminoCarregamento, soap::String, soap::kNoMark, "")                              \
    X(VALUE, DocumentoGlobalizado, soap::Boolean, soap::kNoMark, "")                                \
    X(VALUE, ExternalID1, soap::String, soap::kNoMark, "")                                          \
    X(VALUE, ExternalID2, soap::String, soap::kNoMark, "")                                          \
    X(OBJECT, Filial, wire::ObjetosDeValor::Filial, soap::kNoMark, "")                              \
    X(OBJECT, InformacoesAdicionais, wire::WebService::InformacoesAdicionais, soap::kNoMark, "")    \
    X(VALUES, Lacres, wire::Arrays::ArrayOfstring, soap::kNoMark, "string")                         \
    X(OBJECTS, Motoristas, wire::WebService_Rest::ArrayOfMotorista, soap::kNoMark, "Motorista")     \
    X(VALUE, NumeroCarga, soap::String, soap::kNoMark, "")                                          \
    X(OBJECTS, Pedido, wire::WebService_Rest_Unilever::ArrayOfPedido, soap::kNoMark, "Pedido")      \
    X(OBJECT, TipoCargaEmbarcador, wire::Embarcador_Carga::TipoCargaEmbarcador, soap::kNoMark, "")  \
    X(OBJECT, TipoDT, wire::WebService::TipoDT, soap::kNoMark, "")                                  \
    X(OBJECT, TipoOperacao, wire::Embarcador_Carga::TipoOperacao, soap::kNoMark, "")                \
    X(OBJECT, TransportadoraEmitente, wire::Embarcador_Pessoas::Empresa, soap::kNoMark, "")         \
    X(OBJECT, UnidadeNegocio, wire::WebService::UnidadeNegocio, soap::kNoMark, "")                  \
    X(OBJECT, Veiculo, wire::WebService_Rest::Veiculo, soap::kNoMark, "")

// The type refers to itself: Reboques is an array of Veiculo, so a vehicle with two trailers is
// one Veiculo holding two more, each with its own Placa and Reboques. Nothing here limits the
// depth, so code that walks the tree must go on until a vehicle has no trailers.
#define WIRE_FIELDS_WebService_Rest_Veiculo(X)                                             \
    X(VALUE, Placa, soap::String, soap::kNoMark, "")                                       \
    X(OBJECTS, Reboques, wire::WebService_Rest::ArrayOfVeiculo, soap::kNoMark, "Veiculo")

// CPF is text because the number may begin with zeros, which an integer would drop.
#define WIRE_FIELDS_WebService_Rest_Motorista(X)     \
    X(VALUE, CPF, soap::String, soap::kNoMark, "")   \
    X(VALUE, Nome, soap::String, soap::kNoMark, "")

// ---- Dominio.ObjetosDeValor.WebService.Rest.Unilever

#define WIRE_FIELDS_WebService_Rest_Unilever_Pedido(X)                                       \
    X(VALUE, ProtocoloPedido, soap::String, soap::kNoMark, "")                               \
    X(OBJECTS, Stage, wire::WebService_Rest_Unilever::ArrayOfStage, soap::kNoMark, "Stage")  \
    X(OBJECT, TipoPercurso, wire::WebService::TipoPercurso, soap::kNoMark, "")

// TipoPercurso is an enumeration value here, but in the order that holds the stage the field of
// the same name is a nested object, so the two cannot be assigned to each other. Expedidor and
// Recebedor share one client class, and only the field name tells the sender's side from the
// receiver's. NumeroStage is text, while NumeroVeiculo and OrdemEntrega are integers.
#define WIRE_FIELDS_WebService_Rest_Unilever_Stage(X)                                     \
    X(VALUE, Agrupamento, soap::String, soap::kNoMark, "")                                \
    X(OBJECT, CanalEntrega, wire::Embarcador_Pedido::CanalEntrega, soap::kNoMark, "")     \
    X(OBJECT, CanalVenda, wire::Embarcador_Pedido::CanalVenda, soap::kNoMark, "")         \
    X(OBJECT, Distancia, soap::XSDecimal, soap::kNoMark, "")                              \
    X(OBJECT, Expedidor, wire::ObjetosDeValor::Cliente, soap::kNoMark, "")                \
    X(OBJECT, ModeloVeicular, wire::Embarcador_Carga::ModeloVeicular, soap::kNoMark, "")  \
    X(VALUE, NaoPossuiValePedagio, soap::Boolean, soap::kNoMark, "")                      \
    X(VALUE, NumeroStage, soap::String, soap::kNoMark, "")                                \
    X(VALUE, NumeroVeiculo, soap::Integer, soap::kNoMark, "")                             \
    X(VALUE, OrdemEntrega, soap::Integer, soap::kNoMark, "")                              \
    X(OBJECT, Recebedor, wire::ObjetosDeValor::Cliente, soap::kNoMark, "")                \
    X(VALUE, RelevanciaCusto, soap::Boolean, soap::kNoMark, "")                           \
    X(VALUE, TipoModal, wire::Embarcador_Enumeradores::TipoModal, soap::kNoMark, "")      \
    X(VALUE, TipoPercurso, wire::Embarcador_Enumeradores::Vazio, soap::kNoMark, "")

// ---- Dominio.ObjetosDeValor.WebService

#define WIRE_FIELDS_WebService_InformacoesAdicionais(X)      \
    X(VALUE, GlobalStatus, soap::String, soap::kNoMark, "")

// The document nests this as TipoDT, next to TipoOperacao and TipoCargaEmbarcador, which are
// separate classes with their own wire identities.
#define WIRE_FIELDS_WebService_TipoDT(X)                         \
    X(VALUE, CodigoIntegracao, soap::String, soap::kNoMark, "")  \
    X(VALUE, Descricao, soap::String, soap::kNoMark, "")

// The fields equal those of TipoDT, but a change to one list leaves the other as it was.
#define WIRE_FIELDS_WebService_UnidadeNegocio(X)                 \
    X(VALUE, CodigoIntegracao, soap::String, soap::kNoMark, "")  \
    X(VALUE, Descricao, soap::String, soap::kNoMark, "")

// This is the object form that an order carries. Its key is the Integer Codigo, not the text
// CodigoIntegracao of the two classes above, so a code with letters does not fit.
#define WIRE_FIELDS_WebService_TipoPercurso(X)            \
    X(VALUE, Codigo, soap::Integer, soap::kNoMark, "")    \
    X(VALUE, Descricao, soap::String, soap::kNoMark, "")

// ---- Dominio.ObjetosDeValor.Embarcador.Carga

#define WIRE_FIELDS_Embarcador_Carga_TipoCargaEmbarcador(X)                                        \
    X(VALUES, CNPJsDoTipoCargaNoEmbarcador, wire::Arrays::ArrayOfstring, soap::kNoMark, "string")  \
    X(VALUE, ClasseONU, soap::String, soap::kNoMark, "")                                           \
    X(VALUE, CodigoIntegracao, soap::String, soap::kNoMark, "")                                    \
    X(VALUE, CodigoPSNONU, soap::String, soap::kNoMark, "")                                        \
    X(VALUE, Descricao, soap::String, soap::kNoMark, "")                                           \
    X(VALUE, ObservacaoONU, soap::String, soap::kNoMark, "")                                       \
    X(VALUE, SequenciaONU, soap::String, soap::kNoMark, "")
