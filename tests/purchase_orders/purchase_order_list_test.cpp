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
using testing_support::kSenhaSessao;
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
        TF_OrdemCompraDireta& lista = abreLista();
        ASSERT_NE(foundation::Global_Library, nullptr);
        foundation::Global_Library->make<Sentinela>(freed);
        db::Connection& connection = foundation::Global_Library->DBXConnection;
        EXPECT_TRUE(connection.connected());
        EXPECT_EQ(connection.params().value("Password"), kSenhaSessao);
        // The session statements ran: the connection works for company 1.
        EXPECT_EQ(foundation::GetEmpresaXE().toString(), "1");
        EXPECT_TRUE(lista.destroyGlobalLibrary());
        EXPECT_EQ(lista.MainTable.connection(), &connection);
        ASSERT_NE(F_OrdemCompraDiretaDetalhe, nullptr);
        EXPECT_EQ(F_OrdemCompraDiretaDetalhe->owner(), &lista);
        EXPECT_EQ(lista.OrigemOrdemCompra, "C");
        EXPECT_EQ(lista.IdOrdemVenda, 0);
        EXPECT_EQ(lista.vCodEmpresa, 0);

        liberaLista();
        EXPECT_EQ(foundation::Global_Library, nullptr);
        EXPECT_EQ(F_OrdemCompraDiretaDetalhe, nullptr);
        EXPECT_EQ(freed, round);  // each list's holder went with it, once
    }
}

TEST_F(ListTest, AHolderThatExistedIsUsedAndLeftToItsMaker) {
    database().prepare();
    foundation::TGlobal_Library* existente = foundation::Global_Library;
    TF_OrdemCompraDireta& lista = abreLista();
    EXPECT_FALSE(lista.destroyGlobalLibrary());
    EXPECT_EQ(foundation::Global_Library, existente);
    EXPECT_TRUE(existente->DBXConnection.params().value("Password").empty());
    lista.FormShow(&lista);
    EXPECT_EQ(numeros(), (std::vector<int>{105, 102, 101}));
    liberaLista();
    EXPECT_EQ(foundation::Global_Library, existente);
    EXPECT_TRUE(existente->DBXConnection.connected());
}

TEST_F(ListTest, AFailedConnectionLeavesNothingBehindAndNeverShowsThePassword) {
    const int formas = application().componentCount();
    try {
        ui::createForm<TF_OrdemCompraDireta>(application(), "SERVIDOR_INEXISTENTE", "QUELM", kSenhaSessao, "1");
        FAIL() << "the connection should have failed";
    } catch (const EDatabaseError& error) {
        EXPECT_EQ(std::string(error.what()).find(kSenhaSessao), std::string::npos) << error.what();
    }
    EXPECT_EQ(foundation::Global_Library, nullptr);
    EXPECT_EQ(application().componentCount(), formas);
}

// ---- the search ----------------------------------------------------------------------

TEST_F(ListTest, ListsTheWorkingCompanysOrdersOfThePeriodBothDatesIncluded) {
    abreLista();
    // Showing runs the show handler: the last 30 days and the session's company.
    run("expect edtDateFinal.Text " + dataTexto(hoje()) + "\n" +
        "expect edtDateInicial.Text " + dataTexto(hoje() - 30) + "\n" +
        "expect cmbEmpresa.Text \"( 01) FRIGORIFICO UM\"\n");
    EXPECT_EQ(numeros(), (std::vector<int>{105, 102, 101}));

    run("text cmbEmpresa \"( 03) FRIGORIFICO TRES\"\n"
        "click btnLocaliza\n");
    EXPECT_EQ(numeros(), (std::vector<int>{104}));

    run("text edtDateInicial " + dataTexto(hoje() - 60) + "\n" + "click btnLocaliza\n");
    EXPECT_EQ(numeros(), (std::vector<int>{106, 104}));
    EXPECT_EQ(lista().MainTable.fieldByName("DESCRICAO_EMPRESA").asString(), "3 - FRIGORIFICO TRES");
    EXPECT_EQ(lista().MainTable.fieldByName("DESCRICAO_MOEDA_CIFRA").asString(), "(US$) DOLAR");
    EXPECT_EQ(lista().MainTable.fieldByName("VALOR_TOTAL").displayText(), "100,00");
}

