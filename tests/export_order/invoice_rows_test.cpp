// The rules of the order detail's invoice rows: the invoices query with its
// totals, the checks before an insert, the defaults of a new invoice, the
// automatic numbering on the head company's counter (also from two
// connections), the agent and customs broker checks after a number was
// drawn, the commission question and the totals kept across an edit.
#include <sqlite3.h>

#include <chrono>

#include "export_order/invoice_numbering.h"
#include "export_order/invoice_statements.h"
#include "foundation/forms/record_editor_commands.h"
#include "platform/sql/session_impl.h"
#include "order_save_support.h"
#include "platform/ui/message_service.h"

namespace quelm::export_order::testing_support {
namespace {

constexpr int kInvoice = 9010;     // order 1's invoice, with an invoiced container
// prepare() moves this order to company 2 through the literal id 4 and files invoice 9012 under
// this constant, so the two must name the same order.
constexpr int kBranchOrder = kLastDayOrder;  // moved to company 2, a branch of company 1

// Reads the stored description, not the one held by the form, so a test can tell whether the order
// was really saved.
const char* kDescriptionOfOrder1 = "SELECT DESCRICAO FROM QUELM_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 1";
// The trailing space is part of the text: tests compare the whole message for equality, here and
// in the scripted run.
const char* kInactiveComag = "Atenção! Esse Comag encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ";

// Most tests here open the real detail form through withOrder(), drive its Q_Invoice dataset and
// then compare three things: the message boxes shown, the stored rows and the counters. Amounts in
// the fixture are chosen so that each wrong rule gives a different total; changing one of them
// means recalculating the expected values in several tests.
class InvoiceRows : public OrderSaveTest {
protected:
    void SetUp() override {
        OrderSaveTest::SetUp();
        prepare();
    }
    // Order 1 valid, with commission data, a customs broker and invoice 10:
    // by air with MAERSK LINE from SANTOS to XANGAI, rate 5, an invoiced
    // container of invoiced sales order 900 holding a weight item (99,999 kg
    // shipped of 100 at 10) and a unit item (10 ordered, none shipped, at
    // 2,5). Company 1 numbers invoices automatically (counter 41, suffix
    // "24"); order 4 belongs to its branch, company 2 (counter 7, suffix
    // "NB"), and has an invoice.
    void prepare() {
        // Must come first, because the rows below have fixed ids and prepare() is called again
        // inside loops. The numbering cases rely on this starting over: if '42/24' were left from
        // an earlier case, the branch's order would get 43/24 instead of the expected 42/24.
        prepareValidOrder();
        // New invoices are numbered after the fixture's.
        while (database().value("SELECT QUELM_VEN.SQ_INVOICE.NEXTVAL FROM DUAL").toInt64() < 100) {
        }
        sql::Session& s = database().session();
        // The mask is stored with its trailing space, which the first test expects to find again
        // in the field's edit mask.
        s.execute("UPDATE QUELM_VEN.PARAMETRO_EXPORTACAO SET NUMERACAO_AUTOMATICA_INVOICE = 1, "
                  "ULTIMO_NUMERO_INVOICE = 41, SUFIXO_NUMERACAO_INVOICE = '24', "
                  "MASCARA_NUMERO_RE = '99/9999999-999 ' WHERE CODIGO_EMPRESA = 1");
        // Counter 7 and suffix NB are there to be ignored. If numbering used the branch's own
        // parameters, order 4 would get 8/NB instead of 42/24 and this counter would move.
        s.execute("UPDATE QUELM_VEN.PARAMETRO_EXPORTACAO SET NUMERACAO_AUTOMATICA_INVOICE = 1, "
                  "ULTIMO_NUMERO_INVOICE = 7, SUFIXO_NUMERACAO_INVOICE = 'NB' WHERE CODIGO_EMPRESA = 2");
        // These columns come back as defaults of a new invoice: agent commission 3 of type G,
        // broker 301, and the bank text as DADOS_BANCO_COMISSAO. NUMERO_REFERENCIA_FRIGORIFICO
        // becomes the invoice number when automatic numbering is off.
        s.execute("UPDATE QUELM_VEN.ORDEM_VENDA SET TIPO_COMISSAO = 'G', CODIGO_AGENTE = 501, "
                  "PERCENTUAL_COMISSAO = 3, DADOS_BANCO = 'BANK OF CHINA', CODIGO_DESPACHANTE = 301, "
                  "NUMERO_REFERENCIA_FRIGORIFICO = 'CH-0001/26' WHERE ID_ORDEM_VENDA = 1");
        s.execute("UPDATE QUELM_VEN.ORDEM_VENDA SET CODIGO_EMPRESA = 2 WHERE ID_ORDEM_VENDA = 4");
        // Gives the proforma an origin port, needed when a new invoice cannot take its ports from
        // the latest one.
        s.execute("UPDATE QUELM_VEN.PROFORMA SET PORTO_ORIGEM = 1 WHERE ID_PROFORMA = 1");
        insertRow(s, "QUELM_VEN.COMPANHIA_TRANSPORTE", {{"ID_COMPANHIA_TRANSPORTE", 1}, {"DESCRICAO", "MAERSK LINE"}});
        // This representative is registered but gets no entity, which sets it apart from 502
        // (inactive) and 999 (not registered): each has its own refusal text.
        insertRow(s, "QUELM_FIN.REPRESENTANTE", {{"CODIGO_REPRESENTANTE", 504}, {"RAZAO_SOCIAL", "AGENTE SEM ENTIDADE"}});
        // No customs broker is given although the order has one. That shows the list reads the
        // broker from the invoice, while a new invoice takes it from the order.
        insertRow(s, "QUELM_VEN.INVOICE",
                  {{"ID_INVOICE", kInvoice}, {"NUMERO_INVOICE", "10/24"}, {"ID_ORDEM_VENDA", kChinaOrder},
                   {"MODO_TRANSPORTE", "A"}, {"ID_COMPANHIA_TRANSPORTE", 1}, {"PORTO_ORIGEM", 1},
                   {"PORTO_DESTINO", 2}, {"DADOS_BANCO", "BANCO X"}, {"BANCO_CO_RESPONSAVEL", "BANCO Y"},
                   {"TIPO_COMISSAO", "G"}, {"PERCENTUAL_COMISSAO", 3.0}, {"CODIGO_AGENTE", 501},
                   {"VALOR_TAXA_CAMBIO", 5.0}, {"OBSERVACAO", "PRIMEIRO EMBARQUE"}, {"CODIGO_EMPRESA_FATURAMENTO", 1}});
        // With an invoice already in place, appending to the branch's order does not go through
        // the first-invoice path that saves the order. The row also serves as an id that must not
        // be found under order 1.
        insertRow(s, "QUELM_VEN.INVOICE",
                  {{"ID_INVOICE", 9012}, {"NUMERO_INVOICE", "N-1"}, {"ID_ORDEM_VENDA", kBranchOrder},
                   {"MODO_TRANSPORTE", "M"}});
        // Situation F is what makes invoice 9010 count as invoiced. The editor test switches it to
        // A and expects the invoicing company to be unlocked.
        insertRow(s, "QUELM_VEN.PEDIDO", {{"SEQUENCIAL_PEDIDO", 900}, {"CODIGO_EMPRESA", 1}, {"SITUACAO", "F"}});
        // The container's own freight, 80, differs from the 50 its products add up to, so the
        // total shows which of the two the FOB switch selected.
        insertRow(s, "QUELM_VEN.CONTAINER",
                  {{"ID_CONTAINER", 10}, {"ID_INVOICE", kInvoice}, {"NUMERO_CONTAINER", "MSKU 100200-3"},
                   {"SITUACAO", "F"}, {"SEQUENCIAL_PEDIDO", 900}, {"VALOR_FRETE", 80.0}});
        // 99.999 tells truncation from rounding: cut to 99.99 the item is worth 999.90, rounded to
        // 100.00 it would be worth 1000.00.
        insertRow(s, "QUELM_VEN.CONTAINER_PRODUTO",
                  {{"ID_CONTAINER_PRODUTO", 1}, {"ID_CONTAINER", 10}, {"CODIGO_EMPRESA", 1},
                   {"SEQUENCIAL_PRODUTO", 1}, {"TIPO_UNIDADE", "P"}, {"QUANTIDADE", 100.0},
                   {"PESO_EXPEDIDO", 99.999}, {"VALOR", 10.0}, {"VALOR_FRETE", 0.5}});
        // With no PESO_EXPEDIDO the ordered quantity counts, 10 x 2.5 = 25, which brings the sale
        // value to 999.90 + 25 = 1024.90. With no VALOR_FRETE the item adds nothing to the freight
        // of 50.
        insertRow(s, "QUELM_VEN.CONTAINER_PRODUTO",
                  {{"ID_CONTAINER_PRODUTO", 2}, {"ID_CONTAINER", 10}, {"CODIGO_EMPRESA", 1},
                   {"SEQUENCIAL_PRODUTO", 2}, {"TIPO_UNIDADE", "U"}, {"QUANTIDADE", 10.0}, {"VALOR", 2.5}});
        // The note's total equals the sale value at the invoice's rate, 1024.90 x 5 = 5124.50.
        // Changing a quantity, a price or the rate above means changing this figure too.
        insertRow(s, "QUELM_MAT.NOTA_SAIDA",
                  {{"SEQUENCIAL_NOTA_SAIDA", 1}, {"NOTA_SAIDA", 5001}, {"CODIGO_EMPRESA", 1},
                   {"SEQUENCIAL_PEDIDO", 900}, {"VALOR_TOTAL", 5124.5}});
        insertRow(s, "QUELM_FIN.HISTORICO_CALCULO_COMISSAO",
                  {{"ID_HISTORICO_CALCULO_COMISSAO", 1}, {"CODIGO_REPRESENTANTE", 501}, {"CODIGO_EMPRESA", 1},
                   {"SEQUENCIAL_PEDIDO", 900}, {"ID_ORDEM_VENDA", kChinaOrder}, {"DATA", day(2026, 2, 28)}});
    }

