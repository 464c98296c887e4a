// The ledger accounts' leaf test and the distribution of a purchase item
// from a distribution table.
#include <gtest/gtest.h>

#include "support/host_database.h"
#include "support/parent_rows.h"

namespace quelm::host {
namespace {

using namespace quelm::testing_support;

TEST(LedgerAccountChildren, OnlyAnAccountWithAccountsBelowItHasChildren) {
    HostDatabase db;
    auto session = db.plainSession();
    writeParents(*session, {company(1)});
    session->execute("INSERT INTO QUELM_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA) "
                     "VALUES (10, 1, 500)");
    session->execute("INSERT INTO QUELM_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, "
                     "CODIGO_CONTA_PAI) VALUES (11, 1, 501, 10)");
    struct Case { const char* account; int children; };
    for (const Case& c : {Case{"10", 1}, Case{"11", 0}, Case{"99", 0}, Case{"NULL", 0}}) {
        EXPECT_EQ(scalar(*session, std::string("SELECT QUELM_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(") + c.account +
                                       ") FROM DUAL")
                      .toInt(),
                  c.children)
            << c.account;
    }
}

class PurchaseDistributionTest : public ::testing::Test {
protected:
    void SetUp() override {
        session_ = db_.plainSession();
        std::vector<ParentRow> parents{company(1), purchaseOrder(1, 2026, 1, 1), material(7001)};
        for (int account : {500, 501, 502}) parents.push_back(commitmentAccount(account));
        for (int costObject : {20, 21}) parents.push_back(costCentre(costObject));
        writeParents(*session_, parents);
        session_->execute("INSERT INTO QUELM_GER.TABELA_RATEIO (ID_TABELA_RATEIO, DESCRICAO) VALUES (1, 'TERCOS')");
        const char* shares[] = {"1, 1, 500, 20, 33.3333", "2, 1, 501, 21, 33.3333", "3, 1, 502, NULL, 33.3334"};
        for (const char* share : shares)
            session_->execute(std::string("INSERT INTO QUELM_GER.TABELA_RATEIO_ITEM (ID_TABELA_RATEIO_ITEM, "
                                          "ID_TABELA_RATEIO, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, PERCENTUAL) "
                                          "VALUES (") + share + ")");
        session_->execute("INSERT INTO QUELM_GER.TABELA_RATEIO (ID_TABELA_RATEIO, DESCRICAO) VALUES (2, 'VAZIA')");
    }
    void item(double total) {
        // A fresh item: its lines go before it.
        session_->execute("DELETE FROM QUELM_MAT.ITEM_COMPRA_CUSTO WHERE ID_ITEM_COMPRA = 55");
        session_->execute("DELETE FROM QUELM_MAT.ITEM_COMPRA WHERE ID_ITEM_COMPRA = 55");
        session_->execute("INSERT INTO QUELM_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, "
                          "CODIGO_MATERIAL, VALOR_TOTAL) VALUES (55, 2026, 1, 7001, :TOTAL)",
                          {{"TOTAL", Variant(total)}});
    }
    void distribute(int table) {
        session_->execute("BEGIN QUELM_GER.pkg_tabela_rateio_item.incluir_distribuicao_compra(" +
                          std::to_string(table) + ", 55); END;");
    }
    // The item's lines as "account/cost object=value", in order.
    std::string lines() {
        return scalar(*session_,
                      "SELECT NVL(LISTAGG(CODIGO_EMPENHO || '/' || CODIGO_OBJETO_CUSTO || '=' || TO_CHAR(VALOR, "
                      "'FM9990.00'), ' ') WITHIN GROUP (ORDER BY ID_ITEM_COMPRA_CUSTO), '-') "
                      "FROM QUELM_MAT.ITEM_COMPRA_CUSTO WHERE ID_ITEM_COMPRA = 55")
            .toString();
    }
    HostDatabase db_;
    std::unique_ptr<sql::Session> session_;
};

TEST_F(PurchaseDistributionTest, EachShareTakesItsPartAndTheLastOneTheRemainder) {
    struct Case { double total; const char* lines; };
    const Case cases[] = {
        {100, "500/20=33.33 501/21=33.33 502/=33.34"},
        {0.10, "500/20=0.03 501/21=0.03 502/=0.04"},
        {1000.01, "500/20=333.34 501/21=333.34 502/=333.33"},  // 333.3363 rounds up
        {0, "500/20=0.00 501/21=0.00 502/=0.00"},
    };
    for (const Case& c : cases) {
        item(c.total);
        distribute(1);
        EXPECT_EQ(lines(), c.lines) << c.total;
    }
    // Generating again replaces the lines; a table without shares writes nothing.
    item(30);
    distribute(1);
    distribute(1);
    EXPECT_EQ(lines(), "500/20=10.00 501/21=10.00 502/=10.00");
    distribute(2);
    EXPECT_EQ(lines(), "500/20=10.00 501/21=10.00 502/=10.00");
}

}  // namespace
}  // namespace quelm::host
