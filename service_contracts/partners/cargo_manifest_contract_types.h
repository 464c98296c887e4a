/*
 * Supplies the data types of the cargo-manifest interface, almost wholly through macros and with
 * no logic of its own. A structured type appears at several places that must agree: its forward
 * declaration, an array if it is repeated, its wire:: alias, its QUELM_SOAP_CLASS line with a
 * shared field table, and an element class paired with it. An enumeration needs just its
 * QUELM_SOAP_ENUM_OF line and an alias. Adding, renaming or renumbering a type means visiting each
 * of its places, in the order the sections stand.
 */
#pragma once
// The types of the cargo-manifest service's contract (unit WSMDFe): 32
// enumerations, 17 arrays, 47 type classes and their 47 global-element
// classes. Every class is declared first (Pessoa2 and DadosBancarios2 refer
// to each other); then the enumerations, the arrays, the wire:: aliases that
// map each wire identity (namespace and XML name) to this contract's
// numbered type, the type classes and last the element classes.
// 
// The numbering is this contract's own: Empresa4 is the company of
// Embarcador.Pessoas and Empresa3 the one of Dominio.ObjetosDeValor (the
// reverse of the load-invoice contract), so Veiculo2.Transportador is an
// Empresa4. Every type class takes its field table from the shared lists of
// service_contracts/wire_types.
#include "platform/soap/data_contract.h"
#include "service_contracts/partners/cargo_manifest_contract.h"
#include "service_contracts/wire_types/enumeration_values.h"
#include "service_contracts/wire_types/manifest_fields.h"
#include "service_contracts/wire_types/party_fields.h"
#include "service_contracts/wire_types/port_loading_fields.h"
#include "service_contracts/wire_types/result_envelope_fields.h"
#include "service_contracts/wire_types/shipper_cargo_fields.h"
#include "service_contracts/wire_types/vehicle_fields.h"

