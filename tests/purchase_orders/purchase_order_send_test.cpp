// Sending the marked orders from the list: the refusals, the selection keys
// and the sending form shown modally over exactly the marked orders, with
// its supplier grid and the edits that reach the supplier's order rows.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>

#include "foundation/data_module_library.h"
#include "foundation/print/report_preview_form.h"
#include "platform/core/exceptions.h"
#include "platform/core/user_temp_folder.h"
#include "platform/ui/form.h"
#include "platform/ui/keys.h"
#include "purchase_order_fixture.h"
#include "purchase_orders/purchase_order_messages.h"
#include "purchase_orders/purchase_order_send_form.h"

namespace quelm::purchase_orders {
namespace {

using testing_support::database;
using testing_support::PurchaseOrderTest;

// Orders of company 1 issued today, approved, with a forecast and an item:
//   2025/5 and 2026/7 of supplier 401 (mail; 2025/5 already sent),
//   2025/7 and 2026/5 of supplier 402 (paper), both unsent,
//   2026/8 of supplier 403 (web), already sent.
class SendTest : public PurchaseOrderTest {
protected:
    void SetUp() override {
        PurchaseOrderTest::SetUp();
        sql::Session& s = database().session();
        s.execute("UPDATE QUELM_MAT.FORNECEDOR SET RAZAO_SOCIAL = 'PAPELARIA CENTRAL LTDA', NOME_FANTASIA = "
                  "'PAPELARIA', FORMA_ENVIO_COTACAO = 'F' WHERE CODIGO_FORNECEDOR = 402");
        s.execute("UPDATE QUELM_MAT.FORNECEDOR SET RAZAO_SOCIAL = 'PORTAL DE COMPRAS SA', FORMA_ENVIO_COTACAO = 'W' "
                  "WHERE CODIGO_FORNECEDOR = 403");
        order(2025, 5, 401, 1);
        order(2026, 7, 401, 0);
        order(2025, 7, 402, 0);
        order(2026, 5, 402, 0);
        order(2026, 8, 403, 1);
        // Mail: process 2 and its text, the suppliers' entities and their addresses.
        for (const char* sql : {
                 "DELETE FROM QUELM.NOTIFICACAO_ANEXO", "DELETE FROM QUELM.NOTIFICACAO",
                 "DELETE FROM QUELM.AUTO_TEXTO WHERE ID_AUTO_TEXTO IN (0, 20)",
                 "DELETE FROM QUELM.PROCESSO_NOTIFICACAO WHERE ID_PROCESSO_NOTIFICACAO = 2",
                 "DELETE FROM QUELM_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE IN (4010, 4030)",
                 "DELETE FROM QUELM_VEN.ENTIDADE WHERE ID_ENTIDADE IN (4010, 4030)",
                 "INSERT INTO QUELM.PROCESSO_NOTIFICACAO (ID_PROCESSO_NOTIFICACAO, DESCRICAO, REMETENTE_DEFAULT) "
                 "VALUES (2, 'ORDEM DE COMPRA', ' compras@frigorifico.com ')",
                 "INSERT INTO QUELM.AUTO_TEXTO (ID_AUTO_TEXTO, DESCRICAO, ASSUNTO, MENSAGEM, ID_PROCESSO_NOTIFICACAO) "
                 "VALUES (20, 'OC', 'Ordem <numero_ordem_compra> de <RAZAO_SOCIAL_EMPRESA>', "
                 "'Prezado <Nome_Vendedor>, segue <LISTA_ANEXO> da ordem <NUMERO_ORDEM_COMPRA> de "
                 "<razao_social_fornecedor>.', 2)",
                 "UPDATE QUELM_MAT.PARAMETRO_MATERIAIS SET ID_AUTO_TEXTO_ORDEM_COMPRA = 20, TAMANHO_MAXIMO_ANEXO = 5 "
                 "WHERE CODIGO_EMPRESA = 1",
                 "INSERT INTO QUELM_VEN.ENTIDADE (ID_ENTIDADE, NOME) VALUES (4010, 'EMBALAGENS SUL')",
                 "INSERT INTO QUELM_VEN.ENTIDADE (ID_ENTIDADE, NOME) VALUES (4030, 'PORTAL DE COMPRAS')",
                 "INSERT INTO QUELM_VEN.ENTIDADE_EMAIL (ID_ENTIDADE, TIPO, EMAIL) VALUES (4010, 'CP', 'vendas@sul.com')",
                 "INSERT INTO QUELM_VEN.ENTIDADE_EMAIL (ID_ENTIDADE, TIPO, EMAIL) VALUES (4010, 'FN', 'caixa@sul.com')",
                 "INSERT INTO QUELM_VEN.ENTIDADE_EMAIL (ID_ENTIDADE, TIPO, EMAIL) VALUES (4010, 'CP', 'pedidos@sul.com')",
                 "INSERT INTO QUELM_VEN.ENTIDADE_EMAIL (ID_ENTIDADE, TIPO, EMAIL) VALUES (4030, 'CP', 'oc@portal.com')",
                 "UPDATE QUELM_MAT.FORNECEDOR SET ID_ENTIDADE = 4010, NOME_VENDEDOR = 'JOANA' "
                 "WHERE CODIGO_FORNECEDOR = 401",
                 "UPDATE QUELM_MAT.FORNECEDOR SET ID_ENTIDADE = 4030 WHERE CODIGO_FORNECEDOR = 403"})
            database().session().execute(sql);
    }