    // The order of company in the detail form (see withDetail).
    void withOrder(int company, int orderId, const std::function<void(TF_OrdemVendaExportacaoDetalhe&)>& body) {
        // Two callbacks: the first picks the order in the list form, the second works in the
        // detail form opened on it. An ASSERT inside either one returns from that lambda alone, so
        // the code after withOrder() in a test still runs.
        withChosenDetail(
            [&](TF_OrdemVendaExportacao& list) {
                // The company has to be set before the search is clicked, since the order is then
                // looked up among the rows found. Order 4 is opened under company 2 for this
                // reason.
                list.DBLookupComboBox1.setKeyValue(Variant(company));
                list.B_Localiza.click();
                ASSERT_TRUE(list.MainTable.locate("ID_ORDEM_VENDA", Variant(orderId)));
            },
            [&](TF_OrdemVendaExportacaoDetalhe& detail) {
                body(detail);
                // Drops an insert or edit that the body left open, for example after a failed
                // ASSERT, so that the form is not left with a half-typed invoice.
                if (detail.Q_Invoice.isEditing()) detail.Q_Invoice.cancel();
            });
    }

    // Turns a refused post into false instead of an exception. The reason is then in lastError,
    // which the expectations print.
    bool post(db::Query& invoice) {
        return attempt([&invoice] { invoice.post(); });
    }

