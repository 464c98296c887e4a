/*
 * Gives the contract's messages their C++ shape through field-list macros: each list calls its
 * parameter X once per field with kind, name, type, mark and item name, and QUELM_SOAP_CLASS
 * receives that list. The order of the sections matters: arrays name element classes that are
 * defined later, classes hold those arrays, and the unnumbered namesakes need their twin's
 * definition. The deepest nesting runs from Viagem through Entrega and NotaFiscal to Item. A new
 * type needs its declaration and definition here and a row in kTypes in the contract's .cpp file.
 */
#pragma once
// The types of the vehicle-tracking contract (unit WSIntegracaoRavex): 16
// arrays and 35 classes, all in the tracking namespace. Every class is
// declared first, then the arrays, the type classes and last the classes
// that only add a name to their numbered twin (Retorno, StatusVeiculo, ...).
//
// Marks: strings, arrays and class fields are optional (presence flag);
// numbers, Booleans, date-times and decimals are required or nillable, never
// optional, and have no presence flag. ReturnDataset and ReturnDataset2 hold
// the data set's embedded schema as a document (ref). Viagem.Entregas,
// Entrega.NotasFiscais and NotaFiscal.Itens register no item name. Element
// names are the provider's, misspellings included (CoordenadaRoteiro.Orderm,
// ItemDevolucao.CubagemDevolida; Table1 has no NRCONTROLEPROGRAMACAO5).
#include "platform/soap/data_contract.h"
#include "service_contracts/tracking/vehicle_tracking_contract.h"

