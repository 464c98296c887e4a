// The demo purchase orders' registries: the food-safety homologations, the
// approval rules and the payment conditions a user meets in the order's
// detail.
#include <gtest/gtest.h>

#include "support/host_database.h"

namespace quelm::host {
namespace {

using namespace quelm::testing_support;

TEST(DemoPurchaseOrders, OfferHomologationsApprovalRulesAndConditionsToWorkWith) {
    HostDatabase db(HostData::Demo);
    auto session = db.plainSession();
    // Supplier 401 is homologated now, 403 no longer; 402 never was.
    EXPECT_EQ(rows(*session, "SELECT CODIGO_FORNECEDOR, DESCRICAO_SITUACAO FROM QUELM_MAT.V_BRC_HOMOLOG_FORNCEDOR "
                             "ORDER BY 1"),
              (std::vector<std::vector<std::string>>{{"401", "Vigente"}, {"403", "Vencida"}}));
    // Every material's family and group has exactly one rule in each company.
    EXPECT_EQ(rows(*session, "SELECT W.CODIGO_EMPRESA, COUNT(*), COUNT(DISTINCT M.CODIGO_MATERIAL) "
                             "  FROM QUELM_MAT.MATERIAL M, QUELM_GER.ALCADA_WF_GRUPO G, QUELM_GER.ALCADA_WF W "
                             " WHERE G.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND G.CODIGO_GRUPO = M.CODIGO_GRUPO "
                             "   AND W.ID_ALCADA_WF = G.ID_ALCADA_WF GROUP BY W.CODIGO_EMPRESA ORDER BY 1"),
              (std::vector<std::vector<std::string>>{{"1", "5", "5"}, {"3", "5", "5"}}));
    // A condition of three thirds and one with an advance, offered to supplier 401.
    EXPECT_EQ(rows(*session, "SELECT C.ID_CONDICAO_PAGAMENTO_COMPRA, COUNT(*), SUM(I.PERCENTUAL_PAGAMENTO), "
                             "       SUM(NVL(I.GERAR_ADIANTAMENTO, 0)) "
                             "  FROM QUELM_MAT.CONDICAO_PAGAMENTO_COMPRA C, QUELM_MAT.CONDICAO_PAGAMENTO_COMPRA_ITEM I "
                             " WHERE I.ID_CONDICAO_PAGAMENTO_COMPRA = C.ID_CONDICAO_PAGAMENTO_COMPRA "
                             "   AND C.ID_CONDICAO_PAGAMENTO_COMPRA IN (3, 4) GROUP BY C.ID_CONDICAO_PAGAMENTO_COMPRA "
                             " ORDER BY 1"),
              (std::vector<std::vector<std::string>>{{"3", "3", "99,99", "0"}, {"4", "2", "100", "1"}}));
    // Company 3 follows the standard: its supplier 401's order holds tracked items.
    EXPECT_EQ(scalar(*session, "SELECT COUNT(*) FROM QUELM_MAT.ORDEM_COMPRA OC, QUELM_MAT.ITEM_COMPRA IC, "
                               "QUELM_MAT.MATERIAL M, QUELM_MAT.PARAMETRO_MATERIAIS P "
                               "WHERE IC.ANO_ORDEM_COMPRA = OC.ANO_ORDEM_COMPRA AND IC.NUMERO_ORDEM_COMPRA = "
                               "OC.NUMERO_ORDEM_COMPRA AND M.CODIGO_MATERIAL = IC.CODIGO_MATERIAL AND "
                               "M.ID_TIPO_MATERIAL_BRC IS NOT NULL AND P.CODIGO_EMPRESA = OC.CODIGO_EMPRESA AND "
                               "P.UTILIZA_NORMATIVA_BRC = 1 AND OC.CODIGO_FORNECEDOR = 401")
                  .toInt64(),
              2);
}

}  // namespace
}  // namespace quelm::host
