// What the order detail's pages load when they are shown (each once per
// order, "Ordens Pagamento" every time), and the two financial pages: the
// exchange contracts linked to the order's invoices with their balance, the
// financial summary, the contract-interest payables, and the payment orders
// with their movements and invoice links.
#include <map>

#include "support/module_call.h"
#include "order_finance_support.h"
#include "platform/db/data_source.h"
#include "platform/ui/keys.h"

namespace quelm::export_order::testing_support {
namespace {

// Counts how often a dataset is opened while it lives.
class OpenCounter : public db::DataObserver {
public:
    // The source is bound to the dataset before the observer listens to it. Attaching to a dataset
    // that is already open may report it as active, so the count is set to 0 last and starts from
    // there.
    explicit OpenCounter(db::Dataset& rows) {
        source_.setDataset(&rows);
        setDataSource(&source_);
        opens = 0;
    }
    // Detaches while source_ still exists. Members are destroyed before the base class, which
    // would otherwise hold a pointer to a source that is gone.
    ~OpenCounter() override { setDataSource(nullptr); }
    // A change of state is reported for closing as well, so it counts only when the dataset is
    // active afterwards. A close followed by an open adds one.
    void activeChanged() override {
        if (dataset() && dataset()->active()) ++opens;
    }
    int opens = 0;

private:
    db::DataSource source_;
};

// Adds to the shared order fixture a way to visit several orders within one run of the list form,
// so that state carried from one order to the next shows up.
class FinancePages : public OrderFinanceTest {
protected:
    // Opens the orders on the given list rows one after the other in the
    // same workspace (the detail form is one), running body on each.
    void withDetails(const std::vector<int>& rows, const std::function<void(TF_OrdemVendaExportacaoDetalhe&, int)>& body) {
        // Modal forms are scripted in advance: this registers what to do with the list form, and
        // nothing in it runs until callModule below shows the form.
        services().modal.expect("F_OrdemVendaExportacao", [&](ui::Form& shown) {
            auto& list = static_cast<TF_OrdemVendaExportacao&>(shown);
            for (int row : rows) {
                // Row constants count from 1 and the grid's rows from 0, hence row - 1. A row the
                // grid lacks makes at() throw instead of opening the wrong order.
                list.grdOVDBTableView1.focusRow(list.grdOVDBTableView1.rows().at(row - 1));
                // Must be registered before B_Altera is clicked, since the click shows the detail
                // form and that form needs its script by then.
                services().modal.expect("F_OrdemVendaExportacaoDetalhe", [&](ui::Form& form) {
                    auto& detail = static_cast<TF_OrdemVendaExportacaoDetalhe&>(form);
                    body(detail, row);
                    // Drops the open edit first and then the cached changes, so that nothing body
                    // left in MainTable is still waiting when the form closes.
                    detail.MainTable->cancel();
                    detail.MainTable->cancelUpdates();
                    detail.close();
                });
                list.B_Altera.click();
            }
            list.B_Sair.click();
        });
        quelm::testing_support::callModule(&Ex_F_OrdemVendaExportacao, nullptr, true);
        // A script still pending means a form was not shown and its checks did not run, so without
        // this line such a test would pass without testing anything.
        EXPECT_EQ(services().modal.pendingScripts(), 0);
    }
    static std::string text(TF_OrdemVendaExportacaoDetalhe& detail, const char* control) {
        return detail.find<ui::Label>(control).caption();
    }
};

// Walks all seven pages three times for two orders in a row. The second order shows that the
// "already loaded" state belongs to the order and not to the workspace.
TEST_F(FinancePages, EachPageLoadsItsListsOnceForTheOrderAndThePaymentOrdersEveryTime) {
    // Orders 1 and 4 pass the rules of the post that "Produtos" makes.
    execute("UPDATE QUELM_VEN.ORDEM_VENDA SET ID_INCOTERMS = 1, CODIGO_COMPRADOR = 20 WHERE ID_ORDEM_VENDA IN (1, 4)");
    execute("UPDATE QUELM_VEN.PARAMETRO_EXPORTACAO SET UTILIZA_PROFORMA = 0 WHERE CODIGO_EMPRESA = 1");
    execute("DELETE FROM QUELM_VEN.ITEM_DISTRIBUICAO_PRODUCAO WHERE ID_ORDEM_VENDA = 1 AND CODIGO_EMPRESA = 1");
    execute("INSERT INTO QUELM_VEN.ORDEM_VENDA_LINHA_PRODUCAO (ID_ORDEM_VENDA_LINHA_PRODUCAO, ID_ORDEM_VENDA, "
            "CODIGO_EMPRESA) VALUES (9004, 4, 2)");
    withDetails({kOrder1Row, kOrder4Row}, [&](TF_OrdemVendaExportacaoDetalhe& detail, int row) {
        // The lists each page loads the first time it is shown for the order.
        const std::vector<std::pair<ui::TabSheet*, std::vector<db::Query*>>> pages = {
            {&detail.TabProdutos, {&detail.Q_Produto, &detail.Q_Anexos}},
            {&detail.TabLinhaProducao, {&detail.Q_OrdemLinhaOP, &detail.Q_EtqOv}},
            {&detail.TabInvoices, {&detail.Q_Invoice, &detail.Q_Container, &detail.Q_ContainerProduto}},
            {&detail.TabFinanceiro,
             {&detail.Q_Desconto, &detail.Q_ContratoCambio, &detail.Q_ResumoFinanceiro,
              &detail.Q_TitulosPagarJurosContrato}},
            {&detail.TabDocumento, {&detail.Q_OrdemVendaDocumento}},
            {&detail.TabDocsAnexos, {&detail.qryDocsAnexos}},
            {&detail.tabOrdensPagamento, {&detail.Q_OrdensPagamento}},
        };
        // Counters are held by pointer because an OpenCounter registers the address of its own
        // source and so has to stay in place. They are created before the first page is shown, and
        // are destroyed when body returns, ahead of the form's close.
        std::map<db::Query*, std::unique_ptr<OpenCounter>> counters;
        for (const auto& [page, lists] : pages)
            for (db::Query* list : lists) counters[list] = std::make_unique<OpenCounter>(*list);
        // Each flag says that a page has loaded its lists. One left set from the previous order
        // would make the page skip its load and show the old rows.
        for (bool flag : {detail.abriuProdutosInvoice, detail.abriuProducao, detail.abriuInvoice,
                          detail.abriuFinanceiro, detail.abriuDocumentos, detail.abriuDocsAnexos})
            EXPECT_FALSE(flag) << row;  // the order shown before left none set
        // The first round loads the lists and the other two must leave them alone. Only the
        // payment orders reopen, giving counts of 1, 2 and 3.
        for (int round = 1; round <= 3; ++round)
            for (const auto& [page, lists] : pages) {
                show(detail, *page);
                // Checked right after each visit, so an extra open caused by one of the other
                // pages is noticed in the round where it happens.
                if (page == &detail.tabOrdensPagamento) {
                    EXPECT_EQ(counters[lists[0]]->opens, round) << row;
                }
            }
        for (const auto& [page, lists] : pages)
            for (db::Query* list : lists) {
                // Its count is 3 by now and was already compared round by round.
                if (list == &detail.Q_OrdensPagamento) continue;
                // Exactly 1 catches both faults: a list that was not loaded (0) and one loaded
                // again on a later visit (2 or 3).
                EXPECT_EQ(counters[list]->opens, 1) << list->name() << " of the order on row " << row;
                // Opened for the order shown.
                const std::string key = list->params().findParam("id_ordem_venda") ? "id_ordem_venda" : "ID_ORDEM_VENDA";
                // The count alone can't tell whose rows were loaded. A query opened once with the
                // previous order's key would pass above and fail here on the second order.
                EXPECT_EQ(list->paramByName(key).value().toInt64(), row == kOrder1Row ? kChinaOrder : kLastDayOrder)
                    << list->name();
            }
        EXPECT_TRUE(detail.abriuFinanceiro);
        // The second order has no linked contracts, yet its list counted as loaded once above: an
        // empty result is no reason to load again.
        EXPECT_EQ(detail.Q_ContratoCambio.recordCount(), row == kOrder1Row ? 2 : 0);
    });
}

// The balance needs both the invoices and the contract links, which belong to different pages. It
// is 11.500,00 sold less 4.500,00 bound, and must not depend on which page was visited first.
TEST_F(FinancePages, TheContractsBalanceIsTheSameWhetherTheInvoicesWereShownFirstOrNot) {
    for (bool invoicesFirst : {false, true}) {
        SCOPED_TRACE(invoicesFirst);
        withDetail(kOrder1Row, [&](TF_OrdemVendaExportacaoDetalhe& detail) {
            // Attached before any page is shown, so an invoice load started by the financial page
            // would be counted too.
            OpenCounter invoices(detail.Q_Invoice);
            if (invoicesFirst) show(detail, detail.TabInvoices);
            show(detail, detail.TabFinanceiro);
            // With invoicesFirst this is a second visit to the page, which must neither reload the
            // list nor change the balance.
            show(detail, detail.TabInvoices);
            // 8.000,00 + 3.500,00 sold, 3.000,00 + 1.500,00 bound to contracts.
            EXPECT_EQ(text(detail, "lblValorSaldoVinculado"), "7.000,00");
            // Compares the number itself besides the caption, so a fault in the calculation can be
            // told from one in the formatting.
            EXPECT_DOUBLE_EQ(detail.linkedContractsBalance(), 7000);
            EXPECT_EQ(invoices.opens, 1);  // the invoice list is loaded once either way
        });
    }
}

// The extra movement sits on contract 1, which this order uses as well. Selecting by contract
// alone would let it in and give three rows and a total of 5.499,00 instead of two and 4.500,00.
TEST_F(FinancePages, TheLinkedContractsOfTheOrdersInvoicesWithReceiptAndVariation) {
    // A movement of another order's invoice is not the order's.
    execute("INSERT INTO QUELM_FIN.MOVIMENTO_CONTRATO_CAMBIO (ID_MOVIMENTO_CONTRATO_CAMBIO, ID_CONTRATO_CAMBIO, "
            "ID_INVOICE, CODIGO_EMPRESA, VALOR) VALUES (3, 1, 1, 1, 999)");
    withDetail(kOrder1Row, [&](TF_OrdemVendaExportacaoDetalhe& detail) {
        show(detail, detail.TabFinanceiro);
        db::Query& rows = detail.Q_ContratoCambio;
        // Stops the test here on a wrong count, as the loop below steps through the rows in
        // parallel with the expected ones.
        ASSERT_EQ(rows.recordCount(), 2);
        // value is compared as displayed, with separators, while the fields from settledValue on
        // are compared as raw text. That is why one reads "3.000,00" and another "3000".
        struct Row {
            const char* invoice;
            const char* bank;
            const char* contract;
            const char* value;
            int advance;
            const char* settledValue;
            const char* original, *received, *variation;
        };
        // For the first contract the variation is received less original, 16200 - 15600 = 600. The
        // second has settled nothing, so its received amount and variation stay empty; treating
        // them as 0 would show a false loss of 7500.
        const Row expected[] = {
            {"010/26", "BANCO DO BRASIL", "000123", "3.000,00", 1, "3000", "15600", "16200", "600"},
            {"011/26", "ITAU UNIBANCO", "000456", "1.500,00", 0, "0", "7500", "", ""},
        };
        // The rows are compared by position, so the order of the list, 010/26 before 011/26, is
        // part of what is tested.
        rows.first();
        for (const Row& r : expected) {
            SCOPED_TRACE(r.invoice);
            auto field = [&](const char* name) -> db::Field& { return rows.fieldByName(name); };
            EXPECT_EQ(field("NUMERO_INVOICE").asString(), r.invoice);
            EXPECT_EQ(field("NOME_BANCO").asString(), r.bank);
            EXPECT_EQ(field("NUMERO_CONTRATO").asString(), r.contract);
            EXPECT_EQ(field("VALOR").displayText(), r.value);
            EXPECT_EQ(field("ADIANTAMENTO").asInteger(), r.advance);
            EXPECT_EQ(field("VALOR_LIQUIDACAO_MOV").asString(), r.settledValue);
            EXPECT_EQ(field("VALOR_ORIGINAL").asString(), r.original);
            EXPECT_EQ(field("VALOR_LIQUIDACAO_MOEDA").asString(), r.received);
            EXPECT_EQ(field("VARIACAO_CAMBIO").asString(), r.variation);
            // The total of all the contracts, 3.000,00 + 1.500,00, is repeated on every row, so a
            // control bound to it shows the same figure whichever row is current.
            EXPECT_EQ(field("VALOR_TOTAL_APLICADO").displayText(), "4.500,00");
            rows.next();
        }
        EXPECT_EQ(rows.fieldByName("VALOR_TAXA").displayFormat, ",0.0000");
        EXPECT_EQ(rows.fieldByName("VALOR_REAIS").displayFormat, ",0.00");
        EXPECT_EQ(rows.fieldByName("NUMERO_CONTRATO").editMask, "999999;0");
        EXPECT_EQ(detail.find<ui::DBText>("dbtTotalVinculado").caption(), "4.500,00");
        ui::TableView& grid = detail.find<ui::TableView>("DTVContratoCambio");
        EXPECT_EQ(grid.footerSummaryText(0), "4.500,00");
        // Equals the sum of the settled values, 3000 + 0, so the unsettled contract adds nothing.
        EXPECT_EQ(grid.footerSummaryText(1), "3.000,00");
        EXPECT_EQ(grid.findColumn("Adiantamento")->editor(), ui::EditorKind::CheckBox);
    });
}

// Compares an order that has amounts with one that has none, where the sums must come out as
// formatted zeros and not as blanks.
TEST_F(FinancePages, TheSummaryOfTheOrdersItemsAdvanceAndPaymentOrders) {
    // Items of 100,00 and 50,00 under 30 % advance; the payment order brought
    // 40,00 as advance and 20,00 as balance, with a debit of 5,00 and a credit of 2,00.
    execute("UPDATE QUELM_VEN.ORDEM_VENDA_ITEM SET QUANTIDADE = 1, VALOR_UNITARIO = 100 WHERE ID_ORDEM_VENDA_ITEM = 1");
    // A quantity other than 1 shows that it is multiplied in: 100 + 2 x 25 = 150, where adding up
    // the unit prices would give 125.
    execute("UPDATE QUELM_VEN.ORDEM_VENDA_ITEM SET QUANTIDADE = 2, VALOR_UNITARIO = 25 WHERE ID_ORDEM_VENDA_ITEM = 2");
    // Captions are compared exactly, including the blank that ends each amount.
    struct Case {
        int row;
        std::map<std::string, std::string> shown;  // label -> caption
        std::string symbol;
    };
    // From 150,00 in items, 30 % gives 45,00 and leaves 105,00. The net of the payment order is 40
    // + 20 - 5 + 2 = 57. The 90,00 equals 150 - 40 - 20, so it is not the 20,00 that came in as
    // balance.
    const Case cases[] = {
        {kOrder1Row,
         {{"dbtValorEstimadoPrevisto", "150,00 "}, {"dbtAdiantamentoPrevisto", "45,00 "},
          {"dbtSaldoPrevisto", "105,00 "}, {"dbtAdiantamentoRecebido", "40,00 "}, {"dbtSaldoRecebido", "90,00 "},
          {"dbtAdiantamentosOP", "40,00 "}, {"dbtSaldoOP", "20,00 "}, {"dbtMovimentacoesDebito", "5,00 "},
          {"dbtMovimentacoesCredito", "2,00 "}, {"dbtTotalLiquidoOP", "57,00 "}},
         "US$"},
        // An order without items and payment orders: zeros, and no symbol.
        {kOrder4Row,
         {{"dbtValorEstimadoPrevisto", "0,00 "}, {"dbtAdiantamentoPrevisto", "0,00 "}, {"dbtSaldoPrevisto", "0,00 "},
          {"dbtAdiantamentoRecebido", "0,00 "}, {"dbtSaldoRecebido", "0,00 "}, {"dbtAdiantamentosOP", "0,00 "},
          {"dbtSaldoOP", "0,00 "}, {"dbtMovimentacoesDebito", "0,00 "}, {"dbtMovimentacoesCredito", "0,00 "},
          {"dbtTotalLiquidoOP", "0,00 "}},
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        withDetail(c.row, [&](TF_OrdemVendaExportacaoDetalhe& detail) {
            EXPECT_TRUE(detail.pnlResumoFinanceiroOP.visible());
            // Both pages are shown before anything is read, as the captions below belong to
            // controls of the two.
            show(detail, detail.TabFinanceiro);
            show(detail, detail.tabOrdensPagamento);
            for (const auto& [label, caption] : c.shown)
                EXPECT_EQ(detail.find<ui::DBText>(label).caption(), caption) << label;
            // Starts from the value of the items and applies the movements: 150 - 5 + 2 = 147.
            EXPECT_EQ(detail.Q_ResumoFinanceiro.fieldByName("VALOR_TOTAL_LIQUIDO").displayText(),
                      c.row == kOrder1Row ? "147,00 " : "0,00 ");
            // The symbol is built into the caption. An order without one keeps the brackets, as in
            // "Adiantamentos ()".
            EXPECT_EQ(text(detail, "lblAdiantamentosOP"), "Adiantamentos (" + c.symbol + ")");
            EXPECT_EQ(text(detail, "lblSaldoOP"), "Saldo (Balance) (" + c.symbol + ")");
            EXPECT_EQ(text(detail, "lblMovimentacoesDebito"), "Movimentações Débito (" + c.symbol + ")");
            EXPECT_EQ(text(detail, "lblMovimentacoesCredito"), "Movimentações Crédito (" + c.symbol + ")");
            EXPECT_EQ(text(detail, "lblTotalLiquidoOP"), "Total Líquido (" + c.symbol + ")");
            EXPECT_EQ(detail.grdInvoiceDBTableView1.recordCount(), c.row == kOrder1Row ? 2 : 0);
        });
    }
}

// Two sources of payment are kept apart here: the open value comes from the title's payments and
// the settled value from the net of its transactions. Title 2 shows it, with 100,00 open although
// a transaction of 10 exists.
TEST_F(FinancePages, ContractInterestPayablesPaidByTransactionsWithTheirOpenValue) {
    sql::Session& s = database().session();
    // This currency gets no quotation, while the next line gives currency 3 one of 0. They are the
    // two ways in which a title can't be converted.
    execute("INSERT INTO QUELM_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA) VALUES (4, 'LIBRA', 'GBP')");
    insertRow(s, "QUELM_FIN.COTACAO_INDICE", {{"CODIGO_INDICE", 3}, {"DATA", day(2026, 3, 10)}, {"VALOR", 0.0}});
    insertRow(s, "QUELM_FIN.ESPECIE_TITULO", {{"CODIGO_ESPECIE_TITULO", 7}, {"DESCRICAO", "JUROS CONTRATO CAMBIO"}});
    // Currency and client are variants so that they can be null: no currency means a national
    // title, and no client means that the supplier is the payee.
    struct Title {
        int id, order;
        Variant currency, client;
        double value, paid;
        std::vector<std::pair<int, double>> transactions;  // (transaction, net)
    };
    // Titles 1 to 4 must be listed. Title 5 has no transaction and title 6 belongs to another
    // order, so each tests one condition of the selection.
    const Title titles[] = {
        {1, kChinaOrder, Variant(2), Variant::null(), 200, 50, {{1, 48}, {2, 2}}},  // paid in two parts
        {2, kChinaOrder, Variant::null(), Variant(101), 100, 0, {{3, 10}}},         // national, to a customer
        {3, kChinaOrder, Variant(3), Variant::null(), 80, 0, {{4, 5}}},             // a rate of 0 today
        {4, kChinaOrder, Variant(4), Variant::null(), 90, 0, {{5, 6}}},             // no rate at all
        {5, kChinaOrder, Variant(2), Variant::null(), 70, 0, {}},                   // never paid
        {6, kLastDayOrder, Variant(2), Variant::null(), 60, 0, {{6, 60}}},          // another order's
    };
    for (const Title& t : titles) {
        insertRow(s, "QUELM_FIN.TITULO_PAGAR",
                  {{"SEQUENCIAL_TITULO_PAGAR", t.id}, {"CODIGO_EMPRESA", 1}, {"NUMERO_TITULO", "JC-" + std::to_string(t.id)},
                   {"CODIGO_FORNECEDOR", 301}, {"CODIGO_CLIENTE", t.client}, {"ID_ORDEM_VENDA", t.order},
                   {"CODIGO_ESPECIE_TITULO", 7}, {"CODIGO_INDICE", t.currency}, {"VALOR", t.value}});
        // A title with nothing paid gets no payment row at all, so the open value has to take an
        // absent sum as 0. Otherwise title 2 would come out empty instead of 100,00.
        if (t.paid > 0)
            insertRow(s, "QUELM_FIN.PAGAMENTO_TITULO_PAGAR",
                      {{"ID_PAGAMENTO_TITULO_PAGAR", t.id}, {"SEQUENCIAL_TITULO_PAGAR", t.id}, {"VALOR", t.paid}});
        for (const auto& [transaction, net] : t.transactions) {
            insertRow(s, "QUELM_FIN.TRANSACAO_RECEBER_PAGAR",
                      {{"SEQUENCIAL_TRANSACAO", transaction}, {"VALOR", net}, {"VALOR_LIQUIDO", net}});
            insertRow(s, "QUELM_FIN.TRANSACAO_TITULO_PAGAR",
                      {{"SEQUENCIAL_TRANSACAO", transaction}, {"SEQUENCIAL_TITULO_PAGAR", t.id}});
        }
    }
    withDetail(kOrder1Row, [&](TF_OrdemVendaExportacaoDetalhe& detail) {
        show(detail, detail.TabFinanceiro);  // the page loads whatever the rates
        db::Query& rows = detail.Q_TitulosPagarJurosContrato;
        // Title 1 has two transactions and must still be one row; listing it per transaction would
        // give five.
        ASSERT_EQ(rows.recordCount(), 4);
        // An empty open value means that it can't be converted, which is different from "0,00", a
        // title with nothing left to pay.
        struct Expected {
            const char* payee;
            const char* currency;
            const char* open;  // "" shown empty
            const char* settled;
        };
        // Title 1 has 200 - 50 = 150 open, divided by the rate, and 48 + 2 = 50 settled. Title 2
        // has no currency, so its 100 is not divided. Titles 3 and 4 lose their open value for
        // want of a usable rate but keep the settled one.
        const Expected expected[] = {
            {"PORTO SEGURO DESPACHOS", "DOLAR AMERICANO", "27,27", "50,00"},  // 150 / 5,5
            {"HUAXIN FOOD IMPORT", "", "100,00", "10,00"},
            {"PORTO SEGURO DESPACHOS", "EURO", "", "5,00"},
            {"PORTO SEGURO DESPACHOS", "LIBRA", "", "6,00"},
        };
        rows.first();
        for (const Expected& e : expected) {
            // Names the title at the cursor, so that a failure also shows when the rows come in
            // another order.
            SCOPED_TRACE(rows.fieldByName("SEQUENCIAL_TITULO_PAGAR").asString());
            EXPECT_EQ(rows.fieldByName("DESCRICAO_ESPECIE").asString(), "JUROS CONTRATO CAMBIO");
            EXPECT_EQ(rows.fieldByName("NOME_FAVORECIDO").asString(), e.payee);
            EXPECT_EQ(rows.fieldByName("DESCRICAO_MOEDA").asString(), e.currency);
            EXPECT_EQ(rows.fieldByName("VALOR_ABERTO").displayText(), e.open);
            EXPECT_EQ(rows.fieldByName("VALOR_LIQUIDADO").displayText(), e.settled);
            rows.next();
        }
        ui::TableView& grid = detail.find<ui::TableView>("DTVTitulosPagar");
        // Adds the titles' own values without converting them: 200 + 100 + 80 + 90.
        EXPECT_EQ(grid.footerSummaryText(0), "470,00");
        // 27,27 + 100,00: the two empty open values are left out of the sum.
        EXPECT_EQ(grid.footerSummaryText(1), "127,27");
        // 50 + 10 + 5 + 6, so titles without a rate still count among the settled ones.
        EXPECT_EQ(grid.footerSummaryText(2), "71,00");
    });
}

// Follows the chain from payment order to invoice links to contracts, moving to the second payment
// order and back so that lists left over from the other one are noticed.
TEST_F(FinancePages, ThePaymentOrdersInvoiceLinksFollowTheCurrentPaymentOrder) {
    // A second payment order of order 1, on its invoice 010/26: an advance
    // bound to contract 000123, a balance of another type and one without type.
    sql::Session& s = database().session();
    // Dated so that it comes after OP-1 in the list. Its value of 22 is the sum of the three items
    // below, 10 + 5 + 7.
    insertRow(s, "QUELM_FIN.ORDEM_PAGAMENTO",
              {{"ID_ORDEM_PAGAMENTO", 2}, {"DATA", day(2026, 2, 25)}, {"NUMERO_ORDEM_PAGAMENTO", "OP-2"},
               {"CODIGO_BANCO", 341}, {"CODIGO_INDICE", 2}, {"VALOR", 22.0}});
    // The three types cover the cases of the class shown for an item: "A", some other type, and
    // null.
    const struct { int id; Variant type; double value; } items[] = {
        {3, Variant("A"), 10}, {4, Variant("X"), 5}, {5, Variant::null(), 7}};
    for (const auto& item : items)
        insertRow(s, "QUELM_FIN.ORDEM_PAGAMENTO_ITEM",
                  {{"ID_ORDEM_PAGAMENTO_ITEM", item.id}, {"ID_ORDEM_PAGAMENTO", 2}, {"ID_INVOICE", 11},
                   {"ID_ORDEM_VENDA", kChinaOrder}, {"TIPO", item.type}, {"VALOR_VINCULADO", item.value}});
    // Only item 3, the advance, is bound to a contract, so the other two links have none to show.
    insertRow(s, "QUELM_FIN.ORDEM_PAGAMENTO_CONTRATO",
              {{"ID_ORDEM_PAGAMENTO_CONTRATO", 1}, {"ID_ORDEM_PAGAMENTO_ITEM", 3}, {"ID_CONTRATO_CAMBIO", 1},
               {"VALOR_VINCULADO", 10.0}});
    withDetail(kOrder1Row, [&](TF_OrdemVendaExportacaoDetalhe& detail) {
        show(detail, detail.tabOrdensPagamento);
        ui::TableView& orders = detail.grdOrdensPagamentoDBTableView1;
        ASSERT_EQ(orders.recordCount(), 2);
        EXPECT_EQ(detail.Q_OrdensPagamento.fieldByName("ID_ORDEM_VENDA").asInteger(), kChinaOrder);
        // 60,00 of OP-1 and 22,00 of OP-2.
        EXPECT_EQ(orders.footerSummaryText(0), "82,00");
        // OP-1, the first by date: two items without invoice, two movements.
        EXPECT_EQ(detail.qryOPInvoice.recordCount(), 2);
        EXPECT_EQ(detail.qryMovimentacaoFinanceira.recordCount(), 2);
        EXPECT_EQ(detail.qryMovimentacaoFinanceira.fieldByName("VALOR").displayFormat, ",0.00");

        // Moving the focus in the grid is enough to refill the dependent lists; no handler is
        // called here.
        orders.focusRow(orders.rows().at(1));  // OP-2
        db::Query& links = detail.qryOPInvoice;
        ASSERT_EQ(links.recordCount(), 3);
        // OP-2 has no movements, so rows found here would be the two left over from OP-1.
        EXPECT_TRUE(detail.qryMovimentacaoFinanceira.isEmpty());
        // Keyed by type, so the order of the links doesn't matter. The null type reads as an empty
        // string and has a key of its own.
        std::map<std::string, std::string> classes;
        for (links.first(); !links.eof(); links.next())
            classes[links.fieldByName("TIPO").asString()] = links.fieldByName("DESCRICAO_CLASSE").asString();
        // Any type other than "A" counts as balance, but an item without a type gets no class at
        // all.
        EXPECT_EQ(classes, (std::map<std::string, std::string>{{"A", "Adiantamento"}, {"X", "Saldo"}, {"", ""}}));
        EXPECT_EQ(links.fieldByName("VALOR_VINCULADO_INVOICE").displayFormat, ",0.00");
        EXPECT_EQ(detail.grdInvoiceDBTableView1.footerSummaryText(0), "22,00");
        ASSERT_EQ(detail.qryInvoiceContrato.recordCount(), 1);
        EXPECT_EQ(detail.qryInvoiceContrato.fieldByName("NUMERO_CONTRATO").asString(), "000123");
        EXPECT_EQ(detail.qryInvoiceContrato.fieldByName("VALOR_VINCULADO_CONTRATO").displayText(), "10,00");

        // The advance's row opens with its contract and closes again.
        ui::TableView& view = detail.grdInvoiceDBTableView1;
        // Finds the advance by its type, since the loop above left the cursor at the end and the
        // order of the links is not assumed.
        ASSERT_TRUE(links.locate("TIPO", Variant("A")));
        // recNo counts from 1 and the view's rows from 0.
        const int advance = links.recNo() - 1;
        ASSERT_TRUE(view.focusRow(advance));
        ui::Key right = ui::keys::Right, left = ui::keys::Left;
        // The handler is called directly with the row already focused, as it acts on the focused
        // row. Right opens it and Left closes it.
        detail.grdInvoiceDBTableView1KeyDown(&view, right, {});
        EXPECT_TRUE(view.isExpanded(advance));
        // The nested view is asked for the rows under this one link, where the contract bound to
        // item 3 must appear.
        EXPECT_EQ(detail.grdInvoiceDBTableView2.rowsFor(advance).size(), 1u);
        detail.grdInvoiceDBTableView1KeyDown(&view, left, {});
        EXPECT_FALSE(view.isExpanded(advance));
        // Handling the arrow keys must not leave the view in the middle of an edit or a new row.
        EXPECT_FALSE(view.editing());
        EXPECT_FALSE(view.inserting());
        EXPECT_TRUE(view.columnAutoWidth());

        // Back on OP-1 by a click on one of its cells.
        orders.focusRow(orders.rows().at(0));
        // The focus is already back on OP-1 at this point, so the click handler has to leave that
        // order's lists in place.
        detail.grdOrdensPagamentoDBTableView1CellClick(&orders, *orders.findColumn("Número"));
        // Two links and two movements are OP-1's figures; lists still on OP-2 would show three and
        // none.
        EXPECT_EQ(detail.qryOPInvoice.recordCount(), 2);
        EXPECT_EQ(detail.qryMovimentacaoFinanceira.recordCount(), 2);
    });
}

}  // namespace
}  // namespace quelm::export_order::testing_support
