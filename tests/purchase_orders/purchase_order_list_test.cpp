// The direct purchase order list: the connection holder it makes and frees,
// the search by company and period and by export order (also without
// showing the list, as the order workspace uses it), numbering and checks
// of a new order, and the marks for sending.
#include <gtest/gtest.h>

#include "platform/core/exceptions.h"
#include "purchase_order_fixture.h"
#include "purchase_orders/purchase_order_messages.h"

namespace quelm::purchase_orders {
namespace {

using testing_support::database;
using testing_support::kSessionPassword;
using quelm::testing_support::kTestServerName;
using testing_support::PurchaseOrderTest;

// Counts how often the holder it is put into is freed.
class Sentinela : public Component {
public:
    Sentinela(Component* owner, int& freed) : Component(owner, "Sentinela"), freed_(freed) {}
    ~Sentinela() override { ++freed_; }

private:
    int& freed_;
};

using ListTest = PurchaseOrderTest;

// ---- the connection holder -------------------------------------------------------

TEST_F(ListTest, TheOverloadMakesAConnectedHolderThatIsFreedOnceWithTheList) {
    int freed = 0;
    for (int round = 1; round <= 2; ++round) {
        TF_OrdemCompraDireta& list = openList();
        ASSERT_NE(foundation::Global_Library, nullptr);
        foundation::Global_Library->make<Sentinela>(freed);
        db::Connection& connection = foundation::Global_Library->DBXConnection;
        EXPECT_TRUE(connection.connected());
        EXPECT_EQ(connection.params().value("Password"), kSessionPassword);
        // The session statements ran: the connection works for company 1.
        EXPECT_EQ(foundation::GetEmpresaXE().toString(), "1");
        EXPECT_TRUE(list.destroyGlobalLibrary());
        EXPECT_EQ(list.MainTable.connection(), &connection);
        ASSERT_NE(F_OrdemCompraDiretaDetalhe, nullptr);
        EXPECT_EQ(F_OrdemCompraDiretaDetalhe->owner(), &list);
        EXPECT_EQ(list.OrigemOrdemCompra, "C");
        EXPECT_EQ(list.IdOrdemVenda, 0);
        EXPECT_EQ(list.vCodEmpresa, 0);

        releaseList();
        EXPECT_EQ(foundation::Global_Library, nullptr);
        EXPECT_EQ(F_OrdemCompraDiretaDetalhe, nullptr);
        EXPECT_EQ(freed, round);  // each list's holder went with it, once
    }
}

TEST_F(ListTest, AHolderThatExistedIsUsedAndLeftToItsMaker) {
    database().prepare();
    foundation::TGlobal_Library* existente = foundation::Global_Library;
    TF_OrdemCompraDireta& list = openList();
    EXPECT_FALSE(list.destroyGlobalLibrary());
    EXPECT_EQ(foundation::Global_Library, existente);
    EXPECT_TRUE(existente->DBXConnection.params().value("Password").empty());
    list.FormShow(&list);
    EXPECT_EQ(numbers(), (std::vector<int>{105, 102, 101}));
    releaseList();
    EXPECT_EQ(foundation::Global_Library, existente);
    EXPECT_TRUE(existente->DBXConnection.connected());
}

TEST_F(ListTest, AFailedConnectionLeavesNothingBehindAndNeverShowsThePassword) {
    const int forms = application().componentCount();
    try {
        ui::createForm<TF_OrdemCompraDireta>(application(), "SERVIDOR_INEXISTENTE", "QUELM", kSessionPassword, "1");
        FAIL() << "the connection should have failed";
    } catch (const EDatabaseError& error) {
        EXPECT_EQ(std::string(error.what()).find(kSessionPassword), std::string::npos) << error.what();
    }
    EXPECT_EQ(foundation::Global_Library, nullptr);
    EXPECT_EQ(application().componentCount(), forms);
}

// ---- the search ----------------------------------------------------------------------

TEST_F(ListTest, ListsTheWorkingCompanysOrdersOfThePeriodBothDatesIncluded) {
    openList();
    // Showing runs the show handler: the last 30 days and the session's company.
    run("expect edtDateFinal.Text " + dateText(today()) + "\n" +
        "expect edtDateInicial.Text " + dateText(today() - 30) + "\n" +
        "expect cmbEmpresa.Text \"( 01) FRIGORIFICO UM\"\n");
    EXPECT_EQ(numbers(), (std::vector<int>{105, 102, 101}));

    run("text cmbEmpresa \"( 03) FRIGORIFICO TRES\"\n"
        "click btnLocaliza\n");
    EXPECT_EQ(numbers(), (std::vector<int>{104}));

    run("text edtDateInicial " + dateText(today() - 60) + "\n" + "click btnLocaliza\n");
    EXPECT_EQ(numbers(), (std::vector<int>{106, 104}));
    EXPECT_EQ(list().MainTable.fieldByName("DESCRICAO_EMPRESA").asString(), "3 - FRIGORIFICO TRES");
    EXPECT_EQ(list().MainTable.fieldByName("DESCRICAO_MOEDA_CIFRA").asString(), "(US$) DOLAR");
    EXPECT_EQ(list().MainTable.fieldByName("VALOR_TOTAL").displayText(), "100,00");
}

TEST_F(ListTest, TheOrderWorkspaceListsAnExportOrdersPurchasesWithoutShowingTheList) {
    // As the order workspace does: build, set the export order, run the
    // show handler directly, work through the detail form, release.
    TF_OrdemCompraDireta& list = openList("O", 6, 3);
    list.FormShow(&list);
    EXPECT_FALSE(list.visible());
    // Neither the company nor the period restricts the rows.
    EXPECT_EQ(numbers(), (std::vector<int>{106, 104}));
    EXPECT_EQ(list.qryEmpresa.fieldByName("CODIGO_EMPRESA").asInteger(), 3);

    // Id 0: every purchase order linked to some export order.
    list.IdOrdemVenda = 0;
    list.FormShow(&list);
    EXPECT_EQ(numbers(), (std::vector<int>{106, 105, 104}));

    ASSERT_TRUE(list.MainTable.locate("NUMERO_ORDEM_COMPRA;ANO_ORDEM_COMPRA",
                                       std::vector<Variant>{Variant(106), Variant(2025)}));
    ui::ScriptedServices& s = services();
    s.messages.queue({ui::MessageButton::Yes, std::string("Deseja excluir registro?"), 0});
    F_OrdemCompraDiretaDetalhe->ExcluiRegistro(list.MainTable, true);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM QUELM_MAT.ORDEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = 106"), "0");
    EXPECT_EQ(numbers(), (std::vector<int>{105, 104}));
    EXPECT_FALSE(list.MainTable.updatesPending());

    releaseList();
    EXPECT_EQ(foundation::Global_Library, nullptr);
}

// Exclui on a purchase order that has items: the database refuses it from
// under them, the record editor base rolls the delete back and the error
// dialog shows it; the order stays listed and stored. One without items goes.
TEST_F(ListTest, APurchaseOrderWithItemsIsNotDeletedFromUnderThem) {
    openList();
    run("click btnLocaliza\n"
        "row cxGridPrincipalDBTV 2\n"  // 102, with an item
        "answer Yes \"Deseja excluir registro?\"\n"
        "click btnExclui\n"
        "expect Memo1.Text \"ORA-02292: integrity constraint (QUELM_MAT.FK_ITEM_COMPRA_ORDEM_COMPRA) violated - child record found\"\n"
        "click SpeedButton1\n"
        "expect error ORA-02292: integrity constraint (QUELM_MAT.FK_ITEM_COMPRA_ORDEM_COMPRA) violated - child record found\n"
        "expect pending MainTable no\n");
    EXPECT_EQ(numbers(), (std::vector<int>{105, 102, 101}));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM QUELM_MAT.ORDEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = 102"), "1");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM QUELM_MAT.ITEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = 102"), "1");
    EXPECT_FALSE(database().connection().inTransaction());