namespace quelm::service_contracts::tracking::WSIntegracaoRavex {

// Classes.
class Anomalia;
// Latitude and Longitude are required here, while the same two fields of Entrega are nillable, so
// a position copied from a delivery needs a null check first. The other eight fields are optional
// strings. No array of Cliente is declared and no class in this contract holds one as a field.
class Cliente;
// One point of RoteiroViagem.Coordenadas. All three fields are required, and Orderm carries the
// point's sequence as data besides its place in the array, so code that sorts or filters the array
// has to keep the two in step. The point does not name its trip; that stands in the enclosing
// RoteiroViagem.
class CoordenadaRoteiro;
// One entry of programacao.destinatarios. Only dtPrevChegada is required; vlProdutoDestinatario
// may be null and the other seven fields are optional strings. That includes flTrocaNota, which is
// text and not a Boolean, so the type does not limit its values. Of the numbered control fields
// seen in Table1, only number 1 has a counterpart here.
class DestinatarioProgramacao;
// The middle level between Viagem and NotaFiscal. Sequencia is a SmallInt here but an Integer in
// EntregaPlanejada, so a number taken over from a planned delivery must fit the smaller type. The
// four fields from IniRecebManha to FimRecebTarde are strings, not date-times, so the contract
// checks no time format. Position, weight, volume and value may be null; both estimates and
// QtdCaixas may not.
class Entrega;
// One entry of ViagemPlanejada.Entregas. Unlike Entrega it holds no invoices, only totals, and
// these are all required. CodigoCliente and Observacoes are its only optional fields and none is
// nillable. Its reference is the Integer IdReferencia, while Entrega.Referencia is a string, so
// the two cannot be assigned to each other directly.
class EntregaPlanejada;
// TripId and the six decimal figures are required; Motivo alone may be absent. The fields are
// plain decimals with no unit or scale in the type, so nothing here tells a ratio from a
// percentage. ArrayOfIndicadores is not a field of any class in this contract, so a list of these
// is not nested in another message type.
class Indicadores;
// The innermost level, held by NotaFiscal.Itens. Unit weights and total weights are separate
// required fields beside Quantidade and nothing here derives one from the other, so whoever fills
// an Item must set them all consistently. DiasValidade is required even when ValidoAte and
// FabricadoEm are null. Sequencia is a Byte, narrower than the SmallInt used by NotaFiscal and
// Entrega, which limits how many lines can be numbered.
class Item;
// One entry of Anomalia.ItensDevolvidos. It shares six fields with ItemDevolucao and adds its own
// reason, sector and area, so two items of one Anomalia can state different reasons. IdSetor and
// IdArea are required on every item. It lacks the ValorDevolvido and CubagemDevolida of
// ItemDevolucao, so converting from that class loses both.
class ItemAnomalia;
// One entry of RetornoDevolucao.ItensDevolvidos. None of its eight fields is required: the five
// decimals are nillable and the three strings optional. An item with nothing set is therefore
// still valid by its marks, and code that adds up quantities or weights has to handle null in each
// entry.
class ItemDevolucao;
// Only Ativo and TempoServico are required. The five date-times may all be null, and nothing ties
// DataDemissao to Ativo, so a reader must not derive one from the other. Viagem.Motorista is a
// plain string and not an object of this class. The fields hold personal data such as identity
// numbers and parents' names, which matters wherever a message is logged.
class Motorista;
// Its NotaFiscal field is a string, not the class of that name. Serie is a required Integer here,
// a nillable one in NotaFiscal, and text in Anomalia.SerieNF, so comparing them needs a
// conversion. InicioEntrega and ConclusaoEntrega are both required, so neither can be null. The
// class has no numbered twin, although two array types, ArrayOfNotaEntregue and
// ArrayOfNotaEntregue2, share it as their element.
class NotaEntregue;
// The largest class of the contract, with 37 fields. Seller, promoter and manager each have a
// code, id, name, phone and e-mail; the supervisor has no id field, so code that treats the four
// alike needs an exception. These ids are strings, unlike the Integer ids of Viagem. Serie,
// NumeroPedido and the weights may be null, while Sequencia, both estimates, QtdCaixas and
// OrdemEspecial are required.
class NotaFiscal;
// Six optional strings and nothing required, so even Nome has to be checked for presence before
// use. It is not a base of Motorista: both derive directly from soap::Remotable, and Motorista
// declares its own Nome, Celular and Email. No class here has a Pessoa field.
class Pessoa;
class Produto;
// Declares no field of its own and takes Id, Mensagem and Identificador from Retorno2. Both are
// registered under the XML name Retorno, so that name alone does not tell which C++ type is meant.
// Its definition has to stay below that of Retorno2.
class Retorno;
// Holds the actual fields for itself and for Retorno, so a change to its list alters the answers
// of the SOAP and the HTTP bindings alike. Id is required; Mensagem and Identificador are
// optional, and code that reports the message has to allow for its absence.
class Retorno2;
// Its first nine fields all occur in Anomalia too, with the same types and marks. The tenth,
// ItensDevolvidos, has the same name there but another array type, so the two lists are not
// interchangeable. Sector, area, operator and the invoice series exist only in Anomalia. Two array
// types, with and without the number 2, use this class as element.
class RetornoDevolucao;
// Its single field is the schema document, so the type offers no field for data rows. It is the
// type of sgrAdicionarProgramacaoResult.ReturnDataset, where field and class share one name;
// inside that class the plain name can mean the member, which needs care when editing.
class ReturnDataset;
// Same shape as ReturnDataset, but a full class with its own field list and not a derived name.
// The two do not convert into each other, and a change to the schema field has to be made in both
// lists. It is used by sgrEditarProgramacaoResult, whose field is still called ReturnDataset
// without the number.
class ReturnDataset2;
// Every field is optional, the route points included, so Identificador, Placa and Coordenadas each
// need a presence check. Coordenadas passes the item name CoordenadaRoteiro, which makes it one of
// the six fields behind the six registered item names.
class RoteiroViagem;
// Takes its three fields from StatusVeiculo2 and adds none. The HTTP bindings use this type and
// the SOAP binding the numbered one, so code that serves both has to be written against the shared
// fields.
class StatusVeiculo;
// Status is text here and the number is in CodigoStatus, whereas Status is an Integer in Produto,
// ViagemPlanejada and EntregaPlanejada. CodigoStatus is the only required field, so it can be read
// without a presence check while Placa and Status cannot.
class StatusVeiculo2;
// One row of sgrRetornaReservasCliente.Table, with twenty optional strings and four required
// date-times. Codes and flags such as FLSITUACAO are text too, with a describing field beside some
// of them. The numbered control fields run 1, 2, 3, 4, 6, so code that builds their names by
// counting from 1 to 6 would ask for a field that does not exist.
class Table1;
// Unidade and Cooperativa are required Booleans, although Unidade is a string in Item and Produto.
// The other 18 fields are optional strings. EmailsPanico is one string and not an array, so the
// type prescribes no separator for several addresses. The class has no id field to match against
// Viagem.IdTransportadora.
class Transportadora;
// The root of the deepest nesting. It has no numeric Id of its own, only the optional
// Identificador, and its five Integer references from IdCliente to IdTransportadora may all be
// null. Temperatures are whole numbers, so a limit of -18.5 cannot be expressed. ViagemPrioritaria
// is an Integer, while PossuiOrdemEspecial is a Boolean. The estimates are required, but the
// loading and pre-cooling times are nillable.
class Viagem;
// Unlike Viagem it has a required Integer Id, and its weight, volume and value totals may not be
// null. QtdEntregas is a field apart from Entregas and nothing here keeps them equal: a message
// can state 5 deliveries and leave the list out, so loops should go by the array. Entregas names
// its items EntregaPlanejada, where Viagem.Entregas passes no item name.
class ViagemPlanejada;
// The lower-case class name matches the XML name it is registered under, so changing its case
// calls for care in both places. All three date-times are required, dtConfirmacao included,
// whereas ViagemPlanejada.DataConfirmacao may be null. vlPeso is nillable and the recipients' list
// is optional, so both need a check before use.
class programacao;
// ReturnID is required, while the description and the data set may each be absent; test for the
// data set before reaching for its schema. This result has no numbered twin. It differs from
// sgrEditarProgramacaoResult only in the type of the data set.
class sgrAdicionarProgramacaoResult;
// A second name for the fields of sgrCancelaProgramacaoResult2, registered directly after it under
// the same XML name. It has no field list to edit; changes belong in the numbered class.
class sgrCancelaProgramacaoResult;
// Its code is called Codigo and its text Mensagem, where the results for adding and editing a
// schedule use ReturnID and ReturnDescription. Shared result handling therefore cannot rely on
// common field names. Codigo is required and Mensagem optional.
class sgrCancelaProgramacaoResult2;
// Same three field names as sgrAdicionarProgramacaoResult, but ReturnDataset has the type
// ReturnDataset2 here. A template over both classes works by field name, while a function taking a
// ReturnDataset does not accept this one.
class sgrEditarProgramacaoResult;
// A wrapper around a single optional array. The element is called Table, its type is ArrayOfTable1
// and each item is named Table1, so three similar names stand for three levels. An absent Table
// has to be handled separately from an array with no rows.
class sgrRetornaReservasCliente;
// Gets its one field from the numbered twin, so the path to the rows is the same for both: the
// sgrRetornaReservasCliente field, then Table, then the single Table1 entries.
class sgrRetornaReservasClienteResult;
// The outer level of the reservation answer, holding one optional object whose field name equals
// its class name. Two presence checks are needed before any row is read, one for this object and
// one for its Table. It is the first row of kTypes, ahead of the classes it contains, so the
// registration order does not follow the nesting.
class sgrRetornaReservasClienteResult2;

// Arrays.
QUELM_SOAP_OBJECT_ARRAY(ArrayOfEntrega, Entrega)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfTable1, Table1)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfDestinatarioProgramacao, DestinatarioProgramacao)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfAnomalia2, Anomalia)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfAnomalia, Anomalia)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfItemAnomalia, ItemAnomalia)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfCoordenadaRoteiro, CoordenadaRoteiro)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfEntregaPlanejada, EntregaPlanejada)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfNotaEntregue2, NotaEntregue)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfNotaEntregue, NotaEntregue)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfIndicadores, Indicadores)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfNotaFiscal, NotaFiscal)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfItem, Item)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfItemDevolucao, ItemDevolucao)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfRetornoDevolucao2, RetornoDevolucao)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfRetornoDevolucao, RetornoDevolucao)

// Type classes.
#define WSINTEGRACAORAVEX_FIELDS_sgrRetornaReservasClienteResult2(X)                     \
    X(OBJECT, sgrRetornaReservasCliente, sgrRetornaReservasCliente, soap::kOptional, "")
QUELM_SOAP_CLASS(sgrRetornaReservasClienteResult2, soap::Remotable, WSINTEGRACAORAVEX_FIELDS_sgrRetornaReservasClienteResult2)

#define WSINTEGRACAORAVEX_FIELDS_ReturnDataset(X)          \
    X(DOCUMENT, schema, soap::XmlDocument, soap::kRef, "")
