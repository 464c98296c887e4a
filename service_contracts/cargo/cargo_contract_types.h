#pragma once
// The types of the cargo integration service's contract (unit WSCargas):
// 91 enumerations, 89 arrays, 234 type classes and their 234 global-element
// classes. Every class is declared first (the classes refer to one another in
// cycles); then the enumerations, the arrays, the wire:: aliases that map
// each wire identity (namespace and XML name) to this contract's numbered
// type, the type classes and last the element classes.
//
// Every type class takes its field table from the shared lists of
// service_contracts/wire_types, named by wire identity.
#include "platform/soap/data_contract.h"
#include "service_contracts/cargo/cargo_contract.h"
#include "service_contracts/wire_types/booking_fields.h"
#include "service_contracts/wire_types/enumeration_values.h"
#include "service_contracts/wire_types/freight_route_toll_fields.h"
#include "service_contracts/wire_types/invoice_fields.h"
#include "service_contracts/wire_types/load_integration_fields.h"
#include "service_contracts/wire_types/load_message_fields.h"
#include "service_contracts/wire_types/load_record_fields.h"
#include "service_contracts/wire_types/load_transport_document_fields.h"
#include "service_contracts/wire_types/party_fields.h"
#include "service_contracts/wire_types/port_loading_fields.h"
#include "service_contracts/wire_types/product_classification_fields.h"
#include "service_contracts/wire_types/product_freight_fields.h"
#include "service_contracts/wire_types/rest_transport_document_fields.h"
#include "service_contracts/wire_types/result_envelope_fields.h"
#include "service_contracts/wire_types/result_page_fields.h"
#include "service_contracts/wire_types/shipper_cargo_fields.h"
#include "service_contracts/wire_types/transport_document_fields.h"
#include "service_contracts/wire_types/vehicle_fields.h"

