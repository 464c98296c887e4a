// The balances of QUELM_FIN.PKG_MOVIMENTO_CONTRATO_CAMBIO on a small fixture:
// one contract of 1000, one without movements, one invoice worth 1500 with
// an advance and two applications.
#include <gtest/gtest.h>

#include "support/host_database.h"
#include "support/parent_rows.h"

namespace quelm::host {
namespace {

using namespace quelm::testing_support;

class ExchangeBalances : public ::testing::Test {
protected:
    void SetUp() override {
        session_ = db_.plainSession();
        sql::Session& s = *session_;
        writeParents(s, {company(1), exportOrder(1, 1), product(1), product(2)});
        s.execute("INSERT INTO QUELM_FIN.CONTRATO_CAMBIO (ID_CONTRATO_CAMBIO, NUMERO_CONTRATO, CODIGO_EMPRESA, OPERACAO, "
                  "MOEDA, VALOR_CAMBIO, VALOR_CONTRATO) VALUES (1, 'C-1', 1, 'C', 2, 5.1, 1000)");
        s.execute("INSERT INTO QUELM_FIN.CONTRATO_CAMBIO (ID_CONTRATO_CAMBIO, NUMERO_CONTRATO, CODIGO_EMPRESA, OPERACAO, "
                  "MOEDA, VALOR_CAMBIO, VALOR_CONTRATO) VALUES (2, 'C-2', 1, 'P', 2, 5.2, 750.5)");
        s.execute("INSERT INTO QUELM_VEN.INVOICE (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA) VALUES (10, 'INV-10', 1)");
        s.execute("INSERT INTO QUELM_VEN.INVOICE (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA) VALUES (11, 'INV-11', 1)");
        s.execute("INSERT INTO QUELM_VEN.CONTAINER (ID_CONTAINER, ID_INVOICE) VALUES (100, 10)");
        s.execute("INSERT INTO QUELM_VEN.CONTAINER (ID_CONTAINER, ID_INVOICE) VALUES (101, 10)");
        // 10 x 100 + 2 x 250 (by weight: 2.009 shipped reads 2.00) = 1500.
        s.execute("INSERT INTO QUELM_VEN.CONTAINER_PRODUTO (ID_CONTAINER_PRODUTO, ID_CONTAINER, CODIGO_EMPRESA, "
                  "SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR) VALUES (1, 100, 1, 1, 10, 100)");
        s.execute("INSERT INTO QUELM_VEN.CONTAINER_PRODUTO (ID_CONTAINER_PRODUTO, ID_CONTAINER, CODIGO_EMPRESA, "
                  "SEQUENCIAL_PRODUTO, TIPO_UNIDADE, QUANTIDADE, PESO_EXPEDIDO, VALOR) VALUES (2, 101, 1, 2, 'P', 3, 2.009, 250)");
        movement(1, 1, "01/03/2026", 300, 1);  // advance
        movement(2, 1, "10/03/2026", 200, 0);  // application
        movement(3, 1, "20/03/2026", 100, 0);  // application
    }

    void movement(int id, int contract, const char* day, double value, int advance) {
        session_->execute("INSERT INTO QUELM_FIN.MOVIMENTO_CONTRATO_CAMBIO (ID_MOVIMENTO_CONTRATO_CAMBIO, "
                          "ID_CONTRATO_CAMBIO, ID_INVOICE, CODIGO_EMPRESA, DATA_MOVIMENTO, VALOR, ADIANTAMENTO) "
                          "VALUES (:ID, :C, 10, 1, TO_DATE(:D, 'DD/MM/YYYY'), :V, :A)",
                          {{"ID", Variant(id)}, {"C", Variant(contract)}, {"D", Variant(day)}, {"V", Variant(value)},
                           {"A", Variant(advance)}});
    }

    struct Case {
        const char* call;
        const char* expected;  // "" for Null
    };
    template <size_t N>
    void expectCalls(const Case (&cases)[N]) {
        for (const Case& c : cases) {
            const Variant value = call(c.call);
            if (*c.expected == 0) {
                EXPECT_TRUE(value.isNull()) << c.call;
            } else {
                EXPECT_DOUBLE_EQ(value.toDouble(), std::stod(c.expected)) << c.call;
            }
        }
    }

    Variant call(const std::string& expression, const std::map<std::string, Variant>& params = {}) {
        return scalar(*session_, "SELECT QUELM_FIN.PKG_MOVIMENTO_CONTRATO_CAMBIO." + expression + " FROM DUAL", params);
    }

