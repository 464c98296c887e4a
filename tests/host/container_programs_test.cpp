// QUELM_VEN.PKG_CONTAINER.RATEIO_VALOR_FRETE_MARITIMO, the release of a
// container (LIBERAR_EXPEDICAO_FATURAMENTO, DESFAZER_LIBERAR_EXPED_FAT) and
// QUELM_FIN.PKG_TITULO_PAGAR.VALOR_PAGO and the copy of a container (COPIAR).
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/core/exceptions.h"
#include "platform/sql/session_impl.h"
#include "support/host_database.h"
#include "support/parent_rows.h"

namespace quelm::host {
namespace {

using namespace quelm::testing_support;

// Runs the stored programs for containers and payable titles on a fresh HostDatabase per test and
// reads the tables back with plain SQL. Parent rows are written before the rows that refer to
// them, and the programs are then called through anonymous blocks or a SELECT. The release tests
// depend on call order: the release stores a sales order number in the container, and the undo
// works from that number. The copy tests start from one fully filled container and look both at
// what is carried over and at what must stay behind.
void AddProduct(sql::Session& session, int id, int container, double quantity) {
    // :ID fills both the row id and the product number, so one number identifies the row in every
    // helper, and a product with that number must already exist. The freight starts at 0.75, which
    // no apportionment in this test yields, so an untouched row can be recognised.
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

// The freight column holds an amount per unit, so it is multiplied by the quantity again before it
// can be compared with the container's freight.
double ApportionedTotal(sql::Session& session, int container) {
    return scalar(session, "SELECT SUM(VALOR_FRETE * QUANTIDADE) FROM QUELM_VEN.CONTAINER_PRODUTO WHERE ID_CONTAINER = :C",
                  {{"C", Variant(container)}})
        .toDouble();
}

// The company is fixed at 1, the same one AddProduct writes. Product 0 selects all products of the
// container.
void Apportion(sql::Session& session, int container, int product) {
    session.execute("BEGIN quelm_ven.pkg_container.rateio_valor_frete_maritimo(:e,:c,:p); END;",
                    {{"e", Variant(1)}, {"c", Variant(container)}, {"p", Variant(product)}});
}

TEST(SeaFreightApportionment, TheProductsFreightTimesQuantityAddsUpToTheContainers) {
    HostDatabase db;
    auto session = db.plainSession();
    writeParents(*session, {company(1), exportOrder(1, 1), product(1), product(2), product(3), product(4),
                            product(5), product(6)});
    session->execute("INSERT INTO QUELM_VEN.INVOICE (ID_INVOICE, ID_ORDEM_VENDA) VALUES (1, 1)");
    session->execute("INSERT INTO QUELM_VEN.CONTAINER (ID_CONTAINER, ID_INVOICE, VALOR_FRETE) VALUES (1, 1, 1000)");
    session->execute("INSERT INTO QUELM_VEN.CONTAINER (ID_CONTAINER, ID_INVOICE, VALOR_FRETE) VALUES (2, 1, 300)");
    // The freight is left null here, unlike in the two containers above, to cover the case with
    // nothing to share out.
    session->execute("INSERT INTO QUELM_VEN.CONTAINER (ID_CONTAINER, ID_INVOICE) VALUES (3, 1)");
    AddProduct(*session, 1, 1, 300);
    AddProduct(*session, 2, 1, 100);
    // The fraction makes the divisor 400.5, so the share per unit has to be rounded and the total
    // can no longer be expected to match exactly.
    AddProduct(*session, 3, 1, 0.5);
    AddProduct(*session, 4, 2, 120);
    AddProduct(*session, 5, 2, 30);
    AddProduct(*session, 6, 3, 10);

    // One product of container 2: only its row takes its share (2 per unit).
    Apportion(*session, 2, 5);
    // 300 divided by the 120 + 30 units of the whole container is 2. The other product counts in
    // the divisor even though its row is not written.
    EXPECT_DOUBLE_EQ(FreightOf(*session, 5), 2.0);
    EXPECT_DOUBLE_EQ(FreightOf(*session, 4), 0.75);
    // Product 0: every product of the container, none of another container.
    Apportion(*session, 1, 0);
    // Stored with 5 decimals per unit: the same amount to the cent.
    EXPECT_NEAR(ApportionedTotal(*session, 1), 1000.0, 0.005);
    // 1000 / 400.5 gives 2.49688 at five decimals, and 400.5 times that is 1000.00044, within the
    // tolerance above. The share follows the quantity, so rows of 300 and 100 units carry the same
    // freight per unit.
    EXPECT_DOUBLE_EQ(FreightOf(*session, 1), FreightOf(*session, 2));
    // Still the starting value: neither the call for product 5 nor the one for container 1 may
    // reach this row.
    EXPECT_DOUBLE_EQ(FreightOf(*session, 4), 0.75);
    // A container without freight gives its products none.
    Apportion(*session, 3, 0);
    // The starting 0.75 is overwritten with zero, so a missing freight does not mean that the rows
    // are left alone.
    EXPECT_DOUBLE_EQ(FreightOf(*session, 6), 0.0);
    // An unknown container changes nothing; the company must be given.
    Apportion(*session, 99, 0);
    // Written out in full because Apportion always passes company 1.
    EXPECT_THROW(session->execute("BEGIN quelm_ven.pkg_container.rateio_valor_frete_maritimo(NULL,1,0); END;"),
                 std::exception);
}

// An export order of company 2 with one invoice and two containers; the
// first holds two products of the order's company and one transfer of
// company 1.
class ContainerReleasePrograms : public ::testing::Test {
protected:
    // The session is opened from db in the initialiser list, which works because db is declared
    // before it. Order, invoice, containers and products then follow from parent to child.
    ContainerReleasePrograms() : session(db.plainSession()) {
        writeParents(*session, {company(1), company(2), client(55), product(11), product(12), product(13)});
        run("INSERT INTO QUELM_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, CODIGO_EMPRESA, CODIGO_CLIENTE) VALUES (7, 2, 55)");
        run("INSERT INTO QUELM_VEN.INVOICE (ID_INVOICE, ID_ORDEM_VENDA) VALUES (70, 7)");
        run("INSERT INTO QUELM_VEN.CONTAINER (ID_CONTAINER, ID_INVOICE) VALUES (700, 70)");
        run("INSERT INTO QUELM_VEN.CONTAINER (ID_CONTAINER, ID_INVOICE) VALUES (701, 70)");
        // The values are row id, container, company, product, unit type, quantity and price. Row 1
        // has unit type P and the others U, which decides where the sales item keeps the amount.
        // Row 3 belongs to company 1 while the order belongs to company 2.
        const char* products[] = {"(1, 700, 2, 11, 'P', 1200, 4.5)", "(2, 700, 2, 12, 'U', 30, 10)",
                                  "(3, 700, 1, 13, 'U', 5, 1)"};
        for (const char* row : products)
            run(std::string("INSERT INTO QUELM_VEN.CONTAINER_PRODUTO (ID_CONTAINER_PRODUTO, ID_CONTAINER, "
                            "CODIGO_EMPRESA, SEQUENCIAL_PRODUTO, TIPO_UNIDADE, QUANTIDADE, VALOR) VALUES ") + row);
    }
    void run(const std::string& text) { session->execute(text); }
    // Flag 1 is the expedition release, which also stamps date and user on the container; flag 0
    // creates the sales order without the stamps. The invoice is fixed at 70, so a test that needs
    // another invoice calls the program itself.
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

    // Members are destroyed in reverse order, so the session is closed before the database it was
    // opened on. Swapping these two would also break the constructor.
    HostDatabase db;
    std::unique_ptr<sql::Session> session;
};

TEST_F(ContainerReleasePrograms, TheExpeditionReleaseCreatesTheSalesOrderOfTheOrdersCompany) {
    release(700, 1);
    // The program assigns the sales order number itself, so the test has to read it back from the
    // container.
    const Variant order = value("SELECT SEQUENCIAL_PEDIDO FROM QUELM_VEN.CONTAINER WHERE ID_CONTAINER = 700");
    // The number is pasted into the statements below, which would not be valid SQL without it.
    ASSERT_FALSE(order.isNull());
    // One joined value checks four columns at once: company 2 and client 55 come from export order
    // 7, and the last part is the link back to that order.
    EXPECT_EQ(value("SELECT CODIGO_EMPRESA || '/' || CODIGO_CLIENTE || '/' || SITUACAO || '/' || ID_ORDEM_VENDA "
                    "FROM QUELM_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = " + order.toString()).toString(),
              "2/55/A/7");
    // One item per product of the order's company, linked back; the transfer stays out.
    EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = " + order.toString()), 2);
    // Joining on the product as well as the item means that links crossed between the two rows
    // would bring the count below 2.
    EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.CONTAINER_PRODUTO CP, QUELM_VEN.ITEM_PEDIDO IP "
                    " WHERE IP.SEQUENCIAL_ITEM_PEDIDO = CP.SEQUENCIAL_ITEM_PEDIDO "
                    "   AND IP.SEQUENCIAL_PRODUTO = CP.SEQUENCIAL_PRODUTO AND CP.ID_CONTAINER = 700"),
              2);
    // Product 11 has unit type P, so its 1200 arrives as PESO and QUANTIDADE stays null. The price
    // is carried over unchanged.
    EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PRODUTO = 11 AND PESO = 1200 "
                    "AND QUANTIDADE IS NULL AND VALOR_UNITARIO = 4.5"),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.CONTAINER_PRODUTO WHERE ID_CONTAINER_PRODUTO = 3 "
                    "AND SEQUENCIAL_ITEM_PEDIDO IS NULL"),
              1);
    // Both dates are truncated because the time of the release cannot be known to the second.
    EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.CONTAINER WHERE ID_CONTAINER = 700 "
                    "AND TRUNC(DATA_LIBERACAO_EXPEDICAO) = TRUNC(SYSDATE) AND USUARIO_LIBERACAO_EXPEDICAO = USER"),
              1);
    // Released once only; a container of another invoice is unknown here.
    EXPECT_THROW(release(700, 1), EDatabaseError);
    // The refused second release must not leave another sales order behind.
    EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.PEDIDO"), 1);
    // Container 701 has not been released yet, so the refusal can only come from the invoice
    // number. That also leaves it free for the release below.
    EXPECT_THROW(session->execute("BEGIN quelm_ven.pkg_container.liberar_expedicao_faturamento(71, 701, 1); END;"),
                 EDatabaseError);

    // The invoicing release: a sales order without the expedition stamps.
    release(701, 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.CONTAINER WHERE ID_CONTAINER = 701 "
                    "AND SEQUENCIAL_PEDIDO IS NOT NULL AND DATA_LIBERACAO_EXPEDICAO IS NULL "
                    "AND USUARIO_LIBERACAO_EXPEDICAO IS NULL"),
              1);
    // One sales order per released container, even though both belong to the same invoice.
    EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.PEDIDO"), 2);
}

