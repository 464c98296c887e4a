/*
 * Defines the data that the ISMP operations send and receive, as field lists expanded into
 * classes. Each class comes as a pair: the numbered one holds the fields, the unnumbered one is
 * the element class built on it, and trip_risk_contract.cpp registers both under one XML name. A
 * field line gives kind, name, type, marks and item name; the item name is filled only for OBJECTS
 * fields and equals the XML name of the array's element. Requests, trip models and results are
 * tied together through these array and object fields, so a changed model class alters every
 * message that holds it.
 */
#pragma once
// The types of the trip risk-management contract (unit ApisulLog): 19 arrays
// and 88 classes. Every class is declared first (the classes refer to one
// another, SMPPontoDocumentoSMPModeloIntegracao2 to itself), then the arrays,
// the type classes (each after its base) and last the global-element
// classes.
//
// Most model classes derive from the empty BaseModeloIntegracao2; the result
// classes derive from RetornoModelo2 (error messages, transaction flag) or
// its extension RetornoMensagemModelo2 (warning and success messages), and
// SMPPontoReprogramacaoModeloIntegracao2 extends SMPPontoModeloIntegracao2
// by StatusPonto. A derived class frees its own members, then its base's.
// Properties stand in the provider's (character-code) order; numbers and
// date-times are optional, some also nillable, never required.
#include "platform/soap/data_contract.h"
#include "service_contracts/tracking/trip_risk_contract.h"