QUELM_SOAP_CLASS(ReturnDataset, soap::Remotable, WSINTEGRACAORAVEX_FIELDS_ReturnDataset)

#define WSINTEGRACAORAVEX_FIELDS_ReturnDataset2(X)         \
    X(DOCUMENT, schema, soap::XmlDocument, soap::kRef, "")
QUELM_SOAP_CLASS(ReturnDataset2, soap::Remotable, WSINTEGRACAORAVEX_FIELDS_ReturnDataset2)

#define WSINTEGRACAORAVEX_FIELDS_sgrRetornaReservasCliente(X)   \
    X(OBJECTS, Table, ArrayOfTable1, soap::kOptional, "Table1")
QUELM_SOAP_CLASS(sgrRetornaReservasCliente, soap::Remotable, WSINTEGRACAORAVEX_FIELDS_sgrRetornaReservasCliente)

#define WSINTEGRACAORAVEX_FIELDS_sgrAdicionarProgramacaoResult(X)  \
    X(VALUE, ReturnID, soap::Integer, soap::kRequired, "")         \
    X(VALUE, ReturnDescription, soap::String, soap::kOptional, "") \
    X(OBJECT, ReturnDataset, ReturnDataset, soap::kOptional, "")
QUELM_SOAP_CLASS(sgrAdicionarProgramacaoResult, soap::Remotable, WSINTEGRACAORAVEX_FIELDS_sgrAdicionarProgramacaoResult)

#define WSINTEGRACAORAVEX_FIELDS_Retorno2(X)                   \
    X(VALUE, Id, soap::Integer, soap::kRequired, "")           \
    X(VALUE, Mensagem, soap::String, soap::kOptional, "")      \
    X(VALUE, Identificador, soap::String, soap::kOptional, "")
QUELM_SOAP_CLASS(Retorno2, soap::Remotable, WSINTEGRACAORAVEX_FIELDS_Retorno2)

#define WSINTEGRACAORAVEX_FIELDS_Table1(X)                              \
    X(VALUE, CDMONIT, soap::String, soap::kOptional, "")                \
    X(VALUE, CDPROGRAMACAO, soap::String, soap::kOptional, "")          \
    X(VALUE, NRPLACA, soap::String, soap::kOptional, "")                \
    X(VALUE, CARRETA1, soap::String, soap::kOptional, "")               \
    X(VALUE, NRCPFMOT, soap::String, soap::kOptional, "")               \
    X(VALUE, DSMOT, soap::String, soap::kOptional, "")                  \
    X(VALUE, FLSITUACAO, soap::String, soap::kOptional, "")             \
    X(VALUE, DSFLSITUACAO, soap::String, soap::kOptional, "")           \
    X(VALUE, CDCIDORIG, soap::String, soap::kOptional, "")              \
    X(VALUE, DSNOMECIDORIG, soap::String, soap::kOptional, "")          \
    X(VALUE, CDCIDDEST, soap::String, soap::kOptional, "")              \
    X(VALUE, DSNOMECIDDEST, soap::String, soap::kOptional, "")          \
    X(VALUE, NRCONTROLEPROGRAMACAO1, soap::String, soap::kOptional, "") \
    X(VALUE, NRCONTROLEPROGRAMACAO2, soap::String, soap::kOptional, "") \
    X(VALUE, NRCONTROLEPROGRAMACAO3, soap::String, soap::kOptional, "") \
    X(VALUE, NRCONTROLEPROGRAMACAO4, soap::String, soap::kOptional, "") \
    X(VALUE, NRCONTROLEPROGRAMACAO6, soap::String, soap::kOptional, "") \
    X(OBJECT, DTINCL, soap::XSDateTime, soap::kRequired, "")            \
    X(VALUE, CARACTERISTICAVEICULO, soap::String, soap::kOptional, "")  \
    X(VALUE, DSNOMEDESTINATARIO, soap::String, soap::kOptional, "")     \
    X(OBJECT, DTPREVORIG, soap::XSDateTime, soap::kRequired, "")        \
    X(OBJECT, DTPREVCHEGADA, soap::XSDateTime, soap::kRequired, "")     \
    X(OBJECT, DTULTPOS, soap::XSDateTime, soap::kRequired, "")          \
    X(VALUE, PROGRAMADORINCLUSAO, soap::String, soap::kOptional, "")
QUELM_SOAP_CLASS(Table1, soap::Remotable, WSINTEGRACAORAVEX_FIELDS_Table1)

#define WSINTEGRACAORAVEX_FIELDS_sgrCancelaProgramacaoResult2(X) \
    X(VALUE, Codigo, soap::Integer, soap::kRequired, "")         \
    X(VALUE, Mensagem, soap::String, soap::kOptional, "")
QUELM_SOAP_CLASS(sgrCancelaProgramacaoResult2, soap::Remotable, WSINTEGRACAORAVEX_FIELDS_sgrCancelaProgramacaoResult2)

#define WSINTEGRACAORAVEX_FIELDS_sgrEditarProgramacaoResult(X)     \
    X(VALUE, ReturnID, soap::Integer, soap::kRequired, "")         \
    X(VALUE, ReturnDescription, soap::String, soap::kOptional, "") \
    X(OBJECT, ReturnDataset, ReturnDataset2, soap::kOptional, "")
QUELM_SOAP_CLASS(sgrEditarProgramacaoResult, soap::Remotable, WSINTEGRACAORAVEX_FIELDS_sgrEditarProgramacaoResult)

#define WSINTEGRACAORAVEX_FIELDS_programacao(X)                                                           \
    X(VALUE, nrProgramacao, soap::String, soap::kOptional, "")                                            \
    X(VALUE, cdProduto, soap::String, soap::kOptional, "")                                                \
    X(OBJECT, vlPeso, soap::XSDecimal, soap::kNillable, "")                                               \
    X(VALUE, cdTipoCarga, soap::String, soap::kOptional, "")                                              \
    X(VALUE, nrCGCCPFLocalCarregamento, soap::String, soap::kOptional, "")                                \
    X(OBJECT, dtPrevIniCarreg, soap::XSDateTime, soap::kRequired, "")                                     \
    X(OBJECT, dtPrevFimCarreg, soap::XSDateTime, soap::kRequired, "")                                     \
    X(OBJECT, dtConfirmacao, soap::XSDateTime, soap::kRequired, "")                                       \
    X(OBJECTS, destinatarios, ArrayOfDestinatarioProgramacao, soap::kOptional, "DestinatarioProgramacao")
