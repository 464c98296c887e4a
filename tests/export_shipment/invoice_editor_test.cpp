// The invoice editor opened on an invoice of the order detail: its totals,
// transport captions, show rules, code lookups, commission rule, saves and
// exits, generated orders, proforma links and status refresh, against the
// workspace's fixture rows.
#include <functional>
#include <string>
#include <vector>

#include "export_shipment/invoice_editor.h"
#include "export_shipment/invoice_editor_statements.h"
#include "foundation/search/global_search5.h"
#include "platform/core/exceptions.h"
#include "platform/ui/keys.h"
#include "platform/ui/message_service.h"
#include "support/order_workspace_fixture.h"

namespace quelm::export_order::testing_support {
namespace {

using export_shipment::TF_OrdemVendaExportacaoDetalheInvoice;

// The setup statements in the tests name this invoice as a literal ("WHERE ID_INVOICE = 1"), and
// the expected link rows end in ":1;". Changing the constant alone would open one invoice while
// the statements prepare and read another.
constexpr int kInvoice = 1;  // order 6's invoice ("001/26", by sea)

// The tables the workspace fixture does not reset.
class InvoiceEditor : public OrderWorkspaceTest {
protected:
    // The base SetUp has to run first, since the rows below are added to and changed in the
    // database it prepares. One test also calls TearDown and SetUp itself between its cases, so
    // this must work repeatedly within a single test.
    void SetUp() override {
        OrderWorkspaceTest::SetUp();
        sql::Session& s = database().session();
        // One company for each transport mode. The lookup test works on an invoice in mode "A" and
        // chooses company 2, the only one of that mode here.
        const struct { int id; const char* name; const char* mode; } companies[] = {
            {1, "MAERSK LINE", "M"}, {2, "LATAM CARGO", "A"}, {3, "RAPIDO SUL", "R"}};
        for (const auto& c : companies)
            insertRow(s, "QUELM_VEN.COMPANHIA_TRANSPORTE",
                      {{"ID_COMPANHIA_TRANSPORTE", c.id}, {"DESCRICAO", c.name}, {"TIPO", c.mode}});
        // This has no WHERE and so touches the ports already there. It must stay ahead of the two
        // inserts below: run after them, it would turn airports 5 and 6 into "M" as well, and the
        // lookup test would lose its ports of mode "A".
        s.execute("UPDATE QUELM_VEN.PORTO SET MODO_TRANSPORTE = 'M'");
        insertRow(s, "QUELM_VEN.PORTO", {{"SEQUENCIAL_PORTO", 5}, {"DESCRICAO", "GUARULHOS"}, {"MODO_TRANSPORTE", "A"}});
        insertRow(s, "QUELM_VEN.PORTO", {{"SEQUENCIAL_PORTO", 6}, {"DESCRICAO", "PUDONG"}, {"MODO_TRANSPORTE", "A"}});
        // Status 2 is the one the status test writes behind the editor's back, expecting its
        // description "EMBARCADA" on the form.
        insertRow(s, "QUELM_VEN.SITUACAO_INVOICE", {{"ID_SITUACAO_INVOICE", 1}, {"DESCRICAO", "EM ABERTO"}});
        insertRow(s, "QUELM_VEN.SITUACAO_INVOICE", {{"ID_SITUACAO_INVOICE", 2}, {"DESCRICAO", "EMBARCADA"}});
        // The contract that the rows inserted by movement() refer to.
        insertRow(s, "QUELM_FIN.CONTRATO_CAMBIO",
                  {{"ID_CONTRATO_CAMBIO", 1}, {"NUMERO_CONTRATO", "CC-1"}, {"CODIGO_BANCO", 1}, {"CODIGO_EMPRESA", 1},
                   {"OPERACAO", "C"}, {"VALOR_CAMBIO", 5.0}});
        // Company 1 without the integration unless a test turns it on.
        s.execute("UPDATE QUELM_VEN.PARAMETRO_EXPORTACAO SET UTILIZA_INTEGRACAO_ZOZU = 0, UTILIZA_PROFORMA = 0 "
                  "WHERE CODIGO_EMPRESA = 1");
        // Gives the order an agent, so that the show has one to propose for the invoice. Cases
        // that need the company's default agent, or none, set this column back to NULL before
        // opening the editor.
        s.execute("UPDATE QUELM_VEN.ORDEM_VENDA SET CODIGO_AGENTE = 501 WHERE ID_ORDEM_VENDA = 6");
    }
    void execute(const std::string& sql) { database().session().execute(sql); }

    // Opens order 6 in the detail and invoice 1 in the editor for a change;
    // body runs while the editor is shown and leaves it open (or closes it).
    // After the editor closed, after runs on it.
    void withEditor(const std::function<void(TF_OrdemVendaExportacaoDetalheInvoice&, TF_OrdemVendaExportacaoDetalhe&)>&
                        body,
                    const std::function<void(TF_OrdemVendaExportacaoDetalheInvoice&)>& after = {}) {
        // Control is nested here: the first function picks the order in the list, the second runs
        // on the detail, and body runs inside the editor's modal showing. A failed ASSERT in one
        // of these functions leaves only that function, so the enclosing code still goes on.
        withChosenDetail(
            [](TF_OrdemVendaExportacao& list) {
                list.DBLookupComboBox1.setKeyValue(Variant(1));
                list.B_Localiza.click();
                ASSERT_TRUE(list.MainTable.locate("ID_ORDEM_VENDA", Variant(kReleasedOrder)));
            },
            [&](TF_OrdemVendaExportacaoDetalhe& detail) {
                auto* editor = dynamic_cast<TF_OrdemVendaExportacaoDetalheInvoice*>(detail.invoiceEditor);
                ASSERT_NE(editor, nullptr);
                ASSERT_TRUE(detail.Q_Invoice.locate("ID_INVOICE", Variant(kInvoice)));
                // The modal handler is registered before AlteraRegistro, because that call shows
                // the editor and returns only after it has closed. Registered later, body would
                // never get its turn.
                services().modal.expect("F_OrdemVendaExportacaoDetalheInvoice", [&](ui::Form&) {
                    body(*editor, detail);
                    // A body that saved or left through the buttons has already ended the showing,
                    // and nothing remains to be done. Otherwise the pending change is cancelled
                    // before closing, so that values a test only typed are dropped and not carried
                    // into a save or a close question.
                    if (editor->modalFinished()) return;
                    detail.Q_Invoice.cancel();
                    editor->close();
                });
                editor->AlteraRegistro(detail.Q_Invoice);
                // The row may still be in edit once the editor is gone. Cancelling here gives the
                // after function, and the closing of the detail, a row without a pending change.
                if (detail.Q_Invoice.isEditing()) detail.Q_Invoice.cancel();
                if (after) after(*editor);
            });
    }

