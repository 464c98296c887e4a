// QUELM_VEN.PKG_CONTAINER.RATEIO_VALOR_FRETE_MARITIMO and
// QUELM_FIN.PKG_TITULO_PAGAR.VALOR_PAGO.
#include <gtest/gtest.h>

#include "support/host_database.h"

namespace quelm::host {
namespace {

using namespace quelm::testing_support;

void AddProduct(sql::Session& session, int id, int container, double quantity) {
    session.execute(
        "INSERT INTO QUELM_VEN.CONTAINER_PRODUTO (ID_CONTAINER_PRODUTO, ID_CONTAINER, CODIGO_EMPRESA, "
        "SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_FRETE) VALUES (:ID, :C, 1, :ID, :Q, 0.75)",
        {{"ID", Variant(id)}, {"C", Variant(container)}, {"Q", Variant(quantity)}});
}

double FreightOf(sql::Session& session, int product) {
    return scalar(session, "SELECT VALOR_FRETE FROM QUELM_VEN.CONTAINER_PRODUTO WHERE ID_CONTAINER_PRODUTO = :ID",
                  {{"ID", Variant(product)}})
        .toDouble();
}

double ApportionedTotal(sql::Session& session, int container) {
    return scalar(session, "SELECT SUM(VALOR_FRETE * QUANTIDADE) FROM QUELM_VEN.CONTAINER_PRODUTO WHERE ID_CONTAINER = :C",
                  {{"C", Variant(container)}})
        .toDouble();
}

void Apportion(sql::Session& session, int container, int product) {
    session.execute("BEGIN quelm_ven.pkg_container.rateio_valor_frete_maritimo(:e,:c,:p); END;",
                    {{"e", Variant(1)}, {"c", Variant(container)}, {"p", Variant(product)}});
}

TEST(SeaFreightApportionment, TheProductsFreightTimesQuantityAddsUpToTheContainers) {
    HostDatabase db;
    auto session = db.plainSession();
    session->execute("INSERT INTO QUELM_VEN.INVOICE (ID_INVOICE, ID_ORDEM_VENDA) VALUES (1, 1)");
    session->execute("INSERT INTO QUELM_VEN.CONTAINER (ID_CONTAINER, ID_INVOICE, VALOR_FRETE) VALUES (1, 1, 1000)");
    session->execute("INSERT INTO QUELM_VEN.CONTAINER (ID_CONTAINER, ID_INVOICE, VALOR_FRETE) VALUES (2, 1, 300)");
    session->execute("INSERT INTO QUELM_VEN.CONTAINER (ID_CONTAINER, ID_INVOICE) VALUES (3, 1)");
    AddProduct(*session, 1, 1, 300);
    AddProduct(*session, 2, 1, 100);
    AddProduct(*session, 3, 1, 0.5);
    AddProduct(*session, 4, 2, 120);
    AddProduct(*session, 5, 2, 30);
    AddProduct(*session, 6, 3, 10);

    // One product of container 2: only its row takes its share (2 per unit).
    Apportion(*session, 2, 5);
    EXPECT_DOUBLE_EQ(FreightOf(*session, 5), 2.0);
    EXPECT_DOUBLE_EQ(FreightOf(*session, 4), 0.75);
    // Product 0: every product of the container, none of another container.
    Apportion(*session, 1, 0);
    // Stored with 5 decimals per unit: the same amount to the cent.
    EXPECT_NEAR(ApportionedTotal(*session, 1), 1000.0, 0.005);
    EXPECT_DOUBLE_EQ(FreightOf(*session, 1), FreightOf(*session, 2));
    EXPECT_DOUBLE_EQ(FreightOf(*session, 4), 0.75);
    // A container without freight gives its products none.
    Apportion(*session, 3, 0);
    EXPECT_DOUBLE_EQ(FreightOf(*session, 6), 0.0);
    // An unknown container changes nothing; the company must be given.
    Apportion(*session, 99, 0);
    EXPECT_THROW(session->execute("BEGIN quelm_ven.pkg_container.rateio_valor_frete_maritimo(NULL,1,0); END;"),
                 std::exception);
}

TEST(PaidValueOfAPayableTitle, IsTheSumOfItsPayments) {
    HostDatabase db;
    auto session = db.plainSession();
    session->execute("INSERT INTO QUELM_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, VALOR) VALUES (1, 500)");
    session->execute("INSERT INTO QUELM_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, VALOR) VALUES (2, 500)");
    session->execute("INSERT INTO QUELM_FIN.PAGAMENTO_TITULO_PAGAR (ID_PAGAMENTO_TITULO_PAGAR, "
                     "SEQUENCIAL_TITULO_PAGAR, VALOR) VALUES (1, 1, 200)");
    session->execute("INSERT INTO QUELM_FIN.PAGAMENTO_TITULO_PAGAR (ID_PAGAMENTO_TITULO_PAGAR, "
                     "SEQUENCIAL_TITULO_PAGAR, VALOR) VALUES (2, 1, 50.5)");
    auto paid = [&](const Variant& title) {
        return scalar(*session, "SELECT QUELM_FIN.PKG_TITULO_PAGAR.VALOR_PAGO(:T) FROM DUAL", {{"T", title}});
    };
    EXPECT_DOUBLE_EQ(paid(Variant(1)).toDouble(), 250.5);
    EXPECT_DOUBLE_EQ(paid(Variant(2)).toDouble(), 0.0);
    EXPECT_FALSE(paid(Variant(2)).isNull());
    EXPECT_TRUE(paid(Variant(3)).isNull());
    EXPECT_TRUE(paid(Variant::null()).isNull());
}

}  // namespace
}  // namespace quelm::host
