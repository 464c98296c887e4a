#pragma once
// The texts the direct purchase order forms show: refusals of the header
// checks, the lookups of the detail form and the selection for sending.
namespace quelm::purchase_orders {

// ---- posting the header row ----------------------------------------------------
inline constexpr const char* kCategoriaObrigatoria =
    "ATENÇÃO! É obrigatório informar a Categoria da Compra Direta. Por favor verifique.";
inline constexpr const char* kDataEmissaoObrigatoria =
    "ATENÇÃO! Data de Emissão precisa estar preenchida. Por favor verifique.";
inline constexpr const char* kPrevisaoAntesDaEmissao =
    "ATENÇÃO! Data de Previsão de Entrega precisa ser maior ou igual a Data de Emissão. Por favor verifique.";

// ---- lookups of the header -----------------------------------------------------------
inline constexpr const char* kFornecedorNaoLocalizado = "ATENÇÃO! Fornecedor não localizado. Por favor verifique.";
inline constexpr const char* kCategoriaNaoLocalizada = "ATENÇÃO! Categoria não localizada. Por favor verifique.";
inline constexpr const char* kMoedaNaoLocalizada = "ATENÇÃO! Moeda não localizada. Por favor verifique.";
inline constexpr const char* kLocalEntregaNaoLocalizado =
    "ATENÇÃO! Local de Entrega não localizado. Por favor verifique.";
inline constexpr const char* kTransportadoraNaoLocalizada =
    "ATENÇÃO! Transportadora não localizada. Por favor verifique.";
// "ATENÇÃO! Categoria (" + code + " - " + description + kCategoriaNaoPermitidaFim
inline constexpr const char* kCategoriaNaoPermitidaInicio = "ATENÇÃO! Categoria (";
inline constexpr const char* kCategoriaNaoPermitidaFim = ") não permitida. Por favor verifique.";

// ---- marking orders for sending ------------------------------------------------------
// kSituacaoNaoPermitidaInicio + status + kSituacaoNaoPermitidaFim
inline constexpr const char* kSituacaoNaoPermitidaInicio =
    "OPERAÇÃO NÃO PERMITIDA! Não é permitido selecionar uma Ordem de Compra com a situação ";
inline constexpr const char* kSituacaoNaoPermitidaFim = ". Por favor verifique!";
inline constexpr const char* kPrevisaoObrigatoria =
    "OPERAÇÃO NÃO PERMITIDA! É obrigatório preencher a Previsão de Entrega da Ordem de Compra. Por favor verifique.";
inline constexpr const char* kItensObrigatorios =
    "OPERAÇÃO NÃO PERMITIDA! É obrigatório informar o(s) Iten(s) da Ordem de Compra. Por favor verifique.";

// ---- status texts of the view --------------------------------------------------------
inline constexpr const char* kPendente = "Pendente";
inline constexpr const char* kLiberadoAprovacao = "Liberado Aprovação";
inline constexpr const char* kAprovado = "Aprovado";
inline constexpr const char* kReprovado = "Reprovado";
inline constexpr const char* kAguardandoRecebimento = "Aguardando Recebimento";
inline constexpr const char* kRecebimentoEmAtraso = "Recebimento em Atraso";

}  // namespace quelm::purchase_orders
