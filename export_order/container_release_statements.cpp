/*
 * Supplies the text for reading a container's release state, for releasing it or undoing that
 * through a database package, and for closing or reopening an order's expedition. The state
 * query's columns feed the rules that enable the release buttons.
 */
#include "export_order/container_release_statements.h"

namespace quelm::export_order {

std::string ContainerReleaseStateSql() {
    // Without a sales order NUMERO_NOTA is null and the note function's result is not used. The
    // lot count is then 0, not null, since a null order matches no item.
    return "SELECT /*PROG# 7313*/ C.TIPO_ESTUFAGEM, C.SEQUENCIAL_PEDIDO,\r\n"
           "       DECODE(C.SEQUENCIAL_PEDIDO, NULL, NULL,\r\n"
           "              SUBSTR(QUELM_VEN.NOTAS_PEDIDO(C.SEQUENCIAL_PEDIDO), 1, 100)) NUMERO_NOTA,\r\n"
           "       (SELECT COUNT(*) FROM QUELM_VEN.ITEM_PEDIDO IP, QUELM_VEN.ITEM_PEDIDO_LOTE L\r\n"
           "         WHERE L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO\r\n"
           "           AND IP.SEQUENCIAL_PEDIDO = C.SEQUENCIAL_PEDIDO) INICIOU_EXPEDICAO\r\n"
           "  FROM QUELM_VEN.CONTAINER C\r\n"
           " WHERE C.ID_CONTAINER = :id_container";
}

std::string ReleaseForExpeditionSql() {
    // The last argument tells the releases apart: 1 here for expedition, 0 below for invoicing.
    return "BEGIN\r\n"
           "  quelm_ven.pkg_container.liberar_expedicao_faturamento(:id_invoice,:id_container,1);\r\n"
           "END;";
}

std::string ReleaseForInvoicingSql() {
    return "BEGIN\r\n"
           "  quelm_ven.pkg_container.liberar_expedicao_faturamento(:id_invoice, :id_container, 0);\r\n"
           "END;";
}

std::string UndoReleaseSql() {
    return "BEGIN\r\n"
           "  quelm_ven.pkg_container.desfazer_liberar_exped_fat(:id_container);\r\n"
           "END;";
}

// Date, user and status change together, and ReopenExpeditionSql resets the same three.
std::string CloseExpeditionSql() {
    return "update quelm_ven.ordem_venda\r\n"
           "set data_conclusao_expedicao = :data_conclusao_expedicao, \r\n"
           "usuario_conclusao_expedicao = :usuario_conclusao_expedicao, \r\n"
           "situacao_conclusao_expedicao = 1\r\n"
           "where id_ordem_venda = :id_ordem_venda";
}

std::string ReopenExpeditionSql() {
    return "update quelm_ven.ordem_venda\r\n"
           "set data_conclusao_expedicao = null,\r\n"
           "usuario_conclusao_expedicao = null,\r\n"
           "situacao_conclusao_expedicao = 0\r\n"
           "where id_ordem_venda = :id_ordem_venda";
}

}  // namespace quelm::export_order