    // The id is also used as the day in March 2026, so it has to stay between 1 and 31. An advance
    // of 1 makes the value count as an advance; with 0 it is an application, which lowers only the
    // balance.
    void movement(int id, double value, int advance) {
        insertRow(database().session(), "QUELM_FIN.MOVIMENTO_CONTRATO_CAMBIO",
                  {{"ID_MOVIMENTO_CONTRATO_CAMBIO", id}, {"ID_CONTRATO_CAMBIO", 1}, {"ID_INVOICE", kInvoice},
                   {"CODIGO_EMPRESA", 1}, {"DATA_MOVIMENTO", day(2026, 3, id)}, {"VALOR", value},
                   {"ADIANTAMENTO", advance}});
    }
};

// Joins the five totals as they are displayed, so the number format is compared too. Each value is
// followed by a space, the last one included, which is why the expected strings end in one.
std::string Totals(db::Query& totals) {
    std::string shown;
    for (const char* field : {"VALOR_ADIANTAMENTO", "VALOR_LIQUIDO", "VALOR_COMISSAO", "VALOR_TOTAL", "VALOR_SALDO"})
        shown += totals.fieldByName(field).displayText() + " ";
    return shown;
}

// Advance, net value, commission, total and balance from the grids' sums,
// the sale value and the order's commission (never the invoice's own).
TEST_F(InvoiceEditor, TotalsComeFromTheGridSumsTheSaleValueAndTheOrdersCommission) {
    // The two percentages differ on purpose. With a net value of 900 the order's 10 gives a
    // commission of 90, while the invoice's 25 would give 225 and a total of 675, so a mix-up
    // can't go unnoticed.
    execute("UPDATE QUELM_VEN.ORDEM_VENDA SET PERCENTUAL_COMISSAO = 10 WHERE ID_ORDEM_VENDA = 6");
    execute("UPDATE QUELM_VEN.INVOICE SET PERCENTUAL_COMISSAO = 25 WHERE ID_INVOICE = 1");
    struct Case {
        const char* name;
        std::vector<std::pair<double, int>> movements;  // value, advance flag
        bool failingAdvanceSum;
        const char* expected;
    };
    // First case, with a sale value of 1000: advances 60 + 40 = 100, net 900, commission 10% = 90,
    // total 810, and less the 200 applied a balance of 610. In the last case the advance of 100
    // can't be read and counts as 0, so net is 1000, commission 100, total 900 and balance 700.
    const std::vector<Case> cases{
        {"advances and applications", {{60, 1}, {40, 1}, {200, 0}}, false,
         "100,00 900,00 90,00 810,00 610,00 "},
        {"neither", {}, false, "0,00 1.000,00 100,00 900,00 900,00 "},
        {"advance sum unreadable", {{100, 1}, {200, 0}}, true, "0,00 1.000,00 100,00 900,00 700,00 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database. Without the delete the movements of the case before would
        // be added to the sums, and the ids, which start at 1 again, would be used twice.
        database().session().execute("DELETE FROM QUELM_FIN.MOVIMENTO_CONTRATO_CAMBIO");
        int id = 1;
        for (const auto& [value, advance] : c.movements) movement(id++, value, advance);
        withEditor([&](TF_OrdemVendaExportacaoDetalheInvoice& editor, TF_OrdemVendaExportacaoDetalhe& detail) {
            // Set only on the row being edited. withEditor cancels the edit afterwards, so the
            // stored sale value stays as it was and each case has to set it anew.
            detail.Q_Invoice.fieldByName("VALOR_MOEDA_VENDA").setAsFloat(1000);
            auto& sum = editor.DTVAdiantamento.footerSummaries().at(0);
            // Pointing the footer sum at a column that doesn't exist is how the unreadable sum is
            // produced. The name has to be put back after AtualizaTotais and not before, or the
            // sum would be read normally and the advance would show as 100,00.
            if (c.failingAdvanceSum) sum.fieldName = "SEM_ESSA_COLUNA";
            editor.AtualizaTotais();
            sum.fieldName = "VALOR";
            EXPECT_EQ(Totals(editor.Q_Total), c.expected);
            EXPECT_EQ(editor.find<ui::DBText>("balanceToApply").caption(),
                      editor.Q_Total.fieldByName("VALOR_SALDO").displayText());
        });
    }
}

// Covers two ways to a new caption: the mode written straight into the field, where
// atualiza_labels is called by hand, and a click in the radio group, which has to update the
// captions by itself.
TEST_F(InvoiceEditor, TransportCaptionsFollowTheModeAndTheRadioGroupSetsIt) {
    struct Case {
        const char* mode;
        std::vector<std::string> captions;  // company, origin, destination, vehicle, number, date
        bool deadLine;
    };
    // The order of the cases matters, since they run in a single showing of the editor. "X"
    // expects what "R" left behind, the hidden dead line included, and "M" then shows that the
    // dead line comes back.
    const std::vector<Case> cases{
        {"A", {"Companhia Aérea", "Aeroporto Origem", "Aeroporto Destino", "No. Vôo", "Número AWB", "Data AWB"}, true},
        {"R",
         {"Transportadora", "Local Embarque", "Local Desembarque", "No. Veículo", "Número Doc. Transporte",
          "Data Doc. Transporte"},
         false},
        // Another value leaves the captions of the mode before.
        {"X",
         {"Transportadora", "Local Embarque", "Local Desembarque", "No. Veículo", "Número Doc. Transporte",
          "Data Doc. Transporte"},
         false},
        {"M", {"Companhia Marítima", "Porto Origem", "Porto Destino", "Navio", "Número BL", "Data BL"}, true},
    };
    withEditor([&](TF_OrdemVendaExportacaoDetalheInvoice& editor, TF_OrdemVendaExportacaoDetalhe& detail) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.mode);
            detail.Q_Invoice.fieldByName("MODO_TRANSPORTE").setAsString(c.mode);
            editor.atualiza_labels();
            // Listed in the order given at Case::captions; the comparison goes by position.
            const std::vector<std::string> captions{editor.Label12.caption(), editor.Label13.caption(),
                                                    editor.Label14.caption(), editor.Label2.caption(),
                                                    editor.Label5.caption(),  editor.Label6.caption()};
            EXPECT_EQ(captions, c.captions);
            EXPECT_EQ(editor.Label3.visible(), c.deadLine);
            EXPECT_EQ(editor.AdrockDBDateTimeEdit1.visible(), c.deadLine);
        }
        // The user's choice sets the code and its text, then the captions.
        editor.cxDBRadioGroup1.userClick("Aéreo");
        EXPECT_EQ(detail.Q_Invoice.fieldByName("MODO_TRANSPORTE").asString(), "A");
        EXPECT_EQ(detail.Q_Invoice.fieldByName("DESC_MODO_TRANSPORTE").asString(), "Aéreo");
        EXPECT_EQ(editor.Label12.caption(), "Companhia Aérea");
        // Going by road and back to air makes the date edit disappear through a click alone. The
        // last choice is also the one that B_Grava stores, hence "A" in the table below.
        editor.cxDBRadioGroup1.userClick("Rodoviário");
        EXPECT_FALSE(editor.AdrockDBDateTimeEdit1.visible());
        editor.cxDBRadioGroup1.userClick("Aéreo");
        editor.B_Grava.click();
    });
    // rowsText joins the columns of a row with ":" and ends each row with ";", so a single row
    // with one column reads "A;".
    EXPECT_EQ(rowsText("SELECT MODO_TRANSPORTE FROM QUELM_VEN.INVOICE WHERE ID_INVOICE = 1"), "A;");
}