    // Asks the database each time, so the value seen is the stored counter and not a number held
    // by the form.
    Variant counter(int company) {
        return database().value(
            "SELECT ULTIMO_NUMERO_INVOICE FROM QUELM_VEN.PARAMETRO_EXPORTACAO WHERE CODIGO_EMPRESA = :c",
            {{"c", company}});
    }
    // Each number is followed by ";", sorted as text, as in "10/24;42/24;". The closing mark
    // matters when searching: "42;" does not match inside "42/24;".
    std::string invoiceNumbers(int orderId) {
        return rows("SELECT NUMERO_INVOICE FROM QUELM_VEN.INVOICE WHERE ID_ORDEM_VENDA = " + std::to_string(orderId) +
                    " ORDER BY NUMERO_INVOICE");
    }
    std::vector<ui::MessageBox> boxes() { return services().messages.shown(); }
};

TEST_F(InvoiceRows, TheInvoicesOfTheOrderComeWithTheirTotalsDescriptionsAndFormats) {
    withOrder(1, kChinaOrder, [&](TF_OrdemVendaExportacaoDetalhe& detail) {
        db::Query& invoice = detail.Q_Invoice;
        ASSERT_EQ(invoice.recordCount(), 1);
        auto text = [&](const char* field) { return invoice.fieldByName(field).asString(); };
        // Freight of the container products (FOB company): 0,5 x 100.
        EXPECT_DOUBLE_EQ(invoice.fieldByName("VALOR_FRETE").asFloat(), 50.0);
        // 99,99 (shipped weight truncated) x 10 + 10 (ordered, none shipped) x 2,5.
        EXPECT_DOUBLE_EQ(invoice.fieldByName("VALOR_MOEDA_VENDA").asFloat(), 1024.9);
        // The value in national currency matches the note of sales order 900, which is also
        // 1024.90 at the rate of 5.
        EXPECT_DOUBLE_EQ(invoice.fieldByName("VALOR_MOEDA_NACIONAL").asFloat(), 5124.5);
        EXPECT_EQ(text("COMPANHIA_TRANSPORTE"), "MAERSK LINE");
        EXPECT_EQ(text("DESC_PORTO_ORIGEM"), "SANTOS");
        EXPECT_EQ(text("DESC_PORTO_DESTINO"), "XANGAI");
        EXPECT_EQ(text("DESC_MODO_TRANSPORTE"), "Aéreo");
        EXPECT_EQ(text("RAZAO_SOCIAL"), "ASIA MEAT AGENCY");
        EXPECT_EQ(text("DESC_EMPRESA_FATURAMENTO"), "FRIGORIFICO ALFA S/A");
        // Invoice 10 has neither a broker nor a situation, so the descriptions looked up for them
        // stay null and the invoice is still listed.
        EXPECT_TRUE(invoice.fieldByName("RAZAO_SOCIAL_DESPACHANTE").isNull());
        EXPECT_TRUE(invoice.fieldByName("DESCRICAO_SITUACAO").isNull());
        EXPECT_EQ(invoice.fieldByName("VALOR_MOEDA_VENDA").displayText(), "1.024,90");
        EXPECT_EQ(invoice.fieldByName("VALOR_TAXA_CAMBIO").displayText(), "5,0000");
        // The company's mask arrives unchanged, trailing space included, with ";0" added.
        // prepare() sets no mask for NUMERO_SD, so that field has an empty one.
        EXPECT_EQ(invoice.fieldByName("NUMERO_RE").editMask, "99/9999999-999 ;0");
        EXPECT_EQ(invoice.fieldByName("NUMERO_SD").editMask, "");
        // The grid's captions follow the invoice's transport mode.
        EXPECT_EQ(detail.DTVInvoice.findColumn("DTVInvoiceNOME_NAVIO")->caption(), "No. Vôo");
        EXPECT_EQ(detail.DTVInvoice.findColumn("DTVInvoiceNUMERO_BL")->caption(), "Número AWB");
    });
    // Without containers the freight follows the switch: the containers' own
    // freight when the company does not work on FOB values.
    database().session().execute("UPDATE QUELM_VEN.PARAMETRO_EXPORTACAO SET UTILIZA_VALOR_BASE_FOB = 0 "
                                 "WHERE CODIGO_EMPRESA = 1");
    // Runs the list's statement directly, which lets the test bind the FOB switch and the invoice
    // id itself. A null id_invoice returns every invoice of the order; a value narrows the list to
    // that one.
    auto all = database().session().prepare(InvoiceListSql());
    all->bind("utiliza_valor_base_fob", Variant(0));
    all->bind("id_ordem_venda", Variant(kChinaOrder));
    all->bind("id_invoice", Variant::null());
    all->execute();
    ASSERT_TRUE(all->next());
    // The prepared statement gives values by position, so the column is first looked up by name.
    // This keeps the test independent of the order of the selected columns.
    int freight = -1;
    for (int i = 0; i < all->columnCount(); ++i)
        if (all->column(i).name == "VALOR_FRETE") freight = i;
    EXPECT_DOUBLE_EQ(all->value(freight).toDouble(), 80.0);
    // One invoice of another order is not found by its id under this order.
    all->bind("id_invoice", Variant(9012));
    // Only id_invoice was bound again, so the order is still order 1. Invoice 9012 exists but
    // belongs to the branch's order, and the two conditions together match nothing.
    all->execute();
    EXPECT_FALSE(all->next());
}

// Each case appends one invoice and posts it, then compares the number on the row, the number
// stored and both companies' counters. headCounter shows how many draws were needed: 42 for one,
// 43 when the first number was already in use.
TEST_F(InvoiceRows, AutomaticNumbersComeFromTheHeadCompanysCounter) {
    struct Case {
        const char* name;
        const char* setUp;  // SQL run on the prepared rows, or nullptr
        int company, order;
        const char* number;
        int headCounter;
    };
    // In the second case the counter goes from 41 to 42, "42/24" is found on an invoice of order
    // 6, and a second draw gives "43/24". Numbers must therefore be unique across orders and not
    // just within one. Without a suffix the slash goes too, leaving plain "42".
    const Case cases[] = {
        {"counter 41, suffix 24", nullptr, 1, kChinaOrder, "42/24", 42},
        {"42/24 names an invoice of another order",
         "INSERT INTO QUELM_VEN.INVOICE (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA) VALUES (9030, '42/24', 6)", 1,
         kChinaOrder, "43/24", 43},
        {"empty suffix",
         "UPDATE QUELM_VEN.PARAMETRO_EXPORTACAO SET SUFIXO_NUMERACAO_INVOICE = NULL WHERE CODIGO_EMPRESA = 1", 1,
         kChinaOrder, "42", 42},
        {"an order of the branch", nullptr, 2, kBranchOrder, "42/24", 42},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the counter back to 41 and removes the invoices of the case before, so the cases do
        // not depend on their order.
        prepare();
        if (c.setUp) database().session().execute(c.setUp);
        withOrder(c.company, c.order, [&](TF_OrdemVendaExportacaoDetalhe& detail) {
            detail.Q_Invoice.append();
            // An append draws nothing. The number appears only at the post, so an invoice that is
            // started and cancelled uses none up.
            EXPECT_TRUE(detail.Q_Invoice.fieldByName("NUMERO_INVOICE").isNull());
            EXPECT_TRUE(post(detail.Q_Invoice)) << lastError;
            EXPECT_EQ(detail.Q_Invoice.fieldByName("NUMERO_INVOICE").asString(), c.number);
        });
        EXPECT_NE(invoiceNumbers(c.order).find(std::string(c.number) + ";"), std::string::npos)
            << invoiceNumbers(c.order);
        EXPECT_EQ(counter(1).toInt64(), c.headCounter);
        EXPECT_EQ(counter(2).toInt64(), 7);  // a branch's own counter never moves
    }
}

TEST_F(InvoiceRows, DrawsOnTheSameDatabaseGetDifferentNumbersAndLeaveTheCallersTransactionAlone) {
    sql::Session& host = database().session();
    // A second connection to the same database with the same options, standing for another user
    // who numbers invoices at the same time.
    std::unique_ptr<sql::Session> other = host.database().openSession(host.options());
    // Two connections drawing in turn.
    std::vector<int64_t> drawn;
    // The connections alternate: the host draws 42, the other 43, the host 44, the other 45. Each
    // draw has to be committed before the next one, or the other connection would read the old
    // counter and repeat a number.
    for (int i = 0; i < 4; ++i) {
        sql::Session& from = i % 2 ? *other : host;
        drawn.push_back(DrawInvoiceCounter(from, 1));
    }
    EXPECT_EQ(drawn, (std::vector<int64_t>{42, 43, 44, 45}));
    // A transaction open on the caller's connection stays open and its work
    // stays its own to commit or roll back.
    host.startTransaction();
    // This write makes the caller's transaction hold SQLite's write lock. Starting the transaction
    // alone would not be enough to block the counter.
    host.execute("UPDATE QUELM_VEN.ORDEM_VENDA SET OBSERVACAO = 'EM CURSO' WHERE ID_ORDEM_VENDA = 1");
    try {
        // The caller writes: the counter cannot be reached while it does, and
        // waiting would only wait for the caller itself.
        const auto started = std::chrono::steady_clock::now();
        EXPECT_THROW(
            {
                try {
                    DrawInvoiceCounter(host, 1);
                } catch (const Exception& error) {
                    EXPECT_NE(std::string(error.what()).find("ULTIMO_NUMERO_INVOICE da empresa 1"), std::string::npos)
                        << error.what();
                    throw;
                }
            },
            Exception);
        // The refusal has to come at once. A busy timeout could not help, as the lock belongs to
        // the very caller that is waiting for the draw.
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
        EXPECT_TRUE(host.inTransaction());
    } catch (...) {
        // Ends the transaction even when something unexpected is thrown, so that later steps do
        // not meet a connection still inside it.
        host.rollback();
        throw;
    }
    host.rollback();
    // The failed draw used up no number: the counter is still at 45 from the four draws above.
    EXPECT_EQ(counter(1).toInt64(), 45);
    // The observation is null again, so the caller's update was still its own to undo: the draw
    // attempt had neither committed it nor ended the transaction.
    EXPECT_TRUE(database().value("SELECT OBSERVACAO FROM QUELM_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 1").isNull());
    // A company without parameters has no counter.
    EXPECT_THROW(DrawInvoiceCounter(host, 99), Exception);
}

TEST_F(InvoiceRows, ANumberDrawnByARefusedPostStaysConsumed) {
    withOrder(1, kChinaOrder, [&](TF_OrdemVendaExportacaoDetalhe& detail) {
        db::Query& invoice = detail.Q_Invoice;
        invoice.append();
        invoice.fieldByName("CODIGO_AGENTE").setAsInteger(502);  // OLD BROKERS, inactive
        // Answers are queued before the action that shows the box, because the box opens inside
        // post().
        services().messages.answer(ui::MessageButton::Ok);
        EXPECT_FALSE(post(invoice)) << lastError;
        ASSERT_FALSE(boxes().empty());
        EXPECT_EQ(boxes().back().text, kInactiveComag);
        EXPECT_EQ(boxes().back().kind, ui::MessageKind::Error);
        // The refused row stays in Insert, so the user can correct the agent and post again
        // without typing the rest.
        EXPECT_EQ(invoice.state(), db::DatasetState::Insert);
        EXPECT_EQ(invoice.fieldByName("CODIGO_AGENTE").asInteger(), 502);  // what the user typed stays
        // The post drew 42 before the agent check refused it, and the draw is not taken back. The
        // second post draws again and gets 43, which leaves a gap at 42.
        EXPECT_EQ(counter(1).toInt64(), 42);
        EXPECT_EQ(invoiceNumbers(kChinaOrder), "10/24;");
        EXPECT_FALSE(database().session().inTransaction());

        invoice.fieldByName("CODIGO_AGENTE").setAsInteger(501);
        EXPECT_TRUE(post(invoice)) << lastError;
        EXPECT_EQ(invoice.fieldByName("NUMERO_INVOICE").asString(), "43/24");
    });
    EXPECT_EQ(invoiceNumbers(kChinaOrder), "10/24;43/24;");
    EXPECT_EQ(counter(1).toInt64(), 43);
}

TEST_F(InvoiceRows, TheAgentAndTheCustomsBrokerMustBeActiveEntities) {
    // Without automatic numbering the posts draw nothing, so the agent and broker checks are
    // tested on their own.
    database().session().execute("UPDATE QUELM_VEN.PARAMETRO_EXPORTACAO SET NUMERACAO_AUTOMATICA_INVOICE = 0 "
                                 "WHERE CODIGO_EMPRESA = 1");
    struct Case {
        const char* field;
        Variant code;
        const char* refusal;  // nullptr: posted
    };
    // Code 0 counts as no agent or no broker and is accepted. The refusals tell apart a code that
    // is not registered, one without an entity and one whose entity is inactive.
    const Case cases[] = {
        {"CODIGO_AGENTE", Variant(0), nullptr},
        {"CODIGO_AGENTE", Variant(501), nullptr},
        {"CODIGO_AGENTE", Variant(502), kInactiveComag},
        {"CODIGO_AGENTE", Variant(999), "Atenção! O Comag de código 999 não está cadastrado no Sistema. Verifique! "},
        {"CODIGO_AGENTE", Variant(504),
         "Atenção! Esse Comag não possui Entidade no seu cadastro. Verificar o Cadastro de Entidades! "},
        {"CODIGO_DESPACHANTE", Variant(0), nullptr},
        {"CODIGO_DESPACHANTE", Variant(302),
         "Atenção! Esse Despachante encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"CODIGO_DESPACHANTE", Variant(399),
         "Atenção! O Despachante de código 399 não está cadastrado no Sistema. Verifique! "},
    };
    withOrder(1, kChinaOrder, [&](TF_OrdemVendaExportacaoDetalhe& detail) {
        db::Query& invoice = detail.Q_Invoice;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.field) + " " + c.code.toString());
            // Clears the boxes of the case before, so that the counts below belong to this case
            // alone.
            services().messages.clear();
            invoice.append();
            invoice.fieldByName(c.field).setValue(c.code);
            // An answer is queued just for the cases that show a box; one left unused could be
            // taken by a later box.
            if (c.refusal) services().messages.answer(ui::MessageButton::Ok);
            EXPECT_EQ(post(invoice), c.refusal == nullptr) << lastError;
            if (c.refusal) {
                ASSERT_EQ(boxes().size(), 1u);
                EXPECT_EQ(boxes()[0].text, c.refusal);
                EXPECT_EQ(boxes()[0].kind, ui::MessageKind::Error);
                EXPECT_EQ(invoice.state(), db::DatasetState::Insert);
                // The refused row is still being inserted, so it is cancelled before the next case
                // appends its own.
                invoice.cancel();
            } else {
                EXPECT_TRUE(boxes().empty());
            }
        }
    });
}

