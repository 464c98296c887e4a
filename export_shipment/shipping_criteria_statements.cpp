/*
 * Supplies the Oracle statements that list, add, change, delete, total and copy rows of
 * CRITERIO_EXPEDICAO_CONTAINER, as text with named binds; nothing is run here. The single-row
 * update and delete find their row by ID_CRITERIO_EXP_CONTAINER. The copy pair works by content
 * instead: CriterionProductsSql marks the products that hold a given range, and the copy insert
 * and delete add or remove that range for one product.
 */
#include "export_shipment/shipping_criteria_statements.h"

namespace quelm::export_shipment {

std::string ShippingCriteriaSql() {
    return "SELECT /*PROG# 7537*/ C.ID_CRITERIO_EXP_CONTAINER, C.ID_CONTAINER_PRODUTO, C.ID_CONTAINER,\r\n"
           "       C.CODIGO_EMPRESA, C.SEQUENCIAL_PRODUTO, C.DATA_INICIAL, C.DATA_FINAL, C.QUANTIDADE,\r\n"
           "       C.USUARIO_CRIACAO\r\n"
           "  FROM QUELM_VEN.CRITERIO_EXPEDICAO_CONTAINER C\r\n"
           " WHERE C.ID_CONTAINER_PRODUTO = :ID_CONTAINER_PRODUTO\r\n"
           " ORDER BY C.ID_CRITERIO_EXP_CONTAINER";
}

// The key is a bind, so the caller must have it before the insert runs; CriterionCopyInsertSql
// draws its own from the sequence. The nine columns are those ShippingCriteriaSql reads.
std::string ShippingCriterionInsertSql() {
    return "INSERT INTO QUELM_VEN.CRITERIO_EXPEDICAO_CONTAINER /*PROG# 7537*/\r\n"
           "  (ID_CRITERIO_EXP_CONTAINER, ID_CONTAINER_PRODUTO, ID_CONTAINER, CODIGO_EMPRESA, SEQUENCIAL_PRODUTO,\r\n"
           "   DATA_INICIAL, DATA_FINAL, QUANTIDADE, USUARIO_CRIACAO)\r\n"
           "VALUES\r\n"
           "  (:ID_CRITERIO_EXP_CONTAINER, :ID_CONTAINER_PRODUTO, :ID_CONTAINER, :CODIGO_EMPRESA, :SEQUENCIAL_PRODUTO,\r\n"
           "   :DATA_INICIAL, :DATA_FINAL, :QUANTIDADE, :USUARIO_CRIACAO)";
}

// Item, container and product stay as inserted. USUARIO_CRIACAO is overwritten with the bound
// user.
std::string ShippingCriterionModifySql() {
    return "UPDATE QUELM_VEN.CRITERIO_EXPEDICAO_CONTAINER /*PROG# 7537*/\r\n"
           "   SET DATA_INICIAL = :DATA_INICIAL,\r\n"
           "       DATA_FINAL = :DATA_FINAL,\r\n"
           "       QUANTIDADE = :QUANTIDADE,\r\n"
           "       USUARIO_CRIACAO = :USUARIO_CRIACAO\r\n"
           " WHERE ID_CRITERIO_EXP_CONTAINER = :OLD_ID_CRITERIO_EXP_CONTAINER";
}

std::string ShippingCriterionDeleteSql() {
    return "DELETE FROM QUELM_VEN.CRITERIO_EXPEDICAO_CONTAINER /*PROG# 7537*/\r\n"
           " WHERE ID_CRITERIO_EXP_CONTAINER = :OLD_ID_CRITERIO_EXP_CONTAINER";
}

// With quantities 10, 20 and 30 under keys 1, 2 and 3, asking with key 2 gives 40. A Null key
// makes the <> comparison unknown for each row, so the sum is Null even when criteria exist.
std::string OtherCriteriaQuantitySql() {
    return " SELECT /*PROG# 7537*/ SUM(C.QUANTIDADE) QUANTIDADE       \r\n"
           "   FROM QUELM_VEN.CRITERIO_EXPEDICAO_CONTAINER C\r\n"
           "  WHERE C.ID_CONTAINER_PRODUTO = :ID_CONTAINER_PRODUTO\r\n"
           "    AND C.ID_CRITERIO_EXP_CONTAINER <> :ID_CRITERIO_EXP_CONTAINER";
}

// The (+) stands on the range binds too: without it there, products lacking the range would drop
// out instead of showing ALTERAR 0. DISTINCT folds identical rows, such as a product whose range
// is stored twice.
std::string CriterionProductsSql() {
    return "SELECT /*PROG# 7537*/ DISTINCT CP.ID_CONTAINER, CP.CODIGO_EMPRESA, CP.SEQUENCIAL_PRODUTO,\r\n"
           "       P.CODIGO_PRODUTO, P.DESCRICAO,\r\n"
           "       DECODE(CE.ID_CONTAINER, NULL, 0, 1) ALTERAR,\r\n"
           "       CE.DATA_INICIAL, CE.DATA_FINAL, CE.QUANTIDADE\r\n"
           "  FROM QUELM_VEN.CONTAINER_PRODUTO CP, QUELM_VEN.PRODUTO P, QUELM_VEN.CRITERIO_EXPEDICAO_CONTAINER CE\r\n"
           " WHERE P.SEQUENCIAL_PRODUTO = CP.SEQUENCIAL_PRODUTO\r\n"
           "   AND CE.ID_CONTAINER (+) = CP.ID_CONTAINER\r\n"
           "   AND CE.CODIGO_EMPRESA (+) = CP.CODIGO_EMPRESA\r\n"
           "   AND CE.SEQUENCIAL_PRODUTO (+) = CP.SEQUENCIAL_PRODUTO\r\n"
           "   AND CE.DATA_INICIAL (+) = :data_inicial\r\n"
           "   AND CE.DATA_FINAL (+) = :data_final\r\n"
           "   AND CE.QUANTIDADE (+) = :quantidade\r\n"
           "   AND CP.ID_CONTAINER = :id_container\r\n"
           " ORDER BY CP.ID_CONTAINER, CP.CODIGO_EMPRESA, P.DESCRICAO";
}

std::string CriterionCopyInsertSql() {
    return "INSERT INTO /*PROG# 7537*/ QUELM_VEN.CRITERIO_EXPEDICAO_CONTAINER\r\n"
           "  (ID_CRITERIO_EXP_CONTAINER, ID_CONTAINER, CODIGO_EMPRESA, SEQUENCIAL_PRODUTO, ID_CONTAINER_PRODUTO,\r\n"
           "   DATA_INICIAL, DATA_FINAL, QUANTIDADE)\r\n"
           "VALUES\r\n"
           "  (QUELM_VEN.SQ_CRITERIO_EXP_CONTAINER.NEXTVAL, :id_container, :codigo_empresa, :sequencial_produto,\r\n"
           "   :id_container_produto, :data_inicial, :data_final, :quantidade)";
}

// Removes all rows that match the seven values, duplicates included. A Null bind matches nothing,
// and dates must agree to the time of day.
std::string CriterionCopyDeleteSql() {
    return "DELETE /*PROG# 7537*/ FROM QUELM_VEN.CRITERIO_EXPEDICAO_CONTAINER\r\n"
           " WHERE ID_CONTAINER = :id_container\r\n"
           "   AND CODIGO_EMPRESA = :codigo_empresa\r\n"
           "   AND SEQUENCIAL_PRODUTO = :sequencial_produto\r\n"
           "   AND ID_CONTAINER_PRODUTO = :id_container_produto\r\n"
           "   AND DATA_INICIAL = :data_inicial\r\n"
           "   AND DATA_FINAL = :data_final\r\n"
           "   AND QUANTIDADE = :quantidade";
}

}  // namespace quelm::export_shipment
