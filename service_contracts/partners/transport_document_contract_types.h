/*
 * Turns shared field and value lists into this contract's own C++ types. Each XML type passes
 * through the same steps: a declaration here, an alias under wire:: that ties its XML name to the
 * numbered class, a definition from a field list, and an element class defined over it. The order
 * of the sections matters, because arrays and aliases name classes that are still incomplete at
 * that point. A new type therefore needs an entry in each section, and a renamed one a change in
 * all of them.
 */
#pragma once
// The types of the transport-document service's contract (unit WSCTe): 62
// enumerations, 49 arrays, 119 type classes and their 119 global-element
// classes. Every class is declared first (the classes refer to one another
// in cycles); then the enumerations, the arrays, the wire:: aliases that map
// each wire identity (namespace and XML name) to this contract's numbered
// type, the type classes and last the element classes.
//
// The numbering is this contract's own: CTe3 is the transport document of
// Embarcador.CTe (element class CTe) and CTe4 the one of WebService.CTe
// (element class CTe2); ArrayOfCTe holds CTe4 and ArrayOfCTe2 CTe3.
// Motorista3 is the driver of Dominio.ObjetosDeValor, Motorista4 the one of
// Embarcador.Carga. Every type class takes its field table from the shared
// lists of service_contracts/wire_types.
#include "platform/soap/data_contract.h"
#include "service_contracts/partners/transport_document_contract.h"
#include "service_contracts/wire_types/endorsement_record_fields.h"
#include "service_contracts/wire_types/enumeration_values.h"
#include "service_contracts/wire_types/freight_route_toll_fields.h"
#include "service_contracts/wire_types/load_message_fields.h"
#include "service_contracts/wire_types/load_transport_document_fields.h"
#include "service_contracts/wire_types/party_fields.h"
#include "service_contracts/wire_types/port_loading_fields.h"
#include "service_contracts/wire_types/product_freight_fields.h"
#include "service_contracts/wire_types/result_envelope_fields.h"
#include "service_contracts/wire_types/shipper_cargo_fields.h"
#include "service_contracts/wire_types/transport_document_fields.h"
#include "service_contracts/wire_types/transport_document_service_fields.h"
#include "service_contracts/wire_types/vehicle_fields.h"

