// Functions that the export order list calls:
//  - QUELM_VEN.PRODUTOS_ORDEM_VENDA(id_ordem_venda): the descriptions of the
//    order's item products (QUELM_VEN.ORDEM_VENDA_ITEM with QUELM_VEN.PRODUTO)
//    joined by ", ", in the order of the items; Null when the order has none.
//  - QUELM_VEN.PKG_ORDEM_VENDA.COPIAR_ITENS_ORDEM_VENDA(p_id_ordem_venda_destino):
//    copies every order item whose ID_ORDEM_VENDA_ITEM stands under key 1
//    of the session's QUELM.CLAUSULA_IN into the destination order, each
//    with all its columns and a new key from QUELM_VEN.SQ_ORDEM_VENDA_ITEM.
//    ORA-20001 when the destination order does not exist, ORA-20002 when a
//    selected item does not; the calling block undoes the copies already
//    made, so the copy is whole or nothing.
//  - QUELM_VEN.PESO_BRUTO_PRODUTO(produto, peso, quantidade): the gross
//    weight of a box whose own tare is unknown: the net weight peso plus the
//    packing the product's register gives per unit (QUELM_VEN.PRODUTO.TARA,
//    by SEQUENCIAL_PRODUTO) times the quantidade of units. Null when peso is
//    Null; an unknown product, an empty tare or an empty quantity add nothing.
#include "host/host_programs.h"
#include "host/program_support.h"
#include "platform/core/exceptions.h"

namespace quelm::host {

namespace {

Variant salesOrderProducts(sql::Session& session, std::vector<Variant>& args) {
    requireArgumentCount(args, 1, "PRODUTOS_ORDEM_VENDA");
    if (args[0].isNullOrEmpty()) return Variant::null();
    std::unique_ptr<sql::Statement> statement = session.prepare(
        "SELECT P.DESCRICAO FROM QUELM_VEN.ORDEM_VENDA_ITEM I, QUELM_VEN.PRODUTO P "
        " WHERE P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO "
        "   AND I.ID_ORDEM_VENDA = :ID_ORDEM_VENDA "
        " ORDER BY I.ID_ORDEM_VENDA_ITEM");
    statement->bind("ID_ORDEM_VENDA", args[0]);
    statement->execute();
    std::string descriptions;
    while (statement->next()) {
        if (!descriptions.empty()) descriptions += ", ";
        descriptions += statement->value(0).toString();
    }
    return descriptions.empty() ? Variant::null() : Variant(descriptions);
}

constexpr const char* kItemTable = "QUELM_VEN.ORDEM_VENDA_ITEM";

// The item table's columns other than its key and its order, as the
// catalogue lists them.
std::vector<std::string> copiedItemColumns(sql::Session& session) {
    std::unique_ptr<sql::Statement> statement =
        session.prepare(std::string("SELECT * FROM ") + kItemTable + " WHERE 1 = 0");
    std::vector<std::string> columns;
    for (int i = 0; i < statement->columnCount(); ++i) {
        const std::string& name = statement->column(i).name;
        if (name != "ID_ORDEM_VENDA_ITEM" && name != "ID_ORDEM_VENDA") columns.push_back(name);
    }
    return columns;
}

Variant copySalesOrderItems(sql::Session& session, std::vector<Variant>& args) {
    requireArgumentCount(args, 1, "COPIAR_ITENS_ORDEM_VENDA");
    const Variant destination = args[0];
    if (destination.isNullOrEmpty() ||
        queryValue(session, "SELECT COUNT(*) FROM QUELM_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = :ID",
                   {{"ID", destination}}).toInt64Def(0) == 0)
        throw EDatabaseError("ORA-20001: Ordem de venda de destino não encontrada.", 20001);

    std::vector<Variant> items;
    std::unique_ptr<sql::Statement> selected = session.prepare(
        "SELECT DISTINCT NUMERO FROM QUELM.CLAUSULA_IN WHERE CHAVE = 1 AND NUMERO IS NOT NULL ORDER BY NUMERO");
    selected->execute();
    while (selected->next()) items.push_back(selected->value(0));

    std::string columns;
    for (const std::string& column : copiedItemColumns(session)) columns += ", " + column;
    const std::string copy = std::string("INSERT INTO ") + kItemTable + " (ID_ORDEM_VENDA_ITEM, ID_ORDEM_VENDA" +
                             columns + ") SELECT :NOVO_ID, :DESTINO" + columns + " FROM " + kItemTable +
                             " WHERE ID_ORDEM_VENDA_ITEM = :ID";
    for (const Variant& item : items) {
        const Variant newId = queryValue(session, "SELECT QUELM_VEN.SQ_ORDEM_VENDA_ITEM.NEXTVAL FROM DUAL");
        if (session.execute(copy, {{"NOVO_ID", newId}, {"DESTINO", destination}, {"ID", item}}) != 1)
            throw EDatabaseError("ORA-20002: Item de ordem de venda não encontrado: " + item.toString() + ".", 20002);
    }
    return Variant::null();
}

Variant productGrossWeight(sql::Session& session, std::vector<Variant>& args) {
    requireArgumentCount(args, 3, "PESO_BRUTO_PRODUTO");
    if (args[1].isNullOrEmpty()) return Variant::null();
    const double net = args[1].toDouble();
    if (args[0].isNullOrEmpty() || args[2].isNullOrEmpty()) return Variant(net);
    const Variant tare = queryValue(session, "SELECT TARA FROM QUELM_VEN.PRODUTO WHERE SEQUENCIAL_PRODUTO = :PRODUTO",
                                    {{"PRODUTO", args[0]}});
    if (tare.isNullOrEmpty()) return Variant(net);
    return Variant(net + tare.toDouble() * args[2].toDouble());
}

}  // namespace

void registerExportOrderPrograms() {
    sql::registerHostProgram("QUELM_VEN.PRODUTOS_ORDEM_VENDA", functionProgram(salesOrderProducts, sql::ColumnType::Text));
    sql::registerHostProgram("QUELM_VEN.PESO_BRUTO_PRODUTO", functionProgram(productGrossWeight, sql::ColumnType::Number));
    sql::registerHostProgram("QUELM_VEN.PKG_ORDEM_VENDA.COPIAR_ITENS_ORDEM_VENDA",
                             procedureProgram(copySalesOrderItems));
}

}  // namespace quelm::host
