#include "foundation/container_product_statements.h"

namespace quelm::foundation {

std::string ContractSwitchSql() {
    return "SELECT /*PRG# 7313*/ NVL(DESATIVAR_CONTRATO, 0) DESATIVAR_CONTRATO\r\n"
           "  FROM QUELM_VEN.PARAMETRO_EXPORTACAO\r\n"
           " WHERE CODIGO_EMPRESA = :codigo_empresa";
}

std::string ContainerBillingCompanySql() {
    return "SELECT /*PRG# 7313*/ I.CODIGO_EMPRESA_FATURAMENTO\r\n"
           "  FROM QUELM_VEN.CONTAINER C, QUELM_VEN.INVOICE I\r\n"
           " WHERE C.ID_INVOICE = I.ID_INVOICE\r\n"
           "   AND C.ID_CONTAINER = :id_container";
}

std::string CompanySequenceSql() {
    return "Select /*PRG #7312*/ DISTINCT cp.sequencia_embarque\r\n"
           "  from quelm_ven.container_produto cp\r\n"
           " where cp.id_container = :id_container\r\n"
           "   and cp.codigo_empresa = :codigo_empresa";
}

std::string LastSequenceSql() {
    return "Select /*PRG #7312*/ MAX(NVL(cp.sequencia_embarque, 0)) sequencia_embarque\r\n"
           "  from quelm_ven.container_produto cp\r\n"
           " where cp.id_container = :id_container";
}

std::string OrderItemOfProductSql() {
    return "select /*PRG# 7313*/ 1\r\n"
           "  from quelm_ven.ordem_venda_item\r\n"
           " where id_ordem_venda = :id_ordem_venda\r\n"
           "   and sequencial_produto = :sequencial_produto";
}

std::string SequenceTakenSql() {
    return "SELECT /*PRG# 7313*/ CP.CODIGO_EMPRESA || ' - ' || E.RAZAO_SOCIAL EMPRESA\r\n"
           "  FROM QUELM_VEN.CONTAINER_PRODUTO CP, QUELM_FIS.EMPRESA E\r\n"
           " WHERE CP.CODIGO_EMPRESA = E.CODIGO_EMPRESA (+)\r\n"
           "   AND CP.ID_CONTAINER = :id_container\r\n"
           "   AND CP.SEQUENCIA_EMBARQUE = :sequencia_embarque\r\n"
           "   AND CP.CODIGO_EMPRESA <> :codigo_empresa\r\n"
           "   AND NVL(CP.ID_CONTAINER_PRODUTO, -1) <> NVL(:id_container_produto, -2)\r\n"
           " ORDER BY CP.CODIGO_EMPRESA";
}

std::string OrderItemPriceSql(const std::string& column) {
    return "SELECT /*PRG #8209*/ 1\r\n"
           "  FROM QUELM_VEN.ORDEM_VENDA_ITEM OI, QUELM_VEN.PRODUTO P\r\n"
           " WHERE OI.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO\r\n"
           "   AND OI.ID_ORDEM_VENDA = :id_ordem_venda\r\n"
           "   AND P.CODIGO_PRODUTO = :codigo_produto\r\n"
           "   AND (OI." + column + " = :" + column + " OR (OI." + column + " IS NULL AND :" + column +
           " IS NULL))";
}

std::string FreightApportionmentSql() {
    return "BEGIN\r\n"
           "  quelm_ven.pkg_container.rateio_valor_frete_maritimo(:codigo_empresa,:id_container,:id_container_produto);\r\n"
           "END;";
}

}  // namespace quelm::foundation