QUELM_SOAP_CLASS(programacao, soap::Remotable, WSINTEGRACAORAVEX_FIELDS_programacao)

#define WSINTEGRACAORAVEX_FIELDS_DestinatarioProgramacao(X)                \
    X(VALUE, nrCGCCPFLocalDescarga, soap::String, soap::kOptional, "")     \
    X(VALUE, dsCliDestino, soap::String, soap::kOptional, "")              \
    X(VALUE, cdCidDestino, soap::String, soap::kOptional, "")              \
    X(OBJECT, dtPrevChegada, soap::XSDateTime, soap::kRequired, "")        \
    X(VALUE, cdProdutoDestinatario, soap::String, soap::kOptional, "")     \
    X(OBJECT, vlProdutoDestinatario, soap::XSDecimal, soap::kNillable, "") \
    X(VALUE, nrControleProgramacao1, soap::String, soap::kOptional, "")    \
    X(VALUE, Observacao, soap::String, soap::kOptional, "")                \
    X(VALUE, flTrocaNota, soap::String, soap::kOptional, "")
QUELM_SOAP_CLASS(DestinatarioProgramacao, soap::Remotable, WSINTEGRACAORAVEX_FIELDS_DestinatarioProgramacao)

#define WSINTEGRACAORAVEX_FIELDS_Viagem(X)                               \
    X(VALUE, Identificador, soap::String, soap::kOptional, "")           \
    X(OBJECT, EstimativaInicio, soap::XSDateTime, soap::kRequired, "")   \
    X(OBJECT, EstimativaFim, soap::XSDateTime, soap::kRequired, "")      \
    X(VALUE, IdCliente, soap::Integer, soap::kNillable, "")              \
    X(VALUE, IdEmbarcador, soap::Integer, soap::kNillable, "")           \
    X(VALUE, IdUnidade, soap::Integer, soap::kNillable, "")              \
    X(VALUE, CNPJUnidade, soap::String, soap::kOptional, "")             \
    X(VALUE, IdCooperativa, soap::Integer, soap::kNillable, "")          \
    X(VALUE, IdTransportadora, soap::Integer, soap::kNillable, "")       \
    X(VALUE, CodigoOrigem, soap::String, soap::kOptional, "")            \
    X(VALUE, Origem, soap::String, soap::kOptional, "")                  \
    X(VALUE, CodigoDestino, soap::String, soap::kOptional, "")           \
    X(VALUE, Destino, soap::String, soap::kOptional, "")                 \
    X(VALUE, TemperaturaMinima, soap::Integer, soap::kNillable, "")      \
    X(VALUE, TemperaturaMaxima, soap::Integer, soap::kNillable, "")      \
    X(VALUE, Produto, soap::String, soap::kOptional, "")                 \
    X(VALUE, Observacoes, soap::String, soap::kOptional, "")             \
    X(VALUE, Motorista, soap::String, soap::kOptional, "")               \
    X(VALUE, Placa, soap::String, soap::kOptional, "")                   \
    X(VALUE, FoneMotorista, soap::String, soap::kOptional, "")           \
    X(VALUE, Tipo, soap::String, soap::kOptional, "")                    \
    X(OBJECT, Peso, soap::XSDecimal, soap::kNillable, "")                \
    X(OBJECT, Valor, soap::XSDecimal, soap::kNillable, "")               \
    X(OBJECT, Cubagem, soap::XSDecimal, soap::kNillable, "")             \
    X(VALUE, ViagemPrioritaria, soap::Integer, soap::kRequired, "")      \
    X(OBJECTS, Entregas, ArrayOfEntrega, soap::kOptional, "")            \
    X(VALUE, NumeroOrdemCarregamento, soap::String, soap::kOptional, "") \
    X(VALUE, QtdCaixas, soap::Integer, soap::kRequired, "")              \
    X(VALUE, PossuiOrdemEspecial, soap::Boolean, soap::kRequired, "")    \
    X(OBJECT, InicioCarregamento, soap::XSDateTime, soap::kNillable, "") \
    X(OBJECT, FimCarregamento, soap::XSDateTime, soap::kNillable, "")    \
    X(OBJECT, InicioPreFrio, soap::XSDateTime, soap::kNillable, "")
QUELM_SOAP_CLASS(Viagem, soap::Remotable, WSINTEGRACAORAVEX_FIELDS_Viagem)

#define WSINTEGRACAORAVEX_FIELDS_Anomalia(X)                                          \
    X(VALUE, TipoRetorno, soap::Integer, soap::kRequired, "")                         \
    X(VALUE, SenhaControle, soap::String, soap::kOptional, "")                        \
    X(VALUE, CodigoMotivo, soap::String, soap::kOptional, "")                         \
    X(VALUE, Motivo, soap::String, soap::kOptional, "")                               \
    X(VALUE, IdSetor, soap::Integer, soap::kRequired, "")                             \
    X(VALUE, Setor, soap::String, soap::kOptional, "")                                \
    X(VALUE, IdArea, soap::Integer, soap::kRequired, "")                              \
    X(VALUE, Area, soap::String, soap::kOptional, "")                                 \
    X(VALUE, Observacao, soap::String, soap::kOptional, "")                           \
    X(VALUE, IdUsuario, soap::Integer, soap::kRequired, "")                           \
    X(VALUE, IdOperador, soap::Integer, soap::kRequired, "")                          \
    X(VALUE, LoginUsuario, soap::String, soap::kOptional, "")                         \
    X(VALUE, Operador, soap::String, soap::kOptional, "")                             \
    X(VALUE, NumeroViagem, soap::String, soap::kOptional, "")                         \
    X(VALUE, CNPJUnidade, soap::String, soap::kOptional, "")                          \
    X(VALUE, NumeroNF, soap::String, soap::kOptional, "")                             \
    X(VALUE, SerieNF, soap::String, soap::kOptional, "")                              \
    X(VALUE, Placa, soap::String, soap::kOptional, "")                                \
    X(VALUE, IdViagem, soap::Integer, soap::kRequired, "")                            \
    X(VALUE, DevolucaoContabil, soap::Boolean, soap::kRequired, "")                   \
    X(OBJECTS, ItensDevolvidos, ArrayOfItemAnomalia, soap::kOptional, "ItemAnomalia")
QUELM_SOAP_CLASS(Anomalia, soap::Remotable, WSINTEGRACAORAVEX_FIELDS_Anomalia)