    // Marks the orders, opens the sending form, lets edit act on it, sends
    // (answers queued by the caller) and closes it. The pages of a previewer
    // that opens are returned.
    std::vector<std::string> send(std::initializer_list<std::pair<int, int>> marked,
                                  std::function<void(TF_OrdemCompraDiretaEnviar&)> edit = nullptr,
                                  bool expectPreview = false) {
        if (!list_) shownList();
        for (auto [ano, numero] : marked) mark(ano, numero);
        std::vector<std::string> pages;
        onSendForm([&, edit](TF_OrdemCompraDiretaEnviar& form) {
            if (edit) edit(form);
            try {
                form.b_Enviar.click();
            } catch (const EAbort&) {
            }
        });
        if (expectPreview)
            services().modal.expect("CF_PreviewXE", [&](ui::Form& shown) {
                auto& preview = dynamic_cast<foundation::ReportPreviewForm&>(shown);
                const report::Document& document = preview.ppViewer1.viewer().document();
                for (int page = 0; page < document.pageCount(); ++page) pages.push_back(document.pageText(page));
                preview.Sair1.click();
            });
        run("click btnEnviarOrdemCompra");
        EXPECT_EQ(services().modal.pendingScripts(), 0);
        return pages;
    }

    static std::string scalar(const std::string& sql) { return database().scalar(sql); }
    static std::string sent(int ano, int numero) {
        return scalar("SELECT ENVIADA FROM QUELM_MAT.ORDEM_COMPRA WHERE ANO_ORDEM_COMPRA = " + std::to_string(ano) +
                      " AND NUMERO_ORDEM_COMPRA = " + std::to_string(numero));
    }

    static void order(int ano, int numero, int fornecedor, int enviada) {
        const std::string key = std::to_string(ano) + ", " + std::to_string(numero);
        const std::string sequential = std::to_string(ano * 100 + numero);
        database().session().execute(
            "INSERT INTO QUELM_MAT.ORDEM_COMPRA (SEQUENCIAL_ORDEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, "
            "NUMERO_ORDEM, DATA_EMISSAO, CODIGO_EMPRESA, CODIGO_FORNECEDOR, CODIGO_INDICE, "
            "ID_CATEGORIA_COMPRA_DIRETA, SEQUENCIAL_LOCAL_ENTREGA, TIPO_FRETE, VALOR_TOTAL, DIRETA, WORKFLOW, "
            "ENVIADA, ORIGEM, APROVADO, PREVISAO_ENTREGA, USUARIO_CRIACAO) VALUES (" + sequential + ", " + key +
            ", '" + std::to_string(ano) + "/" + std::to_string(numero) + "', TRUNC(SYSDATE), 1, " +
            std::to_string(fornecedor) + ", 1, 2, 1, 'C', 100, 1, 0, " + std::to_string(enviada) +
            ", 'C', 'S', TRUNC(SYSDATE) + 10, 'QUELM')");
        database().session().execute(
            "INSERT INTO QUELM_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, "
            "CODIGO_MATERIAL, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL, APROVADO) VALUES (" + sequential + ", " + key +
            ", 7001, 10, 10, 100, 1)");
    }