    run("row cxGridPrincipalDBTV 3\n"  // 101, without items
        "answer Yes \"Deseja excluir registro?\"\n"
        "click btnExclui\n");
    EXPECT_EQ(numbers(), (std::vector<int>{105, 102}));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM QUELM_MAT.ORDEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = 101"), "0");
}

// ---- a new order: defaults, numbering and the checks on posting --------------------

TEST_F(ListTest, ANewOrderOfAnExportOrderTakesItsDefaultsAndTheNextFreeNumber) {
    openList("O", 6, 3);
    // Another session took the next two numbers of this year meanwhile.
    const int nextNumber = std::stoi(scalar("SELECT QUELM_MAT.SQ_NUMERO_ORDEM_COMPRA.NEXTVAL FROM DUAL")) + 1;
    const int ano = currentYear();
    for (int taken : {nextNumber, nextNumber + 1})
        database().session().execute("INSERT INTO QUELM_MAT.ORDEM_COMPRA (SEQUENCIAL_ORDEM_COMPRA, ANO_ORDEM_COMPRA, "
                                     "NUMERO_ORDEM_COMPRA, CODIGO_EMPRESA, DIRETA) VALUES (" +
                                     std::to_string(70000 + taken) + ", " + std::to_string(ano) + ", " +
                                     std::to_string(taken) + ", 1, 1)");
    const std::string numero = std::to_string(nextNumber + 2);

    run(R"(
click btnNovo
expect txtOrdemCompra.Caption )" + std::to_string(ano) + "/" + std::to_string(nextNumber) + R"(
expect txtSituacao.Caption Pendente
expect txtSituacao.FontColor Red
expect txtOrigem.Caption "Ordem Venda"
expect txtOrdemVenda.Visible True
expect txtEmpresa.Caption "3 - FRIGORIFICO TRES"
expect txtMoeda.Caption "(US$) DOLAR"
expect txtCategoria.Caption EMBALAGEM
expect B_FecharReabrir.Caption &Fechar
expect B_FecharReabrir.Enabled True
expect edtFornecedor.ReadOnly False
expect edtFornecedor.Focused True
text edtFornecedor 401
click tabCondicoesComerciais
text edtPrevisaoEntrega )" + dateText(today() + 10) + R"(
click B_Grava
expect F_OrdemCompraDiretaDetalhe.Visible False
)");
    EXPECT_EQ(scalar("SELECT NUMERO_ORDEM || '|' || SEQUENCIAL_ORDEM_COMPRA || '|' || CODIGO_EMPRESA || '|' || "
                     "CODIGO_INDICE || '|' || ORIGEM || '|' || ID_ORDEM_VENDA || '|' || ID_CATEGORIA_COMPRA_DIRETA "
                     "|| '|' || SEQUENCIAL_LOCAL_ENTREGA || '|' || DIRETA || WORKFLOW || ENVIADA || '|' || "
                     "TIPO_FRETE || TIPO_DESCONTO || TIPO_ACRESCIMO || '|' || USUARIO_CRIACAO || '|' || "
                     "CODIGO_FORNECEDOR FROM QUELM_MAT.ORDEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = " + numero),
              std::to_string(ano) + "/" + numero + "|" + numero + "|3|2|O|6|2|1|100|CPP|QUELM|401");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM QUELM_MAT.ORDEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = " + numero +
                     " AND DATA_EMISSAO = TRUNC(SYSDATE) AND DATA_CRIACAO >= TRUNC(SYSDATE)"),
              "1");
    // The list shows it with the number it was written with.
    EXPECT_EQ(list().MainTable.fieldByName("NUMERO_ORDEM").asString(), std::to_string(ano) + "/" + numero);
    EXPECT_FALSE(list().MainTable.updatesPending());
}