namespace quelm::service_contracts::partners::WSCTe {

// Type classes.
class Anexo2;
// The digit keeps the type class apart from its element class ApoliceSeguro; the wire alias in
// Embarcador_CTe carries the plain name.
class ApoliceSeguro2;
// Reached as wire::Embarcador_Pessoas::Banco, beside DadosBancarios and Pessoa. No array of it is
// declared.
class Banco2;
// The alias wire::WebService_CTe::CCe leads here. Not to be mixed up with CampoCCe2 and
// CamposCCe2, which are separate types of the same wire namespace.
class CCe2;
// ArrayOfCTe2, not ArrayOfCTe, is the list of this type, so the digits of class and array do not
// match.
class CTe3;
// The alias wire::WebService_CTe::CTe leads here, while the same short name in
// wire::Embarcador_CTe leads to CTe3. Choosing the wrong wire namespace in a field list compiles
// into a different document type.
class CTe4;
// Belongs to WebService_CTe. The similar DocumentoAnterior2 is a type of Embarcador_CTe with its
// own field list.
class CTeAnterior2;
// Has its own array, ArrayOfCTeAnteriorNota, which names it before its fields are defined.
class CTeAnteriorNota2;
// Comes from Embarcador_CTe, like CTeSubstituicao2 and CTeComplementar4; no array of it is
// declared.
class CTeAnulacao2;
// ArrayOfCTeAverbacao holds this type. DadosAverbacao2 is another class, from Embarcador_CTe, and
// the two are not interchangeable.
class CTeAverbacao2;
// The WebService_CTe variant, and the one ArrayOfCTeComplementar holds. The numbering runs
// opposite to CTe3 and CTe4, where the lower digit is the Embarcador_CTe type.
class CTeComplementar3;
// The Embarcador_CTe variant. It has no array, and its element class is CTeComplementar2.
class CTeComplementar4;
// Item of ArrayOfCTeFatura. FaturasCTe2 and Faturas2 are further types of the same wire namespace,
// each with its own fields.
class CTeFatura2;
// Known on the wire side as Embarcador_CTe::CTeSubstituicao. It has no array, so the alias is what
// needs this early declaration.
class CTeSubstituicao2;
// The singular name: this is the item type of ArrayOfCampoCCe.
class CampoCCe2;
// The plural name is still a class with a field list, not an array; the list of CampoCCe2 is
// ArrayOfCampoCCe.
class CamposCCe2;
// The ConfiguracaoContabil variant, paired with the element class CentroResultado. Its fields are
// separate from those of CentroResultado4.
class CentroResultado3;
// The Financeiro variant, and the one alias in wire::Embarcador_Financeiro. Its element class is
// CentroResultado2.
class CentroResultado4;
// Filed under Embarcador_Pessoas on the wire side; no array of it is declared.
class Certificado2;
// A type separate from ComponenteAdicional2, although both belong to Embarcador_Frete; this one
// has no array.
class Componente2;
// Item type of ArrayOfComponenteAdicional, which names the class while it is still incomplete.
class ComponenteAdicional2;
// Shares the wire namespace ConfiguracaoContabil with CentroResultado3 and has an array,
// ArrayOfContaContabil.
class ContaContabil2;
// The Embarcador_Carga container. ModalAquaviarioContainer2 and ModalMultimodalContainer2 are
// different types, so ArrayOfContainer cannot stand in for their arrays.
class Container2;
// Item of ArrayOfDadosAverbacao. The envelope RetornoOfArrayOfDadosAverbacao_S2VakUsz2 is yet
// another class, defined from its own list.
class DadosAverbacao2;
// Filed under Embarcador_Pessoas with Banco2, and the item type of ArrayOfDadosBancarios.
class DadosBancarios2;
// One class despite its plural name. The lists of documents are ArrayOfCTe and ArrayOfCTe2.
class DadosCTes2;
// Belongs to WebService_CTe; with no array, it is named early by its alias alone.
class DadosDoMercante2;
// Item type of ArrayOfDivisaoCapacidadeModeloVeicular; it lies in Embarcador_Carga together with
// ModeloVeicular2.
class DivisaoCapacidadeModeloVeicular2;
// Separate from DocumentoAnteriorPapel2: each has its own field list and its own array.
class DocumentoAnterior2;
// Item type of ArrayOfDocumentoAnteriorPapel, a different array from ArrayOfDocumentoAnterior.
class DocumentoAnteriorPapel2;
// Plural in name but a single item of ArrayOfDocumentosCTe.
class DocumentosCTe2;
// An Embarcador_CTe type without an array; the invoice types of WebService_CTe are separate
// classes.
class Duplicata2;
// Lies in Embarcador_Pessoas beside Pessoa2, from which it is separate: each has its own field
// list.
class Empresa2;
// Lies in Embarcador_Localidade, whereas Localidade2 itself does not.
class Endereco2;
// A class of its own next to Endereco2, with a separate field list in the same wire namespace.
class EnderecoDadosComplementares2;
// Item type of ArrayOfEquipamento, in Embarcador_Frota like Veiculo2.
class Equipamento2;
// The plural is the name of one item; its list is ArrayOfFaturas.
class Faturas2;
// Not the item of an array, unlike Faturas2 and CTeFatura2. Check which of the three a field
// needs, as the names differ little.
class FaturasCTe2;
// Lies in Embarcador_Frete with Componente2 and ComponenteAdicional2; no array of it is declared.
class FreteValor2;
// Lies in Embarcador_Pessoas; there is no array type for it in this contract.
class GrupoPessoa2;
// The one alias in wire::Embarcador_ICMS, which is why its field list is called
// WIRE_FIELDS_Embarcador_ICMS_ICMS.
class ICMS2;
// The one alias in wire::Embarcador_ISS; as with ICMS2, the wire namespace and the type share a
// name.
class ISS2;
// An Embarcador_CTe type, not one of Embarcador_Carga as the name might suggest.
class InformacaoCarga2;
// Takes its fields from WIRE_FIELDS_Embarcador_CTe_InformacaoModal and is separate from the Modal
// classes below, which have lists of their own.
class InformacaoModal2;
// Its alias is in wire::ObjetosDeValor, not in wire::Embarcador_Localidade, where the addresses,
// countries and regions are.
class Localidade2;
// Lies in Embarcador_Frota, as Modelo2 does; no array of it is declared.
class Marca2;
// Its alias is the one in wire::WebService, apart from Regiao2, which lies in
// Embarcador_Localidade.
class MesoRegiao2;
// The air variant of the Modal classes; its handling entries are the separate class
// ModalAereoManuseio2.
class ModalAereo2;
// Item type of ArrayOfModalAereoManuseio. The enumeration InformacaoManuseio is a different type
// in another wire namespace.
class ModalAereoManuseio2;
// The class itself has no array, but three related item types below do: Balsa, Container and
// ContainerDocumento.
class ModalAquaviario2;
// Item type of ArrayOfModalAquaviarioBalsa, declared ahead of it because the array names it first.
class ModalAquaviarioBalsa2;
// Its multimodal counterpart is a separate class, so the two container arrays cannot be exchanged.
class ModalAquaviarioContainer2;
// Held by ArrayOfModalAquaviarioContainerDocumento, not by the array of the multimodal documents.
class ModalAquaviarioContainerDocumento2;
// The one Modal class here whose name no other item class extends, and it has no array.
class ModalDutoviario2;
// The rail class; the railways have their own type, ModalFerroviarioFerrovia2, and array.
class ModalFerroviario2;
// Item type of ArrayOfModalFerroviarioFerrovia. FerroviaResponsavel is an enumeration, not a
// reference to this class.
class ModalFerroviarioFerrovia2;
// The class has no array of its own; its container and container-document classes do.
class ModalMultimodal2;
// Item type of ArrayOfModalMultimodalContainer, with a field list apart from that of the waterway
// container.
class ModalMultimodalContainer2;
// Item type of ArrayOfModalMultimodalContainerDocumento, which is named before the fields are
// defined.
class ModalMultimodalContainerDocumento2;
// Lies in Embarcador_CTe with the other Modal classes. The enumeration TipoModal is a separate
// type.
class ModalRodoviario2;
// Lies in Embarcador_Frota, while ModeloVeicular2 lies in Embarcador_Carga; the two are different
// types.
class Modelo2;
// Item type of ArrayOfModeloVeicular. The enumeration TipoModeloVeicularCarga shares part of the
// name but is not this class.
class ModeloVeicular2;
// Its list is ArrayOfMotorista2, which is why wire::ObjetosDeValor::ArrayOfMotorista resolves to
// the array with the digit.
class Motorista3;
// Its list is ArrayOfMotorista without a digit, although its element class is Motorista2.
class Motorista4;
// Lies in Embarcador_Carga like Motorista4, and has its own array, ArrayOfMotoristaContato.
class MotoristaContato2;
// Item type of ArrayOfNFe, separate from NotaFiscal2 although both lie in Embarcador_CTe.
class NFe2;
// Lies in Embarcador_Carga with Viagem2, Porto2 and TerminalPorto2; no array of it is declared.
class Navio2;
// Item type of ArrayOfNotaFiscal; the enumeration ModeloNotaFiscal is a separate type.
class NotaFiscal2;
// The Embarcador_CTe variant, held by ArrayOfObservacao.
class Observacao3;
// The variant of the wire namespace CTe, held by ArrayOfObservacao2. Both wire namespaces use the
// short names Observacao and ArrayOfObservacao, so the qualifier decides the type.
class Observacao4;
// Lies in WebService_Ocorrencia together with Pedido2; unlike Pedido2 it has no array.
class Ocorrencia2;
// Item type of ArrayOfOutroDocumento. TipoOutroDocumento is an enumeration of another wire
// namespace.
class OutroDocumento2;
// A page class of ZUR_WebService. The trailing 2 belongs to C++; the alias without it matches the
// name in the field list.
class PaginacaoOfCTeAverbacaopIzbOyUQ2;
// Its pages have their own envelope class, so both must be kept when this type changes.
class PaginacaoOfCTeComplementarpIzbOyUQ2;
// Separate from ArrayOfCTeFatura: this is a class with a field list, the other an array.
class PaginacaoOfCTeFaturapIzbOyUQ2;
// The name says CTe without a digit, so look at the field list to see which of CTe3 and CTe4 it
// refers to.
class PaginacaoOfCTepIzbOyUQ2;
// Page class next to the item class Titulo2 and the array ArrayOfTitulo; three types, three
// entries.
class PaginacaoOfTitulopIzbOyUQ2;
// Has no suffix between int and the digit, so the XML name is simply PaginacaoOfint. ArrayOfint is
// a different type, an array of plain integers.
class PaginacaoOfint2;
// Lies in Embarcador_Localidade with Endereco2 and Regiao2.
class Pais2;
// Item type of ArrayOfPedido; its alias is in WebService_Ocorrencia, not in Embarcador_Carga.
class Pedido2;
// Lies in Embarcador_Pessoas. The enumeration TipoPessoa is a separate type in Enumeradores.
class Pessoa2;
// A type separate from TerminalPorto2, with its own fields; neither has an array.
class Porto2;
// Item type of ArrayOfProdutoPerigoso, in Embarcador_CTe.
class ProdutoPerigoso2;
// Lies in Embarcador_Frota beside Veiculo2; the enumeration TipoProprietarioVeiculo lies
// elsewhere.
class Proprietario2;
// One class despite the plural, and the one alias in wire::WebService_Carga. Embarcador_Carga is
// another wire namespace.
class Protocolos2;
// Item type of ArrayOfQuantidadeCarga, separate from InformacaoCarga2, which has no array.
class QuantidadeCarga2;
// Has its own field list, apart from MesoRegiao2, whose alias is in wire::WebService.
class Regiao2;
// Lies in WebService_CTe, not with the result envelopes of ZUR_WebService.
class RequestAnulacaoGerencial2;
// Starts with Retorno but is no ZUR_WebService envelope: its alias is the one in
// wire::Embarcador_Escrituracao.
class RetornoIntegracaoPagamento2;
// The envelope names an array in its own name; the array itself is the separate type
// ArrayOfDadosAverbacao.
class RetornoOfArrayOfDadosAverbacao_S2VakUsz2;
// Its counterpart without the envelope is ArrayOfSituacaoCTe, whose items are SituacaoCTe2.
class RetornoOfArrayOfSituacaoCTepIzbOyUQ2;
// Differs from the next class in the suffix alone, yet each has its own field list. Picking the
// wrong one changes the result type.
class RetornoOfCTe_S2VakUsz2;
// The suffix is part of the XML name and has to stay exactly as spelled, since alias and field
// list repeat it.
class RetornoOfCTepIzbOyUQ2;
// Separate from the item class DocumentosCTe2 and its array; this is the envelope class of
// ZUR_WebService.
class RetornoOfDocumentosCTepIzbOyUQ2;
// Its name refers to FaturasCTe, not to Faturas or CTeFatura, which are other types.
class RetornoOfFaturasCTepIzbOyUQ2;
// Two layers of names: this envelope, and the page class PaginacaoOfCTeAverbacaopIzbOyUQ2 declared
// above. Both have their own field lists.
class RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2;
// The envelope's XML name contains the page's name plus a further suffix, so the two are easily
// taken for one another.
class RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2;
// The envelope that goes with the page name PaginacaoOfCTeFaturapIzbOyUQ; keep the longer suffix
// intact when editing.
class RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2;
// Not the same as RetornoOfCTepIzbOyUQ2: this name contains a page class, the other does not.
class RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2;
// The envelope whose name contains the page of Titulo; Titulo2 itself is a WebService_CTe type.
class RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2;
// Carries the suffix 51p1vPsU although its page class PaginacaoOfint2 has none, so one name cannot
// be derived from the other by adding Retorno alone.
class RetornoOfPaginacaoOfint51p1vPsU2;
// The lower-case boolean is part of the XML name, so it must not be adapted to the C++ naming
// style.
class RetornoOfboolean2;
// Lower-case string is likewise part of the XML name; ArrayOfstring is a separate type.
class RetornoOfstring2;
// Item type of ArrayOfSchedule, in Embarcador_Carga.
class Schedule2;
// A class of Embarcador_Frota with its own fields; no array of it is declared.
class SegmentoVeiculo2;
// A class, whereas SeguradoraAverbacao is an enumeration.
class Seguradora2;
// Item type of ArrayOfSeguro; ApoliceSeguro2 and Seguradora2 lie in the same wire namespace but
// have no arrays.
class Seguro2;
// A class with fields and an array, not an enumeration. The enumeration with a similar name is
// SituacaoCTeSefaz.
class SituacaoCTe2;
// Lies in Embarcador_Frota with TipoComunicacaoRastreador2; each is a class of its own.
class TecnologiaRastreador2;
// Takes its fields from WIRE_FIELDS_Embarcador_Carga_TerminalPorto, apart from those of Porto2.
class TerminalPorto2;
// Starts with Tipo but is a class with a field list, unlike most names with that prefix, which are
// enumerations.
class TipoComunicacaoRastreador2;
// Also a class despite the prefix; the enumeration about containers is TipoPropriedadeContainer.
class TipoContainer2;
// A class and the item type of ArrayOfTipoOperacao, so it must be declared here and not among the
// enumerations.
class TipoOperacao2;
// Item type of ArrayOfTitulo. StatusTitulo is an enumeration and a separate entry.
class Titulo2;
// Spelled Cte, not CTe; alias, array and field list use the same spelling.
class TokenCte2;
// The Embarcador_Carga unit class. UnidadeMedida3, without De in the name, is a different class.
class UnidadeDeMedida2;
// Starts at 3 because UnidadeMedida is the element class and UnidadeMedida2 an enumeration. Here
// the digit 2 does not mark the type class.
class UnidadeMedida3;
// Item type of ArrayOfVeiculo; the enumeration TipoVeiculo is a separate type.
class Veiculo2;
// Lies in Embarcador_Carga; the enumeration DirecaoViagemMultimodal is unrelated to its
// declaration.
class Viagem2;

// Global-element classes.
class Anexo;
// The plain name is the element class. Under wire::Embarcador_CTe the same name means
// ApoliceSeguro2, so the qualifier matters.
class ApoliceSeguro;
// Defined over Banco2 at the end of the file; the field list is applied to Banco2, not here.
class Banco;
// Stands for the element, CCe2 for the type; typeRegistrations() lists the type first.
class CCe;
// Defined over CTe3. There is also a namespace wire::CTe, which is a different scope and does not
// clash with this class.
class CTe;
// An element class in spite of its digit: it is defined over CTe4 and is not the type class of
// CTe.
class CTe2;
// ArrayOfCTeAnterior holds CTeAnterior2, so this element class is not its item type.
class CTeAnterior;
// Defined over CTeAnteriorNota2, which carries the fields and serves as the array's item.
class CTeAnteriorNota;
// Fields belong in the list used by CTeAnulacao2; nothing is listed for this class.
class CTeAnulacao;
// The element counterpart of CTeAverbacao2; the page and envelope classes with similar names have
// elements of their own.
class CTeAverbacao;
// Defined over CTeComplementar3, the WebService_CTe type.
class CTeComplementar;
// Defined over CTeComplementar4. Reading the digit as a type marker would lead to the wrong class.
class CTeComplementar2;
// ArrayOfCTeFatura uses CTeFatura2, not this class.
class CTeFatura;
class CTeSubstituicao;
// Singular element of the type CampoCCe2; the plural below is a different pair.
class CampoCCe;
// Paired with CamposCCe2. One letter separates it from CampoCCe, and swapping them would tie an
// element to the wrong fields.
class CamposCCe;
// Defined over CentroResultado3, the ConfiguracaoContabil type.
class CentroResultado;
// Defined over CentroResultado4, the Financeiro type, and so an element class although its name
// ends in 2.
class CentroResultado2;
class Certificado;
class Componente;
// ArrayOfComponenteAdicional holds the numbered class, not this one.
class ComponenteAdicional;
class ContaContabil;
// Element of the Embarcador_Carga container Container2; the two Modal container types have their
// own elements.
class Container;
// Defined over DadosAverbacao2; the array of that name also refers to the numbered class.
class DadosAverbacao;
class DadosBancarios;
class DadosCTes;
class DadosDoMercante;
class DivisaoCapacidadeModeloVeicular;
class DocumentoAnterior;
class DocumentoAnteriorPapel;
// Element of DocumentosCTe2, a single class in spite of the plural.
class DocumentosCTe;
class Duplicata;
// The qualified name wire::Embarcador_Pessoas::Empresa gives Empresa2, while the unqualified one
// gives this element class.
class Empresa;
class Endereco;
class EnderecoDadosComplementares;
class Equipamento;
// Paired with Faturas2, not with FaturasCTe2.
class Faturas;
// Paired with FaturasCTe2. CTeFatura has the words the other way round and belongs to another
// type.
class FaturasCTe;
class FreteValor;
class GrupoPessoa;
// Defined over ICMS2; the alias wire::Embarcador_ICMS::ICMS skips this class and names the type.
class ICMS;
class ISS;
class InformacaoCarga;
class InformacaoModal;
// Its type class Localidade2 is the ObjetosDeValor one, so this element goes with that wire
// namespace.
class Localidade;
class Marca;
class MesoRegiao;
class ModalAereo;
// Not the item of ArrayOfModalAereoManuseio, which holds the numbered class.
class ModalAereoManuseio;
class ModalAquaviario;
class ModalAquaviarioBalsa;
// Element of the waterway container type; the multimodal one is a separate pair.
class ModalAquaviarioContainer;
class ModalAquaviarioContainerDocumento;
class ModalDutoviario;
class ModalFerroviario;
class ModalFerroviarioFerrovia;
class ModalMultimodal;
// Defined over ModalMultimodalContainer2, with no link in the code to Container.
class ModalMultimodalContainer;
class ModalMultimodalContainerDocumento;
class ModalRodoviario;
// Pairs with Modelo2 of Embarcador_Frota; ModeloVeicular below pairs with a type of
// Embarcador_Carga.
class Modelo;
class ModeloVeicular;
// Defined over Motorista3, whose array is ArrayOfMotorista2. ArrayOfMotorista belongs to the other
// driver type.
class Motorista;
// An element class, defined over Motorista4. The type class of Motorista is Motorista3, not this
// one.
class Motorista2;
class MotoristaContato;
class NFe;
class Navio;
class NotaFiscal;
// Defined over Observacao3, the Embarcador_CTe type.
class Observacao;
// An element class despite the digit, defined over Observacao4 of the wire namespace CTe.
class Observacao2;
class Ocorrencia;
class OutroDocumento;
// Without the trailing 2 this is the C++ element class; the alias of the same name in
// ZUR_WebService gives the type class.
class PaginacaoOfCTeAverbacaopIzbOyUQ;
class PaginacaoOfCTeComplementarpIzbOyUQ;
class PaginacaoOfCTeFaturapIzbOyUQ;
// Keep the pairing with PaginacaoOfCTepIzbOyUQ2 when editing; names with Retorno in front belong
// to the envelopes.
class PaginacaoOfCTepIzbOyUQ;
class PaginacaoOfTitulopIzbOyUQ;
// Element of the integer page PaginacaoOfint2, not of the array ArrayOfint.
class PaginacaoOfint;
class Pais;
// ArrayOfPedido takes Pedido2 as its item, so this class stays out of lists.
class Pedido;
class Pessoa;
class Porto;
class ProdutoPerigoso;
class Proprietario;
// Paired with Protocolos2 of WebService_Carga.
class Protocolos;
class QuantidadeCarga;
class Regiao;
class RequestAnulacaoGerencial;
// Goes with the Embarcador_Escrituracao type, not with a ZUR_WebService envelope.
class RetornoIntegracaoPagamento;
class RetornoOfArrayOfDadosAverbacao_S2VakUsz;
class RetornoOfArrayOfSituacaoCTepIzbOyUQ;
// Must be paired with the type of the same suffix; the next-but-one line would also compile-time
// match by eye but names another envelope.
class RetornoOfCTe_S2VakUsz;
// Defined over RetornoOfCTepIzbOyUQ2, the envelope without a page in its name.
class RetornoOfCTepIzbOyUQ;
class RetornoOfDocumentosCTepIzbOyUQ;
class RetornoOfFaturasCTepIzbOyUQ;
class RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU;
class RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU;
class RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU;
// The longer name with Paginacao marks the paged envelope; it has its own type class and field
// list.
class RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU;
class RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU;
// Its type class is RetornoOfPaginacaoOfint51p1vPsU2, where the digit follows a suffix that is
// itself part of the XML name.
class RetornoOfPaginacaoOfint51p1vPsU;
class RetornoOfboolean;
class RetornoOfstring;
class Schedule;
class SegmentoVeiculo;
class Seguradora;
class Seguro;
// Defined over SituacaoCTe2; it is a class, so enumeration values do not apply to it.
class SituacaoCTe;
class TecnologiaRastreador;
class TerminalPorto;
// Element of a class type. The Tipo prefix gives no hint here, so look for the name in the class
// lists, not among the enumerations.
class TipoComunicacaoRastreador;
class TipoContainer;
// ArrayOfTipoOperacao holds TipoOperacao2, not this element class.
class TipoOperacao;
class Titulo;
// Keeps the spelling Cte of its type class TokenCte2.
class TokenCte;
// Defined over UnidadeDeMedida2, the Embarcador_Carga type.
class UnidadeDeMedida;
// Defined over UnidadeMedida3. UnidadeMedida2 is an enumeration, so the usual step of adding a 2
// to find the type class fails here.
class UnidadeMedida;
// ArrayOfVeiculo and the Embarcador_Frota alias both use Veiculo2; this class serves the element
// alone.
class Veiculo;
class Viagem;

// Enumerations.
QUELM_SOAP_ENUM_OF(FormaAverbacaoCTE, WIRE_VALUES_FormaAverbacaoCTE)
QUELM_SOAP_ENUM_OF(IntegradoraAverbacao, WIRE_VALUES_IntegradoraAverbacao)
QUELM_SOAP_ENUM_OF(OpcaoSimNao, WIRE_VALUES_OpcaoSimNao)
QUELM_SOAP_ENUM_OF(StatusAverbacaoCTe, WIRE_VALUES_StatusAverbacaoCTe)
QUELM_SOAP_ENUM_OF(StatusCCe, WIRE_VALUES_StatusCCe)
QUELM_SOAP_ENUM_OF(StatusMDFe, WIRE_VALUES_StatusMDFe)
QUELM_SOAP_ENUM_OF(TipoAmbiente, WIRE_VALUES_TipoAmbiente)
QUELM_SOAP_ENUM_OF(TipoAverbacaoCTe, WIRE_VALUES_TipoAverbacaoCTe)
QUELM_SOAP_ENUM_OF(TipoCTE, WIRE_VALUES_TipoCTE)
QUELM_SOAP_ENUM_OF(TipoCampoCCe, WIRE_VALUES_TipoCampoCCe)
QUELM_SOAP_ENUM_OF(TipoDocumentoAnulacao, WIRE_VALUES_TipoDocumentoAnulacao)
QUELM_SOAP_ENUM_OF(TipoDocumentoCTe, WIRE_VALUES_TipoDocumentoCTe)
QUELM_SOAP_ENUM_OF(TipoImpressao, WIRE_VALUES_TipoImpressao)
QUELM_SOAP_ENUM_OF(TipoPagamento, WIRE_VALUES_TipoPagamento)
QUELM_SOAP_ENUM_OF(TipoPessoa, WIRE_VALUES_TipoPessoa)
QUELM_SOAP_ENUM_OF(TipoPropostaFeeder, WIRE_VALUES_TipoPropostaFeeder)
QUELM_SOAP_ENUM_OF(TipoProprietarioVeiculo, WIRE_VALUES_TipoProprietarioVeiculo)
QUELM_SOAP_ENUM_OF(TipoSeguro, WIRE_VALUES_TipoSeguro)
QUELM_SOAP_ENUM_OF(TipoServico, WIRE_VALUES_TipoServico)
QUELM_SOAP_ENUM_OF(TipoTomador, WIRE_VALUES_TipoTomador)
QUELM_SOAP_ENUM_OF(UnidadeMedida2, WIRE_VALUES_UnidadeMedida)
QUELM_SOAP_ENUM_OF(DirecaoViagemMultimodal, WIRE_VALUES_DirecaoViagemMultimodal)
QUELM_SOAP_ENUM_OF(Escolaridade, WIRE_VALUES_Escolaridade)
QUELM_SOAP_ENUM_OF(EstadoCivil, WIRE_VALUES_EstadoCivil)
QUELM_SOAP_ENUM_OF(FerroviaResponsavel, WIRE_VALUES_FerroviaResponsavel)
QUELM_SOAP_ENUM_OF(IndicadorIE, WIRE_VALUES_IndicadorIE)
QUELM_SOAP_ENUM_OF(InformacaoManuseio, WIRE_VALUES_InformacaoManuseio)
QUELM_SOAP_ENUM_OF(ModalPropostaMultimodal, WIRE_VALUES_ModalPropostaMultimodal)
QUELM_SOAP_ENUM_OF(ModeloNotaFiscal, WIRE_VALUES_ModeloNotaFiscal)
QUELM_SOAP_ENUM_OF(ModoCompraValePedagioTarget, WIRE_VALUES_ModoCompraValePedagioTarget)
QUELM_SOAP_ENUM_OF(ParametroRateioFormula, WIRE_VALUES_ParametroRateioFormula)
QUELM_SOAP_ENUM_OF(RegimeTributario, WIRE_VALUES_RegimeTributario)
QUELM_SOAP_ENUM_OF(ResponsavelSeguro, WIRE_VALUES_ResponsavelSeguro)
QUELM_SOAP_ENUM_OF(SeguradoraAverbacao, WIRE_VALUES_SeguradoraAverbacao)
QUELM_SOAP_ENUM_OF(SituacaoAverbacaoFechamento, WIRE_VALUES_SituacaoAverbacaoFechamento)
QUELM_SOAP_ENUM_OF(SituacaoCTeSefaz, WIRE_VALUES_SituacaoCTeSefaz)
QUELM_SOAP_ENUM_OF(SituacaoDocumento, WIRE_VALUES_SituacaoDocumento)
QUELM_SOAP_ENUM_OF(SituacaoFatura, WIRE_VALUES_SituacaoFatura)
QUELM_SOAP_ENUM_OF(StatusTitulo, WIRE_VALUES_StatusTitulo)
QUELM_SOAP_ENUM_OF(TipoCarroceria, WIRE_VALUES_TipoCarroceria)
QUELM_SOAP_ENUM_OF(TipoCobrancaMultimodal, WIRE_VALUES_TipoCobrancaMultimodal)
QUELM_SOAP_ENUM_OF(TipoComponenteFrete, WIRE_VALUES_TipoComponenteFrete)
QUELM_SOAP_ENUM_OF(TipoContaBanco, WIRE_VALUES_TipoContaBanco)
QUELM_SOAP_ENUM_OF(TipoDocumentoRetorno, WIRE_VALUES_TipoDocumentoRetorno)
QUELM_SOAP_ENUM_OF(TipoEmbarcacao, WIRE_VALUES_TipoEmbarcacao)
QUELM_SOAP_ENUM_OF(TipoEmissaoCTeDocumentos, WIRE_VALUES_TipoEmissaoCTeDocumentos)
QUELM_SOAP_ENUM_OF(TipoFavorecidoCIOT, WIRE_VALUES_TipoFavorecidoCIOT)
QUELM_SOAP_ENUM_OF(TipoModal, WIRE_VALUES_TipoModal)
QUELM_SOAP_ENUM_OF(TipoModeloVeicularCarga, WIRE_VALUES_TipoModeloVeicularCarga)
QUELM_SOAP_ENUM_OF(TipoMotorista, WIRE_VALUES_TipoMotorista)
QUELM_SOAP_ENUM_OF(TipoOutroDocumento, WIRE_VALUES_TipoOutroDocumento)
QUELM_SOAP_ENUM_OF(TipoPagamentoCIOT, WIRE_VALUES_TipoPagamentoCIOT)
QUELM_SOAP_ENUM_OF(TipoParentesco, WIRE_VALUES_TipoParentesco)
QUELM_SOAP_ENUM_OF(TipoPropostaMultimodal, WIRE_VALUES_TipoPropostaMultimodal)
QUELM_SOAP_ENUM_OF(TipoPropriedadeContainer, WIRE_VALUES_TipoPropriedadeContainer)
QUELM_SOAP_ENUM_OF(TipoPropriedadeVeiculo, WIRE_VALUES_TipoPropriedadeVeiculo)
QUELM_SOAP_ENUM_OF(TipoRodado, WIRE_VALUES_TipoRodado)
QUELM_SOAP_ENUM_OF(TipoServicoMultimodal, WIRE_VALUES_TipoServicoMultimodal)
QUELM_SOAP_ENUM_OF(TipoTrafego, WIRE_VALUES_TipoTrafego)
QUELM_SOAP_ENUM_OF(TipoVeiculo, WIRE_VALUES_TipoVeiculo)
QUELM_SOAP_ENUM_OF(UnidadeDeMedidaCTeAereo, WIRE_VALUES_UnidadeDeMedidaCTeAereo)
QUELM_SOAP_ENUM_OF(OrgaoEmissorRG, WIRE_VALUES_OrgaoEmissorRG)

// Arrays.
QUELM_SOAP_OBJECT_ARRAY(ArrayOfObservacao2, Observacao4)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfCTe2, CTe3)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfDadosAverbacao, DadosAverbacao2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfDocumentoAnterior, DocumentoAnterior2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfDocumentoAnteriorPapel, DocumentoAnteriorPapel2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfModalAereoManuseio, ModalAereoManuseio2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfModalAquaviarioBalsa, ModalAquaviarioBalsa2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfModalAquaviarioContainer, ModalAquaviarioContainer2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfModalAquaviarioContainerDocumento, ModalAquaviarioContainerDocumento2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfModalFerroviarioFerrovia, ModalFerroviarioFerrovia2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfModalMultimodalContainer, ModalMultimodalContainer2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfModalMultimodalContainerDocumento, ModalMultimodalContainerDocumento2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfNFe, NFe2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfNotaFiscal, NotaFiscal2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfObservacao, Observacao3)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfOutroDocumento, OutroDocumento2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfProdutoPerigoso, ProdutoPerigoso2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfQuantidadeCarga, QuantidadeCarga2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfSeguro, Seguro2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfTokenCte, TokenCte2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfAnexo, Anexo2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfContainer, Container2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfDivisaoCapacidadeModeloVeicular, DivisaoCapacidadeModeloVeicular2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfModeloVeicular, ModeloVeicular2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfMotorista, Motorista4)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfMotoristaContato, MotoristaContato2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfSchedule, Schedule2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfTipoOperacao, TipoOperacao2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfContaContabil, ContaContabil2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfComponenteAdicional, ComponenteAdicional2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfEquipamento, Equipamento2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfVeiculo, Veiculo2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfDadosBancarios, DadosBancarios2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfCTe, CTe4)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfCTeAnterior, CTeAnterior2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfCTeAnteriorNota, CTeAnteriorNota2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfCTeAverbacao, CTeAverbacao2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfCTeComplementar, CTeComplementar3)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfCTeFatura, CTeFatura2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfCampoCCe, CampoCCe2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfDocumentosCTe, DocumentosCTe2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfFaturas, Faturas2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfSituacaoCTe, SituacaoCTe2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfTitulo, Titulo2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfPedido, Pedido2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfMotorista2, Motorista3)
QUELM_SOAP_VALUE_ARRAY(StreamBody, soap::Byte)
QUELM_SOAP_VALUE_ARRAY(ArrayOfint, soap::Integer)
QUELM_SOAP_VALUE_ARRAY(ArrayOfstring, soap::String)