    // The list of company 1 over today's orders, shown.
    TF_OrdemCompraDireta& shownList() {
        TF_OrdemCompraDireta& l = openList();
        l.show();
        l.edtDateInicial.setDate(today() - 60);
        l.B_LocalizaClick(&l);
        return l;
    }

    void mark(int ano, int numero, int value = 1) {
        db::Query& table = list().MainTable;
        ASSERT_TRUE(table.locate("NUMERO_ORDEM_COMPRA;ANO_ORDEM_COMPRA",
                                 std::vector<Variant>{Variant(numero), Variant(ano)}));
        table.edit();
        table.fieldByName("SELECIONADO").setAsInteger(value);
        table.post();
    }

    // The numbers under a selection key, as the session's own newer connection sees them.
    static std::multiset<double> keyValues(int chave) {
        db::Query query;
        query.setConnection(&foundation::Global_Library->DBXConnection);
        query.sql().setText("SELECT NUMERO FROM QUELM.CLAUSULA_IN WHERE CHAVE = :CHAVE");
        query.paramByName("CHAVE").setAsInteger(chave);
        query.open();
        std::multiset<double> values;
        for (; !query.eof(); query.next()) values.insert(query.fieldByName("NUMERO").asFloat());
        return values;
    }

    // "supplier:year/number=send,way" for every order row, in row order.
    static std::vector<std::string> orderRows(TF_OrdemCompraDiretaEnviar& form) {
        std::vector<std::string> rows;
        db::Query& q = form.Q_Fornecedor;
        for (q.first(); !q.eof(); q.next())
            rows.push_back(q.fieldByName("CODIGO_FORNECEDOR").asString() + ":" +
                           q.fieldByName("ORDEM_COMPRA_FORNECEDOR").asString() + "=" +
                           q.fieldByName("ENVIAR_ORDEM").asString() + "," + q.fieldByName("FORMA_ENVIO").asString());
        return rows;
    }
    // "supplier name=send,way" for every grid row.
    static std::vector<std::string> gridRows(TF_OrdemCompraDiretaEnviar& form) {
        std::vector<std::string> rows;
        db::Query& q = form.Q_FornecedorGrid;
        for (q.first(); !q.eof(); q.next())
            rows.push_back(q.fieldByName("CODIGO_FORNECEDOR").asString() + " " +
                           q.fieldByName("RAZAO_SOCIAL_FORNECEDOR").asString() + "=" +
                           q.fieldByName("ENVIAR_ORDEM").asString() + "," + q.fieldByName("FORMA_ENVIO").asString());
        return rows;
    }