TEST_F(InvoiceRows, ANewInvoiceTakesItsDefaultsFromTheOrderAndItsLatestInvoice) {
    // With automatic numbering off, the new invoice's number comes from the order's reference,
    // CH-0001/26.
    database().session().execute("UPDATE QUELM_VEN.PARAMETRO_EXPORTACAO SET NUMERACAO_AUTOMATICA_INVOICE = 0 "
                                 "WHERE CODIGO_EMPRESA = 1");
    withOrder(1, kChinaOrder, [&](TF_OrdemVendaExportacaoDetalhe& detail) {
        db::Query& invoice = detail.Q_Invoice;
        invoice.append();
        auto text = [&](const char* field) { return invoice.fieldByName(field).asString(); };
        EXPECT_EQ(text("PERCENTUAL_COMISSAO"), "3");
        EXPECT_EQ(text("TIPO_COMISSAO"), "G");
        // Two bank texts are in play: the order's goes into DADOS_BANCO_COMISSAO, while
        // DADOS_BANCO further down comes from invoice 10.
        EXPECT_EQ(text("DADOS_BANCO_COMISSAO"), "BANK OF CHINA");
        EXPECT_FALSE(invoice.fieldByName("ID_INVOICE").isNull());
        EXPECT_EQ(text("ID_ORDEM_VENDA"), "1");
        // The exchange rate starts at 0 and is not copied from invoice 10, whose rate is 5. The
        // totals start at 0 as well, since the new invoice has no containers yet.
        for (const char* zero : {"VALOR_TAXA_CAMBIO", "VALOR_MOEDA_VENDA", "VALOR_MOEDA_NACIONAL", "VALOR_FRETE",
                                 "TIPO_DECLARACAO_EXP"})
            EXPECT_EQ(text(zero), "0") << zero;
        EXPECT_EQ(text("NUMERO_INVOICE"), "CH-0001/26");
        EXPECT_EQ(text("CODIGO_EMPRESA_FATURAMENTO"), "1");
        EXPECT_EQ(text("DESC_EMPRESA_FATURAMENTO"), "FRIGORIFICO ALFA S/A");
        EXPECT_EQ(text("CODIGO_DESPACHANTE"), "301");
        EXPECT_EQ(text("RAZAO_SOCIAL_DESPACHANTE"), "PORTO SEGURO DESPACHOS");
        // The transport data of invoice 10.
        EXPECT_EQ(text("MODO_TRANSPORTE"), "A");
        EXPECT_EQ(text("DESC_MODO_TRANSPORTE"), "Aéreo");
        EXPECT_EQ(text("ID_COMPANHIA_TRANSPORTE"), "1");
        EXPECT_EQ(text("COMPANHIA_TRANSPORTE"), "MAERSK LINE");
        EXPECT_EQ(text("PORTO_ORIGEM") + " " + text("DESC_PORTO_ORIGEM"), "1 SANTOS");
        EXPECT_EQ(text("PORTO_DESTINO") + " " + text("DESC_PORTO_DESTINO"), "2 XANGAI");
        EXPECT_EQ(text("DADOS_BANCO"), "BANCO X");
        EXPECT_EQ(text("BANCO_CO_RESPONSAVEL"), "BANCO Y");
        EXPECT_TRUE(post(invoice)) << lastError;
    });
    EXPECT_EQ(invoiceNumbers(kChinaOrder), "10/24;CH-0001/26;");
    // Reads the row back to show that the defaults were stored and not merely displayed: mode A,
    // port 2, rate 0.
    EXPECT_EQ(rows("SELECT MODO_TRANSPORTE, PORTO_DESTINO, VALOR_TAXA_CAMBIO FROM QUELM_VEN.INVOICE "
                   "WHERE NUMERO_INVOICE = 'CH-0001/26'"),
              "A:2:0;");
}