namespace quelm::service_contracts::partners::WSMDFe {

// Type classes.
class Anexo2;
// The final 2 is this contract's number and not part of the wire name: the alias
// wire::Embarcador_Pessoas::Banco drops it, and the plain name Banco is left for the element
// class.
class Banco2;
// ArrayOfCIOT names this class well before its QUELM_SOAP_CLASS line, so the early declaration is
// what lets the array compile. Its alias sits in wire::MDFe, next to that of ValePedagio2.
class CIOT2;
// The only type aliased in wire::Embarcador_Financeiro. No array in this contract holds it.
class CentroResultado2;
// Belongs to the wire::Embarcador_Pessoas group together with Banco2, DadosBancarios2, Empresa4,
// GrupoPessoa2 and Pessoa2.
class Certificado2;
// Needed early twice over: as the item of ArrayOfDadosBancarios and as one half of the cycle with
// Pessoa2, which no ordering of the two definitions could resolve.
class DadosBancarios2;
// Repeated through ArrayOfDivisaoCapacidadeModeloVeicular; both the item and the array are aliased
// in wire::Embarcador_Carga.
class DivisaoCapacidadeModeloVeicular2;
// Follow the chain by namespace and not by number: wire::ObjetosDeValor::Empresa is Empresa3, and
// its element class is the unnumbered Empresa.
class Empresa3;
// The second bearer of the wire name Empresa: wire::Embarcador_Pessoas::Empresa is Empresa4, and
// its element class is Empresa2. Swapping the aliases of Empresa3 and Empresa4 would attach the
// wrong type to the wire name.
class Empresa4;
// Aliased in wire::Embarcador_Localidade with EnderecoDadosComplementares2, Pais2 and Regiao2. The
// two address classes are separate types, each with its own field table.
class Endereco2;
class EnderecoDadosComplementares2;
// Item of ArrayOfEquipamento. Item and array share the namespace wire::Embarcador_Frota, as
// Veiculo2 and ArrayOfVeiculo do.
class Equipamento2;
class GrupoPessoa2;
// Not in the Embarcador_Localidade group despite its name: the alias stands in
// wire::ObjetosDeValor beside Empresa3, and the field table is
// WIRE_FIELDS_ObjetosDeValor_Localidade.
class Localidade2;
// Its wire namespace is WebService_MDFe. The similarly named wire::MDFe is a different namespace,
// which holds CIOT2, ValePedagio2 and their arrays.
class MDFe2;
// Declared on soap::Remotable, as MDFe2 and MDFeManual2 are, rather than on MDFe2. The three are
// therefore siblings with separate field tables, and a field added to one does not reach the
// others.
class MDFeAquaviario2;
class MDFeManual2;
class Marca2;
// The only alias in wire::WebService, apart from Regiao2, which is aliased in
// wire::Embarcador_Localidade.
class MesoRegiao2;
// Easy to confuse with ModeloVeicular2: this one is aliased in wire::Embarcador_Frota beside
// Marca2, while ModeloVeicular2 is in wire::Embarcador_Carga and also has an array.
class Modelo2;
class ModeloVeicular2;
// Has an array of its own, as MotoristaContato2 has, so ArrayOfMotorista and
// ArrayOfMotoristaContato are not interchangeable.
class Motorista2;
class MotoristaContato2;
// Aliased in wire::Embarcador_Carga along with Porto2, TerminalPorto2, Schedule2 and Viagem2. Of
// these five, just Schedule2 and TerminalPorto2 have arrays.
class Navio2;
// Aliased in wire::ZUR_WebService with the six RetornoOf classes, although its name lacks their
// prefix.
class PaginacaoOfMDFeUBGeyIFJ2;
class Pais2;
// The other half of the cycle with DadosBancarios2. Whichever of the two is defined first sees the
// other only as this incomplete type, so it can refer to it but not hold it by value.
class Pessoa2;
class Porto2;
class Proprietario2;
// Kept in wire::WebService_MDFe with the manifests and not in wire::ZUR_WebService, where
// RetornoOfProtocoloMDFeManualUBGeyIFJ2 is aliased.
class ProtocoloMDFeManual2;
class Regiao2;
// The RetornoOf classes are separate types with one field table each; C++ sees no template or
// common envelope class behind them, so a change to the shared shape has to be made in each table.
class RetornoOfMDFeUBGeyIFJ2;
// Only the last 2 is this contract's number. The digits inside 51p1vPsU belong to the wire name,
// and the alias keeps them.
class RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2;
class RetornoOfProtocoloMDFeManualUBGeyIFJ2;
// The underscore is also part of the wire name, which the alias repeats without the final 2.
class RetornoOfStatusMDFeCgwIm_SdB2;
// The lower-case boolean, like string in the next class, is the wire spelling; changing its case
// here would break the match with the alias and the field table name.
class RetornoOfboolean2;
class RetornoOfstring2;
class Schedule2;
// Single-valued in this contract's arrays, unlike Veiculo2 and Equipamento2 from the same
// wire::Embarcador_Frota group.
class SegmentoVeiculo2;
// Paired by namespace with TipoComunicacaoRastreador2; each has its own
// WIRE_FIELDS_Embarcador_Frota table.
class TecnologiaRastreador2;
class TerminalPorto2;
// A class with fields in spite of the Tipo prefix, which most of the enumerations here share.
class TipoComunicacaoRastreador2;
// Also a class and not an enumeration, and it is repeated through ArrayOfTipoOperacao, the last
// array declared.
class TipoOperacao2;
// Not to be mixed up with the enumeration UnidadeMedida: this is a class aliased in
// wire::Embarcador_Carga, whereas the enumeration is aliased in wire::Enumeradores.
class UnidadeDeMedida2;
// Item of ArrayOfValePedagio, the first array declared, so its early declaration is needed at
// once.
class ValePedagio2;
// ArrayOfVeiculo takes this type class, not the element class Veiculo; the object arrays here all
// hold type classes.
class Veiculo2;
class Viagem2;

// Global-element classes.
class Anexo;
// From here on the names are the plain ones. Each is later tied to its type class by the second
// argument of QUELM_SOAP_ELEMENT_CLASS, here Banco2, which is already defined at that point.
class Banco;
class CIOT;
class CentroResultado;
class Certificado;
class DadosBancarios;
class DivisaoCapacidadeModeloVeicular;
// Tied to Empresa3, so the usual rule of adding 2 to the element name does not work for this
// class.
class Empresa;
// An element class despite its number, tied to Empresa4. It is the one numbered name in this
// group, because the plain Empresa is already taken.
class Empresa2;
class Endereco;
class EnderecoDadosComplementares;
class Equipamento;
class GrupoPessoa;
class Localidade;
// Shares its spelling with the namespace wire::MDFe. Directly inside wire the name finds that
// namespace, inside wire::WebService_MDFe it finds the alias of MDFe2, and outside wire it finds
// this class.
class MDFe;
class MDFeAquaviario;
class MDFeManual;
class Marca;
class MesoRegiao;
class Modelo;
class ModeloVeicular;
class Motorista;
class MotoristaContato;
class Navio;
// Tied to PaginacaoOfMDFeUBGeyIFJ2, which has no array.
class PaginacaoOfMDFeUBGeyIFJ;
class Pais;
class Pessoa;
class Porto;
class Proprietario;
class ProtocoloMDFeManual;
class Regiao;
class RetornoOfMDFeUBGeyIFJ;
// Its partner is the same name with a 2 appended, RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2.
class RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU;
class RetornoOfProtocoloMDFeManualUBGeyIFJ;
class RetornoOfStatusMDFeCgwIm_SdB;
class RetornoOfboolean;
class RetornoOfstring;
class Schedule;
class SegmentoVeiculo;
class TecnologiaRastreador;
class TerminalPorto;
class TipoComunicacaoRastreador;
// The element partner of a class, so it too is no enumeration value type.
class TipoOperacao;
class UnidadeDeMedida;
class ValePedagio;
class Veiculo;
// Closes the list of 47; its partner Viagem2 closes the type classes in the same way, which makes
// the two lists easy to compare name by name.
class Viagem;

// Enumerations.
QUELM_SOAP_ENUM_OF(TipoInclusaoPedagioBaseCalculoICMS, WIRE_VALUES_TipoInclusaoPedagioBaseCalculoICMS)
QUELM_SOAP_ENUM_OF(TipoModalMDFe, WIRE_VALUES_TipoModalMDFe)
QUELM_SOAP_ENUM_OF(DirecaoViagemMultimodal, WIRE_VALUES_DirecaoViagemMultimodal)
QUELM_SOAP_ENUM_OF(TipoEmbarcacao, WIRE_VALUES_TipoEmbarcacao)
QUELM_SOAP_ENUM_OF(ModoCompraValePedagioTarget, WIRE_VALUES_ModoCompraValePedagioTarget)
QUELM_SOAP_ENUM_OF(TipoVeiculo, WIRE_VALUES_TipoVeiculo)
QUELM_SOAP_ENUM_OF(TipoMotorista, WIRE_VALUES_TipoMotorista)
QUELM_SOAP_ENUM_OF(TipoCarroceria, WIRE_VALUES_TipoCarroceria)
QUELM_SOAP_ENUM_OF(TipoRodado, WIRE_VALUES_TipoRodado)
QUELM_SOAP_ENUM_OF(TipoPropriedadeVeiculo, WIRE_VALUES_TipoPropriedadeVeiculo)
QUELM_SOAP_ENUM_OF(TipoProprietarioVeiculo, WIRE_VALUES_TipoProprietarioVeiculo)
QUELM_SOAP_ENUM_OF(StatusMDFe, WIRE_VALUES_StatusMDFe)
QUELM_SOAP_ENUM_OF(UnidadeMedida, WIRE_VALUES_UnidadeMedida)
QUELM_SOAP_ENUM_OF(TipoCompraValePedagio, WIRE_VALUES_TipoCompraValePedagio)
QUELM_SOAP_ENUM_OF(TipoPessoa, WIRE_VALUES_TipoPessoa)
QUELM_SOAP_ENUM_OF(TipoModeloVeicularCarga, WIRE_VALUES_TipoModeloVeicularCarga)
QUELM_SOAP_ENUM_OF(TipoDocumentoRetorno, WIRE_VALUES_TipoDocumentoRetorno)
QUELM_SOAP_ENUM_OF(ModalPropostaMultimodal, WIRE_VALUES_ModalPropostaMultimodal)
QUELM_SOAP_ENUM_OF(TipoPropostaMultimodal, WIRE_VALUES_TipoPropostaMultimodal)
QUELM_SOAP_ENUM_OF(TipoCobrancaMultimodal, WIRE_VALUES_TipoCobrancaMultimodal)
QUELM_SOAP_ENUM_OF(TipoContaBanco, WIRE_VALUES_TipoContaBanco)
QUELM_SOAP_ENUM_OF(TipoPagamentoCIOT, WIRE_VALUES_TipoPagamentoCIOT)
QUELM_SOAP_ENUM_OF(Escolaridade, WIRE_VALUES_Escolaridade)
QUELM_SOAP_ENUM_OF(TipoParentesco, WIRE_VALUES_TipoParentesco)
QUELM_SOAP_ENUM_OF(EstadoCivil, WIRE_VALUES_EstadoCivil)
QUELM_SOAP_ENUM_OF(TipoFavorecidoCIOT, WIRE_VALUES_TipoFavorecidoCIOT)
QUELM_SOAP_ENUM_OF(IndicadorIE, WIRE_VALUES_IndicadorIE)
QUELM_SOAP_ENUM_OF(TipoServicoMultimodal, WIRE_VALUES_TipoServicoMultimodal)
QUELM_SOAP_ENUM_OF(ParametroRateioFormula, WIRE_VALUES_ParametroRateioFormula)
QUELM_SOAP_ENUM_OF(TipoEmissaoCTeDocumentos, WIRE_VALUES_TipoEmissaoCTeDocumentos)
QUELM_SOAP_ENUM_OF(RegimeTributario, WIRE_VALUES_RegimeTributario)
QUELM_SOAP_ENUM_OF(OrgaoEmissorRG, WIRE_VALUES_OrgaoEmissorRG)

// Arrays.
QUELM_SOAP_OBJECT_ARRAY(ArrayOfValePedagio, ValePedagio2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfVeiculo, Veiculo2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfEquipamento, Equipamento2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfCIOT, CIOT2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfMDFe, MDFe2)
QUELM_SOAP_VALUE_ARRAY(ArrayOfstring, soap::String)
QUELM_SOAP_VALUE_ARRAY(ArrayOfint, soap::Integer)
QUELM_SOAP_VALUE_ARRAY(StreamBody, soap::Byte)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfSchedule, Schedule2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfAnexo, Anexo2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfTerminalPorto, TerminalPorto2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfModeloVeicular, ModeloVeicular2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfMotoristaContato, MotoristaContato2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfDadosBancarios, DadosBancarios2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfMotorista, Motorista2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfDivisaoCapacidadeModeloVeicular, DivisaoCapacidadeModeloVeicular2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfTipoOperacao, TipoOperacao2)

