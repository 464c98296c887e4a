// The invoice editor's page "Contrato de Câmbio": advances and applications
// of exchange contracts edited in their grids (defaults, lookups, the
// company group at post, "Valor (R$)", the writes and the totals) and
// through the movement editor run by the panels' buttons.
//
// The order (6, invoice 1 "001/26") is moved to company 2, a branch of head
// company 1; company 4 is a second branch of 1, company 3 stands alone.
// Contracts (bank, company, rate): 11 "110001" (1, X = 2, 5.25), 12 "120001"
// (1, H = 1, 5.10), 13 "130001" (341, S = 4, 5.30), 14 "140001" (1, other
// company 3, 5.40), 15 "150001  " (341, 2, 5.00, the number stored with
// trailing blanks). The invoice's container sells 1000; the order's
// commission is 10 %.
#include <functional>
#include <string>
#include <vector>

#include "export_shipment/exchange_movement_editor_form.h"
#include "export_shipment/exchange_movement_list_form.h"
#include "export_shipment/invoice_contract_statements.h"
#include "export_shipment/invoice_editor.h"
#include "foundation/data_base_query.h"
#include "platform/core/exceptions.h"
#include "platform/ui/keys.h"
#include "platform/ui/message_service.h"
#include "support/order_workspace_fixture.h"

namespace quelm::export_order::testing_support {
namespace {

using export_shipment::TF_MovimentoContratoCambio;
using export_shipment::TF_MovimentoContratoCambioDetalhe;
using export_shipment::TF_OrdemVendaExportacaoDetalheInvoice;
using Editor = TF_OrdemVendaExportacaoDetalheInvoice;

constexpr int kInvoice = 1;
constexpr const char* kContractMissing = "Contrato Câmbio inexistente !";

class InvoiceContracts : public OrderWorkspaceTest {
protected:
    void SetUp() override {
        OrderWorkspaceTest::SetUp();
        sql::Session& s = database().session();
        insertRow(s, "QUELM_FIS.EMPRESA", {{"CODIGO_EMPRESA", 4}, {"RAZAO_SOCIAL", "ALFA FILIAL SUL"}});
        insertRow(s, "QUELM_FIS.FILIAL", {{"CODIGO_EMPRESA", 1}, {"CODIGO_EMPRESA_FILIAL", 4}});
        const struct { int id; const char* number; int bank, company; double rate; } contracts[] = {
            {11, "110001", 1, 2, 5.25}, {12, "120001", 1, 1, 5.10}, {13, "130001", 341, 4, 5.30},
            {14, "140001", 1, 3, 5.40}, {15, "150001  ", 341, 2, 5.00}};
        for (const auto& c : contracts)
            insertRow(s, "QUELM_FIN.CONTRATO_CAMBIO",
                      {{"ID_CONTRATO_CAMBIO", c.id}, {"NUMERO_CONTRATO", c.number}, {"CODIGO_BANCO", c.bank},
                       {"CODIGO_EMPRESA", c.company}, {"OPERACAO", c.id == 12 ? "P" : "C"}, {"MOEDA", 2},
                       {"VALOR_CAMBIO", c.rate}, {"VALOR_CONTRATO", 10000.0}});
        execute("UPDATE QUELM_VEN.ORDEM_VENDA SET CODIGO_EMPRESA = 2, PERCENTUAL_COMISSAO = 10, CODIGO_AGENTE = 501, "
                "ID_CONTRATO_CAMBIO_PREFERENCIA = 11 WHERE ID_ORDEM_VENDA = 6");
        execute("UPDATE QUELM_VEN.PARAMETRO_EXPORTACAO SET PERMITE_VINC_CONTRATO_INVOICE = 1, "
                "PERMITE_LIQ_CONTRATO_INVOICE = 1, MASCARA_CONTRATO_CAMBIO = ' 999999', UTILIZA_INTEGRACAO_ZOZU = 0, "
                "CODIGO_AGENTE_PADRAO = 501 WHERE CODIGO_EMPRESA = 2");
        insertRow(s, "QUELM_VEN.CONTAINER_PRODUTO",
                  {{"ID_CONTAINER_PRODUTO", 1}, {"ID_CONTAINER", 1}, {"CODIGO_EMPRESA", 2}, {"SEQUENCIAL_PRODUTO", 1},
                   {"TIPO_UNIDADE", "U"}, {"QUANTIDADE", 100.0}, {"VALOR", 10.0}});
        // The order may be saved: its production is released to its company.
        insertRow(s, "QUELM_VEN.ORDEM_VENDA_LINHA_PRODUCAO",
                  {{"ID_ORDEM_VENDA_LINHA_PRODUCAO", 9101}, {"ID_ORDEM_VENDA", 6}, {"CODIGO_EMPRESA", 2}});
        for (const char* sequence : {"QUELM_FIN.SQ_MOVIMENTO_CONTRATO_CAMBIO", "QUELM_VEN.SQ_INVOICE"})
            while (database().value(std::string("SELECT ") + sequence + ".NEXTVAL FROM DUAL").toInt64() < 100) {
            }
    }
    void execute(const std::string& sql) { database().session().execute(sql); }