// Wire identities of this contract's types.
namespace wire::Arrays {
using ArrayOfint = ::quelm::service_contracts::partners::WSCTe::ArrayOfint;
using ArrayOfstring = ::quelm::service_contracts::partners::WSCTe::ArrayOfstring;
}  // namespace wire::Arrays
namespace wire::CTe {
using ArrayOfObservacao = ::quelm::service_contracts::partners::WSCTe::ArrayOfObservacao2;
using Observacao = ::quelm::service_contracts::partners::WSCTe::Observacao4;
}  // namespace wire::CTe
namespace wire::Embarcador_CTe {
using ApoliceSeguro = ::quelm::service_contracts::partners::WSCTe::ApoliceSeguro2;
using ArrayOfCTe = ::quelm::service_contracts::partners::WSCTe::ArrayOfCTe2;
using ArrayOfDadosAverbacao = ::quelm::service_contracts::partners::WSCTe::ArrayOfDadosAverbacao;
using ArrayOfDocumentoAnterior = ::quelm::service_contracts::partners::WSCTe::ArrayOfDocumentoAnterior;
using ArrayOfDocumentoAnteriorPapel = ::quelm::service_contracts::partners::WSCTe::ArrayOfDocumentoAnteriorPapel;
using ArrayOfModalAereoManuseio = ::quelm::service_contracts::partners::WSCTe::ArrayOfModalAereoManuseio;
using ArrayOfModalAquaviarioBalsa = ::quelm::service_contracts::partners::WSCTe::ArrayOfModalAquaviarioBalsa;
using ArrayOfModalAquaviarioContainer = ::quelm::service_contracts::partners::WSCTe::ArrayOfModalAquaviarioContainer;
using ArrayOfModalAquaviarioContainerDocumento = ::quelm::service_contracts::partners::WSCTe::ArrayOfModalAquaviarioContainerDocumento;
using ArrayOfModalFerroviarioFerrovia = ::quelm::service_contracts::partners::WSCTe::ArrayOfModalFerroviarioFerrovia;
using ArrayOfModalMultimodalContainer = ::quelm::service_contracts::partners::WSCTe::ArrayOfModalMultimodalContainer;
using ArrayOfModalMultimodalContainerDocumento = ::quelm::service_contracts::partners::WSCTe::ArrayOfModalMultimodalContainerDocumento;
using ArrayOfNFe = ::quelm::service_contracts::partners::WSCTe::ArrayOfNFe;
using ArrayOfNotaFiscal = ::quelm::service_contracts::partners::WSCTe::ArrayOfNotaFiscal;
using ArrayOfObservacao = ::quelm::service_contracts::partners::WSCTe::ArrayOfObservacao;
using ArrayOfOutroDocumento = ::quelm::service_contracts::partners::WSCTe::ArrayOfOutroDocumento;
using ArrayOfProdutoPerigoso = ::quelm::service_contracts::partners::WSCTe::ArrayOfProdutoPerigoso;
using ArrayOfQuantidadeCarga = ::quelm::service_contracts::partners::WSCTe::ArrayOfQuantidadeCarga;
using ArrayOfSeguro = ::quelm::service_contracts::partners::WSCTe::ArrayOfSeguro;
using ArrayOfTokenCte = ::quelm::service_contracts::partners::WSCTe::ArrayOfTokenCte;
using CTe = ::quelm::service_contracts::partners::WSCTe::CTe3;
using CTeAnulacao = ::quelm::service_contracts::partners::WSCTe::CTeAnulacao2;
using CTeComplementar = ::quelm::service_contracts::partners::WSCTe::CTeComplementar4;
using CTeSubstituicao = ::quelm::service_contracts::partners::WSCTe::CTeSubstituicao2;
using DadosAverbacao = ::quelm::service_contracts::partners::WSCTe::DadosAverbacao2;
using DocumentoAnterior = ::quelm::service_contracts::partners::WSCTe::DocumentoAnterior2;
using DocumentoAnteriorPapel = ::quelm::service_contracts::partners::WSCTe::DocumentoAnteriorPapel2;
using Duplicata = ::quelm::service_contracts::partners::WSCTe::Duplicata2;
using InformacaoCarga = ::quelm::service_contracts::partners::WSCTe::InformacaoCarga2;
using InformacaoModal = ::quelm::service_contracts::partners::WSCTe::InformacaoModal2;
using ModalAereo = ::quelm::service_contracts::partners::WSCTe::ModalAereo2;
using ModalAereoManuseio = ::quelm::service_contracts::partners::WSCTe::ModalAereoManuseio2;
using ModalAquaviario = ::quelm::service_contracts::partners::WSCTe::ModalAquaviario2;
using ModalAquaviarioBalsa = ::quelm::service_contracts::partners::WSCTe::ModalAquaviarioBalsa2;
using ModalAquaviarioContainer = ::quelm::service_contracts::partners::WSCTe::ModalAquaviarioContainer2;
using ModalAquaviarioContainerDocumento = ::quelm::service_contracts::partners::WSCTe::ModalAquaviarioContainerDocumento2;
using ModalDutoviario = ::quelm::service_contracts::partners::WSCTe::ModalDutoviario2;
using ModalFerroviario = ::quelm::service_contracts::partners::WSCTe::ModalFerroviario2;
using ModalFerroviarioFerrovia = ::quelm::service_contracts::partners::WSCTe::ModalFerroviarioFerrovia2;
using ModalMultimodal = ::quelm::service_contracts::partners::WSCTe::ModalMultimodal2;
using ModalMultimodalContainer = ::quelm::service_contracts::partners::WSCTe::ModalMultimodalContainer2;
using ModalMultimodalContainerDocumento = ::quelm::service_contracts::partners::WSCTe::ModalMultimodalContainerDocumento2;
using ModalRodoviario = ::quelm::service_contracts::partners::WSCTe::ModalRodoviario2;
using NFe = ::quelm::service_contracts::partners::WSCTe::NFe2;
using NotaFiscal = ::quelm::service_contracts::partners::WSCTe::NotaFiscal2;
using Observacao = ::quelm::service_contracts::partners::WSCTe::Observacao3;
using OutroDocumento = ::quelm::service_contracts::partners::WSCTe::OutroDocumento2;
using ProdutoPerigoso = ::quelm::service_contracts::partners::WSCTe::ProdutoPerigoso2;
using QuantidadeCarga = ::quelm::service_contracts::partners::WSCTe::QuantidadeCarga2;
using Seguradora = ::quelm::service_contracts::partners::WSCTe::Seguradora2;
using Seguro = ::quelm::service_contracts::partners::WSCTe::Seguro2;
using TokenCte = ::quelm::service_contracts::partners::WSCTe::TokenCte2;
using UnidadeMedida = ::quelm::service_contracts::partners::WSCTe::UnidadeMedida3;
}  // namespace wire::Embarcador_CTe
namespace wire::Embarcador_Carga {
using Anexo = ::quelm::service_contracts::partners::WSCTe::Anexo2;
using ArrayOfAnexo = ::quelm::service_contracts::partners::WSCTe::ArrayOfAnexo;
using ArrayOfContainer = ::quelm::service_contracts::partners::WSCTe::ArrayOfContainer;
using ArrayOfDivisaoCapacidadeModeloVeicular = ::quelm::service_contracts::partners::WSCTe::ArrayOfDivisaoCapacidadeModeloVeicular;
using ArrayOfModeloVeicular = ::quelm::service_contracts::partners::WSCTe::ArrayOfModeloVeicular;
using ArrayOfMotorista = ::quelm::service_contracts::partners::WSCTe::ArrayOfMotorista;
using ArrayOfMotoristaContato = ::quelm::service_contracts::partners::WSCTe::ArrayOfMotoristaContato;
using ArrayOfSchedule = ::quelm::service_contracts::partners::WSCTe::ArrayOfSchedule;
using ArrayOfTipoOperacao = ::quelm::service_contracts::partners::WSCTe::ArrayOfTipoOperacao;
using Container = ::quelm::service_contracts::partners::WSCTe::Container2;
using DivisaoCapacidadeModeloVeicular = ::quelm::service_contracts::partners::WSCTe::DivisaoCapacidadeModeloVeicular2;
using ModeloVeicular = ::quelm::service_contracts::partners::WSCTe::ModeloVeicular2;
using Motorista = ::quelm::service_contracts::partners::WSCTe::Motorista4;
using MotoristaContato = ::quelm::service_contracts::partners::WSCTe::MotoristaContato2;
using Navio = ::quelm::service_contracts::partners::WSCTe::Navio2;
using Porto = ::quelm::service_contracts::partners::WSCTe::Porto2;
using Schedule = ::quelm::service_contracts::partners::WSCTe::Schedule2;
using TerminalPorto = ::quelm::service_contracts::partners::WSCTe::TerminalPorto2;
using TipoContainer = ::quelm::service_contracts::partners::WSCTe::TipoContainer2;
using TipoOperacao = ::quelm::service_contracts::partners::WSCTe::TipoOperacao2;
using UnidadeDeMedida = ::quelm::service_contracts::partners::WSCTe::UnidadeDeMedida2;
using Viagem = ::quelm::service_contracts::partners::WSCTe::Viagem2;
}  // namespace wire::Embarcador_Carga
namespace wire::Embarcador_ConfiguracaoContabil {
using ArrayOfContaContabil = ::quelm::service_contracts::partners::WSCTe::ArrayOfContaContabil;
using CentroResultado = ::quelm::service_contracts::partners::WSCTe::CentroResultado3;
using ContaContabil = ::quelm::service_contracts::partners::WSCTe::ContaContabil2;
}  // namespace wire::Embarcador_ConfiguracaoContabil
namespace wire::Embarcador_Enumeradores {
using DirecaoViagemMultimodal = ::quelm::service_contracts::partners::WSCTe::DirecaoViagemMultimodal;
using Escolaridade = ::quelm::service_contracts::partners::WSCTe::Escolaridade;
using EstadoCivil = ::quelm::service_contracts::partners::WSCTe::EstadoCivil;
using FerroviaResponsavel = ::quelm::service_contracts::partners::WSCTe::FerroviaResponsavel;
using IndicadorIE = ::quelm::service_contracts::partners::WSCTe::IndicadorIE;
using InformacaoManuseio = ::quelm::service_contracts::partners::WSCTe::InformacaoManuseio;
using ModalPropostaMultimodal = ::quelm::service_contracts::partners::WSCTe::ModalPropostaMultimodal;
using ModeloNotaFiscal = ::quelm::service_contracts::partners::WSCTe::ModeloNotaFiscal;
using ModoCompraValePedagioTarget = ::quelm::service_contracts::partners::WSCTe::ModoCompraValePedagioTarget;
using ParametroRateioFormula = ::quelm::service_contracts::partners::WSCTe::ParametroRateioFormula;
using RegimeTributario = ::quelm::service_contracts::partners::WSCTe::RegimeTributario;
using ResponsavelSeguro = ::quelm::service_contracts::partners::WSCTe::ResponsavelSeguro;
using SeguradoraAverbacao = ::quelm::service_contracts::partners::WSCTe::SeguradoraAverbacao;
using SituacaoAverbacaoFechamento = ::quelm::service_contracts::partners::WSCTe::SituacaoAverbacaoFechamento;
using SituacaoCTeSefaz = ::quelm::service_contracts::partners::WSCTe::SituacaoCTeSefaz;
using SituacaoDocumento = ::quelm::service_contracts::partners::WSCTe::SituacaoDocumento;
using SituacaoFatura = ::quelm::service_contracts::partners::WSCTe::SituacaoFatura;
using StatusTitulo = ::quelm::service_contracts::partners::WSCTe::StatusTitulo;
using TipoCarroceria = ::quelm::service_contracts::partners::WSCTe::TipoCarroceria;
using TipoCobrancaMultimodal = ::quelm::service_contracts::partners::WSCTe::TipoCobrancaMultimodal;
using TipoComponenteFrete = ::quelm::service_contracts::partners::WSCTe::TipoComponenteFrete;
using TipoContaBanco = ::quelm::service_contracts::partners::WSCTe::TipoContaBanco;
using TipoDocumentoRetorno = ::quelm::service_contracts::partners::WSCTe::TipoDocumentoRetorno;
using TipoEmbarcacao = ::quelm::service_contracts::partners::WSCTe::TipoEmbarcacao;
using TipoEmissaoCTeDocumentos = ::quelm::service_contracts::partners::WSCTe::TipoEmissaoCTeDocumentos;
using TipoFavorecidoCIOT = ::quelm::service_contracts::partners::WSCTe::TipoFavorecidoCIOT;
using TipoModal = ::quelm::service_contracts::partners::WSCTe::TipoModal;
using TipoModeloVeicularCarga = ::quelm::service_contracts::partners::WSCTe::TipoModeloVeicularCarga;
using TipoMotorista = ::quelm::service_contracts::partners::WSCTe::TipoMotorista;
using TipoOutroDocumento = ::quelm::service_contracts::partners::WSCTe::TipoOutroDocumento;
using TipoPagamentoCIOT = ::quelm::service_contracts::partners::WSCTe::TipoPagamentoCIOT;
using TipoParentesco = ::quelm::service_contracts::partners::WSCTe::TipoParentesco;
using TipoPropostaMultimodal = ::quelm::service_contracts::partners::WSCTe::TipoPropostaMultimodal;
using TipoPropriedadeContainer = ::quelm::service_contracts::partners::WSCTe::TipoPropriedadeContainer;
using TipoPropriedadeVeiculo = ::quelm::service_contracts::partners::WSCTe::TipoPropriedadeVeiculo;
using TipoRodado = ::quelm::service_contracts::partners::WSCTe::TipoRodado;
using TipoServicoMultimodal = ::quelm::service_contracts::partners::WSCTe::TipoServicoMultimodal;
using TipoTrafego = ::quelm::service_contracts::partners::WSCTe::TipoTrafego;
using TipoVeiculo = ::quelm::service_contracts::partners::WSCTe::TipoVeiculo;
using UnidadeDeMedidaCTeAereo = ::quelm::service_contracts::partners::WSCTe::UnidadeDeMedidaCTeAereo;
}  // namespace wire::Embarcador_Enumeradores
namespace wire::Embarcador_Escrituracao {
using RetornoIntegracaoPagamento = ::quelm::service_contracts::partners::WSCTe::RetornoIntegracaoPagamento2;
}  // namespace wire::Embarcador_Escrituracao
namespace wire::Embarcador_Financeiro {
using CentroResultado = ::quelm::service_contracts::partners::WSCTe::CentroResultado4;
}  // namespace wire::Embarcador_Financeiro
namespace wire::Embarcador_Frete {
using ArrayOfComponenteAdicional = ::quelm::service_contracts::partners::WSCTe::ArrayOfComponenteAdicional;
using Componente = ::quelm::service_contracts::partners::WSCTe::Componente2;
using ComponenteAdicional = ::quelm::service_contracts::partners::WSCTe::ComponenteAdicional2;
using FreteValor = ::quelm::service_contracts::partners::WSCTe::FreteValor2;
}  // namespace wire::Embarcador_Frete
namespace wire::Embarcador_Frota {
using ArrayOfEquipamento = ::quelm::service_contracts::partners::WSCTe::ArrayOfEquipamento;
using ArrayOfVeiculo = ::quelm::service_contracts::partners::WSCTe::ArrayOfVeiculo;
using Equipamento = ::quelm::service_contracts::partners::WSCTe::Equipamento2;
using Marca = ::quelm::service_contracts::partners::WSCTe::Marca2;
using Modelo = ::quelm::service_contracts::partners::WSCTe::Modelo2;
using Proprietario = ::quelm::service_contracts::partners::WSCTe::Proprietario2;
using SegmentoVeiculo = ::quelm::service_contracts::partners::WSCTe::SegmentoVeiculo2;
using TecnologiaRastreador = ::quelm::service_contracts::partners::WSCTe::TecnologiaRastreador2;
using TipoComunicacaoRastreador = ::quelm::service_contracts::partners::WSCTe::TipoComunicacaoRastreador2;
using Veiculo = ::quelm::service_contracts::partners::WSCTe::Veiculo2;
}  // namespace wire::Embarcador_Frota
namespace wire::Embarcador_ICMS {
using ICMS = ::quelm::service_contracts::partners::WSCTe::ICMS2;
}  // namespace wire::Embarcador_ICMS
namespace wire::Embarcador_ISS {
using ISS = ::quelm::service_contracts::partners::WSCTe::ISS2;
}  // namespace wire::Embarcador_ISS
namespace wire::Embarcador_Localidade {
using Endereco = ::quelm::service_contracts::partners::WSCTe::Endereco2;
using EnderecoDadosComplementares = ::quelm::service_contracts::partners::WSCTe::EnderecoDadosComplementares2;
using Pais = ::quelm::service_contracts::partners::WSCTe::Pais2;
using Regiao = ::quelm::service_contracts::partners::WSCTe::Regiao2;
}  // namespace wire::Embarcador_Localidade
namespace wire::Embarcador_Pessoas {
using ArrayOfDadosBancarios = ::quelm::service_contracts::partners::WSCTe::ArrayOfDadosBancarios;
using Banco = ::quelm::service_contracts::partners::WSCTe::Banco2;
using Certificado = ::quelm::service_contracts::partners::WSCTe::Certificado2;
using DadosBancarios = ::quelm::service_contracts::partners::WSCTe::DadosBancarios2;
using Empresa = ::quelm::service_contracts::partners::WSCTe::Empresa2;
using GrupoPessoa = ::quelm::service_contracts::partners::WSCTe::GrupoPessoa2;
using Pessoa = ::quelm::service_contracts::partners::WSCTe::Pessoa2;
}  // namespace wire::Embarcador_Pessoas
namespace wire::Enumerador {
using OrgaoEmissorRG = ::quelm::service_contracts::partners::WSCTe::OrgaoEmissorRG;
}  // namespace wire::Enumerador
namespace wire::Enumeradores {
using FormaAverbacaoCTE = ::quelm::service_contracts::partners::WSCTe::FormaAverbacaoCTE;
using IntegradoraAverbacao = ::quelm::service_contracts::partners::WSCTe::IntegradoraAverbacao;
using OpcaoSimNao = ::quelm::service_contracts::partners::WSCTe::OpcaoSimNao;
using StatusAverbacaoCTe = ::quelm::service_contracts::partners::WSCTe::StatusAverbacaoCTe;
using StatusCCe = ::quelm::service_contracts::partners::WSCTe::StatusCCe;
using StatusMDFe = ::quelm::service_contracts::partners::WSCTe::StatusMDFe;
using TipoAmbiente = ::quelm::service_contracts::partners::WSCTe::TipoAmbiente;
using TipoAverbacaoCTe = ::quelm::service_contracts::partners::WSCTe::TipoAverbacaoCTe;
using TipoCTE = ::quelm::service_contracts::partners::WSCTe::TipoCTE;
using TipoCampoCCe = ::quelm::service_contracts::partners::WSCTe::TipoCampoCCe;
using TipoDocumentoAnulacao = ::quelm::service_contracts::partners::WSCTe::TipoDocumentoAnulacao;
using TipoDocumentoCTe = ::quelm::service_contracts::partners::WSCTe::TipoDocumentoCTe;
using TipoImpressao = ::quelm::service_contracts::partners::WSCTe::TipoImpressao;
using TipoPagamento = ::quelm::service_contracts::partners::WSCTe::TipoPagamento;
using TipoPessoa = ::quelm::service_contracts::partners::WSCTe::TipoPessoa;
using TipoPropostaFeeder = ::quelm::service_contracts::partners::WSCTe::TipoPropostaFeeder;
using TipoProprietarioVeiculo = ::quelm::service_contracts::partners::WSCTe::TipoProprietarioVeiculo;
using TipoSeguro = ::quelm::service_contracts::partners::WSCTe::TipoSeguro;
using TipoServico = ::quelm::service_contracts::partners::WSCTe::TipoServico;
using TipoTomador = ::quelm::service_contracts::partners::WSCTe::TipoTomador;
using UnidadeMedida = ::quelm::service_contracts::partners::WSCTe::UnidadeMedida2;
}  // namespace wire::Enumeradores
namespace wire::ObjetosDeValor {
using ArrayOfMotorista = ::quelm::service_contracts::partners::WSCTe::ArrayOfMotorista2;
using Localidade = ::quelm::service_contracts::partners::WSCTe::Localidade2;
using Motorista = ::quelm::service_contracts::partners::WSCTe::Motorista3;
}  // namespace wire::ObjetosDeValor
namespace wire::WebService {
using MesoRegiao = ::quelm::service_contracts::partners::WSCTe::MesoRegiao2;
}  // namespace wire::WebService
namespace wire::WebService_CTe {
using ArrayOfCTe = ::quelm::service_contracts::partners::WSCTe::ArrayOfCTe;
using ArrayOfCTeAnterior = ::quelm::service_contracts::partners::WSCTe::ArrayOfCTeAnterior;
using ArrayOfCTeAnteriorNota = ::quelm::service_contracts::partners::WSCTe::ArrayOfCTeAnteriorNota;
using ArrayOfCTeAverbacao = ::quelm::service_contracts::partners::WSCTe::ArrayOfCTeAverbacao;
using ArrayOfCTeComplementar = ::quelm::service_contracts::partners::WSCTe::ArrayOfCTeComplementar;
using ArrayOfCTeFatura = ::quelm::service_contracts::partners::WSCTe::ArrayOfCTeFatura;
using ArrayOfCampoCCe = ::quelm::service_contracts::partners::WSCTe::ArrayOfCampoCCe;
using ArrayOfDocumentosCTe = ::quelm::service_contracts::partners::WSCTe::ArrayOfDocumentosCTe;
using ArrayOfFaturas = ::quelm::service_contracts::partners::WSCTe::ArrayOfFaturas;
using ArrayOfSituacaoCTe = ::quelm::service_contracts::partners::WSCTe::ArrayOfSituacaoCTe;
using ArrayOfTitulo = ::quelm::service_contracts::partners::WSCTe::ArrayOfTitulo;
using CCe = ::quelm::service_contracts::partners::WSCTe::CCe2;
using CTe = ::quelm::service_contracts::partners::WSCTe::CTe4;
using CTeAnterior = ::quelm::service_contracts::partners::WSCTe::CTeAnterior2;
using CTeAnteriorNota = ::quelm::service_contracts::partners::WSCTe::CTeAnteriorNota2;
using CTeAverbacao = ::quelm::service_contracts::partners::WSCTe::CTeAverbacao2;
using CTeComplementar = ::quelm::service_contracts::partners::WSCTe::CTeComplementar3;
using CTeFatura = ::quelm::service_contracts::partners::WSCTe::CTeFatura2;
using CampoCCe = ::quelm::service_contracts::partners::WSCTe::CampoCCe2;
using CamposCCe = ::quelm::service_contracts::partners::WSCTe::CamposCCe2;
using DadosCTes = ::quelm::service_contracts::partners::WSCTe::DadosCTes2;
using DadosDoMercante = ::quelm::service_contracts::partners::WSCTe::DadosDoMercante2;
using DocumentosCTe = ::quelm::service_contracts::partners::WSCTe::DocumentosCTe2;
using Faturas = ::quelm::service_contracts::partners::WSCTe::Faturas2;
using FaturasCTe = ::quelm::service_contracts::partners::WSCTe::FaturasCTe2;
using RequestAnulacaoGerencial = ::quelm::service_contracts::partners::WSCTe::RequestAnulacaoGerencial2;
using SituacaoCTe = ::quelm::service_contracts::partners::WSCTe::SituacaoCTe2;
using Titulo = ::quelm::service_contracts::partners::WSCTe::Titulo2;
}  // namespace wire::WebService_CTe
namespace wire::WebService_Carga {
using Protocolos = ::quelm::service_contracts::partners::WSCTe::Protocolos2;
}  // namespace wire::WebService_Carga
namespace wire::WebService_Ocorrencia {
using ArrayOfPedido = ::quelm::service_contracts::partners::WSCTe::ArrayOfPedido;
using Ocorrencia = ::quelm::service_contracts::partners::WSCTe::Ocorrencia2;
using Pedido = ::quelm::service_contracts::partners::WSCTe::Pedido2;
}  // namespace wire::WebService_Ocorrencia
namespace wire::ZUR_WebService {
using PaginacaoOfCTeAverbacaopIzbOyUQ = ::quelm::service_contracts::partners::WSCTe::PaginacaoOfCTeAverbacaopIzbOyUQ2;
using PaginacaoOfCTeComplementarpIzbOyUQ = ::quelm::service_contracts::partners::WSCTe::PaginacaoOfCTeComplementarpIzbOyUQ2;
using PaginacaoOfCTeFaturapIzbOyUQ = ::quelm::service_contracts::partners::WSCTe::PaginacaoOfCTeFaturapIzbOyUQ2;
using PaginacaoOfCTepIzbOyUQ = ::quelm::service_contracts::partners::WSCTe::PaginacaoOfCTepIzbOyUQ2;
using PaginacaoOfTitulopIzbOyUQ = ::quelm::service_contracts::partners::WSCTe::PaginacaoOfTitulopIzbOyUQ2;
using PaginacaoOfint = ::quelm::service_contracts::partners::WSCTe::PaginacaoOfint2;
using RetornoOfArrayOfDadosAverbacao_S2VakUsz = ::quelm::service_contracts::partners::WSCTe::RetornoOfArrayOfDadosAverbacao_S2VakUsz2;
using RetornoOfArrayOfSituacaoCTepIzbOyUQ = ::quelm::service_contracts::partners::WSCTe::RetornoOfArrayOfSituacaoCTepIzbOyUQ2;
using RetornoOfCTe_S2VakUsz = ::quelm::service_contracts::partners::WSCTe::RetornoOfCTe_S2VakUsz2;
using RetornoOfCTepIzbOyUQ = ::quelm::service_contracts::partners::WSCTe::RetornoOfCTepIzbOyUQ2;
using RetornoOfDocumentosCTepIzbOyUQ = ::quelm::service_contracts::partners::WSCTe::RetornoOfDocumentosCTepIzbOyUQ2;
using RetornoOfFaturasCTepIzbOyUQ = ::quelm::service_contracts::partners::WSCTe::RetornoOfFaturasCTepIzbOyUQ2;
using RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU = ::quelm::service_contracts::partners::WSCTe::RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2;
using RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU = ::quelm::service_contracts::partners::WSCTe::RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2;
using RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU = ::quelm::service_contracts::partners::WSCTe::RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2;
using RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU = ::quelm::service_contracts::partners::WSCTe::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2;
using RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU = ::quelm::service_contracts::partners::WSCTe::RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2;
using RetornoOfPaginacaoOfint51p1vPsU = ::quelm::service_contracts::partners::WSCTe::RetornoOfPaginacaoOfint51p1vPsU2;
using RetornoOfboolean = ::quelm::service_contracts::partners::WSCTe::RetornoOfboolean2;
using RetornoOfstring = ::quelm::service_contracts::partners::WSCTe::RetornoOfstring2;
}  // namespace wire::ZUR_WebService