// Each obstacle is put in place, tried and removed before the next one, so every refusal has a
// single cause. The two undos that succeed differ in whether an invoice still names the sales
// order.
TEST_F(ContainerReleasePrograms, TheUndoRemovesTheSalesOrderUntilLotsArePickedOrItIsInvoiced) {
    release(700, 1);
    // Queries the container again on each call, so the same expression shows the link before and
    // after an undo.
    auto salesOrder = [&] {
        return value("SELECT SEQUENCIAL_PEDIDO FROM QUELM_VEN.CONTAINER WHERE ID_CONTAINER = 700");
    };
    // Kept as text because a successful undo empties the container's column, and the number is
    // needed afterwards to look for the sales order.
    const std::string order = salesOrder().toString();
    // A lot picked: refused, nothing removed.
    run("INSERT INTO QUELM_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO) "
        "SELECT 1, MIN(SEQUENCIAL_ITEM_PEDIDO) FROM QUELM_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = " + order);
    EXPECT_THROW(undo(700), EDatabaseError);
    EXPECT_EQ(salesOrder().toString(), order);
    // Without this the next refusal could still be due to the picked lot and would prove nothing
    // about the invoice.
    run("DELETE FROM QUELM_VEN.ITEM_PEDIDO_LOTE");
    // An output invoice: refused; once cancelled it no longer counts.
    run("INSERT INTO QUELM_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, SEQUENCIAL_PEDIDO) "
        "VALUES (1, 2, 501, " +
        order + ")");
    // The output invoice was inserted without a SITUACAO, and in that state it blocks the undo.
    // Setting it to C below is what lifts the block.
    EXPECT_THROW(undo(700), EDatabaseError);
    EXPECT_EQ(salesOrder().toString(), order);
    run("UPDATE QUELM_MAT.NOTA_SAIDA SET SITUACAO = 'C'");

    undo(700);
    EXPECT_TRUE(salesOrder().isNull());
    // The sales order stays only for the cancelled invoice that names it.
    EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.PEDIDO"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = " + order), 1);
    // The items are removed even though their sales order remains, so what the cancelled invoice
    // names is an order without items.
    EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.ITEM_PEDIDO"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.CONTAINER_PRODUTO WHERE SEQUENCIAL_ITEM_PEDIDO IS NOT NULL"), 0);
    // The release above used flag 1, so both stamps had been set and the undo has to clear them as
    // well.
    EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.CONTAINER WHERE DATA_LIBERACAO_EXPEDICAO IS NOT NULL "
                    "OR USUARIO_LIBERACAO_EXPEDICAO IS NOT NULL"),
              0);
    // Released again after the undo; without an invoice the undo takes the
    // sales order with it.
    release(700, 0);
    // Read before the undo for the same reason as the first number. No output invoice names this
    // sales order, so the whole order can go.
    const std::string again = salesOrder().toString();
    EXPECT_NE(again, "");
    undo(700);
    EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = " + again), 0);
}

