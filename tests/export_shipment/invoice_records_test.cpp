// The invoice editor's further records of an invoice, on order 6's invoice:
// the bank dispatches edited in their grid, the history entries and the
// expense forecasts edited through their dialogs (also read-only under the
// external integration), the forecast's account rule, and the actual
// expenses and summary against the forecasts.
#include <functional>
#include <string>
#include <vector>

#include "export_shipment/invoice_editor.h"
#include "export_shipment/invoice_expense_forecast_dialog.h"
#include "export_shipment/invoice_history_dialog.h"
#include "export_shipment/invoice_records_statements.h"
#include "foundation/search/global_search5.h"
#include "platform/core/exceptions.h"
#include "platform/ui/keys.h"
#include "platform/ui/message_service.h"
#include "support/order_workspace_fixture.h"

namespace quelm::export_order::testing_support {
namespace {

using export_shipment::TF_OrdemVendaExportacaoDetalheInvoice;
using export_shipment::TF_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao;
using export_shipment::TF_OrdemVendaExportacaoDetalheInvoiceHistorico;
using Editor = TF_OrdemVendaExportacaoDetalheInvoice;
using Detail = TF_OrdemVendaExportacaoDetalhe;
using History = TF_OrdemVendaExportacaoDetalheInvoiceHistorico;
using Forecast = TF_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao;

constexpr int kInvoice = 1;  // order 6's invoice
constexpr const char* kHistoryDialog = "F_OrdemVendaExportacaoDetalheInvoiceHistorico";
constexpr const char* kForecastDialog = "F_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao";
constexpr const char* kDeleteQuestion = "Deseja excluir registro?";

class InvoiceRecords : public OrderWorkspaceTest {
protected:
    void SetUp() override {
        OrderWorkspaceTest::SetUp();
        sql::Session& s = database().session();
        insertRow(s, "QUELM_VEN.SITUACAO_INVOICE", {{"ID_SITUACAO_INVOICE", 1}, {"DESCRICAO", "EM ABERTO"}});
        insertRow(s, "QUELM_VEN.SITUACAO_INVOICE", {{"ID_SITUACAO_INVOICE", 2}, {"DESCRICAO", "EMBARCADA"}});
        execute("UPDATE QUELM_VEN.INVOICE SET ID_SITUACAO_INVOICE = 1 WHERE ID_INVOICE = 1");
        execute("UPDATE QUELM_VEN.PARAMETRO_EXPORTACAO SET UTILIZA_INTEGRACAO_ZOZU = 0, UTILIZA_PROFORMA = 0");
        execute("UPDATE QUELM_VEN.ORDEM_VENDA SET CODIGO_AGENTE = 501 WHERE ID_ORDEM_VENDA = 6");
        // The server's clock two hours and 24 minutes ahead of the
        // workstation's (the workspace refuses more than three hours).
        database().setServerClockOffset(0.1);
    }
    void execute(const std::string& sql) { database().session().execute(sql); }

    // The integration on, without invoice editing.
    void integrationWithoutEditing() {
        execute("UPDATE QUELM_VEN.PARAMETRO_EXPORTACAO SET UTILIZA_INTEGRACAO_ZOZU = 1, "
                "ZOZU_PERMITE_EDITAR_INVOICE = 0");
    }

    // Opens order 6 (of the company) in the detail and its invoice in the
    // editor for a change; body runs while the editor is shown, which is
    // then left without saving unless body closed it.
    void withEditor(int company, const std::function<void(Editor&, Detail&)>& body) {
        withChosenDetail(
            [company](TF_OrdemVendaExportacao& list) {
                list.DBLookupComboBox1.setKeyValue(Variant(company));
                list.B_Localiza.click();
                ASSERT_TRUE(list.MainTable.locate("ID_ORDEM_VENDA", Variant(kReleasedOrder)));
            },
            [&](Detail& detail) {
                auto* editor = dynamic_cast<Editor*>(detail.invoiceEditor);
                ASSERT_NE(editor, nullptr);
                ASSERT_TRUE(detail.Q_Invoice.locate("ID_INVOICE", Variant(kInvoice)));
                services().modal.expect("F_OrdemVendaExportacaoDetalheInvoice", [&](ui::Form&) {
                    body(*editor, detail);
                    if (editor->modalFinished()) return;
                    detail.Q_Invoice.cancel();
                    editor->close();
                });
                editor->AlteraRegistro(detail.Q_Invoice);
                if (detail.Q_Invoice.isEditing()) detail.Q_Invoice.cancel();
            });
    }

