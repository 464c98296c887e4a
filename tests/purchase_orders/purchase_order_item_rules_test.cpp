// The rules a purchase order item meets before it is posted: the food-safety
// homologation of the supplier and the purchasing approval rules of the
// material's family and group; the defaults of a new item; items changed by
// their own row.
#include <gtest/gtest.h>

#include "platform/core/exceptions.h"
#include "purchase_order_fixture.h"
#include "purchase_orders/purchase_order_item_form.h"
#include "purchase_orders/purchase_order_messages.h"

namespace quelm::purchase_orders {
namespace {

using testing_support::database;
using testing_support::PurchaseOrderTest;

class ItemRulesTest : public PurchaseOrderTest {
protected:
    static void execute(const std::string& sql) { database().session().execute(sql); }
    static void useFoodSafety() {
        execute("UPDATE QUELM_MAT.PARAMETRO_MATERIAIS SET UTILIZA_NORMATIVA_BRC = 1 WHERE CODIGO_EMPRESA = 1");
    }
    static void useApprovalRules() {
        execute("UPDATE QUELM_MAT.PARAMETRO_MATERIAIS SET ATIVAR_ALCADAS_COMPRAS = 1 WHERE CODIGO_EMPRESA = 1");
    }
    static void setSupplier(int numero, int supplier) {
        execute("UPDATE QUELM_MAT.ORDEM_COMPRA SET CODIGO_FORNECEDOR = " + std::to_string(supplier) +
                " WHERE NUMERO_ORDEM_COMPRA = " + std::to_string(numero));
    }
    int itemsOf(int numero) {
        return std::stoi(scalar("SELECT COUNT(*) FROM QUELM_MAT.ITEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = " +
                                std::to_string(numero)));
    }
    // Posts the item and returns the text of the box that refused it, or ""
    // when it was accepted.
    std::string tryItem(TF_OrdemCompraDiretaDetalhe& detail, int material) {
        services().messages.clear();
        services().messages.answer(ui::MessageButton::Ok);
        try {
            postItem(detail, material, 100);
        } catch (const EAbort&) {
            detail.Q_ItemCompra.cancel();
            EXPECT_EQ(services().messages.shown().size(), 1u);
            return services().messages.shown().empty() ? "?" : services().messages.shown().back().text;
        }
        services().messages.clear();
        return "";
    }
};

const std::string kTypeTwoNotHomologated =
    "ATENÇÃO! O Tipo de Material 2 - FILME PLASTICO não está homologado para o fornecedor informado. "
    "Por favor verifique.";

TEST_F(ItemRulesTest, FoodSafetyRulesFollowTheStoredItemsAndTheSuppliersCurrentHomologation) {
    useFoodSafety();
    struct Case {
        const char* what;
        int supplier;
        std::vector<int> stored;  // items already in the order
        int material;
        std::string refusal;      // "" = accepted
    };
    const Case cases[] = {
        {"first item tracked", 401, {}, 7002, ""},
        {"first item untracked", 401, {}, 7001, ""},
        {"tracked after untracked", 401, {7001}, 7002, kTrackedAfterUntracked},
        {"untracked after tracked", 401, {7002}, 7001, kUntrackedAfterTracked},
        {"tracked after tracked", 401, {7002}, 7002, ""},
        {"type not in the current homologation", 401, {}, 7003, kTypeTwoNotHomologated},
        {"expired homologation", 402, {}, 7002, kHomologationNotCurrent},
        {"no homologation at all", 403, {}, 7002, kHomologationNotCurrent},
        {"untracked item of a supplier without homologation", 403, {}, 7001, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetData();
        useFoodSafety();
        setSupplier(101, c.supplier);
        TF_OrdemCompraDiretaDetalhe& detail = editOrder(101);
        for (int material : c.stored) postItem(detail, material, 100);
        EXPECT_EQ(tryItem(detail, c.material), c.refusal);
        EXPECT_EQ(itemsOf(101), static_cast<int>(c.stored.size()) + (c.refusal.empty() ? 1 : 0));
        for (const auto& box : services().messages.shown()) EXPECT_EQ(box.kind, ui::MessageKind::Error);
        list().MainTable.cancel();
    }
}

TEST_F(ItemRulesTest, TheTrackedItemsShowThePictureOnlyWhileTheCompanyUsesTheStandard) {
    TF_OrdemCompraDiretaDetalhe& detail = editOrder(101);
    postItem(detail, 7002, 100);
    EXPECT_FALSE(detail.imgBRCFOOD.visible());
    useFoodSafety();
    editOrder(101);
    EXPECT_TRUE(detail.imgBRCFOOD.visible());
    EXPECT_EQ(detail.Q_ItemCompra.fieldByName("ITENS_BRC_RASTREADO").asInteger(), 1);
    // Without the standard any mix is accepted.
    execute("UPDATE QUELM_MAT.PARAMETRO_MATERIAIS SET UTILIZA_NORMATIVA_BRC = 0 WHERE CODIGO_EMPRESA = 1");
    editOrder(101);
    EXPECT_EQ(tryItem(detail, 7001), "");
    EXPECT_FALSE(detail.imgBRCFOOD.visible());
}

TEST_F(ItemRulesTest, ApprovalRulesMustExistAndAgreeWithTheFirstStockItem) {
    const std::string noRules =
        std::string("Essa solicitação não pode ser incluída no processo de compras porque não possui Regras de ") +
        "Alçada de compras tipo \"Estoque\" para a Família: 2 - LIMPEZA e o Grupo: 2 - LUVAS";
    const std::string divergentTwelve =
        "Essa solicitação não pode ser incluída no processo de compras porque a Regra de Alçada para a Família 1 - "
        "EMBALAGENS e o Grupo 2 - FILMES diverge da regra dos ítens já incluídos!";
    struct Case {
        const char* what;
        bool switchOn;
        std::vector<int> stored;
        int material;
        std::string refusal;
    };
    const Case cases[] = {
        {"switch off: no rules needed", false, {}, 7005, ""},
        {"first item with its own rule", true, {}, 7001, ""},
        {"no rules for the family and group", true, {}, 7005, noRules},
        {"two different rules for the first item's family and group", true, {}, 7003, divergentTwelve},
        {"the same rule as the first item", true, {7001}, 7004, ""},
        {"a rule other than the first item's", true, {7001}, 7003, divergentTwelve},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetData();
        if (c.switchOn) useApprovalRules();
        TF_OrdemCompraDiretaDetalhe& detail = editOrder(101);
        for (int material : c.stored) postItem(detail, material, 100);
        ASSERT_NE(F_OrdemCompraDiretaDetalheItem, nullptr);
        F_OrdemCompraDiretaDetalheItem->vNaoValidarDistribuicao = false;
        EXPECT_EQ(tryItem(detail, c.material), c.refusal);
        EXPECT_EQ(F_OrdemCompraDiretaDetalheItem->vNaoValidarDistribuicao, !c.refusal.empty());
        for (const auto& box : services().messages.shown()) EXPECT_EQ(box.kind, ui::MessageKind::Warning);
        list().MainTable.cancel();
    }
}

TEST_F(ItemRulesTest, ANewItemTakesItsDefaultsAndADirectApplicationItemIsNeverCheckedAgainstTheRules) {
    useApprovalRules();
    execute("INSERT INTO QUELM_MAT.CATEGORIA_COMPRA_DIRETA (ID_CATEGORIA_COMPRA_DIRETA, CODIGO, DESCRICAO, "
            "SOLICITA_JUSTIFICATIVA, APLICACAO) VALUES (4, 'DIR', 'CONSUMO DIRETO', 0, 'DIRETA NO SETOR')");
    execute("UPDATE QUELM_MAT.ORDEM_COMPRA SET ID_CATEGORIA_COMPRA_DIRETA = 4 WHERE NUMERO_ORDEM_COMPRA = 101");
    TF_OrdemCompraDiretaDetalhe& detail = editOrder(101);
    F_OrdemCompraDiretaDetalheItem->vNaoValidarDistribuicao = true;
    db::Query& items = detail.Q_ItemCompra;
    items.append();
    EXPECT_FALSE(F_OrdemCompraDiretaDetalheItem->vNaoValidarDistribuicao);
    EXPECT_EQ(items.fieldByName("TIPO_APLICACAO").asString(), "A");
    EXPECT_EQ(items.fieldByName("TIPO_IPI").asString(), "P");
    EXPECT_EQ(items.fieldByName("NUMERO_ORDEM_COMPRA").asInteger(), 101);
    EXPECT_EQ(items.fieldByName("ANO_ORDEM_COMPRA").asInteger(), 2025);
    EXPECT_GT(items.fieldByName("ID_ITEM_COMPRA").asInteger(), 0);
    for (const char* zero : {"DESCONTO_PERCENTUAL", "DESCONTO_VALOR", "ACRESCIMO_PERCENTUAL", "ACRESCIMO_VALOR",
                             "DESCONTO_PROMOCIONAL", "DESCONTO_OUTROS", "QUANTIDADE_GERADA", "VALOR_ICMS_ST",
                             "PERCENTUAL_IPI", "VALOR_IPI", "IPI"})
        EXPECT_EQ(items.fieldByName(zero).asString(), "0") << zero;
    items.cancel();
    // Family 2 group 2 has no rule of company 1: refused for stock, not for
    // direct application.
    EXPECT_EQ(tryItem(detail, 7005), "");
    EXPECT_EQ(scalar("SELECT TIPO_APLICACAO || '|' || QUANTIDADE_GERADA FROM QUELM_MAT.ITEM_COMPRA "
                     "WHERE NUMERO_ORDEM_COMPRA = 101"),
              "A|10");
    list().MainTable.cancel();

    // Category application kinds: "A..." and "D..." give "A", anything else "E".
    struct Kind { const char* aplicacao; const char* tipo; };
    for (const Kind& k : {Kind{"APLICACAO DIRETA", "A"}, Kind{"DIRETA", "A"}, Kind{"ESTOQUE", "E"},
                          Kind{"PECAS", "E"}, Kind{"", "E"}}) {
        execute(std::string("UPDATE QUELM_MAT.CATEGORIA_COMPRA_DIRETA SET APLICACAO = '") + k.aplicacao +
                "' WHERE ID_CATEGORIA_COMPRA_DIRETA = 4");
        TF_OrdemCompraDiretaDetalhe& again = editOrder(101);
        again.Q_ItemCompra.append();
        EXPECT_EQ(again.Q_ItemCompra.fieldByName("TIPO_APLICACAO").asString(), k.tipo) << k.aplicacao;
        again.Q_ItemCompra.cancel();
        list().MainTable.cancel();
    }
}

TEST_F(ItemRulesTest, TwoItemsOfTheSameMaterialAreChangedAndDeletedOneByOne) {
    TF_OrdemCompraDiretaDetalhe& detail = editOrder(101);
    postItem(detail, 7001, 100);
    postItem(detail, 7001, 200);
    db::Query& items = detail.Q_ItemCompra;
    ASSERT_TRUE(items.locate("VALOR_TOTAL", Variant(200.0)));
    items.edit();
    items.fieldByName("QUANTIDADE").setAsFloat(25);
    items.post();
    items.applyAndCommitUpdates();
    EXPECT_EQ(scalar("SELECT LISTAGG(QUANTIDADE || '/' || QUANTIDADE_GERADA || '/' || VALOR_TOTAL, ' ') "
                     "WITHIN GROUP (ORDER BY VALOR_TOTAL) FROM QUELM_MAT.ITEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = 101"),
              "10/10/100 25/25/200");
    detail.CalculaTotais();
    ASSERT_TRUE(items.locate("VALOR_TOTAL", Variant(100.0)));
    items.deleteRecord();
    items.applyAndCommitUpdates();
    EXPECT_EQ(scalar("SELECT QUANTIDADE || '/' || VALOR_TOTAL FROM QUELM_MAT.ITEM_COMPRA "
                     "WHERE NUMERO_ORDEM_COMPRA = 101"),
              "25/200");
    list().MainTable.cancel();
}

}  // namespace
}  // namespace quelm::purchase_orders
