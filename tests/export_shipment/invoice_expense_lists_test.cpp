// An export invoice's share of the costs of the incoming invoices linked to
// it (the host's apportionment program), and the editor's lists of actual
// expenses and of the expense summary built on it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "export_shipment/invoice_editor_statements.h"
#include "support/host_database.h"

namespace quelm::export_shipment {
namespace {

using namespace quelm::testing_support;
using Rows = std::vector<std::vector<std::string>>;

// Incoming invoice 1 (number 7001) served export invoices 10 and 20 and cost
// 100 + 200 on account 500 and 50 on account 501; incoming invoice 2 (7002)
// served invoice 10 alone and cost 80 on account 500. Invoice 10 expects 100
// on account 500 and 40 on account 502.
class InvoiceExpenses : public ::testing::Test {
protected:
    // The rows are picked so that each rule of the apportionment and of the summary has a case:
    // two cost rows on one account to be added up, one incoming invoice with two export invoices
    // and one with a single one, account 501 with a cost but no forecast, and account 502 with a
    // forecast but no cost. Changing an amount or a link here changes the expected figures of both
    // tests.
    void SetUp() override {
        session_ = db_.plainSession();
        // Parents come before the rows that name them: company and supplier first, then order,
        // export invoices and accounts, then the incoming invoices, and last their links, costs
        // and forecasts.
        const char* statements[] = {
            "INSERT INTO QUELM_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'ALFA')",
            "INSERT INTO QUELM_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL) VALUES (301, 'DESPACHOS SANTOS')",
            // The export invoices of an order.
            "INSERT INTO QUELM_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, CODIGO_EMPRESA) VALUES (1, 1)",
            "INSERT INTO QUELM_VEN.INVOICE (ID_INVOICE, ID_ORDEM_VENDA) VALUES (10, 1)",
            "INSERT INTO QUELM_VEN.INVOICE (ID_INVOICE, ID_ORDEM_VENDA) VALUES (20, 1)",
            "INSERT INTO QUELM_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO) "
            "VALUES (500, 1, 41, 'FRETE')",
            "INSERT INTO QUELM_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO) "
            "VALUES (501, 1, 42, 'ARMAZENAGEM')",
            "INSERT INTO QUELM_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO) "
            "VALUES (502, 1, 43, 'SEGURO')",
            "INSERT INTO QUELM_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, DATA_ENTRADA, "
            "CODIGO_FORNECEDOR) VALUES (1, 1, 7001, TO_DATE('05/03/2026', 'DD/MM/YYYY'), 301)",
            "INSERT INTO QUELM_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, DATA_ENTRADA, "
            "CODIGO_FORNECEDOR) VALUES (2, 1, 7002, TO_DATE('06/03/2026', 'DD/MM/YYYY'), 301)",
            "INSERT INTO QUELM_MAT.NOTA_ENTRADA_INVOICE (SEQUENCIAL_NOTA_ENTRADA, ID_INVOICE) VALUES (1, 10)",
            "INSERT INTO QUELM_MAT.NOTA_ENTRADA_INVOICE (SEQUENCIAL_NOTA_ENTRADA, ID_INVOICE) VALUES (1, 20)",
            "INSERT INTO QUELM_MAT.NOTA_ENTRADA_INVOICE (SEQUENCIAL_NOTA_ENTRADA, ID_INVOICE) VALUES (2, 10)",
            "INSERT INTO QUELM_MAT.NOTA_ENTRADA_CUSTO (ID_NOTA_ENTRADA_CUSTO, SEQUENCIAL_NOTA_ENTRADA, "
            "CODIGO_CONTA_CONTABIL, VALOR) VALUES (1, 1, 500, 100)",
            "INSERT INTO QUELM_MAT.NOTA_ENTRADA_CUSTO (ID_NOTA_ENTRADA_CUSTO, SEQUENCIAL_NOTA_ENTRADA, "
            "CODIGO_CONTA_CONTABIL, VALOR) VALUES (2, 1, 500, 200)",
            "INSERT INTO QUELM_MAT.NOTA_ENTRADA_CUSTO (ID_NOTA_ENTRADA_CUSTO, SEQUENCIAL_NOTA_ENTRADA, "
            "CODIGO_CONTA_CONTABIL, VALOR) VALUES (3, 1, 501, 50)",
            "INSERT INTO QUELM_MAT.NOTA_ENTRADA_CUSTO (ID_NOTA_ENTRADA_CUSTO, SEQUENCIAL_NOTA_ENTRADA, "
            "CODIGO_CONTA_CONTABIL, VALOR) VALUES (4, 2, 500, 80)",
            "INSERT INTO QUELM_VEN.INVOICE_DESPESA_PREVISAO (ID_INVOICE_DESPESA_PREVISAO, ID_INVOICE, "
            "CODIGO_EMPRESA, CODIGO_CONTA_CONTABIL, VALOR) VALUES (1, 10, 1, 500, 100)",
            "INSERT INTO QUELM_VEN.INVOICE_DESPESA_PREVISAO (ID_INVOICE_DESPESA_PREVISAO, ID_INVOICE, "
            "CODIGO_EMPRESA, CODIGO_CONTA_CONTABIL, VALOR) VALUES (2, 10, 1, 502, 40)",
        };
        // The array's order is the order of execution, so a new row belongs below those it refers
        // to.
        for (const char* statement : statements) session_->execute(statement);
    }
    HostDatabase db_;
    // Declared after db_, so it is destroyed first and the session ends before the database it
    // came from.
    std::unique_ptr<sql::Session> session_;
};

// The share is the sum of the incoming invoice's costs on the account divided by the number of
// export invoices linked to it: (100 + 200) / 2 = 150, and 50 / 2 = 25 on account 501.
TEST_F(InvoiceExpenses, AnIncomingInvoicesCostOnAnAccountIsSharedEquallyByTheInvoicesItServed) {
    struct Case {
        // Pasted unchanged between the call's parentheses, so it must be valid SQL; this also lets
        // a case pass NULL.
        const char* arguments;  // export invoice, account, incoming invoice
        // The result as text; "<null>" stands for an SQL null, which is a different outcome from a
        // share of 0.
        const char* share;
    };
    const Case cases[] = {
        {"10, 500, 1", "150"},   // 300 between two invoices
        {"20, 500, 1", "150"},
        {"10, 501, 1", "25"},
        {"10, 500, 2", "80"},    // served invoice 10 alone
        {"10, 502, 1", "<null>"},  // no cost on that account
        {"30, 500, 1", "<null>"},  // not linked to that invoice
        {"10, NULL, 1", "<null>"},
    };
    for (const Case& c : cases) {
        // Selecting from DUAL gives exactly one row, so a missing share shows as a null value and
        // not as an empty result.
        const Rows share = rows(*session_, std::string("SELECT QUELM_VEN.PKG_INVOICE.RATEIO_DESPESAS_INVOICE(") +
                                               c.arguments + ") FROM DUAL");
        // A mismatch doesn't stop the loop, so the arguments are printed to tell which case
        // failed.
        EXPECT_EQ(share, (Rows{{c.share}})) << c.arguments;
    }
}

// Both costs of invoice 7001 on account 500 appear as one line of 150. The summary adds up the
// lines of an account and takes expected minus actual: 150 + 80 = 230, and 100 - 230 = -130, so
// overspending is negative. An account with only a forecast or only a cost still gets a row, with
// 0 on the other side.
TEST_F(InvoiceExpenses, TheActualExpensesListEachIncomingInvoicePerAccountAndTheSummaryComparesThem) {
    // Row order counts in this comparison: by account, then by incoming invoice. The parentheses
    // around Rows keep the macro from splitting its argument at the commas inside the braces.
    EXPECT_EQ(rows(*session_, ExpenseNotesSql(), {{"id_invoice", Variant(10)}}),
              (Rows{{"1", "7001", "1", "05/03/2026", "DESPACHOS SANTOS", "150", "500 - FRETE", "500"},
                    {"1", "7002", "2", "06/03/2026", "DESPACHOS SANTOS", "80", "500 - FRETE", "500"},
                    {"1", "7001", "1", "05/03/2026", "DESPACHOS SANTOS", "25", "501 - ARMAZENAGEM", "501"}}));
    // Account, expected, actual, difference.
    EXPECT_EQ(rows(*session_, ExpenseSummarySql(), {{"ID_INVOICE", Variant(10)}}),
              (Rows{{"500", "500 - FRETE", "100", "230", "-130"},
                    {"501", "501 - ARMAZENAGEM", "0", "25", "-25"},
                    {"502", "502 - SEGURO", "40", "0", "40"}}));
    // Invoice 30 has no linked incoming invoice, so the list is empty, while the function above
    // answers null for it.
    EXPECT_EQ(rows(*session_, ExpenseNotesSql(), {{"id_invoice", Variant(30)}}), Rows{});
}

}  // namespace
}  // namespace quelm::export_shipment