// Type classes.
QUELM_SOAP_CLASS(Anexo2, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_Anexo)
QUELM_SOAP_CLASS(ApoliceSeguro2, soap::Remotable, WIRE_FIELDS_Embarcador_CTe_ApoliceSeguro)
QUELM_SOAP_CLASS(Banco2, soap::Remotable, WIRE_FIELDS_Embarcador_Pessoas_Banco)
QUELM_SOAP_CLASS(CCe2, soap::Remotable, WIRE_FIELDS_WebService_CTe_CCe)
QUELM_SOAP_CLASS(CTe3, soap::Remotable, WIRE_FIELDS_Embarcador_CTe_CTe)
QUELM_SOAP_CLASS(CTe4, soap::Remotable, WIRE_FIELDS_WebService_CTe_CTe)
QUELM_SOAP_CLASS(CTeAnterior2, soap::Remotable, WIRE_FIELDS_WebService_CTe_CTeAnterior)
QUELM_SOAP_CLASS(CTeAnteriorNota2, soap::Remotable, WIRE_FIELDS_WebService_CTe_CTeAnteriorNota)
QUELM_SOAP_CLASS(CTeAnulacao2, soap::Remotable, WIRE_FIELDS_Embarcador_CTe_CTeAnulacao)
QUELM_SOAP_CLASS(CTeAverbacao2, soap::Remotable, WIRE_FIELDS_WebService_CTe_CTeAverbacao)
QUELM_SOAP_CLASS(CTeComplementar3, soap::Remotable, WIRE_FIELDS_WebService_CTe_CTeComplementar)
QUELM_SOAP_CLASS(CTeComplementar4, soap::Remotable, WIRE_FIELDS_Embarcador_CTe_CTeComplementar)
QUELM_SOAP_CLASS(CTeFatura2, soap::Remotable, WIRE_FIELDS_WebService_CTe_CTeFatura)
QUELM_SOAP_CLASS(CTeSubstituicao2, soap::Remotable, WIRE_FIELDS_Embarcador_CTe_CTeSubstituicao)
QUELM_SOAP_CLASS(CampoCCe2, soap::Remotable, WIRE_FIELDS_WebService_CTe_CampoCCe)
QUELM_SOAP_CLASS(CamposCCe2, soap::Remotable, WIRE_FIELDS_WebService_CTe_CamposCCe)
QUELM_SOAP_CLASS(CentroResultado3, soap::Remotable, WIRE_FIELDS_Embarcador_ConfiguracaoContabil_CentroResultado)
QUELM_SOAP_CLASS(CentroResultado4, soap::Remotable, WIRE_FIELDS_Embarcador_Financeiro_CentroResultado)
QUELM_SOAP_CLASS(Certificado2, soap::Remotable, WIRE_FIELDS_Embarcador_Pessoas_Certificado)
QUELM_SOAP_CLASS(Componente2, soap::Remotable, WIRE_FIELDS_Embarcador_Frete_Componente)
QUELM_SOAP_CLASS(ComponenteAdicional2, soap::Remotable, WIRE_FIELDS_Embarcador_Frete_ComponenteAdicional)
QUELM_SOAP_CLASS(ContaContabil2, soap::Remotable, WIRE_FIELDS_Embarcador_ConfiguracaoContabil_ContaContabil)
QUELM_SOAP_CLASS(Container2, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_Container)
QUELM_SOAP_CLASS(DadosAverbacao2, soap::Remotable, WIRE_FIELDS_Embarcador_CTe_DadosAverbacao)
QUELM_SOAP_CLASS(DadosBancarios2, soap::Remotable, WIRE_FIELDS_Embarcador_Pessoas_DadosBancarios)
QUELM_SOAP_CLASS(DadosCTes2, soap::Remotable, WIRE_FIELDS_WebService_CTe_DadosCTes)
QUELM_SOAP_CLASS(DadosDoMercante2, soap::Remotable, WIRE_FIELDS_WebService_CTe_DadosDoMercante)
QUELM_SOAP_CLASS(DivisaoCapacidadeModeloVeicular2, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_DivisaoCapacidadeModeloVeicular)
QUELM_SOAP_CLASS(DocumentoAnterior2, soap::Remotable, WIRE_FIELDS_Embarcador_CTe_DocumentoAnterior)
QUELM_SOAP_CLASS(DocumentoAnteriorPapel2, soap::Remotable, WIRE_FIELDS_Embarcador_CTe_DocumentoAnteriorPapel)
QUELM_SOAP_CLASS(DocumentosCTe2, soap::Remotable, WIRE_FIELDS_WebService_CTe_DocumentosCTe)
QUELM_SOAP_CLASS(Duplicata2, soap::Remotable, WIRE_FIELDS_Embarcador_CTe_Duplicata)
QUELM_SOAP_CLASS(Empresa2, soap::Remotable, WIRE_FIELDS_Embarcador_Pessoas_Empresa)
QUELM_SOAP_CLASS(Endereco2, soap::Remotable, WIRE_FIELDS_Embarcador_Localidade_Endereco)
QUELM_SOAP_CLASS(EnderecoDadosComplementares2, soap::Remotable, WIRE_FIELDS_Embarcador_Localidade_EnderecoDadosComplementares)
QUELM_SOAP_CLASS(Equipamento2, soap::Remotable, WIRE_FIELDS_Embarcador_Frota_Equipamento)
QUELM_SOAP_CLASS(Faturas2, soap::Remotable, WIRE_FIELDS_WebService_CTe_Faturas)
QUELM_SOAP_CLASS(FaturasCTe2, soap::Remotable, WIRE_FIELDS_WebService_CTe_FaturasCTe)
QUELM_SOAP_CLASS(FreteValor2, soap::Remotable, WIRE_FIELDS_Embarcador_Frete_FreteValor)
QUELM_SOAP_CLASS(GrupoPessoa2, soap::Remotable, WIRE_FIELDS_Embarcador_Pessoas_GrupoPessoa)
QUELM_SOAP_CLASS(ICMS2, soap::Remotable, WIRE_FIELDS_Embarcador_ICMS_ICMS)
QUELM_SOAP_CLASS(ISS2, soap::Remotable, WIRE_FIELDS_Embarcador_ISS_ISS)
QUELM_SOAP_CLASS(InformacaoCarga2, soap::Remotable, WIRE_FIELDS_Embarcador_CTe_InformacaoCarga)
QUELM_SOAP_CLASS(InformacaoModal2, soap::Remotable, WIRE_FIELDS_Embarcador_CTe_InformacaoModal)
QUELM_SOAP_CLASS(Localidade2, soap::Remotable, WIRE_FIELDS_ObjetosDeValor_Localidade)
QUELM_SOAP_CLASS(Marca2, soap::Remotable, WIRE_FIELDS_Embarcador_Frota_Marca)
QUELM_SOAP_CLASS(MesoRegiao2, soap::Remotable, WIRE_FIELDS_WebService_MesoRegiao)
QUELM_SOAP_CLASS(ModalAereo2, soap::Remotable, WIRE_FIELDS_Embarcador_CTe_ModalAereo)
QUELM_SOAP_CLASS(ModalAereoManuseio2, soap::Remotable, WIRE_FIELDS_Embarcador_CTe_ModalAereoManuseio)
QUELM_SOAP_CLASS(ModalAquaviario2, soap::Remotable, WIRE_FIELDS_Embarcador_CTe_ModalAquaviario)
QUELM_SOAP_CLASS(ModalAquaviarioBalsa2, soap::Remotable, WIRE_FIELDS_Embarcador_CTe_ModalAquaviarioBalsa)
QUELM_SOAP_CLASS(ModalAquaviarioContainer2, soap::Remotable, WIRE_FIELDS_Embarcador_CTe_ModalAquaviarioContainer)
QUELM_SOAP_CLASS(ModalAquaviarioContainerDocumento2, soap::Remotable, WIRE_FIELDS_Embarcador_CTe_ModalAquaviarioContainerDocumento)
QUELM_SOAP_CLASS(ModalDutoviario2, soap::Remotable, WIRE_FIELDS_Embarcador_CTe_ModalDutoviario)
QUELM_SOAP_CLASS(ModalFerroviario2, soap::Remotable, WIRE_FIELDS_Embarcador_CTe_ModalFerroviario)
QUELM_SOAP_CLASS(ModalFerroviarioFerrovia2, soap::Remotable, WIRE_FIELDS_Embarcador_CTe_ModalFerroviarioFerrovia)
QUELM_SOAP_CLASS(ModalMultimodal2, soap::Remotable, WIRE_FIELDS_Embarcador_CTe_ModalMultimodal)
QUELM_SOAP_CLASS(ModalMultimodalContainer2, soap::Remotable, WIRE_FIELDS_Embarcador_CTe_ModalMultimodalContainer)
QUELM_SOAP_CLASS(ModalMultimodalContainerDocumento2, soap::Remotable, WIRE_FIELDS_Embarcador_CTe_ModalMultimodalContainerDocumento)
QUELM_SOAP_CLASS(ModalRodoviario2, soap::Remotable, WIRE_FIELDS_Embarcador_CTe_ModalRodoviario)
QUELM_SOAP_CLASS(Modelo2, soap::Remotable, WIRE_FIELDS_Embarcador_Frota_Modelo)
QUELM_SOAP_CLASS(ModeloVeicular2, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_ModeloVeicular)
QUELM_SOAP_CLASS(Motorista3, soap::Remotable, WIRE_FIELDS_ObjetosDeValor_Motorista)
QUELM_SOAP_CLASS(Motorista4, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_Motorista)
QUELM_SOAP_CLASS(MotoristaContato2, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_MotoristaContato)
QUELM_SOAP_CLASS(NFe2, soap::Remotable, WIRE_FIELDS_Embarcador_CTe_NFe)
QUELM_SOAP_CLASS(Navio2, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_Navio)
QUELM_SOAP_CLASS(NotaFiscal2, soap::Remotable, WIRE_FIELDS_Embarcador_CTe_NotaFiscal)
QUELM_SOAP_CLASS(Observacao3, soap::Remotable, WIRE_FIELDS_Embarcador_CTe_Observacao)
QUELM_SOAP_CLASS(Observacao4, soap::Remotable, WIRE_FIELDS_CTe_Observacao)
QUELM_SOAP_CLASS(Ocorrencia2, soap::Remotable, WIRE_FIELDS_WebService_Ocorrencia_Ocorrencia)
QUELM_SOAP_CLASS(OutroDocumento2, soap::Remotable, WIRE_FIELDS_Embarcador_CTe_OutroDocumento)
QUELM_SOAP_CLASS(PaginacaoOfCTeAverbacaopIzbOyUQ2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_PaginacaoOfCTeAverbacaopIzbOyUQ)
QUELM_SOAP_CLASS(PaginacaoOfCTeComplementarpIzbOyUQ2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_PaginacaoOfCTeComplementarpIzbOyUQ)
QUELM_SOAP_CLASS(PaginacaoOfCTeFaturapIzbOyUQ2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_PaginacaoOfCTeFaturapIzbOyUQ)
QUELM_SOAP_CLASS(PaginacaoOfCTepIzbOyUQ2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_PaginacaoOfCTepIzbOyUQ)
QUELM_SOAP_CLASS(PaginacaoOfTitulopIzbOyUQ2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_PaginacaoOfTitulopIzbOyUQ)
QUELM_SOAP_CLASS(PaginacaoOfint2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_PaginacaoOfint)
QUELM_SOAP_CLASS(Pais2, soap::Remotable, WIRE_FIELDS_Embarcador_Localidade_Pais)
QUELM_SOAP_CLASS(Pedido2, soap::Remotable, WIRE_FIELDS_WebService_Ocorrencia_Pedido)
QUELM_SOAP_CLASS(Pessoa2, soap::Remotable, WIRE_FIELDS_Embarcador_Pessoas_Pessoa)
QUELM_SOAP_CLASS(Porto2, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_Porto)
QUELM_SOAP_CLASS(ProdutoPerigoso2, soap::Remotable, WIRE_FIELDS_Embarcador_CTe_ProdutoPerigoso)
QUELM_SOAP_CLASS(Proprietario2, soap::Remotable, WIRE_FIELDS_Embarcador_Frota_Proprietario)
QUELM_SOAP_CLASS(Protocolos2, soap::Remotable, WIRE_FIELDS_WebService_Carga_Protocolos)
QUELM_SOAP_CLASS(QuantidadeCarga2, soap::Remotable, WIRE_FIELDS_Embarcador_CTe_QuantidadeCarga)
QUELM_SOAP_CLASS(Regiao2, soap::Remotable, WIRE_FIELDS_Embarcador_Localidade_Regiao)
QUELM_SOAP_CLASS(RequestAnulacaoGerencial2, soap::Remotable, WIRE_FIELDS_WebService_CTe_RequestAnulacaoGerencial)
QUELM_SOAP_CLASS(RetornoIntegracaoPagamento2, soap::Remotable, WIRE_FIELDS_Embarcador_Escrituracao_RetornoIntegracaoPagamento)
QUELM_SOAP_CLASS(RetornoOfArrayOfDadosAverbacao_S2VakUsz2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_RetornoOfArrayOfDadosAverbacao_S2VakUsz)
QUELM_SOAP_CLASS(RetornoOfArrayOfSituacaoCTepIzbOyUQ2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_RetornoOfArrayOfSituacaoCTepIzbOyUQ)
QUELM_SOAP_CLASS(RetornoOfCTe_S2VakUsz2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_RetornoOfCTe_S2VakUsz)
QUELM_SOAP_CLASS(RetornoOfCTepIzbOyUQ2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_RetornoOfCTepIzbOyUQ)
QUELM_SOAP_CLASS(RetornoOfDocumentosCTepIzbOyUQ2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_RetornoOfDocumentosCTepIzbOyUQ)
QUELM_SOAP_CLASS(RetornoOfFaturasCTepIzbOyUQ2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_RetornoOfFaturasCTepIzbOyUQ)
QUELM_SOAP_CLASS(RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU)
QUELM_SOAP_CLASS(RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU)
QUELM_SOAP_CLASS(RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU)
QUELM_SOAP_CLASS(RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU)
QUELM_SOAP_CLASS(RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU)
QUELM_SOAP_CLASS(RetornoOfPaginacaoOfint51p1vPsU2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_RetornoOfPaginacaoOfint51p1vPsU)
QUELM_SOAP_CLASS(RetornoOfboolean2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_RetornoOfboolean)
QUELM_SOAP_CLASS(RetornoOfstring2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_RetornoOfstring)
QUELM_SOAP_CLASS(Schedule2, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_Schedule)
QUELM_SOAP_CLASS(SegmentoVeiculo2, soap::Remotable, WIRE_FIELDS_Embarcador_Frota_SegmentoVeiculo)
QUELM_SOAP_CLASS(Seguradora2, soap::Remotable, WIRE_FIELDS_Embarcador_CTe_Seguradora)
QUELM_SOAP_CLASS(Seguro2, soap::Remotable, WIRE_FIELDS_Embarcador_CTe_Seguro)
QUELM_SOAP_CLASS(SituacaoCTe2, soap::Remotable, WIRE_FIELDS_WebService_CTe_SituacaoCTe)
QUELM_SOAP_CLASS(TecnologiaRastreador2, soap::Remotable, WIRE_FIELDS_Embarcador_Frota_TecnologiaRastreador)
QUELM_SOAP_CLASS(TerminalPorto2, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_TerminalPorto)
QUELM_SOAP_CLASS(TipoComunicacaoRastreador2, soap::Remotable, WIRE_FIELDS_Embarcador_Frota_TipoComunicacaoRastreador)
QUELM_SOAP_CLASS(TipoContainer2, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_TipoContainer)
QUELM_SOAP_CLASS(TipoOperacao2, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_TipoOperacao)
QUELM_SOAP_CLASS(Titulo2, soap::Remotable, WIRE_FIELDS_WebService_CTe_Titulo)
QUELM_SOAP_CLASS(TokenCte2, soap::Remotable, WIRE_FIELDS_Embarcador_CTe_TokenCte)
QUELM_SOAP_CLASS(UnidadeDeMedida2, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_UnidadeDeMedida)
QUELM_SOAP_CLASS(UnidadeMedida3, soap::Remotable, WIRE_FIELDS_Embarcador_CTe_UnidadeMedida)
QUELM_SOAP_CLASS(Veiculo2, soap::Remotable, WIRE_FIELDS_Embarcador_Frota_Veiculo)
QUELM_SOAP_CLASS(Viagem2, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_Viagem)