    using Body = std::function<void(Editor&, TF_OrdemVendaExportacaoDetalhe&)>;
    // Opens order 6 in the detail and runs body with invoice 1 in the
    // editor (for a change) or a new invoice; then leaves both, dropping
    // whatever the invoice row holds unsaved.
    void withEditor(const Body& body, bool newInvoice = false) {
        withChosenDetail(
            [](TF_OrdemVendaExportacao& list) {
                list.DBLookupComboBox1.setKeyValue(Variant(2));
                list.B_Localiza.click();
                ASSERT_TRUE(list.MainTable.locate("ID_ORDEM_VENDA", Variant(kReleasedOrder)));
            },
            [&](TF_OrdemVendaExportacaoDetalhe& detail) {
                auto* editor = dynamic_cast<Editor*>(detail.invoiceEditor);
                ASSERT_NE(editor, nullptr);
                ASSERT_TRUE(detail.Q_Invoice.locate("ID_INVOICE", Variant(kInvoice)));
                services().modal.expect("F_OrdemVendaExportacaoDetalheInvoice", [&](ui::Form&) {
                    editor->PageControl1.selectByUser(editor->TabSheet5);
                    body(*editor, detail);
                    if (editor->modalFinished()) return;
                    for (db::Query* rows : {&editor->Q_Adiantamento, &editor->Q_Aplicacao})
                        if (rows->isEditing()) rows->cancel();
                    if (detail.Q_Invoice.isEditing()) detail.Q_Invoice.cancel();
                    editor->close();
                });
                if (newInvoice) editor->NovoRegistro(detail.Q_Invoice);
                else editor->AlteraRegistro(detail.Q_Invoice);
                if (detail.Q_Invoice.isEditing()) detail.Q_Invoice.cancel();
            });
        EXPECT_TRUE(services().failures.empty()) << services().failures.entries().front();
    }

    std::string stored() {
        return rowsText("SELECT ID_INVOICE, ID_CONTRATO_CAMBIO, CODIGO_EMPRESA, VALOR, ADIANTAMENTO "
                    "FROM QUELM_FIN.MOVIMENTO_CONTRATO_CAMBIO ORDER BY ID_MOVIMENTO_CONTRATO_CAMBIO");
    }
    std::vector<std::string> boxes() {
        std::vector<std::string> texts;
        for (const auto& box : services().messages.shown()) texts.push_back(box.text);
        return texts;
    }
    void movement(int id, int contract, double value, int advance, TDateTime bound,
                  const Variant& liquidated = Variant::null()) {
        insertRow(database().session(), "QUELM_FIN.MOVIMENTO_CONTRATO_CAMBIO",
                  {{"ID_MOVIMENTO_CONTRATO_CAMBIO", id}, {"ID_CONTRATO_CAMBIO", contract}, {"ID_INVOICE", kInvoice},
                   {"CODIGO_EMPRESA", 2}, {"DATA_MOVIMENTO", bound}, {"VALOR", value}, {"ADIANTAMENTO", advance},
                   {"DATA_LIQUIDACAO", liquidated}});
    }
};

std::string Field(db::Dataset& rows, const char* field) { return rows.fieldByName(field).displayText(); }

// The company group of a company: itself, its head and the head's branches;
// a head company is its group alone.
TEST_F(InvoiceContracts, TheCompanyGroupIsTheCompanyItsHeadAndTheHeadsBranches) {
    const std::pair<int, const char*> cases[] = {{2, "1;2;4;"}, {4, "1;2;4;"}, {1, "1;"}, {3, "3;"}};
    for (const auto& [company, group] : cases) {
        SCOPED_TRACE(company);
        auto rows = foundation::OpenDataBaseQuery(
            "SELECT CODIGO_EMPRESA FROM (" + export_shipment::CompanyGroupSql() + ") ORDER BY 1",
            {{"CODIGO_EMPRESA", Variant(company)}});
        std::string listed;
        for (rows->first(); !rows->eof(); rows->next()) listed += rows->fieldByName("CODIGO_EMPRESA").asString() + ";";
        EXPECT_EQ(listed, group);
    }
}

// At post an advance's contract is taken from the order company's group:
// its own, its head's and a sibling branch's; another company's is refused
// and the row stays in insert state, unwritten.
TEST_F(InvoiceContracts, APostedRowTakesAContractOfTheOrderCompanysGroupOnly) {
    struct Case {
        const char* who;
        const char* bank;
        const char* number;
        Variant contract;  // Null: refused
    };
    const Case cases[] = {{"the order's company", "1", "110001", Variant(11)},
                          {"its head company", "1", "120001", Variant(12)},
                          {"a sibling branch", "341", "130001", Variant(13)},
                          {"another company", "1", "140001", Variant::null()},
                          {"the right number at another bank", "341", "120001", Variant::null()}};
    withEditor([&](Editor& editor, TF_OrdemVendaExportacaoDetalhe&) {
        db::Query& rows = editor.Q_Adiantamento;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.who);
            execute("DELETE FROM QUELM_FIN.MOVIMENTO_CONTRATO_CAMBIO");
            services().messages.clear();
            editor.DTVAdiantamento.userNewRow();
            editor.DTVAdiantamento.userEditCell("Banco", c.bank);
            editor.DTVAdiantamento.userEditCell("Contrato Câmbio", c.number);
            editor.DTVAdiantamento.userEditCell("Valor", "100");
            if (c.contract.isNull()) services().messages.answer(ui::MessageButton::Ok);
            const bool posted = attempt([&] { rows.post(); });
            EXPECT_EQ(posted, !c.contract.isNull());
            if (posted) {
                EXPECT_EQ(rows.fieldByName("ID_CONTRATO_CAMBIO").asInteger(), c.contract.toInt());
                EXPECT_EQ(stored(), "1:" + c.contract.toString() + ":2:100:1;");
                EXPECT_TRUE(boxes().empty());
                continue;
            }
            ASSERT_EQ(services().messages.shown().size(), 1u);
            EXPECT_EQ(services().messages.shown()[0].text, kContractMissing);
            EXPECT_EQ(services().messages.shown()[0].kind, ui::MessageKind::Error);
            EXPECT_EQ(rows.state(), db::DatasetState::Insert);
            EXPECT_TRUE(rows.fieldByName("ID_CONTRATO_CAMBIO").isNull());
            EXPECT_EQ(stored(), "");
            rows.cancel();
        }
    });
}

