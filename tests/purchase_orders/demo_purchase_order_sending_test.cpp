// Sending purchase orders on the demo database, played by the script
// driver: the list (built with the session's login, as the order workspace
// builds it) marks one order of the mail supplier and one of the paper
// supplier in two years whose numbers cross, the sending form offers only
// those, and the mailed order comes back as a notification with its PDF.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "foundation/global_library.h"
#include "module/library.h"
#include "platform/core/application.h"
#include "platform/core/datetime.h"
#include "platform/core/format.h"
#include "platform/db/query.h"
#include "platform/ui/script_driver.h"
#include "purchase_orders/purchase_order_list_form.h"
#include "support/host_database.h"

namespace quelm::purchase_orders {
namespace {

using namespace quelm::testing_support;

constexpr const char* kDemoServer = "QUELM_DEMO_ENVIO";

TEST(DemoPurchaseOrderSending, MarksAndSendsOneSupplierByMailAndOneOnPaper) {
    HostDatabase demo(HostData::Demo);
    demo.pinModuleConfig();
    demo.registerServer(kTestRolePassword, kDemoServer);
    host::SessionParameters login;
    login.serverName = kDemoServer;
    login.userName = "QUELM";
    demo.bindModule(login);
    struct Unload {
        ~Unload() { module::unloadLibrary(); }
    } unload;
    foundation::Global_Library = nullptr;

    // The paper supplier's two orders give both years and the second number;
    // the first number was drawn just before it.
    const auto keys = rows(demo.hostSession(), "SELECT MAX(ANO_ORDEM_COMPRA), MIN(ANO_ORDEM_COMPRA), "
                                               "MAX(NUMERO_ORDEM_COMPRA) FROM QUELM_MAT.ORDEM_COMPRA "
                                               "WHERE CODIGO_FORNECEDOR = 404");
    ASSERT_EQ(keys.size(), 1u);
    const std::string thisYear = keys[0][0], lastYear = keys[0][1], second = keys[0][2];
    const std::string first = std::to_string(std::stoi(second) - 1);
    const std::string mailed = thisYear + "/" + first, printed = lastYear + "/" + second;

    std::ostringstream out, log;
    ui::ScriptDriver driver(out, log);
    TF_OrdemCompraDireta& list = ui::createForm<TF_OrdemCompraDireta>(application(), kDemoServer, "QUELM", "", "1");
    F_OrdemCompraDireta = &list;
    struct Release {
        TF_OrdemCompraDireta& list;
        ~Release() {
            if (F_OrdemCompraDireta == &list) F_OrdemCompraDireta = nullptr;
            application().free(list);
        }
    } release{list};
    list.show();
    list.edtDateInicial.setDate(EncodeDate(2024, 1, 1));
    list.B_LocalizaClick(&list);
    // The rows of the two orders to mark, as the grid shows them.
    auto rowOf = [&](const std::string& order) {
        int row = 0;
        for (list.MainTable.first(); !list.MainTable.eof(); list.MainTable.next()) {
            ++row;
            if (list.MainTable.fieldByName("NUMERO_ORDEM").asString() == order) return std::to_string(row);
        }
        ADD_FAILURE() << "the list has no order " << order;
        return std::string("0");
    };
    const std::string mailedRow = rowOf(mailed), printedRow = rowOf(printed);

    driver.runText("form F_OrdemCompraDireta\n"
                   "row cxGridPrincipalDBTV " + mailedRow + "\n"
                   "cell cxGridPrincipalDBTV SELECIONADO 1\n"
                   "row cxGridPrincipalDBTV " + printedRow + "\n"
                   "cell cxGridPrincipalDBTV SELECIONADO 1\n"
                   "click btnEnviarOrdemCompra\n"
                   // The sending form: the two suppliers of the marked orders only
                   // (the web supplier's order shares a year and a number with them).
                   "expect F_OrdemCompraDiretaEnviar.Caption \"Enviar Orden(s) de Compra\"\n"
                   "expect DBTVFornecedor.RecordCount 2\n"
                   "expect cmbRemetente.Text compras@valeverde.com.br\n"
                   "print Q_FornecedorGrid\n"
                   "print Q_Fornecedor\n"
                   "answer Yes \"Deseja enviar o E-Mail para todos os fornecedores selecionados ?\"\n"
                   "click b_Enviar\n"
                   // The paper order in the previewer.
                   "expect CF_PreviewXE.Visible True\n"
                   "print F_OrdemCompraDiretaEnviar.Q_Relatorio\n"
                   "click B_Sair\n"
                   "click B_Sair\n",
                   "sending.script");
    const std::string shown = out.str();
    EXPECT_NE(shown.find("401 | EMBALAGENS PAULISTA IND E COM LTDA | E-Mail | 1"), std::string::npos) << shown;
    EXPECT_NE(shown.find("404 | GRAFICA BARRETOS | Impresso | 1"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("405 |"), std::string::npos) << shown;
    EXPECT_NE(shown.find("(2 rows)"), std::string::npos) << shown;
    // The previewer's report holds the paper order alone.
    const size_t report = shown.find("ORDEM_COMPRA | DATA_EMISSAO");
    ASSERT_NE(report, std::string::npos) << shown;
    EXPECT_NE(shown.find("| " + printed + " |", report), std::string::npos) << shown;
    EXPECT_NE(shown.find("(1 row)", report), std::string::npos) << shown;

    // The notification of the mailed order, read back from the database.
    sql::Session& s = demo.hostSession();
    const auto notifications =
        rows(s, "SELECT ID_PROCESSO_NOTIFICACAO, REMETENTE, DESTINATARIO, ASSUNTO, TABELA, CHAVE, CODIGO_EMPRESA, "
                "ENVIADO FROM QUELM.NOTIFICACAO WHERE TABELA = 'QUELM_MAT.ORDEM_COMPRA'");
    ASSERT_EQ(notifications.size(), 1u) << shown << log.str();
    EXPECT_EQ(notifications[0],
              (std::vector<std::string>{"2", "compras@valeverde.com.br",
                                        "pedidos@embpaulista.com.br;compras@embpaulista.com.br",
                                        "Ordem de Compra " + mailed + " - FRIGORIFICO VALE VERDE S/A",
                                        "QUELM_MAT.ORDEM_COMPRA", thisYear + first, "1", "0"}));
    const std::string message =
        scalar(s, "SELECT MENSAGEM FROM QUELM.NOTIFICACAO WHERE TABELA = 'QUELM_MAT.ORDEM_COMPRA'").toString();
    for (const std::string& part :
         {std::string("Prezado(a) RENATA SOUZA,"), "Segue a ordem de compra " + mailed,
          std::string("para EMBALAGENS PAULISTA IND E COM LTDA."), std::string("Anexo: ORDEM_COMPRA.PDF"),
          std::string("https://compras.valeverde.com.br/cotacao"), std::string("PAULO ROBERTO ALVES")})
        EXPECT_NE(message.find(part), std::string::npos) << part << "\n" << message;
    EXPECT_EQ(message.find('<'), std::string::npos) << message;
    const auto attachment = rows(s, "SELECT A.NOME_ARQUIVO, SUBSTR(A.ANEXO, 1, 5) FROM QUELM.NOTIFICACAO_ANEXO A, "
                                    "QUELM.NOTIFICACAO N WHERE A.ID_NOTIFICACAO = N.ID_NOTIFICACAO "
                                    "AND N.TABELA = 'QUELM_MAT.ORDEM_COMPRA'");
    EXPECT_EQ(attachment, (std::vector<std::vector<std::string>>{{"ORDEM_COMPRA.PDF", "%PDF-"}}));
    // Both marked orders count as sent now; the crossing ones were left alone.
    EXPECT_EQ(rows(s, "SELECT NUMERO_ORDEM, ENVIADA FROM QUELM_MAT.ORDEM_COMPRA "
                      "WHERE CODIGO_FORNECEDOR IN (401, 404, 405) AND NUMERO_ORDEM_COMPRA IN (:A, :B) "
                      "ORDER BY ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA",
                   {{"A", Variant(std::stoi(first))}, {"B", Variant(std::stoi(second))}}),
              (std::vector<std::vector<std::string>>{{lastYear + "/" + first, "0"},
                                                     {printed, "1"},
                                                     {mailed, "1"},
                                                     {thisYear + "/" + second, "0"}}));
    // The paper order went under key 1, the mailed one under key 2 (the
    // selection is the purchase connection's own).
    ASSERT_NE(foundation::Global_Library, nullptr);
    db::Query selection;
    selection.setConnection(&foundation::Global_Library->DBXConnection);
    selection.sql().setText("SELECT CHAVE || ':' || NUMERO FROM QUELM.CLAUSULA_IN WHERE CHAVE IN (1, 2) ORDER BY CHAVE");
    selection.open();
    std::string keysWritten;
    for (; !selection.eof(); selection.next()) keysWritten += selection.field(0).asString() + ";";
    EXPECT_EQ(keysWritten, "1:" + second + ";2:" + first + ";");
}

}  // namespace
}  // namespace quelm::purchase_orders