TEST_F(InvoiceRows, WithoutATransportCompanyOnTheLatestInvoiceThePortsComeFromTheProforma) {
    // The transport company decides whether the latest invoice's transport data is used at all.
    // Invoice 10 keeps its mode A and BANCO X here, yet the new invoice gets mode M and no bank.
    database().session().execute("UPDATE QUELM_VEN.INVOICE SET ID_COMPANHIA_TRANSPORTE = NULL WHERE ID_INVOICE = 9010");
    withOrder(1, kChinaOrder, [&](TF_OrdemVendaExportacaoDetalhe& detail) {
        db::Query& invoice = detail.Q_Invoice;
        invoice.append();
        auto text = [&](const char* field) { return invoice.fieldByName(field).asString(); };
        EXPECT_EQ(text("MODO_TRANSPORTE"), "M");
        EXPECT_EQ(text("ID_COMPANHIA_TRANSPORTE"), "");
        EXPECT_EQ(text("PORTO_ORIGEM") + " " + text("DESC_PORTO_ORIGEM"), "1 SANTOS");
        // The destination is what reveals the source: the proforma gives 3, invoice 10 would give
        // 2. The origin port is 1 in both.
        EXPECT_EQ(text("PORTO_DESTINO") + " " + text("DESC_PORTO_DESTINO"), "3 SAN ANTONIO");
        EXPECT_EQ(text("DADOS_BANCO"), "");
        invoice.cancel();
    });
}