TEST_F(ListTest, TheOrderWorkspaceListsAnExportOrdersPurchasesWithoutShowingTheList) {
    // As the order workspace does: build, set the export order, run the
    // show handler directly, work through the detail form, release.
    TF_OrdemCompraDireta& lista = abreLista("O", 6, 3);
    lista.FormShow(&lista);
    EXPECT_FALSE(lista.visible());
    // Neither the company nor the period restricts the rows.
    EXPECT_EQ(numeros(), (std::vector<int>{106, 104}));
    EXPECT_EQ(lista.qryEmpresa.fieldByName("CODIGO_EMPRESA").asInteger(), 3);

    // Id 0: every purchase order linked to some export order.
    lista.IdOrdemVenda = 0;
    lista.FormShow(&lista);
    EXPECT_EQ(numeros(), (std::vector<int>{106, 105, 104}));

    ASSERT_TRUE(lista.MainTable.locate("NUMERO_ORDEM_COMPRA;ANO_ORDEM_COMPRA",
                                       std::vector<Variant>{Variant(106), Variant(2025)}));
    ui::ScriptedServices& s = services();
    s.messages.queue({ui::MessageButton::Yes, std::string("Deseja excluir registro?"), 0});
    F_OrdemCompraDiretaDetalhe->ExcluiRegistro(lista.MainTable, true);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM QUELM_MAT.ORDEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = 106"), "0");
    EXPECT_EQ(numeros(), (std::vector<int>{105, 104}));
    EXPECT_FALSE(lista.MainTable.updatesPending());

    liberaLista();
    EXPECT_EQ(foundation::Global_Library, nullptr);
}

// ---- a new order: defaults, numbering and the checks on posting --------------------