// What the show sets from the export parameters and the order.
TEST_F(InvoiceEditor, TheShowFollowsTheExportParametersAndTheOrder) {
    using Editor = TF_OrdemVendaExportacaoDetalheInvoice;
    // The setup statements run before the editor opens, and check runs while it is shown. The name
    // is more than a trace label: the loop below compares it with "no agent anywhere" to decide
    // whether a message has to be answered.
    struct Case {
        const char* name;
        std::vector<std::string> setup;
        std::function<void(Editor&, db::Query&)> check;
    };
    auto agent = [](db::Query& invoice) {
        return invoice.fieldByName("CODIGO_AGENTE").asString() + ":" + invoice.fieldByName("RAZAO_SOCIAL").asString();
    };
    // A case with an empty setup checks the state that SetUp leaves, such as agent 501 on the
    // order, so a change of those rows changes what the case means.
    const std::vector<Case> cases{
        {"automatic numbering",
         {"UPDATE QUELM_VEN.PARAMETRO_EXPORTACAO SET NUMERACAO_AUTOMATICA_INVOICE = 1 WHERE CODIGO_EMPRESA = 1"},
         [](Editor& e, db::Query&) {
             EXPECT_TRUE(e.DBEdit3.readOnly());
             EXPECT_EQ(e.DBEdit3.color(), ui::Color::BtnFace);
         }},
        {"typed numbers", {}, [](Editor& e, db::Query&) {
             EXPECT_FALSE(e.DBEdit3.readOnly());
             EXPECT_EQ(e.DBEdit3.color(), ui::Color::Window);
         }},
        {"the order's agent", {}, [&](Editor&, db::Query& invoice) { EXPECT_EQ(agent(invoice), "501:ASIA MEAT AGENCY"); }},
        {"the company's default agent",
         {"UPDATE QUELM_VEN.ORDEM_VENDA SET CODIGO_AGENTE = NULL WHERE ID_ORDEM_VENDA = 6",
          "UPDATE QUELM_VEN.PARAMETRO_EXPORTACAO SET CODIGO_AGENTE_PADRAO = 503 WHERE CODIGO_EMPRESA = 1"},
         [&](Editor&, db::Query& invoice) { EXPECT_EQ(agent(invoice), "503:ANDES REPRESENTACOES"); }},
        {"no agent anywhere",
         {"UPDATE QUELM_VEN.ORDEM_VENDA SET CODIGO_AGENTE = NULL WHERE ID_ORDEM_VENDA = 6",
          "UPDATE QUELM_VEN.PARAMETRO_EXPORTACAO SET CODIGO_AGENTE_PADRAO = NULL WHERE CODIGO_EMPRESA = 1"},
         [&](Editor& e, db::Query& invoice) {
             // With neither source giving an agent the invoice keeps NULL, the edit stays empty
             // and the user is told once. The answer to that message is queued in the loop, before
             // the editor opens.
             EXPECT_TRUE(invoice.fieldByName("CODIGO_AGENTE").isNull());
             EXPECT_EQ(e.DBEdit13.text(), "");
             EXPECT_EQ(timesShown(export_shipment::kDefaultAgentMissing), 1);
         }},
        {"contracts not linkable", {}, [](Editor& e, db::Query&) {
             for (ui::Panel* panel : {&e.pnlAdiantamentoContrato, &e.pnlAplicacoesContrato}) {
                 EXPECT_FALSE(panel->visible());
                 EXPECT_FALSE(panel->enabled());
             }
             for (ui::TableView* view : {&e.DTVAdiantamento, &e.DTVAplicacao}) {
                 EXPECT_FALSE(view->inserting());
                 EXPECT_FALSE(view->editing());
                 EXPECT_FALSE(view->newItemRowVisible());
             }
         }},
        {"contracts linkable",
         {"UPDATE QUELM_VEN.PARAMETRO_EXPORTACAO SET PERMITE_VINC_CONTRATO_INVOICE = 1 WHERE CODIGO_EMPRESA = 1"},
         [](Editor& e, db::Query&) {
             EXPECT_TRUE(e.pnlAplicacoesContrato.visible());
             EXPECT_TRUE(e.DTVAdiantamento.inserting());
             EXPECT_TRUE(e.DTVAplicacao.newItemRowVisible());
         }},
        {"proforma ports",
         {"UPDATE QUELM_VEN.PARAMETRO_EXPORTACAO SET UTILIZA_PROFORMA = 1 WHERE CODIGO_EMPRESA = 1",
          "UPDATE QUELM_VEN.INVOICE SET PORTO_ORIGEM = 1, PORTO_DESTINO = NULL WHERE ID_INVOICE = 1"},
         [](Editor& e, db::Query&) {
             // Only the port that is already filled is locked, together with its search button.
             // The destination was set to NULL by the setup, so its edit and button stay usable.
             EXPECT_FALSE(e.DBEdit8.enabled());
             EXPECT_FALSE(e.SpeedButton2.enabled());
             EXPECT_TRUE(e.DBEdit9.enabled());
             EXPECT_TRUE(e.SpeedButton3.enabled());
         }},
        {"integration without invoice editing",
         {"UPDATE QUELM_VEN.PARAMETRO_EXPORTACAO SET UTILIZA_INTEGRACAO_ZOZU = 1, ZOZU_PERMITE_EDITAR_INVOICE = 0 "
          "WHERE CODIGO_EMPRESA = 1"},
         [](Editor& e, db::Query&) {
             // Counting the columns keeps the check from passing on empty views: the loop alone
             // would succeed without looking at a single column.
             int columns = 0;
             for (ui::TableView* view : {&e.DTVAdiantamento, &e.DTVAplicacao,
                                         static_cast<ui::TableView*>(&e.DBTVPedidosGerados), &e.cxGrid1DBTableView1,
                                         &e.DBTVHistoricoInvoice})
                 for (ui::GridColumn* column : view->columns()) {
                     EXPECT_FALSE(column->editing()) << column->name();
                     ++columns;
                 }
             EXPECT_GT(columns, 20);
         }},
        {"integration with invoice editing",
         {"UPDATE QUELM_VEN.PARAMETRO_EXPORTACAO SET UTILIZA_INTEGRACAO_ZOZU = 1, ZOZU_PERMITE_EDITAR_INVOICE = 1 "
          "WHERE CODIGO_EMPRESA = 1"},
         [](Editor& e, db::Query&) {
             for (ui::GridColumn* column : e.DBTVHistoricoInvoice.columns()) EXPECT_TRUE(column->editing());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case on fresh rows and a fresh workspace.
        TearDown();
        // The test framework makes its own SetUp before the test and its own TearDown after it.
        // Calling TearDown first and SetUp second keeps the pairs matched: the first TearDown here
        // ends the framework's SetUp, and the framework's TearDown ends the last SetUp made here.
        SetUp();
        // The statements come after SetUp, which sets the proforma and integration parameters to 0
        // and would undo them, and before the editor opens, because the show is what applies them.
        for (const std::string& sql : c.setup) execute(sql);
        // Queued ahead of the showing because the message comes up during it, before check gets
        // control. The other cases expect no message and so queue no answer.
        if (std::string(c.name) == "no agent anywhere") services().messages.answer(ui::MessageButton::Ok);
        withEditor([&](Editor& editor, TF_OrdemVendaExportacaoDetalhe& detail) { c.check(editor, detail.Q_Invoice); });
    }
}


// The pointers lead into the editor and own nothing, so an instance is usable only as long as the
// editor it was taken from.
struct InvoiceLookupEdit {
    ui::Control* control;
    ui::TabSheet* page;
    ui::Control* next;  // where the focus goes on leaving
};

// The code edit of a party column and its page.
InvoiceLookupEdit EditOf(TF_OrdemVendaExportacaoDetalheInvoice& editor, const std::string& field) {
    // Every field other than CODIGO_AGENTE gets the edit of the customs broker. That fits while
    // these two are the only cases with an inactive party; a third one would need a branch of its
    // own, or the test would focus the wrong edit.
    if (field == "CODIGO_AGENTE") return {&editor.DBEdit13, &editor.TabSheet2, &editor.DBEditPercentInvoice};
    return {&editor.DBEdit14, &editor.TabSheet1, &editor.DBEdit1};
}

struct LookupCase {
    const char* button;
    const char* chosen;         // what the search returns
    const char* field;          // the invoice column it goes to
    const char* description;    // the column the exit fills
    const char* shown;          // its value
    const char* searchColumn;   // the preselected search column
    const char* inactive;       // a party refused as inactive ("" for none)
    const char* refusal;
};

// Each lookup searches its list (the transport mode bound, "Contendo" and
// the description column preselected) and describes the code on exit; an
// inactive customs broker or agent is refused and keeps the focus.
TEST_F(InvoiceEditor, LookupsSearchTheirListsDescribeOnExitAndRefuseInactiveParties) {
    // Set before the editor opens, so that the searches get "A" as their mode. Company 2 and ports
    // 5 and 6, chosen below, are the rows of that mode.
    execute("UPDATE QUELM_VEN.INVOICE SET MODO_TRANSPORTE = 'A' WHERE ID_INVOICE = 1");
    // The first three cases must keep their places: the checks after the loop take requests 0, 1
    // and 2 as the searches for the company, the port of origin and the port of destination.
    const std::vector<LookupCase> cases{
        {"SpeedButton1", "2", "ID_COMPANHIA_TRANSPORTE", "COMPANHIA_TRANSPORTE", "LATAM CARGO",
         "Companhia de Transporte", "", ""},
        {"SpeedButton2", "5", "PORTO_ORIGEM", "DESC_PORTO_ORIGEM", "GUARULHOS", "Porto", "", ""},
        {"SpeedButton3", "6", "PORTO_DESTINO", "DESC_PORTO_DESTINO", "PUDONG", "Porto", "", ""},
        {"b_despachante", "301", "CODIGO_DESPACHANTE", "RAZAO_SOCIAL_DESPACHANTE", "PORTO SEGURO DESPACHOS",
         "Razão Social", "302", export_shipment::kInactiveCustomsBroker},
        {"SpeedButton4", "3", "CODIGO_EMPRESA_FATURAMENTO", "DESC_EMPRESA_FATURAMENTO", "CARNES BETA LTDA",
         "RAZAO_SOCIAL", "", ""},
        {"b_agente_comissao", "501", "CODIGO_AGENTE", "RAZAO_SOCIAL", "ASIA MEAT AGENCY", "Razão Social", "502",
         export_shipment::kInactiveAgent},
    };
    withEditor([&](TF_OrdemVendaExportacaoDetalheInvoice& editor, TF_OrdemVendaExportacaoDetalhe& detail) {
        db::Query& invoice = detail.Q_Invoice;
        auto& search = *foundation::F_PesquisaGlobal5;
        for (const LookupCase& c : cases) {
            SCOPED_TRACE(c.button);
            // The answer has to be waiting before the click, because the click runs the whole
            // search and writes the result into the invoice before it returns.
            services().search.answerValue(c.chosen);
            editor.find<ui::SpeedButton>(c.button).click();
            EXPECT_EQ(invoice.fieldByName(c.field).asString(), c.chosen);
            EXPECT_EQ(invoice.fieldByName(c.description).asString(), c.shown);
            EXPECT_EQ(search.ComboBox1.text(), c.searchColumn);
            EXPECT_EQ(search.ComboBox2.text(), "Contendo");
            // Searches that don't depend on the mode have no such parameter and are passed over.
            // The check after the loop that the first statement contains ":modo_transporte" makes
            // sure that this branch isn't skipped for the transport company.
            if (db::Param* mode = search.Query.params().findParam("modo_transporte")) {
                EXPECT_EQ(mode->value().toString(), "A");
            }
            // Tests the first character: an empty string means that the case has no inactive
            // party, and the refusal part is skipped.
            if (!*c.inactive) continue;
            const InvoiceLookupEdit edit = EditOf(editor, c.field);
            // The party is checked on leaving its edit, so the page is brought up and the edit
            // focused before the inactive code is written. Moving on to edit.next then sets off
            // the check, which must stop the move and leave the focus where it was.
            editor.PageControl1.setActivePage(edit.page);
            edit.control->setFocus();
            invoice.fieldByName(c.field).setAsString(c.inactive);
            services().messages.answer(ui::MessageButton::Ok);
            EXPECT_FALSE(attempt([&] { editor.setActiveControl(edit.next); }));
            EXPECT_EQ(timesShown(c.refusal), 1);
            EXPECT_EQ(editor.activeControl(), edit.control);
            // Puts the accepted code back. With the inactive one still in the field, the next
            // attempt to leave this edit, in a later case or on closing, could be refused again.
            invoice.fieldByName(c.field).setAsString(c.chosen);
        }
        // The searches of the transport company and the ports are those of the mode.
        const auto& requests = services().search.requests();
        // One request for each case. Being an ASSERT, it ends the function before the indexed
        // reads below if a search didn't take place.
        ASSERT_EQ(requests.size(), cases.size());
        EXPECT_NE(requests[0].sql.find(":modo_transporte"), std::string::npos);
        EXPECT_EQ(requests[1].sql, requests[2].sql);
        // F3 searches only while the button is enabled.
        editor.SpeedButton2.setEnabled(false);
        ui::Key f3 = ui::keys::F3;
        // The key handler is called directly, with the button disabled just before. The number of
        // requests staying the same proves that F3 started no search.
        editor.DBEdit8.onKeyDown(&editor.DBEdit8, f3, {});
        EXPECT_EQ(services().search.requests().size(), cases.size());
    });
}

// The invoice starts with a percentage and bank data, so that emptying them can be seen. Taking
// the commission back unlocks the fields but leaves the percentage at 0 and the bank data NULL:
// the old values return only when the edit is cancelled.
TEST_F(InvoiceEditor, WithoutCommissionThePercentageAndBankDataAreEmptiedAndLocked) {
    execute("UPDATE QUELM_VEN.INVOICE SET TIPO_COMISSAO = 'G', PERCENTUAL_COMISSAO = 3, "
            "DADOS_BANCO_COMISSAO = 'BANK OF CHINA' WHERE ID_INVOICE = 1");
    withEditor([&](TF_OrdemVendaExportacaoDetalheInvoice& editor, TF_OrdemVendaExportacaoDetalhe& detail) {
        db::Query& invoice = detail.Q_Invoice;
        editor.PageControl1.selectByUser(editor.TabSheet2);
        editor.RadioGroupTipoComissao.userClick("Sem Comissão");
        EXPECT_EQ(invoice.fieldByName("PERCENTUAL_COMISSAO").asFloat(), 0);
        EXPECT_TRUE(invoice.fieldByName("DADOS_BANCO_COMISSAO").isNull());
        EXPECT_TRUE(editor.DBEditPercentInvoice.readOnly());
        EXPECT_TRUE(editor.DBMemoDadosBancInvoirce.readOnly());
        editor.RadioGroupTipoComissao.userClick("Remeter");
        EXPECT_FALSE(editor.DBEditPercentInvoice.readOnly());
        EXPECT_FALSE(editor.DBMemoDadosBancInvoirce.readOnly());
        EXPECT_EQ(invoice.fieldByName("PERCENTUAL_COMISSAO").asFloat(), 0);  // not given back
        EXPECT_TRUE(invoice.fieldByName("DADOS_BANCO_COMISSAO").isNull());
        // Outside an edit the choice changes nothing.
        invoice.cancel();
        // After the cancel the row shows its stored 3 again. The handler is then called by hand on
        // a row not in edit and must leave both things alone: the percentage stays 3, and the edit
        // stays unlocked as "Remeter" left it.
        editor.RadioGroupTipoComissao.setItemIndex(2);
        editor.RadioGroupTipoComissaoPropertiesChange(&editor);
        EXPECT_FALSE(editor.DBEditPercentInvoice.readOnly());
        EXPECT_EQ(invoice.fieldByName("PERCENTUAL_COMISSAO").asFloat(), 3);
    });
}

// "&Grava" posts into Q_Invoice (its rules refuse an inactive agent) and
// writes in one transaction; "&Sair" saves a change unless the integration
// set Parametro_ZOZU, and obeys the update right.
TEST_F(InvoiceEditor, SavesAndExitsWriteAllOrNothing) {
    // Read again after each of the four showings, which build on one another: the name and agent
    // saved by one are what the next must replace or keep. At the start both columns are NULL.
    const std::string stored = "SELECT NOME_NAVIO, CODIGO_AGENTE FROM QUELM_VEN.INVOICE WHERE ID_INVOICE = 1";
    withEditor([&](TF_OrdemVendaExportacaoDetalheInvoice& editor, TF_OrdemVendaExportacaoDetalhe& detail) {
        db::Query& invoice = detail.Q_Invoice;
        invoice.fieldByName("NOME_NAVIO").setAsString("MAERSK SEMBAWANG");
        invoice.fieldByName("CODIGO_AGENTE").setAsInteger(502);
        services().messages.answer(ui::MessageButton::Ok);
        // The refused save must leave everything in place: the row still in edit, the ship's name
        // still typed and the table unchanged, so that correcting the agent is enough for the
        // second click to write both values.
        EXPECT_FALSE(attempt([&] { editor.B_Grava.click(); }));
        EXPECT_EQ(timesShown(export_shipment::kInactiveAgent), 1);
        EXPECT_TRUE(invoice.isEditing());
        EXPECT_EQ(invoice.fieldByName("NOME_NAVIO").asString(), "MAERSK SEMBAWANG");
        EXPECT_EQ(rowsText(stored), "<null>:<null>;");
        invoice.fieldByName("CODIGO_AGENTE").setAsInteger(501);
        editor.B_Grava.click();
        EXPECT_TRUE(editor.modalFinished());
    });
    EXPECT_EQ(rowsText(stored), "MAERSK SEMBAWANG:501;");

    withEditor([&](TF_OrdemVendaExportacaoDetalheInvoice& editor, TF_OrdemVendaExportacaoDetalhe& detail) {
        detail.Q_Invoice.fieldByName("NOME_NAVIO").setAsString("SAIDA SEM PERGUNTA");
        editor.B_Sair.click();  // Parametro_ZOZU 0: saved without the close question
        EXPECT_TRUE(editor.modalFinished());
    });
    EXPECT_EQ(rowsText(stored), "SAIDA SEM PERGUNTA:501;");
    // timesShown is compared with 0 here and with 1 after the next showing, so the question has to
    // come from that one alone.
    EXPECT_EQ(timesShown("Dados alterados. Deseja gravar o registro?"), 0);

    withEditor([&](TF_OrdemVendaExportacaoDetalheInvoice& editor, TF_OrdemVendaExportacaoDetalhe& detail) {
        // Set while the editor is already shown, as the integration would, and put back to 0
        // before the function ends so that the value can't reach the next showing, which needs the
        // saving exit.
        editor.Parametro_ZOZU = 1;
        detail.Q_Invoice.fieldByName("NOME_NAVIO").setAsString("DESCARTADO");
        services().messages.answer(ui::MessageButton::No);
        editor.B_Sair.click();  // closed as the base does: asked, not saved
        EXPECT_TRUE(editor.modalFinished());
        editor.Parametro_ZOZU = 0;
    });
    EXPECT_EQ(timesShown("Dados alterados. Deseja gravar o registro?"), 1);
    EXPECT_EQ(rowsText(stored), "SAIDA SEM PERGUNTA:501;");

    // Takes the update right away before the editor opens. The exit is then refused with a
    // message, the editor stays open with its change, and withEditor has to cancel and close it.
    execute("UPDATE QUELM.USUARIO_RESTRICAO SET NO_UPDATE = 1");
    withEditor([&](TF_OrdemVendaExportacaoDetalheInvoice& editor, TF_OrdemVendaExportacaoDetalhe& detail) {
        detail.Q_Invoice.fieldByName("NOME_NAVIO").setAsString("SEM DIREITO");
        services().messages.answer(ui::MessageButton::Ok);
        EXPECT_FALSE(attempt([&] { editor.B_Sair.click(); }));
        EXPECT_FALSE(editor.modalFinished());
    });
    EXPECT_EQ(rowsText(stored), "SAIDA SEM PERGUNTA:501;");
}

// "Pedidos Gerados" lists both kinds of generated orders once, by date, and
// is read once per showing; the other pages load their lists.
TEST_F(InvoiceEditor, PagesLoadTheirListsAndGeneratedOrdersComeFromBothSources) {
    sql::Session& s = database().session();
    // Order 800 (of load list 77) through the container's products, order
    // 801 as the container's own order.
    insertRow(s, "QUELM_VEN.ROMANEIO", {{"SEQUENCIAL_ROMANEIO", 77}, {"CODIGO_EMPRESA", 1}});
    // Order 800 has the later date, 2 March against 1 March for 801. The list must therefore start
    // with 801, which tells sorting by date from sorting by number.
    insertRow(s, "QUELM_VEN.PEDIDO", {{"SEQUENCIAL_PEDIDO", 800}, {"CODIGO_EMPRESA", 1}, {"CODIGO_CLIENTE", 101},
                                      {"CODIGO_REPRESENTANTE", 501}, {"DATA_PEDIDO", day(2026, 3, 2)},
                                      {"SEQUENCIAL_ROMANEIO", 77}});
    insertRow(s, "QUELM_VEN.PEDIDO", {{"SEQUENCIAL_PEDIDO", 801}, {"CODIGO_EMPRESA", 1}, {"CODIGO_CLIENTE", 104},
                                      {"DATA_PEDIDO", day(2026, 3, 1)}});
    insertRow(s, "QUELM_VEN.ITEM_PEDIDO", {{"SEQUENCIAL_ITEM_PEDIDO", 1}, {"SEQUENCIAL_PEDIDO", 800},
                                           {"SEQUENCIAL_PRODUTO", 1}, {"QUANTIDADE", 10.0}, {"PESO", 200.0}});
    insertRow(s, "QUELM_VEN.ITEM_PEDIDO", {{"SEQUENCIAL_ITEM_PEDIDO", 2}, {"SEQUENCIAL_PEDIDO", 801},
                                           {"SEQUENCIAL_PRODUTO", 2}, {"QUANTIDADE", 5.0}, {"PESO", 100.0}});
    s.execute("UPDATE QUELM_VEN.CONTAINER SET SEQUENCIAL_PEDIDO = 801 WHERE ID_CONTAINER = 1");
    // Leads to order 800 by way of its item 1. The shipped weight of 1234.5 differs from the
    // item's own 200, so the list shows which of the two was taken.
    insertRow(s, "QUELM_VEN.CONTAINER_PRODUTO",
              {{"ID_CONTAINER_PRODUTO", 1}, {"ID_CONTAINER", 1}, {"CODIGO_EMPRESA", 1}, {"SEQUENCIAL_PRODUTO", 1},
               {"SEQUENCIAL_ITEM_PEDIDO", 1}, {"QUANTIDADE", 10.0}, {"QUANTIDADE_EXPEDIDO", 9.0},
               {"PESO_EXPEDIDO", 1234.5}});
    // A second product row of the same item and shipment: the same order row.
    insertRow(s, "QUELM_VEN.CONTAINER_PRODUTO",
              {{"ID_CONTAINER_PRODUTO", 2}, {"ID_CONTAINER", 1}, {"CODIGO_EMPRESA", 1}, {"SEQUENCIAL_PRODUTO", 1},
               {"SEQUENCIAL_ITEM_PEDIDO", 1}, {"QUANTIDADE", 10.0}, {"QUANTIDADE_EXPEDIDO", 9.0},
               {"PESO_EXPEDIDO", 1234.5}});
    insertRow(s, "QUELM_MAT.NOTA_SAIDA", {{"SEQUENCIAL_NOTA_SAIDA", 1}, {"NOTA_SAIDA", 5001}, {"CODIGO_EMPRESA", 1},
                                          {"SEQUENCIAL_PEDIDO", 800}});
    withEditor([&](TF_OrdemVendaExportacaoDetalheInvoice& editor, TF_OrdemVendaExportacaoDetalhe&) {
        EXPECT_FALSE(editor.Q_PedidosGerados.active());
        EXPECT_EQ(editor.PageControl1.activePage(), &editor.TabSheet1);
        editor.PageControl1.selectByUser(editor.tbPedidosGerados);
        db::Query& orders = editor.Q_PedidosGerados;
        std::string listed;
        for (orders.first(); !orders.eof(); orders.next())
            listed += orders.fieldByName("SEQUENCIAL_PEDIDO").asString() + ":" +
                      orders.fieldByName("NOTA_SAIDA").asString() + ":" +
                      orders.fieldByName("QUANTIDADE_PESO").displayText() + ";";
        // Order 801 comes first by date, without an outgoing note and with the 100 of its item.
        // Order 800 follows with note 5001 and the shipped 1.234,500, and appears once although
        // two product rows of the container lead to it.
        EXPECT_EQ(listed, "801::100,000;800:5001:1.234,500;");
        // Opened once per showing: a new order is not listed until the next show.
        database().session().execute("UPDATE QUELM_VEN.ITEM_PEDIDO SET QUANTIDADE = 1 WHERE SEQUENCIAL_ITEM_PEDIDO = 2");
        editor.PageControl1.selectByUser(editor.TabSheet1);
        editor.PageControl1.selectByUser(editor.tbPedidosGerados);
        orders.first();
        // The table now holds 1 for this item. Still seeing 5 after leaving the page and coming
        // back proves that the list wasn't read a second time.
        EXPECT_EQ(orders.fieldByName("QUANTIDADE").asFloat(), 5);

        for (ui::TabSheet* page : {&editor.TS_EnvioDocumentos, &editor.TabSheet3, &editor.TabSheet4})
            editor.PageControl1.selectByUser(*page);
        EXPECT_TRUE(editor.Q_InvoiceEnvioBanco.active());
        EXPECT_TRUE(editor.Q_OrdemVendaHistorico.active());
        EXPECT_EQ(editor.pgDespesas.activePage(), &editor.tbDespesasPrevistas);
        // Closing ends the showing, and the function below then finds the query closed. That is
        // what lets the next showing read the orders afresh.
        editor.close();
    }, [](TF_OrdemVendaExportacaoDetalheInvoice& editor) { EXPECT_FALSE(editor.Q_PedidosGerados.active()); });
}

// The proforma links are written at once; the status is read back from the
// database into the edited row.
TEST_F(InvoiceEditor, ProformasAreLinkedAndUnlinkedAndTheStatusIsReadBack) {
    sql::Session& s = database().session();
    // Proformas 1 and 8 belong to order 6, and 9 to another order. As the links below show, 1 is
    // "P-OK" and 8 is "P-OUTRA".
    for (int proforma : {1, 8}) insertRow(s, "QUELM_VEN.ORDEM_VENDA_PROFORMA", {{"ID_ORDEM_VENDA", 6}, {"ID_PROFORMA", proforma}});
    insertRow(s, "QUELM_VEN.ORDEM_VENDA_PROFORMA", {{"ID_ORDEM_VENDA", 1}, {"ID_PROFORMA", 9}});
    const std::string links = "SELECT ID_PROFORMA, ID_INVOICE FROM QUELM_VEN.PROFORMA_INVOICE ORDER BY ID_PROFORMA";
    withEditor([&](TF_OrdemVendaExportacaoDetalheInvoice& editor, TF_OrdemVendaExportacaoDetalhe& detail) {
        services().search.answerValue("P-OUTRA");
        editor.VinculaProforma();
        // Read from the table without saving the invoice first: each pair is proforma and invoice,
        // so "8:1;" means proforma 8 linked to invoice 1.
        EXPECT_EQ(rowsText(links), "8:1;");
        EXPECT_EQ(editor.Q_Proforma.fieldByName("NUMERO_PROFORMA").asString(), "P-OUTRA");
        // Offered: the order's proformas not linked yet (not another order's).
        EXPECT_EQ(quelm::testing_support::rows(database().session(), export_shipment::LinkableProformasSearchSql(),
                                               {{"id_ordem_venda", Variant(6)}, {"id_invoice", Variant(kInvoice)}}),
                  (std::vector<std::vector<std::string>>{{"P-OK", "<null>"}}));
        services().search.answerValue("P-OK");
        editor.VinculaProforma();
        EXPECT_EQ(rowsText(links), "1:1;8:1;");

        services().messages.answer(ui::MessageButton::No);
        editor.DesvinculaProforma();
        EXPECT_EQ(rowsText(links), "1:1;8:1;");
        // Unlinking works on the current row of Q_Proforma, which holds two rows by now. Without
        // the locate the wrong link could go, and "1:1;" would not be what remains.
        ASSERT_TRUE(editor.Q_Proforma.locate("NUMERO_PROFORMA", Variant("P-OUTRA")));
        services().messages.answer(ui::MessageButton::Yes);
        editor.DesvinculaProforma();
        EXPECT_EQ(timesShown("Deseja excluir registro?"), 2);
        EXPECT_EQ(rowsText(links), "1:1;");
        EXPECT_EQ(editor.Q_Proforma.recordCount(), 1);

        execute("UPDATE QUELM_VEN.INVOICE SET ID_SITUACAO_INVOICE = 2 WHERE ID_INVOICE = 1");
        // Ends the edit first, so that the check below shows that AtualizaSituacaoInvoice puts the
        // row into edit by itself and brings in the status just written to the table.
        detail.Q_Invoice.cancel();
        editor.AtualizaSituacaoInvoice();
        EXPECT_TRUE(detail.Q_Invoice.isEditing());
        EXPECT_EQ(detail.Q_Invoice.fieldByName("ID_SITUACAO_INVOICE").asInteger(), 2);
        EXPECT_EQ(editor.find<ui::DBText>("statusDescription").caption(), "EMBARCADA");

        // Relies on the row still being in edit from the step before. With these fixture rows the
        // national value comes out equal to the sale value, 250 for 250.
        detail.Q_Invoice.fieldByName("VALOR_MOEDA_VENDA").setAsFloat(250);
        editor.CalculaValorNacional();
        EXPECT_EQ(detail.Q_Invoice.fieldByName("VALOR_MOEDA_NACIONAL").asFloat(), 250);
    });
}

}  // namespace
}  // namespace quelm::export_order::testing_support