TEST_F(InvoiceRows, AnOrderWithoutImporterGetsNoInvoice) {
    withOrder(1, kChinaOrder, [&](TF_OrdemVendaExportacaoDetalhe& detail) {
        // Clears the importer in the open form alone; the stored order keeps it. The check
        // therefore has to look at what is on the screen.
        detail.orderField("CODIGO_CLIENTE").clear();
        // Starts from the invoices page so that the change to TabDados below can be seen.
        detail.PageControl1.setActivePage(&detail.TabInvoices);
        const int64_t before = database().value("SELECT COUNT(*) FROM QUELM_VEN.INVOICE").toInt64();
        services().messages.answer(ui::MessageButton::Ok);
        // The append ends in EAbort after the message was shown, and leaves the dataset in Browse
        // with its one row, so no empty invoice row stays in the grid.
        EXPECT_THROW(detail.Q_Invoice.append(), EAbort);
        EXPECT_EQ(detail.Q_Invoice.state(), db::DatasetState::Browse);
        EXPECT_EQ(detail.Q_Invoice.recordCount(), 1);
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxes()[0].text, "É necessário informar o importador!");
        EXPECT_EQ(boxes()[0].kind, ui::MessageKind::Information);
        EXPECT_EQ(detail.PageControl1.activePage(), &detail.TabDados);
        EXPECT_EQ(database().value("SELECT COUNT(*) FROM QUELM_VEN.INVOICE").toInt64(), before);
    });
}

TEST_F(InvoiceRows, TheFirstInvoiceOfAnOrderSavesTheOrderFirst) {
    // The order's invoice goes with its container and their products.
    database().session().execute("DELETE FROM QUELM_VEN.CONTAINER_PRODUTO WHERE ID_CONTAINER = 10");
    database().session().execute("DELETE FROM QUELM_VEN.CONTAINER WHERE ID_INVOICE = 9010");
    database().session().execute("DELETE FROM QUELM_VEN.INVOICE WHERE ID_INVOICE = 9010");
    database().session().execute("DELETE FROM QUELM_VEN.INTEGRACAO_ZOZU");
    withOrder(1, kChinaOrder, [&](TF_OrdemVendaExportacaoDetalhe& detail) {
        ASSERT_TRUE(detail.Q_Invoice.isEmpty());
        // Typed into the order but not saved. The query after the append finds it stored, so it
        // was the append, and not the invoice's post, that saved the order.
        detail.orderField("DESCRICAO").setAsString("CHINA COM INVOICE");
        detail.Q_Invoice.append();
        EXPECT_EQ(database().value(kDescriptionOfOrder1).toString(), "CHINA COM INVOICE");
        // After being saved the order is in Edit, so the user can go on changing it while the
        // invoice is being inserted.
        EXPECT_EQ(detail.order().state(), db::DatasetState::Edit);
        EXPECT_EQ(detail.Q_Invoice.state(), db::DatasetState::Insert);
        EXPECT_TRUE(post(detail.Q_Invoice)) << lastError;
    });
    EXPECT_EQ(invoiceNumbers(kChinaOrder), "42/24;");
}

TEST_F(InvoiceRows, ChangingTheCommissionOfAnInvoicedInvoiceAsks) {
    const char* commission = "SELECT PERCENTUAL_COMISSAO, OBSERVACAO FROM QUELM_VEN.INVOICE WHERE ID_INVOICE = 9010";
    withOrder(1, kChinaOrder, [&](TF_OrdemVendaExportacaoDetalhe& detail) {
        db::Query& invoice = detail.Q_Invoice;
        // Only the observation: no question.
        invoice.edit();
        invoice.fieldByName("OBSERVACAO").setAsString("SEGUNDA VIA");
        EXPECT_TRUE(post(invoice)) << lastError;
        EXPECT_TRUE(boxes().empty());
        EXPECT_EQ(rows(commission), "3:SEGUNDA VIA;");

        // The percentage, answered No: every change of the row is dropped.
        invoice.edit();
        invoice.fieldByName("PERCENTUAL_COMISSAO").setAsFloat(5);
        invoice.fieldByName("OBSERVACAO").setAsString("TERCEIRA VIA");
        // Answers are used in the order they are queued: No for the question, then OK for the
        // notice that the operation was cancelled.
        services().messages.answer(ui::MessageButton::No);
        services().messages.answer(ui::MessageButton::Ok);
        EXPECT_FALSE(post(invoice)) << lastError;
        ASSERT_EQ(boxes().size(), 2u);
        EXPECT_EQ(boxes()[0].text, "Deseja calcular comissão?");
        EXPECT_EQ(boxes()[0].kind, ui::MessageKind::Confirmation);
        EXPECT_EQ(boxes()[1].text, "Operação cancelada pelo Usuário");
        // Unlike a refused agent, answering No ends the edit: the row is back in Browse with its
        // stored values, and the new observation is lost along with the percentage.
        EXPECT_EQ(invoice.state(), db::DatasetState::Browse);
        EXPECT_EQ(invoice.fieldByName("PERCENTUAL_COMISSAO").asString(), "3");
        EXPECT_EQ(invoice.fieldByName("OBSERVACAO").asString(), "SEGUNDA VIA");
        EXPECT_EQ(rows(commission), "3:SEGUNDA VIA;");

        // Answered Yes: saved.
        services().messages.clear();
        invoice.edit();
        invoice.fieldByName("PERCENTUAL_COMISSAO").setAsFloat(5);
        services().messages.answer(ui::MessageButton::Yes);
        EXPECT_TRUE(post(invoice)) << lastError;
        EXPECT_EQ(boxes().size(), 1u);
    });
    EXPECT_EQ(rows(commission), "5:SEGUNDA VIA;");
}