#define WSINTEGRACAORAVEX_FIELDS_CoordenadaRoteiro(X)          \
    X(OBJECT, Latitude, soap::XSDecimal, soap::kRequired, "")  \
    X(OBJECT, Longitude, soap::XSDecimal, soap::kRequired, "") \
    X(VALUE, Orderm, soap::Integer, soap::kRequired, "")
QUELM_SOAP_CLASS(CoordenadaRoteiro, soap::Remotable, WSINTEGRACAORAVEX_FIELDS_CoordenadaRoteiro)

#define WSINTEGRACAORAVEX_FIELDS_Indicadores(X)                           \
    X(VALUE, TripId, soap::Integer, soap::kRequired, "")                  \
    X(OBJECT, EfetividadeNF, soap::XSDecimal, soap::kRequired, "")        \
    X(OBJECT, Devolucao, soap::XSDecimal, soap::kRequired, "")            \
    X(OBJECT, Reentrega, soap::XSDecimal, soap::kRequired, "")            \
    X(OBJECT, ViagensAprovadasFrio, soap::XSDecimal, soap::kRequired, "") \
    X(OBJECT, Homologacao, soap::XSDecimal, soap::kRequired, "")          \
    X(OBJECT, Largada, soap::XSDecimal, soap::kRequired, "")              \
    X(VALUE, Motivo, soap::String, soap::kOptional, "")
QUELM_SOAP_CLASS(Indicadores, soap::Remotable, WSINTEGRACAORAVEX_FIELDS_Indicadores)

#define WSINTEGRACAORAVEX_FIELDS_RoteiroViagem(X)                                           \
    X(VALUE, Identificador, soap::String, soap::kOptional, "")                              \
    X(VALUE, Placa, soap::String, soap::kOptional, "")                                      \
    X(OBJECTS, Coordenadas, ArrayOfCoordenadaRoteiro, soap::kOptional, "CoordenadaRoteiro") \
    X(VALUE, Observacoes, soap::String, soap::kOptional, "")
QUELM_SOAP_CLASS(RoteiroViagem, soap::Remotable, WSINTEGRACAORAVEX_FIELDS_RoteiroViagem)

#define WSINTEGRACAORAVEX_FIELDS_ViagemPlanejada(X)                                    \
    X(VALUE, Id, soap::Integer, soap::kRequired, "")                                   \
    X(VALUE, Identificador, soap::String, soap::kOptional, "")                         \
    X(OBJECT, DataCriacao, soap::XSDateTime, soap::kRequired, "")                      \
    X(OBJECT, DataEstimada, soap::XSDateTime, soap::kRequired, "")                     \
    X(VALUE, CodigoRota, soap::String, soap::kOptional, "")                            \
    X(VALUE, IdVeiculo, soap::Integer, soap::kRequired, "")                            \
    X(OBJECT, PesoTotal, soap::XSDecimal, soap::kRequired, "")                         \
    X(OBJECT, PesoLiquidoTotal, soap::XSDecimal, soap::kRequired, "")                  \
    X(OBJECT, CubagemTotal, soap::XSDecimal, soap::kRequired, "")                      \
    X(OBJECT, ValorTotal, soap::XSDecimal, soap::kRequired, "")                        \
    X(VALUE, QtdCaixas, soap::Integer, soap::kRequired, "")                            \
    X(VALUE, QtdEntregas, soap::Integer, soap::kRequired, "")                          \
    X(OBJECT, DataConfirmacao, soap::XSDateTime, soap::kNillable, "")                  \
    X(VALUE, Observacoes, soap::String, soap::kOptional, "")                           \
    X(VALUE, IdEmbarcador, soap::Integer, soap::kNillable, "")                         \
    X(VALUE, IdUnidade, soap::Integer, soap::kNillable, "")                            \
    X(VALUE, IdCooperativa, soap::Integer, soap::kNillable, "")                        \
    X(VALUE, IdTransportadora, soap::Integer, soap::kNillable, "")                     \
    X(VALUE, Status, soap::Integer, soap::kRequired, "")                               \
    X(VALUE, Placa, soap::String, soap::kOptional, "")                                 \
    X(VALUE, CNPJUnidade, soap::String, soap::kOptional, "")                           \
    X(VALUE, OrdemEmbarque, soap::String, soap::kOptional, "")                         \
    X(VALUE, Doca, soap::String, soap::kOptional, "")                                  \
    X(OBJECTS, Entregas, ArrayOfEntregaPlanejada, soap::kOptional, "EntregaPlanejada")
QUELM_SOAP_CLASS(ViagemPlanejada, soap::Remotable, WSINTEGRACAORAVEX_FIELDS_ViagemPlanejada)

#define WSINTEGRACAORAVEX_FIELDS_EntregaPlanejada(X)                   \
    X(VALUE, Id, soap::Integer, soap::kRequired, "")                   \
    X(OBJECT, DataCriacao, soap::XSDateTime, soap::kRequired, "")      \
    X(VALUE, CodigoCliente, soap::String, soap::kOptional, "")         \
    X(VALUE, IdReferencia, soap::Integer, soap::kRequired, "")         \
    X(OBJECT, PesoTotal, soap::XSDecimal, soap::kRequired, "")         \
    X(OBJECT, PesoLiquidoTotal, soap::XSDecimal, soap::kRequired, "")  \
    X(OBJECT, CubagemTotal, soap::XSDecimal, soap::kRequired, "")      \
    X(OBJECT, ValorTotal, soap::XSDecimal, soap::kRequired, "")        \
    X(VALUE, QtdCaixas, soap::Integer, soap::kRequired, "")            \
    X(VALUE, Sequencia, soap::Integer, soap::kRequired, "")            \
    X(VALUE, Observacoes, soap::String, soap::kOptional, "")           \
    X(VALUE, Status, soap::Integer, soap::kRequired, "")               \
    X(OBJECT, EstimativaInicio, soap::XSDateTime, soap::kRequired, "") \
    X(OBJECT, EstimativaFim, soap::XSDateTime, soap::kRequired, "")
QUELM_SOAP_CLASS(EntregaPlanejada, soap::Remotable, WSINTEGRACAORAVEX_FIELDS_EntregaPlanejada)

#define WSINTEGRACAORAVEX_FIELDS_StatusVeiculo2(X)             \
    X(VALUE, Placa, soap::String, soap::kOptional, "")         \
    X(VALUE, Status, soap::String, soap::kOptional, "")        \
    X(VALUE, CodigoStatus, soap::Integer, soap::kRequired, "")
