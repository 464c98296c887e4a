#pragma once
// The SQL of the sending form's supplier grid and order rows, run on the
// newer connection. Both read the approved orders whose number is under key
// 20 and whose year is under key 21 of QUELM.CLAUSULA_IN; the form narrows
// them to the (year, number) pairs the list marked by appending
// OrderPairCondition before the grouping / ordering tail.
#include <cstddef>
#include <string>

namespace quelm::purchase_orders {

// The selected orders' conditions (aliases OC, F).
inline constexpr const char* kSelectedOrdersWhere =
    " WHERE F.CODIGO_FORNECEDOR = OC.CODIGO_FORNECEDOR\r\n"
    "   AND OC.APROVADO = 'S'\r\n"
    "   AND OC.NUMERO_ORDEM_COMPRA IN (SELECT CI.NUMERO FROM QUELM.CLAUSULA_IN CI WHERE CI.CHAVE = 20)\r\n"
    "   AND OC.ANO_ORDEM_COMPRA IN (SELECT CI.NUMERO FROM QUELM.CLAUSULA_IN CI WHERE CI.CHAVE = 21)\r\n";

// Q_FornecedorGrid: one row per supplier of the selected orders.
inline constexpr const char* kSupplierGridHead =
    "SELECT F.CODIGO_FORNECEDOR,\r\n"
    "       NVL(F.NOME_FANTASIA, F.RAZAO_SOCIAL) RAZAO_SOCIAL_FORNECEDOR,\r\n"
    "       MAX(CASE WHEN F.FORMA_ENVIO_COTACAO = 'F' THEN 'Impresso'\r\n"
    "                WHEN F.FORMA_ENVIO_COTACAO = 'W' THEN 'Web'\r\n"
    "                ELSE 'E-Mail' END) FORMA_ENVIO,\r\n"
    "       MAX(CASE WHEN NVL(OC.ENVIADA, 0) = 1 THEN 0 ELSE 1 END) ENVIAR_ORDEM\r\n"
    "  FROM QUELM_MAT.ORDEM_COMPRA OC, QUELM_MAT.FORNECEDOR F\r\n";
inline constexpr const char* kSupplierGridTail =
    " GROUP BY F.CODIGO_FORNECEDOR, NVL(F.NOME_FANTASIA, F.RAZAO_SOCIAL)\r\n"
    " ORDER BY F.CODIGO_FORNECEDOR\r\n";

// Q_Fornecedor: one row per selected order.
inline constexpr const char* kSupplierOrdersHead =
    "SELECT DISTINCT F.CODIGO_FORNECEDOR,\r\n"
    "       NVL(F.NOME_FANTASIA, F.RAZAO_SOCIAL) RAZAO_SOCIAL_FORNECEDOR,\r\n"
    "       F.E_MAIL_FORNECEDOR,\r\n"
    "       F.NOME_VENDEDOR,\r\n"
    "       CASE WHEN F.FORMA_ENVIO_COTACAO = 'F' THEN 'Impresso'\r\n"
    "            WHEN F.FORMA_ENVIO_COTACAO = 'W' THEN 'Web'\r\n"
    "            ELSE 'E-Mail' END FORMA_ENVIO,\r\n"
    "       CASE WHEN NVL(OC.ENVIADA, 0) = 1 THEN 0 ELSE 1 END ENVIAR_ORDEM,\r\n"
    "       OC.CODIGO_EMPRESA,\r\n"
    "       OC.ANO_ORDEM_COMPRA,\r\n"
    "       OC.NUMERO_ORDEM_COMPRA,\r\n"
    "       F.ID_ENTIDADE,\r\n"
    "       TO_CHAR(OC.ANO_ORDEM_COMPRA) || '/' || TO_CHAR(OC.NUMERO_ORDEM_COMPRA) ORDEM_COMPRA_FORNECEDOR\r\n"
    "  FROM QUELM_MAT.ORDEM_COMPRA OC, QUELM_MAT.FORNECEDOR F\r\n";
inline constexpr const char* kSupplierOrdersTail =
    " ORDER BY F.CODIGO_FORNECEDOR, OC.ANO_ORDEM_COMPRA, OC.NUMERO_ORDEM_COMPRA\r\n";

// "   AND (" + pairs + ")\r\n" for count (year, number) pairs bound as
// :ANO_n / :NUMERO_n (n from 1); empty for no pairs.
inline std::string OrderPairCondition(std::size_t count) {
    if (count == 0) return {};
    std::string sql = "   AND (";
    for (std::size_t n = 1; n <= count; ++n) {
        const std::string i = std::to_string(n);
        if (n > 1) sql += "\r\n        OR ";
        sql += "(OC.ANO_ORDEM_COMPRA = :ANO_" + i + " AND OC.NUMERO_ORDEM_COMPRA = :NUMERO_" + i + ")";
    }
    return sql + ")\r\n";
}

}  // namespace quelm::purchase_orders
