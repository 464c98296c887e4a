#pragma once
// The searches with which the order's pages "Exigências" and "Dados
// Bancários" take a standard text. The rows of the bank-note searches carry
// the note's key as a hidden "ROWID" column (the value they return), so
// that the note chosen is the one whose text is taken, also when its bank
// has several.
#include <string>

namespace quelm::export_order {

// Requirements: the key (returned) and the first 250 characters.
std::string RequirementPickSql();
// The notes of the order's bank (:codigo_banco), and those of every bank.
std::string BeneficiaryBankNotesSql();
std::string ClientBankNotesSql();
// The client-bank texts already used on orders, their first 250 characters.
std::string CoResponsibleBankTextsSql();

// Where the chosen rows' full texts are read (single-value lookups).
inline constexpr const char* kRequirementTable = "QUELM_VEN.ORDEM_VENDA_EXIGENCIA";
inline constexpr const char* kRequirementKey = "ID_ORDEM_VENDA_EXIGENCIA";
inline constexpr const char* kBankNoteTable = "QUELM_VEN.ORDEM_VENDA_OBS_BANCO";
inline constexpr const char* kBankNoteKey = "ID_ORDEM_VENDA_OBS_BANCO";
inline constexpr const char* kTextColumn = "OBSERVACAO";

inline constexpr const char* kEnterTheBank = "Informe o Banco.";

}  // namespace quelm::export_order
