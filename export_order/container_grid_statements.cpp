/*
 * Returns three search statements as fixed text. Running them, and binding the two parameters of
 * the remittance note search, is left to the caller.
 */
#include "export_order/container_grid_statements.h"

namespace quelm::export_order {

std::string WarehouseSearchSql() {
    return "select /*PRG# 7313*/ t.id_armazem_exportacao \"Código\", t.Nome \"Armazem Exportação\" "
           "from quelm_ven.armazem_exportacao t";
}

std::string RemittanceNoteSearchSql() {
    // A note reaches the order only through the remittance: both carry the same sequencial_pedido,
    // and the two bound filters apply to r. The inner join with CLIENTE drops a note whose client
    // has no row there.
    return "SELECT /*PRG# 7313*/ n.nota_saida \"Nota Saída\", n.Data_Emissao \"Emissão\",\r\n"
           "       n.sequencial_pedido \"Pedido\", n.codigo_cliente \"Cliente\", c.razao_social \"Razão Social\",\r\n"
           "       n.sequencial_nota_saida \"Código\"\r\n"
           "  FROM QUELM_MAT.NOTA_SAIDA n, QUELM_FIN.CLIENTE c, QUELM_VEN.REMESSA_ARMAZENAGEM r\r\n"
           " WHERE n.codigo_cliente = c.codigo_cliente\r\n"
           "   AND r.sequencial_pedido = n.sequencial_pedido\r\n"
           "   AND r.id_ordem_venda = :id_ordem_venda\r\n"
           "   AND r.Id_Armazem_Exportacao = :id_armazem_exportacao";
}

std::string CarrierSearchSql() {
    return "SELECT /*PRG# 7313*/ t.sequencial_transportadora \"Transportadora\", t.razao_social \"Razão Social\" "
           "FROM quelm_ven.transportadora t ";
}

}  // namespace quelm::export_order
