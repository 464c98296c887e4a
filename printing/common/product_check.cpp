#include "printing/common/product_check.h"

#include <memory>

#include "platform/db/query.h"
#include "printing/common/no_products.h"

namespace quelm::printing {

std::string productCheckText(const std::string& programTag) {
    return "SELECT /*" + programTag + "*/ DISTINCT NVL(PROD.COMESTIVEL, 0) COMESTIVEL \n"
           "  FROM QUELM_MAT.NOTA_SAIDA         NOTA,\n"
           "       QUELM_VEN.ITEM_SAIDA_PRODUTO ITEM,\n"
           "       QUELM_VEN.PRODUTO            PROD\n"
           " WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA\n"
           "   AND ITEM.SEQUENCIAL_PRODUTO = PROD.SEQUENCIAL_PRODUTO\n"
           "   AND NOTA.SEQUENCIAL_PEDIDO in (SELECT NUMERO FROM QUELM.CLAUSULA_IN WHERE CHAVE=0)\n"
           " ORDER BY COMESTIVEL DESC";
}

int CheckProducts(const std::string& programTag) {
    auto query = std::make_unique<db::Query>();
    query->setDatabaseName("Data_Base");
    query->sql().setText(productCheckText(programTag));
    query->open();
    if (query->isEmpty()) RefuseWithoutProducts();
    return query->fieldByName("COMESTIVEL").asInteger();
}

}  // namespace quelm::printing