// Wire identities of this contract's types.
namespace wire::Arrays {
using ArrayOfint = ::quelm::service_contracts::partners::WSMDFe::ArrayOfint;
using ArrayOfstring = ::quelm::service_contracts::partners::WSMDFe::ArrayOfstring;
}  // namespace wire::Arrays
namespace wire::Embarcador_Carga {
using Anexo = Anexo2;
using ArrayOfAnexo = ::quelm::service_contracts::partners::WSMDFe::ArrayOfAnexo;
using ArrayOfDivisaoCapacidadeModeloVeicular = ::quelm::service_contracts::partners::WSMDFe::ArrayOfDivisaoCapacidadeModeloVeicular;
using ArrayOfModeloVeicular = ::quelm::service_contracts::partners::WSMDFe::ArrayOfModeloVeicular;
using ArrayOfMotorista = ::quelm::service_contracts::partners::WSMDFe::ArrayOfMotorista;
using ArrayOfMotoristaContato = ::quelm::service_contracts::partners::WSMDFe::ArrayOfMotoristaContato;
using ArrayOfSchedule = ::quelm::service_contracts::partners::WSMDFe::ArrayOfSchedule;
using ArrayOfTerminalPorto = ::quelm::service_contracts::partners::WSMDFe::ArrayOfTerminalPorto;
using ArrayOfTipoOperacao = ::quelm::service_contracts::partners::WSMDFe::ArrayOfTipoOperacao;
using DivisaoCapacidadeModeloVeicular = DivisaoCapacidadeModeloVeicular2;
using ModeloVeicular = ModeloVeicular2;
using Motorista = Motorista2;
using MotoristaContato = MotoristaContato2;
using Navio = Navio2;
using Porto = Porto2;
using Schedule = Schedule2;
using TerminalPorto = TerminalPorto2;
using TipoOperacao = TipoOperacao2;
using UnidadeDeMedida = UnidadeDeMedida2;
using Viagem = Viagem2;
}  // namespace wire::Embarcador_Carga
namespace wire::Embarcador_Enumeradores {
using DirecaoViagemMultimodal = ::quelm::service_contracts::partners::WSMDFe::DirecaoViagemMultimodal;
using Escolaridade = ::quelm::service_contracts::partners::WSMDFe::Escolaridade;
using EstadoCivil = ::quelm::service_contracts::partners::WSMDFe::EstadoCivil;
using IndicadorIE = ::quelm::service_contracts::partners::WSMDFe::IndicadorIE;
using ModalPropostaMultimodal = ::quelm::service_contracts::partners::WSMDFe::ModalPropostaMultimodal;
using ModoCompraValePedagioTarget = ::quelm::service_contracts::partners::WSMDFe::ModoCompraValePedagioTarget;
using ParametroRateioFormula = ::quelm::service_contracts::partners::WSMDFe::ParametroRateioFormula;
using RegimeTributario = ::quelm::service_contracts::partners::WSMDFe::RegimeTributario;
using TipoCarroceria = ::quelm::service_contracts::partners::WSMDFe::TipoCarroceria;
using TipoCobrancaMultimodal = ::quelm::service_contracts::partners::WSMDFe::TipoCobrancaMultimodal;
using TipoContaBanco = ::quelm::service_contracts::partners::WSMDFe::TipoContaBanco;
using TipoDocumentoRetorno = ::quelm::service_contracts::partners::WSMDFe::TipoDocumentoRetorno;
using TipoEmbarcacao = ::quelm::service_contracts::partners::WSMDFe::TipoEmbarcacao;
using TipoEmissaoCTeDocumentos = ::quelm::service_contracts::partners::WSMDFe::TipoEmissaoCTeDocumentos;
using TipoFavorecidoCIOT = ::quelm::service_contracts::partners::WSMDFe::TipoFavorecidoCIOT;
using TipoInclusaoPedagioBaseCalculoICMS = ::quelm::service_contracts::partners::WSMDFe::TipoInclusaoPedagioBaseCalculoICMS;
using TipoModalMDFe = ::quelm::service_contracts::partners::WSMDFe::TipoModalMDFe;
using TipoModeloVeicularCarga = ::quelm::service_contracts::partners::WSMDFe::TipoModeloVeicularCarga;
using TipoMotorista = ::quelm::service_contracts::partners::WSMDFe::TipoMotorista;
using TipoPagamentoCIOT = ::quelm::service_contracts::partners::WSMDFe::TipoPagamentoCIOT;
using TipoParentesco = ::quelm::service_contracts::partners::WSMDFe::TipoParentesco;
using TipoPropostaMultimodal = ::quelm::service_contracts::partners::WSMDFe::TipoPropostaMultimodal;
using TipoPropriedadeVeiculo = ::quelm::service_contracts::partners::WSMDFe::TipoPropriedadeVeiculo;
using TipoRodado = ::quelm::service_contracts::partners::WSMDFe::TipoRodado;
using TipoServicoMultimodal = ::quelm::service_contracts::partners::WSMDFe::TipoServicoMultimodal;
using TipoVeiculo = ::quelm::service_contracts::partners::WSMDFe::TipoVeiculo;
}  // namespace wire::Embarcador_Enumeradores
namespace wire::Embarcador_Financeiro {
using CentroResultado = CentroResultado2;
}  // namespace wire::Embarcador_Financeiro
namespace wire::Embarcador_Frota {
using ArrayOfEquipamento = ::quelm::service_contracts::partners::WSMDFe::ArrayOfEquipamento;
using ArrayOfVeiculo = ::quelm::service_contracts::partners::WSMDFe::ArrayOfVeiculo;
using Equipamento = Equipamento2;
using Marca = Marca2;
using Modelo = Modelo2;
using Proprietario = Proprietario2;
using SegmentoVeiculo = SegmentoVeiculo2;
using TecnologiaRastreador = TecnologiaRastreador2;
using TipoComunicacaoRastreador = TipoComunicacaoRastreador2;
using Veiculo = Veiculo2;
}  // namespace wire::Embarcador_Frota
namespace wire::Embarcador_Localidade {
using Endereco = Endereco2;
using EnderecoDadosComplementares = EnderecoDadosComplementares2;
using Pais = Pais2;
using Regiao = Regiao2;
}  // namespace wire::Embarcador_Localidade
namespace wire::Embarcador_Pessoas {
using ArrayOfDadosBancarios = ::quelm::service_contracts::partners::WSMDFe::ArrayOfDadosBancarios;
using Banco = Banco2;
using Certificado = Certificado2;
using DadosBancarios = DadosBancarios2;
using Empresa = Empresa4;
using GrupoPessoa = GrupoPessoa2;
using Pessoa = Pessoa2;
}  // namespace wire::Embarcador_Pessoas
namespace wire::Enumerador {
using OrgaoEmissorRG = ::quelm::service_contracts::partners::WSMDFe::OrgaoEmissorRG;
}  // namespace wire::Enumerador
namespace wire::Enumeradores {
using StatusMDFe = ::quelm::service_contracts::partners::WSMDFe::StatusMDFe;
using TipoCompraValePedagio = ::quelm::service_contracts::partners::WSMDFe::TipoCompraValePedagio;
using TipoPessoa = ::quelm::service_contracts::partners::WSMDFe::TipoPessoa;
using TipoProprietarioVeiculo = ::quelm::service_contracts::partners::WSMDFe::TipoProprietarioVeiculo;
using UnidadeMedida = ::quelm::service_contracts::partners::WSMDFe::UnidadeMedida;
}  // namespace wire::Enumeradores
namespace wire::MDFe {
using ArrayOfCIOT = ::quelm::service_contracts::partners::WSMDFe::ArrayOfCIOT;
using ArrayOfValePedagio = ::quelm::service_contracts::partners::WSMDFe::ArrayOfValePedagio;
using CIOT = CIOT2;
using ValePedagio = ValePedagio2;
}  // namespace wire::MDFe
namespace wire::Message {
using StreamBody = ::quelm::service_contracts::partners::WSMDFe::StreamBody;
}  // namespace wire::Message
namespace wire::ObjetosDeValor {
using Empresa = Empresa3;
using Localidade = Localidade2;
}  // namespace wire::ObjetosDeValor
namespace wire::WebService {
using MesoRegiao = MesoRegiao2;
}  // namespace wire::WebService
namespace wire::WebService_MDFe {
using ArrayOfMDFe = ::quelm::service_contracts::partners::WSMDFe::ArrayOfMDFe;
using MDFe = MDFe2;
using MDFeAquaviario = MDFeAquaviario2;
using MDFeManual = MDFeManual2;
using ProtocoloMDFeManual = ProtocoloMDFeManual2;
}  // namespace wire::WebService_MDFe
namespace wire::ZUR_WebService {
using PaginacaoOfMDFeUBGeyIFJ = PaginacaoOfMDFeUBGeyIFJ2;
using RetornoOfMDFeUBGeyIFJ = RetornoOfMDFeUBGeyIFJ2;
using RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU = RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2;
using RetornoOfProtocoloMDFeManualUBGeyIFJ = RetornoOfProtocoloMDFeManualUBGeyIFJ2;
using RetornoOfStatusMDFeCgwIm_SdB = RetornoOfStatusMDFeCgwIm_SdB2;
using RetornoOfboolean = RetornoOfboolean2;
using RetornoOfstring = RetornoOfstring2;
}  // namespace wire::ZUR_WebService