TEST_F(InvoiceRows, TheGridsTransportModeAndSaleValueFollowWhatIsTyped) {
    withOrder(1, kChinaOrder, [&](TF_OrdemVendaExportacaoDetalhe& detail) {
        db::Query& invoice = detail.Q_Invoice;
        std::string display = "Rodoviário", text;
        bool error = false;
        // No edit() comes before this call. The mode handler itself leaves the row in an edit,
        // which the sale value handler needs for its own change further down.
        detail.DTVInvoiceDESC_MODO_TRANSPORTEPropertiesValidate(&detail, display, text, error);
        EXPECT_EQ(invoice.fieldByName("MODO_TRANSPORTE").asString(), "R");
        EXPECT_EQ(detail.DTVInvoice.findColumn("DTVInvoiceNOME_NAVIO")->caption(), "No. Veículo");
        EXPECT_FALSE(detail.DTVInvoice.findColumn("DTVInvoiceDEAD_LINE_CARGA")->visible());
        display = "200";
        detail.DTVInvoiceVALOR_MOEDA_VENDAPropertiesValidate(&detail, display, text, error);
        // 200 at the invoice's rate of 5.
        EXPECT_DOUBLE_EQ(invoice.fieldByName("VALOR_MOEDA_NACIONAL").asFloat(), 1000.0);  // rate 5
        EXPECT_FALSE(error);
        // At a rate of more digits than a double holds, to the last one.
        invoice.fieldByName("VALOR_TAXA_CAMBIO").setAsString("1234567890,12345678");
        display = "1000,01";
        detail.DTVInvoiceVALOR_MOEDA_VENDAPropertiesValidate(&detail, display, text, error);
        EXPECT_EQ(invoice.fieldByName("VALOR_MOEDA_NACIONAL").asString(), "1234580235802,3580145678");
        invoice.cancel();
        // Outside an edit the sale value is left alone.
        display = "300";
        detail.DTVInvoiceVALOR_MOEDA_VENDAPropertiesValidate(&detail, display, text, error);
        EXPECT_DOUBLE_EQ(invoice.fieldByName("VALOR_MOEDA_VENDA").asFloat(), 1024.9);
    });
}

TEST_F(InvoiceRows, AnEditKeepsTheTotalsTheRowShowed) {
    withOrder(1, kChinaOrder, [&](TF_OrdemVendaExportacaoDetalhe& detail) {
        db::Query& invoice = detail.Q_Invoice;
        auto totals = [&] {
            return invoice.fieldByName("VALOR_MOEDA_VENDA").displayText() + " " +
                   invoice.fieldByName("VALOR_MOEDA_NACIONAL").displayText() + " " +
                   invoice.fieldByName("VALOR_FRETE").displayText();
        };
        EXPECT_EQ(totals(), "1.024,90 5.124,50 50,00");
        invoice.edit();
        // The sale value is calculated by the list query, so the form puts it aside when the edit
        // begins. After the post the row must show the same totals as before.
        EXPECT_EQ(detail.ValorMoedaVenda.toDouble(), 1024.9);
        invoice.fieldByName("OBSERVACAO").setAsString("REVISADA");
        EXPECT_TRUE(post(invoice)) << lastError;
        EXPECT_EQ(totals(), "1.024,90 5.124,50 50,00");
    });
}


// The user adds an invoice through the invoices page and its editor: the
// number is left to the save, a save refused after the draw keeps the
// editor open with what was typed, and the next save takes the next number.
TEST_F(InvoiceRows, AnInvoiceAddedThroughItsEditorIsNumberedWhenSaved) {
    database().session().execute("UPDATE QUELM_VEN.PARAMETRO_EXPORTACAO SET ZOZU_PERMITE_EDITAR_INVOICE = 1 "
                                 "WHERE CODIGO_EMPRESA = 1");
    // The steps run in order, and OK is queued before the save that needs it. Agent 502 is refused
    // when the focus leaves its field, before anything is posted, so the save with agent 501 makes
    // the first draw.
    runInWorkspace(
        "row grdOVDBTableView1 3\n"  // order 1 (newest first: 7, 6, 1)
        "click B_Altera\n"
        "expect dbtIdOrdemVenda.Caption 1\n"
        "click TabInvoices\n"
        "click b_adiciona\n"
        "expect F_OrdemVendaExportacaoDetalheInvoice.Caption Detalhes Invoice\n"
        "expect DBEdit3.ReadOnly True\n"
        "expect DBEdit3.Text \"\"\n"
        "expect DBEdit7.Text 1\n"  // the latest invoice's shipping line
        "expect cxDBRadioGroup1.Value A\n"
        "text DBEdit2 \"MAERSK SEMBAWANG\"\n"
        "click TabSheet2\n"
        "expect DBEditPercentInvoice.Text 3,00\n"
        "text DBEdit13 502\n"
        "answer OK\n"
        "click B_Grava\n"
        "expect message kind=Error \"" + std::string(kInactiveComag) + "\"\n"
        "expect state F_OrdemVendaExportacaoDetalhe.Q_Invoice Insert\n"
        "expect DBEdit3.Text \"\"\n"  // refused on leaving the agent, before the post draws a number
        "expect DBEdit13.Focused True\n"
        "text DBEdit13 501\n"
        "click B_Grava\n"
        "expect state Q_Invoice Browse\n"
        "expect pending Q_Invoice no\n"
        "click B_Sair\n");
    EXPECT_EQ(invoiceNumbers(kChinaOrder), "10/24;42/24;");
    // One draw in all, because the refusal came before the post. Compare
    // ANumberDrawnByARefusedPostStaysConsumed, where the post itself is refused and the counter
    // reaches 43.
    EXPECT_EQ(counter(1).toInt64(), 42);
    EXPECT_EQ(rows("SELECT NOME_NAVIO, CODIGO_AGENTE, MODO_TRANSPORTE FROM QUELM_VEN.INVOICE "
                   "WHERE NUMERO_INVOICE = '42/24'"),
              "MAERSK SEMBAWANG:501:A;");
}

