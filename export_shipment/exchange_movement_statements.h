#pragma once
// The statements of the exchange-contract movement list and editor. Every
// value is a bound parameter; the texts carry their program tags.
#include <string>

namespace quelm::export_shipment {

// The movement list (MainTable): one row per movement of :CODIGO_EMPRESA (0:
// any company) bound between :DATA_INICIAL and :DATA_FINAL, restricted to
// :ID_INVOICE_RESTRITO and :ID_MOVIMENTO_RESTRITO when they are not Null;
// ends with the marker lines.
std::string MovementListSql();
// UPD_MainTable's statements (by the old id).
std::string MovementInsertSql();
std::string MovementModifySql();
std::string MovementDeleteSql();
// Q_Empresa: the companies the user may work with, "(05) NAME".
std::string MovementCompaniesSql();

// The contract :ID_CONTRATO_CAMBIO of the movement's company :codigo_empresa
// (0: any company).
std::string ContractOfCompanySql();
// The contract :ID_CONTRATO_CAMBIO of :CODIGO_EMPRESA with its currency:
// NUMERO_CONTRATO (operation name " - " number), MOEDA, VALOR_CAMBIO, CIFRA.
std::string ContractWithCurrencySql();
// The contract search: "Código", "Contrato", "Saldo" of the contracts of
// :CODIGO_EMPRESA with a balance above 0 (leaving :ID_MOVIMENTO_CONTRATO_CAMBIO
// out of the balance).
std::string ContractSearchSql();
// The invoice search: "Código", "Invoice", "Empresa", "Razao Social";
// restricted to the orders of :CODIGO_EMPRESA and its branches unless
// anyCompany; ordered by the invoice number when ordered.
std::string InvoiceSearchSql(bool anyCompany, bool ordered);

// The output invoices of the invoice :ID_INVOICE: those of the sales orders
// loaded in its containers, and those of the orders that re-invoiced a
// return bulletin of those orders. Columns SEQUENCIAL_NOTA_SAIDA,
// NOTA_SAIDA, SERIE, DATA_EMISSAO, CIFRA, VALOR_TOTAL, VALOR_TAXA_CAMBIO,
// DESC_NOTA_SAIDA (total formatted) and DESC_NOTA_SAIDA_POST (total as
// plain text).
std::string OutputInvoicesSql();
// The output-invoice search over OutputInvoicesSql.
std::string OutputInvoiceSearchSql();
// The output invoice numbered :NOTA_SAIDA among OutputInvoicesSql.
std::string OutputInvoiceByNumberSql();

// The editor's queries.
std::string MovementInvoiceSql();    // Q_Invoice
std::string MovementBalancesSql();   // Q_Total
std::string MovementParametersSql(); // Q_Parametro
std::string QuotationSql();          // Q_Cotacao

}  // namespace quelm::export_shipment
