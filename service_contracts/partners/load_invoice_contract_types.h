/*
 * Gives the shared wire field lists concrete C++ types for one contract. A class is first named by
 * a forward declaration, then serves as alias target, and for many also as array item, while still
 * incomplete; later it is defined from its WIRE_FIELDS list and last paired with an element class.
 * In the contract's namespace the numbered name is as a rule the type and the plain name the
 * element, whereas inside the wire namespaces the plain name is the type. Renaming or adding a
 * class therefore touches each of these places.
 */
#pragma once
// The types of the load-invoice service's contract (unit WSNFe): 50
// enumerations, 30 arrays, 87 type classes and their 87 global-element
// classes. Every class is declared first (Pessoa2 and DadosBancarios2 refer
// to each other); then the enumerations, the arrays, the wire:: aliases that
// map each wire identity (namespace and XML name) to this contract's
// numbered type, the type classes and last the element classes.
// 
// The numbering is this contract's own: NotaFiscal4 is the invoice of
// Embarcador.NFe (the cargo contract's NotaFiscal5), Pedido2 the order of
// WebService.Carga (its Pedido7), Empresa3 the company of Embarcador.Pessoas
// and Empresa4 the one of Dominio.ObjetosDeValor. Every type class takes its
// field table from the shared lists of service_contracts/wire_types.
#include "platform/soap/data_contract.h"
#include "service_contracts/partners/load_invoice_contract.h"
#include "service_contracts/wire_types/enumeration_values.h"
#include "service_contracts/wire_types/freight_route_toll_fields.h"
#include "service_contracts/wire_types/invoice_fields.h"
#include "service_contracts/wire_types/load_message_fields.h"
#include "service_contracts/wire_types/load_record_fields.h"
#include "service_contracts/wire_types/manifest_fields.h"
#include "service_contracts/wire_types/party_fields.h"
#include "service_contracts/wire_types/port_loading_fields.h"
#include "service_contracts/wire_types/product_classification_fields.h"
#include "service_contracts/wire_types/product_freight_fields.h"
#include "service_contracts/wire_types/rest_transport_document_fields.h"
#include "service_contracts/wire_types/result_envelope_fields.h"
#include "service_contracts/wire_types/shipper_cargo_fields.h"
#include "service_contracts/wire_types/vehicle_fields.h"

