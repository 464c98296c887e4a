#pragma once
// Messages of the purchase item editor and of its cost distribution lines.
namespace quelm::purchase_orders {

inline constexpr const char* kWarningCaption = ".:: Advertência ::.";

// ---- the item ------------------------------------------------------------------------------
inline constexpr const char* kMaterialNotFound = "ATENÇÃO! Material não localizada. Por favor verifique.";
inline constexpr const char* kDistributionTableNotFound =
    "ATENÇÃO! Tabela Distribuição não localizada. Por favor verifique.";
// kGenerateLinesQuestionStart + the table's description + "?"
inline constexpr const char* kGenerateLinesQuestionStart =
    "Deseja incluir a Distribuição Financeira com base na Tabela ";
// kDivergentDistribution + "\r" + "Valor do Item: " + item value + " , Valor distribuido: " + lines' sum
inline constexpr const char* kDivergentDistribution = "Valor da distribuição divergente!";

// ---- the line check ---------------------------------------------------------------------------
inline constexpr const char* kValueNotPositive = "O Valor deve ser maior do que 0 (zero).";
inline constexpr const char* kValueExceedsRemaining = "Valor a ser distribuído foi ultrapassado !";
inline constexpr const char* kCostObjectNotAllowed =
    "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ";
inline constexpr const char* kLedgerAccountInvalid =
    "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário "
    "configurá-la no cadastro de Plano de Contas! ";
// kCostObjectRuleStart + code + " - " + description [+ kCostObjectRuleDivergesEnd]
inline constexpr const char* kCostObjectRuleStart =
    "Essa solicitação não pode ser incluída no processo de compras porque a Regra de Alçada para o Objeto de "
    "Custo ";
inline constexpr const char* kCostObjectRuleDivergesEnd = " diverge da regra dos ítens já incluídos!";

// ---- the line editor's checks --------------------------------------------------------------
inline constexpr const char* kAccountNotInMaterialGroup =
    "Esta conta contábil pode não estar cadastrada, pode não estar ativa ou pode não estar no grupo famila deste "
    "material! Verifique o cadastro de Conta Contábil!";
inline constexpr const char* kAccountNotInChart =
    "Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar marcada como visível para o "
    "módulo financeiro! Verifique o cadastro de Conta Contábil!";
inline constexpr const char* kCommitmentNotForUser =
    "Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou não ser "
    "um empenho financeiro! Verifique no cadastro de empenho!";
inline constexpr const char* kCostObjectNotFound = "\"Objeto de Custo\" não encontrado!";
inline constexpr const char* kCostObjectInactive = "\"Objeto de Custo\" não ativado!";

}  // namespace quelm::purchase_orders
