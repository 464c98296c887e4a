// Every type class of the cargo contract, with its element class, as the
// class statements give them, held against the registry and the descriptors:
// both classes written under the type's namespace and XML name, the type
// class registered first (and answering lookups by that name); for the
// classes whose properties are built, the property count, the owned members
// in freeing order and the array item names.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/soap/namespaces.h"
#include "platform/soap/registries.h"
#include "service_contracts/cargo/cargo_contract.h"

namespace {

namespace soap = quelm::soap;
namespace WSCargas = quelm::service_contracts::cargo::WSCargas;

// One row of the expected contract: a type class, the XML name it is written under and the element
// class derived from it. The views point at string literals, so a row owns no text. The last three
// fields work together: without a property count the two lists are not looked at, and with one an
// empty list is itself a claim. Averbacao2, with a count of 5 and two empty lists, must have no
// owned member and no array item name.
struct ClassCase {
    // The descriptor's own name, which classNamed matches exactly. It tells classes apart where
    // the XML name cannot: Carga3 and Carga4 are both written as "Carga". The closing digits are
    // not always a suffix number by themselves: "PaginacaoOfProtocolosoGuvdyq52" is the XML name
    // ending in "q5" followed by a 2.
    std::string_view typeClass;
    // Not a key by itself. CargaCancelamento3 and CargaCancelamento4 share the name
    // "CargaCancelamento", and only together with the namespace does it lead to one type class.
    std::string_view xmlName;
    // The dotted namespace and not the URI found in the XML. The tests pass it through
    // dataContractNamespace before they compare it or look anything up, so a row must not hold the
    // finished URI.
    std::string_view nameSpace;
    // Spelled out because it can't be worked out from the type class. Empresa3 goes with Empresa
    // and Empresa4 with Empresa2, but Observacao3 goes with Observacao2 and Observacao4 with
    // Observacao. A name derived by counting down would pair some classes with the wrong element.
    std::string_view elementClass;
    // The rest only for classes whose properties are built.
    std::optional<std::size_t> propertyCount;
    // Only properties of the kinds ObjectArray and Object belong here, each group in element
    // order. Motorista6 therefore lists ListaContatos and ListaDadosBancarios before
    // DadosBancarios, although D sorts before L. Arrays of plain values stay out: TipoOperacao2
    // has two string arrays with item names, and its list is empty.
    std::vector<std::string_view> freed;  // object arrays, then objects
    // Pairs of property and item element name, in element order, for arrays of objects and of
    // plain values alike. CargaIntegracao2 has 11 pairs: its 7 object arrays, three string arrays
    // and DiasRestricaoEntrega. CTes stands before ChavesCTes because a capital T has a lower
    // character code than a small h.
    std::vector<std::pair<std::string_view, std::string_view>> itemNames;
};

// The expected values are written by hand and not read from the descriptors, since a table taken
// from them would agree with any mistake. A new type class needs a row here and a higher count in
// the tests of both files that name the total. The order of the rows carries no meaning, as each
// row is looked up by name; the order inside the freed and item name lists does, as those are
// compared element by element.
const std::vector<ClassCase> kCases = {
    {"BookingPortage2", "BookingPortage", "Dominio.ObjetosDeValor.WebService.Carga", "BookingPortage", std::nullopt, {}, {}},
    {"BookingPortageFreight2", "BookingPortageFreight", "Dominio.ObjetosDeValor.WebService.Carga", "BookingPortageFreight", std::nullopt, {}, {}},
    {"BookingPortageRoutingInformation2", "BookingPortageRoutingInformation", "Dominio.ObjetosDeValor.WebService.Carga", "BookingPortageRoutingInformation", std::nullopt, {}, {}},
    {"BookingPortageCargoDetails2", "BookingPortageCargoDetails", "Dominio.ObjetosDeValor.WebService.Carga", "BookingPortageCargoDetails", std::nullopt, {}, {}},
    {"BookingContainer2", "BookingContainer", "Dominio.ObjetosDeValor.WebService.Carga", "BookingContainer", std::nullopt, {}, {}},
    {"BookingContainerDetails2", "BookingContainerDetails", "Dominio.ObjetosDeValor.WebService.Carga", "BookingContainerDetails", std::nullopt, {}, {}},
    {"BookingStatusMaritme2", "BookingStatusMaritme", "Dominio.ObjetosDeValor.WebService.Carga", "BookingStatusMaritme", std::nullopt, {}, {}},
    {"BookingStatusAir2", "BookingStatusAir", "Dominio.ObjetosDeValor.WebService.Carga", "BookingStatusAir", std::nullopt, {}, {}},
    {"RetornoBooking2", "RetornoBooking", "Dominio.ObjetosDeValor.WebService.Carga", "RetornoBooking", std::nullopt, {}, {}},
    {"Carga4", "Carga", "Dominio.ObjetosDeValor.WebService.Carga", "Carga2", std::nullopt, {}, {}},
    {"NotaFiscal4", "NotaFiscal", "Dominio.ObjetosDeValor.WebService.Carga", "NotaFiscal", std::nullopt, {}, {}},
    {"DadosTransporte2", "DadosTransporte", "Dominio.ObjetosDeValor.WebService.Carga", "DadosTransporte", std::nullopt, {}, {}},
    {"CargaIntegracaoCompleta2", "CargaIntegracaoCompleta", "Dominio.ObjetosDeValor.WebService.Carga", "CargaIntegracaoCompleta", std::nullopt, {}, {}},
    {"EmbarqueContainer2", "EmbarqueContainer", "Dominio.ObjetosDeValor.WebService.Carga", "EmbarqueContainer", std::nullopt, {}, {}},
    {"CodigosIntegracao2", "CodigosIntegracao", "Dominio.ObjetosDeValor.WebService.Carga", "CodigosIntegracao", std::nullopt, {}, {}},
    {"AjusteDatasPedido2", "AjusteDatasPedido", "Dominio.ObjetosDeValor.WebService.Carga", "AjusteDatasPedido", std::nullopt, {}, {}},
    {"CargaCancelamento4", "CargaCancelamento", "Dominio.ObjetosDeValor.WebService.Carga", "CargaCancelamento2", std::nullopt, {}, {}},
    {"CargaSituacao2", "CargaSituacao", "Dominio.ObjetosDeValor.WebService.Carga", "CargaSituacao", std::nullopt, {}, {}},
    {"CargaAgrupadaAguardandoIntegracao2", "CargaAgrupadaAguardandoIntegracao", "Dominio.ObjetosDeValor.WebService.Carga", "CargaAgrupadaAguardandoIntegracao", std::nullopt, {}, {}},
    {"CargaFilhaAguardandoIntegracao2", "CargaFilhaAguardandoIntegracao", "Dominio.ObjetosDeValor.WebService.Carga", "CargaFilhaAguardandoIntegracao", std::nullopt, {}, {}},
    {"DadosTransporteMaritimo2", "DadosTransporteMaritimo", "Dominio.ObjetosDeValor.WebService.Carga", "DadosTransporteMaritimo", std::nullopt, {}, {}},
    {"PortoViagem2", "PortoViagem", "Dominio.ObjetosDeValor.WebService.Carga", "PortoViagem", std::nullopt, {}, {}},
    {"NavioViagem2", "NavioViagem", "Dominio.ObjetosDeValor.WebService.Carga", "NavioViagem", std::nullopt, {}, {}},
    {"InLand2", "InLand", "Dominio.ObjetosDeValor.WebService.Carga", "InLand", std::nullopt, {}, {}},
    {"ViaTransporte2", "ViaTransporte", "Dominio.ObjetosDeValor.WebService.Carga", "ViaTransporte", std::nullopt, {}, {}},
    {"Especie2", "Especie", "Dominio.ObjetosDeValor.WebService.Carga", "Especie", std::nullopt, {}, {}},
    {"Despachante2", "Despachante", "Dominio.ObjetosDeValor.WebService.Carga", "Despachante", std::nullopt, {}, {}},
    {"CargaPreCalculoFrete2", "CargaPreCalculoFrete", "Dominio.ObjetosDeValor.WebService.Carga", "CargaPreCalculoFrete", std::nullopt, {}, {}},
    {"CargaPreCalculoFreteDadosPedido2", "CargaPreCalculoFreteDadosPedido", "Dominio.ObjetosDeValor.WebService.Carga", "CargaPreCalculoFreteDadosPedido", std::nullopt, {}, {}},
    {"CargaRotaFrete2", "CargaRotaFrete", "Dominio.ObjetosDeValor.WebService.Carga", "CargaRotaFrete", std::nullopt, {}, {}},
    {"ValePedagio2", "ValePedagio", "Dominio.ObjetosDeValor.WebService.Carga", "ValePedagio", std::nullopt, {}, {}},
    {"PracaValePedagio2", "PracaValePedagio", "Dominio.ObjetosDeValor.WebService.Carga", "PracaValePedagio", std::nullopt, {}, {}},
    {"Pessoa2", "Pessoa", "Dominio.ObjetosDeValor.Embarcador.Pessoas", "Pessoa", std::nullopt, {}, {}},
    {"Empresa3", "Empresa", "Dominio.ObjetosDeValor.Embarcador.Pessoas", "Empresa", std::nullopt, {}, {}},
    {"DadosBancarios2", "DadosBancarios", "Dominio.ObjetosDeValor.Embarcador.Pessoas", "DadosBancarios", std::nullopt, {}, {}},
    {"Banco2", "Banco", "Dominio.ObjetosDeValor.Embarcador.Pessoas", "Banco", std::nullopt, {}, {}},
    {"GrupoPessoa2", "GrupoPessoa", "Dominio.ObjetosDeValor.Embarcador.Pessoas", "GrupoPessoa", std::nullopt, {}, {}},
    {"Certificado2", "Certificado", "Dominio.ObjetosDeValor.Embarcador.Pessoas", "Certificado", std::nullopt, {}, {}},
    {"MesoRegiao2", "MesoRegiao", "Dominio.ObjetosDeValor.WebService", "MesoRegiao", std::nullopt, {}, {}},
    {"Endereco2", "Endereco", "Dominio.ObjetosDeValor.Embarcador.Localidade", "Endereco", std::nullopt, {}, {}},
    {"EnderecoDadosComplementares2", "EnderecoDadosComplementares", "Dominio.ObjetosDeValor.Embarcador.Localidade", "EnderecoDadosComplementares", std::nullopt, {}, {}},
    {"Localidade2", "Localidade", "Dominio.ObjetosDeValor", "Localidade", std::nullopt, {}, {}},
    {"Regiao2", "Regiao", "Dominio.ObjetosDeValor.Embarcador.Localidade", "Regiao", std::nullopt, {}, {}},
    {"Pais2", "Pais", "Dominio.ObjetosDeValor.Embarcador.Localidade", "Pais", std::nullopt, {}, {}},
    {"Fronteira2", "Fronteira", "Dominio.ObjetosDeValor.Embarcador.Logistica", "Fronteira", std::nullopt, {}, {}},
    {"Filial4", "Filial", "Dominio.ObjetosDeValor.Embarcador.Filial", "Filial2", std::nullopt, {}, {}},
    {"Veiculo4", "Veiculo", "Dominio.ObjetosDeValor.Embarcador.Frota", "Veiculo2", std::nullopt, {}, {}},
    {"SegmentoVeiculo2", "SegmentoVeiculo", "Dominio.ObjetosDeValor.Embarcador.Frota", "SegmentoVeiculo", std::nullopt, {}, {}},
    {"TecnologiaRastreador2", "TecnologiaRastreador", "Dominio.ObjetosDeValor.Embarcador.Frota", "TecnologiaRastreador", std::nullopt, {}, {}},
    {"TipoComunicacaoRastreador2", "TipoComunicacaoRastreador", "Dominio.ObjetosDeValor.Embarcador.Frota", "TipoComunicacaoRastreador", std::nullopt, {}, {}},
    {"Equipamento2", "Equipamento", "Dominio.ObjetosDeValor.Embarcador.Frota", "Equipamento", std::nullopt, {}, {}},
    {"Modelo2", "Modelo", "Dominio.ObjetosDeValor.Embarcador.Frota", "Modelo", std::nullopt, {}, {}},
    {"Marca2", "Marca", "Dominio.ObjetosDeValor.Embarcador.Frota", "Marca", std::nullopt, {}, {}},
    {"Proprietario2", "Proprietario", "Dominio.ObjetosDeValor.Embarcador.Frota", "Proprietario", std::nullopt, {}, {}},
    {"CentroResultado3", "CentroResultado", "Dominio.ObjetosDeValor.Embarcador.Financeiro", "CentroResultado", std::nullopt, {}, {}},
    {"PlanoDeConta2", "PlanoDeConta", "Dominio.ObjetosDeValor.Embarcador.Financeiro", "PlanoDeConta", std::nullopt, {}, {}},
    {"Justificativa2", "Justificativa", "Dominio.ObjetosDeValor.Embarcador.Financeiro", "Justificativa", std::nullopt, {}, {}},
    {"Empresa4", "Empresa", "Dominio.ObjetosDeValor", "Empresa2", std::nullopt, {}, {}},
    {"Filial3", "Filial", "Dominio.ObjetosDeValor", "Filial", std::nullopt, {}, {}},
    {"Motorista5", "Motorista", "Dominio.ObjetosDeValor", "Motorista2", std::nullopt, {}, {}},
    {"Cliente2", "Cliente", "Dominio.ObjetosDeValor", "Cliente", std::nullopt, {}, {}},
    {"SubareaCliente2", "SubareaCliente", "Dominio.ObjetosDeValor.Embarcador.Logistica", "SubareaCliente", std::nullopt, {}, {}},
    {"EnvioCancelamentoCarga2", "EnvioCancelamentoCarga", "Dominio.ObjetosDeValor.WebService.CargaCancelamento", "EnvioCancelamentoCarga", std::nullopt, {}, {}},
    {"EnvioCancelamentoCTe2", "EnvioCancelamentoCTe", "Dominio.ObjetosDeValor.WebService.CargaCancelamento", "EnvioCancelamentoCTe", std::nullopt, {}, {}},
    {"EnvioCancelamentoAverbacaoCTe2", "EnvioCancelamentoAverbacaoCTe", "Dominio.ObjetosDeValor.WebService.CargaCancelamento", "EnvioCancelamentoAverbacaoCTe", std::nullopt, {}, {}},
    {"JustificativaCancelamento2", "JustificativaCancelamento", "Dominio.ObjetosDeValor.WebService.CargaCancelamento", "JustificativaCancelamento", std::nullopt, {}, {}},
    {"CargaCancelamento3", "CargaCancelamento", "Dominio.ObjetosDeValor.WebService.CargaCancelamento", "CargaCancelamento", std::nullopt, {}, {}},
    {"Carga3", "Carga", "Dominio.ObjetosDeValor.WebService.Carga.Resumo", "Carga", std::nullopt, {}, {}},
    {"Pedido6", "Pedido", "Dominio.ObjetosDeValor.WebService.Carga.Resumo", "Pedido2", std::nullopt, {}, {}},
    {"Documento2", "Documento", "Dominio.ObjetosDeValor.WebService.Carga.Resumo", "Documento", std::nullopt, {}, {}},
    {"NotaFiscalContabilizacao2", "NotaFiscalContabilizacao", "Dominio.ObjetosDeValor.Embarcador.NFe", "NotaFiscalContabilizacao", std::nullopt, {}, {}},
    {"Canhoto2", "Canhoto", "Dominio.ObjetosDeValor.Embarcador.NFe", "Canhoto", std::nullopt, {}, {}},
    {"Volume2", "Volume", "Dominio.ObjetosDeValor.Embarcador.NFe", "Volume", std::nullopt, {}, {}},
    {"Documentacao2", "Documentacao", "Dominio.ObjetosDeValor.Embarcador.Documentos", "Documentacao", std::nullopt, {}, {}},
    {"Protocolos3", "Protocolos", "Dominio.ObjetosDeValor.Embarcador.Documentos", "Protocolos", std::nullopt, {}, {}},
    {"FinalidadeProduto2", "FinalidadeProduto", "Dominio.ObjetosDeValor.Embarcador.Pedido", "FinalidadeProduto", std::nullopt, {}, {}},
    {"MarcaProduto2", "MarcaProduto", "Dominio.ObjetosDeValor.Embarcador.Pedido", "MarcaProduto", std::nullopt, {}, {}},
    {"CanalEntrega2", "CanalEntrega", "Dominio.ObjetosDeValor.Embarcador.Pedido", "CanalEntrega", std::nullopt, {}, {}},
    {"CanalVenda2", "CanalVenda", "Dominio.ObjetosDeValor.Embarcador.Pedido", "CanalVenda", std::nullopt, {}, {}},
    {"LinhaSeparacao2", "LinhaSeparacao", "Dominio.ObjetosDeValor.Embarcador.Pedido", "LinhaSeparacao", std::nullopt, {}, {}},
    {"Lote2", "Lote", "Dominio.ObjetosDeValor.Embarcador.NFe", "Lote", std::nullopt, {}, {}},
    {"EnderecoProduto2", "EnderecoProduto", "Dominio.ObjetosDeValor.Embarcador.Produtos", "EnderecoProduto", std::nullopt, {}, {}},
    {"Filiais2", "Filiais", "Dominio.ObjetosDeValor.WebService.Pedido", "Filiais", std::nullopt, {}, {}},
    {"Organizacao2", "Organizacao", "Dominio.ObjetosDeValor.WebService.Pedido", "Organizacao", std::nullopt, {}, {}},
    {"BlocosPedidosCarregamento2", "BlocosPedidosCarregamento", "Dominio.ObjetosDeValor.Embarcador.Pedido", "BlocosPedidosCarregamento", std::nullopt, {}, {}},
    {"BlocoCarregamento3", "BlocoCarregamento", "Dominio.ObjetosDeValor.Embarcador.Carga.MontagemCarga", "BlocoCarregamento", std::nullopt, {}, {}},
    {"AlteracaoPedido2", "AlteracaoPedido", "Dominio.ObjetosDeValor.WebService.Pedido", "AlteracaoPedido", std::nullopt, {}, {}},
    {"RetornoAlteracaoPedido2", "RetornoAlteracaoPedido", "Dominio.ObjetosDeValor.WebService.Pedido", "RetornoAlteracaoPedido", std::nullopt, {}, {}},
    {"Agrupador2", "Agrupador", "Dominio.ObjetosDeValor.WebService.Carga.Agrupamento", "Agrupador", std::nullopt, {}, {}},
    {"PedidoAgrupamento2", "PedidoAgrupamento", "Dominio.ObjetosDeValor.WebService.Carga.Agrupamento", "PedidoAgrupamento", std::nullopt, {}, {}},
    {"Roteirizacao2", "Roteirizacao", "Dominio.ObjetosDeValor.WebService.Carga.Agrupamento", "Roteirizacao", std::nullopt, {}, {}},
    {"AtualizacaoStatusEtapa2", "AtualizacaoStatusEtapa", "Dominio.ObjetosDeValor.WebService.GestaoPatio", "AtualizacaoStatusEtapa", std::nullopt, {}, {}},
    {"DocumentoTransporte2", "DocumentoTransporte", "Dominio.ObjetosDeValor.WebService.Rest", "DocumentoTransporte", std::nullopt, {}, {}},
    {"Veiculo3", "Veiculo", "Dominio.ObjetosDeValor.WebService.Rest", "Veiculo", std::nullopt, {}, {}},
    {"Motorista4", "Motorista", "Dominio.ObjetosDeValor.WebService.Rest", "Motorista", std::nullopt, {}, {}},
    {"Pedido5", "Pedido", "Dominio.ObjetosDeValor.WebService.Rest.Unilever", "Pedido", std::nullopt, {}, {}},
    {"Stage2", "Stage", "Dominio.ObjetosDeValor.WebService.Rest.Unilever", "Stage", std::nullopt, {}, {}},
    {"InformacoesAdicionais2", "InformacoesAdicionais", "Dominio.ObjetosDeValor.WebService", "InformacoesAdicionais", std::nullopt, {}, {}},
    {"TipoDT2", "TipoDT", "Dominio.ObjetosDeValor.WebService", "TipoDT", std::nullopt, {}, {}},
    {"UnidadeNegocio2", "UnidadeNegocio", "Dominio.ObjetosDeValor.WebService", "UnidadeNegocio", std::nullopt, {}, {}},
    {"TipoPercurso2", "TipoPercurso", "Dominio.ObjetosDeValor.WebService", "TipoPercurso", std::nullopt, {}, {}},
    {"TipoCargaEmbarcador2", "TipoCargaEmbarcador", "Dominio.ObjetosDeValor.Embarcador.Carga", "TipoCargaEmbarcador", std::nullopt, {}, {}},
    {"NotaFiscal5", "NotaFiscal", "Dominio.ObjetosDeValor.Embarcador.NFe", "NotaFiscal2", std::nullopt, {}, {}},
    {"CTe3", "CTe", "Dominio.ObjetosDeValor.Embarcador.CTe", "CTe2", std::nullopt, {}, {}},
    {"InformacaoCarga2", "InformacaoCarga", "Dominio.ObjetosDeValor.Embarcador.CTe", "InformacaoCarga", std::nullopt, {}, {}},
    {"QuantidadeCarga2", "QuantidadeCarga", "Dominio.ObjetosDeValor.Embarcador.CTe", "QuantidadeCarga", std::nullopt, {}, {}},
    {"UnidadeMedida3", "UnidadeMedida", "Dominio.ObjetosDeValor.Embarcador.CTe", "UnidadeMedida", std::nullopt, {}, {}},
    {"Duplicata2", "Duplicata", "Dominio.ObjetosDeValor.Embarcador.CTe", "Duplicata", std::nullopt, {}, {}},
    {"CTeComplementar2", "CTeComplementar", "Dominio.ObjetosDeValor.Embarcador.CTe", "CTeComplementar", std::nullopt, {}, {}},
    {"CTeAnulacao2", "CTeAnulacao", "Dominio.ObjetosDeValor.Embarcador.CTe", "CTeAnulacao", std::nullopt, {}, {}},
    {"CTeSubstituicao2", "CTeSubstituicao", "Dominio.ObjetosDeValor.Embarcador.CTe", "CTeSubstituicao", std::nullopt, {}, {}},
    {"Observacao3", "Observacao", "Dominio.ObjetosDeValor.Embarcador.CTe", "Observacao2", std::nullopt, {}, {}},
    {"Seguro2", "Seguro", "Dominio.ObjetosDeValor.Embarcador.CTe", "Seguro", std::nullopt, {}, {}},
    {"ProdutoPerigoso2", "ProdutoPerigoso", "Dominio.ObjetosDeValor.Embarcador.CTe", "ProdutoPerigoso", std::nullopt, {}, {}},
    {"InformacaoModal2", "InformacaoModal", "Dominio.ObjetosDeValor.Embarcador.CTe", "InformacaoModal", std::nullopt, {}, {}},
    {"ModalRodoviario2", "ModalRodoviario", "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalRodoviario", std::nullopt, {}, {}},
    {"ModalAquaviario2", "ModalAquaviario", "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalAquaviario", std::nullopt, {}, {}},
    {"ModalAquaviarioBalsa2", "ModalAquaviarioBalsa", "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalAquaviarioBalsa", std::nullopt, {}, {}},
    {"ModalAquaviarioContainer2", "ModalAquaviarioContainer", "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalAquaviarioContainer", std::nullopt, {}, {}},
    {"ModalAquaviarioContainerDocumento2", "ModalAquaviarioContainerDocumento", "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalAquaviarioContainerDocumento", std::nullopt, {}, {}},
    {"ModalAereo2", "ModalAereo", "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalAereo", std::nullopt, {}, {}},
    {"ModalAereoManuseio2", "ModalAereoManuseio", "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalAereoManuseio", std::nullopt, {}, {}},
    {"ModalFerroviario2", "ModalFerroviario", "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalFerroviario", std::nullopt, {}, {}},
    {"ModalFerroviarioFerrovia2", "ModalFerroviarioFerrovia", "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalFerroviarioFerrovia", std::nullopt, {}, {}},
    {"ModalDutoviario2", "ModalDutoviario", "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalDutoviario", std::nullopt, {}, {}},
    {"ModalMultimodal2", "ModalMultimodal", "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalMultimodal", std::nullopt, {}, {}},
    {"ModalMultimodalContainer2", "ModalMultimodalContainer", "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalMultimodalContainer", std::nullopt, {}, {}},
    {"ModalMultimodalContainerDocumento2", "ModalMultimodalContainerDocumento", "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalMultimodalContainerDocumento", std::nullopt, {}, {}},
    {"NFe2", "NFe", "Dominio.ObjetosDeValor.Embarcador.CTe", "NFe", std::nullopt, {}, {}},
    {"NotaFiscal6", "NotaFiscal", "Dominio.ObjetosDeValor.Embarcador.CTe", "NotaFiscal3", std::nullopt, {}, {}},
    {"OutroDocumento2", "OutroDocumento", "Dominio.ObjetosDeValor.Embarcador.CTe", "OutroDocumento", std::nullopt, {}, {}},
    {"DocumentoAnterior2", "DocumentoAnterior", "Dominio.ObjetosDeValor.Embarcador.CTe", "DocumentoAnterior", std::nullopt, {}, {}},
    {"DocumentoAnteriorPapel2", "DocumentoAnteriorPapel", "Dominio.ObjetosDeValor.Embarcador.CTe", "DocumentoAnteriorPapel", std::nullopt, {}, {}},
    {"CTe4", "CTe", "Dominio.ObjetosDeValor.WebService.CTe", "CTe", std::nullopt, {}, {}},
    {"Observacao4", "Observacao", "Dominio.ObjetosDeValor.CTe", "Observacao", std::nullopt, {}, {}},
    {"ContaContabil2", "ContaContabil", "Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil", "ContaContabil", std::nullopt, {}, {}},
    {"CentroResultado4", "CentroResultado", "Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil", "CentroResultado2", std::nullopt, {}, {}},
    {"CargaDocumentos2", "CargaDocumentos", "Dominio.ObjetosDeValor.WebService.Carga", "CargaDocumentos", std::nullopt, {}, {}},
    {"DocumentosCTe2", "DocumentosCTe", "Dominio.ObjetosDeValor.WebService.CTe", "DocumentosCTe", std::nullopt, {}, {}},
    {"CTeAnterior2", "CTeAnterior", "Dominio.ObjetosDeValor.WebService.CTe", "CTeAnterior", std::nullopt, {}, {}},
    {"CTeAnteriorNota2", "CTeAnteriorNota", "Dominio.ObjetosDeValor.WebService.CTe", "CTeAnteriorNota", std::nullopt, {}, {}},
    {"FreteRota2", "FreteRota", "Dominio.ObjetosDeValor.Embarcador.Frete", "FreteRota", std::nullopt, {}, {}},
    {"Componente2", "Componente", "Dominio.ObjetosDeValor.Embarcador.Frete", "Componente", std::nullopt, {}, {}},
    {"ComponenteAdicional2", "ComponenteAdicional", "Dominio.ObjetosDeValor.Embarcador.Frete", "ComponenteAdicional", std::nullopt, {}, {}},
    {"Protocolos4", "Protocolos", "Dominio.ObjetosDeValor.WebService.Carga", "Protocolos2", std::nullopt, {}, {}},
    {"PaginacaoOfProtocolosVQbIXuKl2", "PaginacaoOfProtocolosVQbIXuKl", "ZUR.WebService", "PaginacaoOfProtocolosVQbIXuKl", std::nullopt, {}, {}},
    {"RetornoOfArrayOfProtocolosVQbIXuKl2", "RetornoOfArrayOfProtocolosVQbIXuKl", "ZUR.WebService", "RetornoOfArrayOfProtocolosVQbIXuKl", std::nullopt, {}, {}},
    {"Booking2", "Booking", "Dominio.ObjetosDeValor.WebService.Carga", "Booking", std::nullopt, {}, {}},
    {"BookingStatus2", "BookingStatus", "Dominio.ObjetosDeValor.WebService.Carga", "BookingStatus", std::nullopt, {}, {}},
    {"PostagemCorreios2", "PostagemCorreios", "Dominio.ObjetosDeValor.WebService.Carga", "PostagemCorreios", std::nullopt, {}, {}},
    {"CargaAtualizacaoRolagem2", "CargaAtualizacaoRolagem", "Dominio.ObjetosDeValor.WebService.Carga", "CargaAtualizacaoRolagem", std::nullopt, {}, {}},
    {"Pedido7", "Pedido", "Dominio.ObjetosDeValor.WebService.Carga", "Pedido3", std::nullopt, {}, {}},
    {"Porto2", "Porto", "Dominio.ObjetosDeValor.Embarcador.Carga", "Porto", std::nullopt, {}, {}},
    {"TerminalPorto2", "TerminalPorto", "Dominio.ObjetosDeValor.Embarcador.Carga", "TerminalPorto", std::nullopt, {}, {}},
    {"Navio2", "Navio", "Dominio.ObjetosDeValor.Embarcador.Carga", "Navio", std::nullopt, {}, {}},
    {"Viagem2", "Viagem", "Dominio.ObjetosDeValor.Embarcador.Carga", "Viagem", std::nullopt, {}, {}},
    {"Schedule2", "Schedule", "Dominio.ObjetosDeValor.Embarcador.Carga", "Schedule", std::nullopt, {}, {}},
    {"Transbordo2", "Transbordo", "Dominio.ObjetosDeValor.Embarcador.Carga", "Transbordo", std::nullopt, {}, {}},
    {"Carregamento3", "Carregamento", "Dominio.ObjetosDeValor.Embarcador.Carga", "Carregamento2", std::nullopt, {}, {}},
    {"Container2", "Container", "Dominio.ObjetosDeValor.Embarcador.Carga", "Container", std::nullopt, {}, {}},
    {"TipoContainer2", "TipoContainer", "Dominio.ObjetosDeValor.Embarcador.Carga", "TipoContainer", std::nullopt, {}, {}},
    {"CargaPedidoProduto2", "CargaPedidoProduto", "Dominio.ObjetosDeValor.Embarcador.Carga", "CargaPedidoProduto", std::nullopt, {}, {}},
    {"PropostaComercial2", "PropostaComercial", "Dominio.ObjetosDeValor.Embarcador.Carga", "PropostaComercial", std::nullopt, {}, {}},
    {"Anexo2", "Anexo", "Dominio.ObjetosDeValor.Embarcador.Carga", "Anexo", std::nullopt, {}, {}},
    {"MotoristaContato2", "MotoristaContato", "Dominio.ObjetosDeValor.Embarcador.Carga", "MotoristaContato", std::nullopt, {}, {}},
    {"CentroCusto2", "CentroCusto", "Dominio.ObjetosDeValor.Embarcador.Carga", "CentroCusto", std::nullopt, {}, {}},
    {"Distribuicao2", "Distribuicao", "Dominio.ObjetosDeValor.Embarcador.Carga", "Distribuicao", std::nullopt, {}, {}},
    {"TipoDetalhe2", "TipoDetalhe", "Dominio.ObjetosDeValor.Embarcador.Carga", "TipoDetalhe", std::nullopt, {}, {}},
    {"FaixaTemperatura2", "FaixaTemperatura", "Dominio.ObjetosDeValor.Embarcador.Carga", "FaixaTemperatura", std::nullopt, {}, {}},
    {"EmpresaResponsavel2", "EmpresaResponsavel", "Dominio.ObjetosDeValor.Embarcador.Carga", "EmpresaResponsavel", std::nullopt, {}, {}},
    {"Doca2", "Doca", "Dominio.ObjetosDeValor.Embarcador.Carga", "Doca", std::nullopt, {}, {}},
    {"BlocoCarregamento4", "BlocoCarregamento", "Dominio.ObjetosDeValor.Embarcador.Carga", "BlocoCarregamento2", std::nullopt, {}, {}},
    {"RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2", "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU", "ZUR.WebService", "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU", std::nullopt, {}, {}},
    {"RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2", "RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU", "ZUR.WebService", "RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU", std::nullopt, {}, {}},
    {"RetornoOfPaginacaoOfint51p1vPsU2", "RetornoOfPaginacaoOfint51p1vPsU", "ZUR.WebService", "RetornoOfPaginacaoOfint51p1vPsU", std::nullopt, {}, {}},
    {"RetornoOfArrayOfDocumentacaooGuvdyq52", "RetornoOfArrayOfDocumentacaooGuvdyq5", "ZUR.WebService", "RetornoOfArrayOfDocumentacaooGuvdyq5", std::nullopt, {}, {}},
    {"RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2", "RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU", "ZUR.WebService", "RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU", std::nullopt, {}, {}},
    {"RetornoOfProtocolosVQbIXuKl2", "RetornoOfProtocolosVQbIXuKl", "ZUR.WebService", "RetornoOfProtocolosVQbIXuKl", std::nullopt, {}, {}},
    {"RetornoOfArrayOfCargaSituacaoVQbIXuKl2", "RetornoOfArrayOfCargaSituacaoVQbIXuKl", "ZUR.WebService", "RetornoOfArrayOfCargaSituacaoVQbIXuKl", std::nullopt, {}, {}},
    {"RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2", "RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl", "ZUR.WebService", "RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl", std::nullopt, {}, {}},
    {"RetornoOfArrayOfCargaIntegracaoVQbIXuKl2", "RetornoOfArrayOfCargaIntegracaoVQbIXuKl", "ZUR.WebService", "RetornoOfArrayOfCargaIntegracaoVQbIXuKl", std::nullopt, {}, {}},
    {"RetornoOfCargaCancelamentoVQbIXuKl2", "RetornoOfCargaCancelamentoVQbIXuKl", "ZUR.WebService", "RetornoOfCargaCancelamentoVQbIXuKl", std::nullopt, {}, {}},
    {"RetornoOfAgrupamentoCargaYCIsJlsP2", "RetornoOfAgrupamentoCargaYCIsJlsP", "ZUR.WebService", "RetornoOfAgrupamentoCargaYCIsJlsP", std::nullopt, {}, {}},
    {"RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2", "RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU", "ZUR.WebService", "RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU", std::nullopt, {}, {}},
    {"RetornoOfCargaVQbIXuKl2", "RetornoOfCargaVQbIXuKl", "ZUR.WebService", "RetornoOfCargaVQbIXuKl", std::nullopt, {}, {}},
    {"RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2", "RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU", "ZUR.WebService", "RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU", std::nullopt, {}, {}},
    {"RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2", "RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU", "ZUR.WebService", "RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU", std::nullopt, {}, {}},
    {"RetornoOfCargapqvO6z3K2", "RetornoOfCargapqvO6z3K", "ZUR.WebService", "RetornoOfCargapqvO6z3K", std::nullopt, {}, {}},
    {"RetornoOfArrayOfstringuHEDJ7Dj2", "RetornoOfArrayOfstringuHEDJ7Dj", "ZUR.WebService", "RetornoOfArrayOfstringuHEDJ7Dj", std::nullopt, {}, {}},
    {"RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2", "RetornoOfArrayOfCargaCancelamentog6I2ue_Sm", "ZUR.WebService", "RetornoOfArrayOfCargaCancelamentog6I2ue_Sm", std::nullopt, {}, {}},
    {"RetornoOfCarregamentoPreCargaYCIsJlsP2", "RetornoOfCarregamentoPreCargaYCIsJlsP", "ZUR.WebService", "RetornoOfCarregamentoPreCargaYCIsJlsP", std::nullopt, {}, {}},
    {"RetornoOfArrayOfCargaVQbIXuKl2", "RetornoOfArrayOfCargaVQbIXuKl", "ZUR.WebService", "RetornoOfArrayOfCargaVQbIXuKl", std::nullopt, {}, {}},
    {"RetornoOfint2", "RetornoOfint", "ZUR.WebService", "RetornoOfint", std::nullopt, {}, {}},
    {"RetornoOfboolean2", "RetornoOfboolean", "ZUR.WebService", "RetornoOfboolean", std::nullopt, {}, {}},
    {"RetornoOfstring2", "RetornoOfstring", "ZUR.WebService", "RetornoOfstring", std::nullopt, {}, {}},
    {"RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2", "RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU", "ZUR.WebService", "RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU", std::nullopt, {}, {}},
    {"RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2", "RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU", "ZUR.WebService", "RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU", std::nullopt, {}, {}},
    {"RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2", "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX", "ZUR.WebService", "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX", std::nullopt, {}, {}},
    {"PaginacaoOfProtocolosoGuvdyq52", "PaginacaoOfProtocolosoGuvdyq5", "ZUR.WebService", "PaginacaoOfProtocolosoGuvdyq5", std::nullopt, {}, {}},
    {"PaginacaoOfint2", "PaginacaoOfint", "ZUR.WebService", "PaginacaoOfint", std::nullopt, {}, {}},
    {"PaginacaoOfModeloVeicularYCIsJlsP2", "PaginacaoOfModeloVeicularYCIsJlsP", "ZUR.WebService", "PaginacaoOfModeloVeicularYCIsJlsP", std::nullopt, {}, {}},
    {"PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2", "PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H", "ZUR.WebService", "PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H", std::nullopt, {}, {}},
    {"PaginacaoOfValePedagioVQbIXuKl2", "PaginacaoOfValePedagioVQbIXuKl", "ZUR.WebService", "PaginacaoOfValePedagioVQbIXuKl", std::nullopt, {}, {}},
    {"PaginacaoOfTipoOperacaoYCIsJlsP2", "PaginacaoOfTipoOperacaoYCIsJlsP", "ZUR.WebService", "PaginacaoOfTipoOperacaoYCIsJlsP", std::nullopt, {}, {}},
    {"CargaIntegracao2", "CargaIntegracao", "Dominio.ObjetosDeValor.WebService.Carga", "CargaIntegracao", 269,
     {"BlocosCarregamento", "CTes", "Distribuicoes", "Motoristas", "NotasFiscais", "Produtos", "Transbordo",
           "Averbacao", "CanalEntrega", "CanalVenda", "CentroCusto", "ClienteAdicional",
           "ClienteDonoContainer", "ClientePropostaComercial", "Container", "CubagemTotal",
           "DadosTransporteMaritimo", "Deposito", "Despachante", "Destinatario", "Destino", "DetalheEntrega",
           "Distancia", "Doca", "Embarcador", "EmpresaResponsavel", "Especie", "Expedidor",
           "FaixaTemperatura", "Filial", "FilialVenda", "FreteNegociado", "FreteRota", "Fronteira",
           "FuncionarioGerente", "FuncionarioSupervisor", "FuncionarioVendedor", "HorarioEntrega", "InLand",
           "KMAsfaltoAteDestino", "KMChaoAteDestino", "ModeloVeicular", "NavioViagem", "NumeroCombis",
           "NumeroCombisPagas", "NumeroPaletesFracionado", "NumeroPaletesPagos", "NumeroSemiPaletes",
           "NumeroSemiPaletesPagos", "Origem", "PercentualADValorem", "PeriodoEntrega", "PesoBruto",
           "PesoLiquido", "PesoTotalPaletes", "PontoPartida", "PortoDestino", "PortoOrigem",
           "PortoViagemDestino", "PortoViagemOrigem", "ProcessamentoEspecial", "ProdutoPredominante",
           "PropostaComercial", "ProvedorOS", "Recebedor", "RegiaoDestino", "Remetente",
           "TerminalPortoDestino", "TerminalPortoOrigem", "TipoCargaEmbarcador", "TipoContainerReserva",
           "TipoOperacao", "Tomador", "TransportadoraEmitente", "ValorCusteioSVM", "ValorCustoFrete",
           "ValorDescarga", "ValorFrete", "ValorFreteCobradoCliente", "ValorFreteFilialEmissora",
           "ValorFreteInformativo", "ValorPedagio", "ValorTaxaDocumento", "ValorTaxaFeeder",
           "ValorTotalPaletes", "ValorTotalPedido", "Veiculo", "VeiculoDaNota", "ViaTransporte", "Viagem",
           "ViagemLongoCurso", "ZonaTransporte"},
     {{"BlocosCarregamento", "BlocoCarregamento"}, {"CNPJsDestinatariosNaoAutorizados", "string"},
           {"CTes", "CTe"}, {"ChavesCTes", "string"}, {"DiasRestricaoEntrega", "DiaSemana"},
           {"Distribuicoes", "Distribuicao"}, {"Lacres", "string"}, {"Motoristas", "Motorista"},
           {"NotasFiscais", "NotaFiscal"}, {"Produtos", "Produto"}, {"Transbordo", "Transbordo"}}},
    {"Averbacao2", "Averbacao", "Dominio.ObjetosDeValor.Embarcador.Carga", "Averbacao", 5,
     {},
     {}},
    {"TipoOperacao2", "TipoOperacao", "Dominio.ObjetosDeValor.Embarcador.Carga", "TipoOperacao", 11,
     {},
     {{"CNPJsDaOperacao", "string"}, {"CNPJsDestinatariosNaoAutorizados", "string"}}},
    {"UnidadeDeMedida2", "UnidadeDeMedida", "Dominio.ObjetosDeValor.Embarcador.Carga", "UnidadeDeMedida", 3,
     {},
     {}},
    {"ModeloVeicular2", "ModeloVeicular", "Dominio.ObjetosDeValor.Embarcador.Carga", "ModeloVeicular", 7,
     {"DivisaoCapacidade", "QuantidadeExtraExcedenteTolerado"},
     {{"DivisaoCapacidade", "DivisaoCapacidadeModeloVeicular"}}},
    {"Motorista6", "Motorista", "Dominio.ObjetosDeValor.Embarcador.Carga", "Motorista3", 30,
     {"ListaContatos", "ListaDadosBancarios", "DadosBancarios", "Endereco", "Transportador"},
     {{"ListaContatos", "MotoristaContato"}, {"ListaDadosBancarios", "DadosBancarios"}}},
    {"DivisaoCapacidadeModeloVeicular2", "DivisaoCapacidadeModeloVeicular", "Dominio.ObjetosDeValor.Embarcador.Carga", "DivisaoCapacidadeModeloVeicular", 6,
     {"Capacidade", "UnidadeDeMedida"},
     {}},
    {"AgrupamentoCarga2", "AgrupamentoCarga", "Dominio.ObjetosDeValor.Embarcador.Carga", "AgrupamentoCarga", 2,
     {},
     {{"ProtocoloCargasAgrupadas", "int"}}},
    {"EDINotfis2", "EDINotfis", "Dominio.ObjetosDeValor.Embarcador.Carga", "EDINotfis", 3,
     {},
     {}},
    {"FreteNegociadoAprovador2", "FreteNegociadoAprovador", "Dominio.ObjetosDeValor.Embarcador.Carga", "FreteNegociadoAprovador", 2,
     {},
     {}},
    {"FreteNegociado2", "FreteNegociado", "Dominio.ObjetosDeValor.Embarcador.Carga", "FreteNegociado", 3,
     {"Aprovadores"},
     {{"Aprovadores", "FreteNegociadoAprovador"}}},
    {"CarregamentoPreCarga2", "CarregamentoPreCarga", "Dominio.ObjetosDeValor.Embarcador.Carga", "CarregamentoPreCarga", 4,
     {"Motoristas", "Transportador", "Veiculo"},
     {{"Motoristas", "Motorista"}}},
    {"Funcionario2", "Funcionario", "Dominio.ObjetosDeValor.Embarcador.Carga", "Funcionario", 10,
     {"PerfilAcesso"},
     {}},
    {"PerfilAcesso2", "PerfilAcesso", "Dominio.ObjetosDeValor.Embarcador.Usuarios", "PerfilAcesso", 6,
     {},
     {}},
    {"RateioFreteProdutoComponentes2", "RateioFreteProdutoComponentes", "Dominio.ObjetosDeValor.Embarcador.Pedido", "RateioFreteProdutoComponentes", 3,
     {"ValorRateadoComponete"},
     {}},
    {"RateioFreteProduto2", "RateioFreteProduto", "Dominio.ObjetosDeValor.Embarcador.Pedido", "RateioFreteProduto", 10,
     {"ListaRateioComponentes", "ValorRateado", "ValorRateadoFreteLiquido", "ValorRateadoICMS",
           "ValorRateadoValePedagio"},
     {{"ListaRateioComponentes", "RateioFreteProdutoComponentes"}}},
    {"ProdutoDivisaoCapacidade2", "ProdutoDivisaoCapacidade", "Dominio.ObjetosDeValor.Embarcador.Pedido", "ProdutoDivisaoCapacidade", 7,
     {"Capacidade", "Quantidade", "QuantidadePlanejada", "UnidadeDeMedida"},
     {}},
    {"TipoEmbalagem2", "TipoEmbalagem", "Dominio.ObjetosDeValor.Embarcador.Pedido", "TipoEmbalagem", 2,
     {},
     {}},
    {"Produto3", "Produto", "Dominio.ObjetosDeValor.Embarcador.Pedido", "Produto", 63,
     {"Filiais", "Organizacao", "ProdutoDivisoesCapacidade", "ProdutoLotes", "Altura", "AlturaCM", "Camada",
           "Comprimento", "ComprimentoCM", "EnderecoProduto", "FinalidadeProduto", "Largura", "LarguraCM",
           "Lastro", "LinhaSeparacao", "MarcaProduto", "MetroCubito", "PesoLiquidoUnitario",
           "PesoTotalEmbalagem", "PesoUnitario", "QtdPalet", "Quantidade", "QuantidadeEmbalagem",
           "QuantidadePallet", "QuantidadePlanejada", "TipoEmbalagem", "ValorDesconto", "ValorTotal",
           "ValorUnitario"},
     {{"Filiais", "Filiais"}, {"Organizacao", "Organizacao"},
           {"ProdutoDivisoesCapacidade", "ProdutoDivisaoCapacidade"}, {"ProdutoLotes", "Lote"}}},
    {"Deposito2", "Deposito", "Dominio.ObjetosDeValor.Embarcador.Pedido", "Deposito", 2,
     {},
     {}},
    {"FreteValor2", "FreteValor", "Dominio.ObjetosDeValor.Embarcador.Frete", "FreteValor", 8,
     {"ComponentesAdicionais", "FreteFilialEmissora", "FreteProprio", "ICMS", "ISS",
           "ValorAReceberSemImpostoIncluso", "ValorPrestacaoServico", "ValorTotalAReceber"},
     {{"ComponentesAdicionais", "ComponenteAdicional"}}},
    {"ICMS2", "ICMS", "Dominio.ObjetosDeValor.Embarcador.ICMS", "ICMS", 12,
     {"Aliquota", "PercentualInclusaoBC", "PercentualReducaoBC", "ValorBaseCalculoICMS",
           "ValorCreditoPresumido", "ValorICMS", "ValorTotalTributos"},
     {}},
    {"ISS2", "ISS", "Dominio.ObjetosDeValor.Embarcador.ISS", "ISS", 6,
     {"Aliquota", "PercentualRetencao", "ValorBaseCalculoISS", "ValorISS", "ValorRetencaoISS"},
     {}},
    {"PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2", "PaginacaoOfTipoCargaEmbarcadorYCIsJlsP", "ZUR.WebService", "PaginacaoOfTipoCargaEmbarcadorYCIsJlsP", 2,
     {"Itens"},
     {{"Itens", "TipoCargaEmbarcador"}}},
    {"RetornoOfArrayOfRateioFreteProdutoknUzgH842", "RetornoOfArrayOfRateioFreteProdutoknUzgH84", "ZUR.WebService", "RetornoOfArrayOfRateioFreteProdutoknUzgH84", 5,
     {"Objeto"},
     {{"Objeto", "RateioFreteProduto"}}},
    {"RetornoOfArrayOfEDINotfisYCIsJlsP2", "RetornoOfArrayOfEDINotfisYCIsJlsP", "ZUR.WebService", "RetornoOfArrayOfEDINotfisYCIsJlsP", 5,
     {"Objeto"},
     {{"Objeto", "EDINotfis"}}},
    {"PaginacaoOfCarregamentoYCIsJlsP2", "PaginacaoOfCarregamentoYCIsJlsP", "ZUR.WebService", "PaginacaoOfCarregamentoYCIsJlsP", 2,
     {"Itens"},
     {{"Itens", "Carregamento"}}},
    {"Carregamento4", "Carregamento", "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira", "Carregamento", 9,
     {"Pedidos", "Filial", "ModeloVeicular", "Motorista", "TipoCarga", "TipoOperacao", "Transportador",
           "Veiculo"},
     {{"Pedidos", "Pedido"}}},
    {"Produto4", "Produto", "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira", "Produto2", 3,
     {"Peso", "Quantidade"},
     {}},
    {"Pedido8", "Pedido", "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira", "Pedido4", 4,
     {"Produtos"},
     {{"Produtos", "Produto"}}},
};

// Finds type classes and element classes alike, as it does not look at the base class. It reads
// the contract's registration rows and never the fixture's registries, so it supplies the expected
// descriptor against which a registry lookup can be held. The pointer belongs to the contract and
// must not be deleted.
const soap::ClassInfo* classNamed(std::string_view name) {
    // A linear walk for each call, in registration order, with the first match winning. The cost
    // is small for a contract of this size, and no index has to be kept in step with the rows.
    for (const auto& row : WSCargas::typeRegistrations()) {
        const soap::TypeInfo& type = row.type();
        // The kind is tested first, so the cast is reached only for a real class descriptor, and
        // an array or enumeration of the same name is passed over. The comparison uses the
        // descriptor name: "Carga" finds the element class Carga, and neither Carga3 nor Carga4,
        // whose XML name is "Carga".
        if (type.kind == soap::TypeKind::Class && type.name == name) return static_cast<const soap::ClassInfo*>(&type);
    }
    // Null stands for an unknown name. No failure is recorded here, so a caller that follows the
    // pointer has to assert on it first, as the class test does for both of its lookups.
    return nullptr;
}

// Gives the place of a type in a list of registry entries, so that two types can be compared by
// which was registered first. The two positions mean something together only when both calls are
// given the same list.
std::size_t entryIndex(const std::vector<soap::TypeEntry>& entries, const soap::TypeInfo& type) {
    // Entries are matched by the address of the descriptor and not by name, so another type with
    // an equal name can't be taken for the one asked for.
    for (std::size_t index = 0; index < entries.size(); ++index)
        if (entries[index].info == &type) return index;
    // One past the last index means not found. In the order check of the class test, a type class
    // that is absent gets this highest value, which is less than no other result, so the check
    // fails instead of passing by accident.
    return entries.size();
}

// Holds one set of registries for the whole suite. Registering the contract is done once and the
// tests then only look things up, so they don't depend on the order in which they run. A test that
// registers something more would change what the others see and should build its own registries.
class CargoClasses : public ::testing::Test {
protected:
    // GoogleTest calls this once before the first test of the suite, and not before each test as
    // it does with SetUp. It is static because no fixture object exists at that time, which is
    // also why the registries are held in a static member.
    static void SetUpTestSuite() {
        // Created here and not as a static object, so that nothing is built during static
        // initialization, when the order between source files is not fixed.
        registries_ = new soap::Registries;
        // Has to come after the allocation, as it fills the registries that the pointer leads to.
        // Until it has run, the lookups in the tests have no contract types to find.
        WSCargas::registerContract(*registries_);
    }
    // Runs once after the last test of the suite, so pointers obtained from the registries may be
    // used in any test body but not kept beyond the suite.
    static void TearDownTestSuite() {
        delete registries_;
        // Leaves no dangling pointer behind. When the tests are repeated in one process, the suite
        // is set up again and the member then receives a fresh object.
        registries_ = nullptr;
    }
    // Owned by the suite through the two functions above. Test bodies reach it as a protected
    // member and must neither delete nor replace it.
    static soap::Registries* registries_;
};
// A static member that is not inline needs this one definition outside the class, or the program
// would not link. It starts as null and stays so until the suite is set up.
soap::Registries* CargoClasses::registries_ = nullptr;

// Takes each row through two stages. The first applies to all rows and checks the pair of classes:
// names in both directions, inheritance, registration order and the element's empty tables. The
// second applies to rows with a property count and checks the type's own property table and its
// registered item names.
TEST_F(CargoClasses, EveryTypeClassAndItsElementClassAsTheClassStatementsGiveThem) {
    // The loop checks only the classes that the table names, so a lost row would otherwise pass
    // without a word. The class tables test expects the same 234 from the registrations
    // themselves; together the two numbers keep the table and the contract at equal length.
    ASSERT_EQ(kCases.size(), 234u);
    // Fetched once ahead of the loop, as it is the same for every row. Both positions compared
    // further down come from this one list.
    const auto entries = registries_->types.entries();
    const soap::RemotableTypeRegistry& types = registries_->types;
    for (const ClassCase& row : kCases) {
        // Adds the type class to the message of every failure in this pass, including those whose
        // values alone would not tell which row they belong to. It ends with the pass, so the
        // names don't pile up.
        SCOPED_TRACE(row.typeClass);
        const soap::ClassInfo* type = classNamed(row.typeClass);
        // The element class is looked up by its own descriptor name from the row. For Carga4 this
        // is Carga2, while the plain name Carga would give the element of Carga3.
        const soap::ClassInfo* element = classNamed(row.elementClass);
        // A missing class ends the whole test and not just this row, so later rows are not
        // reported until it is mended. An EXPECT would not do, because both pointers are
        // dereferenced below.
        ASSERT_NE(type, nullptr);
        ASSERT_NE(element, nullptr);
        // The full name under which both classes are expected: the URI made from the row's
        // namespace, and the XML name without the digits of the descriptor. For Carga4 the second
        // part is "Carga".
        const soap::XmlTypeName written{soap::dataContractNamespace(row.nameSpace), std::string(row.xmlName)};
        EXPECT_EQ(types.typeToURI(*type), written);
        // The element class is written under the very same name as its type, and not under its own
        // descriptor name. Two classes thus share one XML name, which makes the reverse lookup
        // below worth a check of its own.
        EXPECT_EQ(types.typeToURI(*element), written);
        // Compares addresses, so the type class has to be the direct base; an ancestor further up
        // or a namesake would fail. The class tables test relies on the same relation when it
        // picks out type classes as those without a base.
        EXPECT_EQ(element->baseClass(), type);
        // The table of a class holds only what it declares itself. An element class adds nothing
        // to its type, so an entry here would be a property that the type class does not have.
        EXPECT_TRUE(element->properties.empty());
        // Two classes carry this name, and the lookup must give the type class. For the row of
        // Carga4 the answer has to be Carga4 and not Carga2, although typeToURI returns an equal
        // name for both.
        EXPECT_EQ(types.uriToClass(written.uri, written.name), type);
        // The type class has to be registered ahead of its element class. Strictly less also rules
        // out a type that is absent from the entries, since its index is then the size of the
        // list.
        EXPECT_LT(entryIndex(entries, *type), entryIndex(entries, *element));
        // Item names are registered for the type class alone. This holds for every row, also for
        // one like CargaIntegracao2 whose type has 11 of them.
        EXPECT_TRUE(types.externalPropNames(*element).empty());

        // Tests whether a count was given, not whether it is above zero: a row with a count of 0
        // would still go through the checks below. Rows with nullopt have had all their checks by
        // now.
        if (!row.propertyCount) continue;
        // Counts all properties the class declares, of whatever kind, so it also covers those that
        // neither list mentions. FreteNegociado2 has 3, of which only Aprovadores appears in the
        // lists.
        EXPECT_EQ(type->properties.size(), *row.propertyCount);
        std::vector<std::string_view> freed;
        // The kinds form the outer loop, so the table is walked twice and the object arrays come
        // out ahead of the single objects. For Produto3 this gives Filiais, Organizacao,
        // ProdutoDivisoesCapacidade and ProdutoLotes, and only then Altura. With the loops
        // exchanged, Altura would come first and the result would no longer be the freeing order.
        for (auto kind : {soap::PropertyKind::ObjectArray, soap::PropertyKind::Object})
            for (const soap::PropertyInfo& property : type->properties)
                if (property.kind == kind) freed.push_back(property.name);
        // Order and length both count. A property that changes its kind between object and plain
        // value therefore shows up here, even though the number of properties stays the same.
        EXPECT_EQ(freed, row.freed);
        // Both lists hold strings of their own, because the expected text is put together at run
        // time and a view of it would outlive the temporary it points to. Equal types also let the
        // two lists be compared directly.
        std::vector<std::pair<std::string, std::string>> expected, registered;
        // The registry keeps the item name inside an attribute text, so the bare name of the row
        // is wrapped in the same form. The pair of Aprovadores and FreteNegociadoAprovador becomes
        // Aprovadores with [ArrayItemName="FreteNegociadoAprovador"]; quotes and brackets have to
        // agree to the character.
        for (const auto& [property, item] : row.itemNames)
            expected.emplace_back(property, "[ArrayItemName=\"" + std::string(item) + "\"]");
        // The internal name is the property and the external name the attribute text. They are
        // copied in the order the registry returns them, which must be the element order used in
        // the rows.
        for (const auto& entry : types.externalPropNames(*type))
            registered.emplace_back(entry.internalName, entry.externalName);
        // Comparing whole lists also finds a surplus registration. ICMS2 owns seven objects but
        // has no array, so its empty list demands that nothing was registered for it.
        EXPECT_EQ(registered, expected);
    }
}

// Looks up XML names that several types share and expects the namespace to decide. The cases cover
// classes against classes, arrays against arrays, and an enumeration against a class, since the
// registry is asked in two ways: uriToClass for classes and uriToType for any kind.
TEST_F(CargoClasses, NamesakesAreToldApartByTheirNamespace) {
    const soap::RemotableTypeRegistry& types = registries_->types;
    // Veiculo3 and Veiculo4 are both written as "Veiculo"; the first belongs to the namespace
    // ending in Rest, the second to this one.
    const std::string frota = soap::dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.Frota");
    // The descriptor is compared by address, so finding some class called Veiculo is not enough.
    EXPECT_EQ(types.uriToClass(frota, "Veiculo"), classNamed("Veiculo4"));

    // Four Pedido classes and four Pedido arrays, each pair in its own namespace.
    const std::pair<std::string_view, std::string_view> pedidos[] = {
        {"Pedido5", "Dominio.ObjetosDeValor.WebService.Rest.Unilever"},
        {"Pedido6", "Dominio.ObjetosDeValor.WebService.Carga.Resumo"},
        {"Pedido7", "Dominio.ObjetosDeValor.WebService.Carga"},
        {"Pedido8", "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira"},
    };
    // Runs parallel to the list above: the entry at an index is the array for the class at that
    // index. The digits do not correspond, which is why the names are written out: Pedido5 goes
    // with ArrayOfPedido2, while Pedido7 goes with ArrayOfPedido, which has no digit. Moving a row
    // in one list means moving it in the other.
    const std::string_view arrays[] = {"ArrayOfPedido2", "ArrayOfPedido3", "ArrayOfPedido", "ArrayOfPedido4"};
    // The bound is taken from the first list only, so the second must have at least as many
    // entries. Both have four.
    for (std::size_t index = 0; index < std::size(pedidos); ++index) {
        const auto& [cls, clrNamespace] = pedidos[index];
        SCOPED_TRACE(cls);
        // Serves both lookups of this pass, because an array type lives in the namespace of its
        // element class.
        const std::string uri = soap::dataContractNamespace(clrNamespace);
        // The XML name is the same in all four passes and only the URI changes, so a registry that
        // went by the name alone could be right once at most.
        EXPECT_EQ(types.uriToClass(uri, "Pedido"), classNamed(cls));
        // An array is no class, so it is asked for through uriToType, which returns the general
        // descriptor. Here too the XML name stays "ArrayOfPedido" each time, whatever digit the
        // descriptor carries.
        const soap::TypeInfo* array = types.uriToType(uri, "ArrayOfPedido");
        // The descriptor is read in the next two checks, so a failed lookup has to end the test
        // here.
        ASSERT_NE(array, nullptr);
        // Compares the descriptor name, which differs in every pass, unlike the XML name that was
        // looked up. In the first pass "ArrayOfPedido" must lead to ArrayOfPedido2.
        EXPECT_EQ(array->name, arrays[index]);
        // Ties the array to its class: the element has to be the very descriptor that the class
        // lookup gave. An array registered under the right name but built over another Pedido
        // would pass the name check and fail here.
        EXPECT_EQ(&static_cast<const soap::ArrayInfo*>(array)->element(), classNamed(cls));
    }

    // The enumeration UnidadeMedida2 beside the class UnidadeMedida3.
    const soap::TypeInfo* unidade = types.uriToType(soap::dataContractNamespace("Dominio.Enumeradores"), "UnidadeMedida");
    // The enumeration was looked up through uriToType because uriToClass deals in classes. Its
    // descriptor is read below, so null must stop the test.
    ASSERT_NE(unidade, nullptr);
    // The kind is what separates this type from its namesake, as the XML name "UnidadeMedida" is
    // the same for both.
    EXPECT_EQ(unidade->kind, soap::TypeKind::Enumeration);
    // Enumeration and class share one run of digits in their descriptor names: the 2 belongs to
    // the enumeration and the 3 to the class.
    EXPECT_EQ(unidade->name, "UnidadeMedida2");
    // The same XML name in another namespace gives the class, so registering the enumeration has
    // not displaced it.
    EXPECT_EQ(types.uriToClass(soap::dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.CTe"), "UnidadeMedida"),
              classNamed("UnidadeMedida3"));
}

}  // namespace
