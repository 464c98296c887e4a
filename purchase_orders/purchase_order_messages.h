#pragma once
// The texts the direct purchase order forms show: refusals of the header
// checks, the lookups of the detail form and the selection for sending.
namespace quelm::purchase_orders {

// ---- posting the header row ----------------------------------------------------
inline constexpr const char* kCategoryRequired =
    "ATENÇÃO! É obrigatório informar a Categoria da Compra Direta. Por favor verifique.";
inline constexpr const char* kIssueDateRequired =
    "ATENÇÃO! Data de Emissão precisa estar preenchida. Por favor verifique.";
inline constexpr const char* kForecastBeforeIssue =
    "ATENÇÃO! Data de Previsão de Entrega precisa ser maior ou igual a Data de Emissão. Por favor verifique.";

// ---- lookups of the header -----------------------------------------------------------
inline constexpr const char* kSupplierNotFound = "ATENÇÃO! Fornecedor não localizado. Por favor verifique.";
inline constexpr const char* kCategoryNotFound = "ATENÇÃO! Categoria não localizada. Por favor verifique.";
inline constexpr const char* kCurrencyNotFound = "ATENÇÃO! Moeda não localizada. Por favor verifique.";
inline constexpr const char* kDeliveryPlaceNotFound =
    "ATENÇÃO! Local de Entrega não localizado. Por favor verifique.";
inline constexpr const char* kCarrierNotFound =
    "ATENÇÃO! Transportadora não localizada. Por favor verifique.";
// "ATENÇÃO! Categoria (" + code + " - " + description + kCategoryNotAllowedEnd
inline constexpr const char* kCategoryNotAllowedStart = "ATENÇÃO! Categoria (";
inline constexpr const char* kCategoryNotAllowedEnd = ") não permitida. Por favor verifique.";

// ---- marking orders for sending ------------------------------------------------------
// kSituationNotAllowedStart + status + kSituationNotAllowedEnd
inline constexpr const char* kSituationNotAllowedStart =
    "OPERAÇÃO NÃO PERMITIDA! Não é permitido selecionar uma Ordem de Compra com a situação ";
inline constexpr const char* kSituationNotAllowedEnd = ". Por favor verifique!";
inline constexpr const char* kForecastRequired =
    "OPERAÇÃO NÃO PERMITIDA! É obrigatório preencher a Previsão de Entrega da Ordem de Compra. Por favor verifique.";
inline constexpr const char* kItemsRequired =
    "OPERAÇÃO NÃO PERMITIDA! É obrigatório informar o(s) Iten(s) da Ordem de Compra. Por favor verifique.";

// ---- status texts of the view --------------------------------------------------------
inline constexpr const char* kPending = "Pendente";
inline constexpr const char* kReleasedForApproval = "Liberado Aprovação";
inline constexpr const char* kApproved = "Aprovado";
inline constexpr const char* kRejected = "Reprovado";
inline constexpr const char* kAwaitingReceipt = "Aguardando Recebimento";
inline constexpr const char* kReceiptOverdue = "Recebimento em Atraso";

}  // namespace quelm::purchase_orders
