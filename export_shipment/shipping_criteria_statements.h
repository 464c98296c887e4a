#pragma once
// The statements of the shipping criteria of a container item. Parameters
// are named in each function's comment.
#include <string>

namespace quelm::export_shipment {

// Q_CriterioExpedicao (:ID_CONTAINER_PRODUTO), in the order they were
// entered, and its writes (by ID_CRITERIO_EXP_CONTAINER).
std::string ShippingCriteriaSql();
std::string ShippingCriterionInsertSql();
std::string ShippingCriterionModifySql();
std::string ShippingCriterionDeleteSql();
// The sum of the quantities of an item's other criteria
// (:ID_CONTAINER_PRODUTO, :ID_CRITERIO_EXP_CONTAINER); Null when none.
std::string OtherCriteriaQuantitySql();
// Q_Produtos: the container's products (:id_container), ALTERAR 1 for those
// with a criterion of the range (:data_inicial, :data_final, :quantidade).
std::string CriterionProductsSql();
// The copy of a range to a product of the container (:id_container,
// :codigo_empresa, :sequencial_produto, :id_container_produto,
// :data_inicial, :data_final, :quantidade), and its removal (the same).
std::string CriterionCopyInsertSql();
std::string CriterionCopyDeleteSql();

}  // namespace quelm::export_shipment