    // Queues what is done on the sending form when it shows; the form is closed after.
    void onSendForm(std::function<void(TF_OrdemCompraDiretaEnviar&)> act) {
        services().modal.expect("F_OrdemCompraDiretaEnviar", [act](ui::Form& form) {
            auto& enviar = dynamic_cast<TF_OrdemCompraDiretaEnviar&>(form);
            act(enviar);
            enviar.B_Sair.click();
        });
    }
};

TEST_F(SendTest, TheListRefusesWithoutAMarkAndWhenTheCurrentOrderIsIncomplete) {
    shownList();
    // Nothing marked.
    run("answer OK\nclick btnEnviarOrdemCompra\n"
        "expect message kind=Error \"" + std::string(kNoOrderSelected) + "\"");
    // Marked, but the current order lost its forecast, then its items.
    database().session().execute(
        "UPDATE QUELM_MAT.ORDEM_COMPRA SET PREVISAO_ENTREGA = NULL WHERE ANO_ORDEM_COMPRA = 2026 AND "
        "NUMERO_ORDEM_COMPRA = 7");
    database().session().execute(
        "DELETE FROM QUELM_MAT.ITEM_COMPRA WHERE ANO_ORDEM_COMPRA = 2026 AND NUMERO_ORDEM_COMPRA = 5");
    list().B_LocalizaClick(&list());
    mark(2025, 5);
    ASSERT_TRUE(list().MainTable.locate("NUMERO_ORDEM_COMPRA;ANO_ORDEM_COMPRA",
                                        std::vector<Variant>{Variant(7), Variant(2026)}));
    run("answer OK\nclick btnEnviarOrdemCompra\n"
        "expect message kind=Error \"" + std::string(kForecastRequired) + "\"");
    ASSERT_TRUE(list().MainTable.locate("NUMERO_ORDEM_COMPRA;ANO_ORDEM_COMPRA",
                                        std::vector<Variant>{Variant(5), Variant(2026)}));
    run("answer OK\nclick btnEnviarOrdemCompra\n"
        "expect message kind=Error \"" + std::string(kItemsRequired) + "\"");
    EXPECT_TRUE(services().modal.shownForms().empty());
    EXPECT_EQ(F_OrdemCompraDiretaEnviar, nullptr);
}

TEST_F(SendTest, OnlyTheMarkedPairsAreOfferedAndTheFormIsReleasedAfter) {
    shownList();
    mark(2025, 5);
    mark(2026, 7);
    mark(2025, 7);
    mark(2025, 7, 0);  // unmarked again
    const int current = list().MainTable.recNo();
    std::vector<std::string> grid, rows;
    Component* owner = nullptr;
    onSendForm([&](TF_OrdemCompraDiretaEnviar& form) {
        owner = form.owner();
        grid = gridRows(form);
        rows = orderRows(form);
        EXPECT_EQ(F_OrdemCompraDiretaEnviar, &form);
    });
    run("click btnEnviarOrdemCompra");
    EXPECT_EQ(services().modal.shownForms(), (std::vector<std::string>{"F_OrdemCompraDiretaEnviar"}));
    EXPECT_EQ(owner, &list());
    // Keys 20 and 21 as numbers, one row per marked order.
    EXPECT_EQ(keyValues(20), (std::multiset<double>{5, 7}));
    EXPECT_EQ(keyValues(21), (std::multiset<double>{2025, 2026}));
    // 2025/7 and 2026/5 match the keys apart but were not marked: not offered.
    // Supplier 401 has one of its two orders sent: it starts ticked, and only
    // the unsent order is to go.
    EXPECT_EQ(grid, (std::vector<std::string>{"401 EMBALAGENS SUL LTDA=1,E-Mail"}));
    EXPECT_EQ(rows, (std::vector<std::string>{"401:2025/5=0,E-Mail", "401:2026/7=1,E-Mail"}));
    // Released, the list where it was with its controls back.
    EXPECT_EQ(F_OrdemCompraDiretaEnviar, nullptr);
    for (Component* child : list().components()) EXPECT_EQ(dynamic_cast<TF_OrdemCompraDiretaEnviar*>(child), nullptr);
    EXPECT_EQ(list().MainTable.recNo(), current);
    EXPECT_FALSE(list().MainTable.controlsDisabled());
}

TEST_F(SendTest, TheSupplierGridStartsFromWhatWasSentAndItsEditsReachEveryOrderOfTheSupplier) {
    shownList();
    for (auto [ano, numero] : {std::pair{2025, 5}, {2026, 7}, {2025, 7}, {2026, 5}, {2026, 8}}) mark(ano, numero);
    onSendForm([&](TF_OrdemCompraDiretaEnviar& form) {
        // 403's only order was sent: unticked; the trade name before the company name.
        EXPECT_EQ(gridRows(form), (std::vector<std::string>{"401 EMBALAGENS SUL LTDA=1,E-Mail",
                                                            "402 PAPELARIA=1,Impresso",
                                                            "403 PORTAL DE COMPRAS SA=0,Web"}));
        // Toggling 401 off and on again applies to both its orders, the sent one too.
        ASSERT_TRUE(form.Q_FornecedorGrid.locate("CODIGO_FORNECEDOR", Variant(401)));
        form.DBTVFornecedor.editCell(form.DBTVFornecedorENVIAR_ORDEM, "0");
        form.DBTVFornecedor.editCell(form.DBTVFornecedorENVIAR_ORDEM, "1");
        EXPECT_EQ(form.Q_FornecedorGrid.state(), db::DatasetState::Browse);  // posted at once
        // 402 goes by web; an unknown way is refused and changes nothing.
        ASSERT_TRUE(form.Q_FornecedorGrid.locate("CODIGO_FORNECEDOR", Variant(402)));
        form.DBTVFornecedor.editCell(form.DBTVFornecedorFORMATO_ENVIO, "Web");
        EXPECT_ANY_THROW(form.DBTVFornecedor.editCell(form.DBTVFornecedorFORMATO_ENVIO, "Fax"));
        EXPECT_EQ(orderRows(form), (std::vector<std::string>{"401:2025/5=1,E-Mail", "401:2026/7=1,E-Mail",
                                                             "402:2025/7=1,Web", "402:2026/5=1,Web",
                                                             "403:2026/8=0,Web"}));
        // Select all (Ctrl+L): 403 and its order too.
        ASSERT_TRUE(form.Main_PopupMenu.dispatchShortCut(ui::ShortCut::parse("Ctrl+L")));
        EXPECT_EQ(orderRows(form).back(), "403:2026/8=1,Web");
        EXPECT_EQ(gridRows(form).back(), "403 PORTAL DE COMPRAS SA=1,Web");
        // Nothing of it reaches the database.
        EXPECT_EQ(form.Q_FornecedorGrid.cachedUpdates(), true);
        EXPECT_EQ(form.Q_Fornecedor.cachedUpdates(), true);
    });
    run("click btnEnviarOrdemCompra");
    EXPECT_EQ(database().scalar("SELECT COUNT(*) FROM QUELM_MAT.ORDEM_COMPRA WHERE ENVIADA = 1 AND NUMERO_ORDEM_COMPRA < 100"),
              "2");
    EXPECT_EQ(database().scalar("SELECT FORMA_ENVIO_COTACAO FROM QUELM_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = 402"),
              "F");
}

TEST_F(SendTest, TheFormShowsTheSendersAndItsCaptionsInTheActiveLanguage) {
    database().session().execute("DELETE FROM QUELM_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = 9901");
    database().session().execute("INSERT INTO QUELM_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, ID_ENTIDADE) "
                                 "VALUES (9901, 'COMPRADOR', 'QUELM', 4030)");
    struct Case {
        foundation::Language language;
        std::vector<std::string> captions;  // exit, select all, code, supplier
    };
    const Case cases[] = {
        {foundation::Language::Portuguese, {"&Sair", "&Sair", "Se&lecionar Todos", "Código", "Fornecedor"}},
        {foundation::Language::Spanish, {"&Salir", "&Salir", "Se&leccionar Todo", "Codigo", "Proveedor"}},
    };
    for (const Case& c : cases) {
        if (foundation::DataModule_Library)
            foundation::DataModule_Library->siLangDispatcher_Main.setActiveLanguage(c.language);
        std::vector<std::string> captions, senders;
        std::string hint, chosen;
        onSendForm([&](TF_OrdemCompraDiretaEnviar& form) {
            captions = {form.B_Sair.caption(), form.Sair1.caption(), form.b_SelecionarTodos.caption(),
                        form.DBTVFornecedorCODIGO_FORNECEDOR.caption(),
                        form.DBTVFornecedorRAZAO_SOCIAL_FORNECEDOR.caption()};
            hint = form.B_Sair.hint();
            EXPECT_EQ(form.DBTVFornecedorFORMATO_ENVIO.caption(), "Formato Envio");
            chosen = form.cmbRemetente.keyValue().toString();
            form.qryRemetente.disableControls();
            for (form.qryRemetente.first(); !form.qryRemetente.eof(); form.qryRemetente.next())
                senders.push_back(form.qryRemetente.fieldByName("REMETENTE_DEFAULT").asString());
            form.qryRemetente.enableControls();
        });
        if (!list_) shownList();
        mark(2026, 7);
        run("click btnEnviarOrdemCompra");
        EXPECT_EQ(captions, c.captions);
        EXPECT_EQ(hint, "Fechar a tela");
        // The process's default sender first, then the buyer's own addresses.
        EXPECT_EQ(senders, (std::vector<std::string>{" compras@frigorifico.com ", "oc@portal.com"}));
        EXPECT_EQ(chosen, " compras@frigorifico.com ");
    }
    foundation::DataModule_Library->siLangDispatcher_Main.setActiveLanguage(foundation::Language::Portuguese);
    database().session().execute("DELETE FROM QUELM_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = 9901");
}

TEST_F(SendTest, AMailedOrderBecomesOneNotificationAndThePaperOrdersOfBothYearsArePreviewed) {
    services().messages.answer(ui::MessageButton::Yes);
    const auto pages = send({{2025, 5}, {2026, 7}, {2025, 7}, {2026, 5}}, nullptr, true);
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{kMailQuestion}));
    // Keys 1 (paper) and 2 (mail) stay filled; 2025/5 was sent before and stays out.
    EXPECT_EQ(keyValues(1), (std::multiset<double>{5, 7}));
    EXPECT_EQ(keyValues(2), (std::multiset<double>{7}));