namespace quelm::service_contracts::tracking::ApisulLog {

// Classes.
class BaseModeloIntegracao;
// Has no fields of its own and derives from soap::Remotable. Fifteen classes here derive from it
// directly, and SMPPontoReprogramacaoModeloIntegracao2 through SMPPontoModeloIntegracao2, so a
// field added to it would appear in all sixteen.
class BaseModeloIntegracao2;
// Paired with the class below in the Chamada namespace, where the request classes are registered,
// not in the one that holds the trip models.
class BuscaSMPModeloIntegracao;
// Names the trip to look up by AnoSMP, NumeroSMP and IdSMP. It is the only request class of the
// Chamada namespace with an IdSMP field; the cancel and finish requests carry just the other two.
// None of the three is marked nillable.
class BuscaSMPModeloIntegracao2;
// Registered in the Chamada namespace, while the filters inside its numbered class belong to the
// Filtro.SMPPlanoViagem one, so a message of this type mixes two namespaces.
class BuscaSMPPlanoViagemModeloIntegracao;
// Holds nothing but an array of FiltroBuscaSMPPlanoViagem2, so one request can name several trips.
// Its AnoSMP and NumeroSMP values sit in the filters, not at the top level as in
// BuscaSMPModeloIntegracao2.
class BuscaSMPPlanoViagemModeloIntegracao2;
class BuscaTipoCargaModeloIntegracao;
// Carries one String, TipoCarga, exactly like BuscaTiposCargaModeloIntegracao2. The two are
// separate classes with separate XML names, so a field added to one does not reach the other.
class BuscaTipoCargaModeloIntegracao2;
// Differs from BuscaTipoCargaModeloIntegracao by a single letter in code and in XML name; check
// which of the two is meant before editing either.
class BuscaTiposCargaModeloIntegracao;
// Has the same TipoCarga field as the singular request. The difference shows in the similarly
// named results: RetornoBuscaTiposCarga2 holds an array of load types, RetornoBuscaTipoCarga2 a
// single object.
class BuscaTiposCargaModeloIntegracao2;
class CancelaSMPModeloIntegracao;
// Identifies the trip by AnoSMP (SmallInt) and NumeroSMP (Integer). FinalizaSMPModeloIntegracao2
// and FiltroBuscaSMPPlanoViagem2 have the same two fields, but the three share no base besides
// soap::Remotable and cannot stand in for one another.
class CancelaSMPModeloIntegracao2;
// Registered once, in the Integracao.Modelo namespace; the pre-registration points use it from
// there although their own classes are in the PreSMP namespace.
class Coordenada;
// Holds Latitude and Longitude as Double, both unmarked. It derives from soap::Remotable directly,
// not from the model base. ArrayOfCoordenada is used by SMPPontoModeloIntegracao2 and
// PreSMPPontoModeloIntegracao2 alike, so a change here affects trips and pre-registrations
// together.
class Coordenada2;
// Its row in the type table comes after both BuscaSMPModeloIntegracao rows, three below its
// numbered class, and not directly under it.
class FiltroBuscaSMPPlanoViagem;
// The element of ArrayOfFiltroBuscaSMPPlanoViagem: each item selects one trip by AnoSMP and
// NumeroSMP. It has no IdSMP, so a caller who knows only that value cannot express a trip-plan
// query with it.
class FiltroBuscaSMPPlanoViagem2;
class FinalizaSMPModeloIntegracao;
// Carries AnoSMP and NumeroSMP to say which trip is meant and no other data. The matching flag in
// the answer is SMPFinalizada in RetornoFinalizaSMP2.
class FinalizaSMPModeloIntegracao2;
class MotoristaModeloIntegracao;
// A driver as used by SMPModeloIntegracao2 and SMPPlanoViagemModeloIntegracao2. Of its nine fields
// only DataInclusao and IdPais are marked optional and nillable. DataInclusao is an XSDateTime and
// so an object field, unlike the plain values around it.
class MotoristaModeloIntegracao2;
// In spite of the PreSMP prefix it is registered in the Integracao.Modelo namespace, beside the
// SMP classes; only the classes of the REST.PreSMP namespace use that other name.
class PreSMPCarregamentoModeloIntegracao;
// Updates the loading of a trip that already has a number, hence AnoSMP and NumeroSMP, which
// PreSMPModeloIntegracao2 lacks. Its Pontos and Veiculos are the full SMPPonto and Veiculo arrays,
// not the PreSMP ones, and it has no driver or tracker array. Do not swap the element types
// because of the prefix.
class PreSMPCarregamentoModeloIntegracao2;
// Registered in the REST.PreSMP namespace together with the five classes its arrays lead to:
// drivers, points, point loads, trackers and vehicles.
class PreSMPModeloIntegracao;
// The pre-registration of a trip. It has no AnoSMP, NumeroSMP or IdSMP; the first two appear in
// RetornoInserePreSMP2 instead. All four of its arrays (Motoristas, Pontos, Rastreadores,
// Veiculos) use PreSMP element classes, so the objects of an SMPModeloIntegracao2 cannot be placed
// in them unchanged.
class PreSMPModeloIntegracao2;
class PreSMPMotoristaModeloIntegracao;
// Has five of the nine fields of MotoristaModeloIntegracao2. Ativo, DataInclusao, IdMotorista and
// IdPais are left out, so a copy from the full class drops them and a copy the other way has to
// supply them. The two classes are siblings under BaseModeloIntegracao2, not base and derived.
class PreSMPMotoristaModeloIntegracao2;
class PreSMPPontoCargaModeloIntegracao;
// Has four of the eight fields of SMPPontoCargaModeloIntegracao2: the texts CNPJRemetente, Projeto
// and TipoCarga and the decimal ValorCarga. The four it lacks are the numeric ones, IdEmitente,
// IdProjeto, IdSMPPonto and IdTipoCarga, so load type and project are given by text alone.
class PreSMPPontoCargaModeloIntegracao2;
class PreSMPPontoModeloIntegracao;
// A route point with 20 fields against the 23 of SMPPontoModeloIntegracao2; Documentos,
// IdPontoGeografico and IdSMPPonto are absent. Its Cargas use the PreSMP load class, but its
// Coordenadas share ArrayOfCoordenada with the full point. The fields common to both carry the
// same marks, so keep them aligned when either list changes.
class PreSMPPontoModeloIntegracao2;
class PreSMPRastreadorModeloIntegracao;
// The tracker without IdRastreador; the other five fields match RastreadorModeloIntegracao2 in
// name, type and marks. It is referenced from PreSMPModeloIntegracao2 only, since the
// pre-registration vehicle has no tracker array.
class PreSMPRastreadorModeloIntegracao2;
class PreSMPVeiculoModeloIntegracao;
// Has 23 of the 26 fields of VeiculoModeloIntegracao2: IdVeiculo, Rastreadores and VelocidadeMedia
// are missing. Autonomo, Emblemado and IdTipoClassificacao are optional and nillable here but
// unmarked there, so code that copies a vehicle into the full class must decide on a value when
// one of them is absent.
class PreSMPVeiculoModeloIntegracao2;
class RastreadorModeloIntegracao;
// A tracker, reachable by two paths: directly from SMPModeloIntegracao2.Rastreadores and from each
// vehicle's own Rastreadores. Code that gathers the trackers of a trip has to walk both arrays.
// IdTipoComunicacao is a Byte, narrower than the Integer ids beside it.
class RastreadorModeloIntegracao2;
// Its row stands apart from its numbered class in the type table, after the result classes of the
// pre-registration and re-planning operations.
class ReprogramaSMPModeloIntegracao;
// Re-plans the trip given by AnoSMP and NumeroSMP with a NomeRota and a list of points. The points
// are of the extended class with StatusPonto, so an ArrayOfSMPPontoModeloIntegracao does not fit
// the Pontos field even though its element is the base class.
class ReprogramaSMPModeloIntegracao2;
class RetornoAtualizaPreSMPCarregamento;
// Adds AnoSMP and NumeroSMP to the message lists of RetornoMensagemModelo2. The fields equal those
// of RetornoInserePreSMP2, but the two are registered in different namespaces, so they are
// distinct types on the wire as well as in code.
class RetornoAtualizaPreSMPCarregamento2;
class RetornoBuscaListaSMP;
// Holds ListaResumidaSMPs, an array of the short SMPResumidaModeloIntegracao2 and not of the full
// trip. It derives from RetornoModelo2 directly and therefore has error messages but no warning or
// success list.
class RetornoBuscaListaSMP2;
class RetornoBuscaSMP;
// Carries one whole trip in the object field SMP, the only place in these classes where
// SMPModeloIntegracao2 is a field. Being a single object, the field has an empty item name, unlike
// the array in RetornoBuscaListaSMP2.
class RetornoBuscaSMP2;
class RetornoBuscaSMPPlanoViagem;
// Returns the trip plans as the array ListaSMPPlanoViagem, which fits a request that can name
// several trips. The items hold no IdSMP, so match them to the filters by AnoSMP and NumeroSMP and
// not by position alone.
class RetornoBuscaSMPPlanoViagem2;
class RetornoBuscaTipoCarga;
// Carries a single TipoCargaModeloIntegracao2 in the object field TipoCarga. The request has a
// field of the same name that is a String, so the name alone does not tell the type.
class RetornoBuscaTipoCarga2;
class RetornoBuscaTiposCarga;
// The plural form: TiposCarga is an array of TipoCargaModeloIntegracao2, with item name
// TipoCargaModeloIntegracao. This array field gives the class an item-name entry, which the
// singular result does not need.
class RetornoBuscaTiposCarga2;
class RetornoCancelaSMP;
// Adds the Boolean SMPCancelada to RetornoModelo2. It is separate from the inherited TransacaoOk,
// and nothing in the classes ties the two together, so a caller should read both along with
// MensagensErro.
class RetornoCancelaSMP2;
class RetornoFinalizaSMP;
// Adds the Boolean SMPFinalizada next to the inherited TransacaoOk. Like the cancel result it
// derives from RetornoModelo2, so it has no MensagensAviso or MensagensSucesso to read.
class RetornoFinalizaSMP2;
class RetornoInserePontoSMP;
// Adds no fields, hence QUELM_SOAP_NO_FIELDS: all it holds is inherited, the two lists of
// RetornoMensagemModelo2 plus MensagensErro and TransacaoOk. It still needs a class of its own, as
// it is registered under its own XML name and in another namespace than its base.
class RetornoInserePontoSMP2;
// This pair alone uses the Negocio.Integracao.Modelo.Retorno namespace; the other operation
// results are in Integracao.Modelo.Retorno, without the Negocio part.
class RetornoInserePreSMP;
// Brings back AnoSMP and NumeroSMP for a pre-registered trip. There is no IdSMP, in contrast to
// RetornoInsereSMP2, so only these two values are at hand for the later loading update, which asks
// for the same two.
class RetornoInserePreSMP2;
class RetornoInsereSMP;
// Brings back all three trip keys, AnoSMP, IdSMP and NumeroSMP, in the same types that
// BuscaSMPModeloIntegracao2 takes, so they can be passed to a lookup without conversion. IdSMP is
// Int64; do not narrow it to the Integer used for NumeroSMP.
class RetornoInsereSMP2;
// Registered long after its numbered class, which has to serve as the element of the message
// arrays.
class RetornoMensagem;
// One message, a Codigo and a Mensagem text. It is the element of three lists: MensagensErro,
// MensagensAviso and MensagensSucesso. Nothing in the object says which list it came from, so keep
// that apart when messages are merged or logged.
class RetornoMensagem2;
class RetornoMensagemModelo;
// The base of the five results that answer insert, update and re-plan requests. It adds two lists
// that share the array type of the inherited MensagensErro, which makes three message lists in one
// object. It has to be defined after RetornoModelo2 and before those five.
class RetornoMensagemModelo2;
// Shares the Modelo.Retorno namespace with RetornoMensagem and RetornoMensagemModelo, apart from
// the operation results derived from them.
class RetornoModelo;
// The root of all twelve operation results: seven derive from it directly, five through
// RetornoMensagemModelo2. TransacaoOk and MensagensErro can therefore be checked the same way
// whatever the operation was. A field added here enters each of the twelve.
class RetornoModelo2;
class RetornoReprogramaSMP;
// Has the same three keys as RetornoInsereSMP2 although its request,
// ReprogramaSMPModeloIntegracao2, takes no IdSMP. Take IdSMP from the answer when it is needed
// afterwards.
class RetornoReprogramaSMP2;
class SMPModeloIntegracao;
// The full trip, with 20 fields. Four are arrays, for drivers, points, trackers and vehicles;
// points and vehicles hold further arrays, so the object is a tree several levels deep. IdRota is
// its only field marked optional and nillable; DataInicioViagem is unmarked, unlike the date-times
// of a point.
class SMPModeloIntegracao2;
class SMPPlanoViagemModeloIntegracao;
// The trip plan, a separate class from the trip and not derived from BaseModeloIntegracao2. It
// reuses the driver, point and vehicle arrays of SMPModeloIntegracao2 and adds PontosInteresse.
// TipoOperacao is a String here, while the trip has the SmallInt IdTipoOperacao, so one cannot be
// assigned to the other.
class SMPPlanoViagemModeloIntegracao2;
class SMPPlanoViagemPontoInteresseModeloIntegracao;
// Five String fields with no coordinates or number. It occurs only in PontosInteresse of the trip
// plan and is unrelated to SMPPontoModeloIntegracao2, so points of interest cannot be handled as
// route points.
class SMPPlanoViagemPontoInteresseModeloIntegracao2;
class SMPPontoCargaModeloIntegracao;
// A load at a route point, with the type given both as the number IdTipoCarga and as the text
// TipoCarga; the class does nothing to keep the two in step. ValorCarga is an XSDecimal object,
// not a Double like the coordinates, so it follows the object fields in creation and release.
class SMPPontoCargaModeloIntegracao2;
class SMPPontoDocumentoSMPModeloIntegracao;
// Its ListDocumentoSMP is an array of this same class, which makes documents a tree: a point's
// document may hold documents that hold others. The array is declared before the class is
// complete, which works only because of this forward declaration. Code that totals Valor or
// searches for a Documento has to descend and not stop at the first level.
class SMPPontoDocumentoSMPModeloIntegracao2;
class SMPPontoModeloIntegracao;
// The full route point, used by the trip, the loading update and the trip plan, so a changed field
// shows up in all three. Cargas, Coordenadas and Documentos are arrays. JanelaInicial, JanelaFinal
// and PrevisaoChegada are optional and nillable, so code must expect a point without any of them.
class SMPPontoModeloIntegracao2;
// Registered next to BuscaSMP and filter rows and not beside its numbered class, which comes
// earlier among the point classes.
class SMPPontoReprogramacaoModeloIntegracao;
// With the inherited 23 fields and its own StatusPonto it has 24. It is the element of the
// re-planning array only. As a derived class it must be defined after SMPPontoModeloIntegracao2;
// moving it up with the other re-planning class would not compile.
class SMPPontoReprogramacaoModeloIntegracao2;
class SMPResumidaModeloIntegracao;
// The short list entry of a trip, with seven fields and no arrays. It gives NumeroSMP but neither
// AnoSMP nor IdSMP, so a lookup of the full trip cannot take all its keys from this object. Frota
// and Placa are single texts here, whereas the full trip has them on each vehicle.
class SMPResumidaModeloIntegracao2;
class TipoCargaModeloIntegracao;
// Pairs the number IdTipoCarga with the text TipoCarga, the same two names and types that
// SMPPontoCargaModeloIntegracao2 has. It is used as a single object in one result and as an array
// element in the other.
class TipoCargaModeloIntegracao2;
// Stays in the Integracao.Modelo namespace, as the vehicle is shared by trip, trip plan and
// loading update; the pre-registration has its own pair.
class VeiculoModeloIntegracao;
// The widest class here, with 26 fields. Ten numbers, among them Altura, Capacidade and IdCor, and
// also VelocidadeMedia are optional and nillable, so an absent value must be kept apart from zero.
// IdVeiculo and IdTipoClassificacao are unmarked. Rastreadores nests the vehicle's trackers inside
// it, next to the trip's own list.
class VeiculoModeloIntegracao2;

// Arrays.
QUELM_SOAP_OBJECT_ARRAY(ArrayOfFiltroBuscaSMPPlanoViagem, FiltroBuscaSMPPlanoViagem2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfRetornoMensagem, RetornoMensagem2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfPreSMPPontoModeloIntegracao, PreSMPPontoModeloIntegracao2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfPreSMPVeiculoModeloIntegracao, PreSMPVeiculoModeloIntegracao2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfPreSMPRastreadorModeloIntegracao, PreSMPRastreadorModeloIntegracao2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfPreSMPMotoristaModeloIntegracao, PreSMPMotoristaModeloIntegracao2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfPreSMPPontoCargaModeloIntegracao, PreSMPPontoCargaModeloIntegracao2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfSMPPlanoViagemModeloIntegracao, SMPPlanoViagemModeloIntegracao2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfSMPPlanoViagemPontoInteresseModeloIntegracao, SMPPlanoViagemPontoInteresseModeloIntegracao2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfSMPResumidaModeloIntegracao, SMPResumidaModeloIntegracao2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfTipoCargaModeloIntegracao, TipoCargaModeloIntegracao2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfSMPPontoReprogramacaoModeloIntegracao, SMPPontoReprogramacaoModeloIntegracao2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfMotoristaModeloIntegracao, MotoristaModeloIntegracao2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfSMPPontoModeloIntegracao, SMPPontoModeloIntegracao2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfVeiculoModeloIntegracao, VeiculoModeloIntegracao2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfRastreadorModeloIntegracao, RastreadorModeloIntegracao2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfSMPPontoCargaModeloIntegracao, SMPPontoCargaModeloIntegracao2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfSMPPontoDocumentoSMPModeloIntegracao, SMPPontoDocumentoSMPModeloIntegracao2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfCoordenada, Coordenada2)

// Type classes.
#define APISULLOG_FIELDS_BuscaTiposCargaModeloIntegracao2(X) \
    X(VALUE, TipoCarga, soap::String, soap::kNoMark, "")
QUELM_SOAP_CLASS(BuscaTiposCargaModeloIntegracao2, soap::Remotable, APISULLOG_FIELDS_BuscaTiposCargaModeloIntegracao2)

#define APISULLOG_FIELDS_FinalizaSMPModeloIntegracao2(X)  \
    X(VALUE, AnoSMP, soap::SmallInt, soap::kNoMark, "")   \
    X(VALUE, NumeroSMP, soap::Integer, soap::kNoMark, "")
QUELM_SOAP_CLASS(FinalizaSMPModeloIntegracao2, soap::Remotable, APISULLOG_FIELDS_FinalizaSMPModeloIntegracao2)

#define APISULLOG_FIELDS_BuscaTipoCargaModeloIntegracao2(X) \
    X(VALUE, TipoCarga, soap::String, soap::kNoMark, "")
QUELM_SOAP_CLASS(BuscaTipoCargaModeloIntegracao2, soap::Remotable, APISULLOG_FIELDS_BuscaTipoCargaModeloIntegracao2)

#define APISULLOG_FIELDS_CancelaSMPModeloIntegracao2(X)   \
    X(VALUE, AnoSMP, soap::SmallInt, soap::kNoMark, "")   \
    X(VALUE, NumeroSMP, soap::Integer, soap::kNoMark, "")
QUELM_SOAP_CLASS(CancelaSMPModeloIntegracao2, soap::Remotable, APISULLOG_FIELDS_CancelaSMPModeloIntegracao2)

#define APISULLOG_FIELDS_BuscaSMPPlanoViagemModeloIntegracao2(X)                                                  \
    X(OBJECTS, BuscaSMPPlanoViagem, ArrayOfFiltroBuscaSMPPlanoViagem, soap::kNoMark, "FiltroBuscaSMPPlanoViagem")
QUELM_SOAP_CLASS(BuscaSMPPlanoViagemModeloIntegracao2, soap::Remotable, APISULLOG_FIELDS_BuscaSMPPlanoViagemModeloIntegracao2)

#define APISULLOG_FIELDS_BuscaSMPModeloIntegracao2(X)     \
    X(VALUE, AnoSMP, soap::SmallInt, soap::kNoMark, "")   \
    X(VALUE, IdSMP, soap::Int64, soap::kNoMark, "")       \
    X(VALUE, NumeroSMP, soap::Integer, soap::kNoMark, "")
QUELM_SOAP_CLASS(BuscaSMPModeloIntegracao2, soap::Remotable, APISULLOG_FIELDS_BuscaSMPModeloIntegracao2)

#define APISULLOG_FIELDS_FiltroBuscaSMPPlanoViagem2(X)    \
    X(VALUE, AnoSMP, soap::SmallInt, soap::kNoMark, "")   \
    X(VALUE, NumeroSMP, soap::Integer, soap::kNoMark, "")
QUELM_SOAP_CLASS(FiltroBuscaSMPPlanoViagem2, soap::Remotable, APISULLOG_FIELDS_FiltroBuscaSMPPlanoViagem2)

#define APISULLOG_FIELDS_RetornoMensagem2(X)            \
    X(VALUE, Codigo, soap::Integer, soap::kNoMark, "")  \
    X(VALUE, Mensagem, soap::String, soap::kNoMark, "")
QUELM_SOAP_CLASS(RetornoMensagem2, soap::Remotable, APISULLOG_FIELDS_RetornoMensagem2)

#define APISULLOG_FIELDS_RetornoModelo2(X)                                              \
    X(OBJECTS, MensagensErro, ArrayOfRetornoMensagem, soap::kNoMark, "RetornoMensagem") \
    X(VALUE, TransacaoOk, soap::Boolean, soap::kNoMark, "")
QUELM_SOAP_CLASS(RetornoModelo2, soap::Remotable, APISULLOG_FIELDS_RetornoModelo2)

#define APISULLOG_FIELDS_RetornoMensagemModelo2(X)                                         \
    X(OBJECTS, MensagensAviso, ArrayOfRetornoMensagem, soap::kNoMark, "RetornoMensagem")   \
    X(OBJECTS, MensagensSucesso, ArrayOfRetornoMensagem, soap::kNoMark, "RetornoMensagem")
QUELM_SOAP_CLASS(RetornoMensagemModelo2, RetornoModelo2, APISULLOG_FIELDS_RetornoMensagemModelo2)

#define APISULLOG_FIELDS_RetornoInserePreSMP2(X)          \
    X(VALUE, AnoSMP, soap::SmallInt, soap::kNoMark, "")   \
    X(VALUE, NumeroSMP, soap::Integer, soap::kNoMark, "")
QUELM_SOAP_CLASS(RetornoInserePreSMP2, RetornoMensagemModelo2, APISULLOG_FIELDS_RetornoInserePreSMP2)

#define APISULLOG_FIELDS_RetornoReprogramaSMP2(X)         \
    X(VALUE, AnoSMP, soap::SmallInt, soap::kNoMark, "")   \
    X(VALUE, IdSMP, soap::Int64, soap::kNoMark, "")       \
    X(VALUE, NumeroSMP, soap::Integer, soap::kNoMark, "")
QUELM_SOAP_CLASS(RetornoReprogramaSMP2, RetornoMensagemModelo2, APISULLOG_FIELDS_RetornoReprogramaSMP2)

#define APISULLOG_FIELDS_RetornoAtualizaPreSMPCarregamento2(X) \
    X(VALUE, AnoSMP, soap::SmallInt, soap::kNoMark, "")        \
    X(VALUE, NumeroSMP, soap::Integer, soap::kNoMark, "")
QUELM_SOAP_CLASS(RetornoAtualizaPreSMPCarregamento2, RetornoMensagemModelo2, APISULLOG_FIELDS_RetornoAtualizaPreSMPCarregamento2)

#define APISULLOG_FIELDS_RetornoFinalizaSMP2(X)               \
    X(VALUE, SMPFinalizada, soap::Boolean, soap::kNoMark, "")
QUELM_SOAP_CLASS(RetornoFinalizaSMP2, RetornoModelo2, APISULLOG_FIELDS_RetornoFinalizaSMP2)

QUELM_SOAP_CLASS(RetornoInserePontoSMP2, RetornoMensagemModelo2, QUELM_SOAP_NO_FIELDS)

#define APISULLOG_FIELDS_RetornoBuscaTiposCarga2(X)                                                      \
    X(OBJECTS, TiposCarga, ArrayOfTipoCargaModeloIntegracao, soap::kNoMark, "TipoCargaModeloIntegracao")
QUELM_SOAP_CLASS(RetornoBuscaTiposCarga2, RetornoModelo2, APISULLOG_FIELDS_RetornoBuscaTiposCarga2)

#define APISULLOG_FIELDS_RetornoBuscaSMPPlanoViagem2(X)                                                                     \
    X(OBJECTS, ListaSMPPlanoViagem, ArrayOfSMPPlanoViagemModeloIntegracao, soap::kNoMark, "SMPPlanoViagemModeloIntegracao")
QUELM_SOAP_CLASS(RetornoBuscaSMPPlanoViagem2, RetornoModelo2, APISULLOG_FIELDS_RetornoBuscaSMPPlanoViagem2)

#define APISULLOG_FIELDS_RetornoBuscaTipoCarga2(X)                      \
    X(OBJECT, TipoCarga, TipoCargaModeloIntegracao2, soap::kNoMark, "")
QUELM_SOAP_CLASS(RetornoBuscaTipoCarga2, RetornoModelo2, APISULLOG_FIELDS_RetornoBuscaTipoCarga2)

#define APISULLOG_FIELDS_RetornoCancelaSMP2(X)               \
    X(VALUE, SMPCancelada, soap::Boolean, soap::kNoMark, "")
QUELM_SOAP_CLASS(RetornoCancelaSMP2, RetornoModelo2, APISULLOG_FIELDS_RetornoCancelaSMP2)

#define APISULLOG_FIELDS_RetornoInsereSMP2(X)             \
    X(VALUE, AnoSMP, soap::SmallInt, soap::kNoMark, "")   \
    X(VALUE, IdSMP, soap::Int64, soap::kNoMark, "")       \
    X(VALUE, NumeroSMP, soap::Integer, soap::kNoMark, "")
QUELM_SOAP_CLASS(RetornoInsereSMP2, RetornoMensagemModelo2, APISULLOG_FIELDS_RetornoInsereSMP2)

#define APISULLOG_FIELDS_RetornoBuscaListaSMP2(X)                                                                   \
    X(OBJECTS, ListaResumidaSMPs, ArrayOfSMPResumidaModeloIntegracao, soap::kNoMark, "SMPResumidaModeloIntegracao")
QUELM_SOAP_CLASS(RetornoBuscaListaSMP2, RetornoModelo2, APISULLOG_FIELDS_RetornoBuscaListaSMP2)

#define APISULLOG_FIELDS_RetornoBuscaSMP2(X)                \
    X(OBJECT, SMP, SMPModeloIntegracao2, soap::kNoMark, "")
QUELM_SOAP_CLASS(RetornoBuscaSMP2, RetornoModelo2, APISULLOG_FIELDS_RetornoBuscaSMP2)

QUELM_SOAP_CLASS(BaseModeloIntegracao2, soap::Remotable, QUELM_SOAP_NO_FIELDS)

#define APISULLOG_FIELDS_SMPModeloIntegracao2(X)                                                             \
    X(VALUE, AnoSMP, soap::SmallInt, soap::kNoMark, "")                                                      \
    X(VALUE, CNPJEmbarcador, soap::String, soap::kNoMark, "")                                                \
    X(VALUE, CNPJTransportadora, soap::String, soap::kNoMark, "")                                            \
    X(OBJECT, DataInicioViagem, soap::XSDateTime, soap::kNoMark, "")                                         \
    X(VALUE, DocumentoControle, soap::String, soap::kNoMark, "")                                             \
    X(VALUE, IdEmitenteEmbarcador, soap::Integer, soap::kNoMark, "")                                         \
    X(VALUE, IdEmitenteTransportadora, soap::Integer, soap::kNoMark, "")                                     \
    X(VALUE, IdRota, soap::Integer, soap::kOptional | soap::kNillable, "")                                   \
    X(VALUE, IdSMP, soap::Int64, soap::kNoMark, "")                                                          \
    X(VALUE, IdTipoOperacao, soap::SmallInt, soap::kNoMark, "")                                              \
    X(VALUE, Manifesto, soap::String, soap::kNoMark, "")                                                     \
    X(OBJECTS, Motoristas, ArrayOfMotoristaModeloIntegracao, soap::kNoMark, "MotoristaModeloIntegracao")     \
    X(VALUE, NomeRota, soap::String, soap::kNoMark, "")                                                      \
    X(VALUE, NomeSolicitante, soap::String, soap::kNoMark, "")                                               \
    X(VALUE, NumeroSMP, soap::Integer, soap::kNoMark, "")                                                    \
    X(VALUE, Observacao, soap::String, soap::kNoMark, "")                                                    \
    X(OBJECTS, Pontos, ArrayOfSMPPontoModeloIntegracao, soap::kNoMark, "SMPPontoModeloIntegracao")           \
    X(OBJECTS, Rastreadores, ArrayOfRastreadorModeloIntegracao, soap::kNoMark, "RastreadorModeloIntegracao") \
    X(VALUE, Status, soap::String, soap::kNoMark, "")                                                        \
    X(OBJECTS, Veiculos, ArrayOfVeiculoModeloIntegracao, soap::kNoMark, "VeiculoModeloIntegracao")
QUELM_SOAP_CLASS(SMPModeloIntegracao2, BaseModeloIntegracao2, APISULLOG_FIELDS_SMPModeloIntegracao2)

#define APISULLOG_FIELDS_ReprogramaSMPModeloIntegracao2(X)                                                                   \
    X(VALUE, AnoSMP, soap::SmallInt, soap::kNoMark, "")                                                                      \
    X(VALUE, NomeRota, soap::String, soap::kNoMark, "")                                                                      \
    X(VALUE, NumeroSMP, soap::Integer, soap::kNoMark, "")                                                                    \
    X(OBJECTS, Pontos, ArrayOfSMPPontoReprogramacaoModeloIntegracao, soap::kNoMark, "SMPPontoReprogramacaoModeloIntegracao")
QUELM_SOAP_CLASS(ReprogramaSMPModeloIntegracao2, BaseModeloIntegracao2, APISULLOG_FIELDS_ReprogramaSMPModeloIntegracao2)

#define APISULLOG_FIELDS_SMPResumidaModeloIntegracao2(X)             \
    X(VALUE, CNPJTransportadora, soap::String, soap::kNoMark, "")    \
    X(OBJECT, DataInicioViagem, soap::XSDateTime, soap::kNoMark, "") \
    X(VALUE, DocumentoControle, soap::String, soap::kNoMark, "")     \
    X(VALUE, Frota, soap::String, soap::kNoMark, "")                 \
    X(VALUE, NumeroSMP, soap::Integer, soap::kNoMark, "")            \
    X(VALUE, Placa, soap::String, soap::kNoMark, "")                 \
    X(VALUE, Status, soap::String, soap::kNoMark, "")
QUELM_SOAP_CLASS(SMPResumidaModeloIntegracao2, soap::Remotable, APISULLOG_FIELDS_SMPResumidaModeloIntegracao2)

#define APISULLOG_FIELDS_TipoCargaModeloIntegracao2(X)      \
    X(VALUE, IdTipoCarga, soap::Integer, soap::kNoMark, "") \
    X(VALUE, TipoCarga, soap::String, soap::kNoMark, "")
QUELM_SOAP_CLASS(TipoCargaModeloIntegracao2, soap::Remotable, APISULLOG_FIELDS_TipoCargaModeloIntegracao2)

#define APISULLOG_FIELDS_SMPPlanoViagemPontoInteresseModeloIntegracao2(X) \
    X(VALUE, Cidade, soap::String, soap::kNoMark, "")                     \
    X(VALUE, Endereco, soap::String, soap::kNoMark, "")                   \
    X(VALUE, Identificador, soap::String, soap::kNoMark, "")              \
    X(VALUE, Tipo, soap::String, soap::kNoMark, "")                       \
    X(VALUE, UF, soap::String, soap::kNoMark, "")
QUELM_SOAP_CLASS(SMPPlanoViagemPontoInteresseModeloIntegracao2, soap::Remotable, APISULLOG_FIELDS_SMPPlanoViagemPontoInteresseModeloIntegracao2)

#define APISULLOG_FIELDS_PreSMPCarregamentoModeloIntegracao2(X)                                    \
    X(VALUE, AnoSMP, soap::SmallInt, soap::kNoMark, "")                                            \
    X(VALUE, CNPJEmbarcador, soap::String, soap::kNoMark, "")                                      \
    X(VALUE, CNPJTransportadora, soap::String, soap::kNoMark, "")                                  \
    X(OBJECT, DataInicioCarregamento, soap::XSDateTime, soap::kNoMark, "")                         \
    X(VALUE, DocumentoControle, soap::String, soap::kNoMark, "")                                   \
    X(VALUE, IdTipoOperacao, soap::SmallInt, soap::kNoMark, "")                                    \
    X(VALUE, NumeroSMP, soap::Integer, soap::kNoMark, "")                                          \
    X(OBJECTS, Pontos, ArrayOfSMPPontoModeloIntegracao, soap::kNoMark, "SMPPontoModeloIntegracao") \
    X(OBJECTS, Veiculos, ArrayOfVeiculoModeloIntegracao, soap::kNoMark, "VeiculoModeloIntegracao")
QUELM_SOAP_CLASS(PreSMPCarregamentoModeloIntegracao2, BaseModeloIntegracao2, APISULLOG_FIELDS_PreSMPCarregamentoModeloIntegracao2)

#define APISULLOG_FIELDS_SMPPlanoViagemModeloIntegracao2(X)                                                                                         \
    X(VALUE, AnoSMP, soap::SmallInt, soap::kNoMark, "")                                                                                             \
    X(VALUE, DescricaoRota, soap::String, soap::kNoMark, "")                                                                                        \
    X(VALUE, DocumentoControle, soap::String, soap::kNoMark, "")                                                                                    \
    X(VALUE, Embarcador, soap::String, soap::kNoMark, "")                                                                                           \
    X(VALUE, LocalizacaoDestino, soap::String, soap::kNoMark, "")                                                                                   \
    X(VALUE, LocalizacaoOrigem, soap::String, soap::kNoMark, "")                                                                                    \
    X(OBJECTS, Motoristas, ArrayOfMotoristaModeloIntegracao, soap::kNoMark, "MotoristaModeloIntegracao")                                            \
    X(VALUE, NumeroSMP, soap::Integer, soap::kNoMark, "")                                                                                           \
    X(VALUE, ObservacaoSMP, soap::String, soap::kNoMark, "")                                                                                        \
    X(VALUE, OrientacoesGerais, soap::String, soap::kNoMark, "")                                                                                    \
    X(OBJECTS, Pontos, ArrayOfSMPPontoModeloIntegracao, soap::kNoMark, "SMPPontoModeloIntegracao")                                                  \
    X(OBJECTS, PontosInteresse, ArrayOfSMPPlanoViagemPontoInteresseModeloIntegracao, soap::kNoMark, "SMPPlanoViagemPontoInteresseModeloIntegracao") \
    X(OBJECT, PrevisaoChegada, soap::XSDateTime, soap::kNoMark, "")                                                                                 \
    X(OBJECT, PrevisaoInicio, soap::XSDateTime, soap::kNoMark, "")                                                                                  \
    X(VALUE, TipoOperacao, soap::String, soap::kNoMark, "")                                                                                         \
    X(VALUE, Transportador, soap::String, soap::kNoMark, "")                                                                                        \
    X(OBJECTS, Veiculos, ArrayOfVeiculoModeloIntegracao, soap::kNoMark, "VeiculoModeloIntegracao")
QUELM_SOAP_CLASS(SMPPlanoViagemModeloIntegracao2, soap::Remotable, APISULLOG_FIELDS_SMPPlanoViagemModeloIntegracao2)

#define APISULLOG_FIELDS_SMPPontoCargaModeloIntegracao2(X)    \
    X(VALUE, CNPJRemetente, soap::String, soap::kNoMark, "")  \
    X(VALUE, IdEmitente, soap::Integer, soap::kNoMark, "")    \
    X(VALUE, IdProjeto, soap::Integer, soap::kNoMark, "")     \
    X(VALUE, IdSMPPonto, soap::Int64, soap::kNoMark, "")      \
    X(VALUE, IdTipoCarga, soap::Integer, soap::kNoMark, "")   \
    X(VALUE, Projeto, soap::String, soap::kNoMark, "")        \
    X(VALUE, TipoCarga, soap::String, soap::kNoMark, "")      \
    X(OBJECT, ValorCarga, soap::XSDecimal, soap::kNoMark, "")
QUELM_SOAP_CLASS(SMPPontoCargaModeloIntegracao2, BaseModeloIntegracao2, APISULLOG_FIELDS_SMPPontoCargaModeloIntegracao2)

#define APISULLOG_FIELDS_Coordenada2(X)                  \
    X(VALUE, Latitude, soap::Double, soap::kNoMark, "")  \
    X(VALUE, Longitude, soap::Double, soap::kNoMark, "")
QUELM_SOAP_CLASS(Coordenada2, soap::Remotable, APISULLOG_FIELDS_Coordenada2)

#define APISULLOG_FIELDS_MotoristaModeloIntegracao2(X)                               \
    X(VALUE, Ativo, soap::Boolean, soap::kNoMark, "")                                \
    X(OBJECT, DataInclusao, soap::XSDateTime, soap::kOptional | soap::kNillable, "") \
    X(VALUE, IdMotorista, soap::Integer, soap::kNoMark, "")                          \
    X(VALUE, IdPais, soap::Integer, soap::kOptional | soap::kNillable, "")           \
    X(VALUE, IdTipoDocumento, soap::SmallInt, soap::kNoMark, "")                     \
    X(VALUE, IdTipoMotorista, soap::SmallInt, soap::kNoMark, "")                     \
    X(VALUE, Nome, soap::String, soap::kNoMark, "")                                  \
    X(VALUE, NumeroDocumento, soap::String, soap::kNoMark, "")                       \
    X(VALUE, Sobrenome, soap::String, soap::kNoMark, "")
QUELM_SOAP_CLASS(MotoristaModeloIntegracao2, BaseModeloIntegracao2, APISULLOG_FIELDS_MotoristaModeloIntegracao2)

#define APISULLOG_FIELDS_RastreadorModeloIntegracao2(X)          \
    X(VALUE, EmitenteCNPJ, soap::String, soap::kNoMark, "")      \
    X(VALUE, EquipamentoMovel, soap::Boolean, soap::kNoMark, "") \
    X(VALUE, IdFabricante, soap::Integer, soap::kNoMark, "")     \
    X(VALUE, IdRastreador, soap::Integer, soap::kNoMark, "")     \
    X(VALUE, IdTipoComunicacao, soap::Byte, soap::kNoMark, "")   \
    X(VALUE, Numero, soap::String, soap::kNoMark, "")
QUELM_SOAP_CLASS(RastreadorModeloIntegracao2, BaseModeloIntegracao2, APISULLOG_FIELDS_RastreadorModeloIntegracao2)

#define APISULLOG_FIELDS_VeiculoModeloIntegracao2(X)                                                         \
    X(VALUE, ANTT, soap::String, soap::kNoMark, "")                                                          \
    X(VALUE, Altura, soap::Integer, soap::kOptional | soap::kNillable, "")                                   \
    X(VALUE, AnoFabricacao, soap::SmallInt, soap::kOptional | soap::kNillable, "")                           \
    X(VALUE, AnoModelo, soap::SmallInt, soap::kOptional | soap::kNillable, "")                               \
    X(VALUE, Autonomo, soap::Boolean, soap::kNoMark, "")                                                     \
    X(VALUE, Capacidade, soap::Integer, soap::kOptional | soap::kNillable, "")                               \
    X(VALUE, Chassi, soap::String, soap::kNoMark, "")                                                        \
    X(VALUE, Emblemado, soap::Boolean, soap::kNoMark, "")                                                    \
    X(VALUE, EmitenteCNPJ, soap::String, soap::kNoMark, "")                                                  \
    X(VALUE, Frota, soap::String, soap::kNoMark, "")                                                         \
    X(VALUE, IdCor, soap::SmallInt, soap::kOptional | soap::kNillable, "")                                   \
    X(VALUE, IdPerfil, soap::SmallInt, soap::kOptional | soap::kNillable, "")                                \
    X(VALUE, IdTipoClassificacao, soap::SmallInt, soap::kNoMark, "")                                         \
    X(VALUE, IdTipoCombustivel, soap::SmallInt, soap::kOptional | soap::kNillable, "")                       \
    X(VALUE, IdTipoFaturamento, soap::Byte, soap::kOptional | soap::kNillable, "")                           \
    X(VALUE, IdVeiculo, soap::Integer, soap::kNoMark, "")                                                    \
    X(VALUE, Largura, soap::Integer, soap::kOptional | soap::kNillable, "")                                  \
    X(VALUE, Marca, soap::String, soap::kNoMark, "")                                                         \
    X(VALUE, Modelo, soap::String, soap::kNoMark, "")                                                        \
    X(VALUE, Observacao, soap::String, soap::kNoMark, "")                                                    \
    X(VALUE, Placa, soap::String, soap::kNoMark, "")                                                         \
    X(VALUE, Profundidade, soap::Integer, soap::kOptional | soap::kNillable, "")                             \
    X(OBJECTS, Rastreadores, ArrayOfRastreadorModeloIntegracao, soap::kNoMark, "RastreadorModeloIntegracao") \
    X(VALUE, Renavam, soap::String, soap::kNoMark, "")                                                       \
    X(VALUE, TipoVeiculo, soap::String, soap::kNoMark, "")                                                   \
    X(VALUE, VelocidadeMedia, soap::SmallInt, soap::kOptional | soap::kNillable, "")
QUELM_SOAP_CLASS(VeiculoModeloIntegracao2, BaseModeloIntegracao2, APISULLOG_FIELDS_VeiculoModeloIntegracao2)

#define APISULLOG_FIELDS_SMPPontoDocumentoSMPModeloIntegracao2(X)                                                                    \
    X(VALUE, Documento, soap::String, soap::kNoMark, "")                                                                             \
    X(VALUE, IdTipoDocumentoSMP, soap::Byte, soap::kNoMark, "")                                                                      \
    X(OBJECTS, ListDocumentoSMP, ArrayOfSMPPontoDocumentoSMPModeloIntegracao, soap::kNoMark, "SMPPontoDocumentoSMPModeloIntegracao") \
    X(OBJECT, Valor, soap::XSDecimal, soap::kNoMark, "")
QUELM_SOAP_CLASS(SMPPontoDocumentoSMPModeloIntegracao2, BaseModeloIntegracao2, APISULLOG_FIELDS_SMPPontoDocumentoSMPModeloIntegracao2)

#define APISULLOG_FIELDS_SMPPontoModeloIntegracao2(X)                                                                          \
    X(VALUE, Apelido, soap::String, soap::kNoMark, "")                                                                         \
    X(VALUE, ApelidoRota, soap::String, soap::kNoMark, "")                                                                     \
    X(VALUE, CEP, soap::String, soap::kNoMark, "")                                                                             \
    X(VALUE, CNPJ, soap::String, soap::kNoMark, "")                                                                            \
    X(OBJECTS, Cargas, ArrayOfSMPPontoCargaModeloIntegracao, soap::kNoMark, "SMPPontoCargaModeloIntegracao")                   \
    X(VALUE, Cidade, soap::String, soap::kNoMark, "")                                                                          \
    X(VALUE, CodigoIBGECidade, soap::Integer, soap::kOptional | soap::kNillable, "")                                           \
    X(OBJECTS, Coordenadas, ArrayOfCoordenada, soap::kNoMark, "Coordenada")                                                    \
    X(OBJECTS, Documentos, ArrayOfSMPPontoDocumentoSMPModeloIntegracao, soap::kNoMark, "SMPPontoDocumentoSMPModeloIntegracao") \
    X(VALUE, Endereco, soap::String, soap::kNoMark, "")                                                                        \
    X(VALUE, Estado, soap::String, soap::kNoMark, "")                                                                          \
    X(VALUE, IdPontoGeografico, soap::Integer, soap::kOptional | soap::kNillable, "")                                          \
    X(VALUE, IdSMPPonto, soap::Int64, soap::kNoMark, "")                                                                       \
    X(VALUE, IdTipoPontoSMP, soap::Byte, soap::kNoMark, "")                                                                    \
    X(VALUE, Identificador, soap::String, soap::kNoMark, "")                                                                   \
    X(OBJECT, JanelaFinal, soap::XSDateTime, soap::kOptional | soap::kNillable, "")                                            \
    X(OBJECT, JanelaInicial, soap::XSDateTime, soap::kOptional | soap::kNillable, "")                                          \
    X(VALUE, NomeRota, soap::String, soap::kNoMark, "")                                                                        \
    X(VALUE, Pais, soap::String, soap::kNoMark, "")                                                                            \
    X(OBJECT, PrevisaoChegada, soap::XSDateTime, soap::kOptional | soap::kNillable, "")                                        \
    X(VALUE, Raio, soap::Integer, soap::kOptional | soap::kNillable, "")                                                       \
    X(VALUE, Telefone, soap::String, soap::kNoMark, "")                                                                        \
    X(VALUE, TempoPermanencia, soap::Integer, soap::kOptional | soap::kNillable, "")
QUELM_SOAP_CLASS(SMPPontoModeloIntegracao2, BaseModeloIntegracao2, APISULLOG_FIELDS_SMPPontoModeloIntegracao2)

#define APISULLOG_FIELDS_SMPPontoReprogramacaoModeloIntegracao2(X) \
    X(VALUE, StatusPonto, soap::Integer, soap::kNoMark, "")
QUELM_SOAP_CLASS(SMPPontoReprogramacaoModeloIntegracao2, SMPPontoModeloIntegracao2, APISULLOG_FIELDS_SMPPontoReprogramacaoModeloIntegracao2)

#define APISULLOG_FIELDS_PreSMPModeloIntegracao2(X)                                                                      \
    X(VALUE, CNPJEmbarcador, soap::String, soap::kNoMark, "")                                                            \
    X(VALUE, CNPJTransportadora, soap::String, soap::kNoMark, "")                                                        \
    X(OBJECT, DataInicioViagem, soap::XSDateTime, soap::kNoMark, "")                                                     \
    X(VALUE, DocumentoControle, soap::String, soap::kNoMark, "")                                                         \
    X(VALUE, IdTipoOperacao, soap::SmallInt, soap::kNoMark, "")                                                          \
    X(OBJECTS, Motoristas, ArrayOfPreSMPMotoristaModeloIntegracao, soap::kNoMark, "PreSMPMotoristaModeloIntegracao")     \
    X(VALUE, NomeRota, soap::String, soap::kNoMark, "")                                                                  \
    X(VALUE, Observacao, soap::String, soap::kNoMark, "")                                                                \
    X(OBJECTS, Pontos, ArrayOfPreSMPPontoModeloIntegracao, soap::kNoMark, "PreSMPPontoModeloIntegracao")                 \
    X(OBJECTS, Rastreadores, ArrayOfPreSMPRastreadorModeloIntegracao, soap::kNoMark, "PreSMPRastreadorModeloIntegracao") \
    X(OBJECTS, Veiculos, ArrayOfPreSMPVeiculoModeloIntegracao, soap::kNoMark, "PreSMPVeiculoModeloIntegracao")
QUELM_SOAP_CLASS(PreSMPModeloIntegracao2, BaseModeloIntegracao2, APISULLOG_FIELDS_PreSMPModeloIntegracao2)

#define APISULLOG_FIELDS_PreSMPMotoristaModeloIntegracao2(X)     \
    X(VALUE, IdTipoDocumento, soap::SmallInt, soap::kNoMark, "") \
    X(VALUE, IdTipoMotorista, soap::SmallInt, soap::kNoMark, "") \
    X(VALUE, Nome, soap::String, soap::kNoMark, "")              \
    X(VALUE, NumeroDocumento, soap::String, soap::kNoMark, "")   \
    X(VALUE, Sobrenome, soap::String, soap::kNoMark, "")
QUELM_SOAP_CLASS(PreSMPMotoristaModeloIntegracao2, BaseModeloIntegracao2, APISULLOG_FIELDS_PreSMPMotoristaModeloIntegracao2)

#define APISULLOG_FIELDS_PreSMPPontoCargaModeloIntegracao2(X) \
    X(VALUE, CNPJRemetente, soap::String, soap::kNoMark, "")  \
    X(VALUE, Projeto, soap::String, soap::kNoMark, "")        \
    X(VALUE, TipoCarga, soap::String, soap::kNoMark, "")      \
    X(OBJECT, ValorCarga, soap::XSDecimal, soap::kNoMark, "")
QUELM_SOAP_CLASS(PreSMPPontoCargaModeloIntegracao2, BaseModeloIntegracao2, APISULLOG_FIELDS_PreSMPPontoCargaModeloIntegracao2)

#define APISULLOG_FIELDS_PreSMPVeiculoModeloIntegracao2(X)                               \
    X(VALUE, ANTT, soap::String, soap::kNoMark, "")                                      \
    X(VALUE, Altura, soap::Integer, soap::kOptional | soap::kNillable, "")               \
    X(VALUE, AnoFabricacao, soap::SmallInt, soap::kOptional | soap::kNillable, "")       \
    X(VALUE, AnoModelo, soap::SmallInt, soap::kOptional | soap::kNillable, "")           \
    X(VALUE, Autonomo, soap::Boolean, soap::kOptional | soap::kNillable, "")             \
    X(VALUE, Capacidade, soap::Integer, soap::kOptional | soap::kNillable, "")           \
    X(VALUE, Chassi, soap::String, soap::kNoMark, "")                                    \
    X(VALUE, Emblemado, soap::Boolean, soap::kOptional | soap::kNillable, "")            \
    X(VALUE, EmitenteCNPJ, soap::String, soap::kNoMark, "")                              \
    X(VALUE, Frota, soap::String, soap::kNoMark, "")                                     \
    X(VALUE, IdCor, soap::SmallInt, soap::kOptional | soap::kNillable, "")               \
    X(VALUE, IdPerfil, soap::SmallInt, soap::kOptional | soap::kNillable, "")            \
    X(VALUE, IdTipoClassificacao, soap::SmallInt, soap::kOptional | soap::kNillable, "") \
    X(VALUE, IdTipoCombustivel, soap::SmallInt, soap::kOptional | soap::kNillable, "")   \
    X(VALUE, IdTipoFaturamento, soap::Byte, soap::kOptional | soap::kNillable, "")       \
    X(VALUE, Largura, soap::Integer, soap::kOptional | soap::kNillable, "")              \
    X(VALUE, Marca, soap::String, soap::kNoMark, "")                                     \
    X(VALUE, Modelo, soap::String, soap::kNoMark, "")                                    \
    X(VALUE, Observacao, soap::String, soap::kNoMark, "")                                \
    X(VALUE, Placa, soap::String, soap::kNoMark, "")                                     \
    X(VALUE, Profundidade, soap::Integer, soap::kOptional | soap::kNillable, "")         \
    X(VALUE, Renavam, soap::String, soap::kNoMark, "")                                   \
    X(VALUE, TipoVeiculo, soap::String, soap::kNoMark, "")
QUELM_SOAP_CLASS(PreSMPVeiculoModeloIntegracao2, BaseModeloIntegracao2, APISULLOG_FIELDS_PreSMPVeiculoModeloIntegracao2)

#define APISULLOG_FIELDS_PreSMPRastreadorModeloIntegracao2(X)    \
    X(VALUE, EmitenteCNPJ, soap::String, soap::kNoMark, "")      \
    X(VALUE, EquipamentoMovel, soap::Boolean, soap::kNoMark, "") \
    X(VALUE, IdFabricante, soap::Integer, soap::kNoMark, "")     \
    X(VALUE, IdTipoComunicacao, soap::Byte, soap::kNoMark, "")   \
    X(VALUE, Numero, soap::String, soap::kNoMark, "")
QUELM_SOAP_CLASS(PreSMPRastreadorModeloIntegracao2, BaseModeloIntegracao2, APISULLOG_FIELDS_PreSMPRastreadorModeloIntegracao2)

#define APISULLOG_FIELDS_PreSMPPontoModeloIntegracao2(X)                                                           \
    X(VALUE, Apelido, soap::String, soap::kNoMark, "")                                                             \
    X(VALUE, ApelidoRota, soap::String, soap::kNoMark, "")                                                         \
    X(VALUE, CEP, soap::String, soap::kNoMark, "")                                                                 \
    X(VALUE, CNPJ, soap::String, soap::kNoMark, "")                                                                \
    X(OBJECTS, Cargas, ArrayOfPreSMPPontoCargaModeloIntegracao, soap::kNoMark, "PreSMPPontoCargaModeloIntegracao") \
    X(VALUE, Cidade, soap::String, soap::kNoMark, "")                                                              \
    X(VALUE, CodigoIBGECidade, soap::Integer, soap::kOptional | soap::kNillable, "")                               \
    X(OBJECTS, Coordenadas, ArrayOfCoordenada, soap::kNoMark, "Coordenada")                                        \
    X(VALUE, Endereco, soap::String, soap::kNoMark, "")                                                            \
    X(VALUE, Estado, soap::String, soap::kNoMark, "")                                                              \
    X(VALUE, IdTipoPontoSMP, soap::Byte, soap::kNoMark, "")                                                        \
    X(VALUE, Identificador, soap::String, soap::kNoMark, "")                                                       \
    X(OBJECT, JanelaFinal, soap::XSDateTime, soap::kOptional | soap::kNillable, "")                                \
    X(OBJECT, JanelaInicial, soap::XSDateTime, soap::kOptional | soap::kNillable, "")                              \
    X(VALUE, NomeRota, soap::String, soap::kNoMark, "")                                                            \
    X(VALUE, Pais, soap::String, soap::kNoMark, "")                                                                \
    X(OBJECT, PrevisaoChegada, soap::XSDateTime, soap::kOptional | soap::kNillable, "")                            \
    X(VALUE, Raio, soap::Integer, soap::kOptional | soap::kNillable, "")                                           \
    X(VALUE, Telefone, soap::String, soap::kNoMark, "")                                                            \
    X(VALUE, TempoPermanencia, soap::Integer, soap::kOptional | soap::kNillable, "")
QUELM_SOAP_CLASS(PreSMPPontoModeloIntegracao2, BaseModeloIntegracao2, APISULLOG_FIELDS_PreSMPPontoModeloIntegracao2)

// Global-element classes.
QUELM_SOAP_ELEMENT_CLASS(BuscaTiposCargaModeloIntegracao, BuscaTiposCargaModeloIntegracao2)
QUELM_SOAP_ELEMENT_CLASS(FinalizaSMPModeloIntegracao, FinalizaSMPModeloIntegracao2)
QUELM_SOAP_ELEMENT_CLASS(BuscaTipoCargaModeloIntegracao, BuscaTipoCargaModeloIntegracao2)
QUELM_SOAP_ELEMENT_CLASS(CancelaSMPModeloIntegracao, CancelaSMPModeloIntegracao2)
QUELM_SOAP_ELEMENT_CLASS(BuscaSMPPlanoViagemModeloIntegracao, BuscaSMPPlanoViagemModeloIntegracao2)
QUELM_SOAP_ELEMENT_CLASS(BuscaSMPModeloIntegracao, BuscaSMPModeloIntegracao2)
QUELM_SOAP_ELEMENT_CLASS(FiltroBuscaSMPPlanoViagem, FiltroBuscaSMPPlanoViagem2)
QUELM_SOAP_ELEMENT_CLASS(RetornoMensagemModelo, RetornoMensagemModelo2)
QUELM_SOAP_ELEMENT_CLASS(RetornoMensagem, RetornoMensagem2)
QUELM_SOAP_ELEMENT_CLASS(RetornoModelo, RetornoModelo2)
QUELM_SOAP_ELEMENT_CLASS(RetornoInserePreSMP, RetornoInserePreSMP2)
QUELM_SOAP_ELEMENT_CLASS(RetornoReprogramaSMP, RetornoReprogramaSMP2)
QUELM_SOAP_ELEMENT_CLASS(RetornoAtualizaPreSMPCarregamento, RetornoAtualizaPreSMPCarregamento2)
QUELM_SOAP_ELEMENT_CLASS(RetornoFinalizaSMP, RetornoFinalizaSMP2)
QUELM_SOAP_ELEMENT_CLASS(RetornoInserePontoSMP, RetornoInserePontoSMP2)
QUELM_SOAP_ELEMENT_CLASS(RetornoBuscaTiposCarga, RetornoBuscaTiposCarga2)
QUELM_SOAP_ELEMENT_CLASS(RetornoBuscaSMPPlanoViagem, RetornoBuscaSMPPlanoViagem2)
QUELM_SOAP_ELEMENT_CLASS(RetornoBuscaTipoCarga, RetornoBuscaTipoCarga2)
QUELM_SOAP_ELEMENT_CLASS(RetornoCancelaSMP, RetornoCancelaSMP2)
QUELM_SOAP_ELEMENT_CLASS(RetornoInsereSMP, RetornoInsereSMP2)
QUELM_SOAP_ELEMENT_CLASS(RetornoBuscaListaSMP, RetornoBuscaListaSMP2)
QUELM_SOAP_ELEMENT_CLASS(RetornoBuscaSMP, RetornoBuscaSMP2)
QUELM_SOAP_ELEMENT_CLASS(BaseModeloIntegracao, BaseModeloIntegracao2)
QUELM_SOAP_ELEMENT_CLASS(SMPModeloIntegracao, SMPModeloIntegracao2)
QUELM_SOAP_ELEMENT_CLASS(SMPPontoCargaModeloIntegracao, SMPPontoCargaModeloIntegracao2)
QUELM_SOAP_ELEMENT_CLASS(Coordenada, Coordenada2)
QUELM_SOAP_ELEMENT_CLASS(MotoristaModeloIntegracao, MotoristaModeloIntegracao2)
QUELM_SOAP_ELEMENT_CLASS(RastreadorModeloIntegracao, RastreadorModeloIntegracao2)
QUELM_SOAP_ELEMENT_CLASS(VeiculoModeloIntegracao, VeiculoModeloIntegracao2)
QUELM_SOAP_ELEMENT_CLASS(SMPPontoDocumentoSMPModeloIntegracao, SMPPontoDocumentoSMPModeloIntegracao2)
QUELM_SOAP_ELEMENT_CLASS(SMPPontoModeloIntegracao, SMPPontoModeloIntegracao2)
QUELM_SOAP_ELEMENT_CLASS(SMPPontoReprogramacaoModeloIntegracao, SMPPontoReprogramacaoModeloIntegracao2)
QUELM_SOAP_ELEMENT_CLASS(ReprogramaSMPModeloIntegracao, ReprogramaSMPModeloIntegracao2)
QUELM_SOAP_ELEMENT_CLASS(TipoCargaModeloIntegracao, TipoCargaModeloIntegracao2)
QUELM_SOAP_ELEMENT_CLASS(SMPResumidaModeloIntegracao, SMPResumidaModeloIntegracao2)
QUELM_SOAP_ELEMENT_CLASS(SMPPlanoViagemModeloIntegracao, SMPPlanoViagemModeloIntegracao2)
QUELM_SOAP_ELEMENT_CLASS(PreSMPCarregamentoModeloIntegracao, PreSMPCarregamentoModeloIntegracao2)
QUELM_SOAP_ELEMENT_CLASS(SMPPlanoViagemPontoInteresseModeloIntegracao, SMPPlanoViagemPontoInteresseModeloIntegracao2)
QUELM_SOAP_ELEMENT_CLASS(PreSMPModeloIntegracao, PreSMPModeloIntegracao2)
QUELM_SOAP_ELEMENT_CLASS(PreSMPMotoristaModeloIntegracao, PreSMPMotoristaModeloIntegracao2)
QUELM_SOAP_ELEMENT_CLASS(PreSMPPontoCargaModeloIntegracao, PreSMPPontoCargaModeloIntegracao2)
QUELM_SOAP_ELEMENT_CLASS(PreSMPVeiculoModeloIntegracao, PreSMPVeiculoModeloIntegracao2)
QUELM_SOAP_ELEMENT_CLASS(PreSMPRastreadorModeloIntegracao, PreSMPRastreadorModeloIntegracao2)
QUELM_SOAP_ELEMENT_CLASS(PreSMPPontoModeloIntegracao, PreSMPPontoModeloIntegracao2)

}  // namespace quelm::service_contracts::tracking::ApisulLog