namespace quelm::service_contracts::partners::WSNFe {

// Type classes.
class Anexo2;
// No array holds this class, but the alias in wire::Embarcador_Carga does name it, and C++ lets an
// alias name a class only once it has been declared.
class Averbacao2;
// Maps to wire::Embarcador_Pessoas::Banco. It is a separate class from DadosBancarios2, and of the
// two only DadosBancarios2 has an array.
class Banco2;
// Item of ArrayOfCanhoto. The array macro runs long before the class is defined, so this
// declaration must stay above it.
class Canhoto2;
// A class of its own beside Canhoto2, with its own field list, its own array and its own paging
// envelope; a field added to one does not appear in the other.
class CanhotoAvulso2;
// Third of the similarly named classes and the one without an array: its envelope,
// RetornoOfCanhotoNotaFiscal6G1AQy_Sx2, has no paging counterpart.
class CanhotoNotaFiscal2;
// Item of ArrayOfCargaPedidoProduto. It lies in wire::Embarcador_Carga, while Produto2 lies in
// wire::Embarcador_Pedido.
class CargaPedidoProduto2;
// Lies in wire::Embarcador_Carga, unlike CentroResultado2 below, so the two similar names take
// their field lists from different wire namespaces.
class CentroCusto2;
// Shares wire::Embarcador_Financeiro with PlanoDeConta2; that namespace maps just these two
// classes.
class CentroResultado2;
// Mapped in wire::Embarcador_Pessoas and not the item of any array declared here.
class Certificado2;
// Not an array item itself; ArrayOfComponenteAdicional holds ComponenteAdicional2, the next class.
class Componente2;
// Item of ArrayOfComponenteAdicional; both the array and the class are mapped in
// wire::Embarcador_Frete.
class ComponenteAdicional2;
// Item of ArrayOfContainer. TipoContainer2 is a further class, while TipoPropriedadeContainer is
// an enumeration.
class Container2;
// Item of ArrayOfDadosBancarios. Because it and Pessoa2 refer to each other, no order of the
// definitions alone would do; one of them has to be known by name first.
class DadosBancarios2;
// Lies in wire::WebService_NFe, not in wire::Embarcador_NFe where NotaFiscal4 is mapped; its array
// ArrayOfDadosNotaFiscal is mapped beside it.
class DadosNotaFiscal2;
// Item of ArrayOfDivisaoCapacidadeModeloVeicular. Not to be mixed up with
// ProdutoDivisaoCapacidade2, which is mapped in wire::Embarcador_Pedido.
class DivisaoCapacidadeModeloVeicular2;
// Two wire types share the XML name Empresa, so the numbers start at 3 here: Empresa and Empresa2
// are already taken by the two element classes. This one is wire::Embarcador_Pessoas::Empresa.
class Empresa3;
// The Empresa of wire::ObjetosDeValor. Swapping it with Empresa3 in the alias blocks would still
// compile there, but would tie each wire identity to the other's field list.
class Empresa4;
// Mapped in wire::Embarcador_Localidade, while Localidade2 itself is mapped in
// wire::ObjetosDeValor.
class Endereco2;
// Separate from Endereco2, though both belong to wire::Embarcador_Localidade; neither is the item
// of an array.
class EnderecoDadosComplementares2;
// The one class mapped in wire::Embarcador_Produtos; despite the similar name, Produto2 belongs to
// wire::Embarcador_Pedido.
class EnderecoProduto2;
// Item of ArrayOfEquipamento, mapped with it in wire::Embarcador_Frota.
class Equipamento2;
// A different type from Filial2 and not its array: this is a class with a field list in
// wire::WebService_Pedido, and ArrayOfFiliais is the array that holds it.
class Filiais2;
// Mapped alone in wire::Embarcador_Filial and held by no array; TipoFilial and SituacaoFilial are
// enumerations.
class Filial2;
// Belongs to wire::Embarcador_Pedido, like Produto2, LinhaSeparacao2, MarcaProduto2 and
// TipoEmbalagem2.
class FinalidadeProduto2;
// Shares wire::Embarcador_Frete with Componente2 and ComponenteAdicional2.
class FreteValor2;
// A class beside Pessoa2 in wire::Embarcador_Pessoas; it is not an array of Pessoa2.
class GrupoPessoa2;
// The only name in wire::Embarcador_ICMS; the namespace and the class are both called ICMS on the
// wire, hence the doubled WIRE_FIELDS_Embarcador_ICMS_ICMS.
class ICMS2;
// Same pattern as ICMS2: alone in wire::Embarcador_ISS, with the field list
// WIRE_FIELDS_Embarcador_ISS_ISS.
class ISS2;
class LinhaSeparacao2;
// Mapped in wire::ObjetosDeValor next to Empresa4. Looking for it in wire::Embarcador_Localidade,
// where Pais2, Regiao2 and the address classes are, finds no such alias.
class Localidade2;
// Item of ArrayOfLote, in wire::Embarcador_NFe.
class Lote2;
// Belongs to wire::Embarcador_Frota; MarcaProduto2 below is an unrelated class in
// wire::Embarcador_Pedido.
class Marca2;
class MarcaProduto2;
// The only class mapped in wire::WebService itself; its neighbours WebService_Carga,
// WebService_NFe and WebService_Pedido are separate namespaces, not members of it.
class MesoRegiao2;
// Mapped in wire::Embarcador_Frota and not an array item, in contrast to ModeloVeicular2.
class Modelo2;
// Item of ArrayOfModeloVeicular, in wire::Embarcador_Carga. TipoModeloVeicularCarga is an
// enumeration, not a further class of this family.
class ModeloVeicular2;
// Item of ArrayOfMotorista. Like MotoristaContato2 it is mapped in wire::Embarcador_Carga, not
// with the vehicle types of wire::Embarcador_Frota.
class Motorista2;
// Has its own array, ArrayOfMotoristaContato, which is not interchangeable with ArrayOfMotorista.
class MotoristaContato2;
// Mapped in wire::Embarcador_Carga, as are Porto2, TerminalPorto2 and Viagem2; none of these four
// is an array item.
class Navio2;
// The NotaFiscal of wire::WebService_Carga. Its array is ArrayOfNotaFiscal2, so the numbers of
// item and array do not match; the alias block gives that array its wire name ArrayOfNotaFiscal
// again.
class NotaFiscal3;
// Item of the plain ArrayOfNotaFiscal. Number and array run crosswise: NotaFiscal4 goes with
// ArrayOfNotaFiscal, NotaFiscal3 with ArrayOfNotaFiscal2.
class NotaFiscal4;
// Item of ArrayOfNotaFiscalChave, which is distinct from both arrays of NotaFiscal types.
class NotaFiscalChave2;
// In wire::Embarcador_NFe with NotaFiscal4, but not the item of an array.
class NotaFiscalContabilizacao2;
// Item of ArrayOfOrganizacao; it shares wire::WebService_Pedido with Filiais2.
class Organizacao2;
// First of five paging classes, each wrapped by an envelope further down. Only the last digit is
// this contract's number: dropping the final 2 gives the wire name PaginacaoOfCanhoto6G1AQy_Sx.
// The digits and letters before it belong to the XML name and must stay as they are.
class PaginacaoOfCanhoto6G1AQy_Sx2;
// Ends in the same 6G1AQy_Sx as the class above, so the part before it is what tells the two
// apart.
class PaginacaoOfCanhotoAvulso6G1AQy_Sx2;
// Its suffix differs from that of the other paging classes; copying a neighbour's name and
// changing only the middle would give a name that does not exist.
class PaginacaoOfDadosNotaFiscalgj5B5PAD2;
// The wire name says just NotaFiscal, which two types here share; which of them the pages hold is
// settled by the shared field list, not by this declaration.
class PaginacaoOfNotaFiscal6G1AQy_Sx2;
// Wire name PaginacaoOfProtocolosVQbIXuKl, although the matching type class is numbered 4 and not
// 2: each class carries its own number.
class PaginacaoOfProtocolosVQbIXuKl2;
// Mapped in wire::Embarcador_Localidade together with Regiao2.
class Pais2;
// Lies in wire::WebService_Carga with NotaFiscal3 and Protocolos4. Neither wire::Embarcador_Pedido
// nor wire::WebService_Pedido maps a class called Pedido.
class Pedido2;
// The other half of the cycle with DadosBancarios2. It has no array of its own; the enumeration
// TipoPessoa is mapped in wire::Enumeradores.
class Pessoa2;
class PlanoDeConta2;
// Distinct from TerminalPorto2, which has a field list of its own.
class Porto2;
// Item of ArrayOfProduto, in wire::Embarcador_Pedido.
class Produto2;
// Item of ArrayOfProdutoDivisaoCapacidade; mapped with Produto2 and not with
// DivisaoCapacidadeModeloVeicular2.
class ProdutoDivisaoCapacidade2;
// Mapped in wire::Embarcador_Carga; the enumerations whose names contain Proposta are mapped
// elsewhere, in wire::Enumeradores and wire::Embarcador_Enumeradores.
class PropostaComercial2;
// Mapped in wire::Embarcador_Frota beside Veiculo2; the enumeration TipoProprietarioVeiculo comes
// from wire::Enumeradores.
class Proprietario2;
// Numbered 4 although this contract declares no Protocolos2 or Protocolos3, so a gap in the
// numbers does not mean that a class was dropped. Item of ArrayOfProtocolos.
class Protocolos4;
// Not the same type as MesoRegiao2, which is mapped in wire::WebService.
class Regiao2;
// First of ten envelope classes, all mapped in wire::ZUR_WebService. This one is named directly
// after a type, without the Paginacao layer of the next five.
class RetornoOfCanhotoNotaFiscal6G1AQy_Sx2;
// The name nests: RetornoOf, then the wire name of the paging class (PaginacaoOfCanhoto6G1AQy_Sx),
// then 51p1vPsU and this contract's 2. The next four envelopes are formed the same way.
class RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2;
class RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2;
class RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2;
class RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2;
// The last of the paged envelopes; it pairs with PaginacaoOfProtocolosVQbIXuKl2.
class RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2;
// The doubled Retorno is no slip: the second one begins the name of the enumeration
// RetornoSolicitacaoCancelamento, after which the envelope is named.
class RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2;
// The lower-case boolean is part of the wire name, as are int and string in the next two; changing
// the case would break the match with the WIRE_FIELDS macro.
class RetornoOfboolean2;
class RetornoOfint2;
// The wire name is RetornoOfstring; this number is local to the contract, so a RetornoOfstring2 in
// another contract's namespace is a different C++ type.
class RetornoOfstring2;
// Item of ArrayOfSchedule, mapped in wire::Embarcador_Carga.
class Schedule2;
// In wire::Embarcador_Frota with Marca2, Modelo2 and Veiculo2; unlike Veiculo2 it is not an array
// item.
class SegmentoVeiculo2;
class TecnologiaRastreador2;
// In wire::Embarcador_Carga with Porto2, but not derived from it: both are declared with
// soap::Remotable.
class TerminalPorto2;
// A class in spite of the prefix Tipo, which most often marks an enumeration here. The Tipo names
// with a number in this list have field lists, not value lists.
class TipoCargaEmbarcador2;
// Mapped in wire::Embarcador_Frota next to TecnologiaRastreador2, both as classes.
class TipoComunicacaoRastreador2;
// Has a field list in wire::Embarcador_Carga; TipoPropriedadeContainer, by contrast, is built from
// a WIRE_VALUES list.
class TipoContainer2;
// The only Tipo class mapped in wire::Embarcador_Pedido.
class TipoEmbalagem2;
// Item of ArrayOfTipoOperacao, the only array of a Tipo class. TipoOperacaoNotaFiscal is an
// enumeration and unrelated to it in this header.
class TipoOperacao2;
// Item of ArrayOfTokenNF, in wire::Embarcador_NFe.
class TokenNF2;
// Item of ArrayOfTransbordo, in wire::Embarcador_Carga.
class Transbordo2;
// Easily confused with UnidadeMedida, which lacks the De: that one is an enumeration of
// wire::Enumeradores, this one a class of wire::Embarcador_Carga.
class UnidadeDeMedida2;
// The only name in wire::MDFe. The enumerations TipoCompraValePedagio and
// ModoCompraValePedagioTarget are mapped in two other namespaces.
class ValePedagio2;
// Item of ArrayOfVeiculo, in wire::Embarcador_Frota; TipoVeiculo is an enumeration.
class Veiculo2;
// Not an array item; the enumeration DirecaoViagemMultimodal is mapped apart from it in
// wire::Embarcador_Enumeradores.
class Viagem2;
// Item of ArrayOfVolume and mapped in wire::Embarcador_NFe, not with the load types.
class Volume2;

// Global-element classes.
class Anexo;
// Declared as a class in its own right, so it cannot later be turned into an alias of Averbacao2:
// C++ rejects a using that reuses the name of a different class.
class Averbacao;
class Banco;
// ArrayOfCanhoto holds Canhoto2 and not this class; no array macro here takes an element class as
// its item.
class Canhoto;
class CanhotoAvulso;
// Pairs with CanhotoNotaFiscal2; wire::Embarcador_NFe::CanhotoNotaFiscal is that type class and
// not this one.
class CanhotoNotaFiscal;
class CargaPedidoProduto;
class CentroCusto;
class CentroResultado;
class Certificado;
class Componente;
class ComponenteAdicional;
// Outside the wire namespaces this plain name is the element class; within wire::Embarcador_Carga
// it is an alias that hides this one and means Container2.
class Container;
// Takes no part in the cycle between Pessoa2 and DadosBancarios2; that runs through the type
// classes.
class DadosBancarios;
// Pairs with DadosNotaFiscal2, whose wire namespace is WebService_NFe.
class DadosNotaFiscal;
class DivisaoCapacidadeModeloVeicular;
// Element class of Empresa3, the type of wire::Embarcador_Pessoas; the numbers differ by two
// because both element classes are counted first.
class Empresa;
// An element class in spite of its number. It belongs to Empresa4, so reading the 2 as the mark of
// a type class leads to the wrong one.
class Empresa2;
class Endereco;
class EnderecoDadosComplementares;
class EnderecoProduto;
class Equipamento;
// Pairs with Filiais2, not with Filial2; the next declaration is the one for Filial2.
class Filiais;
class Filial;
class FinalidadeProduto;
class FreteValor;
class GrupoPessoa;
// Shares its name with the alias in wire::Embarcador_ICMS, which means ICMS2; the full namespace
// decides which of the two is meant.
class ICMS;
class ISS;
class LinhaSeparacao;
// Pairs with Localidade2 from wire::ObjetosDeValor.
class Localidade;
class Lote;
class Marca;
class MarcaProduto;
class MesoRegiao;
class Modelo;
// Separate from Modelo above: the pairs are Modelo with Modelo2 and ModeloVeicular with
// ModeloVeicular2.
class ModeloVeicular;
class Motorista;
class MotoristaContato;
class Navio;
// Element class of NotaFiscal3, the type from wire::WebService_Carga. The alias NotaFiscal in
// wire::Embarcador_NFe means NotaFiscal4 instead, so the plain name has three meanings in this
// header.
class NotaFiscal;
// Like Empresa2, an element class with a number: it belongs to NotaFiscal4. The item of
// ArrayOfNotaFiscal2 is NotaFiscal3 and not this class.
class NotaFiscal2;
class NotaFiscalChave;
class NotaFiscalContabilizacao;
class Organizacao;
// From here the plain name equals the full wire name of the paging class, with no digit added; the
// type class is the same name with a 2 at the end.
class PaginacaoOfCanhoto6G1AQy_Sx;
class PaginacaoOfCanhotoAvulso6G1AQy_Sx;
class PaginacaoOfDadosNotaFiscalgj5B5PAD;
class PaginacaoOfNotaFiscal6G1AQy_Sx;
class PaginacaoOfProtocolosVQbIXuKl;
class Pais;
// Pairs with Pedido2. Inside wire::WebService_Carga the name Pedido stands for Pedido2 itself.
class Pedido;
// Needs no early declaration for the cycle with DadosBancarios; it is listed so that all 87
// element names are known before the macros run.
class Pessoa;
class PlanoDeConta;
class Porto;
class Produto;
class ProdutoDivisaoCapacidade;
class PropostaComercial;
class Proprietario;
// Pairs with Protocolos4, so the rule of adding a 2 to find the type class does not hold here, nor
// for Empresa, Empresa2, NotaFiscal and NotaFiscal2.
class Protocolos;
class Regiao;
// Ten element classes follow for the ten envelopes, in the same order as their type classes above.
class RetornoOfCanhotoNotaFiscal6G1AQy_Sx;
// Differs from its type class only in the missing final 2; a dropped digit in code that uses these
// names gives another valid class and not a spelling error.
class RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU;
class RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU;
class RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU;
class RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU;
class RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU;
// Belongs to the envelope class; the enumeration RetornoSolicitacaoCancelamento has no element
// class here.
class RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX;
// Pairs with RetornoOfboolean2; the operation tables shown for the cargo manifest use the numbered
// envelopes, not the plain ones.
class RetornoOfboolean;
class RetornoOfint;
class RetornoOfstring;
class Schedule;
class SegmentoVeiculo;
class TecnologiaRastreador;
class TerminalPorto;
class TipoCargaEmbarcador;
class TipoComunicacaoRastreador;
class TipoContainer;
class TipoEmbalagem;
// The plain name is not an enumeration, although TipoOperacaoNotaFiscal is one; it pairs with the
// class TipoOperacao2.
class TipoOperacao;
class TokenNF;
class Transbordo;
// Element class of UnidadeDeMedida2. The enumeration UnidadeMedida has no such partner: for
// enumerations the plain name is the type itself.
class UnidadeDeMedida;
class ValePedagio;
// Pairs with Veiculo2, the class that ArrayOfVeiculo holds.
class Veiculo;
class Viagem;
// Last of the 87 pairs. A class added to the type list needs a partner here and a
// QUELM_SOAP_ELEMENT_CLASS line after its type class, or the one-to-one match of the two lists is
// lost.
class Volume;

// Enumerations.
QUELM_SOAP_ENUM_OF(TipoTomador, WIRE_VALUES_TipoTomador)
QUELM_SOAP_ENUM_OF(TipoPropostaFeeder, WIRE_VALUES_TipoPropostaFeeder)
QUELM_SOAP_ENUM_OF(UnidadeMedida, WIRE_VALUES_UnidadeMedida)
QUELM_SOAP_ENUM_OF(TipoPessoa, WIRE_VALUES_TipoPessoa)
QUELM_SOAP_ENUM_OF(StatusNfe, WIRE_VALUES_StatusNfe)
QUELM_SOAP_ENUM_OF(TipoComponenteFrete, WIRE_VALUES_TipoComponenteFrete)
QUELM_SOAP_ENUM_OF(RetornoSolicitacaoCancelamento, WIRE_VALUES_RetornoSolicitacaoCancelamento)
QUELM_SOAP_ENUM_OF(TipoDocumentoAverbacao, WIRE_VALUES_TipoDocumentoAverbacao)
QUELM_SOAP_ENUM_OF(TipoPagamento, WIRE_VALUES_TipoPagamento)
QUELM_SOAP_ENUM_OF(FormaAverbacaoCTE, WIRE_VALUES_FormaAverbacaoCTE)
QUELM_SOAP_ENUM_OF(TipoProprietarioVeiculo, WIRE_VALUES_TipoProprietarioVeiculo)
QUELM_SOAP_ENUM_OF(TipoCompraValePedagio, WIRE_VALUES_TipoCompraValePedagio)
QUELM_SOAP_ENUM_OF(DirecaoViagemMultimodal, WIRE_VALUES_DirecaoViagemMultimodal)
QUELM_SOAP_ENUM_OF(TipoCobrancaMultimodal, WIRE_VALUES_TipoCobrancaMultimodal)
QUELM_SOAP_ENUM_OF(TipoPropostaMultimodal, WIRE_VALUES_TipoPropostaMultimodal)
QUELM_SOAP_ENUM_OF(ModalPropostaMultimodal, WIRE_VALUES_ModalPropostaMultimodal)
QUELM_SOAP_ENUM_OF(TipoContaBanco, WIRE_VALUES_TipoContaBanco)
QUELM_SOAP_ENUM_OF(TipoModeloVeicularCarga, WIRE_VALUES_TipoModeloVeicularCarga)
QUELM_SOAP_ENUM_OF(RegimeTributario, WIRE_VALUES_RegimeTributario)
QUELM_SOAP_ENUM_OF(TipoEmissaoCTeDocumentos, WIRE_VALUES_TipoEmissaoCTeDocumentos)
QUELM_SOAP_ENUM_OF(ParametroRateioFormula, WIRE_VALUES_ParametroRateioFormula)
QUELM_SOAP_ENUM_OF(TipoServicoMultimodal, WIRE_VALUES_TipoServicoMultimodal)
QUELM_SOAP_ENUM_OF(IndicadorIE, WIRE_VALUES_IndicadorIE)
QUELM_SOAP_ENUM_OF(TipoPropriedadeContainer, WIRE_VALUES_TipoPropriedadeContainer)
QUELM_SOAP_ENUM_OF(TipoCanhoto, WIRE_VALUES_TipoCanhoto)
QUELM_SOAP_ENUM_OF(ClassificacaoNFe, WIRE_VALUES_ClassificacaoNFe)
QUELM_SOAP_ENUM_OF(SituacaoDigitalizacaoCanhoto, WIRE_VALUES_SituacaoDigitalizacaoCanhoto)
QUELM_SOAP_ENUM_OF(SituacaoCanhoto, WIRE_VALUES_SituacaoCanhoto)
QUELM_SOAP_ENUM_OF(TipoPropriedadeVeiculo, WIRE_VALUES_TipoPropriedadeVeiculo)
QUELM_SOAP_ENUM_OF(TipoRodado, WIRE_VALUES_TipoRodado)
QUELM_SOAP_ENUM_OF(TipoCarroceria, WIRE_VALUES_TipoCarroceria)
QUELM_SOAP_ENUM_OF(TipoParentesco, WIRE_VALUES_TipoParentesco)
QUELM_SOAP_ENUM_OF(TipoMotorista, WIRE_VALUES_TipoMotorista)
QUELM_SOAP_ENUM_OF(TipoServicoCarga, WIRE_VALUES_TipoServicoCarga)
QUELM_SOAP_ENUM_OF(TipoEmbarcacao, WIRE_VALUES_TipoEmbarcacao)
QUELM_SOAP_ENUM_OF(TipoInclusaoPedagioBaseCalculoICMS, WIRE_VALUES_TipoInclusaoPedagioBaseCalculoICMS)
QUELM_SOAP_ENUM_OF(ModoCompraValePedagioTarget, WIRE_VALUES_ModoCompraValePedagioTarget)
QUELM_SOAP_ENUM_OF(TipoNotaFiscalIntegrada, WIRE_VALUES_TipoNotaFiscalIntegrada)
QUELM_SOAP_ENUM_OF(EstadoCivil, WIRE_VALUES_EstadoCivil)
QUELM_SOAP_ENUM_OF(TipoFilial, WIRE_VALUES_TipoFilial)
QUELM_SOAP_ENUM_OF(SituacaoFilial, WIRE_VALUES_SituacaoFilial)
QUELM_SOAP_ENUM_OF(ModalidadePagamentoFrete, WIRE_VALUES_ModalidadePagamentoFrete)
QUELM_SOAP_ENUM_OF(TipoFavorecidoCIOT, WIRE_VALUES_TipoFavorecidoCIOT)
QUELM_SOAP_ENUM_OF(TipoPagamentoCIOT, WIRE_VALUES_TipoPagamentoCIOT)
QUELM_SOAP_ENUM_OF(TipoVeiculo, WIRE_VALUES_TipoVeiculo)
QUELM_SOAP_ENUM_OF(Escolaridade, WIRE_VALUES_Escolaridade)
QUELM_SOAP_ENUM_OF(TipoOperacaoNotaFiscal, WIRE_VALUES_TipoOperacaoNotaFiscal)
QUELM_SOAP_ENUM_OF(UsoMaterial, WIRE_VALUES_UsoMaterial)
QUELM_SOAP_ENUM_OF(SituacaoNFeSefaz, WIRE_VALUES_SituacaoNFeSefaz)
QUELM_SOAP_ENUM_OF(OrgaoEmissorRG, WIRE_VALUES_OrgaoEmissorRG)

// Arrays.
QUELM_SOAP_OBJECT_ARRAY(ArrayOfNotaFiscal, NotaFiscal4)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfNotaFiscalChave, NotaFiscalChave2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfCanhoto, Canhoto2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfVolume, Volume2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfCanhotoAvulso, CanhotoAvulso2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfTokenNF, TokenNF2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfProtocolos, Protocolos4)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfNotaFiscal2, NotaFiscal3)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfComponenteAdicional, ComponenteAdicional2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfDadosNotaFiscal, DadosNotaFiscal2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfDadosBancarios, DadosBancarios2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfTipoOperacao, TipoOperacao2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfModeloVeicular, ModeloVeicular2)
QUELM_SOAP_VALUE_ARRAY(StreamBody, soap::Byte)
QUELM_SOAP_VALUE_ARRAY(ArrayOfstring, soap::String)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfOrganizacao, Organizacao2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfProduto, Produto2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfFiliais, Filiais2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfEquipamento, Equipamento2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfVeiculo, Veiculo2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfProdutoDivisaoCapacidade, ProdutoDivisaoCapacidade2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfLote, Lote2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfMotoristaContato, MotoristaContato2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfMotorista, Motorista2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfCargaPedidoProduto, CargaPedidoProduto2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfAnexo, Anexo2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfContainer, Container2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfDivisaoCapacidadeModeloVeicular, DivisaoCapacidadeModeloVeicular2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfTransbordo, Transbordo2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfSchedule, Schedule2)