// Container 800 of invoice 80, released with sales order 950 and invoiced:
// everything a container can hold filled in, one product row of its sales
// order and one of an earlier one, two shipping marks, a certificate, an
// entry note and a shipping criterion. Invoices 81 and 82 are empty.
class ContainerCopyProgram : public ::testing::Test {
protected:
    // Sales order 950 is the one the container was released with and 940 is the earlier one. Item
    // 9501 belongs to 950 and is what the first product row links to.
    ContainerCopyProgram() : session(db.plainSession()) {
        writeParents(*session,
                     {company(1), company(2), product(11), product(12), salesOrder(940, 2), salesOrder(950, 2),
                      {"QUELM_VEN.ITEM_PEDIDO",
                       {{"SEQUENCIAL_ITEM_PEDIDO", Variant(9501)}, {"SEQUENCIAL_PEDIDO", Variant(950)},
                        {"SEQUENCIAL_PRODUTO", Variant(11)}}},
                      {"QUELM_VEN.ARMAZEM_EXPORTACAO", {{"ID_ARMAZEM_EXPORTACAO", Variant(2)}, {"NOME", Variant("ARMAZEM")}}},
                      {"QUELM_VEN.TRANSPORTADORA", {{"SEQUENCIAL_TRANSPORTADORA", Variant(3)}, {"RAZAO_SOCIAL", Variant("TRANSPORTADORA")}}},
                      {"QUELM_MAT.NOTA_ENTRADA", {{"SEQUENCIAL_NOTA_ENTRADA", Variant(7)}}}});
        run("INSERT INTO QUELM_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, CODIGO_EMPRESA) VALUES (8, 1)");
        // 80 holds the source, 81 receives the successful copies and 82 is kept for the copy that
        // fails halfway, whose trigger counts the containers of that invoice from zero.
        for (int invoice : {80, 81, 82})
            run("INSERT INTO QUELM_VEN.INVOICE (ID_INVOICE, ID_ORDEM_VENDA) VALUES (" + std::to_string(invoice) +
                ", 8)");
        // Every column the tests look at gets a value here. One left null would read the same
        // whether or not the copy took it, so a new container column needs a value here before its
        // handling can be tested.
        run("INSERT INTO QUELM_VEN.CONTAINER (ID_CONTAINER, ID_INVOICE, NUMERO_CONTAINER, DATA_CARREGAMENTO, LACRE, "
            "LACRE_SIF, NUMERO_SD, NUMERO_RE, NUMERO_RIEX, SD_RE_DIFERENTE_INVOICE, DATA_TAXA_CAMBIO, "
            "VALOR_TAXA_CAMBIO, CAMBIO, VALOR_PREVISTO, VALOR_ADIANTAMENTO, DATA_ADIANTAMENTO, "
            "SEQUENCIAL_TITULO_ADIANTAMENTO, SEQUENCIAL_PEDIDO, DATA_LIBERACAO_EXPEDICAO, "
            "USUARIO_LIBERACAO_EXPEDICAO, OBSERVACAO_EXPEDICAO, VALOR_FRETE, TIPO_ESTUFAGEM, ID_ARMAZEM_EXPORTACAO, "
            "SEQUENCIAL_NOTA_REMESSA, SEQUENCIAL_TRANSPORTADORA, PLACA_VEICULO, CERTIFICADO_SANITARIO1, "
            "DATA_SAIDA_ARMAZEM, FRETE_COMPANHIA, TITULO_PAGAR_FRETE, SITUACAO, MARCA, DATA_PRODUCAO, VALOR_SEGURO, "
            "EXPORTACAO_INDIRETA, CODIGO_FORNECEDOR_IND) VALUES (800, 80, 'MSKU 100200-3', DATE '2026-03-02', "
            "'L-1', 'S-1', 'SD-1', 'RE-1', 'RX-1', 1, DATE '2026-03-01', 5.1, 'N', 1500, 900, DATE '2026-03-03', "
            "31, 950, DATE '2026-03-04', 'JOAO', 'FRAGIL', 80, 'T', 2, 51, 3, 'ABC1D23', 'SIF-1', "
            "DATE '2026-03-05', 2850, 32, 'F', 'VALE VERDE', DATE '2026-02-20', 45, 1, 501)");
        // This row names sales order 950, the same as the container, and is therefore the one that
        // is copied. It has shipped figures, an item link and registrations so that their absence
        // in the copy can be seen.
        run("INSERT INTO QUELM_VEN.CONTAINER_PRODUTO (ID_CONTAINER_PRODUTO, ID_CONTAINER, CODIGO_EMPRESA, "
            "SEQUENCIA_EMBARQUE, SEQUENCIAL_PRODUTO, TIPO_UNIDADE, QUANTIDADE, VALOR, VALOR_UNITARIO_FOB, VALOR_FRETE, "
            "PERMITE_CARREGAR_PRODUCAO_DIA, DESATIVAR_CONTRATO, DESATIVAR_TOLERANCIA_EXPEDICAO, "
            "VALOR_DESCONTO_TRANSFERENCIA, QUANTIDADE_EXPEDIDO, PESO_EXPEDIDO, PESO_BRUTO_EXPEDIDO, LOCAL_EXPEDICAO, "
            "DESCRICAO_CLIENTE, NUMERO_RE, DRAWBACK, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO) VALUES "
            "(1, 800, 2, 1, 11, 'P', 1200, 4.5, 4.25, 0.5, 1, 1, 0, 0.2, 50, 1190.5, 1240, 'A', 'BEEF', 'RE-7', "
            "'DB-7', 9501, 950)");
        // Names sales order 940, not the container's 950, so the copies must not include it.
        run("INSERT INTO QUELM_VEN.CONTAINER_PRODUTO (ID_CONTAINER_PRODUTO, ID_CONTAINER, CODIGO_EMPRESA, "
            "SEQUENCIAL_PRODUTO, QUANTIDADE, SEQUENCIAL_PEDIDO) VALUES (2, 800, 2, 12, 30, 940)");
        run("INSERT INTO QUELM_VEN.CONTAINER_SHIPING (ID_CONTAINER_SHIPING, ID_CONTAINER, SHIPING_MARK) "
            "VALUES (1, 800, 'HUAXIN / QINGDAO')");
        run("INSERT INTO QUELM_VEN.CONTAINER_SHIPING (ID_CONTAINER_SHIPING, ID_CONTAINER, SHIPING_MARK) "
            "VALUES (2, 800, 'PRODUCT OF BRAZIL')");
        run("INSERT INTO QUELM_VEN.CONTAINER_CERTIFICADO (ID_CONTAINER_CERTIFICADO, ID_CONTAINER, TIPO, NUMERO) "
            "VALUES (1, 800, 'SA', 'SIF-1')");
        run("INSERT INTO QUELM_VEN.CONTAINER_EXPORT_INDIRETA (ID_CONTAINER_EXPORT_INDIRETA, ID_CONTAINER, "
            "SEQUENCIAL_NOTA_ENTRADA) VALUES (1, 800, 7)");
        run("INSERT INTO QUELM_VEN.CRITERIO_EXPEDICAO_CONTAINER (ID_CRITERIO_EXP_CONTAINER, ID_CONTAINER_PRODUTO, "
            "ID_CONTAINER, CODIGO_EMPRESA, SEQUENCIAL_PRODUTO, QUANTIDADE) VALUES (1, 1, 800, 2, 11, 100)");
        // New ids come after the stored ones.
        for (const char* sequence : {"QUELM_VEN.SQ_CONTAINER", "QUELM_VEN.SQ_CONTAINER_PRODUTO",
                                     "QUELM_VEN.SQ_CONTAINER_SHIPING"})
            while (value(std::string("SELECT ") + sequence + ".NEXTVAL FROM DUAL").toInt64() < 1000) {
            }
    }
    void run(const std::string& text) { session->execute(text); }
    // Takes Variants rather than integers so that the tests can pass null and a fractional
    // quantity.
    void copy(const Variant& container, const Variant& invoice, const Variant& quantity) {
        session->execute("BEGIN quelm_ven.pkg_container.copiar(:c, :i, :q); END;",
                         {{"c", container}, {"i", invoice}, {"q", quantity}});
    }
    Variant value(const std::string& text) { return scalar(*session, text); }
    int count(const std::string& text) { return static_cast<int>(value(text).toInt64()); }
    // Every row of the statement, columns joined by ":", rows ended by ";".
    std::string rows(const std::string& text) {
        // Unlike the shared helper of the same name, which gives nested vectors, this one builds a
        // single text. A whole result can then be compared with one literal.
        auto statement = session->prepare(text);
        statement->execute();
        std::string out;
        while (statement->next()) {
            // The separator goes before every column but the first. A null column adds no text, so
            // it shows as nothing between its separators, and decimals appear with a comma, as in
            // 4,5.
            for (int i = 0; i < statement->columnCount(); ++i) out += (i ? ":" : "") + statement->value(i).toString();
            out += ";";
        }
        return out;
    }
    // Adds up the three tables a copy writes to, so a leftover row in any of them changes the
    // figure. The fixture starts at 1 container + 2 products + 2 marks = 5.
    int storedRows() {
        return count("SELECT (SELECT COUNT(*) FROM QUELM_VEN.CONTAINER) + (SELECT COUNT(*) FROM "
                     "QUELM_VEN.CONTAINER_PRODUTO) + (SELECT COUNT(*) FROM QUELM_VEN.CONTAINER_SHIPING) FROM DUAL");
    }

