// The functions the certificate and transit-guide statements call.
#include <gtest/gtest.h>

#include "support/host_database.h"
#include "support/parent_rows.h"

namespace quelm::host {
namespace {

using namespace quelm::testing_support;

TEST(BillingDate, IsTheCompanysBillingDateOrToday) {
    HostDatabase db;
    auto session = db.plainSession();
    writeParents(*session, {company(1), company(3)});
    session->execute("INSERT INTO QUELM_VEN.PARAMETROS (CODIGO_EMPRESA, DATA_FATURAMENTO) "
                     "VALUES (1, TO_DATE('02/03/2026', 'DD/MM/YYYY'))");
    session->execute("INSERT INTO QUELM_VEN.PARAMETROS (CODIGO_EMPRESA) VALUES (3)");
    EXPECT_EQ(scalar(*session, "SELECT TO_CHAR(Quelm_ven.pkg_nota_saida.data_faturamento(1), 'DD/MM/YYYY') FROM dual")
                  .toString(),
              "02/03/2026");
    const Variant today = scalar(*session, "SELECT TRUNC(SYSDATE) FROM DUAL");
    for (const char* company : {"3", "7"}) {  // no date set; no parameters at all
        const Variant date = scalar(
            *session, std::string("SELECT Quelm_ven.pkg_nota_saida.data_faturamento(") + company + ") Data_Faturamento   FROM dual ");
        ASSERT_EQ(date.type(), VarType::Date) << company;
        EXPECT_DOUBLE_EQ(date.toDateTime(), today.toDateTime()) << company;
    }
}

TEST(EquipmentDescription, NamesTheVehicleOfTheLoadList) {
    HostDatabase db(HostData::Demo);
    auto session = db.plainSession();
    EXPECT_EQ(scalar(*session,
                     "SELECT SUBSTR(QUELM_FRO.DESCRICAO_EQUIPAMENTO(R.CODIGO_VEICULO),1,100)||' PLACA: '||R.PLACA_VEICULO "
                     "  FROM QUELM_VEN.ROMANEIO R, QUELM_VEN.PEDIDO P "
                     " WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO AND P.SEQUENCIAL_PEDIDO = 5104")
                  .toString(),
              "CAVALO MECANICO COM SEMIRREBOQUE FRIGORIFICO PLACA: BRV4A21");
    EXPECT_TRUE(scalar(*session, "SELECT QUELM_FRO.DESCRICAO_EQUIPAMENTO(999) FROM DUAL").isNull());
    // An unknown vehicle leaves only the plate (Oracle's concatenation of NULL).
    EXPECT_EQ(scalar(*session, "SELECT QUELM_FRO.DESCRICAO_EQUIPAMENTO(999)||' PLACA: '||'ABC1D23' FROM DUAL").toString(),
              " PLACA: ABC1D23");
}

class ProductionAndExpiry : public ::testing::Test {
protected:
    ProductionAndExpiry() : session_(db_.plainSession()) {
        writeParents(*session_, {company(1), salesOrder(10, 1), product(7), product(8)});
        session_->execute("INSERT INTO QUELM_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO) "
                          "VALUES (1, 10, 7)");
        session_->execute("INSERT INTO QUELM_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO) "
                          "VALUES (2, 10, 8)");
    }
    void addBox(int id, int orderItem, const char* produced, const char* expires, int cancelled = 0) {
        session_->execute("INSERT INTO QUELM_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO) VALUES (:ID, :ITEM)",
                          {{"ID", Variant(id)}, {"ITEM", Variant(orderItem)}});
        session_->execute("INSERT INTO QUELM_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_ITEM_PEDIDO_LOTE, DATA_PRODUCAO, DATA_VALIDADE, CANCELADO) "
                          "VALUES (:ID, :ID, TO_DATE(:P, 'DD/MM/YYYY'), TO_DATE(:V, 'DD/MM/YYYY'), :C)",
                          {{"ID", Variant(id)}, {"P", Variant(produced)}, {"V", Variant(expires)}, {"C", Variant(cancelled)}});
    }
    Variant text(int order, int product) {
        return scalar(*session_, "SELECT QUELM_VEN.PKG_PEDIDO.DATA_PRODUCAO_VALIDADE_CERTF(:P, 1, :PR) producao_validade_produto FROM DUAL",
                      {{"P", Variant(order)}, {"PR", Variant(product)}});
    }

    HostDatabase db_;
    std::unique_ptr<sql::Session> session_;
};

TEST_F(ProductionAndExpiry, GivesOneDayOrTheRangeOfTheProductsBoxes) {
    addBox(1, 1, "01/03/2026", "01/03/2028");
    addBox(2, 1, "01/03/2026", "01/03/2028");
    addBox(3, 2, "26/02/2026", "26/02/2028");
    addBox(4, 2, "02/03/2026", "02/03/2028");
    addBox(5, 2, "20/01/2026", "20/01/2028", 1);  // cancelled label: not counted
    EXPECT_EQ(text(10, 7).toString(), "PRODUÇÃO: 01/03/2026 VALIDADE: 01/03/2028");
    EXPECT_EQ(text(10, 8).toString(), "PRODUÇÃO: 26/02/2026 A 02/03/2026 VALIDADE: 26/02/2028 A 02/03/2028");
    EXPECT_TRUE(text(10, 9).isNull());
    EXPECT_TRUE(text(11, 7).isNull());
}

}  // namespace
}  // namespace quelm::host