// Type classes.
QUELM_SOAP_CLASS(Anexo2, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_Anexo)
QUELM_SOAP_CLASS(Banco2, soap::Remotable, WIRE_FIELDS_Embarcador_Pessoas_Banco)
QUELM_SOAP_CLASS(CIOT2, soap::Remotable, WIRE_FIELDS_MDFe_CIOT)
QUELM_SOAP_CLASS(CentroResultado2, soap::Remotable, WIRE_FIELDS_Embarcador_Financeiro_CentroResultado)
QUELM_SOAP_CLASS(Certificado2, soap::Remotable, WIRE_FIELDS_Embarcador_Pessoas_Certificado)
QUELM_SOAP_CLASS(DadosBancarios2, soap::Remotable, WIRE_FIELDS_Embarcador_Pessoas_DadosBancarios)
QUELM_SOAP_CLASS(DivisaoCapacidadeModeloVeicular2, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_DivisaoCapacidadeModeloVeicular)
QUELM_SOAP_CLASS(Empresa3, soap::Remotable, WIRE_FIELDS_ObjetosDeValor_Empresa)
QUELM_SOAP_CLASS(Empresa4, soap::Remotable, WIRE_FIELDS_Embarcador_Pessoas_Empresa)
QUELM_SOAP_CLASS(Endereco2, soap::Remotable, WIRE_FIELDS_Embarcador_Localidade_Endereco)
QUELM_SOAP_CLASS(EnderecoDadosComplementares2, soap::Remotable, WIRE_FIELDS_Embarcador_Localidade_EnderecoDadosComplementares)
QUELM_SOAP_CLASS(Equipamento2, soap::Remotable, WIRE_FIELDS_Embarcador_Frota_Equipamento)
QUELM_SOAP_CLASS(GrupoPessoa2, soap::Remotable, WIRE_FIELDS_Embarcador_Pessoas_GrupoPessoa)
QUELM_SOAP_CLASS(Localidade2, soap::Remotable, WIRE_FIELDS_ObjetosDeValor_Localidade)
QUELM_SOAP_CLASS(MDFe2, soap::Remotable, WIRE_FIELDS_WebService_MDFe_MDFe)
QUELM_SOAP_CLASS(MDFeAquaviario2, soap::Remotable, WIRE_FIELDS_WebService_MDFe_MDFeAquaviario)
QUELM_SOAP_CLASS(MDFeManual2, soap::Remotable, WIRE_FIELDS_WebService_MDFe_MDFeManual)
QUELM_SOAP_CLASS(Marca2, soap::Remotable, WIRE_FIELDS_Embarcador_Frota_Marca)
QUELM_SOAP_CLASS(MesoRegiao2, soap::Remotable, WIRE_FIELDS_WebService_MesoRegiao)
QUELM_SOAP_CLASS(Modelo2, soap::Remotable, WIRE_FIELDS_Embarcador_Frota_Modelo)
QUELM_SOAP_CLASS(ModeloVeicular2, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_ModeloVeicular)
QUELM_SOAP_CLASS(Motorista2, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_Motorista)
QUELM_SOAP_CLASS(MotoristaContato2, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_MotoristaContato)
QUELM_SOAP_CLASS(Navio2, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_Navio)
QUELM_SOAP_CLASS(PaginacaoOfMDFeUBGeyIFJ2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_PaginacaoOfMDFeUBGeyIFJ)
QUELM_SOAP_CLASS(Pais2, soap::Remotable, WIRE_FIELDS_Embarcador_Localidade_Pais)
QUELM_SOAP_CLASS(Pessoa2, soap::Remotable, WIRE_FIELDS_Embarcador_Pessoas_Pessoa)
QUELM_SOAP_CLASS(Porto2, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_Porto)
QUELM_SOAP_CLASS(Proprietario2, soap::Remotable, WIRE_FIELDS_Embarcador_Frota_Proprietario)
QUELM_SOAP_CLASS(ProtocoloMDFeManual2, soap::Remotable, WIRE_FIELDS_WebService_MDFe_ProtocoloMDFeManual)
QUELM_SOAP_CLASS(Regiao2, soap::Remotable, WIRE_FIELDS_Embarcador_Localidade_Regiao)
QUELM_SOAP_CLASS(RetornoOfMDFeUBGeyIFJ2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_RetornoOfMDFeUBGeyIFJ)
QUELM_SOAP_CLASS(RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU)
QUELM_SOAP_CLASS(RetornoOfProtocoloMDFeManualUBGeyIFJ2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_RetornoOfProtocoloMDFeManualUBGeyIFJ)
QUELM_SOAP_CLASS(RetornoOfStatusMDFeCgwIm_SdB2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_RetornoOfStatusMDFeCgwIm_SdB)
QUELM_SOAP_CLASS(RetornoOfboolean2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_RetornoOfboolean)
QUELM_SOAP_CLASS(RetornoOfstring2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_RetornoOfstring)
QUELM_SOAP_CLASS(Schedule2, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_Schedule)
QUELM_SOAP_CLASS(SegmentoVeiculo2, soap::Remotable, WIRE_FIELDS_Embarcador_Frota_SegmentoVeiculo)
QUELM_SOAP_CLASS(TecnologiaRastreador2, soap::Remotable, WIRE_FIELDS_Embarcador_Frota_TecnologiaRastreador)
QUELM_SOAP_CLASS(TerminalPorto2, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_TerminalPorto)
QUELM_SOAP_CLASS(TipoComunicacaoRastreador2, soap::Remotable, WIRE_FIELDS_Embarcador_Frota_TipoComunicacaoRastreador)
QUELM_SOAP_CLASS(TipoOperacao2, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_TipoOperacao)
QUELM_SOAP_CLASS(UnidadeDeMedida2, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_UnidadeDeMedida)
QUELM_SOAP_CLASS(ValePedagio2, soap::Remotable, WIRE_FIELDS_MDFe_ValePedagio)
QUELM_SOAP_CLASS(Veiculo2, soap::Remotable, WIRE_FIELDS_Embarcador_Frota_Veiculo)
QUELM_SOAP_CLASS(Viagem2, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_Viagem)