QUELM_SOAP_CLASS(StatusVeiculo2, soap::Remotable, WSINTEGRACAORAVEX_FIELDS_StatusVeiculo2)

#define WSINTEGRACAORAVEX_FIELDS_ItemAnomalia(X)                          \
    X(VALUE, Codigo, soap::String, soap::kOptional, "")                   \
    X(OBJECT, QtdeDevolvida, soap::XSDecimal, soap::kNillable, "")        \
    X(OBJECT, PesoBrutoDevolvido, soap::XSDecimal, soap::kNillable, "")   \
    X(OBJECT, PesoLiquidoDevolvido, soap::XSDecimal, soap::kNillable, "") \
    X(VALUE, NFDevolucao, soap::String, soap::kOptional, "")              \
    X(VALUE, SerieNFDevolucao, soap::String, soap::kOptional, "")         \
    X(VALUE, CodigoMotivo, soap::String, soap::kOptional, "")             \
    X(VALUE, Motivo, soap::String, soap::kOptional, "")                   \
    X(VALUE, IdSetor, soap::Integer, soap::kRequired, "")                 \
    X(VALUE, Setor, soap::String, soap::kOptional, "")                    \
    X(VALUE, IdArea, soap::Integer, soap::kRequired, "")                  \
    X(VALUE, Area, soap::String, soap::kOptional, "")
QUELM_SOAP_CLASS(ItemAnomalia, soap::Remotable, WSINTEGRACAORAVEX_FIELDS_ItemAnomalia)

#define WSINTEGRACAORAVEX_FIELDS_NotaEntregue(X)                       \
    X(VALUE, Identificador, soap::String, soap::kOptional, "")         \
    X(VALUE, IdViagem, soap::Integer, soap::kRequired, "")             \
    X(VALUE, Placa, soap::String, soap::kOptional, "")                 \
    X(VALUE, NotaFiscal, soap::String, soap::kOptional, "")            \
    X(VALUE, Serie, soap::Integer, soap::kRequired, "")                \
    X(OBJECT, InicioEntrega, soap::XSDateTime, soap::kRequired, "")    \
    X(OBJECT, ConclusaoEntrega, soap::XSDateTime, soap::kRequired, "") \
    X(VALUE, EntregaManual, soap::Boolean, soap::kRequired, "")        \
    X(VALUE, IdOperador, soap::Integer, soap::kRequired, "")           \
    X(VALUE, Operador, soap::String, soap::kOptional, "")
QUELM_SOAP_CLASS(NotaEntregue, soap::Remotable, WSINTEGRACAORAVEX_FIELDS_NotaEntregue)

#define WSINTEGRACAORAVEX_FIELDS_Pessoa(X)               \
    X(VALUE, Cargo, soap::String, soap::kOptional, "")   \
    X(VALUE, Celular, soap::String, soap::kOptional, "") \
    X(VALUE, Codigo, soap::String, soap::kOptional, "")  \
    X(VALUE, Email, soap::String, soap::kOptional, "")   \
    X(VALUE, Fone, soap::String, soap::kOptional, "")    \
    X(VALUE, Nome, soap::String, soap::kOptional, "")
QUELM_SOAP_CLASS(Pessoa, soap::Remotable, WSINTEGRACAORAVEX_FIELDS_Pessoa)

#define WSINTEGRACAORAVEX_FIELDS_Motorista(X)                                    \
    X(VALUE, Apelido, soap::String, soap::kOptional, "")                         \
    X(VALUE, Nome, soap::String, soap::kOptional, "")                            \
    X(VALUE, Endereco, soap::String, soap::kOptional, "")                        \
    X(VALUE, Complemento, soap::String, soap::kOptional, "")                     \
    X(VALUE, Cep, soap::String, soap::kOptional, "")                             \
    X(VALUE, Cidade, soap::String, soap::kOptional, "")                          \
    X(VALUE, Estado, soap::String, soap::kOptional, "")                          \
    X(VALUE, RG, soap::String, soap::kOptional, "")                              \
    X(VALUE, CPF, soap::String, soap::kOptional, "")                             \
    X(VALUE, CNH, soap::String, soap::kOptional, "")                             \
    X(VALUE, Categoria, soap::String, soap::kOptional, "")                       \
    X(VALUE, TelefoneCasa, soap::String, soap::kOptional, "")                    \
    X(VALUE, Celular, soap::String, soap::kOptional, "")                         \
    X(VALUE, Email, soap::String, soap::kOptional, "")                           \
    X(OBJECT, DataAdmissao, soap::XSDateTime, soap::kNillable, "")               \
    X(OBJECT, DataDemissao, soap::XSDateTime, soap::kNillable, "")               \
    X(VALUE, Ativo, soap::Boolean, soap::kRequired, "")                          \
    X(OBJECT, LicencaMotoristaVencimento, soap::XSDateTime, soap::kNillable, "") \
    X(OBJECT, DataLicenca, soap::XSDateTime, soap::kNillable, "")                \
    X(VALUE, NomePai, soap::String, soap::kOptional, "")                         \
    X(VALUE, NomeMae, soap::String, soap::kOptional, "")                         \
    X(VALUE, TempoServico, soap::Integer, soap::kRequired, "")                   \
    X(OBJECT, DataValidadeCNH, soap::XSDateTime, soap::kNillable, "")            \
    X(VALUE, TelefoneTrabalho, soap::String, soap::kOptional, "")
QUELM_SOAP_CLASS(Motorista, soap::Remotable, WSINTEGRACAORAVEX_FIELDS_Motorista)

#define WSINTEGRACAORAVEX_FIELDS_Item(X)                                 \
    X(VALUE, Sequencia, soap::Byte, soap::kRequired, "")                 \
    X(VALUE, Codigo, soap::String, soap::kOptional, "")                  \
    X(VALUE, Descricao, soap::String, soap::kOptional, "")               \
    X(VALUE, Unidade, soap::String, soap::kOptional, "")                 \
    X(OBJECT, Quantidade, soap::XSDecimal, soap::kRequired, "")          \
    X(OBJECT, ValorUnitario, soap::XSDecimal, soap::kRequired, "")       \
    X(OBJECT, PesoUnitario, soap::XSDecimal, soap::kRequired, "")        \
    X(OBJECT, PesoTotalBruto, soap::XSDecimal, soap::kRequired, "")      \
    X(OBJECT, PesoTotalLiquido, soap::XSDecimal, soap::kRequired, "")    \
    X(OBJECT, PesoLiquidoUnitario, soap::XSDecimal, soap::kRequired, "") \
    X(OBJECT, CubagemUnitaria, soap::XSDecimal, soap::kRequired, "")     \
    X(VALUE, Lote, soap::String, soap::kOptional, "")                    \
    X(OBJECT, ValidoAte, soap::XSDateTime, soap::kNillable, "")          \
    X(OBJECT, FabricadoEm, soap::XSDateTime, soap::kNillable, "")        \
    X(VALUE, DiasValidade, soap::Integer, soap::kRequired, "")
