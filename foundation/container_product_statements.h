#pragma once
// The statements of the container product rows' rules
// (foundation/container_product_rules.h). Parameters are named in each
// function's comment.
#include <string>

namespace quelm::foundation {

// NVL(DESATIVAR_CONTRATO, 0) of the export parameters of :codigo_empresa
// (no row when the company has none).
std::string ContractSwitchSql();

// CODIGO_EMPRESA_FATURAMENTO of the invoice of the container :id_container.
std::string ContainerBillingCompanySql();

// The sequence the company :codigo_empresa already has in the container
// :id_container (no row when it has none).
std::string CompanySequenceSql();
// The highest NVL(SEQUENCIA_EMBARQUE, 0) of the container :id_container
// (Null for an empty container).
std::string LastSequenceSql();

// 1 when the export order :id_ordem_venda has an item of the product
// :sequencial_produto.
std::string OrderItemOfProductSql();

// The stored rows of the container :id_container with the sequence
// :sequencia_embarque and another company than :codigo_empresa, the row
// :id_container_produto itself aside: EMPRESA, the company's code, " - "
// and its legal name, in company order.
std::string SequenceTakenSql();

// 1 when the export order :id_ordem_venda has an item of the product coded
// :codigo_produto (text) whose column is the price bound under the
// column's own name (a number; an empty price matches an empty one). The
// column is "valor_unitario" or "valor_unitario_fob".
std::string OrderItemPriceSql(const std::string& column);

// The sea-freight apportionment of a container's products (:codigo_empresa,
// :id_container, :id_container_produto; 0 = every product).
std::string FreightApportionmentSql();

}  // namespace quelm::foundation
