#include "printing/common/order_product_check.h"

#include <memory>

#include "platform/db/query.h"
#include "printing/common/no_products.h"

namespace quelm::printing {

std::string orderProductCheckText(const std::string& programTag) {
    const std::string select = programTag.empty() ? "SELECT" : "SELECT " + programTag;
    return select + " DISTINCT NVL(PROD.COMESTIVEL,0) COMESTIVEL \n"
           "  FROM QUELM_MAT.NOTA_SAIDA NOTA \n"
           "     , QUELM_VEN.ITEM_SAIDA_PRODUTO ITEM \n"
           "     , QUELM_VEN.PRODUTO PROD\n"
           " WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA\n"
           "   AND ITEM.SEQUENCIAL_PRODUTO    = PROD.SEQUENCIAL_PRODUTO \n"
           "   AND NOTA.SEQUENCIAL_PEDIDO     = :SEQUENCIAL_PEDIDO\n"
           " ORDER BY COMESTIVEL DESC";
}

bool CheckOrderProducts(int64_t order, const std::string& programTag) {
    auto query = std::make_unique<db::Query>();
    query->setDatabaseName("Data_Base");
    query->sql().setText(orderProductCheckText(programTag));
    query->paramByName("SEQUENCIAL_PEDIDO").setAsInteger(order);
    query->open();
    if (query->isEmpty()) RefuseWithoutProducts();
    return query->fieldByName("COMESTIVEL").asInteger() == 1;
}

}  // namespace quelm::printing