// Wire identities of this contract's types.
namespace wire::Arrays {
using ArrayOfstring = ::quelm::service_contracts::partners::WSNFe::ArrayOfstring;
}  // namespace wire::Arrays
namespace wire::Embarcador_Carga {
using Anexo = Anexo2;
using ArrayOfAnexo = ::quelm::service_contracts::partners::WSNFe::ArrayOfAnexo;
using ArrayOfCargaPedidoProduto = ::quelm::service_contracts::partners::WSNFe::ArrayOfCargaPedidoProduto;
using ArrayOfContainer = ::quelm::service_contracts::partners::WSNFe::ArrayOfContainer;
using ArrayOfDivisaoCapacidadeModeloVeicular = ::quelm::service_contracts::partners::WSNFe::ArrayOfDivisaoCapacidadeModeloVeicular;
using ArrayOfModeloVeicular = ::quelm::service_contracts::partners::WSNFe::ArrayOfModeloVeicular;
using ArrayOfMotorista = ::quelm::service_contracts::partners::WSNFe::ArrayOfMotorista;
using ArrayOfMotoristaContato = ::quelm::service_contracts::partners::WSNFe::ArrayOfMotoristaContato;
using ArrayOfSchedule = ::quelm::service_contracts::partners::WSNFe::ArrayOfSchedule;
using ArrayOfTipoOperacao = ::quelm::service_contracts::partners::WSNFe::ArrayOfTipoOperacao;
using ArrayOfTransbordo = ::quelm::service_contracts::partners::WSNFe::ArrayOfTransbordo;
using Averbacao = Averbacao2;
using CargaPedidoProduto = CargaPedidoProduto2;
using CentroCusto = CentroCusto2;
using Container = Container2;
using DivisaoCapacidadeModeloVeicular = DivisaoCapacidadeModeloVeicular2;
using ModeloVeicular = ModeloVeicular2;
using Motorista = Motorista2;
using MotoristaContato = MotoristaContato2;
using Navio = Navio2;
using Porto = Porto2;
using PropostaComercial = PropostaComercial2;
using Schedule = Schedule2;
using TerminalPorto = TerminalPorto2;
using TipoCargaEmbarcador = TipoCargaEmbarcador2;
using TipoContainer = TipoContainer2;
using TipoOperacao = TipoOperacao2;
using Transbordo = Transbordo2;
using UnidadeDeMedida = UnidadeDeMedida2;
using Viagem = Viagem2;
}  // namespace wire::Embarcador_Carga
namespace wire::Embarcador_Enumeradores {
using ClassificacaoNFe = ::quelm::service_contracts::partners::WSNFe::ClassificacaoNFe;
using DirecaoViagemMultimodal = ::quelm::service_contracts::partners::WSNFe::DirecaoViagemMultimodal;
using Escolaridade = ::quelm::service_contracts::partners::WSNFe::Escolaridade;
using EstadoCivil = ::quelm::service_contracts::partners::WSNFe::EstadoCivil;
using IndicadorIE = ::quelm::service_contracts::partners::WSNFe::IndicadorIE;
using ModalPropostaMultimodal = ::quelm::service_contracts::partners::WSNFe::ModalPropostaMultimodal;
using ModalidadePagamentoFrete = ::quelm::service_contracts::partners::WSNFe::ModalidadePagamentoFrete;
using ModoCompraValePedagioTarget = ::quelm::service_contracts::partners::WSNFe::ModoCompraValePedagioTarget;
using ParametroRateioFormula = ::quelm::service_contracts::partners::WSNFe::ParametroRateioFormula;
using RegimeTributario = ::quelm::service_contracts::partners::WSNFe::RegimeTributario;
using RetornoSolicitacaoCancelamento = ::quelm::service_contracts::partners::WSNFe::RetornoSolicitacaoCancelamento;
using SituacaoCanhoto = ::quelm::service_contracts::partners::WSNFe::SituacaoCanhoto;
using SituacaoDigitalizacaoCanhoto = ::quelm::service_contracts::partners::WSNFe::SituacaoDigitalizacaoCanhoto;
using SituacaoFilial = ::quelm::service_contracts::partners::WSNFe::SituacaoFilial;
using SituacaoNFeSefaz = ::quelm::service_contracts::partners::WSNFe::SituacaoNFeSefaz;
using StatusNfe = ::quelm::service_contracts::partners::WSNFe::StatusNfe;
using TipoCanhoto = ::quelm::service_contracts::partners::WSNFe::TipoCanhoto;
using TipoCarroceria = ::quelm::service_contracts::partners::WSNFe::TipoCarroceria;
using TipoCobrancaMultimodal = ::quelm::service_contracts::partners::WSNFe::TipoCobrancaMultimodal;
using TipoComponenteFrete = ::quelm::service_contracts::partners::WSNFe::TipoComponenteFrete;
using TipoContaBanco = ::quelm::service_contracts::partners::WSNFe::TipoContaBanco;
using TipoEmbarcacao = ::quelm::service_contracts::partners::WSNFe::TipoEmbarcacao;
using TipoEmissaoCTeDocumentos = ::quelm::service_contracts::partners::WSNFe::TipoEmissaoCTeDocumentos;
using TipoFavorecidoCIOT = ::quelm::service_contracts::partners::WSNFe::TipoFavorecidoCIOT;
using TipoFilial = ::quelm::service_contracts::partners::WSNFe::TipoFilial;
using TipoInclusaoPedagioBaseCalculoICMS = ::quelm::service_contracts::partners::WSNFe::TipoInclusaoPedagioBaseCalculoICMS;
using TipoModeloVeicularCarga = ::quelm::service_contracts::partners::WSNFe::TipoModeloVeicularCarga;
using TipoMotorista = ::quelm::service_contracts::partners::WSNFe::TipoMotorista;
using TipoNotaFiscalIntegrada = ::quelm::service_contracts::partners::WSNFe::TipoNotaFiscalIntegrada;
using TipoOperacaoNotaFiscal = ::quelm::service_contracts::partners::WSNFe::TipoOperacaoNotaFiscal;
using TipoPagamentoCIOT = ::quelm::service_contracts::partners::WSNFe::TipoPagamentoCIOT;
using TipoParentesco = ::quelm::service_contracts::partners::WSNFe::TipoParentesco;
using TipoPropostaMultimodal = ::quelm::service_contracts::partners::WSNFe::TipoPropostaMultimodal;
using TipoPropriedadeContainer = ::quelm::service_contracts::partners::WSNFe::TipoPropriedadeContainer;
using TipoPropriedadeVeiculo = ::quelm::service_contracts::partners::WSNFe::TipoPropriedadeVeiculo;
using TipoRodado = ::quelm::service_contracts::partners::WSNFe::TipoRodado;
using TipoServicoCarga = ::quelm::service_contracts::partners::WSNFe::TipoServicoCarga;
using TipoServicoMultimodal = ::quelm::service_contracts::partners::WSNFe::TipoServicoMultimodal;
using TipoVeiculo = ::quelm::service_contracts::partners::WSNFe::TipoVeiculo;
using UsoMaterial = ::quelm::service_contracts::partners::WSNFe::UsoMaterial;
}  // namespace wire::Embarcador_Enumeradores
namespace wire::Embarcador_Filial {
using Filial = Filial2;
}  // namespace wire::Embarcador_Filial
namespace wire::Embarcador_Financeiro {
using CentroResultado = CentroResultado2;
using PlanoDeConta = PlanoDeConta2;
}  // namespace wire::Embarcador_Financeiro
namespace wire::Embarcador_Frete {
using ArrayOfComponenteAdicional = ::quelm::service_contracts::partners::WSNFe::ArrayOfComponenteAdicional;
using Componente = Componente2;
using ComponenteAdicional = ComponenteAdicional2;
using FreteValor = FreteValor2;
}  // namespace wire::Embarcador_Frete
namespace wire::Embarcador_Frota {
using ArrayOfEquipamento = ::quelm::service_contracts::partners::WSNFe::ArrayOfEquipamento;
using ArrayOfVeiculo = ::quelm::service_contracts::partners::WSNFe::ArrayOfVeiculo;
using Equipamento = Equipamento2;
using Marca = Marca2;
using Modelo = Modelo2;
using Proprietario = Proprietario2;
using SegmentoVeiculo = SegmentoVeiculo2;
using TecnologiaRastreador = TecnologiaRastreador2;
using TipoComunicacaoRastreador = TipoComunicacaoRastreador2;
using Veiculo = Veiculo2;
}  // namespace wire::Embarcador_Frota
namespace wire::Embarcador_ICMS {
using ICMS = ICMS2;
}  // namespace wire::Embarcador_ICMS
namespace wire::Embarcador_ISS {
using ISS = ISS2;
}  // namespace wire::Embarcador_ISS
namespace wire::Embarcador_Localidade {
using Endereco = Endereco2;
using EnderecoDadosComplementares = EnderecoDadosComplementares2;
using Pais = Pais2;
using Regiao = Regiao2;
}  // namespace wire::Embarcador_Localidade
namespace wire::Embarcador_NFe {
using ArrayOfCanhoto = ::quelm::service_contracts::partners::WSNFe::ArrayOfCanhoto;
using ArrayOfCanhotoAvulso = ::quelm::service_contracts::partners::WSNFe::ArrayOfCanhotoAvulso;
using ArrayOfLote = ::quelm::service_contracts::partners::WSNFe::ArrayOfLote;
using ArrayOfNotaFiscal = ::quelm::service_contracts::partners::WSNFe::ArrayOfNotaFiscal;
using ArrayOfNotaFiscalChave = ::quelm::service_contracts::partners::WSNFe::ArrayOfNotaFiscalChave;
using ArrayOfTokenNF = ::quelm::service_contracts::partners::WSNFe::ArrayOfTokenNF;
using ArrayOfVolume = ::quelm::service_contracts::partners::WSNFe::ArrayOfVolume;
using Canhoto = Canhoto2;
using CanhotoAvulso = CanhotoAvulso2;
using CanhotoNotaFiscal = CanhotoNotaFiscal2;
using Lote = Lote2;
using NotaFiscal = NotaFiscal4;
using NotaFiscalChave = NotaFiscalChave2;
using NotaFiscalContabilizacao = NotaFiscalContabilizacao2;
using TokenNF = TokenNF2;
using Volume = Volume2;
}  // namespace wire::Embarcador_NFe
namespace wire::Embarcador_Pedido {
using ArrayOfProduto = ::quelm::service_contracts::partners::WSNFe::ArrayOfProduto;
using ArrayOfProdutoDivisaoCapacidade = ::quelm::service_contracts::partners::WSNFe::ArrayOfProdutoDivisaoCapacidade;
using FinalidadeProduto = FinalidadeProduto2;
using LinhaSeparacao = LinhaSeparacao2;
using MarcaProduto = MarcaProduto2;
using Produto = Produto2;
using ProdutoDivisaoCapacidade = ProdutoDivisaoCapacidade2;
using TipoEmbalagem = TipoEmbalagem2;
}  // namespace wire::Embarcador_Pedido
namespace wire::Embarcador_Pessoas {
using ArrayOfDadosBancarios = ::quelm::service_contracts::partners::WSNFe::ArrayOfDadosBancarios;
using Banco = Banco2;
using Certificado = Certificado2;
using DadosBancarios = DadosBancarios2;
using Empresa = Empresa3;
using GrupoPessoa = GrupoPessoa2;
using Pessoa = Pessoa2;
}  // namespace wire::Embarcador_Pessoas
namespace wire::Embarcador_Produtos {
using EnderecoProduto = EnderecoProduto2;
}  // namespace wire::Embarcador_Produtos
namespace wire::Enumerador {
using OrgaoEmissorRG = ::quelm::service_contracts::partners::WSNFe::OrgaoEmissorRG;
}  // namespace wire::Enumerador
namespace wire::Enumeradores {
using FormaAverbacaoCTE = ::quelm::service_contracts::partners::WSNFe::FormaAverbacaoCTE;
using TipoCompraValePedagio = ::quelm::service_contracts::partners::WSNFe::TipoCompraValePedagio;
using TipoDocumentoAverbacao = ::quelm::service_contracts::partners::WSNFe::TipoDocumentoAverbacao;
using TipoPagamento = ::quelm::service_contracts::partners::WSNFe::TipoPagamento;
using TipoPessoa = ::quelm::service_contracts::partners::WSNFe::TipoPessoa;
using TipoPropostaFeeder = ::quelm::service_contracts::partners::WSNFe::TipoPropostaFeeder;
using TipoProprietarioVeiculo = ::quelm::service_contracts::partners::WSNFe::TipoProprietarioVeiculo;
using TipoTomador = ::quelm::service_contracts::partners::WSNFe::TipoTomador;
using UnidadeMedida = ::quelm::service_contracts::partners::WSNFe::UnidadeMedida;
}  // namespace wire::Enumeradores
namespace wire::MDFe {
using ValePedagio = ValePedagio2;
}  // namespace wire::MDFe
namespace wire::Message {
using StreamBody = ::quelm::service_contracts::partners::WSNFe::StreamBody;
}  // namespace wire::Message
namespace wire::ObjetosDeValor {
using Empresa = Empresa4;
using Localidade = Localidade2;
}  // namespace wire::ObjetosDeValor
namespace wire::WebService {
using MesoRegiao = MesoRegiao2;
}  // namespace wire::WebService
namespace wire::WebService_Carga {
using ArrayOfNotaFiscal = ArrayOfNotaFiscal2;
using ArrayOfProtocolos = ::quelm::service_contracts::partners::WSNFe::ArrayOfProtocolos;
using NotaFiscal = NotaFiscal3;
using Pedido = Pedido2;
using Protocolos = Protocolos4;
}  // namespace wire::WebService_Carga
namespace wire::WebService_NFe {
using ArrayOfDadosNotaFiscal = ::quelm::service_contracts::partners::WSNFe::ArrayOfDadosNotaFiscal;
using DadosNotaFiscal = DadosNotaFiscal2;
}  // namespace wire::WebService_NFe
namespace wire::WebService_Pedido {
using ArrayOfFiliais = ::quelm::service_contracts::partners::WSNFe::ArrayOfFiliais;
using ArrayOfOrganizacao = ::quelm::service_contracts::partners::WSNFe::ArrayOfOrganizacao;
using Filiais = Filiais2;
using Organizacao = Organizacao2;
}  // namespace wire::WebService_Pedido
namespace wire::ZUR_WebService {
using PaginacaoOfCanhoto6G1AQy_Sx = PaginacaoOfCanhoto6G1AQy_Sx2;
using PaginacaoOfCanhotoAvulso6G1AQy_Sx = PaginacaoOfCanhotoAvulso6G1AQy_Sx2;
using PaginacaoOfDadosNotaFiscalgj5B5PAD = PaginacaoOfDadosNotaFiscalgj5B5PAD2;
using PaginacaoOfNotaFiscal6G1AQy_Sx = PaginacaoOfNotaFiscal6G1AQy_Sx2;
using PaginacaoOfProtocolosVQbIXuKl = PaginacaoOfProtocolosVQbIXuKl2;
using RetornoOfCanhotoNotaFiscal6G1AQy_Sx = RetornoOfCanhotoNotaFiscal6G1AQy_Sx2;
using RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU = RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2;
using RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU = RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2;
using RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU = RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2;
using RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU = RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2;
using RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU = RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2;
using RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX = RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2;
using RetornoOfboolean = RetornoOfboolean2;
using RetornoOfint = RetornoOfint2;
using RetornoOfstring = RetornoOfstring2;
}  // namespace wire::ZUR_WebService