    HostDatabase db;
    std::unique_ptr<sql::Session> session;
};

// The checks with DISTINCT expect a single row for three containers, so they also prove the copies
// equal to each other. Values that must be absent are joined into one text or turned into a sum,
// where a single leftover shows. VALOR_ADIANTAMENTO and SD_RE_DIFERENTE_INVOICE become 0 rather
// than null, from 900 and 1 in the source.
TEST_F(ContainerCopyProgram, EachCopyIsANewContainerOfTheSameLoadAndTerms) {
    copy(Variant(800), Variant(81), Variant(3));
    // The constructor drew from the sequences until they reached 1000, so the first copy gets
    // 1001. The exact ids expected further down rest on this.
    EXPECT_EQ(rows("SELECT ID_CONTAINER FROM QUELM_VEN.CONTAINER WHERE ID_INVOICE = 81 ORDER BY 1"),
              "1001;1002;1003;");
    // What describes the load and its terms is kept ...
    EXPECT_EQ(rows("SELECT DISTINCT TIPO_ESTUFAGEM, ID_ARMAZEM_EXPORTACAO, SEQUENCIAL_TRANSPORTADORA, "
                   "TO_CHAR(DATA_TAXA_CAMBIO, 'DD/MM/YYYY'), VALOR_TAXA_CAMBIO, CAMBIO, VALOR_PREVISTO, "
                   "OBSERVACAO_EXPEDICAO, VALOR_FRETE, FRETE_COMPANHIA, VALOR_SEGURO, EXPORTACAO_INDIRETA, "
                   "CODIGO_FORNECEDOR_IND, MARCA, TO_CHAR(DATA_PRODUCAO, 'DD/MM/YYYY') "
                   "FROM QUELM_VEN.CONTAINER WHERE ID_INVOICE = 81"),
              "T:2:3:01/03/2026:5,1:N:1500:FRAGIL:80:2850:45:1:501:VALE VERDE:20/02/2026;");
    // ... what belongs to one physical container or has happened to it is not.
    EXPECT_EQ(rows("SELECT DISTINCT NUMERO_CONTAINER || LACRE || LACRE_SIF || PLACA_VEICULO || NUMERO_SD || "
                   "NUMERO_RE || NUMERO_RIEX || USUARIO_LIBERACAO_EXPEDICAO || SITUACAO || CERTIFICADO_SANITARIO1, "
                   "NVL2(DATA_CARREGAMENTO, 1, 0) + NVL2(DATA_SAIDA_ARMAZEM, 1, 0) + "
                   "NVL2(DATA_LIBERACAO_EXPEDICAO, 1, 0) + NVL2(DATA_ADIANTAMENTO, 1, 0), NVL(SEQUENCIAL_PEDIDO, 0) + NVL(SEQUENCIAL_TITULO_ADIANTAMENTO, 0) + "
                   "NVL(TITULO_PAGAR_FRETE, 0) + NVL(SEQUENCIAL_NOTA_REMESSA, 0), VALOR_ADIANTAMENTO, "
                   "SD_RE_DIFERENTE_INVOICE FROM QUELM_VEN.CONTAINER WHERE ID_INVOICE = 81"),
              ":0:0:0:0;");
    // Each copy carries the row of the sales order with a new id, without
    // shipped figures, links or registrations; and both shipping marks.
    EXPECT_EQ(rows("SELECT ID_CONTAINER, ID_CONTAINER_PRODUTO, CODIGO_EMPRESA, SEQUENCIA_EMBARQUE, "
                   "SEQUENCIAL_PRODUTO, TIPO_UNIDADE, QUANTIDADE, VALOR, VALOR_UNITARIO_FOB, VALOR_FRETE, "
                   "PERMITE_CARREGAR_PRODUCAO_DIA, DESATIVAR_CONTRATO, DESATIVAR_TOLERANCIA_EXPEDICAO, "
                   "VALOR_DESCONTO_TRANSFERENCIA, LOCAL_EXPEDICAO, DESCRICAO_CLIENTE, "
                   "QUANTIDADE_EXPEDIDO || PESO_EXPEDIDO || PESO_BRUTO_EXPEDIDO || NUMERO_RE || DRAWBACK || "
                   "SEQUENCIAL_ITEM_PEDIDO || SEQUENCIAL_PEDIDO "
                   "FROM QUELM_VEN.CONTAINER_PRODUTO WHERE ID_CONTAINER >= 1000 ORDER BY 1"),
              "1001:1001:2:1:11:P:1200:4,5:4,25:0,5:1:1:0:0,2:A:BEEF:;"
              "1002:1002:2:1:11:P:1200:4,5:4,25:0,5:1:1:0:0,2:A:BEEF:;"
              "1003:1003:2:1:11:P:1200:4,5:4,25:0,5:1:1:0:0,2:A:BEEF:;");
    // Ordering by the new ids shows that the marks are copied in the order they have in the
    // source.
    EXPECT_EQ(rows("SELECT ID_CONTAINER, SHIPING_MARK FROM QUELM_VEN.CONTAINER_SHIPING WHERE ID_CONTAINER = 1002 "
                   "ORDER BY ID_CONTAINER_SHIPING"),
              "1002:HUAXIN / QINGDAO;1002:PRODUCT OF BRAZIL;");
    // Two marks of the source plus two for each of three copies make 8, all with ids of their own.
    EXPECT_EQ(count("SELECT COUNT(DISTINCT ID_CONTAINER_SHIPING) FROM QUELM_VEN.CONTAINER_SHIPING"), 8);
    // The fixture gave the source one row in each of these tables, so a copy that carried them
    // over would be noticed.
    for (const char* table : {"QUELM_VEN.CONTAINER_CERTIFICADO", "QUELM_VEN.CONTAINER_EXPORT_INDIRETA",
                              "QUELM_VEN.CRITERIO_EXPEDICAO_CONTAINER"})
        EXPECT_EQ(count(std::string("SELECT COUNT(*) FROM ") + table + " WHERE ID_CONTAINER <> 800"), 0) << table;
    // The source is untouched; its own invoice may take a copy too.
    EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.CONTAINER_PRODUTO WHERE ID_CONTAINER = 800"), 2);
    copy(Variant(800), Variant(80), Variant(1));
    // 1004 follows the three earlier copies, and the source keeps its own id beside it.
    EXPECT_EQ(rows("SELECT ID_CONTAINER FROM QUELM_VEN.CONTAINER WHERE ID_INVOICE = 80 ORDER BY 1"), "800;1004;");
}