    HostDatabase db_;
    std::unique_ptr<sql::Session> session_;
};

TEST_F(ExchangeBalances, ContractBalanceLeavesTheGivenMovementOut) {
    const Case cases[] = {
        {"RETORNA_SALDO_CONTRATO(NULL, 1)", "400"},   // 1000 - 300 - 200 - 100
        {"RETORNA_SALDO_CONTRATO(0, 1)", "400"},      // a new movement's id counts nothing
        {"RETORNA_SALDO_CONTRATO(2, 1)", "600"},      // the movement being changed left out
        {"RETORNA_SALDO_CONTRATO(1, 2)", "750.5"},    // a contract without movements
        {"RETORNA_SALDO_CONTRATO(NULL, 99)", ""},     // no such contract
        {"RETORNA_SALDO_CONTRATO(NULL, NULL)", ""},
    };
    expectCalls(cases);
}

TEST_F(ExchangeBalances, InvoiceBalancesCountAdvancesAndApplicationsByTheirRules) {
    const Case cases[] = {
        // Financial: every movement bound up to the day (its time does not count).
        {"RETORNA_SALDO_INVOICE_FINANC(NULL, 10, TO_DATE('31/03/2026 18:00', 'DD/MM/YYYY HH24:MI'))", "900"},
        {"RETORNA_SALDO_INVOICE_FINANC(NULL, 10, TO_DATE('10/03/2026 08:00', 'DD/MM/YYYY HH24:MI'))", "1000"},
        {"RETORNA_SALDO_INVOICE_FINANC(NULL, 10, TO_DATE('28/02/2026', 'DD/MM/YYYY'))", "1500"},
        {"RETORNA_SALDO_INVOICE_FINANC(1, 10, TO_DATE('31/03/2026', 'DD/MM/YYYY'))", "1200"},
        {"RETORNA_SALDO_INVOICE_FINANC(NULL, 11, TO_DATE('31/03/2026', 'DD/MM/YYYY'))", "0"},  // no containers
        {"RETORNA_SALDO_INVOICE_FINANC(NULL, 99, TO_DATE('31/03/2026', 'DD/MM/YYYY'))", ""},
        // By operation: 'A' counts the advances only.
        {"RETORNA_SALDO_INVOICE(NULL, 10, TO_DATE('31/03/2026', 'DD/MM/YYYY'), 'C')", "900"},
        {"RETORNA_SALDO_INVOICE(3, 10, TO_DATE('31/03/2026', 'DD/MM/YYYY'), 'C')", "1000"},
        {"RETORNA_SALDO_INVOICE(NULL, 10, TO_DATE('31/03/2026', 'DD/MM/YYYY'), 'A')", "1200"},
        {"RETORNA_SALDO_INVOICE(1, 10, TO_DATE('31/03/2026', 'DD/MM/YYYY'), 'A')", "1500"},
        // Applications, whatever their date.
        {"RETORNA_SALDO_APLICACAO(10, NULL)", "1200"},
        {"RETORNA_SALDO_APLICACAO(10, 2)", "1400"},
        {"RETORNA_SALDO_APLICACAO(10, 1)", "1200"},  // an advance left out changes nothing
        {"RETORNA_SALDO_APLICACAO(99, NULL)", ""},
    };
    expectCalls(cases);
}

TEST_F(ExchangeBalances, ACreationWithoutDateOrUserIsFilledByTheDatabase) {
    session_->execute("INSERT INTO QUELM_FIN.MOVIMENTO_CONTRATO_CAMBIO (ID_MOVIMENTO_CONTRATO_CAMBIO, "
                      "ID_CONTRATO_CAMBIO, ID_INVOICE, CODIGO_EMPRESA, VALOR) VALUES (9, 2, 10, 1, 50)");
    const auto row = rows(*session_,
                          "SELECT TO_CHAR(DATA_CRIACAO, 'DD/MM/YYYY'), USUARIO_CRIACAO, TO_CHAR(SYSDATE, 'DD/MM/YYYY'), USER "
                          "  FROM QUELM_FIN.MOVIMENTO_CONTRATO_CAMBIO WHERE ID_MOVIMENTO_CONTRATO_CAMBIO = 9");
    ASSERT_EQ(row.size(), 1u);
    EXPECT_EQ(row[0][0], row[0][2]);
    EXPECT_EQ(row[0][1], row[0][3]);
    EXPECT_NE(row[0][1], "<null>");
    // A movement without a binding date is bound on its creation day.
    EXPECT_DOUBLE_EQ(call("RETORNA_SALDO_INVOICE_FINANC(NULL, 10, SYSDATE)").toDouble(), 1500 - 600 - 50);
}

}  // namespace
}  // namespace quelm::host
