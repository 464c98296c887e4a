// Programs of the containers of export orders and of their titles:
//  - QUELM_VEN.PKG_CONTAINER.RATEIO_VALOR_FRETE_MARITIMO(codigo_empresa,
//    id_container, id_container_produto): apportions the container's sea
//    freight (CONTAINER.VALOR_FRETE, none = 0) over its products by quantity:
//    every product row of the container, of any company, gets the freight
//    per unit VALOR_FRETE = container freight / sum of the rows' QUANTIDADE
//    (0 when that sum is not above 0), so that the rows' VALOR_FRETE x
//    QUANTIDADE add up to the container's freight (to the cent: the column
//    keeps 5 decimals). id_container_produto 0
//    (or none) sets every row; another id sets only that row (its share of
//    the same apportionment). codigo_empresa must be given; an unknown
//    container changes nothing.
//  - QUELM_VEN.PKG_CONTAINER.LIBERAR_EXPEDICAO_FATURAMENTO(id_invoice,
//    id_container, flag): releases the container of that invoice: creates
//    the sales order (QUELM_VEN.PEDIDO, situation "A", today, for the export
//    order's company and importer) with one item per product row of that
//    company, links the rows (SEQUENCIAL_ITEM_PEDIDO) and the container
//    (SEQUENCIAL_PEDIDO) to it and, for flag 1 (expedition), stamps
//    DATA_LIBERACAO_EXPEDICAO with SYSDATE and USUARIO_LIBERACAO_EXPEDICAO
//    with the database user. ORA-20001 for an unknown container (or one of
//    another invoice), ORA-20002 when it already has a sales order.
//  - QUELM_VEN.PKG_CONTAINER.DESFAZER_LIBERAR_EXPED_FAT(id_container): undoes
//    either release: the links cleared, the sales order's items and the
//    order deleted, the release stamps cleared. ORA-20003 once lots are
//    picked for the sales order's items, ORA-20004 while it has an output
//    invoice that is not cancelled; a container without sales order is left
//    as it is.
//  - QUELM_FIN.PKG_TITULO_PAGAR.VALOR_PAGO(sequencial_titulo_pagar): the sum
//    of the title's payments (QUELM_FIN.PAGAMENTO_TITULO_PAGAR), 0 when it
//    has none; Null for no title or an unknown one.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/host_programs.h"
#include "host/program_support.h"
#include "platform/core/exceptions.h"