// In the applications grid a contract typed by hand is looked up among the
// order company's own and its head's branches (the head left out); the
// post, over the whole group, sets the rate and "Valor (R$)".
TEST_F(InvoiceContracts, AnApplicationsTypedContractShowsItsRateAndThePostSetsItForTheHeadsOnes) {
    withEditor([&](Editor& editor, TF_OrdemVendaExportacaoDetalhe&) {
        db::Query& rows = editor.Q_Aplicacao;
        editor.DTVAplicacao.userNewRow();
        EXPECT_EQ(rows.fieldByName("ADIANTAMENTO").asInteger(), 0);
        EXPECT_TRUE(rows.fieldByName("NUMERO_CONTRATO").isNull());  // no preferred contract here
        editor.DTVAplicacao.userEditCell("Banco", "1");
        EXPECT_EQ(Field(rows, "NOME_BANCO"), "BANCO DO BRASIL");
        editor.DTVAplicacao.userEditCell("Valor", "1000");
        editor.DTVAplicacao.userEditCell("Contrato Câmbio", "130001");  // the sibling's
        EXPECT_EQ(Field(rows, "VALOR_TAXA"), "5,3000");
        EXPECT_EQ(Field(rows, "NOME_BANCO"), "ITAU UNIBANCO");
        editor.DTVAplicacao.userEditCell("Contrato Câmbio", "120001");  // the head's
        EXPECT_EQ(Field(rows, "VALOR_TAXA"), "0,0000");
        EXPECT_EQ(Field(rows, "VALOR_REAIS"), "0,00");
        EXPECT_EQ(Field(rows, "NOME_BANCO"), "");
        rows.post();
        EXPECT_EQ(Field(rows, "VALOR_TAXA"), "5,1000");
        EXPECT_EQ(Field(rows, "VALOR_REAIS"), "5.100,00");
        EXPECT_EQ(stored(), "1:12:2:1000:0;");
        EXPECT_EQ(editor.DTVAplicacao.footerSummaryText(1), "5.100,00");
    });
}

