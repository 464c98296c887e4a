#pragma once
// The statements of the invoice editor's exchange-contract tab: the writes
// of its advance and application rows, the bank and contract searches and
// the contract reads of its grids. Every value is a bound parameter.
#include <string>

namespace quelm::export_shipment {

// ---- the company group ------------------------------------------------------------
// The company group of :CODIGO_EMPRESA as one column CODIGO_EMPRESA: the
// company itself, its head company (the FILIAL rows that name it a branch)
// and every branch of that head. A head company with no head of its own is
// its group alone.
std::string CompanyGroupSql();
// "column IN (the company group of :CODIGO_EMPRESA)", for a WHERE clause.
std::string InCompanyGroup(const std::string& column);

// ---- Upd_Adiantamento and Upd_Aplicacao ---------------------------------------------
// Insert of ID_MOVIMENTO_CONTRATO_CAMBIO, ID_CONTRATO_CAMBIO, ID_INVOICE,
// CODIGO_EMPRESA, DATA_MOVIMENTO, VALOR, ADIANTAMENTO and OBSERVACAO (the
// creation date and user are the table's defaults).
std::string ContractMovementInsertSql();
// Update of ID_CONTRATO_CAMBIO, DATA_MOVIMENTO, VALOR and OBSERVACAO by
// :OLD_ID_MOVIMENTO_CONTRATO_CAMBIO.
std::string ContractMovementModifySql();
// Delete by :OLD_ID_MOVIMENTO_CONTRATO_CAMBIO.
std::string ContractMovementDeleteSql();

// ---- the grids' searches --------------------------------------------------------------
// Every bank: "Código", "Nome".
std::string ContractBankSearchSql();
// The contracts of :CODIGO_BANCO whose company is in the company group of
// :CODIGO_EMPRESA: "Número", "Operação" ("Pronto", "ACC", "ACE").
std::string GroupContractSearchSql();

// ---- the grids' contract reads -------------------------------------------------------
// The contract numbered :NUMERO_CONTRATO of :CODIGO_BANCO whose company is in
// the company group of :CODIGO_EMPRESA: ID_CONTRATO_CAMBIO, VALOR_CAMBIO.
std::string GroupContractSql();
// The contract numbered :NUMERO_CONTRATO of :CODIGO_BANCO, of any company:
// VALOR_CAMBIO and the bank's NOME.
std::string BankContractSql();
// The contract numbered :NUMERO_CONTRATO of :CODIGO_EMPRESA or of a branch of
// its head company (the head itself left out), of any bank: VALOR_CAMBIO and
// its bank's NOME.
std::string BranchContractSql();

}  // namespace quelm::export_shipment
