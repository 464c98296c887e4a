// The item editor of a purchase order as the user works it from the detail
// form: the item buttons, the material search and check, the application
// the order forces, the recalculation of the item, the check that a direct
// application item's lines add up to its value, and the stock switch.
#include <gtest/gtest.h>

#include "purchase_order_fixture.h"
#include "purchase_orders/cost_distribution_messages.h"
#include "purchase_orders/purchase_order_item_form.h"

namespace quelm::purchase_orders {
namespace {

using testing_support::database;
using testing_support::PurchaseOrderTest;

// Order 101 (the third row the list finds) opened for change.
const std::string kOpenOrder = "click btnLocaliza\nrow cxGridPrincipalDBTV 3\nclick btnAltera\n";
// The detail closed without saving the header's new total.
const std::string kLeaveOrder = "answer No \"Dados alterados. Deseja gravar o registro?\"\nclick B_Sair\n";

class ItemEditorTest : public PurchaseOrderTest {
protected:
    void SetUp() override {
        PurchaseOrderTest::SetUp();
        prepareItems();
        openList();
    }
    static void prepareItems() {
        // Category EMB leaves the application to each item, MAN is stock.
        execute("UPDATE QUELM_MAT.CATEGORIA_COMPRA_DIRETA SET APLICACAO = 'A' WHERE CODIGO = 'EMB'");
        execute("UPDATE QUELM_MAT.CATEGORIA_COMPRA_DIRETA SET APLICACAO = 'E' WHERE CODIGO = 'MAN'");
        // Released materials: 7001 and 7003 bought directly, 7004 through the
        // warehouse; QUELM may buy family 1 directly, not family 2.
        execute("UPDATE QUELM_MAT.MATERIAL SET SITUACAO = 'D' WHERE CODIGO_MATERIAL IN (7001, 7002, 7003, 7004)");
        execute("UPDATE QUELM_MAT.MATERIAL SET FORMA_COMPRA = 'DI' WHERE CODIGO_MATERIAL IN (7001, 7003)");
        execute("UPDATE QUELM_MAT.MATERIAL SET FORMA_COMPRA = 'AM' WHERE CODIGO_MATERIAL = 7004");
        for (const char* row : {"1, 1, 'QUELM', 1", "1, 2, 'QUELM', 1", "2, 1, 'QUELM', 0"})
            execute(std::string("INSERT INTO QUELM_MAT.GRUPO_USUARIO (CODIGO_FAMILIA, CODIGO_GRUPO, USUARIO, "
                                "PERMITE_COMPRA_DIRETA) VALUES (") + row + ")");
    }
    static void execute(const std::string& sql) { database().session().execute(sql); }
    static void orderCategory(const char* codigo) {
        execute(std::string("UPDATE QUELM_MAT.ORDEM_COMPRA SET ID_CATEGORIA_COMPRA_DIRETA = (SELECT "
                            "ID_CATEGORIA_COMPRA_DIRETA FROM QUELM_MAT.CATEGORIA_COMPRA_DIRETA WHERE CODIGO = '") +
                codigo + "') WHERE NUMERO_ORDEM_COMPRA = 101");
    }
    // Stores a direct application item of order 101 worth 100.00 with lines.
    static void storedItemWithLines(std::initializer_list<double> lines) {
        execute("INSERT INTO QUELM_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, "
                "CODIGO_MATERIAL, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL, TIPO_APLICACAO, TIPO_IPI) "
                "VALUES (70101, 2025, 101, 7001, 10, 10, 100, 'A', 'P')");
        int id = 900;
        for (double value : lines)
            execute("INSERT INTO QUELM_MAT.ITEM_COMPRA_CUSTO (ID_ITEM_COMPRA_CUSTO, ID_ITEM_COMPRA, VALOR) VALUES (" +
                    std::to_string(++id) + ", 70101, " + std::to_string(value) + ")");
    }
    static int count(const std::string& sql) { return std::stoi(scalar(sql)); }
};

TEST_F(ItemEditorTest, TheItemIsWorkedOutFromItsValuesWhenTheUserLeavesThem) {
    struct Case {
        const char* what;
        const char* tipo;  // "%" or "$"
        const char* quantidade;
        const char* unitario;
        const char* ipi;
        const char* acrescimo;
        const char* desconto;
        const char* total;     // as the editor shows VALOR_TOTAL
        const char* stored;    // VALOR_TOTAL|VALOR_IPI|PERCENTUAL_IPI as stored
    };
    const Case cases[] = {
        {"percentage", "%", "3", "33,333", "10", "0", "0", "100,00", "100|10|10"},
        {"value", "$", "3", "33,333", "5", "0", "0", "100,00", "100|5|5"},
        {"value over nothing", "$", "0", "10", "5", "0", "0", "0,00", "0|5|0"},
        {"surcharge and discount, IPI and ST outside", "%", "10", "10", "10", "7,5", "2,25", "105,25", "105,25|10|10"},
        // Exact cents where a relative nudge of the product passes them.
        {"ten billion", "%", "1000000", "10000,00001", "0", "0", "0", "10.000.000.010,00", "10000000010|0|0"},
        {"a half cent", "%", "3", "0,335", "10", "0", "0", "1,01", "1,01|,1|10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetData();
        prepareItems();
        orderCategory("MAN");
        run(kOpenOrder + R"(
click B_Adiciona
expect F_OrdemCompraDiretaDetalheItem.Caption "Detalhes Itens Compra Direta"
expect edtMaterial.Focused True
expect rgAplicacao.Enabled False
expect rgAplicacao.ItemIndex 0
expect gbDistribuicao.Visible False
text edtMaterial 7001
text cmbTipo )" + c.tipo + R"(
text edtQuantidade )" + c.quantidade + R"(
text edtValorUnitario )" + c.unitario + R"(
text edtIPI )" + c.ipi + R"(
text edtST 3
text edtAcrescimo )" + c.acrescimo + R"(
text edtDesconto )" + c.desconto + R"(
key edtDesconto Tab
expect txtMaterial.Caption "CAIXA PAPELAO"
expect txtUnidade.Caption UN
expect txtValorTotal.Caption )" + c.total + R"(
click B_Grava
expect F_OrdemCompraDiretaDetalheItem.Visible False
)" + kLeaveOrder);
        EXPECT_EQ(scalar("SELECT VALOR_TOTAL || '|' || VALOR_IPI || '|' || PERCENTUAL_IPI FROM QUELM_MAT.ITEM_COMPRA "
                         "WHERE NUMERO_ORDEM_COMPRA = 101"),
                  c.stored);
    }
}

TEST_F(ItemEditorTest, TheMaterialIsLookedUpUnderTheItemsApplication) {
    // Stock: any released material; direct application: only those bought
    // directly whose family and group the user may buy.
    run(kOpenOrder + R"(
click B_Adiciona
expect rgAplicacao.Enabled True
expect rgAplicacao.ItemIndex 1
expect gbDistribuicao.Visible True
answer OK "ATENÇÃO! Material não localizada. Por favor verifique."
text edtMaterial 7004
text edtQuantidade 1
expect message kind=Error "ATENÇÃO! Material não localizada. Por favor verifique."
expect edtMaterial.Focused True
expect txtMaterial.Caption ""
search 7003
key edtMaterial F3
expect txtMaterial.Caption "FILME STRETCH"
expect txtUnidade.Caption RL
text rgAplicacao Estoque
text edtMaterial 7004
text edtQuantidade 1
expect gbDistribuicao.Visible False
expect txtMaterial.Caption DETERGENTE
answer OK "ATENÇÃO! Material não localizada. Por favor verifique."
text edtMaterial 7005
text edtQuantidade 1
text edtMaterial 0
text edtQuantidade 1
expect txtMaterial.Caption ""
answer No "Dados alterados. Deseja gravar o registro?"
click B_Sair
click B_Sair
)");
    const auto& searches = services().search.requests();
    ASSERT_EQ(searches.size(), 1u);
    const std::string& sql = searches[0].sql;
    EXPECT_NE(sql.find("M.FORMA_COMPRA IN ('DI', 'AM')"), std::string::npos);
    EXPECT_NE(sql.find("GU.USUARIO = USER"), std::string::npos);
}

TEST_F(ItemEditorTest, TheOrdersApplicationForcesTheItems) {
    struct Case { const char* aplicacao; const char* index; };
    for (const Case& c : {Case{"E", "0"}, Case{"X", "1"}}) {
        SCOPED_TRACE(c.aplicacao);
        execute(std::string("UPDATE QUELM_MAT.CATEGORIA_COMPRA_DIRETA SET APLICACAO = '") + c.aplicacao +
                "' WHERE CODIGO = 'MAN'");
        orderCategory("MAN");
        run(kOpenOrder + R"(
click B_Adiciona
expect rgAplicacao.Enabled False
expect rgAplicacao.ItemIndex )" + c.index + R"(
answer No "Dados alterados. Deseja gravar o registro?"
click B_Sair
click B_Sair
)");
    }
}

TEST_F(ItemEditorTest, ADirectApplicationItemIsSavedOnlyWhenItsLinesAddUpToItsValue) {
    run(kOpenOrder + R"(
click B_Adiciona
text edtMaterial 7001
text edtQuantidade 10
text edtValorUnitario 10
key edtValorUnitario Tab
expect txtValorTotal.Caption 100,00
answer OK
click B_Grava
expect message kind=Error "Valor da distribuição divergente!\rValor do Item: 100,00 , Valor distribuido: 0,00"
expect F_OrdemCompraDiretaDetalheItem.Visible True
answer OK
click B_Sair
expect message "Valor da distribuição divergente!\rValor do Item: 100,00 , Valor distribuido: 0,00"
click B_Adiciona
expect F_OrdemCompraDiretaDetalheItemDistribuicao.Caption "Distribuição Financeira"
expect dbValor.Focused True
expect lblEmpenho.Caption Empenho
expect dbLbl_ADistribuir.Caption 100,00
text dbValor 99,99
click B_Grava
expect cxGridItemDBTV.RecordCount 1
answer OK
click B_Grava
expect message "Valor da distribuição divergente!\rValor do Item: 100,00 , Valor distribuido: 99,99"
click B_Altera
expect dbLbl_Distribuido.Caption 99,99
expect dbLbl_ADistribuir.Caption 0,01
text dbValor 100
click B_Grava
click B_Grava
expect F_OrdemCompraDiretaDetalheItem.Visible False
expect txtSubTotal.Caption 100,00
click B_Sair
)");
    // Adding the first line saved the item.
    EXPECT_EQ(scalar("SELECT COUNT(*) || '|' || MAX(IC.VALOR_TOTAL) || '|' || SUM(C.VALOR) FROM QUELM_MAT.ITEM_COMPRA IC, "
                     "QUELM_MAT.ITEM_COMPRA_CUSTO C WHERE C.ID_ITEM_COMPRA = IC.ID_ITEM_COMPRA "
                     "AND IC.NUMERO_ORDEM_COMPRA = 101"),
              "1|100|100");

    // An item worth nothing passes without lines.
    run(kOpenOrder + R"(
click B_Adiciona
text edtMaterial 7003
text edtQuantidade 0
key edtQuantidade Tab
click B_Grava
expect F_OrdemCompraDiretaDetalheItem.Visible False
click B_Sair
)");
    EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_MAT.ITEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = 101"), 2);
}

TEST_F(ItemEditorTest, SwitchingToStockDropsTheLinesOnlyWithTheSave) {
    storedItemWithLines({60, 40});
    const std::string switchToStock = R"(
click B_Altera
expect cxGridItemDBTV.RecordCount 2
text rgAplicacao Estoque
text edtQuantidade 10
expect gbDistribuicao.Visible False
)";
    run(kOpenOrder + switchToStock + R"(
answer No "Dados alterados. Deseja gravar o registro?"
click B_Sair
click B_Sair
)");
    EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_MAT.ITEM_COMPRA_CUSTO WHERE ID_ITEM_COMPRA = 70101"), 2);
    EXPECT_EQ(scalar("SELECT TIPO_APLICACAO FROM QUELM_MAT.ITEM_COMPRA WHERE ID_ITEM_COMPRA = 70101"), "A");

    run(kOpenOrder + switchToStock + "click B_Grava\n" + "click B_Sair\n");
    EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_MAT.ITEM_COMPRA_CUSTO WHERE ID_ITEM_COMPRA = 70101"), 0);
    EXPECT_EQ(scalar("SELECT TIPO_APLICACAO FROM QUELM_MAT.ITEM_COMPRA WHERE ID_ITEM_COMPRA = 70101"), "E");
}

// "Exclui Itens Compra" deletes the item with its distribution lines in one
// transaction; "No" keeps both, and so does a delete that fails (the item
// removed under the form: no row to delete).
TEST_F(ItemEditorTest, ADeletedItemTakesItsLinesWithIt) {
    storedItemWithLines({60, 40});
    execute("INSERT INTO QUELM_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, "
            "CODIGO_MATERIAL, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL, TIPO_APLICACAO, TIPO_IPI) "
            "VALUES (70102, 2025, 101, 7003, 1, 50, 50, 'A', 'P')");
    for (int id : {911, 912})
        execute("INSERT INTO QUELM_MAT.ITEM_COMPRA_CUSTO (ID_ITEM_COMPRA_CUSTO, ID_ITEM_COMPRA, VALOR) VALUES (" +
                std::to_string(id) + ", 70102, 25)");
    auto stored = [](int item) {
        const std::string id = std::to_string(item);
        return scalar("SELECT COUNT(*) FROM QUELM_MAT.ITEM_COMPRA WHERE ID_ITEM_COMPRA = " + id) + "|" +
               scalar("SELECT COUNT(*) FROM QUELM_MAT.ITEM_COMPRA_CUSTO WHERE ID_ITEM_COMPRA = " + id);
    };
    TF_OrdemCompraDiretaDetalhe& detail = editOrder(101);
    auto remove = [&](int item, ui::MessageButton answer) {
        ASSERT_TRUE(detail.Q_ItemCompra.locate("ID_ITEM_COMPRA", Variant(item)));
        services().messages.answer(answer);
        detail.B_Exclui.click();
    };
    remove(70101, ui::MessageButton::No);
    EXPECT_EQ(stored(70101), "1|2");
    remove(70101, ui::MessageButton::Yes);
    EXPECT_EQ(stored(70101), "0|0");
    EXPECT_EQ(stored(70102), "1|2");

    // Another session removed the other item, its lines before it: the
    // delete here is refused.
    execute("DELETE FROM QUELM_MAT.ITEM_COMPRA_CUSTO WHERE ID_ITEM_COMPRA = 70102");
    execute("DELETE FROM QUELM_MAT.ITEM_COMPRA WHERE ID_ITEM_COMPRA = 70102");
    EXPECT_ANY_THROW(remove(70102, ui::MessageButton::Yes));
    EXPECT_EQ(stored(70102), "0|0");
}

// Another user deletes the item being edited, with its lines: "&Grava" is
// still refused by the distribution check, but "&Sair" says that the item
// is gone and, answered No, closes the editor without writing anything.
TEST_F(ItemEditorTest, AnItemAnotherUserDeletedCanBeLeftWritingNothing) {
    storedItemWithLines({60, 40});
    driver_->addCommand("delete-item-elsewhere", [](ui::ScriptLine&, std::ostream&) {
        execute("DELETE FROM QUELM_MAT.ITEM_COMPRA_CUSTO WHERE ID_ITEM_COMPRA = 70101");
        execute("DELETE FROM QUELM_MAT.ITEM_COMPRA WHERE ID_ITEM_COMPRA = 70101");
    });
    run(kOpenOrder + R"(
click B_Altera
expect cxGridItemDBTV.RecordCount 2
text edtST 3
key edtST Tab
delete-item-elsewhere
answer OK
click B_Grava
expect message kind=Error "Valor da distribuição divergente!\rValor do Item: 100,00 , Valor distribuido: 0,00"
expect F_OrdemCompraDiretaDetalheItem.Visible True
answer OK
answer No "Dados alterados. Deseja gravar o registro?"
click B_Sair
expect message kind=Warning caption=".:: Advertência ::." buttons=OK "ATENÇÃO! Este registro foi excluído por outro usuário depois que foi aberto. Nada foi gravado: feche a tela e abra o registro novamente."
expect F_OrdemCompraDiretaDetalheItem.Visible False
click B_Sair
)");
    EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_MAT.ITEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = 101"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_MAT.ITEM_COMPRA_CUSTO C WHERE NOT EXISTS (SELECT 1 FROM "
                    "QUELM_MAT.ITEM_COMPRA I WHERE I.ID_ITEM_COMPRA = C.ID_ITEM_COMPRA)"),
              0);
}