QUELM_SOAP_CLASS(Item, soap::Remotable, WSINTEGRACAORAVEX_FIELDS_Item)

#define WSINTEGRACAORAVEX_FIELDS_Entrega(X)                            \
    X(VALUE, Sequencia, soap::SmallInt, soap::kRequired, "")           \
    X(VALUE, Codigo, soap::String, soap::kOptional, "")                \
    X(VALUE, Referencia, soap::String, soap::kOptional, "")            \
    X(OBJECT, Latitude, soap::XSDecimal, soap::kNillable, "")          \
    X(OBJECT, Longitude, soap::XSDecimal, soap::kNillable, "")         \
    X(OBJECT, EstimativaInicio, soap::XSDateTime, soap::kRequired, "") \
    X(OBJECT, EstimativaFim, soap::XSDateTime, soap::kRequired, "")    \
    X(OBJECT, Peso, soap::XSDecimal, soap::kNillable, "")              \
    X(OBJECT, Cubagem, soap::XSDecimal, soap::kNillable, "")           \
    X(OBJECT, Valor, soap::XSDecimal, soap::kNillable, "")             \
    X(VALUE, Endereco, soap::String, soap::kOptional, "")              \
    X(VALUE, Bairro, soap::String, soap::kOptional, "")                \
    X(VALUE, Cidade, soap::String, soap::kOptional, "")                \
    X(VALUE, TipoCliente, soap::String, soap::kOptional, "")           \
    X(OBJECTS, NotasFiscais, ArrayOfNotaFiscal, soap::kOptional, "")   \
    X(VALUE, QtdCaixas, soap::Integer, soap::kRequired, "")            \
    X(VALUE, TempoEntrega, soap::Integer, soap::kNillable, "")         \
    X(VALUE, IniRecebManha, soap::String, soap::kOptional, "")         \
    X(VALUE, FimRecebManha, soap::String, soap::kOptional, "")         \
    X(VALUE, IniRecebTarde, soap::String, soap::kOptional, "")         \
    X(VALUE, FimRecebTarde, soap::String, soap::kOptional, "")
QUELM_SOAP_CLASS(Entrega, soap::Remotable, WSINTEGRACAORAVEX_FIELDS_Entrega)

#define WSINTEGRACAORAVEX_FIELDS_NotaFiscal(X)                         \
    X(VALUE, Sequencia, soap::SmallInt, soap::kRequired, "")           \
    X(VALUE, Numero, soap::String, soap::kOptional, "")                \
    X(VALUE, Serie, soap::Integer, soap::kNillable, "")                \
    X(VALUE, TipoOperacao, soap::String, soap::kOptional, "")          \
    X(VALUE, Referencia, soap::String, soap::kOptional, "")            \
    X(OBJECT, EstimativaInicio, soap::XSDateTime, soap::kRequired, "") \
    X(OBJECT, EstimativaFim, soap::XSDateTime, soap::kRequired, "")    \
    X(OBJECT, Peso, soap::XSDecimal, soap::kNillable, "")              \
    X(OBJECT, PesoLiquido, soap::XSDecimal, soap::kNillable, "")       \
    X(OBJECT, Cubagem, soap::XSDecimal, soap::kNillable, "")           \
    X(OBJECT, Valor, soap::XSDecimal, soap::kNillable, "")             \
    X(VALUE, Observacoes, soap::String, soap::kOptional, "")           \
    X(VALUE, CodigoVendedor, soap::String, soap::kOptional, "")        \
    X(VALUE, CodigoPromotor, soap::String, soap::kOptional, "")        \
    X(VALUE, CodigoSupervisor, soap::String, soap::kOptional, "")      \
    X(VALUE, CodigoGerente, soap::String, soap::kOptional, "")         \
    X(VALUE, IdVendedor, soap::String, soap::kOptional, "")            \
    X(VALUE, NomeVendedor, soap::String, soap::kOptional, "")          \
    X(VALUE, FoneVendedor, soap::String, soap::kOptional, "")          \
    X(VALUE, EmailVendedor, soap::String, soap::kOptional, "")         \
    X(VALUE, NomeSupervisor, soap::String, soap::kOptional, "")        \
    X(VALUE, FoneSupervisor, soap::String, soap::kOptional, "")        \
    X(VALUE, EmailSupervisor, soap::String, soap::kOptional, "")       \
    X(VALUE, IdPromotor, soap::String, soap::kOptional, "")            \
    X(VALUE, NomePromotor, soap::String, soap::kOptional, "")          \
    X(VALUE, FonePromotor, soap::String, soap::kOptional, "")          \
    X(VALUE, EmailPromotor, soap::String, soap::kOptional, "")         \
    X(VALUE, IdGerente, soap::String, soap::kOptional, "")             \
    X(VALUE, NomeGerente, soap::String, soap::kOptional, "")           \
    X(VALUE, FoneGerente, soap::String, soap::kOptional, "")           \
    X(VALUE, EmailGerente, soap::String, soap::kOptional, "")          \
    X(OBJECTS, Itens, ArrayOfItem, soap::kOptional, "")                \
    X(VALUE, DivisaoEmpresarial, soap::Integer, soap::kNillable, "")   \
    X(VALUE, NumeroOrdem, soap::String, soap::kOptional, "")           \
    X(VALUE, QtdCaixas, soap::Integer, soap::kRequired, "")            \
    X(VALUE, OrdemEspecial, soap::Boolean, soap::kRequired, "")        \
    X(VALUE, NumeroPedido, soap::Integer, soap::kNillable, "")
QUELM_SOAP_CLASS(NotaFiscal, soap::Remotable, WSINTEGRACAORAVEX_FIELDS_NotaFiscal)