    EXPECT_EQ(scalar("SELECT COUNT(*) FROM QUELM.NOTIFICACAO"), "1");
    const std::string where = " FROM QUELM.NOTIFICACAO";
    EXPECT_EQ(scalar("SELECT ASSUNTO" + where), "Ordem 2026/7 de FRIGORIFICO UM");
    EXPECT_EQ(scalar("SELECT MENSAGEM" + where),
              "Prezado JOANA, segue ORDEM_COMPRA.PDF da ordem 2026/7 de EMBALAGENS SUL LTDA.");
    EXPECT_EQ(scalar("SELECT REMETENTE" + where), "compras@frigorifico.com");
    EXPECT_EQ(scalar("SELECT DESTINATARIO" + where), "vendas@sul.com;pedidos@sul.com");
    EXPECT_EQ(scalar("SELECT TABELA || '|' || CHAVE || '|' || CODIGO_EMPRESA || '|' || ID_PROCESSO_NOTIFICACAO" + where),
              "QUELM_MAT.ORDEM_COMPRA|20267|1|2");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM QUELM.NOTIFICACAO_ANEXO A, QUELM.NOTIFICACAO N WHERE A.ID_NOTIFICACAO = "
                     "N.ID_NOTIFICACAO AND A.NOME_ARQUIVO = 'ORDEM_COMPRA.PDF' AND LENGTH(A.ANEXO) > 500"),
              "1");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM QUELM.NOTIFICACAO_ANEXO"), "1");
    EXPECT_FALSE(std::ifstream(SessionTempFolder() + "ORDEM_COMPRA.PDF").good());

    // One preview with the paper orders of both years, each on its own page.
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_NE(pages[0].find("2025/7"), std::string::npos) << pages[0];
    EXPECT_NE(pages[1].find("2026/5"), std::string::npos) << pages[1];
    for (const std::string& page : pages) {
        EXPECT_EQ(page.find("2025/5"), std::string::npos);
        EXPECT_EQ(page.find("2026/7"), std::string::npos);
    }
    for (auto [ano, numero] : {std::pair{2026, 7}, {2025, 7}, {2026, 5}}) EXPECT_EQ(sent(ano, numero), "1");
}