// Global-element classes.
QUELM_SOAP_ELEMENT_CLASS(Anexo, Anexo2)
QUELM_SOAP_ELEMENT_CLASS(ApoliceSeguro, ApoliceSeguro2)
QUELM_SOAP_ELEMENT_CLASS(Banco, Banco2)
QUELM_SOAP_ELEMENT_CLASS(CCe, CCe2)
QUELM_SOAP_ELEMENT_CLASS(CTe, CTe3)
QUELM_SOAP_ELEMENT_CLASS(CTe2, CTe4)
QUELM_SOAP_ELEMENT_CLASS(CTeAnterior, CTeAnterior2)
QUELM_SOAP_ELEMENT_CLASS(CTeAnteriorNota, CTeAnteriorNota2)
QUELM_SOAP_ELEMENT_CLASS(CTeAnulacao, CTeAnulacao2)
QUELM_SOAP_ELEMENT_CLASS(CTeAverbacao, CTeAverbacao2)
QUELM_SOAP_ELEMENT_CLASS(CTeComplementar, CTeComplementar3)
QUELM_SOAP_ELEMENT_CLASS(CTeComplementar2, CTeComplementar4)
QUELM_SOAP_ELEMENT_CLASS(CTeFatura, CTeFatura2)
QUELM_SOAP_ELEMENT_CLASS(CTeSubstituicao, CTeSubstituicao2)
QUELM_SOAP_ELEMENT_CLASS(CampoCCe, CampoCCe2)
QUELM_SOAP_ELEMENT_CLASS(CamposCCe, CamposCCe2)
QUELM_SOAP_ELEMENT_CLASS(CentroResultado, CentroResultado3)
QUELM_SOAP_ELEMENT_CLASS(CentroResultado2, CentroResultado4)
QUELM_SOAP_ELEMENT_CLASS(Certificado, Certificado2)
QUELM_SOAP_ELEMENT_CLASS(Componente, Componente2)
QUELM_SOAP_ELEMENT_CLASS(ComponenteAdicional, ComponenteAdicional2)
QUELM_SOAP_ELEMENT_CLASS(ContaContabil, ContaContabil2)
QUELM_SOAP_ELEMENT_CLASS(Container, Container2)
QUELM_SOAP_ELEMENT_CLASS(DadosAverbacao, DadosAverbacao2)
QUELM_SOAP_ELEMENT_CLASS(DadosBancarios, DadosBancarios2)
QUELM_SOAP_ELEMENT_CLASS(DadosCTes, DadosCTes2)
QUELM_SOAP_ELEMENT_CLASS(DadosDoMercante, DadosDoMercante2)
QUELM_SOAP_ELEMENT_CLASS(DivisaoCapacidadeModeloVeicular, DivisaoCapacidadeModeloVeicular2)
QUELM_SOAP_ELEMENT_CLASS(DocumentoAnterior, DocumentoAnterior2)
QUELM_SOAP_ELEMENT_CLASS(DocumentoAnteriorPapel, DocumentoAnteriorPapel2)
QUELM_SOAP_ELEMENT_CLASS(DocumentosCTe, DocumentosCTe2)
QUELM_SOAP_ELEMENT_CLASS(Duplicata, Duplicata2)
QUELM_SOAP_ELEMENT_CLASS(Empresa, Empresa2)
QUELM_SOAP_ELEMENT_CLASS(Endereco, Endereco2)
QUELM_SOAP_ELEMENT_CLASS(EnderecoDadosComplementares, EnderecoDadosComplementares2)
QUELM_SOAP_ELEMENT_CLASS(Equipamento, Equipamento2)
QUELM_SOAP_ELEMENT_CLASS(Faturas, Faturas2)
QUELM_SOAP_ELEMENT_CLASS(FaturasCTe, FaturasCTe2)
QUELM_SOAP_ELEMENT_CLASS(FreteValor, FreteValor2)
QUELM_SOAP_ELEMENT_CLASS(GrupoPessoa, GrupoPessoa2)
QUELM_SOAP_ELEMENT_CLASS(ICMS, ICMS2)
QUELM_SOAP_ELEMENT_CLASS(ISS, ISS2)
QUELM_SOAP_ELEMENT_CLASS(InformacaoCarga, InformacaoCarga2)
QUELM_SOAP_ELEMENT_CLASS(InformacaoModal, InformacaoModal2)
QUELM_SOAP_ELEMENT_CLASS(Localidade, Localidade2)
QUELM_SOAP_ELEMENT_CLASS(Marca, Marca2)
QUELM_SOAP_ELEMENT_CLASS(MesoRegiao, MesoRegiao2)
QUELM_SOAP_ELEMENT_CLASS(ModalAereo, ModalAereo2)
QUELM_SOAP_ELEMENT_CLASS(ModalAereoManuseio, ModalAereoManuseio2)
QUELM_SOAP_ELEMENT_CLASS(ModalAquaviario, ModalAquaviario2)
QUELM_SOAP_ELEMENT_CLASS(ModalAquaviarioBalsa, ModalAquaviarioBalsa2)
QUELM_SOAP_ELEMENT_CLASS(ModalAquaviarioContainer, ModalAquaviarioContainer2)
QUELM_SOAP_ELEMENT_CLASS(ModalAquaviarioContainerDocumento, ModalAquaviarioContainerDocumento2)
QUELM_SOAP_ELEMENT_CLASS(ModalDutoviario, ModalDutoviario2)
QUELM_SOAP_ELEMENT_CLASS(ModalFerroviario, ModalFerroviario2)
QUELM_SOAP_ELEMENT_CLASS(ModalFerroviarioFerrovia, ModalFerroviarioFerrovia2)
QUELM_SOAP_ELEMENT_CLASS(ModalMultimodal, ModalMultimodal2)
QUELM_SOAP_ELEMENT_CLASS(ModalMultimodalContainer, ModalMultimodalContainer2)
QUELM_SOAP_ELEMENT_CLASS(ModalMultimodalContainerDocumento, ModalMultimodalContainerDocumento2)
QUELM_SOAP_ELEMENT_CLASS(ModalRodoviario, ModalRodoviario2)
QUELM_SOAP_ELEMENT_CLASS(Modelo, Modelo2)
QUELM_SOAP_ELEMENT_CLASS(ModeloVeicular, ModeloVeicular2)
QUELM_SOAP_ELEMENT_CLASS(Motorista, Motorista3)
QUELM_SOAP_ELEMENT_CLASS(Motorista2, Motorista4)
QUELM_SOAP_ELEMENT_CLASS(MotoristaContato, MotoristaContato2)
QUELM_SOAP_ELEMENT_CLASS(NFe, NFe2)
QUELM_SOAP_ELEMENT_CLASS(Navio, Navio2)
QUELM_SOAP_ELEMENT_CLASS(NotaFiscal, NotaFiscal2)
QUELM_SOAP_ELEMENT_CLASS(Observacao, Observacao3)
QUELM_SOAP_ELEMENT_CLASS(Observacao2, Observacao4)
QUELM_SOAP_ELEMENT_CLASS(Ocorrencia, Ocorrencia2)
QUELM_SOAP_ELEMENT_CLASS(OutroDocumento, OutroDocumento2)
QUELM_SOAP_ELEMENT_CLASS(PaginacaoOfCTeAverbacaopIzbOyUQ, PaginacaoOfCTeAverbacaopIzbOyUQ2)
QUELM_SOAP_ELEMENT_CLASS(PaginacaoOfCTeComplementarpIzbOyUQ, PaginacaoOfCTeComplementarpIzbOyUQ2)
QUELM_SOAP_ELEMENT_CLASS(PaginacaoOfCTeFaturapIzbOyUQ, PaginacaoOfCTeFaturapIzbOyUQ2)
QUELM_SOAP_ELEMENT_CLASS(PaginacaoOfCTepIzbOyUQ, PaginacaoOfCTepIzbOyUQ2)
QUELM_SOAP_ELEMENT_CLASS(PaginacaoOfTitulopIzbOyUQ, PaginacaoOfTitulopIzbOyUQ2)
QUELM_SOAP_ELEMENT_CLASS(PaginacaoOfint, PaginacaoOfint2)
QUELM_SOAP_ELEMENT_CLASS(Pais, Pais2)
QUELM_SOAP_ELEMENT_CLASS(Pedido, Pedido2)
QUELM_SOAP_ELEMENT_CLASS(Pessoa, Pessoa2)
QUELM_SOAP_ELEMENT_CLASS(Porto, Porto2)
QUELM_SOAP_ELEMENT_CLASS(ProdutoPerigoso, ProdutoPerigoso2)
QUELM_SOAP_ELEMENT_CLASS(Proprietario, Proprietario2)
QUELM_SOAP_ELEMENT_CLASS(Protocolos, Protocolos2)
QUELM_SOAP_ELEMENT_CLASS(QuantidadeCarga, QuantidadeCarga2)
QUELM_SOAP_ELEMENT_CLASS(Regiao, Regiao2)
QUELM_SOAP_ELEMENT_CLASS(RequestAnulacaoGerencial, RequestAnulacaoGerencial2)
QUELM_SOAP_ELEMENT_CLASS(RetornoIntegracaoPagamento, RetornoIntegracaoPagamento2)
QUELM_SOAP_ELEMENT_CLASS(RetornoOfArrayOfDadosAverbacao_S2VakUsz, RetornoOfArrayOfDadosAverbacao_S2VakUsz2)
QUELM_SOAP_ELEMENT_CLASS(RetornoOfArrayOfSituacaoCTepIzbOyUQ, RetornoOfArrayOfSituacaoCTepIzbOyUQ2)
QUELM_SOAP_ELEMENT_CLASS(RetornoOfCTe_S2VakUsz, RetornoOfCTe_S2VakUsz2)
QUELM_SOAP_ELEMENT_CLASS(RetornoOfCTepIzbOyUQ, RetornoOfCTepIzbOyUQ2)
QUELM_SOAP_ELEMENT_CLASS(RetornoOfDocumentosCTepIzbOyUQ, RetornoOfDocumentosCTepIzbOyUQ2)
QUELM_SOAP_ELEMENT_CLASS(RetornoOfFaturasCTepIzbOyUQ, RetornoOfFaturasCTepIzbOyUQ2)
QUELM_SOAP_ELEMENT_CLASS(RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU, RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2)
QUELM_SOAP_ELEMENT_CLASS(RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU, RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2)
QUELM_SOAP_ELEMENT_CLASS(RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU, RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2)
QUELM_SOAP_ELEMENT_CLASS(RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU, RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2)
QUELM_SOAP_ELEMENT_CLASS(RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU, RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2)
QUELM_SOAP_ELEMENT_CLASS(RetornoOfPaginacaoOfint51p1vPsU, RetornoOfPaginacaoOfint51p1vPsU2)
QUELM_SOAP_ELEMENT_CLASS(RetornoOfboolean, RetornoOfboolean2)
QUELM_SOAP_ELEMENT_CLASS(RetornoOfstring, RetornoOfstring2)
QUELM_SOAP_ELEMENT_CLASS(Schedule, Schedule2)
QUELM_SOAP_ELEMENT_CLASS(SegmentoVeiculo, SegmentoVeiculo2)
QUELM_SOAP_ELEMENT_CLASS(Seguradora, Seguradora2)
QUELM_SOAP_ELEMENT_CLASS(Seguro, Seguro2)
QUELM_SOAP_ELEMENT_CLASS(SituacaoCTe, SituacaoCTe2)
QUELM_SOAP_ELEMENT_CLASS(TecnologiaRastreador, TecnologiaRastreador2)
QUELM_SOAP_ELEMENT_CLASS(TerminalPorto, TerminalPorto2)
QUELM_SOAP_ELEMENT_CLASS(TipoComunicacaoRastreador, TipoComunicacaoRastreador2)
QUELM_SOAP_ELEMENT_CLASS(TipoContainer, TipoContainer2)
QUELM_SOAP_ELEMENT_CLASS(TipoOperacao, TipoOperacao2)
QUELM_SOAP_ELEMENT_CLASS(Titulo, Titulo2)
QUELM_SOAP_ELEMENT_CLASS(TokenCte, TokenCte2)
QUELM_SOAP_ELEMENT_CLASS(UnidadeDeMedida, UnidadeDeMedida2)
QUELM_SOAP_ELEMENT_CLASS(UnidadeMedida, UnidadeMedida3)
QUELM_SOAP_ELEMENT_CLASS(Veiculo, Veiculo2)
QUELM_SOAP_ELEMENT_CLASS(Viagem, Viagem2)

}  // namespace quelm::service_contracts::partners::WSCTe