TEST_F(ListTest, ANewOrderOfAnExportOrderTakesItsDefaultsAndTheNextFreeNumber) {
    abreLista("O", 6, 3);
    // Another session took the next two numbers of this year meanwhile.
    const int proximo = std::stoi(scalar("SELECT QUELM_MAT.SQ_NUMERO_ORDEM_COMPRA.NEXTVAL FROM DUAL")) + 1;
    const int ano = anoAtual();
    for (int tomado : {proximo, proximo + 1})
        database().session().execute("INSERT INTO QUELM_MAT.ORDEM_COMPRA (SEQUENCIAL_ORDEM_COMPRA, ANO_ORDEM_COMPRA, "
                                     "NUMERO_ORDEM_COMPRA, CODIGO_EMPRESA, DIRETA) VALUES (" +
                                     std::to_string(70000 + tomado) + ", " + std::to_string(ano) + ", " +
                                     std::to_string(tomado) + ", 1, 1)");
    const std::string numero = std::to_string(proximo + 2);

    run(R"(
click btnNovo
expect txtOrdemCompra.Caption )" + std::to_string(ano) + "/" + std::to_string(proximo) + R"(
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
    EXPECT_EQ(lista().MainTable.fieldByName("NUMERO_ORDEM").asString(), std::to_string(ano) + "/" + numero);
    EXPECT_FALSE(lista().MainTable.updatesPending());
}

TEST_F(ListTest, PostingRefusesMissingCategoryIssueDateAndEarlyForecast) {
    abreLista();
    const std::string hojeTexto = dataTexto(hoje());
    run(R"(
click btnNovo
expect txtOrigem.Caption Cadastro
expect txtOrdemVenda.Visible False
expect txtLocalEntrega.Caption ALMOXARIFADO
text edtFornecedor 401
text edtCategoria 0
key edtCategoria Tab
expect txtCategoria.Caption ""
answer OK "ATENÇÃO! É obrigatório informar a Categoria da Compra Direta. Por favor verifique."
click B_Grava
text edtCategoria EMB
text edtEmissao ""
answer OK "ATENÇÃO! Data de Emissão precisa estar preenchida. Por favor verifique."
click B_Grava
text edtEmissao )" + hojeTexto + R"(
click tabCondicoesComerciais
text edtPrevisaoEntrega )" + dataTexto(hoje() - 1) + R"(
answer OK "ATENÇÃO! Data de Previsão de Entrega precisa ser maior ou igual a Data de Emissão. Por favor verifique."
click B_Grava
expect F_OrdemCompraDiretaDetalhe.Visible True
text edtPrevisaoEntrega )" + hojeTexto + R"(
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
    TF_OrdemCompraDireta& lista = abreLista();
    lista.FormShow(&lista);
    db::Query& tabela = lista.MainTable;
    // A place that is not (or no longer) registered.
    tabela.append();
    tabela.fieldByName("SEQUENCIAL_LOCAL_ENTREGA").setAsInteger(9);
    services().messages.queue({ui::MessageButton::Ok, std::string(kLocalEntregaNaoLocalizado), 0});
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
    TF_OrdemCompraDireta& lista = abreLista();
    lista.FormShow(&lista);
    lista.edtDateInicial.setDate(hoje() - 60);
    lista.B_LocalizaClick(&lista);
    struct Caso { int numero; std::string erro; };
    const Caso casos[] = {
        {102, ""},  // Aprovado, forecast, items
        {101, kItensObrigatorios},  // Pendente without forecast nor items: the items text wins
        {105, std::string(kSituacaoNaoPermitidaInicio) + "Reprovado" + kSituacaoNaoPermitidaFim},
        {103, kItensObrigatorios},
    };
    for (const Caso& caso : casos) {
        ASSERT_TRUE(lista.MainTable.locate("NUMERO_ORDEM_COMPRA;ANO_ORDEM_COMPRA",
                                           std::vector<Variant>{Variant(caso.numero), Variant(2025)}));
        std::string marca = "1", erro;
        bool recusado = false;
        lista.cxGridPrincipalDBTVSELECIONADOPropertiesValidate(&lista, marca, erro, recusado);
        EXPECT_EQ(recusado, !caso.erro.empty()) << caso.numero;
        EXPECT_EQ(erro, caso.erro) << caso.numero;
        // Unmarking is always accepted.
        std::string desmarca = "0", semErro;
        bool recusaDesmarcar = false;
        lista.cxGridPrincipalDBTVSELECIONADOPropertiesValidate(&lista, desmarca, semErro, recusaDesmarcar);
        EXPECT_FALSE(recusaDesmarcar);
    }
    // A Pendente order with items but no forecast: the forecast text, not the status one.
    database().session().execute("INSERT INTO QUELM_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, "
                                 "NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL) VALUES (1, 2025, 101, 7001)");
    ASSERT_TRUE(lista.MainTable.locate("NUMERO_ORDEM_COMPRA;ANO_ORDEM_COMPRA",
                                       std::vector<Variant>{Variant(101), Variant(2025)}));
    std::string marca = "1", erro;
    bool recusado = false;
    lista.cxGridPrincipalDBTVSELECIONADOPropertiesValidate(&lista, marca, erro, recusado);
    EXPECT_EQ(erro, kPrevisaoObrigatoria);

    // Marking all marks the eligible order only.
    lista.SelecionaTodos(1);
    std::vector<int> marcados;
    for (lista.MainTable.first(); !lista.MainTable.eof(); lista.MainTable.next())
        if (lista.MainTable.fieldByName("SELECIONADO").asInteger() == 1)
            marcados.push_back(lista.MainTable.fieldByName("NUMERO_ORDEM_COMPRA").asInteger());
    EXPECT_EQ(marcados, (std::vector<int>{102}));
    lista.InverterSelecao();
    ASSERT_TRUE(lista.MainTable.locate("NUMERO_ORDEM_COMPRA;ANO_ORDEM_COMPRA",
                                       std::vector<Variant>{Variant(102), Variant(2025)}));
    EXPECT_EQ(lista.MainTable.fieldByName("SELECIONADO").asInteger(), 0);
}

}  // namespace
}  // namespace quelm::purchase_orders