TEST_F(ListTest, PostingRefusesMissingCategoryIssueDateAndEarlyForecast) {
    openList();
    const std::string todayText = dateText(today());
    run(R"(
click btnNovo
expect txtOrigem.Caption Cadastro
expect txtOrdemVenda.Visible False
expect txtLocalEntrega.Caption ALMOXARIFADO
text edtFornecedor 401
click tabCondicoesComerciais
text edtPrevisaoEntrega )" + todayText + R"(
click tabItensComprados
text edtCategoria 0
key edtCategoria Tab
expect txtCategoria.Caption ""
answer OK "ATENÇÃO! É obrigatório informar a Categoria da Compra Direta. Por favor verifique."
click B_Grava
text edtCategoria EMB
text edtEmissao ""
answer OK "ATENÇÃO! Data de Emissão precisa estar preenchida. Por favor verifique."
click B_Grava
text edtEmissao )" + todayText + R"(
click tabCondicoesComerciais
text edtPrevisaoEntrega )" + dateText(today() - 1) + R"(
answer OK "ATENÇÃO! Data de Previsão de Entrega precisa ser maior ou igual a Data de Emissão. Por favor verifique."
click B_Grava
expect F_OrdemCompraDiretaDetalhe.Visible True
text edtPrevisaoEntrega )" + todayText + R"(
click B_Grava
expect F_OrdemCompraDiretaDetalhe.Visible False
)");
    // One row written, by the accepted save: equal dates, the delivery term
    // counted from now.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM QUELM_MAT.ORDEM_COMPRA"), "7");
    EXPECT_EQ(scalar("SELECT ID_CATEGORIA_COMPRA_DIRETA || '|' || PRAZO_ENTREGA || '|' || SEQUENCIAL_LOCAL_ENTREGA || "
                     "'|' || ORIGEM || '|' || NVL(TO_CHAR(ID_ORDEM_VENDA), '-') FROM QUELM_MAT.ORDEM_COMPRA "
                     "WHERE DATA_EMISSAO = TRUNC(SYSDATE) AND PREVISAO_ENTREGA = TRUNC(SYSDATE)"),
              "2|0|1|C|-");
    EXPECT_FALSE(database().connection().inTransaction());
}

