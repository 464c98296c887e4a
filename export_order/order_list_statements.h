#pragma once
// The statements of the export order list: the list query MainTable, the
// statements that write its rows (UPD_MainTable), the companies of the
// filter (Q_Empresa) and the small reads the list makes.
#include <string>
#include <vector>

namespace quelm::export_order {

// The 59 columns of QUELM_VEN.ORDEM_VENDA that the list writes, in the order
// the insert and the update list them.
const std::vector<std::string>& OrderStoredColumns();

// MainTable: the orders of one company, situation, category and creation
// period, newest first, with their display columns. Parameters:
// codigo_empresa, CHAVE (0 for every order), CATEGORIA ("C"/"S"),
// DATA_INI and DATA_FIM (days; the whole last day is included), Situacao
// ("A" open, "F" closed, "AB" both). Carries the WHERE and ORDER BY markers.
std::string OrderListSql();

// What the list shows of an order's parties, destination, terms, currency,
// banks, preferred exchange contract and slaughter destination: the tables
// (aliases CLI, CON, NTF, PAI, POR, INC, FPG, MOE, REP, DES, BAN, CCP, BCP,
// DAB; a FROM list's lines without the closing comma) and their outer joins
// to the order O ("   AND" lines).
std::string OrderDescriptionTables();
std::string OrderDescriptionJoins();
// The texts of the order O's consignee type and commission type.
std::string ConsigneeTypeText();
std::string CommissionTypeText();

// UPD_MainTable's statements: the 59 columns inserted / set on the row of
// the old id; the delete removes the row of the old id.
std::string OrderInsertSql();
std::string OrderModifySql();
std::string OrderDeleteSql();

// Q_Empresa: the companies the user may work with, "( 01) NAME" first.
std::string CompaniesSql();

// The national currency's symbol (CIFRA of QUELM.CONFIG_QUELM's MOEDA_NACIONAL).
std::string NationalCurrencySymbolSql();

// The edit masks of a company (:CODIGO_EMPRESA): MASCARA_REFERENCIA_FRIGORIFICO
// and MASCARA_CONTRATO_CAMBIO with ";0" appended (empty when none).
std::string OrderMasksSql();

}  // namespace quelm::export_order