namespace quelm::host {

namespace {

Variant apportionSeaFreight(sql::Session& session, std::vector<Variant>& args) {
    requireArgumentCount(args, 3, "RATEIO_VALOR_FRETE_MARITIMO");
    if (args[0].isNullOrEmpty()) throw EDatabaseError("RATEIO_VALOR_FRETE_MARITIMO: codigo_empresa não informado");
    if (args[1].isNullOrEmpty()) return Variant::null();
    const Variant freight = queryValue(session,
                                       "SELECT NVL(VALOR_FRETE, 0) FROM QUELM_VEN.CONTAINER "
                                       " WHERE ID_CONTAINER = :ID_CONTAINER",
                                       {{"ID_CONTAINER", args[1]}});
    if (freight.isNull()) return Variant::null();
    const Variant quantity = queryValue(session,
                                        "SELECT NVL(SUM(QUANTIDADE), 0) FROM QUELM_VEN.CONTAINER_PRODUTO "
                                        " WHERE ID_CONTAINER = :ID_CONTAINER",
                                        {{"ID_CONTAINER", args[1]}});
    const double total = quantity.isNullOrEmpty() ? 0.0 : quantity.toDouble();
    const double perUnit = total > 0 ? freight.toDouble() / total : 0.0;
    const bool every = args[2].isNullOrEmpty() || args[2].toDouble() == 0;
    session.execute(
        "UPDATE QUELM_VEN.CONTAINER_PRODUTO SET VALOR_FRETE = :VALOR_FRETE "
        " WHERE ID_CONTAINER = :ID_CONTAINER "
        "   AND (:TODOS = 1 OR ID_CONTAINER_PRODUTO = :ID_CONTAINER_PRODUTO)",
        {{"VALOR_FRETE", Variant(perUnit)},
         {"ID_CONTAINER", args[1]},
         {"TODOS", Variant(every ? 1 : 0)},
         {"ID_CONTAINER_PRODUTO", every ? Variant(0) : args[2]}});
    return Variant::null();
}

Variant nextKey(sql::Session& session, const std::string& table, const std::string& column) {
    return queryValue(session, "SELECT NVL(MAX(" + column + "), 0) + 1 FROM " + table);
}

Variant releaseContainer(sql::Session& session, std::vector<Variant>& args) {
    requireArgumentCount(args, 3, "LIBERAR_EXPEDICAO_FATURAMENTO");
    const std::map<std::string, Variant> keys{{"ID_INVOICE", args[0]}, {"ID_CONTAINER", args[1]}};
    const Variant company = queryValue(session,
                                       "SELECT O.CODIGO_EMPRESA FROM QUELM_VEN.CONTAINER C, QUELM_VEN.INVOICE I, "
                                       "       QUELM_VEN.ORDEM_VENDA O "
                                       " WHERE C.ID_CONTAINER = :ID_CONTAINER AND C.ID_INVOICE = :ID_INVOICE "
                                       "   AND I.ID_INVOICE = C.ID_INVOICE AND O.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA",
                                       keys);
    if (company.isNull())
        throw EDatabaseError("ORA-20001: Container " + args[1].toString() + " não encontrado na invoice " +
                                 args[0].toString() + ".",
                             20001);
    const Variant existing = queryValue(
        session, "SELECT SEQUENCIAL_PEDIDO FROM QUELM_VEN.CONTAINER WHERE ID_CONTAINER = :ID_CONTAINER",
        {{"ID_CONTAINER", args[1]}});
    if (!existing.isNull())
        throw EDatabaseError("ORA-20002: Container já liberado no pedido " + existing.toString() + ".", 20002);

    const Variant salesOrder = nextKey(session, "QUELM_VEN.PEDIDO", "SEQUENCIAL_PEDIDO");
    session.execute(
        "INSERT INTO QUELM_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, DATA_PEDIDO, SITUACAO, "
        "                              ID_ORDEM_VENDA) "
        "SELECT :PEDIDO, O.CODIGO_EMPRESA, O.CODIGO_CLIENTE, TRUNC(SYSDATE), 'A', O.ID_ORDEM_VENDA "
        "  FROM QUELM_VEN.INVOICE I, QUELM_VEN.ORDEM_VENDA O "
        " WHERE I.ID_INVOICE = :ID_INVOICE AND O.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA",
        {{"PEDIDO", salesOrder}, {"ID_INVOICE", args[0]}});
    std::unique_ptr<sql::Statement> rows = session.prepare(
        "SELECT ID_CONTAINER_PRODUTO, SEQUENCIAL_PRODUTO, TIPO_UNIDADE, QUANTIDADE, VALOR "
        "  FROM QUELM_VEN.CONTAINER_PRODUTO "
        " WHERE ID_CONTAINER = :ID_CONTAINER AND CODIGO_EMPRESA = :CODIGO_EMPRESA "
        " ORDER BY SEQUENCIA_EMBARQUE, ID_CONTAINER_PRODUTO");
    rows->bind("ID_CONTAINER", args[1]);
    rows->bind("CODIGO_EMPRESA", company);
    rows->execute();
    struct Row {
        Variant id, product, unit, quantity, price;
    };
    std::vector<Row> products;
    while (rows->next())
        products.push_back({rows->value(0), rows->value(1), rows->value(2), rows->value(3), rows->value(4)});
    for (const Row& row : products) {
        const Variant item = nextKey(session, "QUELM_VEN.ITEM_PEDIDO", "SEQUENCIAL_ITEM_PEDIDO");
        const bool byWeight = row.unit.toString() == "P";
        session.execute(
            "INSERT INTO QUELM_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, "
            "                                   QUANTIDADE, PESO, VALOR_UNITARIO) "
            "VALUES (:ITEM, :PEDIDO, :PRODUTO, :QUANTIDADE, :PESO, :VALOR)",
            {{"ITEM", item},
             {"PEDIDO", salesOrder},
             {"PRODUTO", row.product},
             {"QUANTIDADE", byWeight ? Variant::null() : row.quantity},
             {"PESO", byWeight ? row.quantity : Variant::null()},
             {"VALOR", row.price}});
        session.execute(
            "UPDATE QUELM_VEN.CONTAINER_PRODUTO SET SEQUENCIAL_ITEM_PEDIDO = :ITEM "
            " WHERE ID_CONTAINER_PRODUTO = :ID",
            {{"ITEM", item}, {"ID", row.id}});
    }
    const bool expedition = !args[2].isNullOrEmpty() && args[2].toDouble() == 1;
    session.execute(
        "UPDATE QUELM_VEN.CONTAINER SET SEQUENCIAL_PEDIDO = :PEDIDO, "
        "       DATA_LIBERACAO_EXPEDICAO = DECODE(:EXPEDICAO, 1, SYSDATE, DATA_LIBERACAO_EXPEDICAO), "
        "       USUARIO_LIBERACAO_EXPEDICAO = DECODE(:EXPEDICAO, 1, USER, USUARIO_LIBERACAO_EXPEDICAO) "
        " WHERE ID_CONTAINER = :ID_CONTAINER",
        {{"PEDIDO", salesOrder}, {"EXPEDICAO", Variant(expedition ? 1 : 0)}, {"ID_CONTAINER", args[1]}});
    return Variant::null();
}

Variant undoContainerRelease(sql::Session& session, std::vector<Variant>& args) {
    requireArgumentCount(args, 1, "DESFAZER_LIBERAR_EXPED_FAT");
    const std::map<std::string, Variant> container{{"ID_CONTAINER", args[0]}};
    const Variant salesOrder = queryValue(
        session, "SELECT SEQUENCIAL_PEDIDO FROM QUELM_VEN.CONTAINER WHERE ID_CONTAINER = :ID_CONTAINER", container);
    if (salesOrder.isNull()) return Variant::null();
    const std::map<std::string, Variant> order{{"PEDIDO", salesOrder}};
    const Variant lots = queryValue(session,
                                    "SELECT COUNT(*) FROM QUELM_VEN.ITEM_PEDIDO IP, QUELM_VEN.ITEM_PEDIDO_LOTE L "
                                    " WHERE IP.SEQUENCIAL_PEDIDO = :PEDIDO "
                                    "   AND L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO",
                                    order);
    if (lots.toInt64() > 0)
        throw EDatabaseError("ORA-20003: A expedição do pedido " + salesOrder.toString() + " já foi iniciada.", 20003);
    const Variant notes = queryValue(session,
                                     "SELECT COUNT(*) FROM QUELM_MAT.NOTA_SAIDA "
                                     " WHERE SEQUENCIAL_PEDIDO = :PEDIDO AND NVL(SITUACAO, 'G') <> 'C'",
                                     order);
    if (notes.toInt64() > 0)
        throw EDatabaseError("ORA-20004: O pedido " + salesOrder.toString() + " já possui nota fiscal de saída.",
                             20004);
    session.execute("UPDATE QUELM_VEN.CONTAINER_PRODUTO SET SEQUENCIAL_ITEM_PEDIDO = NULL "
                    " WHERE ID_CONTAINER = :ID_CONTAINER",
                    container);
    session.execute("UPDATE QUELM_VEN.CONTAINER SET SEQUENCIAL_PEDIDO = NULL, DATA_LIBERACAO_EXPEDICAO = NULL, "
                    "       USUARIO_LIBERACAO_EXPEDICAO = NULL "
                    " WHERE ID_CONTAINER = :ID_CONTAINER",
                    container);
    session.execute("DELETE FROM QUELM_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :PEDIDO", order);
    session.execute("DELETE FROM QUELM_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :PEDIDO", order);
    return Variant::null();
}

Variant paidValue(sql::Session& session, std::vector<Variant>& args) {
    requireArgumentCount(args, 1, "VALOR_PAGO");
    if (args[0].isNullOrEmpty()) return Variant::null();
    const Variant title = queryValue(session,
                                     "SELECT SEQUENCIAL_TITULO_PAGAR FROM QUELM_FIN.TITULO_PAGAR "
                                     " WHERE SEQUENCIAL_TITULO_PAGAR = :TITULO",
                                     {{"TITULO", args[0]}});
    if (title.isNull()) return Variant::null();
    return queryValue(session,
                      "SELECT NVL(SUM(VALOR), 0) FROM QUELM_FIN.PAGAMENTO_TITULO_PAGAR "
                      " WHERE SEQUENCIAL_TITULO_PAGAR = :TITULO",
                      {{"TITULO", args[0]}});
}

}  // namespace

void registerContainerPrograms() {
    sql::registerHostProgram("QUELM_VEN.PKG_CONTAINER.RATEIO_VALOR_FRETE_MARITIMO",
                             procedureProgram(apportionSeaFreight));
    sql::registerHostProgram("QUELM_VEN.PKG_CONTAINER.LIBERAR_EXPEDICAO_FATURAMENTO",
                             procedureProgram(releaseContainer));
    sql::registerHostProgram("QUELM_VEN.PKG_CONTAINER.DESFAZER_LIBERAR_EXPED_FAT",
                             procedureProgram(undoContainerRelease));
    sql::registerHostProgram("QUELM_FIN.PKG_TITULO_PAGAR.VALOR_PAGO", functionProgram(paidValue, sql::ColumnType::Number));
}

}  // namespace quelm::host