TEST_F(ListTest, PostingWithoutTheEditorChecksThePlaceAndSkipsChecksInTheWorkflow) {
    TF_OrdemCompraDireta& list = openList();
    list.FormShow(&list);
    db::Query& tabela = list.MainTable;
    // A place that is not (or no longer) registered.
    tabela.append();
    tabela.fieldByName("SEQUENCIAL_LOCAL_ENTREGA").setAsInteger(9);
    services().messages.queue({ui::MessageButton::Ok, std::string(kDeliveryPlaceNotFound), 0});
    EXPECT_THROW(tabela.post(), EAbort);
    EXPECT_EQ(tabela.state(), db::DatasetState::Insert);
    EXPECT_TRUE(tabela.fieldByName("LOCAL_ENTREGA").isNull());
    // Sent to the workflow: none of the checks.
    tabela.fieldByName("WORKFLOW").setAsInteger(1);
    tabela.fieldByName("ID_CATEGORIA_COMPRA_DIRETA").clear();
    tabela.fieldByName("DATA_EMISSAO").clear();
    tabela.post();
    EXPECT_EQ(services().messages.shown().size(), 1u);
    tabela.cancelUpdates();
}

// ---- marking orders for sending -------------------------------------------------------

TEST_F(ListTest, MarkingAnOrderReportsTheLastFailingCondition) {
    TF_OrdemCompraDireta& list = openList();
    list.FormShow(&list);
    list.edtDateInicial.setDate(today() - 60);
    list.B_LocalizaClick(&list);
    struct Case { int numero; std::string error; };
    const Case cases[] = {
        {102, ""},  // Aprovado, forecast, items
        {101, kItemsRequired},  // Pendente without forecast nor items: the items text wins
        {105, std::string(kSituationNotAllowedStart) + "Reprovado" + kSituationNotAllowedEnd},
        {103, kItemsRequired},
    };
    for (const Case& testCase : cases) {
        ASSERT_TRUE(list.MainTable.locate("NUMERO_ORDEM_COMPRA;ANO_ORDEM_COMPRA",
                                           std::vector<Variant>{Variant(testCase.numero), Variant(2025)}));
        std::string mark = "1", error;
        bool refused = false;
        list.cxGridPrincipalDBTVSELECIONADOPropertiesValidate(&list, mark, error, refused);
        EXPECT_EQ(refused, !testCase.error.empty()) << testCase.numero;
        EXPECT_EQ(error, testCase.error) << testCase.numero;
        // Unmarking is always accepted.
        std::string unmark = "0", noError;
        bool refuseUnmark = false;
        list.cxGridPrincipalDBTVSELECIONADOPropertiesValidate(&list, unmark, noError, refuseUnmark);
        EXPECT_FALSE(refuseUnmark);
    }
    // A Pendente order with items but no forecast: the forecast text, not the status one.
    database().session().execute("INSERT INTO QUELM_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, "
                                 "NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL) VALUES (1, 2025, 101, 7001)");
    ASSERT_TRUE(list.MainTable.locate("NUMERO_ORDEM_COMPRA;ANO_ORDEM_COMPRA",
                                       std::vector<Variant>{Variant(101), Variant(2025)}));
    std::string mark = "1", error;
    bool refused = false;
    list.cxGridPrincipalDBTVSELECIONADOPropertiesValidate(&list, mark, error, refused);
    EXPECT_EQ(error, kForecastRequired);

    // Marking all marks the eligible order only.
    list.SelecionaTodos(1);
    std::vector<int> marked;
    for (list.MainTable.first(); !list.MainTable.eof(); list.MainTable.next())
        if (list.MainTable.fieldByName("SELECIONADO").asInteger() == 1)
            marked.push_back(list.MainTable.fieldByName("NUMERO_ORDEM_COMPRA").asInteger());
    EXPECT_EQ(marked, (std::vector<int>{102}));
    list.InverterSelecao();
    ASSERT_TRUE(list.MainTable.locate("NUMERO_ORDEM_COMPRA;ANO_ORDEM_COMPRA",
                                       std::vector<Variant>{Variant(102), Variant(2025)}));
    EXPECT_EQ(list.MainTable.fieldByName("SELECIONADO").asInteger(), 0);
}

}  // namespace
}  // namespace quelm::purchase_orders