// "Valor (R$)" is value x rate at once: after the value, after a chosen
// contract and after a typed one.
TEST_F(InvoiceContracts, ValueInReaisFollowsTheValueAndTheContractAtOnce) {
    withEditor([&](Editor& editor, TF_OrdemVendaExportacaoDetalhe&) {
        db::Query& rows = editor.Q_Aplicacao;
        ui::TableView& grid = editor.DTVAplicacao;
        grid.userNewRow();
        grid.userEditCell("Banco", "1");
        services().search.answerValue("110001");
        grid.findColumn("Contrato Câmbio")->clickButton();
        EXPECT_EQ(Field(rows, "NUMERO_CONTRATO"), "110001");
        EXPECT_EQ(Field(rows, "VALOR_TAXA"), "5,2500");
        EXPECT_EQ(Field(rows, "VALOR_REAIS"), "0,00");
        const std::pair<const char*, const char*> steps[][2] = {
            {{"Valor", "1000"}, {"5.250,00", ""}},
            {{"Valor", "2000"}, {"10.500,00", ""}},
            {{"Contrato Câmbio", "150001  "}, {"10.000,00", ""}},
            {{"Valor", "1000"}, {"5.000,00", ""}},
            {{"Contrato Câmbio", "110001"}, {"5.250,00", ""}},
        };
        for (const auto& step : steps) {
            SCOPED_TRACE(std::string(step[0].first) + " " + step[0].second);
            grid.userEditCell(step[0].first, step[0].second);
            EXPECT_EQ(Field(rows, "VALOR_REAIS"), step[1].first);
        }
        EXPECT_EQ(grid.cellText(grid.focusedRow(), *grid.findColumn("Valor")), "1.000,00");
        // A contract's rate of more digits than a double holds: to the last one.
        database().session().execute(
            "UPDATE QUELM_FIN.CONTRATO_CAMBIO SET VALOR_CAMBIO = 1234567890.12345678 WHERE ID_CONTRATO_CAMBIO = 15");
        grid.userEditCell("Contrato Câmbio", "150001  ");
        grid.userEditCell("Valor", "1000,01");
        EXPECT_EQ(rows.fieldByName("VALOR_REAIS").asString(), "1234580235802,3580145678");
    });
}

// A new advance proposes the order's preferred contract (bank, name and
// the number as stored) and leaves the contract unresolved until the post;
// the contract button without a bank refuses with a warning.
TEST_F(InvoiceContracts, ANewAdvanceProposesThePreferredContractResolvedOnlyAtPost) {
    struct Case {
        const char* preference;  // the order's preferred contract
        const char* bank;
        const char* name;
        const char* number;
    };
    const Case cases[] = {{"15", "341", "ITAU UNIBANCO", "150001  "}, {"NULL", "", "", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preference);
        execute(std::string("UPDATE QUELM_VEN.ORDEM_VENDA SET ID_CONTRATO_CAMBIO_PREFERENCIA = ") + c.preference +
                " WHERE ID_ORDEM_VENDA = 6");
        withEditor([&](Editor& editor, TF_OrdemVendaExportacaoDetalhe&) {
            db::Query& rows = editor.Q_Adiantamento;
            editor.DTVAdiantamento.userNewRow();
            EXPECT_GE(rows.fieldByName("ID_MOVIMENTO_CONTRATO_CAMBIO").asInteger(), 100);
            EXPECT_EQ(rows.fieldByName("CODIGO_EMPRESA").asInteger(), 2);
            EXPECT_EQ(rows.fieldByName("ID_INVOICE").asInteger(), kInvoice);
            EXPECT_EQ(rows.fieldByName("ADIANTAMENTO").asInteger(), 1);
            EXPECT_EQ(Field(rows, "VALOR"), "0,00");
            EXPECT_EQ(rows.fieldByName("CODIGO_BANCO").asString(), c.bank);
            EXPECT_EQ(rows.fieldByName("NOME_BANCO").asString(), c.name);
            EXPECT_EQ(rows.fieldByName("NUMERO_CONTRATO").asString(), c.number);
            EXPECT_TRUE(rows.fieldByName("ID_CONTRATO_CAMBIO").isNull());
            if (std::string(c.bank).empty()) {
                services().messages.answer(ui::MessageButton::Ok);
                EXPECT_FALSE(attempt([&] { editor.DTVAdiantamento.findColumn("Contrato Câmbio")->clickButton(); }));
                ASSERT_EQ(services().messages.shown().size(), 1u);
                const ui::MessageBox& box = services().messages.shown()[0];
                EXPECT_EQ(box.text, "Informe o Banco do Contrato de Câmbio!");
                EXPECT_EQ(box.caption, "Atenção");
                EXPECT_EQ(box.kind, ui::MessageKind::Warning);
                EXPECT_TRUE(services().search.requests().empty());
                EXPECT_TRUE(rows.fieldByName("NUMERO_CONTRATO").isNull());
                return;
            }
            editor.DTVAdiantamento.userEditCell("Valor", "250");
            rows.post();
            EXPECT_EQ(rows.fieldByName("ID_CONTRATO_CAMBIO").asInteger(), 15);
            EXPECT_EQ(stored(), "1:15:2:250:1;");
        });
        execute("DELETE FROM QUELM_FIN.MOVIMENTO_CONTRATO_CAMBIO");
    }
}

