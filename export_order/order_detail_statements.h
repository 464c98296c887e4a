#pragma once
// The statements of the order detail form's datasets, by dataset name, and
// the small reads its rules make.
#include <string>

namespace quelm::export_order {

struct DatasetStatement {
    const char* dataset;  // the query's component name
    std::string sql;
    bool cachedUpdates;
};

// Every query of the detail form with its statement, in creation order.
const DatasetStatement* OrderDetailStatements(int& count);

// Reads of the rules (parameters in the text).
std::string FinancialControlSql();         // :codigo_empresa: NVL(ATIVA_CONTROLE_FINANCEIRO_OP,0)
std::string CompanyParameterSql(const std::string& column);  // :codigo_empresa: NVL(column,0) of the parameters
std::string ProformaCompanySwitchesSql();    // :codigo_empresa: workflow and web acceptance switches
std::string AgentCommissionTypeSql();        // :codigo_representante
std::string ContainerReleasedSql();          // :id_ordem_venda: released and invoiced containers
std::string AdvancePercentSql();             // :codigo_forma_pagamento
std::string DeleteProductionDistributionSql(); // :CODIGO_EMPRESA, :ID_ORDEM_VENDA
// Suggestions of a condition column (VALIDITY, TEMPERATURE or PACKING):
// the company's default (:codigo_empresa) ...
std::string SuggestionDefaultSql(const std::string& column);
// ... and its 30 latest other values among the company's orders (:padrao).
std::string SuggestionHistorySql(const std::string& column);

}  // namespace quelm::export_order