namespace quelm::service_contracts::cargo::WSCargas {

// Type classes.
class Agrupador2;
class AgrupamentoCarga2;
class AjusteDatasPedido2;
class AlteracaoPedido2;
class Anexo2;
class AtualizacaoStatusEtapa2;
class Averbacao2;
class Banco2;
class BlocoCarregamento3;
class BlocoCarregamento4;
class BlocosPedidosCarregamento2;
class Booking2;
class BookingContainer2;
class BookingContainerDetails2;
class BookingPortage2;
class BookingPortageCargoDetails2;
class BookingPortageFreight2;
class BookingPortageRoutingInformation2;
class BookingStatus2;
class BookingStatusAir2;
class BookingStatusMaritme2;
class CTe3;
class CTe4;
class CTeAnterior2;
class CTeAnteriorNota2;
class CTeAnulacao2;
class CTeComplementar2;
class CTeSubstituicao2;
class CanalEntrega2;
class CanalVenda2;
class Canhoto2;
class Carga3;
class Carga4;
class CargaAgrupadaAguardandoIntegracao2;
class CargaAtualizacaoRolagem2;
class CargaCancelamento3;
class CargaCancelamento4;
class CargaDocumentos2;
class CargaFilhaAguardandoIntegracao2;
class CargaIntegracao2;
class CargaIntegracaoCompleta2;
class CargaPedidoProduto2;
class CargaPreCalculoFrete2;
class CargaPreCalculoFreteDadosPedido2;
class CargaRotaFrete2;
class CargaSituacao2;
class Carregamento3;
class Carregamento4;
class CarregamentoPreCarga2;
class CentroCusto2;
class CentroResultado3;
class CentroResultado4;
class Certificado2;
class Cliente2;
class CodigosIntegracao2;
class Componente2;
class ComponenteAdicional2;
class ContaContabil2;
class Container2;
class DadosBancarios2;
class DadosTransporte2;
class DadosTransporteMaritimo2;
class Deposito2;
class Despachante2;
class Distribuicao2;
class DivisaoCapacidadeModeloVeicular2;
class Doca2;
class Documentacao2;
class Documento2;
class DocumentoAnterior2;
class DocumentoAnteriorPapel2;
class DocumentoTransporte2;
class DocumentosCTe2;
class Duplicata2;
class EDINotfis2;
class EmbarqueContainer2;
class Empresa3;
class Empresa4;
class EmpresaResponsavel2;
class Endereco2;
class EnderecoDadosComplementares2;
class EnderecoProduto2;
class EnvioCancelamentoAverbacaoCTe2;
class EnvioCancelamentoCTe2;
class EnvioCancelamentoCarga2;
class Equipamento2;
class Especie2;
class FaixaTemperatura2;
class Filiais2;
class Filial3;
class Filial4;
class FinalidadeProduto2;
class FreteNegociado2;
class FreteNegociadoAprovador2;
class FreteRota2;
class FreteValor2;
class Fronteira2;
class Funcionario2;
class GrupoPessoa2;
class ICMS2;
class ISS2;
class InLand2;
class InformacaoCarga2;
class InformacaoModal2;
class InformacoesAdicionais2;
class Justificativa2;
class JustificativaCancelamento2;
class LinhaSeparacao2;
class Localidade2;
class Lote2;
class Marca2;
class MarcaProduto2;
class MesoRegiao2;
class ModalAereo2;
class ModalAereoManuseio2;
class ModalAquaviario2;
class ModalAquaviarioBalsa2;
class ModalAquaviarioContainer2;
class ModalAquaviarioContainerDocumento2;
class ModalDutoviario2;
class ModalFerroviario2;
class ModalFerroviarioFerrovia2;
class ModalMultimodal2;
class ModalMultimodalContainer2;
class ModalMultimodalContainerDocumento2;
class ModalRodoviario2;
class Modelo2;
class ModeloVeicular2;
class Motorista4;
class Motorista5;
class Motorista6;
class MotoristaContato2;
class NFe2;
class Navio2;
class NavioViagem2;
class NotaFiscal4;
class NotaFiscal5;
class NotaFiscal6;
class NotaFiscalContabilizacao2;
class Observacao3;
class Observacao4;
class Organizacao2;
class OutroDocumento2;
class PaginacaoOfCarregamentoYCIsJlsP2;
class PaginacaoOfModeloVeicularYCIsJlsP2;
class PaginacaoOfProtocolosVQbIXuKl2;
class PaginacaoOfProtocolosoGuvdyq52;
class PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2;
class PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2;
class PaginacaoOfTipoOperacaoYCIsJlsP2;
class PaginacaoOfValePedagioVQbIXuKl2;
class PaginacaoOfint2;
class Pais2;
class Pedido5;
class Pedido6;
class Pedido7;
class Pedido8;
class PedidoAgrupamento2;
class PerfilAcesso2;
class Pessoa2;
class PlanoDeConta2;
class Porto2;
class PortoViagem2;
class PostagemCorreios2;
class PracaValePedagio2;
class Produto3;
class Produto4;
class ProdutoDivisaoCapacidade2;
class ProdutoPerigoso2;
class PropostaComercial2;
class Proprietario2;
class Protocolos3;
class Protocolos4;
class QuantidadeCarga2;
class RateioFreteProduto2;
class RateioFreteProdutoComponentes2;
class Regiao2;
class RetornoAlteracaoPedido2;
class RetornoBooking2;
class RetornoOfAgrupamentoCargaYCIsJlsP2;
class RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2;
class RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2;
class RetornoOfArrayOfCargaIntegracaoVQbIXuKl2;
class RetornoOfArrayOfCargaSituacaoVQbIXuKl2;
class RetornoOfArrayOfCargaVQbIXuKl2;
class RetornoOfArrayOfDocumentacaooGuvdyq52;
class RetornoOfArrayOfEDINotfisYCIsJlsP2;
class RetornoOfArrayOfProtocolosVQbIXuKl2;
class RetornoOfArrayOfRateioFreteProdutoknUzgH842;
class RetornoOfArrayOfstringuHEDJ7Dj2;
class RetornoOfCargaCancelamentoVQbIXuKl2;
class RetornoOfCargaVQbIXuKl2;
class RetornoOfCargapqvO6z3K2;
class RetornoOfCarregamentoPreCargaYCIsJlsP2;
class RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2;
class RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2;
class RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2;
class RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2;
class RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2;
class RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2;
class RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2;
class RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2;
class RetornoOfPaginacaoOfint51p1vPsU2;
class RetornoOfProtocolosVQbIXuKl2;
class RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2;
class RetornoOfboolean2;
class RetornoOfint2;
class RetornoOfstring2;
class Roteirizacao2;
class Schedule2;
class SegmentoVeiculo2;
class Seguro2;
class Stage2;
class SubareaCliente2;
class TecnologiaRastreador2;
class TerminalPorto2;
class TipoCargaEmbarcador2;
class TipoComunicacaoRastreador2;
class TipoContainer2;
class TipoDT2;
class TipoDetalhe2;
class TipoEmbalagem2;
class TipoOperacao2;
class TipoPercurso2;
class Transbordo2;
class UnidadeDeMedida2;
class UnidadeMedida3;
class UnidadeNegocio2;
class ValePedagio2;
class Veiculo3;
class Veiculo4;
class ViaTransporte2;
class Viagem2;
class Volume2;
// Global-element classes.
class Agrupador;
class AgrupamentoCarga;
class AjusteDatasPedido;
class AlteracaoPedido;
class Anexo;
class AtualizacaoStatusEtapa;
class Averbacao;
class Banco;
class BlocoCarregamento;
class BlocoCarregamento2;
class BlocosPedidosCarregamento;
class Booking;
class BookingContainer;
class BookingContainerDetails;
class BookingPortage;
class BookingPortageCargoDetails;
class BookingPortageFreight;
class BookingPortageRoutingInformation;
class BookingStatus;
class BookingStatusAir;
class BookingStatusMaritme;
class CTe2;
class CTe;
class CTeAnterior;
class CTeAnteriorNota;
class CTeAnulacao;
class CTeComplementar;
class CTeSubstituicao;
class CanalEntrega;
class CanalVenda;
class Canhoto;
class Carga;
class Carga2;
class CargaAgrupadaAguardandoIntegracao;
class CargaAtualizacaoRolagem;
class CargaCancelamento;
class CargaCancelamento2;
class CargaDocumentos;
class CargaFilhaAguardandoIntegracao;
class CargaIntegracao;
class CargaIntegracaoCompleta;
class CargaPedidoProduto;
class CargaPreCalculoFrete;
class CargaPreCalculoFreteDadosPedido;
class CargaRotaFrete;
class CargaSituacao;
class Carregamento2;
class Carregamento;
class CarregamentoPreCarga;
class CentroCusto;
class CentroResultado;
class CentroResultado2;
class Certificado;
class Cliente;
class CodigosIntegracao;
class Componente;
class ComponenteAdicional;
class ContaContabil;
class Container;
class DadosBancarios;
class DadosTransporte;
class DadosTransporteMaritimo;
class Deposito;
class Despachante;
class Distribuicao;
class DivisaoCapacidadeModeloVeicular;
class Doca;
class Documentacao;
class Documento;
class DocumentoAnterior;
class DocumentoAnteriorPapel;
class DocumentoTransporte;
class DocumentosCTe;
class Duplicata;
class EDINotfis;
class EmbarqueContainer;
class Empresa;
class Empresa2;
class EmpresaResponsavel;
class Endereco;
class EnderecoDadosComplementares;
class EnderecoProduto;
class EnvioCancelamentoAverbacaoCTe;
class EnvioCancelamentoCTe;
class EnvioCancelamentoCarga;
class Equipamento;
class Especie;
class FaixaTemperatura;
class Filiais;
class Filial;
class Filial2;
class FinalidadeProduto;
class FreteNegociado;
class FreteNegociadoAprovador;
class FreteRota;
class FreteValor;
class Fronteira;
class Funcionario;
class GrupoPessoa;
class ICMS;
class ISS;
class InLand;
class InformacaoCarga;
class InformacaoModal;
class InformacoesAdicionais;
class Justificativa;
class JustificativaCancelamento;
class LinhaSeparacao;
class Localidade;
class Lote;
class Marca;
class MarcaProduto;
class MesoRegiao;
class ModalAereo;
class ModalAereoManuseio;
class ModalAquaviario;
class ModalAquaviarioBalsa;
class ModalAquaviarioContainer;
class ModalAquaviarioContainerDocumento;
class ModalDutoviario;
class ModalFerroviario;
class ModalFerroviarioFerrovia;
class ModalMultimodal;
class ModalMultimodalContainer;
class ModalMultimodalContainerDocumento;
class ModalRodoviario;
class Modelo;
class ModeloVeicular;
class Motorista;
class Motorista2;
class Motorista3;
class MotoristaContato;
class NFe;
class Navio;
class NavioViagem;
class NotaFiscal;
class NotaFiscal2;
class NotaFiscal3;
class NotaFiscalContabilizacao;
class Observacao2;
class Observacao;
class Organizacao;
class OutroDocumento;
class PaginacaoOfCarregamentoYCIsJlsP;
class PaginacaoOfModeloVeicularYCIsJlsP;
class PaginacaoOfProtocolosVQbIXuKl;
class PaginacaoOfProtocolosoGuvdyq5;
class PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H;
class PaginacaoOfTipoCargaEmbarcadorYCIsJlsP;
class PaginacaoOfTipoOperacaoYCIsJlsP;
class PaginacaoOfValePedagioVQbIXuKl;
class PaginacaoOfint;
class Pais;
class Pedido;
class Pedido2;
class Pedido3;
class Pedido4;
class PedidoAgrupamento;
class PerfilAcesso;
class Pessoa;
class PlanoDeConta;
class Porto;
class PortoViagem;
class PostagemCorreios;
class PracaValePedagio;
class Produto;
class Produto2;
class ProdutoDivisaoCapacidade;
class ProdutoPerigoso;
class PropostaComercial;
class Proprietario;
class Protocolos;
class Protocolos2;
class QuantidadeCarga;
class RateioFreteProduto;
class RateioFreteProdutoComponentes;
class Regiao;
class RetornoAlteracaoPedido;
class RetornoBooking;
class RetornoOfAgrupamentoCargaYCIsJlsP;
class RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl;
class RetornoOfArrayOfCargaCancelamentog6I2ue_Sm;
class RetornoOfArrayOfCargaIntegracaoVQbIXuKl;
class RetornoOfArrayOfCargaSituacaoVQbIXuKl;
class RetornoOfArrayOfCargaVQbIXuKl;
class RetornoOfArrayOfDocumentacaooGuvdyq5;
class RetornoOfArrayOfEDINotfisYCIsJlsP;
class RetornoOfArrayOfProtocolosVQbIXuKl;
class RetornoOfArrayOfRateioFreteProdutoknUzgH84;
class RetornoOfArrayOfstringuHEDJ7Dj;
class RetornoOfCargaCancelamentoVQbIXuKl;
class RetornoOfCargaVQbIXuKl;
class RetornoOfCargapqvO6z3K;
class RetornoOfCarregamentoPreCargaYCIsJlsP;
class RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU;
class RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU;
class RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU;
class RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU;
class RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU;
class RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU;
class RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU;
class RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU;
class RetornoOfPaginacaoOfint51p1vPsU;
class RetornoOfProtocolosVQbIXuKl;
class RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX;
class RetornoOfboolean;
class RetornoOfint;
class RetornoOfstring;
class Roteirizacao;
class Schedule;
class SegmentoVeiculo;
class Seguro;
class Stage;
class SubareaCliente;
class TecnologiaRastreador;
class TerminalPorto;
class TipoCargaEmbarcador;
class TipoComunicacaoRastreador;
class TipoContainer;
class TipoDT;
class TipoDetalhe;
class TipoEmbalagem;
class TipoOperacao;
class TipoPercurso;
class Transbordo;
class UnidadeDeMedida;
class UnidadeMedida;
class UnidadeNegocio;
class ValePedagio;
class Veiculo;
class Veiculo2;
class ViaTransporte;
class Viagem;
class Volume;

// Enumerations.
QUELM_SOAP_ENUM_OF(FormaAverbacaoCTE, WIRE_VALUES_FormaAverbacaoCTE)
QUELM_SOAP_ENUM_OF(OpcaoSimNao, WIRE_VALUES_OpcaoSimNao)
QUELM_SOAP_ENUM_OF(StatusAverbacaoCTe, WIRE_VALUES_StatusAverbacaoCTe)
QUELM_SOAP_ENUM_OF(StatusMDFe, WIRE_VALUES_StatusMDFe)
QUELM_SOAP_ENUM_OF(TipoAmbiente, WIRE_VALUES_TipoAmbiente)
QUELM_SOAP_ENUM_OF(TipoAverbacaoCTe, WIRE_VALUES_TipoAverbacaoCTe)
QUELM_SOAP_ENUM_OF(TipoCTE, WIRE_VALUES_TipoCTE)
QUELM_SOAP_ENUM_OF(TipoDocumentoAnulacao, WIRE_VALUES_TipoDocumentoAnulacao)
QUELM_SOAP_ENUM_OF(TipoDocumentoAverbacao, WIRE_VALUES_TipoDocumentoAverbacao)
QUELM_SOAP_ENUM_OF(TipoDocumentoCTe, WIRE_VALUES_TipoDocumentoCTe)
QUELM_SOAP_ENUM_OF(TipoImpressao, WIRE_VALUES_TipoImpressao)
QUELM_SOAP_ENUM_OF(TipoPagamento, WIRE_VALUES_TipoPagamento)
QUELM_SOAP_ENUM_OF(TipoPessoa, WIRE_VALUES_TipoPessoa)
QUELM_SOAP_ENUM_OF(TipoPropostaFeeder, WIRE_VALUES_TipoPropostaFeeder)
QUELM_SOAP_ENUM_OF(TipoProprietarioVeiculo, WIRE_VALUES_TipoProprietarioVeiculo)
QUELM_SOAP_ENUM_OF(TipoRateioProdutos, WIRE_VALUES_TipoRateioProdutos)
QUELM_SOAP_ENUM_OF(TipoSeguro, WIRE_VALUES_TipoSeguro)
QUELM_SOAP_ENUM_OF(TipoServico, WIRE_VALUES_TipoServico)
QUELM_SOAP_ENUM_OF(TipoTomador, WIRE_VALUES_TipoTomador)
QUELM_SOAP_ENUM_OF(UnidadeMedida2, WIRE_VALUES_UnidadeMedida)
QUELM_SOAP_ENUM_OF(AcondicionamentoCarga, WIRE_VALUES_AcondicionamentoCarga)
QUELM_SOAP_ENUM_OF(ClassificacaoNFe, WIRE_VALUES_ClassificacaoNFe)
QUELM_SOAP_ENUM_OF(DiaSemana, WIRE_VALUES_DiaSemana)
QUELM_SOAP_ENUM_OF(DirecaoViagemMultimodal, WIRE_VALUES_DirecaoViagemMultimodal)
QUELM_SOAP_ENUM_OF(Escolaridade, WIRE_VALUES_Escolaridade)
QUELM_SOAP_ENUM_OF(EstadoCivil, WIRE_VALUES_EstadoCivil)
QUELM_SOAP_ENUM_OF(FerroviaResponsavel, WIRE_VALUES_FerroviaResponsavel)
QUELM_SOAP_ENUM_OF(FretePrepaid, WIRE_VALUES_FretePrepaid)
QUELM_SOAP_ENUM_OF(IndicadorIE, WIRE_VALUES_IndicadorIE)
QUELM_SOAP_ENUM_OF(IndicativoColetaEntrega, WIRE_VALUES_IndicativoColetaEntrega)
QUELM_SOAP_ENUM_OF(InformacaoManuseio, WIRE_VALUES_InformacaoManuseio)
QUELM_SOAP_ENUM_OF(ModalPropostaMultimodal, WIRE_VALUES_ModalPropostaMultimodal)
QUELM_SOAP_ENUM_OF(ModalidadePagamentoFrete, WIRE_VALUES_ModalidadePagamentoFrete)
QUELM_SOAP_ENUM_OF(ModeloNotaFiscal, WIRE_VALUES_ModeloNotaFiscal)
QUELM_SOAP_ENUM_OF(ModoCompraValePedagioTarget, WIRE_VALUES_ModoCompraValePedagioTarget)
QUELM_SOAP_ENUM_OF(PagamentoMaritimo, WIRE_VALUES_PagamentoMaritimo)
QUELM_SOAP_ENUM_OF(ParametroRateioFormula, WIRE_VALUES_ParametroRateioFormula)
QUELM_SOAP_ENUM_OF(RegimeTributario, WIRE_VALUES_RegimeTributario)
QUELM_SOAP_ENUM_OF(RetornoSolicitacaoCancelamento, WIRE_VALUES_RetornoSolicitacaoCancelamento)
QUELM_SOAP_ENUM_OF(SituacaoAlteracaoPedido, WIRE_VALUES_SituacaoAlteracaoPedido)
QUELM_SOAP_ENUM_OF(SituacaoCTeSefaz, WIRE_VALUES_SituacaoCTeSefaz)
QUELM_SOAP_ENUM_OF(SituacaoCancelamentoCarga, WIRE_VALUES_SituacaoCancelamentoCarga)
QUELM_SOAP_ENUM_OF(SituacaoCanhoto, WIRE_VALUES_SituacaoCanhoto)
QUELM_SOAP_ENUM_OF(SituacaoCarga, WIRE_VALUES_SituacaoCarga)
QUELM_SOAP_ENUM_OF(SituacaoDigitalizacaoCanhoto, WIRE_VALUES_SituacaoDigitalizacaoCanhoto)
QUELM_SOAP_ENUM_OF(SituacaoFilial, WIRE_VALUES_SituacaoFilial)
QUELM_SOAP_ENUM_OF(SituacaoNFeSefaz, WIRE_VALUES_SituacaoNFeSefaz)
QUELM_SOAP_ENUM_OF(SituacaoRetornoFreteRota, WIRE_VALUES_SituacaoRetornoFreteRota)
QUELM_SOAP_ENUM_OF(SituacaoTrackingDocumentacao, WIRE_VALUES_SituacaoTrackingDocumentacao)
QUELM_SOAP_ENUM_OF(StatusEXP, WIRE_VALUES_StatusEXP)
QUELM_SOAP_ENUM_OF(StatusPedidoEmbarcador, WIRE_VALUES_StatusPedidoEmbarcador)
QUELM_SOAP_ENUM_OF(TipoArea, WIRE_VALUES_TipoArea)
QUELM_SOAP_ENUM_OF(TipoCalculoCargaFracionada, WIRE_VALUES_TipoCalculoCargaFracionada)
QUELM_SOAP_ENUM_OF(TipoCancelamentoCarga, WIRE_VALUES_TipoCancelamentoCarga)
QUELM_SOAP_ENUM_OF(TipoCanhoto, WIRE_VALUES_TipoCanhoto)
QUELM_SOAP_ENUM_OF(TipoCarroceria, WIRE_VALUES_TipoCarroceria)
QUELM_SOAP_ENUM_OF(TipoCobrancaMultimodal, WIRE_VALUES_TipoCobrancaMultimodal)
QUELM_SOAP_ENUM_OF(TipoComercial, WIRE_VALUES_TipoComercial)
QUELM_SOAP_ENUM_OF(TipoComponenteFrete, WIRE_VALUES_TipoComponenteFrete)
QUELM_SOAP_ENUM_OF(TipoContaBanco, WIRE_VALUES_TipoContaBanco)
QUELM_SOAP_ENUM_OF(TipoEmbarcacao, WIRE_VALUES_TipoEmbarcacao)
QUELM_SOAP_ENUM_OF(TipoEmissaoCTeDocumentos, WIRE_VALUES_TipoEmissaoCTeDocumentos)
QUELM_SOAP_ENUM_OF(TipoFavorecidoCIOT, WIRE_VALUES_TipoFavorecidoCIOT)
QUELM_SOAP_ENUM_OF(TipoFilial, WIRE_VALUES_TipoFilial)
QUELM_SOAP_ENUM_OF(TipoIMO, WIRE_VALUES_TipoIMO)
QUELM_SOAP_ENUM_OF(TipoInclusaoPedagioBaseCalculoICMS, WIRE_VALUES_TipoInclusaoPedagioBaseCalculoICMS)
QUELM_SOAP_ENUM_OF(TipoIntegracao, WIRE_VALUES_TipoIntegracao)
QUELM_SOAP_ENUM_OF(TipoModal, WIRE_VALUES_TipoModal)
QUELM_SOAP_ENUM_OF(TipoModeloVeicularCarga, WIRE_VALUES_TipoModeloVeicularCarga)
QUELM_SOAP_ENUM_OF(TipoMotorista, WIRE_VALUES_TipoMotorista)
QUELM_SOAP_ENUM_OF(TipoOperacaoNotaFiscal, WIRE_VALUES_TipoOperacaoNotaFiscal)
QUELM_SOAP_ENUM_OF(TipoOutroDocumento, WIRE_VALUES_TipoOutroDocumento)
QUELM_SOAP_ENUM_OF(TipoPagamentoCIOT, WIRE_VALUES_TipoPagamentoCIOT)
QUELM_SOAP_ENUM_OF(TipoParentesco, WIRE_VALUES_TipoParentesco)
QUELM_SOAP_ENUM_OF(TipoPedido, WIRE_VALUES_TipoPedido)
QUELM_SOAP_ENUM_OF(TipoProbe, WIRE_VALUES_TipoProbe)
QUELM_SOAP_ENUM_OF(TipoPropostaMultimodal, WIRE_VALUES_TipoPropostaMultimodal)
QUELM_SOAP_ENUM_OF(TipoPropriedadeContainer, WIRE_VALUES_TipoPropriedadeContainer)
QUELM_SOAP_ENUM_OF(TipoPropriedadeVeiculo, WIRE_VALUES_TipoPropriedadeVeiculo)
QUELM_SOAP_ENUM_OF(TipoRodado, WIRE_VALUES_TipoRodado)
QUELM_SOAP_ENUM_OF(TipoServicoCarga, WIRE_VALUES_TipoServicoCarga)
QUELM_SOAP_ENUM_OF(TipoServicoMultimodal, WIRE_VALUES_TipoServicoMultimodal)
QUELM_SOAP_ENUM_OF(TipoTipoSubareaCliente, WIRE_VALUES_TipoTipoSubareaCliente)
QUELM_SOAP_ENUM_OF(TipoTrackingDocumentacao, WIRE_VALUES_TipoTrackingDocumentacao)
QUELM_SOAP_ENUM_OF(TipoTrafego, WIRE_VALUES_TipoTrafego)
QUELM_SOAP_ENUM_OF(TipoUltimoPontoRoteirizacao, WIRE_VALUES_TipoUltimoPontoRoteirizacao)
QUELM_SOAP_ENUM_OF(TipoVeiculo, WIRE_VALUES_TipoVeiculo)
QUELM_SOAP_ENUM_OF(UnidadeDeMedidaCTeAereo, WIRE_VALUES_UnidadeDeMedidaCTeAereo)
QUELM_SOAP_ENUM_OF(UsoMaterial, WIRE_VALUES_UsoMaterial)
QUELM_SOAP_ENUM_OF(Vazio, WIRE_VALUES_Vazio)
QUELM_SOAP_ENUM_OF(OrgaoEmissorRG, WIRE_VALUES_OrgaoEmissorRG)

// Arrays.
QUELM_SOAP_OBJECT_ARRAY(ArrayOfObservacao2, Observacao4)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfCTe, CTe3)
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
QUELM_SOAP_OBJECT_ARRAY(ArrayOfNotaFiscal3, NotaFiscal6)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfObservacao, Observacao3)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfOutroDocumento, OutroDocumento2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfProdutoPerigoso, ProdutoPerigoso2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfQuantidadeCarga, QuantidadeCarga2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfSeguro, Seguro2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfBlocoCarregamento, BlocoCarregamento3)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfAnexo, Anexo2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfBlocoCarregamento2, BlocoCarregamento4)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfCargaPedidoProduto, CargaPedidoProduto2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfCarregamento, Carregamento3)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfContainer, Container2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfDistribuicao, Distribuicao2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfDivisaoCapacidadeModeloVeicular, DivisaoCapacidadeModeloVeicular2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfEDINotfis, EDINotfis2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfFreteNegociadoAprovador, FreteNegociadoAprovador2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfModeloVeicular, ModeloVeicular2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfMotorista2, Motorista6)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfMotoristaContato, MotoristaContato2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfSchedule, Schedule2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfTipoCargaEmbarcador, TipoCargaEmbarcador2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfTipoOperacao, TipoOperacao2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfTransbordo, Transbordo2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfContaContabil, ContaContabil2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfDocumentacao, Documentacao2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfProtocolos, Protocolos3)
QUELM_SOAP_VALUE_ARRAY(ArrayOfDiaSemana, DiaSemana)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfComponenteAdicional, ComponenteAdicional2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfEquipamento, Equipamento2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfVeiculo2, Veiculo4)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfSubareaCliente, SubareaCliente2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfLote, Lote2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfNotaFiscal2, NotaFiscal5)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfVolume, Volume2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfBlocosPedidosCarregamento, BlocosPedidosCarregamento2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfProduto, Produto3)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfProdutoDivisaoCapacidade, ProdutoDivisaoCapacidade2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfRateioFreteProduto, RateioFreteProduto2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfRateioFreteProdutoComponentes, RateioFreteProdutoComponentes2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfDadosBancarios, DadosBancarios2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfCTe2, CTe4)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfCTeAnterior, CTeAnterior2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfCTeAnteriorNota, CTeAnteriorNota2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfDocumentosCTe, DocumentosCTe2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfPedidoAgrupamento, PedidoAgrupamento2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfRoteirizacao, Roteirizacao2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfDocumento, Documento2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfPedido3, Pedido6)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfCargaCancelamento, CargaCancelamento3)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfEnvioCancelamentoAverbacaoCTe, EnvioCancelamentoAverbacaoCTe2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfEnvioCancelamentoCTe, EnvioCancelamentoCTe2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfCarga, Carga4)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfCargaAgrupadaAguardandoIntegracao, CargaAgrupadaAguardandoIntegracao2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfCargaFilhaAguardandoIntegracao, CargaFilhaAguardandoIntegracao2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfCargaIntegracao, CargaIntegracao2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfCargaPreCalculoFreteDadosPedido, CargaPreCalculoFreteDadosPedido2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfCargaSituacao, CargaSituacao2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfNotaFiscal, NotaFiscal4)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfPedido, Pedido7)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfPostagemCorreios, PostagemCorreios2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfPracaValePedagio, PracaValePedagio2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfProtocolos2, Protocolos4)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfValePedagio, ValePedagio2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfPedido4, Pedido8)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfProduto2, Produto4)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfAtualizacaoStatusEtapa, AtualizacaoStatusEtapa2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfFiliais, Filiais2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfOrganizacao, Organizacao2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfRetornoAlteracaoPedido, RetornoAlteracaoPedido2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfPedido2, Pedido5)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfStage, Stage2)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfMotorista, Motorista4)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfVeiculo, Veiculo3)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfMotorista3, Motorista5)
QUELM_SOAP_VALUE_ARRAY(ArrayOfanyType, soap::AnyType)
QUELM_SOAP_VALUE_ARRAY(ArrayOfint, soap::Integer)
QUELM_SOAP_VALUE_ARRAY(ArrayOfstring, soap::String)