// The bank column: the search over every bank and a typed bank each bring
// the bank's name (none for an unknown bank); the contract search lists the
// contracts of the row's bank in the order company's group.
TEST_F(InvoiceContracts, TheBankAndContractLookupsOfTheGrids) {
    withEditor([&](Editor& editor, TF_OrdemVendaExportacaoDetalhe&) {
        db::Query& rows = editor.Q_Adiantamento;
        ui::TableView& grid = editor.DTVAdiantamento;
        grid.userNewRow();
        services().search.answerValue("341");
        grid.findColumn("Banco")->clickButton();
        EXPECT_EQ(Field(rows, "CODIGO_BANCO"), "341");
        EXPECT_EQ(Field(rows, "NOME_BANCO"), "ITAU UNIBANCO");
        grid.userEditCell("Banco", "999");
        EXPECT_TRUE(rows.fieldByName("NOME_BANCO").isNull());
        grid.userEditCell("Banco", "1");
        EXPECT_EQ(Field(rows, "NOME_BANCO"), "BANCO DO BRASIL");
        // F3 on the contract cell runs its button; a cancelled search changes nothing.
        grid.setFocusedColumn(*grid.findColumn("Contrato Câmbio"));
        services().search.answerCancel();
        ui::Key f3 = ui::keys::F3;
        grid.keyDown(f3, {});
        EXPECT_EQ(services().search.requests().size(), 2u);
        EXPECT_EQ(services().search.requests().back().sql, export_shipment::GroupContractSearchSql());
        EXPECT_EQ(rows.fieldByName("NUMERO_CONTRATO").asString(), "110001");  // the preferred one
    });
    auto listed = [](int bank) {
        auto rows = foundation::OpenDataBaseQuery(
            "SELECT * FROM (" + export_shipment::GroupContractSearchSql() + ") ORDER BY 1",
            {{"CODIGO_EMPRESA", Variant(2)}, {"CODIGO_BANCO", Variant(bank)}});
        std::string text;
        for (rows->first(); !rows->eof(); rows->next())
            text += rows->field(0).asString() + " " + rows->field(1).asString() + ";";
        return text;
    };
    EXPECT_EQ(listed(1), "110001 ACC;120001 Pronto;");
    EXPECT_EQ(listed(341), "130001 ACC;150001   ACC;");
}

// The grids as the Part lays them out: columns, read-only cells, the
// new-item row, the keys, the memo, the menus, footers, masks and formats.
TEST_F(InvoiceContracts, TheGridsShowTheirColumnsMenusFootersAndFormats) {
    movement(1, 11, 100, 0, EncodeDate(2026, 3, 2));
    withEditor([&](Editor& editor, TF_OrdemVendaExportacaoDetalhe&) {
        auto captions = [](ui::TableView& view) {
            std::string all;
            for (ui::GridColumn* c : view.columns()) all += c->caption() + (c->readOnly() ? "*" : "") + ";";
            return all;
        };
        EXPECT_EQ(captions(editor.DTVAdiantamento), "Data;Banco;Nome*;Contrato Câmbio;Valor;Observação;");
        EXPECT_EQ(captions(editor.DTVAplicacao),
                  "Data;Banco;Nome*;Contrato Câmbio;Taxa*;Valor;Valor (R$)*;Observação;");
        for (ui::TableView* view : {&editor.DTVAdiantamento, &editor.DTVAplicacao}) {
            EXPECT_TRUE(view->newItemRowVisible());
            EXPECT_EQ(view->newItemRowText(), "Clique aqui para incluir um novo Registro");
            EXPECT_TRUE(view->tabMovesBetweenCells());
            EXPECT_TRUE(view->enterMovesToNextCell());
            EXPECT_EQ(view->findColumn("Observação")->editor(), ui::EditorKind::Memo);
            EXPECT_EQ(view->findColumn("Observação")->maxLength(), 1000);
            EXPECT_EQ(view->findColumn("Data")->editor(), ui::EditorKind::Date);
        }
        for (ui::PopupMenu* menu : {&editor.PopupMenuAdiantamento, &editor.PopupMenuAplicacao}) {
            ASSERT_EQ(menu->items().size(), 2u);
            EXPECT_EQ(menu->items()[0]->caption(), "Adiciona");
            EXPECT_EQ(menu->items()[0]->shortCut().name(), "Ins");
            EXPECT_EQ(menu->items()[1]->caption(), "Exclui");
            EXPECT_EQ(menu->items()[1]->shortCut().name(), "Ctrl+Del");
        }
        EXPECT_EQ(editor.find<ui::GridControl>("cxGridAdiantamento").popupMenu(), &editor.PopupMenuAdiantamento);
        EXPECT_EQ(editor.find<ui::GridControl>("cxGridAplicacao").popupMenu(), &editor.PopupMenuAplicacao);
        EXPECT_EQ(editor.btnAlteraAdiantamentoContrato.hint(), "Altera Item");
        EXPECT_EQ(editor.btnAlterarAplicacoesContrato.hint(), "Altera Item");

        db::Query& applications = editor.Q_Aplicacao;
        EXPECT_EQ(applications.fieldByName("NUMERO_CONTRATO").editMask, "999999;0");
        EXPECT_EQ(Field(applications, "VALOR"), "100,00");
        EXPECT_EQ(Field(applications, "VALOR_TAXA"), "5,2500");
        EXPECT_EQ(Field(applications, "VALOR_REAIS"), "525,00");
        EXPECT_EQ(Field(applications, "NOME_BANCO"), "BANCO DO BRASIL");
        EXPECT_EQ(editor.DTVAplicacao.footerSummaryText(0), "100,00");
        EXPECT_EQ(editor.DTVAplicacao.footerSummaryText(1), "525,00");
        EXPECT_EQ(editor.Q_Adiantamento.fieldByName("NUMERO_CONTRATO").editMask, "999999;0");
    });
}