#define WSINTEGRACAORAVEX_FIELDS_RetornoDevolucao(X)                                    \
    X(VALUE, TipoRetorno, soap::Integer, soap::kRequired, "")                           \
    X(VALUE, SenhaControle, soap::String, soap::kOptional, "")                          \
    X(VALUE, CodigoMotivo, soap::String, soap::kOptional, "")                           \
    X(VALUE, Motivo, soap::String, soap::kOptional, "")                                 \
    X(VALUE, NumeroViagem, soap::String, soap::kOptional, "")                           \
    X(VALUE, CNPJUnidade, soap::String, soap::kOptional, "")                            \
    X(VALUE, NumeroNF, soap::String, soap::kOptional, "")                               \
    X(VALUE, Placa, soap::String, soap::kOptional, "")                                  \
    X(VALUE, IdViagem, soap::Integer, soap::kRequired, "")                              \
    X(OBJECTS, ItensDevolvidos, ArrayOfItemDevolucao, soap::kOptional, "ItemDevolucao")
QUELM_SOAP_CLASS(RetornoDevolucao, soap::Remotable, WSINTEGRACAORAVEX_FIELDS_RetornoDevolucao)

#define WSINTEGRACAORAVEX_FIELDS_ItemDevolucao(X)                         \
    X(VALUE, Codigo, soap::String, soap::kOptional, "")                   \
    X(OBJECT, QtdeDevolvida, soap::XSDecimal, soap::kNillable, "")        \
    X(OBJECT, ValorDevolvido, soap::XSDecimal, soap::kNillable, "")       \
    X(OBJECT, PesoBrutoDevolvido, soap::XSDecimal, soap::kNillable, "")   \
    X(OBJECT, PesoLiquidoDevolvido, soap::XSDecimal, soap::kNillable, "") \
    X(OBJECT, CubagemDevolida, soap::XSDecimal, soap::kNillable, "")      \
    X(VALUE, NFDevolucao, soap::String, soap::kOptional, "")              \
    X(VALUE, SerieNFDevolucao, soap::String, soap::kOptional, "")
QUELM_SOAP_CLASS(ItemDevolucao, soap::Remotable, WSINTEGRACAORAVEX_FIELDS_ItemDevolucao)

#define WSINTEGRACAORAVEX_FIELDS_Cliente(X)                    \
    X(OBJECT, Latitude, soap::XSDecimal, soap::kRequired, "")  \
    X(OBJECT, Longitude, soap::XSDecimal, soap::kRequired, "") \
    X(VALUE, Nome, soap::String, soap::kOptional, "")          \
    X(VALUE, Cidade, soap::String, soap::kOptional, "")        \
    X(VALUE, Codigo, soap::String, soap::kOptional, "")        \
    X(VALUE, Endereco, soap::String, soap::kOptional, "")      \
    X(VALUE, Email, soap::String, soap::kOptional, "")         \
    X(VALUE, Telefone, soap::String, soap::kOptional, "")      \
    X(VALUE, Cep, soap::String, soap::kOptional, "")           \
    X(VALUE, Bairro, soap::String, soap::kOptional, "")
QUELM_SOAP_CLASS(Cliente, soap::Remotable, WSINTEGRACAORAVEX_FIELDS_Cliente)

#define WSINTEGRACAORAVEX_FIELDS_Transportadora(X)            \
    X(VALUE, Nome, soap::String, soap::kOptional, "")         \
    X(VALUE, NomeFantasia, soap::String, soap::kOptional, "") \
    X(VALUE, CNPJ, soap::String, soap::kOptional, "")         \
    X(VALUE, Endereco, soap::String, soap::kOptional, "")     \
    X(VALUE, Complemento, soap::String, soap::kOptional, "")  \
    X(VALUE, CEP, soap::String, soap::kOptional, "")          \
    X(VALUE, Cidade, soap::String, soap::kOptional, "")       \
    X(VALUE, Estado, soap::String, soap::kOptional, "")       \
    X(VALUE, Fone, soap::String, soap::kOptional, "")         \
    X(VALUE, Fax, soap::String, soap::kOptional, "")          \
    X(VALUE, Celular, soap::String, soap::kOptional, "")      \
    X(VALUE, Fone2, soap::String, soap::kOptional, "")        \
    X(VALUE, Email, soap::String, soap::kOptional, "")        \
    X(VALUE, Skype, soap::String, soap::kOptional, "")        \
    X(VALUE, Email2, soap::String, soap::kOptional, "")       \
    X(VALUE, EmailsPanico, soap::String, soap::kOptional, "") \
    X(VALUE, Observacoes, soap::String, soap::kOptional, "")  \
    X(VALUE, Website, soap::String, soap::kOptional, "")      \
    X(VALUE, Unidade, soap::Boolean, soap::kRequired, "")     \
    X(VALUE, Cooperativa, soap::Boolean, soap::kRequired, "")
QUELM_SOAP_CLASS(Transportadora, soap::Remotable, WSINTEGRACAORAVEX_FIELDS_Transportadora)

#define WSINTEGRACAORAVEX_FIELDS_Produto(X)                  \
    X(VALUE, Codigo, soap::String, soap::kOptional, "")      \
    X(VALUE, Descricao, soap::String, soap::kOptional, "")   \
    X(OBJECT, Peso, soap::XSDecimal, soap::kNillable, "")    \
    X(OBJECT, Cubagem, soap::XSDecimal, soap::kNillable, "") \
    X(OBJECT, Valor, soap::XSDecimal, soap::kNillable, "")   \
    X(VALUE, Unidade, soap::String, soap::kOptional, "")     \
    X(VALUE, Status, soap::Integer, soap::kRequired, "")
QUELM_SOAP_CLASS(Produto, soap::Remotable, WSINTEGRACAORAVEX_FIELDS_Produto)

// The unnumbered namesakes of the numbered twins (the HTTP bindings answer with them).
QUELM_SOAP_ELEMENT_CLASS(sgrRetornaReservasClienteResult, sgrRetornaReservasClienteResult2)
QUELM_SOAP_ELEMENT_CLASS(Retorno, Retorno2)
QUELM_SOAP_ELEMENT_CLASS(sgrCancelaProgramacaoResult, sgrCancelaProgramacaoResult2)
QUELM_SOAP_ELEMENT_CLASS(StatusVeiculo, StatusVeiculo2)

}  // namespace quelm::service_contracts::tracking::WSIntegracaoRavex