// An invoice opened for a change: the invoicing company is locked while a
// container of it belongs to an invoiced sales order, and after the save
// the row shows the totals it showed before.
TEST_F(InvoiceRows, TheEditorLocksTheInvoicingCompanyOfAnInvoicedInvoice) {
    for (const char* situation : {"F", "A"}) {
        SCOPED_TRACE(situation);
        // The first round stores REVISADA, so the rows are rebuilt; otherwise the check at the end
        // of the second round would hold even if nothing had been saved.
        prepare();
        database().session().execute("UPDATE QUELM_VEN.PEDIDO SET SITUACAO = :s WHERE SEQUENCIAL_PEDIDO = 900",
                                     {{"s", situation}});
        const bool locked = std::string(situation) == "F";
        withOrder(1, kChinaOrder, [&](TF_OrdemVendaExportacaoDetalhe& detail) {
            ASSERT_NE(detail.invoiceEditor, nullptr);
            auto totals = [&] {
                db::Query& invoice = detail.Q_Invoice;
                return invoice.fieldByName("VALOR_MOEDA_VENDA").displayText() + " " +
                       invoice.fieldByName("VALOR_MOEDA_NACIONAL").displayText() + " " +
                       invoice.fieldByName("VALOR_FRETE").displayText();
            };
            const std::string before = totals();
            // The expectation has to be in place before AlteraRegistro() is called: the editor is
            // modal, and this lambda runs while it is open.
            services().modal.expect("F_OrdemVendaExportacaoDetalheInvoice", [&](ui::Form& editor) {
                auto& company = editor.find<ui::DBEdit>("DBEdit10");
                EXPECT_EQ(company.enabled(), !locked);
                EXPECT_EQ(company.color(), locked ? ui::Color::Menu : ui::Color::Window);
                EXPECT_EQ(editor.find<ui::SpeedButton>("SpeedButton4").enabled(), !locked);
                EXPECT_EQ(company.text(), "1");
                detail.Q_Invoice.fieldByName("OBSERVACAO").setAsString("REVISADA");
                editor.find<ui::SpeedButton>("B_Grava").click();
            });
            // The editor is held through another type, and the cast to a reference throws if it
            // does not offer the record commands.
            dynamic_cast<foundation::RecordEditorCommands&>(*detail.invoiceEditor).AlteraRegistro(detail.Q_Invoice);
            EXPECT_EQ(detail.Q_Invoice.state(), db::DatasetState::Browse);
            EXPECT_EQ(totals(), before);
            EXPECT_EQ(before, "1.024,90 5.124,50 50,00");
        });
        EXPECT_EQ(rows("SELECT OBSERVACAO FROM QUELM_VEN.INVOICE WHERE ID_INVOICE = 9010"), "REVISADA;");
    }
}

// The editor's save is all or nothing: a write that fails leaves no invoice,
// the row pending with what was typed and its drawn number, and the next
// save writes it.
TEST_F(InvoiceRows, AnEditorSaveThatFailsWritesNothingAndKeepsWhatWasTyped) {
    // The raw SQLite handle of the session's own connection. The temporary trigger below exists
    // just for the connection that creates it, so it must be the one the save writes through.
    sqlite3* handle = database().session().impl().db;
    withOrder(1, kChinaOrder, [&](TF_OrdemVendaExportacaoDetalhe& detail) {
        ASSERT_NE(detail.invoiceEditor, nullptr);
        services().modal.expect("F_OrdemVendaExportacaoDetalheInvoice", [&](ui::Form& editor) {
            db::Query& invoice = detail.Q_Invoice;
            invoice.fieldByName("NOME_NAVIO").setAsString("MAERSK SEMBAWANG");
            // Makes the next INSERT of an invoice fail inside the database, after the form's
            // checks have passed and the number has been drawn. The schema's name is part of the
            // table's name, hence the quotes around both.
            ASSERT_EQ(sqlite3_exec(handle,
                                   "CREATE TEMP TRIGGER falha_invoice BEFORE INSERT ON main.\"QUELM_VEN.INVOICE\" "
                                   "BEGIN SELECT RAISE(ABORT, 'falha simulada'); END",
                                   nullptr, nullptr, nullptr),
                      SQLITE_OK);
            auto& save = editor.find<ui::SpeedButton>("B_Grava");
            EXPECT_FALSE(attempt([&] { save.click(); }));
            // Dropped before the second save, which would otherwise fail in the same way.
            sqlite3_exec(handle, "DROP TRIGGER falha_invoice", nullptr, nullptr, nullptr);
            EXPECT_NE(lastError.find("falha simulada"), std::string::npos) << lastError;
            EXPECT_EQ(invoiceNumbers(kChinaOrder), "10/24;");
            // The draw outlives the failed save: the counter stays at 42 although no invoice was
            // written.
            EXPECT_EQ(counter(1).toInt64(), 42);
            EXPECT_TRUE(invoice.isEditing());
            EXPECT_EQ(invoice.fieldByName("NOME_NAVIO").asString(), "MAERSK SEMBAWANG");
            // The row keeps its drawn number, so the second save writes 42/24 without another
            // draw. That differs from a post refused by the agent check, after which a new number
            // is drawn.
            EXPECT_EQ(invoice.fieldByName("NUMERO_INVOICE").asString(), "42/24");
            EXPECT_TRUE(attempt([&] { save.click(); })) << lastError;
        });
        // Opens the modal editor on a new invoice, so the expectation above runs inside this call
        // and has finished, second save included, when it returns.
        dynamic_cast<foundation::RecordEditorCommands&>(*detail.invoiceEditor).NovoRegistro(detail.Q_Invoice);
        EXPECT_FALSE(detail.Q_Invoice.updatesPending());
    });
    EXPECT_EQ(invoiceNumbers(kChinaOrder), "10/24;42/24;");
    EXPECT_EQ(counter(1).toInt64(), 42);
}

}  // namespace
}  // namespace quelm::export_order::testing_support