// A row posted while the invoice is still being inserted stores the
// invoice first, then the movement that refers to it.
TEST_F(InvoiceContracts, ARowPostedOnANewInvoiceStoresTheInvoiceFirst) {
    Variant newInvoice;
    withEditor(
        [&](Editor& editor, TF_OrdemVendaExportacaoDetalhe& detail) {
            ASSERT_EQ(detail.Q_Invoice.state(), db::DatasetState::Insert);
            newInvoice = detail.Q_Invoice.fieldByName("ID_INVOICE").value();
            detail.Q_Invoice.fieldByName("NUMERO_INVOICE").setAsString("077/26");
            editor.DTVAdiantamento.userNewRow();
            editor.DTVAdiantamento.userEditCell("Valor", "300");
            editor.Q_Adiantamento.post();
            EXPECT_EQ(detail.Q_Invoice.state(), db::DatasetState::Edit);
        },
        true);
    ASSERT_FALSE(newInvoice.isNullOrEmpty());
    EXPECT_EQ(rowsText("SELECT NUMERO_INVOICE, ID_ORDEM_VENDA FROM QUELM_VEN.INVOICE WHERE ID_INVOICE = " +
                   newInvoice.toString()),
              "077/26:6;");
    EXPECT_EQ(stored(), newInvoice.toString() + ":11:2:300:1;");
}

// "Inclui Item" needs a balance above 0; "Exclui Item" refuses a liquidated
// movement; otherwise the base asks before the movement is deleted.
TEST_F(InvoiceContracts, ThePanelButtonsGuardTheBalanceAndTheLiquidation) {
    movement(1, 11, 900, 0, EncodeDate(2026, 3, 2));  // the whole balance applied
    movement(2, 11, 50, 1, EncodeDate(2026, 3, 3), Variant::date(EncodeDate(2026, 3, 4)));
    movement(3, 12, 20, 1, EncodeDate(2026, 3, 5));
    execute("UPDATE QUELM_VEN.ORDEM_VENDA SET PERCENTUAL_COMISSAO = 0 WHERE ID_ORDEM_VENDA = 6");
    withEditor([&](Editor& editor, TF_OrdemVendaExportacaoDetalhe&) {
        // 1000 - 70 advanced - 900 applied = 30: the advances take it, then 0 is left.
        EXPECT_EQ(editor.Q_Total.fieldByName("VALOR_SALDO").displayText(), "30,00");
        movement(4, 11, 30, 0, EncodeDate(2026, 3, 6));
        editor.Q_Aplicacao.close();
        editor.Q_Aplicacao.open();
        editor.AtualizaTotais();
        EXPECT_EQ(editor.Q_Total.fieldByName("VALOR_SALDO").displayText(), "0,00");
        for (ui::SpeedButton* include : {&editor.btnIncluirAdiantamentoContrato, &editor.btnIncluirAplicacoesContrato}) {
            services().messages.clear();
            services().messages.answer(ui::MessageButton::Ok);
            include->click();  // no movement editor is shown: none is expected
            ASSERT_EQ(services().messages.shown().size(), 1u);
            EXPECT_EQ(services().messages.shown()[0].text, "Operação não permitida! A Invoice não possui Saldo.");
            EXPECT_EQ(services().messages.shown()[0].kind, ui::MessageKind::Error);
        }

        ASSERT_TRUE(editor.Q_Adiantamento.locate("ID_MOVIMENTO_CONTRATO_CAMBIO", Variant(2)));
        services().messages.clear();
        services().messages.answer(ui::MessageButton::Ok);
        EXPECT_FALSE(attempt([&] { editor.btnExcluirAdiantamentoContrato.click(); }));
        ASSERT_EQ(services().messages.shown().size(), 1u);
        EXPECT_EQ(services().messages.shown()[0].text,
                  "Operação não permitida! O Movimento de Contratos de Câmbio já foi liquidado.");
        EXPECT_EQ(services().messages.shown()[0].kind, ui::MessageKind::Error);

        ASSERT_TRUE(editor.Q_Adiantamento.locate("ID_MOVIMENTO_CONTRATO_CAMBIO", Variant(3)));
        services().messages.clear();
        services().messages.answer(ui::MessageButton::No);
        editor.btnExcluirAdiantamentoContrato.click();
        ASSERT_TRUE(editor.Q_Adiantamento.locate("ID_MOVIMENTO_CONTRATO_CAMBIO", Variant(3)));  // reopened
        services().messages.answer(ui::MessageButton::Yes);
        editor.btnExcluirAdiantamentoContrato.click();
        EXPECT_EQ(boxes(), (std::vector<std::string>{"Deseja excluir registro?", "Deseja excluir registro?"}));
        EXPECT_EQ(editor.Q_Adiantamento.recordCount(), 1);
        EXPECT_EQ(editor.Q_Total.fieldByName("VALOR_ADIANTAMENTO").displayText(), "50,00");
    });
    EXPECT_EQ(rowsText("SELECT ID_MOVIMENTO_CONTRATO_CAMBIO FROM QUELM_FIN.MOVIMENTO_CONTRATO_CAMBIO ORDER BY 1"),
              "1;2;4;");
}

