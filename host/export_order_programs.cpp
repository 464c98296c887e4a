// Functions that the export order list calls:
//  - QUELM_VEN.PRODUTOS_ORDEM_VENDA(id_ordem_venda): the descriptions of the
//    order's item products (QUELM_VEN.ORDEM_VENDA_ITEM with QUELM_VEN.PRODUTO)
//    joined by ", ", in the order of the items; Null when the order has none.
#include "host/host_programs.h"
#include "host/program_support.h"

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

}  // namespace

void registerExportOrderPrograms() {
    sql::registerHostProgram("QUELM_VEN.PRODUTOS_ORDEM_VENDA", functionProgram(salesOrderProducts, sql::ColumnType::Text));
}

}  // namespace quelm::host