TEST_F(ItemEditorTest, AUserWhoMayNotUpdateSeesTheItemAndItsLinesReadOnly) {
    storedItemWithLines({60, 40});
    database().setRights(false, true, false);
    run(kOpenOrder + R"(
expect B_Adiciona.Enabled False
dblclick cxGridItensDBTV
expect F_OrdemCompraDiretaDetalheItem.Visible True
expect edtMaterial.ReadOnly True
expect edtQuantidade.ReadOnly True
expect rgAplicacao.Enabled False
expect B_Adiciona.Enabled False
expect btnGerarDistribuicao.Enabled False
expect B_Grava.Enabled False
expect cxGridItemDBTV.RecordCount 2
click B_Sair
click B_Sair
)");
    EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_MAT.ITEM_COMPRA_CUSTO WHERE ID_ITEM_COMPRA = 70101"), 2);
}

TEST_F(ItemEditorTest, TheItemButtonsSaveANewHeaderFirstAndRefreshTheTotals) {
    // A header the list refuses keeps the editor closed.
    run(R"(
click btnNovo
text edtFornecedor 401
text edtCategoria 0
key edtCategoria Tab
answer OK "ATENÇÃO! É obrigatório informar a Categoria da Compra Direta. Por favor verifique."
click B_Adiciona
expect F_OrdemCompraDiretaDetalheItem.Visible False
text edtCategoria MAN
click tabCondicoesComerciais
text edtPrevisaoEntrega )" + dateText(today() + 5) + R"(
click tabItensComprados
click B_Adiciona
expect F_OrdemCompraDiretaDetalheItem.Visible True
text edtMaterial 7001
text edtQuantidade 2
text edtValorUnitario 25
key edtValorUnitario Tab
click B_Grava
expect txtSubTotal.Caption 50,00
expect txtTotalGeral.Caption 50,00
answer Yes "Deseja excluir registro?"
key cxGridItens Ctrl+Del
expect txtSubTotal.Caption ""
click B_Sair
)");
    EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_MAT.ORDEM_COMPRA O, QUELM_MAT.CATEGORIA_COMPRA_DIRETA C WHERE "
                    "C.ID_CATEGORIA_COMPRA_DIRETA = O.ID_CATEGORIA_COMPRA_DIRETA AND C.CODIGO = 'MAN' "
                    "AND O.NUMERO_ORDEM_COMPRA NOT BETWEEN 101 AND 106"),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_MAT.ITEM_COMPRA WHERE NUMERO_ORDEM_COMPRA NOT BETWEEN 101 AND 106"), 0);
}

}  // namespace
}  // namespace quelm::purchase_orders