    void forecast(int id, int account, double value) {
        insertRow(database().session(), "QUELM_VEN.INVOICE_DESPESA_PREVISAO",
                  {{"ID_INVOICE_DESPESA_PREVISAO", id}, {"ID_INVOICE", kInvoice}, {"CODIGO_EMPRESA", 1},
                   {"CODIGO_CONTA_CONTABIL", account}, {"VALOR", value}});
    }
    void account(int code, int company, int number, const char* classification, const char* name, int active = 1,
                 Variant parent = Variant::null()) {
        insertRow(database().session(), "QUELM_FIS.CONTA_CONTABIL",
                  {{"CODIGO_CONTA_CONTABIL", code}, {"CODIGO_EMPRESA", company}, {"CONTA", number},
                   {"CLASSIFICACAO", classification}, {"DESCRICAO", name}, {"ATIVA", active},
                   {"CODIGO_CONTA_PAI", parent}});
    }
};

// Each dispatch reaches the database as soon as it is posted or deleted; a
// dispatch added while the invoice holds unsaved changes stores the invoice
// first; a delete asks and "No" keeps the row.
TEST_F(InvoiceRecords, DispatchesAreEditedInTheirGridAndWrittenAtOnce) {
    const std::string stored = "SELECT ID_INVOICE_ENVIO_BANCO, ID_INVOICE, NUMERO_COURRIER, DETALHES "
                               "FROM QUELM_VEN.INVOICE_ENVIO_BANCO ORDER BY 1";
    withEditor(1, [&](Editor& editor, Detail& detail) {
        editor.PageControl1.selectByUser(editor.TS_EnvioDocumentos);
        ui::TableView& grid = editor.cxGrid1DBTableView1;
        db::Query& dispatches = editor.Q_InvoiceEnvioBanco;
        EXPECT_TRUE(grid.newItemRowVisible());
        EXPECT_EQ(grid.newItemRowText(), "Clique aqui para incluir um novo registro");

        detail.Q_Invoice.fieldByName("NOME_NAVIO").setAsString("MSC ALINA");
        editor.b_adiciona.click();
        EXPECT_EQ(rowsText("SELECT NOME_NAVIO FROM QUELM_VEN.INVOICE WHERE ID_INVOICE = 1"), "MSC ALINA;");
        EXPECT_TRUE(detail.Q_Invoice.isEditing());
        EXPECT_EQ(dispatches.state(), db::DatasetState::Insert);
        EXPECT_EQ(editor.activeControl(), grid.site());
        ASSERT_NE(grid.focusedColumn(), nullptr);
        EXPECT_EQ(grid.focusedColumn()->caption(), "No. Courrier");
        grid.editCell(*grid.focusedColumn(), "DHL 5512");
        dispatches.post();
        EXPECT_EQ(rowsText(stored), "1:1:DHL 5512:<null>;");

        // The new-item row, and a change of a stored row's cell.
        grid.startNewItem();
        grid.editCell(*grid.findColumn("DETALHES"), "BL ORIGINAL");
        dispatches.post();
        ASSERT_TRUE(dispatches.locate("ID_INVOICE_ENVIO_BANCO", Variant(1)));
        grid.editCell(*grid.findColumn("DETALHES"), "3 VIAS");
        dispatches.post();
        EXPECT_EQ(rowsText(stored), "1:1:DHL 5512:3 VIAS;2:1:<null>:BL ORIGINAL;");
        EXPECT_FALSE(dispatches.updatesPending());

        services().messages.answer(ui::MessageButton::No);
        editor.b_exclui.click();
        EXPECT_EQ(dispatches.recordCount(), 2);
        // The grid's menu deletes as the button does.
        services().messages.answer(ui::MessageButton::Yes);
        editor.find<ui::MenuItem>("Exclui1").click();
        EXPECT_EQ(rowsText(stored), "2:1:<null>:BL ORIGINAL;");
        EXPECT_FALSE(editor.find<ui::MenuItem>("Modifica1").visible());
    });
    EXPECT_EQ(messages(), (std::vector<std::string>{kDeleteQuestion, kDeleteQuestion}));
}

// A history entry: refused without status (message, focus, dialog open);
// created with the server's time and the database user, changed likewise;
// a status code that names no status shows no description and is refused
// by the database.
// The invoice's status is read again after every dialog, a failed one too.
TEST_F(InvoiceRecords, HistoryEntriesNeedAStatusAndRecordTheirCreationAndChange) {
    const std::string stored =
        "SELECT ID_ORDEM_VENDA_HISTORICO, ID_INVOICE, DESCRICAO, ID_SITUACAO_INVOICE, "
        "TO_CHAR(DATA_CRIACAO, 'DD/MM/YYYY HH24:MI'), USUARIO_CRIACAO, TO_CHAR(DATA_ALTERACAO, 'DD/MM/YYYY HH24:MI'), "
        "USUARIO_ALTERACAO FROM QUELM_VEN.ORDEM_VENDA_HISTORICO ORDER BY 1";
    withEditor(1, [&](Editor& editor, Detail& detail) {
        editor.PageControl1.selectByUser(editor.TabSheet3);
        db::Query& history = editor.Q_OrdemVendaHistorico;
        services().modal.expect(kHistoryDialog, [&](ui::Form& form) {
            auto& dialog = static_cast<History&>(form);
            EXPECT_EQ(dialog.caption(), "Histórico");
            EXPECT_EQ(dialog.DBMemo1.maxLength(), 256);
            dialog.DBMemo1.userType("DOCUMENTOS ENTREGUES AO BANCO");
            services().messages.answer(ui::MessageButton::Ok);
            EXPECT_FALSE(attempt([&] { dialog.B_Grava.click(); }));
            EXPECT_FALSE(dialog.modalFinished());
            EXPECT_EQ(dialog.activeControl(), &dialog.dbSituacao);

            // A status that names no status: the database refuses the entry,
            // the dialog stays open with it and is left without saving.
            dialog.dbSituacao.userType("9");
            dialog.DBMemo1.setFocus();
            EXPECT_EQ(dialog.dbtSituacao.caption(), "");
            try {
                dialog.B_Grava.click();
                ADD_FAILURE() << "an entry of status 9 was saved";
            } catch (const EDatabaseError& e) {
                EXPECT_EQ(e.code(), 2291) << e.what();
            }
            EXPECT_FALSE(dialog.modalFinished());
            services().messages.answer(ui::MessageButton::No);
            dialog.B_Sair.click();
            EXPECT_TRUE(dialog.modalFinished());
        });
        editor.b_Add_Documento.click();
        EXPECT_EQ(rowsText(stored), "");
        services().modal.expect(kHistoryDialog, [&](ui::Form& form) {
            auto& dialog = static_cast<History&>(form);
            dialog.DBMemo1.userType("DOCUMENTOS ENTREGUES AO BANCO");
            dialog.dbSituacao.userType("1");
            dialog.DBMemo1.setFocus();
            EXPECT_EQ(dialog.dbtSituacao.caption(), "EM ABERTO");
            dialog.B_Grava.click();
            EXPECT_TRUE(dialog.modalFinished());
        });
        // The invoice's status as the database keeps it now.
        execute("UPDATE QUELM_VEN.INVOICE SET ID_SITUACAO_INVOICE = 2 WHERE ID_INVOICE = 1");
        editor.b_Add_Documento.click();
        EXPECT_EQ(detail.Q_Invoice.fieldByName("DESCRICAO_SITUACAO").asString(), "EMBARCADA");
        // The refused entry drew key 1.
        EXPECT_EQ(rowsText(stored), "2:1:DOCUMENTOS ENTREGUES AO BANCO:1:10/03/2026 12:24:QUELM:<null>:<null>;");

        // Changed: the status by search (F3), the change recorded.
        auto& search = *foundation::F_PesquisaGlobal5;
        services().modal.expect(kHistoryDialog, [&](ui::Form& form) {
            auto& dialog = static_cast<History&>(form);
            dialog.dbSituacao.setFocus();
            services().search.answerValue("2");
            dialog.pressKey(ui::KeyStroke::parse("F3"));
            EXPECT_EQ(dialog.dbtSituacao.caption(), "EMBARCADA");
            dialog.B_Grava.click();
        });
        database().setServerClockOffset(0.05);
        editor.DBTVHistoricoInvoice.onDblClick(&editor.DBTVHistoricoInvoice);  // as the change button
        EXPECT_EQ(search.ComboBox1.text(), "Descrição");
        EXPECT_EQ(rowsText(stored), "2:1:DOCUMENTOS ENTREGUES AO BANCO:2:10/03/2026 12:24:QUELM:10/03/2026 11:12:QUELM;");
        EXPECT_EQ(history.fieldByName("DESCRICAO_SITUACAO").asString(), "EMBARCADA");

        // A dialog that fails is released and the status read again all the same.
        execute("UPDATE QUELM_VEN.INVOICE SET ID_SITUACAO_INVOICE = 1 WHERE ID_INVOICE = 1");
        services().modal.expect(kHistoryDialog, [](ui::Form&) { throw Exception("falha na tela"); });
        EXPECT_THROW(editor.b_Add_Documento.click(), Exception);
        EXPECT_EQ(export_shipment::F_OrdemVendaExportacaoDetalheInvoiceHistorico, nullptr);
        EXPECT_EQ(detail.Q_Invoice.fieldByName("DESCRICAO_SITUACAO").asString(), "EM ABERTO");
        EXPECT_EQ(history.recordCount(), 1);
    });
    ASSERT_FALSE(services().messages.shown().empty());
    const ui::MessageBox& refusal = services().messages.shown().front();
    EXPECT_EQ(refusal.text, "É obrigatório informar a situação da Invoice!");
    EXPECT_EQ(refusal.kind, ui::MessageKind::Warning);
    EXPECT_EQ(refusal.caption, "");
}

// The history grid's menu acts on the history with the focus in the grid
// (Ctrl+S deletes there, after the question); elsewhere Ctrl+S is the
// editor's save.
TEST_F(InvoiceRecords, TheHistoryMenuActsOnTheHistoryOnlyInItsGrid) {
    insertRow(database().session(), "QUELM_VEN.ORDEM_VENDA_HISTORICO",
              {{"ID_ORDEM_VENDA_HISTORICO", 7}, {"ID_INVOICE", kInvoice}, {"ID_SITUACAO_INVOICE", 1},
               {"DESCRICAO", "RASCUNHO"}});
    const std::string entries = "SELECT ID_ORDEM_VENDA_HISTORICO FROM QUELM_VEN.ORDEM_VENDA_HISTORICO";
    withEditor(1, [&](Editor& editor, Detail& detail) {
        editor.PageControl1.selectByUser(editor.TabSheet3);
        std::string items;
        for (ui::MenuItem* item : editor.find<ui::PopupMenu>("historyMenu").items())
            items += item->caption() + (item->shortCut().empty() ? "" : " " + item->shortCut().name()) + "; ";
        EXPECT_EQ(items, "&Novo Ins; &Alterar; &Excluir Ctrl+S; &Sair Esc; ");

        editor.DBTVHistoricoInvoice.site()->setFocus();
        services().messages.answer(ui::MessageButton::No);
        editor.pressKey(ui::KeyStroke::parse("Ctrl+S"));
        EXPECT_EQ(rowsText(entries), "7;");
        services().messages.answer(ui::MessageButton::Yes);
        editor.pressKey(ui::KeyStroke::parse("Ctrl+S"));
        EXPECT_EQ(rowsText(entries), "");
        EXPECT_FALSE(editor.modalFinished());

        // Outside the grid the editor's own menu saves the invoice and closes.
        detail.Q_Invoice.fieldByName("NOME_NAVIO").setAsString("MSC ALINA");
        editor.PageControl1.selectByUser(editor.TabSheet1);
        editor.DBEdit1.setFocus();
        editor.pressKey(ui::KeyStroke::parse("Ctrl+S"));
        EXPECT_TRUE(editor.modalFinished());
    });
    EXPECT_EQ(rowsText("SELECT NOME_NAVIO FROM QUELM_VEN.INVOICE WHERE ID_INVOICE = 1"), "MSC ALINA;");
    EXPECT_EQ(messages(), (std::vector<std::string>{kDeleteQuestion, kDeleteQuestion}));
}

// Under the integration without invoice editing the history's change and
// every forecast button open the current row for reading only, and closing
// writes nothing.
TEST_F(InvoiceRecords, UnderTheIntegrationTheDialogsOnlyShowTheCurrentRow) {
    integrationWithoutEditing();
    account(500, 1, 4101, "4.1.01", "FRETE");
    forecast(1, 500, 100);
    insertRow(database().session(), "QUELM_VEN.ORDEM_VENDA_HISTORICO",
              {{"ID_ORDEM_VENDA_HISTORICO", 7}, {"ID_INVOICE", kInvoice}, {"ID_SITUACAO_INVOICE", 1}});
    const std::string written = "SELECT H.DATA_ALTERACAO, D.ID_INVOICE_DESPESA_PREVISAO, D.VALOR "
                                "FROM QUELM_VEN.ORDEM_VENDA_HISTORICO H, QUELM_VEN.INVOICE_DESPESA_PREVISAO D";
    withEditor(1, [&](Editor& editor, Detail&) {
        editor.PageControl1.selectByUser(editor.TabSheet3);
        services().modal.expect(kHistoryDialog, [](ui::Form& form) {
            auto& dialog = static_cast<History&>(form);
            for (ui::Control* control : std::initializer_list<ui::Control*>{
                     &dialog.cxDBDateEdit3, &dialog.dbSituacao, &dialog.btnSituacao, &dialog.DBMemo1, &dialog.B_Novo,
                     &dialog.B_Grava})
                EXPECT_FALSE(control->enabled()) << control->name();
            for (ui::MenuItem* item : {&dialog.Novo1, &dialog.Grava1, &dialog.Sair1, &dialog.Adiciona1, &dialog.Exclui1})
                EXPECT_FALSE(item->enabled()) << item->name();
            EXPECT_EQ(dialog.MainTable->state(), db::DatasetState::Edit);
            dialog.B_Sair.click();
        });
        editor.b_mod_Documento.click();

        for (ui::SpeedButton* button :
             {&editor.btnInserirDespesasPrevisao, &editor.btnAlteraDespesasPrevisao, &editor.btnExcluirDespesasPrevisao}) {
            SCOPED_TRACE(button->name());
            services().modal.expect(kForecastDialog, [](ui::Form& form) {
                auto& dialog = static_cast<Forecast&>(form);
                for (ui::Control* control : std::initializer_list<ui::Control*>{
                         &dialog.edtDataPrevisao, &dialog.edtContaContabil, &dialog.btnContaContabil, &dialog.edtValor,
                         &dialog.B_Novo, &dialog.B_Grava})
                    EXPECT_FALSE(control->enabled()) << control->name();
                EXPECT_FALSE(dialog.Novo1.enabled());
                EXPECT_FALSE(dialog.Grava1.enabled());
                EXPECT_EQ(dialog.edtDescContacontabil.color(), ui::Color::BtnFace);
                EXPECT_EQ(dialog.MainTable->state(), db::DatasetState::Edit);
                EXPECT_EQ(dialog.edtValor.text(), "100,00");
                dialog.B_Sair.click();
            });
            button->click();
            EXPECT_EQ(services().modal.pendingScripts(), 0);
            EXPECT_EQ(editor.Q_DespesasPrevisao.recordCount(), 1);
        }
    });
    EXPECT_EQ(rowsText(written), "<null>:1:100;");
    EXPECT_EQ(messages(), std::vector<std::string>{});
}

// The account of a forecast: an active leaf account of the row's company
// or of its head company; any other number clears code and description
// without a message.
TEST_F(InvoiceRecords, AForecastTakesOnlyAnActiveLeafAccountOfItsCompanyOrItsHead) {
    // Order 6 of branch 2, whose head company is 1.
    execute("UPDATE QUELM_VEN.ORDEM_VENDA SET CODIGO_EMPRESA = 2 WHERE ID_ORDEM_VENDA = 6");
    account(600, 1, 5000, "4.1", "DESPESAS DE EXPORTACAO");
    account(601, 1, 5001, "4.1.01", "FRETE INTERNACIONAL", 1, Variant(600));
    account(602, 2, 5002, "4.1.02", "DESPACHO ADUANEIRO", 1, Variant(600));
    account(603, 2, 5003, "4.1.03", "ARMAZENAGEM", 0);
    account(604, 3, 5004, "4.1.04", "SEGURO DA BETA");
    struct Case {
        const char* typed;
        const char* code;  // CODIGO_CONTA_CONTABIL after the exit
        const char* description;
    };
    const Case cases[] = {
        {"5002", "602", "DESPACHO ADUANEIRO"},   // a leaf of the row's company
        {"5001", "601", "FRETE INTERNACIONAL"},  // a leaf of its head company
        {"5000", "", ""},                        // has accounts below it
        {"5003", "", ""},                        // inactive
        {"5004", "", ""},                        // another company's
        {"7777", "", ""},                        // no such account
    };
    const std::string stored = "SELECT ID_INVOICE, CODIGO_EMPRESA, CODIGO_CONTA_CONTABIL, VALOR, USUARIO_CRIACAO, "
                               "TO_CHAR(DATA_CRIACAO, 'DD/MM/YYYY HH24:MI') FROM QUELM_VEN.INVOICE_DESPESA_PREVISAO";
    withEditor(2, [&](Editor& editor, Detail&) {
        editor.PageControl1.selectByUser(editor.TabSheet4);
        services().modal.expect(kForecastDialog, [&](ui::Form& form) {
            auto& dialog = static_cast<Forecast&>(form);
            db::Query& row = *dialog.MainTable;
            EXPECT_EQ(dialog.caption(), "Detalhe Invoice Despesas Previsão");
            EXPECT_EQ(dialog.edtEmpresaRazao.text(), "( 02) ALFA FILIAL NORTE");
            for (const Case& c : cases) {
                SCOPED_TRACE(c.typed);
                dialog.edtContaContabil.userType(c.typed);
                dialog.edtValor.setFocus();
                EXPECT_EQ(row.fieldByName("CODIGO_CONTA_CONTABIL").asString(), c.code);
                EXPECT_EQ(dialog.edtDescContacontabil.text(), c.description);
            }
            // The search offers the same accounts; the one chosen is looked up.
            services().search.answerValue("5001");
            dialog.btnContaContabil.click();
            EXPECT_EQ(foundation::F_PesquisaGlobal5->ComboBox1.text(), "Descrição");
            EXPECT_EQ(row.fieldByName("CODIGO_CONTA_CONTABIL").asString(), "601");
            dialog.edtValor.userType("100");
            dialog.B_Grava.click();
        });
        editor.btnInserirDespesasPrevisao.click();
        EXPECT_EQ(editor.Q_DespesasPrevisao.fieldByName("CONTA_CONTABIL").asString(), "601 - FRETE INTERNACIONAL");
    });
    EXPECT_EQ(rowsText(stored), "1:2:601:100:QUELM:10/03/2026 12:24;");
    EXPECT_EQ(quelm::testing_support::rows(database().session(), export_shipment::ForecastAccountSearchSql(),
                                           {{"codigo_empresa", Variant(2)}}),
              (std::vector<std::vector<std::string>>{{"5001", "4.1.01", "FRETE INTERNACIONAL"},
                                                     {"5002", "4.1.02", "DESPACHO ADUANEIRO"}}));
    EXPECT_EQ(messages(), std::vector<std::string>{});
}

// An incoming invoice served invoices 1 and 2 and cost 240 on freight and
// 200 on brokerage: invoice 1 bears 120 and 100. Against forecasts of 100
// and 120 the summary shows -20 in red and 20 in the normal colour; a
// forecast changed in its dialog shows in the summary at once.
TEST_F(InvoiceRecords, TheSummaryComparesForecastsWithTheApportionedCosts) {
    sql::Session& s = database().session();
    account(500, 1, 4101, "4.1.01", "FRETE");
    account(501, 1, 4102, "4.1.02", "DESPACHO");
    insertRow(s, "QUELM_VEN.INVOICE", {{"ID_INVOICE", 2}, {"NUMERO_INVOICE", "002/26"}, {"ID_ORDEM_VENDA", 7}});
    insertRow(s, "QUELM_MAT.NOTA_ENTRADA", {{"SEQUENCIAL_NOTA_ENTRADA", 1}, {"CODIGO_EMPRESA", 1},
                                            {"NOTA_ENTRADA", 7001}, {"DATA_ENTRADA", day(2026, 3, 5)},
                                            {"CODIGO_FORNECEDOR", 301}});
    for (int invoice : {1, 2})
        insertRow(s, "QUELM_MAT.NOTA_ENTRADA_INVOICE", {{"SEQUENCIAL_NOTA_ENTRADA", 1}, {"ID_INVOICE", invoice}});
    insertRow(s, "QUELM_MAT.NOTA_ENTRADA_CUSTO",
              {{"ID_NOTA_ENTRADA_CUSTO", 1}, {"SEQUENCIAL_NOTA_ENTRADA", 1}, {"CODIGO_CONTA_CONTABIL", 500}, {"VALOR", 240.0}});
    insertRow(s, "QUELM_MAT.NOTA_ENTRADA_CUSTO",
              {{"ID_NOTA_ENTRADA_CUSTO", 2}, {"SEQUENCIAL_NOTA_ENTRADA", 1}, {"CODIGO_CONTA_CONTABIL", 501}, {"VALOR", 200.0}});
    forecast(1, 500, 100);
    forecast(2, 501, 120);
    withEditor(1, [&](Editor& editor, Detail&) {
        // The actual expenses: the incoming invoice under each account.
        ui::TableView& actual = editor.cxGrid5DBTableView1;
        std::string listed;
        for (const ui::GridGroup& group : actual.groups())
            for (int row : group.rows)
                listed += group.valueText + " " + actual.dataSource()->displayText(row, "NOTA_ENTRADA") + " " +
                          actual.dataSource()->displayText(row, "VALOR") + "; ";
        EXPECT_EQ(listed, "500 - FRETE 7001 120,00; 501 - DESPACHO 7001 100,00; ");
        EXPECT_EQ(actual.footerSummaryText(0), "220,00");
        EXPECT_TRUE(actual.groupExpanded(actual.groups().front()));

        ui::TableView& summary = editor.cxGridDBResumoDespesas;
        ui::GridColumn& difference = *summary.findColumn("DIFERENCA");
        auto shown = [&] {
            std::string text;
            for (int row : summary.rows())
                text += summary.dataSource()->displayText(row, "CONTA_CONTABIL") + " " +
                        summary.dataSource()->displayText(row, "PREVISTO") + " " +
                        summary.dataSource()->displayText(row, "REALIZADO") + " " +
                        summary.dataSource()->displayText(row, "DIFERENCA") + " " +
                        summary.cellFontColor(row, difference).name() + "; ";
            return text;
        };
        EXPECT_EQ(shown(), "500 - FRETE 100,00 120,00 -20,00 Red; 501 - DESPACHO 120,00 100,00 20,00 WindowText; ");

        services().modal.expect(kForecastDialog, [](ui::Form& form) {
            auto& dialog = static_cast<Forecast&>(form);
            dialog.edtValor.userType("130");
            dialog.B_Grava.click();
        });
        editor.PageControl1.selectByUser(editor.TabSheet4);
        ASSERT_TRUE(editor.Q_DespesasPrevisao.locate("ID_INVOICE_DESPESA_PREVISAO", Variant(1)));
        editor.grdDespesasPrevisaoDBTableView1.onDblClick(&editor.grdDespesasPrevisaoDBTableView1);
        EXPECT_EQ(shown(), "500 - FRETE 130,00 120,00 10,00 WindowText; 501 - DESPACHO 120,00 100,00 20,00 WindowText; ");

        // Deleted after the question: gone from the list and the summary.
        services().messages.answer(ui::MessageButton::Yes);
        ASSERT_TRUE(editor.Q_DespesasPrevisao.locate("ID_INVOICE_DESPESA_PREVISAO", Variant(2)));
        editor.btnExcluirDespesasPrevisao.click();
        EXPECT_EQ(editor.Q_DespesasPrevisao.recordCount(), 1);
        EXPECT_EQ(shown(), "500 - FRETE 130,00 120,00 10,00 WindowText; 501 - DESPACHO 0,00 100,00 -100,00 Red; ");
    });
    EXPECT_EQ(rowsText("SELECT ID_INVOICE_DESPESA_PREVISAO, VALOR FROM QUELM_VEN.INVOICE_DESPESA_PREVISAO"), "1:130;");
    EXPECT_EQ(messages(), std::vector<std::string>{kDeleteQuestion});
}

}  // namespace
}  // namespace quelm::export_order::testing_support