// Type classes.
QUELM_SOAP_CLASS(Anexo2, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_Anexo)
QUELM_SOAP_CLASS(Averbacao2, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_Averbacao)
QUELM_SOAP_CLASS(Banco2, soap::Remotable, WIRE_FIELDS_Embarcador_Pessoas_Banco)
QUELM_SOAP_CLASS(Canhoto2, soap::Remotable, WIRE_FIELDS_Embarcador_NFe_Canhoto)
QUELM_SOAP_CLASS(CanhotoAvulso2, soap::Remotable, WIRE_FIELDS_Embarcador_NFe_CanhotoAvulso)
QUELM_SOAP_CLASS(CanhotoNotaFiscal2, soap::Remotable, WIRE_FIELDS_Embarcador_NFe_CanhotoNotaFiscal)
QUELM_SOAP_CLASS(CargaPedidoProduto2, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_CargaPedidoProduto)
QUELM_SOAP_CLASS(CentroCusto2, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_CentroCusto)
QUELM_SOAP_CLASS(CentroResultado2, soap::Remotable, WIRE_FIELDS_Embarcador_Financeiro_CentroResultado)
QUELM_SOAP_CLASS(Certificado2, soap::Remotable, WIRE_FIELDS_Embarcador_Pessoas_Certificado)
QUELM_SOAP_CLASS(Componente2, soap::Remotable, WIRE_FIELDS_Embarcador_Frete_Componente)
QUELM_SOAP_CLASS(ComponenteAdicional2, soap::Remotable, WIRE_FIELDS_Embarcador_Frete_ComponenteAdicional)
QUELM_SOAP_CLASS(Container2, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_Container)
QUELM_SOAP_CLASS(DadosBancarios2, soap::Remotable, WIRE_FIELDS_Embarcador_Pessoas_DadosBancarios)
QUELM_SOAP_CLASS(DadosNotaFiscal2, soap::Remotable, WIRE_FIELDS_WebService_NFe_DadosNotaFiscal)
QUELM_SOAP_CLASS(DivisaoCapacidadeModeloVeicular2, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_DivisaoCapacidadeModeloVeicular)
QUELM_SOAP_CLASS(Empresa3, soap::Remotable, WIRE_FIELDS_Embarcador_Pessoas_Empresa)
QUELM_SOAP_CLASS(Empresa4, soap::Remotable, WIRE_FIELDS_ObjetosDeValor_Empresa)
QUELM_SOAP_CLASS(Endereco2, soap::Remotable, WIRE_FIELDS_Embarcador_Localidade_Endereco)
QUELM_SOAP_CLASS(EnderecoDadosComplementares2, soap::Remotable, WIRE_FIELDS_Embarcador_Localidade_EnderecoDadosComplementares)
QUELM_SOAP_CLASS(EnderecoProduto2, soap::Remotable, WIRE_FIELDS_Embarcador_Produtos_EnderecoProduto)
QUELM_SOAP_CLASS(Equipamento2, soap::Remotable, WIRE_FIELDS_Embarcador_Frota_Equipamento)
QUELM_SOAP_CLASS(Filiais2, soap::Remotable, WIRE_FIELDS_WebService_Pedido_Filiais)
QUELM_SOAP_CLASS(Filial2, soap::Remotable, WIRE_FIELDS_Embarcador_Filial_Filial)
QUELM_SOAP_CLASS(FinalidadeProduto2, soap::Remotable, WIRE_FIELDS_Embarcador_Pedido_FinalidadeProduto)
QUELM_SOAP_CLASS(FreteValor2, soap::Remotable, WIRE_FIELDS_Embarcador_Frete_FreteValor)
QUELM_SOAP_CLASS(GrupoPessoa2, soap::Remotable, WIRE_FIELDS_Embarcador_Pessoas_GrupoPessoa)
QUELM_SOAP_CLASS(ICMS2, soap::Remotable, WIRE_FIELDS_Embarcador_ICMS_ICMS)
QUELM_SOAP_CLASS(ISS2, soap::Remotable, WIRE_FIELDS_Embarcador_ISS_ISS)
QUELM_SOAP_CLASS(LinhaSeparacao2, soap::Remotable, WIRE_FIELDS_Embarcador_Pedido_LinhaSeparacao)
QUELM_SOAP_CLASS(Localidade2, soap::Remotable, WIRE_FIELDS_ObjetosDeValor_Localidade)
QUELM_SOAP_CLASS(Lote2, soap::Remotable, WIRE_FIELDS_Embarcador_NFe_Lote)
QUELM_SOAP_CLASS(Marca2, soap::Remotable, WIRE_FIELDS_Embarcador_Frota_Marca)
QUELM_SOAP_CLASS(MarcaProduto2, soap::Remotable, WIRE_FIELDS_Embarcador_Pedido_MarcaProduto)
QUELM_SOAP_CLASS(MesoRegiao2, soap::Remotable, WIRE_FIELDS_WebService_MesoRegiao)
QUELM_SOAP_CLASS(Modelo2, soap::Remotable, WIRE_FIELDS_Embarcador_Frota_Modelo)
QUELM_SOAP_CLASS(ModeloVeicular2, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_ModeloVeicular)
QUELM_SOAP_CLASS(Motorista2, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_Motorista)
QUELM_SOAP_CLASS(MotoristaContato2, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_MotoristaContato)
QUELM_SOAP_CLASS(Navio2, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_Navio)
QUELM_SOAP_CLASS(NotaFiscal3, soap::Remotable, WIRE_FIELDS_WebService_Carga_NotaFiscal)
QUELM_SOAP_CLASS(NotaFiscal4, soap::Remotable, WIRE_FIELDS_Embarcador_NFe_NotaFiscal)
QUELM_SOAP_CLASS(NotaFiscalChave2, soap::Remotable, WIRE_FIELDS_Embarcador_NFe_NotaFiscalChave)
QUELM_SOAP_CLASS(NotaFiscalContabilizacao2, soap::Remotable, WIRE_FIELDS_Embarcador_NFe_NotaFiscalContabilizacao)
QUELM_SOAP_CLASS(Organizacao2, soap::Remotable, WIRE_FIELDS_WebService_Pedido_Organizacao)
QUELM_SOAP_CLASS(PaginacaoOfCanhoto6G1AQy_Sx2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_PaginacaoOfCanhoto6G1AQy_Sx)
QUELM_SOAP_CLASS(PaginacaoOfCanhotoAvulso6G1AQy_Sx2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_PaginacaoOfCanhotoAvulso6G1AQy_Sx)
QUELM_SOAP_CLASS(PaginacaoOfDadosNotaFiscalgj5B5PAD2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_PaginacaoOfDadosNotaFiscalgj5B5PAD)
QUELM_SOAP_CLASS(PaginacaoOfNotaFiscal6G1AQy_Sx2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_PaginacaoOfNotaFiscal6G1AQy_Sx)
QUELM_SOAP_CLASS(PaginacaoOfProtocolosVQbIXuKl2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_PaginacaoOfProtocolosVQbIXuKl)
QUELM_SOAP_CLASS(Pais2, soap::Remotable, WIRE_FIELDS_Embarcador_Localidade_Pais)
QUELM_SOAP_CLASS(Pedido2, soap::Remotable, WIRE_FIELDS_WebService_Carga_Pedido)
QUELM_SOAP_CLASS(Pessoa2, soap::Remotable, WIRE_FIELDS_Embarcador_Pessoas_Pessoa)
QUELM_SOAP_CLASS(PlanoDeConta2, soap::Remotable, WIRE_FIELDS_Embarcador_Financeiro_PlanoDeConta)
QUELM_SOAP_CLASS(Porto2, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_Porto)
QUELM_SOAP_CLASS(Produto2, soap::Remotable, WIRE_FIELDS_Embarcador_Pedido_Produto)
QUELM_SOAP_CLASS(ProdutoDivisaoCapacidade2, soap::Remotable, WIRE_FIELDS_Embarcador_Pedido_ProdutoDivisaoCapacidade)
QUELM_SOAP_CLASS(PropostaComercial2, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_PropostaComercial)
QUELM_SOAP_CLASS(Proprietario2, soap::Remotable, WIRE_FIELDS_Embarcador_Frota_Proprietario)
QUELM_SOAP_CLASS(Protocolos4, soap::Remotable, WIRE_FIELDS_WebService_Carga_Protocolos)
QUELM_SOAP_CLASS(Regiao2, soap::Remotable, WIRE_FIELDS_Embarcador_Localidade_Regiao)
QUELM_SOAP_CLASS(RetornoOfCanhotoNotaFiscal6G1AQy_Sx2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_RetornoOfCanhotoNotaFiscal6G1AQy_Sx)
QUELM_SOAP_CLASS(RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU)
QUELM_SOAP_CLASS(RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU)
QUELM_SOAP_CLASS(RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU)
QUELM_SOAP_CLASS(RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU)
QUELM_SOAP_CLASS(RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU)
QUELM_SOAP_CLASS(RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX)
QUELM_SOAP_CLASS(RetornoOfboolean2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_RetornoOfboolean)
QUELM_SOAP_CLASS(RetornoOfint2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_RetornoOfint)
QUELM_SOAP_CLASS(RetornoOfstring2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_RetornoOfstring)
QUELM_SOAP_CLASS(Schedule2, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_Schedule)
QUELM_SOAP_CLASS(SegmentoVeiculo2, soap::Remotable, WIRE_FIELDS_Embarcador_Frota_SegmentoVeiculo)
QUELM_SOAP_CLASS(TecnologiaRastreador2, soap::Remotable, WIRE_FIELDS_Embarcador_Frota_TecnologiaRastreador)
QUELM_SOAP_CLASS(TerminalPorto2, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_TerminalPorto)
QUELM_SOAP_CLASS(TipoCargaEmbarcador2, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_TipoCargaEmbarcador)
QUELM_SOAP_CLASS(TipoComunicacaoRastreador2, soap::Remotable, WIRE_FIELDS_Embarcador_Frota_TipoComunicacaoRastreador)
QUELM_SOAP_CLASS(TipoContainer2, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_TipoContainer)
QUELM_SOAP_CLASS(TipoEmbalagem2, soap::Remotable, WIRE_FIELDS_Embarcador_Pedido_TipoEmbalagem)
QUELM_SOAP_CLASS(TipoOperacao2, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_TipoOperacao)
QUELM_SOAP_CLASS(TokenNF2, soap::Remotable, WIRE_FIELDS_Embarcador_NFe_TokenNF)
QUELM_SOAP_CLASS(Transbordo2, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_Transbordo)
QUELM_SOAP_CLASS(UnidadeDeMedida2, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_UnidadeDeMedida)
QUELM_SOAP_CLASS(ValePedagio2, soap::Remotable, WIRE_FIELDS_MDFe_ValePedagio)
QUELM_SOAP_CLASS(Veiculo2, soap::Remotable, WIRE_FIELDS_Embarcador_Frota_Veiculo)
QUELM_SOAP_CLASS(Viagem2, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_Viagem)
QUELM_SOAP_CLASS(Volume2, soap::Remotable, WIRE_FIELDS_Embarcador_NFe_Volume)