// What the movement list holds while the movement editor runs, on an empty
// grid and on one with rows; the list is released and the grid reopened
// after a save and after a refused one.
TEST_F(InvoiceContracts, TheMovementEditorRunsOnAListMadeForTheInvoice) {
    movement(1, 11, 100, 0, EncodeDate(2026, 2, 1));
    movement(2, 11, 200, 0, EncodeDate(2026, 2, 20));
    struct Seen {
        std::string range, company, invoice, movement, fields;
        int rows = 0;
        bool ownedByEditor = false, invoiceFixed = false;
    };
    auto look = [](Seen& seen, Editor& editor) {
        TF_MovimentoContratoCambio* list = export_shipment::F_MovimentoContratoCambio;
        ASSERT_NE(list, nullptr);
        db::Query& table = list->MainTable;
        seen.range = table.paramByName("DATA_INICIAL").asString() + ".." + table.paramByName("DATA_FINAL").asString() +
                     " " + list->cxDateEdit1.text() + ".." + list->cxDateEdit2.text();
        seen.company = table.paramByName("CODIGO_EMPRESA").asString() + " " + list->selectedCompany().toString();
        seen.invoice = table.paramByName("ID_INVOICE_RESTRITO").asString();
        seen.movement = table.paramByName("ID_MOVIMENTO_RESTRITO").asString();
        seen.fields = std::to_string(list->CadastroInvoice) + std::to_string(list->vAdiantamentoInvoice) +
                      std::to_string(list->vPermitirLiquidar) + " " + std::to_string(int(list->vId_Invoice));
        seen.rows = table.recordCount();
        seen.ownedByEditor = list->owner() == &editor;
        seen.invoiceFixed = list->F_MovimentoContratoCambioDetalhe->DBEdit2.readOnly();
    };
    withEditor([&](Editor& editor, TF_OrdemVendaExportacaoDetalhe&) {
        // An empty advances grid: the order company's last 30 days, a new advance.
        Seen seen;
        services().modal.expect("F_MovimentoContratoCambioDetalhe", [&](ui::Form& form) {
            look(seen, editor);
            auto& movementEditor = static_cast<TF_MovimentoContratoCambioDetalhe&>(form);
            EXPECT_EQ(movementEditor.MainTable->state(), db::DatasetState::Insert);
            EXPECT_EQ(movementEditor.MainTable->fieldByName("ADIANTAMENTO").asInteger(), 1);
            services().messages.answer(ui::MessageButton::No);  // not saved
            movementEditor.close();
        });
        editor.btnIncluirAdiantamentoContrato.click();
        EXPECT_EQ(seen.range, "08/02/2026..10/03/2026 08/02/2026..10/03/2026");
        EXPECT_EQ(seen.company, "2 2");
        EXPECT_EQ(seen.invoice, "1");
        EXPECT_EQ(seen.movement, "");
        EXPECT_EQ(seen.fields, "111 1");
        EXPECT_EQ(seen.rows, 1);  // the invoice's movement of 20/02; that of 01/02 lies outside
        EXPECT_TRUE(seen.ownedByEditor);
        EXPECT_TRUE(seen.invoiceFixed);
        EXPECT_EQ(export_shipment::F_MovimentoContratoCambio, nullptr);
        EXPECT_EQ(editor.findComponent("F_MovimentoContratoCambio"), nullptr);

        // The applications grid: from its first to its last movement day,
        // only the current movement, any company; its value changed, then a
        // refused save (value 0) is left.
        ASSERT_TRUE(editor.Q_Aplicacao.locate("ID_MOVIMENTO_CONTRATO_CAMBIO", Variant(1)));
        seen = {};
        services().modal.expect("F_MovimentoContratoCambioDetalhe", [&](ui::Form& form) {
            look(seen, editor);
            auto& movementEditor = static_cast<TF_MovimentoContratoCambioDetalhe&>(form);
            movementEditor.MainTable->fieldByName("VALOR").setAsFloat(150);
            movementEditor.B_Grava.click();
        });
        editor.btnAlterarAplicacoesContrato.click();
        EXPECT_EQ(seen.range, "01/02/2026..20/02/2026 01/02/2026..20/02/2026");
        EXPECT_EQ(seen.company, "0 2");
        EXPECT_EQ(seen.movement, "1");
        EXPECT_EQ(seen.fields, "101 1");
        EXPECT_EQ(seen.rows, 1);
        EXPECT_EQ(editor.Q_Aplicacao.recordCount(), 2);
        EXPECT_EQ(editor.DTVAplicacao.footerSummaryText(0), "350,00");  // reopened
        EXPECT_EQ(editor.Q_Total.fieldByName("VALOR_SALDO").displayText(), "550,00");  // and recomputed

        services().modal.expect("F_MovimentoContratoCambioDetalhe", [&](ui::Form& form) {
            auto& movementEditor = static_cast<TF_MovimentoContratoCambioDetalhe&>(form);
            movementEditor.MainTable->fieldByName("VALOR").setAsFloat(0);
            services().messages.answer(ui::MessageButton::Ok);
            EXPECT_FALSE(attempt([&] { movementEditor.B_Grava.click(); }));
            EXPECT_EQ(boxes().back(), "Informe o Valor Maior que 0.");
            movementEditor.MainTable->cancel();
            movementEditor.close();
        });
        editor.btnAlterarAplicacoesContrato.click();
        EXPECT_EQ(export_shipment::F_MovimentoContratoCambio, nullptr);
        EXPECT_EQ(editor.findComponent("F_MovimentoContratoCambio"), nullptr);
        EXPECT_EQ(editor.Q_Aplicacao.state(), db::DatasetState::Browse);
        EXPECT_EQ(editor.DTVAplicacao.footerSummaryText(0), "350,00");
    });
    EXPECT_EQ(rowsText("SELECT ID_MOVIMENTO_CONTRATO_CAMBIO, VALOR FROM QUELM_FIN.MOVIMENTO_CONTRATO_CAMBIO ORDER BY 1"),
              "1:150;2:200;");
}