// Global-element classes.
QUELM_SOAP_ELEMENT_CLASS(Anexo, Anexo2)
QUELM_SOAP_ELEMENT_CLASS(Banco, Banco2)
QUELM_SOAP_ELEMENT_CLASS(CIOT, CIOT2)
QUELM_SOAP_ELEMENT_CLASS(CentroResultado, CentroResultado2)
QUELM_SOAP_ELEMENT_CLASS(Certificado, Certificado2)
QUELM_SOAP_ELEMENT_CLASS(DadosBancarios, DadosBancarios2)
QUELM_SOAP_ELEMENT_CLASS(DivisaoCapacidadeModeloVeicular, DivisaoCapacidadeModeloVeicular2)
QUELM_SOAP_ELEMENT_CLASS(Empresa, Empresa3)
QUELM_SOAP_ELEMENT_CLASS(Empresa2, Empresa4)
QUELM_SOAP_ELEMENT_CLASS(Endereco, Endereco2)
QUELM_SOAP_ELEMENT_CLASS(EnderecoDadosComplementares, EnderecoDadosComplementares2)
QUELM_SOAP_ELEMENT_CLASS(Equipamento, Equipamento2)
QUELM_SOAP_ELEMENT_CLASS(GrupoPessoa, GrupoPessoa2)
QUELM_SOAP_ELEMENT_CLASS(Localidade, Localidade2)
QUELM_SOAP_ELEMENT_CLASS(MDFe, MDFe2)
QUELM_SOAP_ELEMENT_CLASS(MDFeAquaviario, MDFeAquaviario2)
QUELM_SOAP_ELEMENT_CLASS(MDFeManual, MDFeManual2)
QUELM_SOAP_ELEMENT_CLASS(Marca, Marca2)
QUELM_SOAP_ELEMENT_CLASS(MesoRegiao, MesoRegiao2)
QUELM_SOAP_ELEMENT_CLASS(Modelo, Modelo2)
QUELM_SOAP_ELEMENT_CLASS(ModeloVeicular, ModeloVeicular2)
QUELM_SOAP_ELEMENT_CLASS(Motorista, Motorista2)
QUELM_SOAP_ELEMENT_CLASS(MotoristaContato, MotoristaContato2)
QUELM_SOAP_ELEMENT_CLASS(Navio, Navio2)
QUELM_SOAP_ELEMENT_CLASS(PaginacaoOfMDFeUBGeyIFJ, PaginacaoOfMDFeUBGeyIFJ2)
QUELM_SOAP_ELEMENT_CLASS(Pais, Pais2)
QUELM_SOAP_ELEMENT_CLASS(Pessoa, Pessoa2)
QUELM_SOAP_ELEMENT_CLASS(Porto, Porto2)
QUELM_SOAP_ELEMENT_CLASS(Proprietario, Proprietario2)
QUELM_SOAP_ELEMENT_CLASS(ProtocoloMDFeManual, ProtocoloMDFeManual2)
QUELM_SOAP_ELEMENT_CLASS(Regiao, Regiao2)
QUELM_SOAP_ELEMENT_CLASS(RetornoOfMDFeUBGeyIFJ, RetornoOfMDFeUBGeyIFJ2)
QUELM_SOAP_ELEMENT_CLASS(RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU, RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2)
QUELM_SOAP_ELEMENT_CLASS(RetornoOfProtocoloMDFeManualUBGeyIFJ, RetornoOfProtocoloMDFeManualUBGeyIFJ2)
QUELM_SOAP_ELEMENT_CLASS(RetornoOfStatusMDFeCgwIm_SdB, RetornoOfStatusMDFeCgwIm_SdB2)
QUELM_SOAP_ELEMENT_CLASS(RetornoOfboolean, RetornoOfboolean2)
QUELM_SOAP_ELEMENT_CLASS(RetornoOfstring, RetornoOfstring2)
QUELM_SOAP_ELEMENT_CLASS(Schedule, Schedule2)
QUELM_SOAP_ELEMENT_CLASS(SegmentoVeiculo, SegmentoVeiculo2)
QUELM_SOAP_ELEMENT_CLASS(TecnologiaRastreador, TecnologiaRastreador2)
QUELM_SOAP_ELEMENT_CLASS(TerminalPorto, TerminalPorto2)
QUELM_SOAP_ELEMENT_CLASS(TipoComunicacaoRastreador, TipoComunicacaoRastreador2)
QUELM_SOAP_ELEMENT_CLASS(TipoOperacao, TipoOperacao2)
QUELM_SOAP_ELEMENT_CLASS(UnidadeDeMedida, UnidadeDeMedida2)
QUELM_SOAP_ELEMENT_CLASS(ValePedagio, ValePedagio2)
QUELM_SOAP_ELEMENT_CLASS(Veiculo, Veiculo2)
QUELM_SOAP_ELEMENT_CLASS(Viagem, Viagem2)

}  // namespace quelm::service_contracts::partners::WSMDFe