TEST_F(SendTest, SendingCases) {
    struct Case {
        const char* name;
        std::initializer_list<std::pair<int, int>> marked;
        std::function<void(TF_OrdemCompraDiretaEnviar&)> edit;
        std::vector<ui::MessageButton> answers;
        std::vector<std::string> messages;
        int notifications;
        bool preview;
    };
    auto untickAll = [](TF_OrdemCompraDiretaEnviar& form) {
        for (form.Q_FornecedorGrid.first(); !form.Q_FornecedorGrid.eof(); form.Q_FornecedorGrid.next())
            form.DBTVFornecedor.editCell(form.DBTVFornecedorENVIAR_ORDEM, "0");
    };
    const Case cases[] = {
        {"nothing ticked", {{2026, 7}, {2025, 7}}, untickAll, {ui::MessageButton::Ok}, {kNoSupplierToSend}, 0, false},
        {"no to the mail question", {{2026, 7}, {2025, 7}}, nullptr, {ui::MessageButton::No}, {kMailQuestion}, 0, true},
        {"no paper order", {{2026, 7}}, nullptr, {ui::MessageButton::Yes}, {kMailQuestion}, 1, false},
        {"web is mail", {{2026, 8}}, [](TF_OrdemCompraDiretaEnviar& f) { f.b_SelecionarTodos.click(); },
         {ui::MessageButton::Yes}, {kMailQuestion}, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        for (ui::MessageButton answer : c.answers) services().messages.answer(answer);
        const auto pages = send(c.marked, c.edit, c.preview);
        EXPECT_EQ(shownTexts(), c.messages);
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM QUELM.NOTIFICACAO"), std::to_string(c.notifications));
        EXPECT_EQ(!pages.empty(), c.preview);
    }
}

TEST_F(SendTest, StopsShowTheirMessageAndKeepWhatWasWrittenBefore) {
    struct Case {
        const char* name;
        const char* sql;
        std::string message;
        ui::MessageKind kind;
        const char* notifications;  // written before the stop
    };
    const Case cases[] = {
        {"no automatic text in the parameters",
         "UPDATE QUELM_MAT.PARAMETRO_MATERIAIS SET ID_AUTO_TEXTO_ORDEM_COMPRA = NULL WHERE CODIGO_EMPRESA = 1",
         kAutoTextNotInParameters, ui::MessageKind::Error, "0"},
        {"no mail data for the second supplier (2026/7 went first)",
         "UPDATE QUELM_MAT.FORNECEDOR SET ID_ENTIDADE = NULL WHERE CODIGO_FORNECEDOR = 403", kNoMailData,
         ui::MessageKind::Warning, "1"},
        {"no sender", "UPDATE QUELM.PROCESSO_NOTIFICACAO SET REMETENTE_DEFAULT = '  '", kNoSender,
         ui::MessageKind::Error, "0"},
        {"automatic text 0",
         "UPDATE QUELM_MAT.PARAMETRO_MATERIAIS SET ID_AUTO_TEXTO_ORDEM_COMPRA = 0 WHERE CODIGO_EMPRESA = 1",
         kAutoTextZero, ui::MessageKind::Error, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        database().session().execute(
            "INSERT INTO QUELM.AUTO_TEXTO (ID_AUTO_TEXTO, ASSUNTO, MENSAGEM, ID_PROCESSO_NOTIFICACAO) "
            "VALUES (0, 'A', 'B', 2)");
        database().session().execute(c.sql);
        services().messages.answer(ui::MessageButton::Yes);
        services().messages.answer(ui::MessageButton::Ok);
        send({{2026, 7}, {2026, 8}}, [](TF_OrdemCompraDiretaEnviar& f) { f.b_SelecionarTodos.click(); });
        ASSERT_EQ(services().messages.shown().size(), 2u);
        EXPECT_EQ(services().messages.shown()[1].text, c.message);
        EXPECT_EQ(services().messages.shown()[1].kind, c.kind);
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM QUELM.NOTIFICACAO"), c.notifications);
        EXPECT_EQ(sent(2026, 7), "1");  // rendered before the stop
    }
}

TEST_F(SendTest, TheSizeLimitLeavesTheAttachmentOutWithAWarning) {
    for (const char* limit : {"NULL", "0"}) {
        SCOPED_TRACE(limit);
        TearDown();
        SetUp();
        database().session().execute(std::string("UPDATE QUELM_MAT.PARAMETRO_MATERIAIS SET TAMANHO_MAXIMO_ANEXO = ") +
                                     limit + " WHERE CODIGO_EMPRESA = 1");
        services().messages.answer(ui::MessageButton::Yes);
        services().messages.answer(ui::MessageButton::Ok);
        send({{2026, 7}});
        EXPECT_EQ(shownTexts(),
                  (std::vector<std::string>{kMailQuestion,
                                            "ATENÇÃO: Cada arquivo anexado deverá ter no máximo 0 Mb.\rOs Arquivos "
                                            "abaixo não serão anexados.\rArquivo: ORDEM_COMPRA.PDF Ordem Compra: 7"}));
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM QUELM.NOTIFICACAO"), "1");
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM QUELM.NOTIFICACAO_ANEXO"), "0");
    }
}

}  // namespace
}  // namespace quelm::purchase_orders