// Through the test driver: an advance included through the movement editor
// changes what "Geral" shows at once; a grid row the database refuses to
// write reaches the error dialog and leaves the totals as they were.
TEST_F(InvoiceContracts, TheTotalsOnGeralFollowTheMovementEditorAndSurviveAFailedWrite) {
    runInWorkspace(
        "text DBLookupComboBox1 \"( 02) ALFA FILIAL NORTE\"\n"
        "row grdOVDBTableView1 1\n"
        "click B_Altera\n"
        "click TabInvoices\n"
        "row DTVInvoice 1\n"
        "click b_modifica\n"
        "expect balanceToApply.Caption 900,00\n"
        "click TabSheet5\n"
        "click btnIncluirAdiantamentoContrato\n"
        "expect F_MovimentoContratoCambioDetalhe.Caption \"Detalhes Movimento de Contratos de Câmbio\"\n"
        "text DBEdit1 11\n"
        "text DBEdit3 200\n"
        "click B_Grava\n"
        "expect DTVAdiantamento.RecordCount 1\n"
        "click TabSheet1\n"
        "expect advanceTotal.Caption 200,00\n"
        "expect netTotal.Caption 800,00\n"
        "expect commissionTotal.Caption 80,00\n"
        "expect invoiceTotal.Caption 720,00\n"
        "expect balanceToApply.Caption 720,00\n"
        "click TabSheet5\n"
        "row DTVAdiantamento 1\n"
        "cell DTVAdiantamento Valor 99999999999999\n"
        "row DTVAdiantamento new\n"
        "expect error \"ORA-01438: value larger than specified precision allowed for this column\"\n"
        "expect DTVAdiantamento.RecordCount 1\n"
        "click TabSheet1\n"
        "expect advanceTotal.Caption 200,00\n"
        "expect balanceToApply.Caption 720,00\n"
        "click B_Sair\n"
        "click B_Sair\n");
    EXPECT_EQ(stored(), "1:11:2:200:1;");
}

}  // namespace
}  // namespace quelm::export_order::testing_support
