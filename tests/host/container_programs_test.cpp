// QUELM_VEN.PKG_CONTAINER.RATEIO_VALOR_FRETE_MARITIMO, the release of a
// container (LIBERAR_EXPEDICAO_FATURAMENTO, DESFAZER_LIBERAR_EXPED_FAT) and
// QUELM_FIN.PKG_TITULO_PAGAR.VALOR_PAGO.
#include <gtest/gtest.h>

#include "platform/core/exceptions.h"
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

// An export order of company 2 with one invoice and two containers; the
// first holds two products of the order's company and one transfer of
// company 1.
class ContainerReleasePrograms : public ::testing::Test {
protected:
    ContainerReleasePrograms() : session(db.plainSession()) {
        run("INSERT INTO QUELM_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, CODIGO_EMPRESA, CODIGO_CLIENTE) VALUES (7, 2, 55)");
        run("INSERT INTO QUELM_VEN.INVOICE (ID_INVOICE, ID_ORDEM_VENDA) VALUES (70, 7)");
        run("INSERT INTO QUELM_VEN.CONTAINER (ID_CONTAINER, ID_INVOICE) VALUES (700, 70)");
        run("INSERT INTO QUELM_VEN.CONTAINER (ID_CONTAINER, ID_INVOICE) VALUES (701, 70)");
        const char* products[] = {"(1, 700, 2, 11, 'P', 1200, 4.5)", "(2, 700, 2, 12, 'U', 30, 10)",
                                  "(3, 700, 1, 13, 'U', 5, 1)"};
        for (const char* row : products)
            run(std::string("INSERT INTO QUELM_VEN.CONTAINER_PRODUTO (ID_CONTAINER_PRODUTO, ID_CONTAINER, "
                            "CODIGO_EMPRESA, SEQUENCIAL_PRODUTO, TIPO_UNIDADE, QUANTIDADE, VALOR) VALUES ") + row);
    }
    void run(const std::string& text) { session->execute(text); }
    void release(int container, int flag) {
        session->execute("BEGIN quelm_ven.pkg_container.liberar_expedicao_faturamento(:i, :c, :f); END;",
                         {{"i", Variant(70)}, {"c", Variant(container)}, {"f", Variant(flag)}});
    }
    void undo(int container) {
        session->execute("BEGIN quelm_ven.pkg_container.desfazer_liberar_exped_fat(:c); END;",
                         {{"c", Variant(container)}});
    }
    Variant value(const std::string& text) { return scalar(*session, text); }
    int count(const std::string& text) { return static_cast<int>(value(text).toInt64()); }

    HostDatabase db;
    std::unique_ptr<sql::Session> session;
};

TEST_F(ContainerReleasePrograms, TheExpeditionReleaseCreatesTheSalesOrderOfTheOrdersCompany) {
    release(700, 1);
    const Variant order = value("SELECT SEQUENCIAL_PEDIDO FROM QUELM_VEN.CONTAINER WHERE ID_CONTAINER = 700");
    ASSERT_FALSE(order.isNull());
    EXPECT_EQ(value("SELECT CODIGO_EMPRESA || '/' || CODIGO_CLIENTE || '/' || SITUACAO || '/' || ID_ORDEM_VENDA "
                    "FROM QUELM_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = " + order.toString()).toString(),
              "2/55/A/7");
    // One item per product of the order's company, linked back; the transfer stays out.
    EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = " + order.toString()), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.CONTAINER_PRODUTO CP, QUELM_VEN.ITEM_PEDIDO IP "
                    " WHERE IP.SEQUENCIAL_ITEM_PEDIDO = CP.SEQUENCIAL_ITEM_PEDIDO "
                    "   AND IP.SEQUENCIAL_PRODUTO = CP.SEQUENCIAL_PRODUTO AND CP.ID_CONTAINER = 700"),
              2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PRODUTO = 11 AND PESO = 1200 "
                    "AND QUANTIDADE IS NULL AND VALOR_UNITARIO = 4.5"),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.CONTAINER_PRODUTO WHERE ID_CONTAINER_PRODUTO = 3 "
                    "AND SEQUENCIAL_ITEM_PEDIDO IS NULL"),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.CONTAINER WHERE ID_CONTAINER = 700 "
                    "AND TRUNC(DATA_LIBERACAO_EXPEDICAO) = TRUNC(SYSDATE) AND USUARIO_LIBERACAO_EXPEDICAO = USER"),
              1);
    // Released once only; a container of another invoice is unknown here.
    EXPECT_THROW(release(700, 1), EDatabaseError);
    EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.PEDIDO"), 1);
    EXPECT_THROW(session->execute("BEGIN quelm_ven.pkg_container.liberar_expedicao_faturamento(71, 701, 1); END;"),
                 EDatabaseError);

    // The invoicing release: a sales order without the expedition stamps.
    release(701, 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.CONTAINER WHERE ID_CONTAINER = 701 "
                    "AND SEQUENCIAL_PEDIDO IS NOT NULL AND DATA_LIBERACAO_EXPEDICAO IS NULL "
                    "AND USUARIO_LIBERACAO_EXPEDICAO IS NULL"),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.PEDIDO"), 2);
}

TEST_F(ContainerReleasePrograms, TheUndoRemovesTheSalesOrderUntilLotsArePickedOrItIsInvoiced) {
    release(700, 1);
    auto salesOrder = [&] {
        return value("SELECT SEQUENCIAL_PEDIDO FROM QUELM_VEN.CONTAINER WHERE ID_CONTAINER = 700");
    };
    const std::string order = salesOrder().toString();
    // A lot picked: refused, nothing removed.
    run("INSERT INTO QUELM_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO) "
        "SELECT 1, MIN(SEQUENCIAL_ITEM_PEDIDO) FROM QUELM_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = " + order);
    EXPECT_THROW(undo(700), EDatabaseError);
    EXPECT_EQ(salesOrder().toString(), order);
    run("DELETE FROM QUELM_VEN.ITEM_PEDIDO_LOTE");
    // An output invoice: refused; once cancelled it no longer counts.
    run("INSERT INTO QUELM_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, SEQUENCIAL_PEDIDO) "
        "VALUES (1, 2, 501, " +
        order + ")");
    EXPECT_THROW(undo(700), EDatabaseError);
    EXPECT_EQ(salesOrder().toString(), order);
    run("UPDATE QUELM_MAT.NOTA_SAIDA SET SITUACAO = 'C'");

    undo(700);
    EXPECT_TRUE(salesOrder().isNull());
    EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.PEDIDO"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.ITEM_PEDIDO"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.CONTAINER_PRODUTO WHERE SEQUENCIAL_ITEM_PEDIDO IS NOT NULL"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.CONTAINER WHERE DATA_LIBERACAO_EXPEDICAO IS NOT NULL "
                    "OR USUARIO_LIBERACAO_EXPEDICAO IS NOT NULL"),
              0);
    // Released again after the undo.
    release(700, 0);
    EXPECT_FALSE(salesOrder().isNull());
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