// A refused or failing copy writes nothing at all.
TEST_F(ContainerCopyProgram, ACopyIsWrittenWholeOrNotAtAll) {
    // Taken once before all attempts, so every check below compares with the untouched fixture.
    const int before = storedRows();
    // Each case has one wrong argument, so the code tells which check refused it: 20010 for a
    // quantity that is zero, fractional or null, 20011 for an unknown container, 20012 for an
    // unknown or null invoice.
    const struct {
        Variant container, invoice, quantity;
        int code;
    } refused[] = {
        {Variant(800), Variant(81), Variant(0), 20010},     {Variant(800), Variant(81), Variant(2.5), 20010},
        {Variant(800), Variant(81), Variant::null(), 20010}, {Variant(899), Variant(81), Variant(1), 20011},
        {Variant(800), Variant(89), Variant(1), 20012},     {Variant(800), Variant::null(), Variant(1), 20012},
    };
    for (const auto& c : refused) {
        // EXPECT_THROW would check just the type of the exception, and all these refusals share
        // it. The code has to be read from the caught error.
        try {
            copy(c.container, c.invoice, c.quantity);
            ADD_FAILURE() << "copy accepted: " << c.quantity.toString();
        } catch (const EDatabaseError& error) {
            EXPECT_EQ(error.code(), c.code) << error.what();
        }
    }
    EXPECT_EQ(storedRows(), before);
    // The third copy fails while it is written: the first two go too.
    ASSERT_EQ(sqlite3_exec(session->impl().db,
                           "CREATE TEMP TRIGGER falha_copia BEFORE INSERT ON main.\"QUELM_VEN.CONTAINER\" "
                           "WHEN (SELECT COUNT(*) FROM main.\"QUELM_VEN.CONTAINER\" WHERE ID_INVOICE = 82) >= 2 "
                           "BEGIN SELECT RAISE(ABORT, 'falha simulada'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // The trigger counts the containers already stored for invoice 82. The first two inserts find
    // 0 and 1 and pass, the third finds 2 and is aborted, so two complete copies exist when the
    // error is raised.
    EXPECT_THROW(copy(Variant(800), Variant(82), Variant(3)), EDatabaseError);
    EXPECT_EQ(storedRows(), before);
    // Checks the invoice on its own as well, since the sum above does not show where a row
    // belongs.
    EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.CONTAINER WHERE ID_INVOICE = 82"), 0);
}

// Title 1 has two payments, title 2 has none and title 3 does not exist, which gives the three
// kinds of answer: a sum, zero and null.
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
    // Asks for a real zero, because the conversion to double above does not show whether the value
    // was null. This is what sets an unpaid title apart from an unknown one.
    EXPECT_FALSE(paid(Variant(2)).isNull());
    EXPECT_TRUE(paid(Variant(3)).isNull());
    EXPECT_TRUE(paid(Variant::null()).isNull());
}

}  // namespace
}  // namespace quelm::host
