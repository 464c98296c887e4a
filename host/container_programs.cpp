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
//  - QUELM_FIN.PKG_TITULO_PAGAR.VALOR_PAGO(sequencial_titulo_pagar): the sum
//    of the title's payments (QUELM_FIN.PAGAMENTO_TITULO_PAGAR), 0 when it
//    has none; Null for no title or an unknown one.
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
    sql::registerHostProgram("QUELM_FIN.PKG_TITULO_PAGAR.VALOR_PAGO", functionProgram(paidValue, sql::ColumnType::Number));
}

}  // namespace quelm::host