// Wire identities of this contract's types.
namespace wire::Arrays {
using ArrayOfanyType = ::quelm::service_contracts::cargo::WSCargas::ArrayOfanyType;
using ArrayOfint = ::quelm::service_contracts::cargo::WSCargas::ArrayOfint;
using ArrayOfstring = ::quelm::service_contracts::cargo::WSCargas::ArrayOfstring;
}  // namespace wire::Arrays
namespace wire::CTe {
using ArrayOfObservacao = ArrayOfObservacao2;
using Observacao = Observacao4;
}  // namespace wire::CTe
namespace wire::Embarcador_CTe {
using ArrayOfCTe = ::quelm::service_contracts::cargo::WSCargas::ArrayOfCTe;
using ArrayOfDocumentoAnterior = ::quelm::service_contracts::cargo::WSCargas::ArrayOfDocumentoAnterior;
using ArrayOfDocumentoAnteriorPapel = ::quelm::service_contracts::cargo::WSCargas::ArrayOfDocumentoAnteriorPapel;
using ArrayOfModalAereoManuseio = ::quelm::service_contracts::cargo::WSCargas::ArrayOfModalAereoManuseio;
using ArrayOfModalAquaviarioBalsa = ::quelm::service_contracts::cargo::WSCargas::ArrayOfModalAquaviarioBalsa;
using ArrayOfModalAquaviarioContainer = ::quelm::service_contracts::cargo::WSCargas::ArrayOfModalAquaviarioContainer;
using ArrayOfModalAquaviarioContainerDocumento = ::quelm::service_contracts::cargo::WSCargas::ArrayOfModalAquaviarioContainerDocumento;
using ArrayOfModalFerroviarioFerrovia = ::quelm::service_contracts::cargo::WSCargas::ArrayOfModalFerroviarioFerrovia;
using ArrayOfModalMultimodalContainer = ::quelm::service_contracts::cargo::WSCargas::ArrayOfModalMultimodalContainer;
using ArrayOfModalMultimodalContainerDocumento = ::quelm::service_contracts::cargo::WSCargas::ArrayOfModalMultimodalContainerDocumento;
using ArrayOfNFe = ::quelm::service_contracts::cargo::WSCargas::ArrayOfNFe;
using ArrayOfNotaFiscal = ArrayOfNotaFiscal3;
using ArrayOfObservacao = ::quelm::service_contracts::cargo::WSCargas::ArrayOfObservacao;
using ArrayOfOutroDocumento = ::quelm::service_contracts::cargo::WSCargas::ArrayOfOutroDocumento;
using ArrayOfProdutoPerigoso = ::quelm::service_contracts::cargo::WSCargas::ArrayOfProdutoPerigoso;
using ArrayOfQuantidadeCarga = ::quelm::service_contracts::cargo::WSCargas::ArrayOfQuantidadeCarga;
using ArrayOfSeguro = ::quelm::service_contracts::cargo::WSCargas::ArrayOfSeguro;
using CTe = CTe3;
using CTeAnulacao = CTeAnulacao2;
using CTeComplementar = CTeComplementar2;
using CTeSubstituicao = CTeSubstituicao2;
using DocumentoAnterior = DocumentoAnterior2;
using DocumentoAnteriorPapel = DocumentoAnteriorPapel2;
using Duplicata = Duplicata2;
using InformacaoCarga = InformacaoCarga2;
using InformacaoModal = InformacaoModal2;
using ModalAereo = ModalAereo2;
using ModalAereoManuseio = ModalAereoManuseio2;
using ModalAquaviario = ModalAquaviario2;
using ModalAquaviarioBalsa = ModalAquaviarioBalsa2;
using ModalAquaviarioContainer = ModalAquaviarioContainer2;
using ModalAquaviarioContainerDocumento = ModalAquaviarioContainerDocumento2;
using ModalDutoviario = ModalDutoviario2;
using ModalFerroviario = ModalFerroviario2;
using ModalFerroviarioFerrovia = ModalFerroviarioFerrovia2;
using ModalMultimodal = ModalMultimodal2;
using ModalMultimodalContainer = ModalMultimodalContainer2;
using ModalMultimodalContainerDocumento = ModalMultimodalContainerDocumento2;
using ModalRodoviario = ModalRodoviario2;
using NFe = NFe2;
using NotaFiscal = NotaFiscal6;
using Observacao = Observacao3;
using OutroDocumento = OutroDocumento2;
using ProdutoPerigoso = ProdutoPerigoso2;
using QuantidadeCarga = QuantidadeCarga2;
using Seguro = Seguro2;
using UnidadeMedida = UnidadeMedida3;
}  // namespace wire::Embarcador_CTe
namespace wire::Embarcador_Carga {
using AgrupamentoCarga = AgrupamentoCarga2;
using Anexo = Anexo2;
using ArrayOfAnexo = ::quelm::service_contracts::cargo::WSCargas::ArrayOfAnexo;
using ArrayOfBlocoCarregamento = ArrayOfBlocoCarregamento2;
using ArrayOfCargaPedidoProduto = ::quelm::service_contracts::cargo::WSCargas::ArrayOfCargaPedidoProduto;
using ArrayOfCarregamento = ::quelm::service_contracts::cargo::WSCargas::ArrayOfCarregamento;
using ArrayOfContainer = ::quelm::service_contracts::cargo::WSCargas::ArrayOfContainer;
using ArrayOfDistribuicao = ::quelm::service_contracts::cargo::WSCargas::ArrayOfDistribuicao;
using ArrayOfDivisaoCapacidadeModeloVeicular = ::quelm::service_contracts::cargo::WSCargas::ArrayOfDivisaoCapacidadeModeloVeicular;
using ArrayOfEDINotfis = ::quelm::service_contracts::cargo::WSCargas::ArrayOfEDINotfis;
using ArrayOfFreteNegociadoAprovador = ::quelm::service_contracts::cargo::WSCargas::ArrayOfFreteNegociadoAprovador;
using ArrayOfModeloVeicular = ::quelm::service_contracts::cargo::WSCargas::ArrayOfModeloVeicular;
using ArrayOfMotorista = ArrayOfMotorista2;
using ArrayOfMotoristaContato = ::quelm::service_contracts::cargo::WSCargas::ArrayOfMotoristaContato;
using ArrayOfSchedule = ::quelm::service_contracts::cargo::WSCargas::ArrayOfSchedule;
using ArrayOfTipoCargaEmbarcador = ::quelm::service_contracts::cargo::WSCargas::ArrayOfTipoCargaEmbarcador;
using ArrayOfTipoOperacao = ::quelm::service_contracts::cargo::WSCargas::ArrayOfTipoOperacao;
using ArrayOfTransbordo = ::quelm::service_contracts::cargo::WSCargas::ArrayOfTransbordo;
using Averbacao = Averbacao2;
using BlocoCarregamento = BlocoCarregamento4;
using CargaPedidoProduto = CargaPedidoProduto2;
using Carregamento = Carregamento3;
using CarregamentoPreCarga = CarregamentoPreCarga2;
using CentroCusto = CentroCusto2;
using Container = Container2;
using Distribuicao = Distribuicao2;
using DivisaoCapacidadeModeloVeicular = DivisaoCapacidadeModeloVeicular2;
using Doca = Doca2;
using EDINotfis = EDINotfis2;
using EmpresaResponsavel = EmpresaResponsavel2;
using FaixaTemperatura = FaixaTemperatura2;
using FreteNegociado = FreteNegociado2;
using FreteNegociadoAprovador = FreteNegociadoAprovador2;
using Funcionario = Funcionario2;
using ModeloVeicular = ModeloVeicular2;
using Motorista = Motorista6;
using MotoristaContato = MotoristaContato2;
using Navio = Navio2;
using Porto = Porto2;
using PropostaComercial = PropostaComercial2;
using Schedule = Schedule2;
using TerminalPorto = TerminalPorto2;
using TipoCargaEmbarcador = TipoCargaEmbarcador2;
using TipoContainer = TipoContainer2;
using TipoDetalhe = TipoDetalhe2;
using TipoOperacao = TipoOperacao2;
using Transbordo = Transbordo2;
using UnidadeDeMedida = UnidadeDeMedida2;
using Viagem = Viagem2;
}  // namespace wire::Embarcador_Carga
namespace wire::Embarcador_Carga_MontagemCarga {
using ArrayOfBlocoCarregamento = ::quelm::service_contracts::cargo::WSCargas::ArrayOfBlocoCarregamento;
using BlocoCarregamento = BlocoCarregamento3;
}  // namespace wire::Embarcador_Carga_MontagemCarga
namespace wire::Embarcador_ConfiguracaoContabil {
using ArrayOfContaContabil = ::quelm::service_contracts::cargo::WSCargas::ArrayOfContaContabil;
using CentroResultado = CentroResultado4;
using ContaContabil = ContaContabil2;
}  // namespace wire::Embarcador_ConfiguracaoContabil
namespace wire::Embarcador_Documentos {
using ArrayOfDocumentacao = ::quelm::service_contracts::cargo::WSCargas::ArrayOfDocumentacao;
using ArrayOfProtocolos = ::quelm::service_contracts::cargo::WSCargas::ArrayOfProtocolos;
using Documentacao = Documentacao2;
using Protocolos = Protocolos3;
}  // namespace wire::Embarcador_Documentos
namespace wire::Embarcador_Enumeradores {
using AcondicionamentoCarga = ::quelm::service_contracts::cargo::WSCargas::AcondicionamentoCarga;
using ArrayOfDiaSemana = ::quelm::service_contracts::cargo::WSCargas::ArrayOfDiaSemana;
using ClassificacaoNFe = ::quelm::service_contracts::cargo::WSCargas::ClassificacaoNFe;
using DiaSemana = ::quelm::service_contracts::cargo::WSCargas::DiaSemana;
using DirecaoViagemMultimodal = ::quelm::service_contracts::cargo::WSCargas::DirecaoViagemMultimodal;
using Escolaridade = ::quelm::service_contracts::cargo::WSCargas::Escolaridade;
using EstadoCivil = ::quelm::service_contracts::cargo::WSCargas::EstadoCivil;
using FerroviaResponsavel = ::quelm::service_contracts::cargo::WSCargas::FerroviaResponsavel;
using FretePrepaid = ::quelm::service_contracts::cargo::WSCargas::FretePrepaid;
using IndicadorIE = ::quelm::service_contracts::cargo::WSCargas::IndicadorIE;
using IndicativoColetaEntrega = ::quelm::service_contracts::cargo::WSCargas::IndicativoColetaEntrega;
using InformacaoManuseio = ::quelm::service_contracts::cargo::WSCargas::InformacaoManuseio;
using ModalPropostaMultimodal = ::quelm::service_contracts::cargo::WSCargas::ModalPropostaMultimodal;
using ModalidadePagamentoFrete = ::quelm::service_contracts::cargo::WSCargas::ModalidadePagamentoFrete;
using ModeloNotaFiscal = ::quelm::service_contracts::cargo::WSCargas::ModeloNotaFiscal;
using ModoCompraValePedagioTarget = ::quelm::service_contracts::cargo::WSCargas::ModoCompraValePedagioTarget;
using PagamentoMaritimo = ::quelm::service_contracts::cargo::WSCargas::PagamentoMaritimo;
using ParametroRateioFormula = ::quelm::service_contracts::cargo::WSCargas::ParametroRateioFormula;
using RegimeTributario = ::quelm::service_contracts::cargo::WSCargas::RegimeTributario;
using RetornoSolicitacaoCancelamento = ::quelm::service_contracts::cargo::WSCargas::RetornoSolicitacaoCancelamento;
using SituacaoAlteracaoPedido = ::quelm::service_contracts::cargo::WSCargas::SituacaoAlteracaoPedido;
using SituacaoCTeSefaz = ::quelm::service_contracts::cargo::WSCargas::SituacaoCTeSefaz;
using SituacaoCancelamentoCarga = ::quelm::service_contracts::cargo::WSCargas::SituacaoCancelamentoCarga;
using SituacaoCanhoto = ::quelm::service_contracts::cargo::WSCargas::SituacaoCanhoto;
using SituacaoCarga = ::quelm::service_contracts::cargo::WSCargas::SituacaoCarga;
using SituacaoDigitalizacaoCanhoto = ::quelm::service_contracts::cargo::WSCargas::SituacaoDigitalizacaoCanhoto;
using SituacaoFilial = ::quelm::service_contracts::cargo::WSCargas::SituacaoFilial;
using SituacaoNFeSefaz = ::quelm::service_contracts::cargo::WSCargas::SituacaoNFeSefaz;
using SituacaoRetornoFreteRota = ::quelm::service_contracts::cargo::WSCargas::SituacaoRetornoFreteRota;
using SituacaoTrackingDocumentacao = ::quelm::service_contracts::cargo::WSCargas::SituacaoTrackingDocumentacao;
using StatusEXP = ::quelm::service_contracts::cargo::WSCargas::StatusEXP;
using StatusPedidoEmbarcador = ::quelm::service_contracts::cargo::WSCargas::StatusPedidoEmbarcador;
using TipoArea = ::quelm::service_contracts::cargo::WSCargas::TipoArea;
using TipoCalculoCargaFracionada = ::quelm::service_contracts::cargo::WSCargas::TipoCalculoCargaFracionada;
using TipoCancelamentoCarga = ::quelm::service_contracts::cargo::WSCargas::TipoCancelamentoCarga;
using TipoCanhoto = ::quelm::service_contracts::cargo::WSCargas::TipoCanhoto;
using TipoCarroceria = ::quelm::service_contracts::cargo::WSCargas::TipoCarroceria;
using TipoCobrancaMultimodal = ::quelm::service_contracts::cargo::WSCargas::TipoCobrancaMultimodal;
using TipoComercial = ::quelm::service_contracts::cargo::WSCargas::TipoComercial;
using TipoComponenteFrete = ::quelm::service_contracts::cargo::WSCargas::TipoComponenteFrete;
using TipoContaBanco = ::quelm::service_contracts::cargo::WSCargas::TipoContaBanco;
using TipoEmbarcacao = ::quelm::service_contracts::cargo::WSCargas::TipoEmbarcacao;
using TipoEmissaoCTeDocumentos = ::quelm::service_contracts::cargo::WSCargas::TipoEmissaoCTeDocumentos;
using TipoFavorecidoCIOT = ::quelm::service_contracts::cargo::WSCargas::TipoFavorecidoCIOT;
using TipoFilial = ::quelm::service_contracts::cargo::WSCargas::TipoFilial;
using TipoIMO = ::quelm::service_contracts::cargo::WSCargas::TipoIMO;
using TipoInclusaoPedagioBaseCalculoICMS = ::quelm::service_contracts::cargo::WSCargas::TipoInclusaoPedagioBaseCalculoICMS;
using TipoIntegracao = ::quelm::service_contracts::cargo::WSCargas::TipoIntegracao;
using TipoModal = ::quelm::service_contracts::cargo::WSCargas::TipoModal;
using TipoModeloVeicularCarga = ::quelm::service_contracts::cargo::WSCargas::TipoModeloVeicularCarga;
using TipoMotorista = ::quelm::service_contracts::cargo::WSCargas::TipoMotorista;
using TipoOperacaoNotaFiscal = ::quelm::service_contracts::cargo::WSCargas::TipoOperacaoNotaFiscal;
using TipoOutroDocumento = ::quelm::service_contracts::cargo::WSCargas::TipoOutroDocumento;
using TipoPagamentoCIOT = ::quelm::service_contracts::cargo::WSCargas::TipoPagamentoCIOT;
using TipoParentesco = ::quelm::service_contracts::cargo::WSCargas::TipoParentesco;
using TipoPedido = ::quelm::service_contracts::cargo::WSCargas::TipoPedido;
using TipoProbe = ::quelm::service_contracts::cargo::WSCargas::TipoProbe;
using TipoPropostaMultimodal = ::quelm::service_contracts::cargo::WSCargas::TipoPropostaMultimodal;
using TipoPropriedadeContainer = ::quelm::service_contracts::cargo::WSCargas::TipoPropriedadeContainer;
using TipoPropriedadeVeiculo = ::quelm::service_contracts::cargo::WSCargas::TipoPropriedadeVeiculo;
using TipoRodado = ::quelm::service_contracts::cargo::WSCargas::TipoRodado;
using TipoServicoCarga = ::quelm::service_contracts::cargo::WSCargas::TipoServicoCarga;
using TipoServicoMultimodal = ::quelm::service_contracts::cargo::WSCargas::TipoServicoMultimodal;
using TipoTipoSubareaCliente = ::quelm::service_contracts::cargo::WSCargas::TipoTipoSubareaCliente;
using TipoTrackingDocumentacao = ::quelm::service_contracts::cargo::WSCargas::TipoTrackingDocumentacao;
using TipoTrafego = ::quelm::service_contracts::cargo::WSCargas::TipoTrafego;
using TipoUltimoPontoRoteirizacao = ::quelm::service_contracts::cargo::WSCargas::TipoUltimoPontoRoteirizacao;
using TipoVeiculo = ::quelm::service_contracts::cargo::WSCargas::TipoVeiculo;
using UnidadeDeMedidaCTeAereo = ::quelm::service_contracts::cargo::WSCargas::UnidadeDeMedidaCTeAereo;
using UsoMaterial = ::quelm::service_contracts::cargo::WSCargas::UsoMaterial;
using Vazio = ::quelm::service_contracts::cargo::WSCargas::Vazio;
}  // namespace wire::Embarcador_Enumeradores
namespace wire::Embarcador_Filial {
using Filial = Filial4;
}  // namespace wire::Embarcador_Filial
namespace wire::Embarcador_Financeiro {
using CentroResultado = CentroResultado3;
using Justificativa = Justificativa2;
using PlanoDeConta = PlanoDeConta2;
}  // namespace wire::Embarcador_Financeiro
namespace wire::Embarcador_Frete {
using ArrayOfComponenteAdicional = ::quelm::service_contracts::cargo::WSCargas::ArrayOfComponenteAdicional;
using Componente = Componente2;
using ComponenteAdicional = ComponenteAdicional2;
using FreteRota = FreteRota2;
using FreteValor = FreteValor2;
}  // namespace wire::Embarcador_Frete
namespace wire::Embarcador_Frota {
using ArrayOfEquipamento = ::quelm::service_contracts::cargo::WSCargas::ArrayOfEquipamento;
using ArrayOfVeiculo = ArrayOfVeiculo2;
using Equipamento = Equipamento2;
using Marca = Marca2;
using Modelo = Modelo2;
using Proprietario = Proprietario2;
using SegmentoVeiculo = SegmentoVeiculo2;
using TecnologiaRastreador = TecnologiaRastreador2;
using TipoComunicacaoRastreador = TipoComunicacaoRastreador2;
using Veiculo = Veiculo4;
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
namespace wire::Embarcador_Logistica {
using ArrayOfSubareaCliente = ::quelm::service_contracts::cargo::WSCargas::ArrayOfSubareaCliente;
using Fronteira = Fronteira2;
using SubareaCliente = SubareaCliente2;
}  // namespace wire::Embarcador_Logistica
namespace wire::Embarcador_NFe {
using ArrayOfLote = ::quelm::service_contracts::cargo::WSCargas::ArrayOfLote;
using ArrayOfNotaFiscal = ArrayOfNotaFiscal2;
using ArrayOfVolume = ::quelm::service_contracts::cargo::WSCargas::ArrayOfVolume;
using Canhoto = Canhoto2;
using Lote = Lote2;
using NotaFiscal = NotaFiscal5;
using NotaFiscalContabilizacao = NotaFiscalContabilizacao2;
using Volume = Volume2;
}  // namespace wire::Embarcador_NFe
namespace wire::Embarcador_Pedido {
using ArrayOfBlocosPedidosCarregamento = ::quelm::service_contracts::cargo::WSCargas::ArrayOfBlocosPedidosCarregamento;
using ArrayOfProduto = ::quelm::service_contracts::cargo::WSCargas::ArrayOfProduto;
using ArrayOfProdutoDivisaoCapacidade = ::quelm::service_contracts::cargo::WSCargas::ArrayOfProdutoDivisaoCapacidade;
using ArrayOfRateioFreteProduto = ::quelm::service_contracts::cargo::WSCargas::ArrayOfRateioFreteProduto;
using ArrayOfRateioFreteProdutoComponentes = ::quelm::service_contracts::cargo::WSCargas::ArrayOfRateioFreteProdutoComponentes;
using BlocosPedidosCarregamento = BlocosPedidosCarregamento2;
using CanalEntrega = CanalEntrega2;
using CanalVenda = CanalVenda2;
using Deposito = Deposito2;
using FinalidadeProduto = FinalidadeProduto2;
using LinhaSeparacao = LinhaSeparacao2;
using MarcaProduto = MarcaProduto2;
using Produto = Produto3;
using ProdutoDivisaoCapacidade = ProdutoDivisaoCapacidade2;
using RateioFreteProduto = RateioFreteProduto2;
using RateioFreteProdutoComponentes = RateioFreteProdutoComponentes2;
using TipoEmbalagem = TipoEmbalagem2;
}  // namespace wire::Embarcador_Pedido
namespace wire::Embarcador_Pessoas {
using ArrayOfDadosBancarios = ::quelm::service_contracts::cargo::WSCargas::ArrayOfDadosBancarios;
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
namespace wire::Embarcador_Usuarios {
using PerfilAcesso = PerfilAcesso2;
}  // namespace wire::Embarcador_Usuarios
namespace wire::Enumerador {
using OrgaoEmissorRG = ::quelm::service_contracts::cargo::WSCargas::OrgaoEmissorRG;
}  // namespace wire::Enumerador
namespace wire::Enumeradores {
using FormaAverbacaoCTE = ::quelm::service_contracts::cargo::WSCargas::FormaAverbacaoCTE;
using OpcaoSimNao = ::quelm::service_contracts::cargo::WSCargas::OpcaoSimNao;
using StatusAverbacaoCTe = ::quelm::service_contracts::cargo::WSCargas::StatusAverbacaoCTe;
using StatusMDFe = ::quelm::service_contracts::cargo::WSCargas::StatusMDFe;
using TipoAmbiente = ::quelm::service_contracts::cargo::WSCargas::TipoAmbiente;
using TipoAverbacaoCTe = ::quelm::service_contracts::cargo::WSCargas::TipoAverbacaoCTe;
using TipoCTE = ::quelm::service_contracts::cargo::WSCargas::TipoCTE;
using TipoDocumentoAnulacao = ::quelm::service_contracts::cargo::WSCargas::TipoDocumentoAnulacao;
using TipoDocumentoAverbacao = ::quelm::service_contracts::cargo::WSCargas::TipoDocumentoAverbacao;
using TipoDocumentoCTe = ::quelm::service_contracts::cargo::WSCargas::TipoDocumentoCTe;
using TipoImpressao = ::quelm::service_contracts::cargo::WSCargas::TipoImpressao;
using TipoPagamento = ::quelm::service_contracts::cargo::WSCargas::TipoPagamento;
using TipoPessoa = ::quelm::service_contracts::cargo::WSCargas::TipoPessoa;
using TipoPropostaFeeder = ::quelm::service_contracts::cargo::WSCargas::TipoPropostaFeeder;
using TipoProprietarioVeiculo = ::quelm::service_contracts::cargo::WSCargas::TipoProprietarioVeiculo;
using TipoRateioProdutos = ::quelm::service_contracts::cargo::WSCargas::TipoRateioProdutos;
using TipoSeguro = ::quelm::service_contracts::cargo::WSCargas::TipoSeguro;
using TipoServico = ::quelm::service_contracts::cargo::WSCargas::TipoServico;
using TipoTomador = ::quelm::service_contracts::cargo::WSCargas::TipoTomador;
using UnidadeMedida = UnidadeMedida2;
}  // namespace wire::Enumeradores
namespace wire::ObjetosDeValor {
using ArrayOfMotorista = ArrayOfMotorista3;
using Cliente = Cliente2;
using Empresa = Empresa4;
using Filial = Filial3;
using Localidade = Localidade2;
using Motorista = Motorista5;
}  // namespace wire::ObjetosDeValor
namespace wire::WebService {
using InformacoesAdicionais = InformacoesAdicionais2;
using MesoRegiao = MesoRegiao2;
using TipoDT = TipoDT2;
using TipoPercurso = TipoPercurso2;
using UnidadeNegocio = UnidadeNegocio2;
}  // namespace wire::WebService
namespace wire::WebService_CTe {
using ArrayOfCTe = ArrayOfCTe2;
using ArrayOfCTeAnterior = ::quelm::service_contracts::cargo::WSCargas::ArrayOfCTeAnterior;
using ArrayOfCTeAnteriorNota = ::quelm::service_contracts::cargo::WSCargas::ArrayOfCTeAnteriorNota;
using ArrayOfDocumentosCTe = ::quelm::service_contracts::cargo::WSCargas::ArrayOfDocumentosCTe;
using CTe = CTe4;
using CTeAnterior = CTeAnterior2;
using CTeAnteriorNota = CTeAnteriorNota2;
using DocumentosCTe = DocumentosCTe2;
}  // namespace wire::WebService_CTe
namespace wire::WebService_Carga {
using AjusteDatasPedido = AjusteDatasPedido2;
using ArrayOfCarga = ::quelm::service_contracts::cargo::WSCargas::ArrayOfCarga;
using ArrayOfCargaAgrupadaAguardandoIntegracao = ::quelm::service_contracts::cargo::WSCargas::ArrayOfCargaAgrupadaAguardandoIntegracao;
using ArrayOfCargaFilhaAguardandoIntegracao = ::quelm::service_contracts::cargo::WSCargas::ArrayOfCargaFilhaAguardandoIntegracao;
using ArrayOfCargaIntegracao = ::quelm::service_contracts::cargo::WSCargas::ArrayOfCargaIntegracao;
using ArrayOfCargaPreCalculoFreteDadosPedido = ::quelm::service_contracts::cargo::WSCargas::ArrayOfCargaPreCalculoFreteDadosPedido;
using ArrayOfCargaSituacao = ::quelm::service_contracts::cargo::WSCargas::ArrayOfCargaSituacao;
using ArrayOfNotaFiscal = ::quelm::service_contracts::cargo::WSCargas::ArrayOfNotaFiscal;
using ArrayOfPedido = ::quelm::service_contracts::cargo::WSCargas::ArrayOfPedido;
using ArrayOfPostagemCorreios = ::quelm::service_contracts::cargo::WSCargas::ArrayOfPostagemCorreios;
using ArrayOfPracaValePedagio = ::quelm::service_contracts::cargo::WSCargas::ArrayOfPracaValePedagio;
using ArrayOfProtocolos = ArrayOfProtocolos2;
using ArrayOfValePedagio = ::quelm::service_contracts::cargo::WSCargas::ArrayOfValePedagio;
using Booking = Booking2;
using BookingContainer = BookingContainer2;
using BookingContainerDetails = BookingContainerDetails2;
using BookingPortage = BookingPortage2;
using BookingPortageCargoDetails = BookingPortageCargoDetails2;
using BookingPortageFreight = BookingPortageFreight2;
using BookingPortageRoutingInformation = BookingPortageRoutingInformation2;
using BookingStatus = BookingStatus2;
using BookingStatusAir = BookingStatusAir2;
using BookingStatusMaritme = BookingStatusMaritme2;
using Carga = Carga4;
using CargaAgrupadaAguardandoIntegracao = CargaAgrupadaAguardandoIntegracao2;
using CargaAtualizacaoRolagem = CargaAtualizacaoRolagem2;
using CargaCancelamento = CargaCancelamento4;
using CargaDocumentos = CargaDocumentos2;
using CargaFilhaAguardandoIntegracao = CargaFilhaAguardandoIntegracao2;
using CargaIntegracao = CargaIntegracao2;
using CargaIntegracaoCompleta = CargaIntegracaoCompleta2;
using CargaPreCalculoFrete = CargaPreCalculoFrete2;
using CargaPreCalculoFreteDadosPedido = CargaPreCalculoFreteDadosPedido2;
using CargaRotaFrete = CargaRotaFrete2;
using CargaSituacao = CargaSituacao2;
using CodigosIntegracao = CodigosIntegracao2;
using DadosTransporte = DadosTransporte2;
using DadosTransporteMaritimo = DadosTransporteMaritimo2;
using Despachante = Despachante2;
using EmbarqueContainer = EmbarqueContainer2;
using Especie = Especie2;
using InLand = InLand2;
using NavioViagem = NavioViagem2;
using NotaFiscal = NotaFiscal4;
using Pedido = Pedido7;
using PortoViagem = PortoViagem2;
using PostagemCorreios = PostagemCorreios2;
using PracaValePedagio = PracaValePedagio2;
using Protocolos = Protocolos4;
using RetornoBooking = RetornoBooking2;
using ValePedagio = ValePedagio2;
using ViaTransporte = ViaTransporte2;
}  // namespace wire::WebService_Carga
namespace wire::WebService_CargaCancelamento {
using ArrayOfCargaCancelamento = ::quelm::service_contracts::cargo::WSCargas::ArrayOfCargaCancelamento;
using ArrayOfEnvioCancelamentoAverbacaoCTe = ::quelm::service_contracts::cargo::WSCargas::ArrayOfEnvioCancelamentoAverbacaoCTe;
using ArrayOfEnvioCancelamentoCTe = ::quelm::service_contracts::cargo::WSCargas::ArrayOfEnvioCancelamentoCTe;
using CargaCancelamento = CargaCancelamento3;
using EnvioCancelamentoAverbacaoCTe = EnvioCancelamentoAverbacaoCTe2;
using EnvioCancelamentoCTe = EnvioCancelamentoCTe2;
using EnvioCancelamentoCarga = EnvioCancelamentoCarga2;
using JustificativaCancelamento = JustificativaCancelamento2;
}  // namespace wire::WebService_CargaCancelamento
namespace wire::WebService_Carga_Agrupamento {
using Agrupador = Agrupador2;
using ArrayOfPedidoAgrupamento = ::quelm::service_contracts::cargo::WSCargas::ArrayOfPedidoAgrupamento;
using ArrayOfRoteirizacao = ::quelm::service_contracts::cargo::WSCargas::ArrayOfRoteirizacao;
using PedidoAgrupamento = PedidoAgrupamento2;
using Roteirizacao = Roteirizacao2;
}  // namespace wire::WebService_Carga_Agrupamento
namespace wire::WebService_Carga_Resumo {
using ArrayOfDocumento = ::quelm::service_contracts::cargo::WSCargas::ArrayOfDocumento;
using ArrayOfPedido = ArrayOfPedido3;
using Carga = Carga3;
using Documento = Documento2;
using Pedido = Pedido6;
}  // namespace wire::WebService_Carga_Resumo
namespace wire::WebService_Carregamento_EncaixeRetira {
using ArrayOfPedido = ArrayOfPedido4;
using ArrayOfProduto = ArrayOfProduto2;
using Carregamento = Carregamento4;
using Pedido = Pedido8;
using Produto = Produto4;
}  // namespace wire::WebService_Carregamento_EncaixeRetira
namespace wire::WebService_GestaoPatio {
using ArrayOfAtualizacaoStatusEtapa = ::quelm::service_contracts::cargo::WSCargas::ArrayOfAtualizacaoStatusEtapa;
using AtualizacaoStatusEtapa = AtualizacaoStatusEtapa2;
}  // namespace wire::WebService_GestaoPatio
namespace wire::WebService_Pedido {
using AlteracaoPedido = AlteracaoPedido2;
using ArrayOfFiliais = ::quelm::service_contracts::cargo::WSCargas::ArrayOfFiliais;
using ArrayOfOrganizacao = ::quelm::service_contracts::cargo::WSCargas::ArrayOfOrganizacao;
using ArrayOfRetornoAlteracaoPedido = ::quelm::service_contracts::cargo::WSCargas::ArrayOfRetornoAlteracaoPedido;
using Filiais = Filiais2;
using Organizacao = Organizacao2;
using RetornoAlteracaoPedido = RetornoAlteracaoPedido2;
}  // namespace wire::WebService_Pedido
namespace wire::WebService_Rest {
using ArrayOfMotorista = ::quelm::service_contracts::cargo::WSCargas::ArrayOfMotorista;
using ArrayOfVeiculo = ::quelm::service_contracts::cargo::WSCargas::ArrayOfVeiculo;
using DocumentoTransporte = DocumentoTransporte2;
using Motorista = Motorista4;
using Veiculo = Veiculo3;
}  // namespace wire::WebService_Rest
namespace wire::WebService_Rest_Unilever {
using ArrayOfPedido = ArrayOfPedido2;
using ArrayOfStage = ::quelm::service_contracts::cargo::WSCargas::ArrayOfStage;
using Pedido = Pedido5;
using Stage = Stage2;
}  // namespace wire::WebService_Rest_Unilever
namespace wire::ZUR_WebService {
using PaginacaoOfCarregamentoYCIsJlsP = PaginacaoOfCarregamentoYCIsJlsP2;
using PaginacaoOfModeloVeicularYCIsJlsP = PaginacaoOfModeloVeicularYCIsJlsP2;
using PaginacaoOfProtocolosVQbIXuKl = PaginacaoOfProtocolosVQbIXuKl2;
using PaginacaoOfProtocolosoGuvdyq5 = PaginacaoOfProtocolosoGuvdyq52;
using PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H = PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2;
using PaginacaoOfTipoCargaEmbarcadorYCIsJlsP = PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2;
using PaginacaoOfTipoOperacaoYCIsJlsP = PaginacaoOfTipoOperacaoYCIsJlsP2;
using PaginacaoOfValePedagioVQbIXuKl = PaginacaoOfValePedagioVQbIXuKl2;
using PaginacaoOfint = PaginacaoOfint2;
using RetornoOfAgrupamentoCargaYCIsJlsP = RetornoOfAgrupamentoCargaYCIsJlsP2;
using RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl = RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2;
using RetornoOfArrayOfCargaCancelamentog6I2ue_Sm = RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2;
using RetornoOfArrayOfCargaIntegracaoVQbIXuKl = RetornoOfArrayOfCargaIntegracaoVQbIXuKl2;
using RetornoOfArrayOfCargaSituacaoVQbIXuKl = RetornoOfArrayOfCargaSituacaoVQbIXuKl2;
using RetornoOfArrayOfCargaVQbIXuKl = RetornoOfArrayOfCargaVQbIXuKl2;
using RetornoOfArrayOfDocumentacaooGuvdyq5 = RetornoOfArrayOfDocumentacaooGuvdyq52;
using RetornoOfArrayOfEDINotfisYCIsJlsP = RetornoOfArrayOfEDINotfisYCIsJlsP2;
using RetornoOfArrayOfProtocolosVQbIXuKl = RetornoOfArrayOfProtocolosVQbIXuKl2;
using RetornoOfArrayOfRateioFreteProdutoknUzgH84 = RetornoOfArrayOfRateioFreteProdutoknUzgH842;
using RetornoOfArrayOfstringuHEDJ7Dj = RetornoOfArrayOfstringuHEDJ7Dj2;
using RetornoOfCargaCancelamentoVQbIXuKl = RetornoOfCargaCancelamentoVQbIXuKl2;
using RetornoOfCargaVQbIXuKl = RetornoOfCargaVQbIXuKl2;
using RetornoOfCargapqvO6z3K = RetornoOfCargapqvO6z3K2;
using RetornoOfCarregamentoPreCargaYCIsJlsP = RetornoOfCarregamentoPreCargaYCIsJlsP2;
using RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU = RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2;
using RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU = RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2;
using RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU = RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2;
using RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU = RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2;
using RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU = RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2;
using RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU = RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2;
using RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU = RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2;
using RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU = RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2;
using RetornoOfPaginacaoOfint51p1vPsU = RetornoOfPaginacaoOfint51p1vPsU2;
using RetornoOfProtocolosVQbIXuKl = RetornoOfProtocolosVQbIXuKl2;
using RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX = RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2;
using RetornoOfboolean = RetornoOfboolean2;
using RetornoOfint = RetornoOfint2;
using RetornoOfstring = RetornoOfstring2;
}  // namespace wire::ZUR_WebService

// Type classes.
QUELM_SOAP_CLASS(Agrupador2, soap::Remotable, WIRE_FIELDS_WebService_Carga_Agrupamento_Agrupador)
QUELM_SOAP_CLASS(AgrupamentoCarga2, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_AgrupamentoCarga)
QUELM_SOAP_CLASS(AjusteDatasPedido2, soap::Remotable, WIRE_FIELDS_WebService_Carga_AjusteDatasPedido)
QUELM_SOAP_CLASS(AlteracaoPedido2, soap::Remotable, WIRE_FIELDS_WebService_Pedido_AlteracaoPedido)
QUELM_SOAP_CLASS(Anexo2, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_Anexo)
QUELM_SOAP_CLASS(AtualizacaoStatusEtapa2, soap::Remotable, WIRE_FIELDS_WebService_GestaoPatio_AtualizacaoStatusEtapa)
QUELM_SOAP_CLASS(Averbacao2, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_Averbacao)
QUELM_SOAP_CLASS(Banco2, soap::Remotable, WIRE_FIELDS_Embarcador_Pessoas_Banco)
QUELM_SOAP_CLASS(BlocoCarregamento3, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_MontagemCarga_BlocoCarregamento)
QUELM_SOAP_CLASS(BlocoCarregamento4, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_BlocoCarregamento)
QUELM_SOAP_CLASS(BlocosPedidosCarregamento2, soap::Remotable, WIRE_FIELDS_Embarcador_Pedido_BlocosPedidosCarregamento)
QUELM_SOAP_CLASS(Booking2, soap::Remotable, WIRE_FIELDS_WebService_Carga_Booking)
QUELM_SOAP_CLASS(BookingContainer2, soap::Remotable, WIRE_FIELDS_WebService_Carga_BookingContainer)
QUELM_SOAP_CLASS(BookingContainerDetails2, soap::Remotable, WIRE_FIELDS_WebService_Carga_BookingContainerDetails)
QUELM_SOAP_CLASS(BookingPortage2, soap::Remotable, WIRE_FIELDS_WebService_Carga_BookingPortage)
QUELM_SOAP_CLASS(BookingPortageCargoDetails2, soap::Remotable, WIRE_FIELDS_WebService_Carga_BookingPortageCargoDetails)
QUELM_SOAP_CLASS(BookingPortageFreight2, soap::Remotable, WIRE_FIELDS_WebService_Carga_BookingPortageFreight)
QUELM_SOAP_CLASS(BookingPortageRoutingInformation2, soap::Remotable, WIRE_FIELDS_WebService_Carga_BookingPortageRoutingInformation)
QUELM_SOAP_CLASS(BookingStatus2, soap::Remotable, WIRE_FIELDS_WebService_Carga_BookingStatus)
QUELM_SOAP_CLASS(BookingStatusAir2, soap::Remotable, WIRE_FIELDS_WebService_Carga_BookingStatusAir)
QUELM_SOAP_CLASS(BookingStatusMaritme2, soap::Remotable, WIRE_FIELDS_WebService_Carga_BookingStatusMaritme)
QUELM_SOAP_CLASS(CTe3, soap::Remotable, WIRE_FIELDS_Embarcador_CTe_CTe)
QUELM_SOAP_CLASS(CTe4, soap::Remotable, WIRE_FIELDS_WebService_CTe_CTe)
QUELM_SOAP_CLASS(CTeAnterior2, soap::Remotable, WIRE_FIELDS_WebService_CTe_CTeAnterior)
QUELM_SOAP_CLASS(CTeAnteriorNota2, soap::Remotable, WIRE_FIELDS_WebService_CTe_CTeAnteriorNota)
QUELM_SOAP_CLASS(CTeAnulacao2, soap::Remotable, WIRE_FIELDS_Embarcador_CTe_CTeAnulacao)
QUELM_SOAP_CLASS(CTeComplementar2, soap::Remotable, WIRE_FIELDS_Embarcador_CTe_CTeComplementar)
QUELM_SOAP_CLASS(CTeSubstituicao2, soap::Remotable, WIRE_FIELDS_Embarcador_CTe_CTeSubstituicao)
QUELM_SOAP_CLASS(CanalEntrega2, soap::Remotable, WIRE_FIELDS_Embarcador_Pedido_CanalEntrega)
QUELM_SOAP_CLASS(CanalVenda2, soap::Remotable, WIRE_FIELDS_Embarcador_Pedido_CanalVenda)
QUELM_SOAP_CLASS(Canhoto2, soap::Remotable, WIRE_FIELDS_Embarcador_NFe_Canhoto)
QUELM_SOAP_CLASS(Carga3, soap::Remotable, WIRE_FIELDS_WebService_Carga_Resumo_Carga)
QUELM_SOAP_CLASS(Carga4, soap::Remotable, WIRE_FIELDS_WebService_Carga_Carga)
QUELM_SOAP_CLASS(CargaAgrupadaAguardandoIntegracao2, soap::Remotable, WIRE_FIELDS_WebService_Carga_CargaAgrupadaAguardandoIntegracao)
QUELM_SOAP_CLASS(CargaAtualizacaoRolagem2, soap::Remotable, WIRE_FIELDS_WebService_Carga_CargaAtualizacaoRolagem)
QUELM_SOAP_CLASS(CargaCancelamento3, soap::Remotable, WIRE_FIELDS_WebService_CargaCancelamento_CargaCancelamento)
QUELM_SOAP_CLASS(CargaCancelamento4, soap::Remotable, WIRE_FIELDS_WebService_Carga_CargaCancelamento)
QUELM_SOAP_CLASS(CargaDocumentos2, soap::Remotable, WIRE_FIELDS_WebService_Carga_CargaDocumentos)
QUELM_SOAP_CLASS(CargaFilhaAguardandoIntegracao2, soap::Remotable, WIRE_FIELDS_WebService_Carga_CargaFilhaAguardandoIntegracao)
QUELM_SOAP_CLASS(CargaIntegracao2, soap::Remotable, WIRE_FIELDS_WebService_Carga_CargaIntegracao)
QUELM_SOAP_CLASS(CargaIntegracaoCompleta2, soap::Remotable, WIRE_FIELDS_WebService_Carga_CargaIntegracaoCompleta)
QUELM_SOAP_CLASS(CargaPedidoProduto2, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_CargaPedidoProduto)
QUELM_SOAP_CLASS(CargaPreCalculoFrete2, soap::Remotable, WIRE_FIELDS_WebService_Carga_CargaPreCalculoFrete)
QUELM_SOAP_CLASS(CargaPreCalculoFreteDadosPedido2, soap::Remotable, WIRE_FIELDS_WebService_Carga_CargaPreCalculoFreteDadosPedido)
QUELM_SOAP_CLASS(CargaRotaFrete2, soap::Remotable, WIRE_FIELDS_WebService_Carga_CargaRotaFrete)
QUELM_SOAP_CLASS(CargaSituacao2, soap::Remotable, WIRE_FIELDS_WebService_Carga_CargaSituacao)
QUELM_SOAP_CLASS(Carregamento3, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_Carregamento)
QUELM_SOAP_CLASS(Carregamento4, soap::Remotable, WIRE_FIELDS_WebService_Carregamento_EncaixeRetira_Carregamento)
QUELM_SOAP_CLASS(CarregamentoPreCarga2, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_CarregamentoPreCarga)
QUELM_SOAP_CLASS(CentroCusto2, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_CentroCusto)
QUELM_SOAP_CLASS(CentroResultado3, soap::Remotable, WIRE_FIELDS_Embarcador_Financeiro_CentroResultado)
QUELM_SOAP_CLASS(CentroResultado4, soap::Remotable, WIRE_FIELDS_Embarcador_ConfiguracaoContabil_CentroResultado)
QUELM_SOAP_CLASS(Certificado2, soap::Remotable, WIRE_FIELDS_Embarcador_Pessoas_Certificado)
QUELM_SOAP_CLASS(Cliente2, soap::Remotable, WIRE_FIELDS_ObjetosDeValor_Cliente)
QUELM_SOAP_CLASS(CodigosIntegracao2, soap::Remotable, WIRE_FIELDS_WebService_Carga_CodigosIntegracao)
QUELM_SOAP_CLASS(Componente2, soap::Remotable, WIRE_FIELDS_Embarcador_Frete_Componente)
QUELM_SOAP_CLASS(ComponenteAdicional2, soap::Remotable, WIRE_FIELDS_Embarcador_Frete_ComponenteAdicional)
QUELM_SOAP_CLASS(ContaContabil2, soap::Remotable, WIRE_FIELDS_Embarcador_ConfiguracaoContabil_ContaContabil)
QUELM_SOAP_CLASS(Container2, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_Container)
QUELM_SOAP_CLASS(DadosBancarios2, soap::Remotable, WIRE_FIELDS_Embarcador_Pessoas_DadosBancarios)
QUELM_SOAP_CLASS(DadosTransporte2, soap::Remotable, WIRE_FIELDS_WebService_Carga_DadosTransporte)
QUELM_SOAP_CLASS(DadosTransporteMaritimo2, soap::Remotable, WIRE_FIELDS_WebService_Carga_DadosTransporteMaritimo)
QUELM_SOAP_CLASS(Deposito2, soap::Remotable, WIRE_FIELDS_Embarcador_Pedido_Deposito)
QUELM_SOAP_CLASS(Despachante2, soap::Remotable, WIRE_FIELDS_WebService_Carga_Despachante)
QUELM_SOAP_CLASS(Distribuicao2, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_Distribuicao)
QUELM_SOAP_CLASS(DivisaoCapacidadeModeloVeicular2, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_DivisaoCapacidadeModeloVeicular)
QUELM_SOAP_CLASS(Doca2, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_Doca)
QUELM_SOAP_CLASS(Documentacao2, soap::Remotable, WIRE_FIELDS_Embarcador_Documentos_Documentacao)
QUELM_SOAP_CLASS(Documento2, soap::Remotable, WIRE_FIELDS_WebService_Carga_Resumo_Documento)
QUELM_SOAP_CLASS(DocumentoAnterior2, soap::Remotable, WIRE_FIELDS_Embarcador_CTe_DocumentoAnterior)
QUELM_SOAP_CLASS(DocumentoAnteriorPapel2, soap::Remotable, WIRE_FIELDS_Embarcador_CTe_DocumentoAnteriorPapel)
QUELM_SOAP_CLASS(DocumentoTransporte2, soap::Remotable, WIRE_FIELDS_WebService_Rest_DocumentoTransporte)
QUELM_SOAP_CLASS(DocumentosCTe2, soap::Remotable, WIRE_FIELDS_WebService_CTe_DocumentosCTe)
QUELM_SOAP_CLASS(Duplicata2, soap::Remotable, WIRE_FIELDS_Embarcador_CTe_Duplicata)
QUELM_SOAP_CLASS(EDINotfis2, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_EDINotfis)
QUELM_SOAP_CLASS(EmbarqueContainer2, soap::Remotable, WIRE_FIELDS_WebService_Carga_EmbarqueContainer)
QUELM_SOAP_CLASS(Empresa3, soap::Remotable, WIRE_FIELDS_Embarcador_Pessoas_Empresa)
QUELM_SOAP_CLASS(Empresa4, soap::Remotable, WIRE_FIELDS_ObjetosDeValor_Empresa)
QUELM_SOAP_CLASS(EmpresaResponsavel2, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_EmpresaResponsavel)
QUELM_SOAP_CLASS(Endereco2, soap::Remotable, WIRE_FIELDS_Embarcador_Localidade_Endereco)
QUELM_SOAP_CLASS(EnderecoDadosComplementares2, soap::Remotable, WIRE_FIELDS_Embarcador_Localidade_EnderecoDadosComplementares)
QUELM_SOAP_CLASS(EnderecoProduto2, soap::Remotable, WIRE_FIELDS_Embarcador_Produtos_EnderecoProduto)
QUELM_SOAP_CLASS(EnvioCancelamentoAverbacaoCTe2, soap::Remotable, WIRE_FIELDS_WebService_CargaCancelamento_EnvioCancelamentoAverbacaoCTe)
QUELM_SOAP_CLASS(EnvioCancelamentoCTe2, soap::Remotable, WIRE_FIELDS_WebService_CargaCancelamento_EnvioCancelamentoCTe)
QUELM_SOAP_CLASS(EnvioCancelamentoCarga2, soap::Remotable, WIRE_FIELDS_WebService_CargaCancelamento_EnvioCancelamentoCarga)
QUELM_SOAP_CLASS(Equipamento2, soap::Remotable, WIRE_FIELDS_Embarcador_Frota_Equipamento)
QUELM_SOAP_CLASS(Especie2, soap::Remotable, WIRE_FIELDS_WebService_Carga_Especie)
QUELM_SOAP_CLASS(FaixaTemperatura2, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_FaixaTemperatura)
QUELM_SOAP_CLASS(Filiais2, soap::Remotable, WIRE_FIELDS_WebService_Pedido_Filiais)
QUELM_SOAP_CLASS(Filial3, soap::Remotable, WIRE_FIELDS_ObjetosDeValor_Filial)
QUELM_SOAP_CLASS(Filial4, soap::Remotable, WIRE_FIELDS_Embarcador_Filial_Filial)
QUELM_SOAP_CLASS(FinalidadeProduto2, soap::Remotable, WIRE_FIELDS_Embarcador_Pedido_FinalidadeProduto)
QUELM_SOAP_CLASS(FreteNegociado2, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_FreteNegociado)
QUELM_SOAP_CLASS(FreteNegociadoAprovador2, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_FreteNegociadoAprovador)
QUELM_SOAP_CLASS(FreteRota2, soap::Remotable, WIRE_FIELDS_Embarcador_Frete_FreteRota)
QUELM_SOAP_CLASS(FreteValor2, soap::Remotable, WIRE_FIELDS_Embarcador_Frete_FreteValor)
QUELM_SOAP_CLASS(Fronteira2, soap::Remotable, WIRE_FIELDS_Embarcador_Logistica_Fronteira)
QUELM_SOAP_CLASS(Funcionario2, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_Funcionario)
QUELM_SOAP_CLASS(GrupoPessoa2, soap::Remotable, WIRE_FIELDS_Embarcador_Pessoas_GrupoPessoa)
QUELM_SOAP_CLASS(ICMS2, soap::Remotable, WIRE_FIELDS_Embarcador_ICMS_ICMS)
QUELM_SOAP_CLASS(ISS2, soap::Remotable, WIRE_FIELDS_Embarcador_ISS_ISS)
QUELM_SOAP_CLASS(InLand2, soap::Remotable, WIRE_FIELDS_WebService_Carga_InLand)
QUELM_SOAP_CLASS(InformacaoCarga2, soap::Remotable, WIRE_FIELDS_Embarcador_CTe_InformacaoCarga)
QUELM_SOAP_CLASS(InformacaoModal2, soap::Remotable, WIRE_FIELDS_Embarcador_CTe_InformacaoModal)
QUELM_SOAP_CLASS(InformacoesAdicionais2, soap::Remotable, WIRE_FIELDS_WebService_InformacoesAdicionais)
QUELM_SOAP_CLASS(Justificativa2, soap::Remotable, WIRE_FIELDS_Embarcador_Financeiro_Justificativa)
QUELM_SOAP_CLASS(JustificativaCancelamento2, soap::Remotable, WIRE_FIELDS_WebService_CargaCancelamento_JustificativaCancelamento)
QUELM_SOAP_CLASS(LinhaSeparacao2, soap::Remotable, WIRE_FIELDS_Embarcador_Pedido_LinhaSeparacao)
QUELM_SOAP_CLASS(Localidade2, soap::Remotable, WIRE_FIELDS_ObjetosDeValor_Localidade)
QUELM_SOAP_CLASS(Lote2, soap::Remotable, WIRE_FIELDS_Embarcador_NFe_Lote)
QUELM_SOAP_CLASS(Marca2, soap::Remotable, WIRE_FIELDS_Embarcador_Frota_Marca)
QUELM_SOAP_CLASS(MarcaProduto2, soap::Remotable, WIRE_FIELDS_Embarcador_Pedido_MarcaProduto)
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
QUELM_SOAP_CLASS(Motorista4, soap::Remotable, WIRE_FIELDS_WebService_Rest_Motorista)
QUELM_SOAP_CLASS(Motorista5, soap::Remotable, WIRE_FIELDS_ObjetosDeValor_Motorista)
QUELM_SOAP_CLASS(Motorista6, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_Motorista)
QUELM_SOAP_CLASS(MotoristaContato2, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_MotoristaContato)
QUELM_SOAP_CLASS(NFe2, soap::Remotable, WIRE_FIELDS_Embarcador_CTe_NFe)
QUELM_SOAP_CLASS(Navio2, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_Navio)
QUELM_SOAP_CLASS(NavioViagem2, soap::Remotable, WIRE_FIELDS_WebService_Carga_NavioViagem)
QUELM_SOAP_CLASS(NotaFiscal4, soap::Remotable, WIRE_FIELDS_WebService_Carga_NotaFiscal)
QUELM_SOAP_CLASS(NotaFiscal5, soap::Remotable, WIRE_FIELDS_Embarcador_NFe_NotaFiscal)
QUELM_SOAP_CLASS(NotaFiscal6, soap::Remotable, WIRE_FIELDS_Embarcador_CTe_NotaFiscal)
QUELM_SOAP_CLASS(NotaFiscalContabilizacao2, soap::Remotable, WIRE_FIELDS_Embarcador_NFe_NotaFiscalContabilizacao)
QUELM_SOAP_CLASS(Observacao3, soap::Remotable, WIRE_FIELDS_Embarcador_CTe_Observacao)
QUELM_SOAP_CLASS(Observacao4, soap::Remotable, WIRE_FIELDS_CTe_Observacao)
QUELM_SOAP_CLASS(Organizacao2, soap::Remotable, WIRE_FIELDS_WebService_Pedido_Organizacao)
QUELM_SOAP_CLASS(OutroDocumento2, soap::Remotable, WIRE_FIELDS_Embarcador_CTe_OutroDocumento)
QUELM_SOAP_CLASS(PaginacaoOfCarregamentoYCIsJlsP2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_PaginacaoOfCarregamentoYCIsJlsP)
QUELM_SOAP_CLASS(PaginacaoOfModeloVeicularYCIsJlsP2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_PaginacaoOfModeloVeicularYCIsJlsP)
QUELM_SOAP_CLASS(PaginacaoOfProtocolosVQbIXuKl2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_PaginacaoOfProtocolosVQbIXuKl)
QUELM_SOAP_CLASS(PaginacaoOfProtocolosoGuvdyq52, soap::Remotable, WIRE_FIELDS_ZUR_WebService_PaginacaoOfProtocolosoGuvdyq5)
QUELM_SOAP_CLASS(PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H)
QUELM_SOAP_CLASS(PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_PaginacaoOfTipoCargaEmbarcadorYCIsJlsP)
QUELM_SOAP_CLASS(PaginacaoOfTipoOperacaoYCIsJlsP2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_PaginacaoOfTipoOperacaoYCIsJlsP)
QUELM_SOAP_CLASS(PaginacaoOfValePedagioVQbIXuKl2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_PaginacaoOfValePedagioVQbIXuKl)
QUELM_SOAP_CLASS(PaginacaoOfint2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_PaginacaoOfint)
QUELM_SOAP_CLASS(Pais2, soap::Remotable, WIRE_FIELDS_Embarcador_Localidade_Pais)
QUELM_SOAP_CLASS(Pedido5, soap::Remotable, WIRE_FIELDS_WebService_Rest_Unilever_Pedido)
QUELM_SOAP_CLASS(Pedido6, soap::Remotable, WIRE_FIELDS_WebService_Carga_Resumo_Pedido)
QUELM_SOAP_CLASS(Pedido7, soap::Remotable, WIRE_FIELDS_WebService_Carga_Pedido)
QUELM_SOAP_CLASS(Pedido8, soap::Remotable, WIRE_FIELDS_WebService_Carregamento_EncaixeRetira_Pedido)
QUELM_SOAP_CLASS(PedidoAgrupamento2, soap::Remotable, WIRE_FIELDS_WebService_Carga_Agrupamento_PedidoAgrupamento)
QUELM_SOAP_CLASS(PerfilAcesso2, soap::Remotable, WIRE_FIELDS_Embarcador_Usuarios_PerfilAcesso)
QUELM_SOAP_CLASS(Pessoa2, soap::Remotable, WIRE_FIELDS_Embarcador_Pessoas_Pessoa)
QUELM_SOAP_CLASS(PlanoDeConta2, soap::Remotable, WIRE_FIELDS_Embarcador_Financeiro_PlanoDeConta)
QUELM_SOAP_CLASS(Porto2, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_Porto)
QUELM_SOAP_CLASS(PortoViagem2, soap::Remotable, WIRE_FIELDS_WebService_Carga_PortoViagem)
QUELM_SOAP_CLASS(PostagemCorreios2, soap::Remotable, WIRE_FIELDS_WebService_Carga_PostagemCorreios)
QUELM_SOAP_CLASS(PracaValePedagio2, soap::Remotable, WIRE_FIELDS_WebService_Carga_PracaValePedagio)
QUELM_SOAP_CLASS(Produto3, soap::Remotable, WIRE_FIELDS_Embarcador_Pedido_Produto)
QUELM_SOAP_CLASS(Produto4, soap::Remotable, WIRE_FIELDS_WebService_Carregamento_EncaixeRetira_Produto)
QUELM_SOAP_CLASS(ProdutoDivisaoCapacidade2, soap::Remotable, WIRE_FIELDS_Embarcador_Pedido_ProdutoDivisaoCapacidade)
QUELM_SOAP_CLASS(ProdutoPerigoso2, soap::Remotable, WIRE_FIELDS_Embarcador_CTe_ProdutoPerigoso)
QUELM_SOAP_CLASS(PropostaComercial2, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_PropostaComercial)
QUELM_SOAP_CLASS(Proprietario2, soap::Remotable, WIRE_FIELDS_Embarcador_Frota_Proprietario)
QUELM_SOAP_CLASS(Protocolos3, soap::Remotable, WIRE_FIELDS_Embarcador_Documentos_Protocolos)
QUELM_SOAP_CLASS(Protocolos4, soap::Remotable, WIRE_FIELDS_WebService_Carga_Protocolos)
QUELM_SOAP_CLASS(QuantidadeCarga2, soap::Remotable, WIRE_FIELDS_Embarcador_CTe_QuantidadeCarga)
QUELM_SOAP_CLASS(RateioFreteProduto2, soap::Remotable, WIRE_FIELDS_Embarcador_Pedido_RateioFreteProduto)
QUELM_SOAP_CLASS(RateioFreteProdutoComponentes2, soap::Remotable, WIRE_FIELDS_Embarcador_Pedido_RateioFreteProdutoComponentes)
QUELM_SOAP_CLASS(Regiao2, soap::Remotable, WIRE_FIELDS_Embarcador_Localidade_Regiao)
QUELM_SOAP_CLASS(RetornoAlteracaoPedido2, soap::Remotable, WIRE_FIELDS_WebService_Pedido_RetornoAlteracaoPedido)
QUELM_SOAP_CLASS(RetornoBooking2, soap::Remotable, WIRE_FIELDS_WebService_Carga_RetornoBooking)
QUELM_SOAP_CLASS(RetornoOfAgrupamentoCargaYCIsJlsP2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_RetornoOfAgrupamentoCargaYCIsJlsP)
QUELM_SOAP_CLASS(RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl)
QUELM_SOAP_CLASS(RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_RetornoOfArrayOfCargaCancelamentog6I2ue_Sm)
QUELM_SOAP_CLASS(RetornoOfArrayOfCargaIntegracaoVQbIXuKl2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_RetornoOfArrayOfCargaIntegracaoVQbIXuKl)
QUELM_SOAP_CLASS(RetornoOfArrayOfCargaSituacaoVQbIXuKl2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_RetornoOfArrayOfCargaSituacaoVQbIXuKl)
QUELM_SOAP_CLASS(RetornoOfArrayOfCargaVQbIXuKl2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_RetornoOfArrayOfCargaVQbIXuKl)
QUELM_SOAP_CLASS(RetornoOfArrayOfDocumentacaooGuvdyq52, soap::Remotable, WIRE_FIELDS_ZUR_WebService_RetornoOfArrayOfDocumentacaooGuvdyq5)
QUELM_SOAP_CLASS(RetornoOfArrayOfEDINotfisYCIsJlsP2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_RetornoOfArrayOfEDINotfisYCIsJlsP)
QUELM_SOAP_CLASS(RetornoOfArrayOfProtocolosVQbIXuKl2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_RetornoOfArrayOfProtocolosVQbIXuKl)
QUELM_SOAP_CLASS(RetornoOfArrayOfRateioFreteProdutoknUzgH842, soap::Remotable, WIRE_FIELDS_ZUR_WebService_RetornoOfArrayOfRateioFreteProdutoknUzgH84)
QUELM_SOAP_CLASS(RetornoOfArrayOfstringuHEDJ7Dj2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_RetornoOfArrayOfstringuHEDJ7Dj)
QUELM_SOAP_CLASS(RetornoOfCargaCancelamentoVQbIXuKl2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_RetornoOfCargaCancelamentoVQbIXuKl)
QUELM_SOAP_CLASS(RetornoOfCargaVQbIXuKl2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_RetornoOfCargaVQbIXuKl)
QUELM_SOAP_CLASS(RetornoOfCargapqvO6z3K2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_RetornoOfCargapqvO6z3K)
QUELM_SOAP_CLASS(RetornoOfCarregamentoPreCargaYCIsJlsP2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_RetornoOfCarregamentoPreCargaYCIsJlsP)
QUELM_SOAP_CLASS(RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU)
QUELM_SOAP_CLASS(RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU)
QUELM_SOAP_CLASS(RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU)
QUELM_SOAP_CLASS(RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU)
QUELM_SOAP_CLASS(RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU)
QUELM_SOAP_CLASS(RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU)
QUELM_SOAP_CLASS(RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU)
QUELM_SOAP_CLASS(RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU)
QUELM_SOAP_CLASS(RetornoOfPaginacaoOfint51p1vPsU2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_RetornoOfPaginacaoOfint51p1vPsU)
QUELM_SOAP_CLASS(RetornoOfProtocolosVQbIXuKl2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_RetornoOfProtocolosVQbIXuKl)
QUELM_SOAP_CLASS(RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX)
QUELM_SOAP_CLASS(RetornoOfboolean2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_RetornoOfboolean)
QUELM_SOAP_CLASS(RetornoOfint2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_RetornoOfint)
QUELM_SOAP_CLASS(RetornoOfstring2, soap::Remotable, WIRE_FIELDS_ZUR_WebService_RetornoOfstring)
QUELM_SOAP_CLASS(Roteirizacao2, soap::Remotable, WIRE_FIELDS_WebService_Carga_Agrupamento_Roteirizacao)
QUELM_SOAP_CLASS(Schedule2, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_Schedule)
QUELM_SOAP_CLASS(SegmentoVeiculo2, soap::Remotable, WIRE_FIELDS_Embarcador_Frota_SegmentoVeiculo)
QUELM_SOAP_CLASS(Seguro2, soap::Remotable, WIRE_FIELDS_Embarcador_CTe_Seguro)
QUELM_SOAP_CLASS(Stage2, soap::Remotable, WIRE_FIELDS_WebService_Rest_Unilever_Stage)
QUELM_SOAP_CLASS(SubareaCliente2, soap::Remotable, WIRE_FIELDS_Embarcador_Logistica_SubareaCliente)
QUELM_SOAP_CLASS(TecnologiaRastreador2, soap::Remotable, WIRE_FIELDS_Embarcador_Frota_TecnologiaRastreador)
QUELM_SOAP_CLASS(TerminalPorto2, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_TerminalPorto)
QUELM_SOAP_CLASS(TipoCargaEmbarcador2, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_TipoCargaEmbarcador)
QUELM_SOAP_CLASS(TipoComunicacaoRastreador2, soap::Remotable, WIRE_FIELDS_Embarcador_Frota_TipoComunicacaoRastreador)
QUELM_SOAP_CLASS(TipoContainer2, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_TipoContainer)
QUELM_SOAP_CLASS(TipoDT2, soap::Remotable, WIRE_FIELDS_WebService_TipoDT)
QUELM_SOAP_CLASS(TipoDetalhe2, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_TipoDetalhe)
QUELM_SOAP_CLASS(TipoEmbalagem2, soap::Remotable, WIRE_FIELDS_Embarcador_Pedido_TipoEmbalagem)
QUELM_SOAP_CLASS(TipoOperacao2, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_TipoOperacao)
QUELM_SOAP_CLASS(TipoPercurso2, soap::Remotable, WIRE_FIELDS_WebService_TipoPercurso)
QUELM_SOAP_CLASS(Transbordo2, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_Transbordo)
QUELM_SOAP_CLASS(UnidadeDeMedida2, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_UnidadeDeMedida)
QUELM_SOAP_CLASS(UnidadeMedida3, soap::Remotable, WIRE_FIELDS_Embarcador_CTe_UnidadeMedida)
QUELM_SOAP_CLASS(UnidadeNegocio2, soap::Remotable, WIRE_FIELDS_WebService_UnidadeNegocio)
QUELM_SOAP_CLASS(ValePedagio2, soap::Remotable, WIRE_FIELDS_WebService_Carga_ValePedagio)
QUELM_SOAP_CLASS(Veiculo3, soap::Remotable, WIRE_FIELDS_WebService_Rest_Veiculo)
QUELM_SOAP_CLASS(Veiculo4, soap::Remotable, WIRE_FIELDS_Embarcador_Frota_Veiculo)
QUELM_SOAP_CLASS(ViaTransporte2, soap::Remotable, WIRE_FIELDS_WebService_Carga_ViaTransporte)
QUELM_SOAP_CLASS(Viagem2, soap::Remotable, WIRE_FIELDS_Embarcador_Carga_Viagem)
QUELM_SOAP_CLASS(Volume2, soap::Remotable, WIRE_FIELDS_Embarcador_NFe_Volume)

// Global-element classes.
QUELM_SOAP_ELEMENT_CLASS(Agrupador, Agrupador2)
QUELM_SOAP_ELEMENT_CLASS(AgrupamentoCarga, AgrupamentoCarga2)
QUELM_SOAP_ELEMENT_CLASS(AjusteDatasPedido, AjusteDatasPedido2)
QUELM_SOAP_ELEMENT_CLASS(AlteracaoPedido, AlteracaoPedido2)
QUELM_SOAP_ELEMENT_CLASS(Anexo, Anexo2)
QUELM_SOAP_ELEMENT_CLASS(AtualizacaoStatusEtapa, AtualizacaoStatusEtapa2)
QUELM_SOAP_ELEMENT_CLASS(Averbacao, Averbacao2)
QUELM_SOAP_ELEMENT_CLASS(Banco, Banco2)
QUELM_SOAP_ELEMENT_CLASS(BlocoCarregamento, BlocoCarregamento3)
QUELM_SOAP_ELEMENT_CLASS(BlocoCarregamento2, BlocoCarregamento4)
QUELM_SOAP_ELEMENT_CLASS(BlocosPedidosCarregamento, BlocosPedidosCarregamento2)
QUELM_SOAP_ELEMENT_CLASS(Booking, Booking2)
QUELM_SOAP_ELEMENT_CLASS(BookingContainer, BookingContainer2)
QUELM_SOAP_ELEMENT_CLASS(BookingContainerDetails, BookingContainerDetails2)
QUELM_SOAP_ELEMENT_CLASS(BookingPortage, BookingPortage2)
QUELM_SOAP_ELEMENT_CLASS(BookingPortageCargoDetails, BookingPortageCargoDetails2)
QUELM_SOAP_ELEMENT_CLASS(BookingPortageFreight, BookingPortageFreight2)
QUELM_SOAP_ELEMENT_CLASS(BookingPortageRoutingInformation, BookingPortageRoutingInformation2)
QUELM_SOAP_ELEMENT_CLASS(BookingStatus, BookingStatus2)
QUELM_SOAP_ELEMENT_CLASS(BookingStatusAir, BookingStatusAir2)
QUELM_SOAP_ELEMENT_CLASS(BookingStatusMaritme, BookingStatusMaritme2)
QUELM_SOAP_ELEMENT_CLASS(CTe2, CTe3)
QUELM_SOAP_ELEMENT_CLASS(CTe, CTe4)
QUELM_SOAP_ELEMENT_CLASS(CTeAnterior, CTeAnterior2)
QUELM_SOAP_ELEMENT_CLASS(CTeAnteriorNota, CTeAnteriorNota2)
QUELM_SOAP_ELEMENT_CLASS(CTeAnulacao, CTeAnulacao2)
QUELM_SOAP_ELEMENT_CLASS(CTeComplementar, CTeComplementar2)
QUELM_SOAP_ELEMENT_CLASS(CTeSubstituicao, CTeSubstituicao2)
QUELM_SOAP_ELEMENT_CLASS(CanalEntrega, CanalEntrega2)
QUELM_SOAP_ELEMENT_CLASS(CanalVenda, CanalVenda2)
QUELM_SOAP_ELEMENT_CLASS(Canhoto, Canhoto2)
QUELM_SOAP_ELEMENT_CLASS(Carga, Carga3)
QUELM_SOAP_ELEMENT_CLASS(Carga2, Carga4)
QUELM_SOAP_ELEMENT_CLASS(CargaAgrupadaAguardandoIntegracao, CargaAgrupadaAguardandoIntegracao2)
QUELM_SOAP_ELEMENT_CLASS(CargaAtualizacaoRolagem, CargaAtualizacaoRolagem2)
QUELM_SOAP_ELEMENT_CLASS(CargaCancelamento, CargaCancelamento3)
QUELM_SOAP_ELEMENT_CLASS(CargaCancelamento2, CargaCancelamento4)
QUELM_SOAP_ELEMENT_CLASS(CargaDocumentos, CargaDocumentos2)
QUELM_SOAP_ELEMENT_CLASS(CargaFilhaAguardandoIntegracao, CargaFilhaAguardandoIntegracao2)
QUELM_SOAP_ELEMENT_CLASS(CargaIntegracao, CargaIntegracao2)
QUELM_SOAP_ELEMENT_CLASS(CargaIntegracaoCompleta, CargaIntegracaoCompleta2)
QUELM_SOAP_ELEMENT_CLASS(CargaPedidoProduto, CargaPedidoProduto2)
QUELM_SOAP_ELEMENT_CLASS(CargaPreCalculoFrete, CargaPreCalculoFrete2)
QUELM_SOAP_ELEMENT_CLASS(CargaPreCalculoFreteDadosPedido, CargaPreCalculoFreteDadosPedido2)
QUELM_SOAP_ELEMENT_CLASS(CargaRotaFrete, CargaRotaFrete2)
QUELM_SOAP_ELEMENT_CLASS(CargaSituacao, CargaSituacao2)
QUELM_SOAP_ELEMENT_CLASS(Carregamento2, Carregamento3)
QUELM_SOAP_ELEMENT_CLASS(Carregamento, Carregamento4)
QUELM_SOAP_ELEMENT_CLASS(CarregamentoPreCarga, CarregamentoPreCarga2)
QUELM_SOAP_ELEMENT_CLASS(CentroCusto, CentroCusto2)
QUELM_SOAP_ELEMENT_CLASS(CentroResultado, CentroResultado3)
QUELM_SOAP_ELEMENT_CLASS(CentroResultado2, CentroResultado4)
QUELM_SOAP_ELEMENT_CLASS(Certificado, Certificado2)
QUELM_SOAP_ELEMENT_CLASS(Cliente, Cliente2)
QUELM_SOAP_ELEMENT_CLASS(CodigosIntegracao, CodigosIntegracao2)
QUELM_SOAP_ELEMENT_CLASS(Componente, Componente2)
QUELM_SOAP_ELEMENT_CLASS(ComponenteAdicional, ComponenteAdicional2)
QUELM_SOAP_ELEMENT_CLASS(ContaContabil, ContaContabil2)
QUELM_SOAP_ELEMENT_CLASS(Container, Container2)
QUELM_SOAP_ELEMENT_CLASS(DadosBancarios, DadosBancarios2)
QUELM_SOAP_ELEMENT_CLASS(DadosTransporte, DadosTransporte2)
QUELM_SOAP_ELEMENT_CLASS(DadosTransporteMaritimo, DadosTransporteMaritimo2)
QUELM_SOAP_ELEMENT_CLASS(Deposito, Deposito2)
QUELM_SOAP_ELEMENT_CLASS(Despachante, Despachante2)
QUELM_SOAP_ELEMENT_CLASS(Distribuicao, Distribuicao2)
QUELM_SOAP_ELEMENT_CLASS(DivisaoCapacidadeModeloVeicular, DivisaoCapacidadeModeloVeicular2)
QUELM_SOAP_ELEMENT_CLASS(Doca, Doca2)
QUELM_SOAP_ELEMENT_CLASS(Documentacao, Documentacao2)
QUELM_SOAP_ELEMENT_CLASS(Documento, Documento2)
QUELM_SOAP_ELEMENT_CLASS(DocumentoAnterior, DocumentoAnterior2)
QUELM_SOAP_ELEMENT_CLASS(DocumentoAnteriorPapel, DocumentoAnteriorPapel2)
QUELM_SOAP_ELEMENT_CLASS(DocumentoTransporte, DocumentoTransporte2)
QUELM_SOAP_ELEMENT_CLASS(DocumentosCTe, DocumentosCTe2)
QUELM_SOAP_ELEMENT_CLASS(Duplicata, Duplicata2)
QUELM_SOAP_ELEMENT_CLASS(EDINotfis, EDINotfis2)
QUELM_SOAP_ELEMENT_CLASS(EmbarqueContainer, EmbarqueContainer2)
QUELM_SOAP_ELEMENT_CLASS(Empresa, Empresa3)
QUELM_SOAP_ELEMENT_CLASS(Empresa2, Empresa4)
QUELM_SOAP_ELEMENT_CLASS(EmpresaResponsavel, EmpresaResponsavel2)
QUELM_SOAP_ELEMENT_CLASS(Endereco, Endereco2)
QUELM_SOAP_ELEMENT_CLASS(EnderecoDadosComplementares, EnderecoDadosComplementares2)
QUELM_SOAP_ELEMENT_CLASS(EnderecoProduto, EnderecoProduto2)
QUELM_SOAP_ELEMENT_CLASS(EnvioCancelamentoAverbacaoCTe, EnvioCancelamentoAverbacaoCTe2)
QUELM_SOAP_ELEMENT_CLASS(EnvioCancelamentoCTe, EnvioCancelamentoCTe2)
QUELM_SOAP_ELEMENT_CLASS(EnvioCancelamentoCarga, EnvioCancelamentoCarga2)
QUELM_SOAP_ELEMENT_CLASS(Equipamento, Equipamento2)
QUELM_SOAP_ELEMENT_CLASS(Especie, Especie2)
QUELM_SOAP_ELEMENT_CLASS(FaixaTemperatura, FaixaTemperatura2)
QUELM_SOAP_ELEMENT_CLASS(Filiais, Filiais2)
QUELM_SOAP_ELEMENT_CLASS(Filial, Filial3)
QUELM_SOAP_ELEMENT_CLASS(Filial2, Filial4)
QUELM_SOAP_ELEMENT_CLASS(FinalidadeProduto, FinalidadeProduto2)
QUELM_SOAP_ELEMENT_CLASS(FreteNegociado, FreteNegociado2)
QUELM_SOAP_ELEMENT_CLASS(FreteNegociadoAprovador, FreteNegociadoAprovador2)
QUELM_SOAP_ELEMENT_CLASS(FreteRota, FreteRota2)
QUELM_SOAP_ELEMENT_CLASS(FreteValor, FreteValor2)
QUELM_SOAP_ELEMENT_CLASS(Fronteira, Fronteira2)
QUELM_SOAP_ELEMENT_CLASS(Funcionario, Funcionario2)
QUELM_SOAP_ELEMENT_CLASS(GrupoPessoa, GrupoPessoa2)
QUELM_SOAP_ELEMENT_CLASS(ICMS, ICMS2)
QUELM_SOAP_ELEMENT_CLASS(ISS, ISS2)
QUELM_SOAP_ELEMENT_CLASS(InLand, InLand2)
QUELM_SOAP_ELEMENT_CLASS(InformacaoCarga, InformacaoCarga2)
QUELM_SOAP_ELEMENT_CLASS(InformacaoModal, InformacaoModal2)
QUELM_SOAP_ELEMENT_CLASS(InformacoesAdicionais, InformacoesAdicionais2)
QUELM_SOAP_ELEMENT_CLASS(Justificativa, Justificativa2)
QUELM_SOAP_ELEMENT_CLASS(JustificativaCancelamento, JustificativaCancelamento2)
QUELM_SOAP_ELEMENT_CLASS(LinhaSeparacao, LinhaSeparacao2)
QUELM_SOAP_ELEMENT_CLASS(Localidade, Localidade2)
QUELM_SOAP_ELEMENT_CLASS(Lote, Lote2)
QUELM_SOAP_ELEMENT_CLASS(Marca, Marca2)
QUELM_SOAP_ELEMENT_CLASS(MarcaProduto, MarcaProduto2)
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
QUELM_SOAP_ELEMENT_CLASS(Motorista, Motorista4)
QUELM_SOAP_ELEMENT_CLASS(Motorista2, Motorista5)
QUELM_SOAP_ELEMENT_CLASS(Motorista3, Motorista6)
QUELM_SOAP_ELEMENT_CLASS(MotoristaContato, MotoristaContato2)
QUELM_SOAP_ELEMENT_CLASS(NFe, NFe2)
QUELM_SOAP_ELEMENT_CLASS(Navio, Navio2)
QUELM_SOAP_ELEMENT_CLASS(NavioViagem, NavioViagem2)
QUELM_SOAP_ELEMENT_CLASS(NotaFiscal, NotaFiscal4)
QUELM_SOAP_ELEMENT_CLASS(NotaFiscal2, NotaFiscal5)
QUELM_SOAP_ELEMENT_CLASS(NotaFiscal3, NotaFiscal6)
QUELM_SOAP_ELEMENT_CLASS(NotaFiscalContabilizacao, NotaFiscalContabilizacao2)
QUELM_SOAP_ELEMENT_CLASS(Observacao2, Observacao3)
QUELM_SOAP_ELEMENT_CLASS(Observacao, Observacao4)
QUELM_SOAP_ELEMENT_CLASS(Organizacao, Organizacao2)
QUELM_SOAP_ELEMENT_CLASS(OutroDocumento, OutroDocumento2)
QUELM_SOAP_ELEMENT_CLASS(PaginacaoOfCarregamentoYCIsJlsP, PaginacaoOfCarregamentoYCIsJlsP2)
QUELM_SOAP_ELEMENT_CLASS(PaginacaoOfModeloVeicularYCIsJlsP, PaginacaoOfModeloVeicularYCIsJlsP2)
QUELM_SOAP_ELEMENT_CLASS(PaginacaoOfProtocolosVQbIXuKl, PaginacaoOfProtocolosVQbIXuKl2)
QUELM_SOAP_ELEMENT_CLASS(PaginacaoOfProtocolosoGuvdyq5, PaginacaoOfProtocolosoGuvdyq52)
QUELM_SOAP_ELEMENT_CLASS(PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H, PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2)
QUELM_SOAP_ELEMENT_CLASS(PaginacaoOfTipoCargaEmbarcadorYCIsJlsP, PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2)
QUELM_SOAP_ELEMENT_CLASS(PaginacaoOfTipoOperacaoYCIsJlsP, PaginacaoOfTipoOperacaoYCIsJlsP2)
QUELM_SOAP_ELEMENT_CLASS(PaginacaoOfValePedagioVQbIXuKl, PaginacaoOfValePedagioVQbIXuKl2)
QUELM_SOAP_ELEMENT_CLASS(PaginacaoOfint, PaginacaoOfint2)
QUELM_SOAP_ELEMENT_CLASS(Pais, Pais2)
QUELM_SOAP_ELEMENT_CLASS(Pedido, Pedido5)
QUELM_SOAP_ELEMENT_CLASS(Pedido2, Pedido6)
QUELM_SOAP_ELEMENT_CLASS(Pedido3, Pedido7)
QUELM_SOAP_ELEMENT_CLASS(Pedido4, Pedido8)
QUELM_SOAP_ELEMENT_CLASS(PedidoAgrupamento, PedidoAgrupamento2)
QUELM_SOAP_ELEMENT_CLASS(PerfilAcesso, PerfilAcesso2)
QUELM_SOAP_ELEMENT_CLASS(Pessoa, Pessoa2)
QUELM_SOAP_ELEMENT_CLASS(PlanoDeConta, PlanoDeConta2)
QUELM_SOAP_ELEMENT_CLASS(Porto, Porto2)
QUELM_SOAP_ELEMENT_CLASS(PortoViagem, PortoViagem2)
QUELM_SOAP_ELEMENT_CLASS(PostagemCorreios, PostagemCorreios2)
QUELM_SOAP_ELEMENT_CLASS(PracaValePedagio, PracaValePedagio2)
QUELM_SOAP_ELEMENT_CLASS(Produto, Produto3)
QUELM_SOAP_ELEMENT_CLASS(Produto2, Produto4)
QUELM_SOAP_ELEMENT_CLASS(ProdutoDivisaoCapacidade, ProdutoDivisaoCapacidade2)
QUELM_SOAP_ELEMENT_CLASS(ProdutoPerigoso, ProdutoPerigoso2)
QUELM_SOAP_ELEMENT_CLASS(PropostaComercial, PropostaComercial2)
QUELM_SOAP_ELEMENT_CLASS(Proprietario, Proprietario2)
QUELM_SOAP_ELEMENT_CLASS(Protocolos, Protocolos3)
QUELM_SOAP_ELEMENT_CLASS(Protocolos2, Protocolos4)
QUELM_SOAP_ELEMENT_CLASS(QuantidadeCarga, QuantidadeCarga2)
QUELM_SOAP_ELEMENT_CLASS(RateioFreteProduto, RateioFreteProduto2)
QUELM_SOAP_ELEMENT_CLASS(RateioFreteProdutoComponentes, RateioFreteProdutoComponentes2)
QUELM_SOAP_ELEMENT_CLASS(Regiao, Regiao2)
QUELM_SOAP_ELEMENT_CLASS(RetornoAlteracaoPedido, RetornoAlteracaoPedido2)
QUELM_SOAP_ELEMENT_CLASS(RetornoBooking, RetornoBooking2)
QUELM_SOAP_ELEMENT_CLASS(RetornoOfAgrupamentoCargaYCIsJlsP, RetornoOfAgrupamentoCargaYCIsJlsP2)
QUELM_SOAP_ELEMENT_CLASS(RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl, RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2)
QUELM_SOAP_ELEMENT_CLASS(RetornoOfArrayOfCargaCancelamentog6I2ue_Sm, RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2)
QUELM_SOAP_ELEMENT_CLASS(RetornoOfArrayOfCargaIntegracaoVQbIXuKl, RetornoOfArrayOfCargaIntegracaoVQbIXuKl2)
QUELM_SOAP_ELEMENT_CLASS(RetornoOfArrayOfCargaSituacaoVQbIXuKl, RetornoOfArrayOfCargaSituacaoVQbIXuKl2)
QUELM_SOAP_ELEMENT_CLASS(RetornoOfArrayOfCargaVQbIXuKl, RetornoOfArrayOfCargaVQbIXuKl2)
QUELM_SOAP_ELEMENT_CLASS(RetornoOfArrayOfDocumentacaooGuvdyq5, RetornoOfArrayOfDocumentacaooGuvdyq52)
QUELM_SOAP_ELEMENT_CLASS(RetornoOfArrayOfEDINotfisYCIsJlsP, RetornoOfArrayOfEDINotfisYCIsJlsP2)
QUELM_SOAP_ELEMENT_CLASS(RetornoOfArrayOfProtocolosVQbIXuKl, RetornoOfArrayOfProtocolosVQbIXuKl2)
QUELM_SOAP_ELEMENT_CLASS(RetornoOfArrayOfRateioFreteProdutoknUzgH84, RetornoOfArrayOfRateioFreteProdutoknUzgH842)
QUELM_SOAP_ELEMENT_CLASS(RetornoOfArrayOfstringuHEDJ7Dj, RetornoOfArrayOfstringuHEDJ7Dj2)
QUELM_SOAP_ELEMENT_CLASS(RetornoOfCargaCancelamentoVQbIXuKl, RetornoOfCargaCancelamentoVQbIXuKl2)
QUELM_SOAP_ELEMENT_CLASS(RetornoOfCargaVQbIXuKl, RetornoOfCargaVQbIXuKl2)
QUELM_SOAP_ELEMENT_CLASS(RetornoOfCargapqvO6z3K, RetornoOfCargapqvO6z3K2)
QUELM_SOAP_ELEMENT_CLASS(RetornoOfCarregamentoPreCargaYCIsJlsP, RetornoOfCarregamentoPreCargaYCIsJlsP2)
QUELM_SOAP_ELEMENT_CLASS(RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU, RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2)
QUELM_SOAP_ELEMENT_CLASS(RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU, RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2)
QUELM_SOAP_ELEMENT_CLASS(RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU, RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2)
QUELM_SOAP_ELEMENT_CLASS(RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU, RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2)
QUELM_SOAP_ELEMENT_CLASS(RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU, RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2)
QUELM_SOAP_ELEMENT_CLASS(RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU, RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2)
QUELM_SOAP_ELEMENT_CLASS(RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU, RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2)
QUELM_SOAP_ELEMENT_CLASS(RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU, RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2)
QUELM_SOAP_ELEMENT_CLASS(RetornoOfPaginacaoOfint51p1vPsU, RetornoOfPaginacaoOfint51p1vPsU2)
QUELM_SOAP_ELEMENT_CLASS(RetornoOfProtocolosVQbIXuKl, RetornoOfProtocolosVQbIXuKl2)
QUELM_SOAP_ELEMENT_CLASS(RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX, RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2)
QUELM_SOAP_ELEMENT_CLASS(RetornoOfboolean, RetornoOfboolean2)
QUELM_SOAP_ELEMENT_CLASS(RetornoOfint, RetornoOfint2)
QUELM_SOAP_ELEMENT_CLASS(RetornoOfstring, RetornoOfstring2)
QUELM_SOAP_ELEMENT_CLASS(Roteirizacao, Roteirizacao2)
QUELM_SOAP_ELEMENT_CLASS(Schedule, Schedule2)
QUELM_SOAP_ELEMENT_CLASS(SegmentoVeiculo, SegmentoVeiculo2)
QUELM_SOAP_ELEMENT_CLASS(Seguro, Seguro2)
QUELM_SOAP_ELEMENT_CLASS(Stage, Stage2)
QUELM_SOAP_ELEMENT_CLASS(SubareaCliente, SubareaCliente2)
QUELM_SOAP_ELEMENT_CLASS(TecnologiaRastreador, TecnologiaRastreador2)
QUELM_SOAP_ELEMENT_CLASS(TerminalPorto, TerminalPorto2)
QUELM_SOAP_ELEMENT_CLASS(TipoCargaEmbarcador, TipoCargaEmbarcador2)
QUELM_SOAP_ELEMENT_CLASS(TipoComunicacaoRastreador, TipoComunicacaoRastreador2)
QUELM_SOAP_ELEMENT_CLASS(TipoContainer, TipoContainer2)
QUELM_SOAP_ELEMENT_CLASS(TipoDT, TipoDT2)
QUELM_SOAP_ELEMENT_CLASS(TipoDetalhe, TipoDetalhe2)
QUELM_SOAP_ELEMENT_CLASS(TipoEmbalagem, TipoEmbalagem2)
QUELM_SOAP_ELEMENT_CLASS(TipoOperacao, TipoOperacao2)
QUELM_SOAP_ELEMENT_CLASS(TipoPercurso, TipoPercurso2)
QUELM_SOAP_ELEMENT_CLASS(Transbordo, Transbordo2)
QUELM_SOAP_ELEMENT_CLASS(UnidadeDeMedida, UnidadeDeMedida2)
QUELM_SOAP_ELEMENT_CLASS(UnidadeMedida, UnidadeMedida3)
QUELM_SOAP_ELEMENT_CLASS(UnidadeNegocio, UnidadeNegocio2)
QUELM_SOAP_ELEMENT_CLASS(ValePedagio, ValePedagio2)
QUELM_SOAP_ELEMENT_CLASS(Veiculo, Veiculo3)
QUELM_SOAP_ELEMENT_CLASS(Veiculo2, Veiculo4)
QUELM_SOAP_ELEMENT_CLASS(ViaTransporte, ViaTransporte2)
QUELM_SOAP_ELEMENT_CLASS(Viagem, Viagem2)
QUELM_SOAP_ELEMENT_CLASS(Volume, Volume2)

}  // namespace quelm::service_contracts::cargo::WSCargas