// Global-element classes.
QUELM_SOAP_ELEMENT_CLASS(Anexo, Anexo2)
QUELM_SOAP_ELEMENT_CLASS(Averbacao, Averbacao2)
QUELM_SOAP_ELEMENT_CLASS(Banco, Banco2)
QUELM_SOAP_ELEMENT_CLASS(Canhoto, Canhoto2)
QUELM_SOAP_ELEMENT_CLASS(CanhotoAvulso, CanhotoAvulso2)
QUELM_SOAP_ELEMENT_CLASS(CanhotoNotaFiscal, CanhotoNotaFiscal2)
QUELM_SOAP_ELEMENT_CLASS(CargaPedidoProduto, CargaPedidoProduto2)
QUELM_SOAP_ELEMENT_CLASS(CentroCusto, CentroCusto2)
QUELM_SOAP_ELEMENT_CLASS(CentroResultado, CentroResultado2)
QUELM_SOAP_ELEMENT_CLASS(Certificado, Certificado2)
QUELM_SOAP_ELEMENT_CLASS(Componente, Componente2)
QUELM_SOAP_ELEMENT_CLASS(ComponenteAdicional, ComponenteAdicional2)
QUELM_SOAP_ELEMENT_CLASS(Container, Container2)
QUELM_SOAP_ELEMENT_CLASS(DadosBancarios, DadosBancarios2)
QUELM_SOAP_ELEMENT_CLASS(DadosNotaFiscal, DadosNotaFiscal2)
QUELM_SOAP_ELEMENT_CLASS(DivisaoCapacidadeModeloVeicular, DivisaoCapacidadeModeloVeicular2)
QUELM_SOAP_ELEMENT_CLASS(Empresa, Empresa3)
QUELM_SOAP_ELEMENT_CLASS(Empresa2, Empresa4)
QUELM_SOAP_ELEMENT_CLASS(Endereco, Endereco2)
QUELM_SOAP_ELEMENT_CLASS(EnderecoDadosComplementares, EnderecoDadosComplementares2)
QUELM_SOAP_ELEMENT_CLASS(EnderecoProduto, EnderecoProduto2)
QUELM_SOAP_ELEMENT_CLASS(Equipamento, Equipamento2)
QUELM_SOAP_ELEMENT_CLASS(Filiais, Filiais2)
QUELM_SOAP_ELEMENT_CLASS(Filial, Filial2)
QUELM_SOAP_ELEMENT_CLASS(FinalidadeProduto, FinalidadeProduto2)
QUELM_SOAP_ELEMENT_CLASS(FreteValor, FreteValor2)
QUELM_SOAP_ELEMENT_CLASS(GrupoPessoa, GrupoPessoa2)
QUELM_SOAP_ELEMENT_CLASS(ICMS, ICMS2)
QUELM_SOAP_ELEMENT_CLASS(ISS, ISS2)
QUELM_SOAP_ELEMENT_CLASS(LinhaSeparacao, LinhaSeparacao2)
QUELM_SOAP_ELEMENT_CLASS(Localidade, Localidade2)
QUELM_SOAP_ELEMENT_CLASS(Lote, Lote2)
QUELM_SOAP_ELEMENT_CLASS(Marca, Marca2)
QUELM_SOAP_ELEMENT_CLASS(MarcaProduto, MarcaProduto2)
QUELM_SOAP_ELEMENT_CLASS(MesoRegiao, MesoRegiao2)
QUELM_SOAP_ELEMENT_CLASS(Modelo, Modelo2)
QUELM_SOAP_ELEMENT_CLASS(ModeloVeicular, ModeloVeicular2)
QUELM_SOAP_ELEMENT_CLASS(Motorista, Motorista2)
QUELM_SOAP_ELEMENT_CLASS(MotoristaContato, MotoristaContato2)
QUELM_SOAP_ELEMENT_CLASS(Navio, Navio2)
QUELM_SOAP_ELEMENT_CLASS(NotaFiscal, NotaFiscal3)
QUELM_SOAP_ELEMENT_CLASS(NotaFiscal2, NotaFiscal4)
QUELM_SOAP_ELEMENT_CLASS(NotaFiscalChave, NotaFiscalChave2)
QUELM_SOAP_ELEMENT_CLASS(NotaFiscalContabilizacao, NotaFiscalContabilizacao2)
QUELM_SOAP_ELEMENT_CLASS(Organizacao, Organizacao2)
QUELM_SOAP_ELEMENT_CLASS(PaginacaoOfCanhoto6G1AQy_Sx, PaginacaoOfCanhoto6G1AQy_Sx2)
QUELM_SOAP_ELEMENT_CLASS(PaginacaoOfCanhotoAvulso6G1AQy_Sx, PaginacaoOfCanhotoAvulso6G1AQy_Sx2)
QUELM_SOAP_ELEMENT_CLASS(PaginacaoOfDadosNotaFiscalgj5B5PAD, PaginacaoOfDadosNotaFiscalgj5B5PAD2)
QUELM_SOAP_ELEMENT_CLASS(PaginacaoOfNotaFiscal6G1AQy_Sx, PaginacaoOfNotaFiscal6G1AQy_Sx2)
QUELM_SOAP_ELEMENT_CLASS(PaginacaoOfProtocolosVQbIXuKl, PaginacaoOfProtocolosVQbIXuKl2)
QUELM_SOAP_ELEMENT_CLASS(Pais, Pais2)
QUELM_SOAP_ELEMENT_CLASS(Pedido, Pedido2)
QUELM_SOAP_ELEMENT_CLASS(Pessoa, Pessoa2)
QUELM_SOAP_ELEMENT_CLASS(PlanoDeConta, PlanoDeConta2)
QUELM_SOAP_ELEMENT_CLASS(Porto, Porto2)
QUELM_SOAP_ELEMENT_CLASS(Produto, Produto2)
QUELM_SOAP_ELEMENT_CLASS(ProdutoDivisaoCapacidade, ProdutoDivisaoCapacidade2)
QUELM_SOAP_ELEMENT_CLASS(PropostaComercial, PropostaComercial2)
QUELM_SOAP_ELEMENT_CLASS(Proprietario, Proprietario2)
QUELM_SOAP_ELEMENT_CLASS(Protocolos, Protocolos4)
QUELM_SOAP_ELEMENT_CLASS(Regiao, Regiao2)
QUELM_SOAP_ELEMENT_CLASS(RetornoOfCanhotoNotaFiscal6G1AQy_Sx, RetornoOfCanhotoNotaFiscal6G1AQy_Sx2)
QUELM_SOAP_ELEMENT_CLASS(RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU, RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2)
QUELM_SOAP_ELEMENT_CLASS(RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU, RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2)
QUELM_SOAP_ELEMENT_CLASS(RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU, RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2)
QUELM_SOAP_ELEMENT_CLASS(RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU, RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2)
QUELM_SOAP_ELEMENT_CLASS(RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU, RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2)
QUELM_SOAP_ELEMENT_CLASS(RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX, RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2)
QUELM_SOAP_ELEMENT_CLASS(RetornoOfboolean, RetornoOfboolean2)
QUELM_SOAP_ELEMENT_CLASS(RetornoOfint, RetornoOfint2)
QUELM_SOAP_ELEMENT_CLASS(RetornoOfstring, RetornoOfstring2)
QUELM_SOAP_ELEMENT_CLASS(Schedule, Schedule2)
QUELM_SOAP_ELEMENT_CLASS(SegmentoVeiculo, SegmentoVeiculo2)
QUELM_SOAP_ELEMENT_CLASS(TecnologiaRastreador, TecnologiaRastreador2)
QUELM_SOAP_ELEMENT_CLASS(TerminalPorto, TerminalPorto2)
QUELM_SOAP_ELEMENT_CLASS(TipoCargaEmbarcador, TipoCargaEmbarcador2)
QUELM_SOAP_ELEMENT_CLASS(TipoComunicacaoRastreador, TipoComunicacaoRastreador2)
QUELM_SOAP_ELEMENT_CLASS(TipoContainer, TipoContainer2)
QUELM_SOAP_ELEMENT_CLASS(TipoEmbalagem, TipoEmbalagem2)
QUELM_SOAP_ELEMENT_CLASS(TipoOperacao, TipoOperacao2)
QUELM_SOAP_ELEMENT_CLASS(TokenNF, TokenNF2)
QUELM_SOAP_ELEMENT_CLASS(Transbordo, Transbordo2)
QUELM_SOAP_ELEMENT_CLASS(UnidadeDeMedida, UnidadeDeMedida2)
QUELM_SOAP_ELEMENT_CLASS(ValePedagio, ValePedagio2)
QUELM_SOAP_ELEMENT_CLASS(Veiculo, Veiculo2)
QUELM_SOAP_ELEMENT_CLASS(Viagem, Viagem2)
QUELM_SOAP_ELEMENT_CLASS(Volume, Volume2)

}  // namespace quelm::service_contracts::partners::WSNFe
