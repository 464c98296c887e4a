#pragma once
// The statement of the order report's data, Q_Relatorio.
#include <string>

namespace quelm::export_order {

// Q_Relatorio: one row per item of the order :id_ordem_venda (an order
// without items gives no rows), ordered by product code, each row carrying
// the order's header: exporter, buyer, consignee and notify party with their
// entities and countries, the agent as trader, destination country, port,
// Incoterms, payment form, slaughter destination and the sales person (the
// employee whose user name created the order, else the database user).
// Country names, the destination and the port whose upper-case text is
// "BRASIL" come back as "BRAZIL"; OBSERVACAO_CONDICAO comes without carriage
// returns and line feeds; VALOR_ADIANTAMENTO is the items' total times the
// payment form's advance percentage, rounded to 2 decimals.
std::string OrderReportSql();

}  // namespace quelm::export_order
