// The cost distribution lines of a direct application item: the line
// editor's account check in its three lists, the account's ledger data
// deciding the cost object, the cost object check, the check of every line
// before it is posted, and the lines generated from a distribution table.
#include <gtest/gtest.h>

#include "foundation/global_library.h"
#include "platform/core/exceptions.h"
#include "purchase_order_fixture.h"
#include "purchase_orders/cost_distribution_messages.h"
#include "purchase_orders/distribution_line_form.h"
#include "purchase_orders/purchase_order_item_form.h"
#include "support/host_database.h"
#include "support/host_program.h"
#include "support/scoped_module_config.h"
#include "support/scratch_folder.h"

namespace quelm::purchase_orders {
namespace {

using testing_support::database;
using testing_support::PurchaseOrderTest;

// Order 101 (the third row the list finds) opened for change.
const std::string kOpenOrder = "click btnLocaliza\nrow cxGridPrincipalDBTV 3\nclick btnAltera\n";

// Accounts of company 1: 500 (one cost object, 20), 501 (cost objects 20
// and 21), 507 (no cost centre) and 505 (an account with accounts below
// it) are in its chart; 502 is inactive, 503 not financial, 504 of a group
// that is neither expense nor investment. Cost object 22 is inactive.
// Materials: 7001's group has account 500 of its own, 7003's group lists
// 501, 7004's group takes any active account. The user QUELM charges cost
// object 20, to which account 501 is linked (500 is linked to 21).
void LoadAccounts(sql::Session& s) {
    // The statements run in this order. Cost objects are linked to the chart row's id, not to the
    // account number: the pair (10, 20) ties account 500 to object 20. Account 506 exists only to
    // name row 15 as its parent, which makes 505 an account with others below it. Several inserts
    // give no column list, so their values depend on the column order of the table.
    const char* const rows[] = {
        "INSERT INTO QUELM_GER.GRUPO_EMPENHO (CODIGO_GRUPO_EMPENHO, DESCRICAO, TIPO) VALUES (1, 'DESPESAS', 'D')",
        "INSERT INTO QUELM_GER.GRUPO_EMPENHO (CODIGO_GRUPO_EMPENHO, DESCRICAO, TIPO) VALUES (2, 'RECEITAS', 'R')",
        "INSERT INTO QUELM_GER.EMPENHO VALUES (500, 'MATERIAL DE EMBALAGEM', 1, 1, 1)",
        "INSERT INTO QUELM_GER.EMPENHO VALUES (501, 'MANUTENCAO', 1, 1, 1)",
        "INSERT INTO QUELM_GER.EMPENHO VALUES (502, 'DESATIVADA', 1, 0, 1)",
        "INSERT INTO QUELM_GER.EMPENHO VALUES (503, 'NAO FINANCEIRA', 1, 1, 0)",
        "INSERT INTO QUELM_GER.EMPENHO VALUES (504, 'VENDAS', 2, 1, 1)",
        "INSERT INTO QUELM_GER.EMPENHO VALUES (505, 'DESPESAS GERAIS', 1, 1, 1)",
        "INSERT INTO QUELM_GER.EMPENHO VALUES (507, 'FRETES', 1, 1, 1)",
        "INSERT INTO QUELM_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, CODIGO_GRUPO_EMPENHO, "
        "DESCRICAO, POSSUI_CENTRO_CUSTO, CODIGO_CONTA_PAI) VALUES (10, 1, 500, 1, 'EMBALAGEM', 1, NULL)",
        "INSERT INTO QUELM_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, CODIGO_GRUPO_EMPENHO, "
        "DESCRICAO, POSSUI_CENTRO_CUSTO, CODIGO_CONTA_PAI) VALUES (11, 1, 501, 1, 'MANUTENCAO', 1, NULL)",
        "INSERT INTO QUELM_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, CODIGO_GRUPO_EMPENHO, "
        "DESCRICAO, POSSUI_CENTRO_CUSTO, CODIGO_CONTA_PAI) VALUES (12, 1, 502, 1, 'DESATIVADA', 1, NULL)",
        "INSERT INTO QUELM_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, CODIGO_GRUPO_EMPENHO, "
        "DESCRICAO, POSSUI_CENTRO_CUSTO, CODIGO_CONTA_PAI) VALUES (13, 1, 503, 1, 'NAO FINANCEIRA', 1, NULL)",
        "INSERT INTO QUELM_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, CODIGO_GRUPO_EMPENHO, "
        "DESCRICAO, POSSUI_CENTRO_CUSTO, CODIGO_CONTA_PAI) VALUES (14, 1, 504, 2, 'VENDAS', 1, NULL)",
        "INSERT INTO QUELM_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, CODIGO_GRUPO_EMPENHO, "
        "DESCRICAO, POSSUI_CENTRO_CUSTO, CODIGO_CONTA_PAI) VALUES (15, 1, 505, 1, 'DESPESAS GERAIS', 0, NULL)",
        "INSERT INTO QUELM_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, CODIGO_GRUPO_EMPENHO, "
        "DESCRICAO, POSSUI_CENTRO_CUSTO, CODIGO_CONTA_PAI) VALUES (16, 1, 506, 1, 'DESPESAS DIVERSAS', 0, 15)",
        "INSERT INTO QUELM_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, CODIGO_GRUPO_EMPENHO, "
        "DESCRICAO, POSSUI_CENTRO_CUSTO, CODIGO_CONTA_PAI) VALUES (17, 1, 507, 1, 'FRETES', 0, NULL)",
        "INSERT INTO QUELM_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (20, 'PRODUCAO', 1)",
        "INSERT INTO QUELM_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (21, 'ADMINISTRATIVO', 1)",
        "INSERT INTO QUELM_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (22, 'DESATIVADO', 0)",
        "INSERT INTO QUELM_FIS.CONTA_CONTABIL_OBJETO_CUSTO VALUES (10, 20)",
        "INSERT INTO QUELM_FIS.CONTA_CONTABIL_OBJETO_CUSTO VALUES (11, 20)",
        "INSERT INTO QUELM_FIS.CONTA_CONTABIL_OBJETO_CUSTO VALUES (11, 21)",
        "UPDATE QUELM_MAT.GRUPO SET CODIGO_EMPENHO = 500, PERMITE_TODAS_CONTAS_CONSUMO = 0 "
        "WHERE CODIGO_FAMILIA = 1 AND CODIGO_GRUPO = 1",
        "UPDATE QUELM_MAT.GRUPO SET PERMITE_TODAS_CONTAS_CONSUMO = 0 WHERE CODIGO_FAMILIA = 1 AND CODIGO_GRUPO = 2",
        "UPDATE QUELM_MAT.GRUPO SET PERMITE_TODAS_CONTAS_CONSUMO = 1 WHERE CODIGO_FAMILIA = 2 AND CODIGO_GRUPO = 1",
        "INSERT INTO QUELM_MAT.GRUPO_OBJETO_EMPENHO VALUES (1, 2, 501)",
        "DELETE FROM QUELM_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = 9101",
        "INSERT INTO QUELM_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME) VALUES (9101, 'COMPRADOR', 'QUELM')",
        "INSERT INTO QUELM_GER.OBJETO_CUSTO_FUNCIONARIO VALUES (20, 9101)",
        "INSERT INTO QUELM_GER.EMPENHO_CONTA VALUES (501, 1, 20)",
        "INSERT INTO QUELM_GER.EMPENHO_CONTA VALUES (500, 1, 21)",
        "UPDATE QUELM_MAT.CATEGORIA_COMPRA_DIRETA SET APLICACAO = 'A' WHERE CODIGO = 'EMB'",
        "UPDATE QUELM_MAT.MATERIAL SET SITUACAO = 'D', FORMA_COMPRA = 'DI'",
        "INSERT INTO QUELM_MAT.GRUPO_USUARIO SELECT CODIGO_FAMILIA, CODIGO_GRUPO, 'QUELM', 1 FROM QUELM_MAT.GRUPO",
        // A direct application item of order 101 worth 100.00 without lines.
        "INSERT INTO QUELM_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL, "
        "QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL, TIPO_APLICACAO, TIPO_IPI) "
        "VALUES (70101, 2025, 101, 7001, 10, 10, 100, 'A', 'P')",
    };
    // One statement at a time, so a row can rely on those before it; the employee 9101, for
    // instance, is deleted and then inserted again under the same id with the username the tests
    // need.
    for (const char* row : rows) s.execute(row);
}

// Opens the line editor without its modal dialogs, so tests can set fields and call handlers
// directly. openLine() must come first: it fills item_, through which lineRow() and the tear-down
// reach the editors. Between cases a test hides both editors and cancels the order's edit, then
// calls openLine() again.
class DistributionLineTest : public PurchaseOrderTest {
protected:
    void SetUp() override {
        PurchaseOrderTest::SetUp();
        LoadAccounts(database().session());
        // unifiedChart() only updates, and an update of an empty table changes nothing, so a row
        // is added when there is none. The flag remembers this for the tear-down.
        configRowAdded_ = scalar("SELECT COUNT(*) FROM QUELM.CONFIG_QUELM") == "0";
        if (configRowAdded_) execute("INSERT INTO QUELM.CONFIG_QUELM (PLANO_CONTAS_UNIFICADO) VALUES (NULL)");
        // The list opens last, after the accounts and the configuration row are in place.
        openList();
    }
    void TearDown() override {
        // item_ is null when a test never opened a line or has released the forms itself;
        // otherwise the item editor is still showing and is hidden before the base class takes
        // things down.
        if (item_) item_->hide();
        PurchaseOrderTest::TearDown();
        // The configuration is put back by hand: the row goes if the set-up added it, otherwise
        // only the column returns to NULL.
        if (configRowAdded_)
            execute("DELETE FROM QUELM.CONFIG_QUELM");
        else
            execute("UPDATE QUELM.CONFIG_QUELM SET PLANO_CONTAS_UNIFICADO = NULL");
    }
    static void execute(const std::string& sql) { database().session().execute(sql); }
    // The setting must be written before the line editor is shown. Tests therefore call this
    // before openLine(), or hide and show the line again afterwards.
    static void unifiedChart(bool on) {
        execute(std::string("UPDATE QUELM.CONFIG_QUELM SET PLANO_CONTAS_UNIFICADO = ") + (on ? "1" : "0"));
    }

    // As the user gets there: order 101 in the detail, item 70101 in the
    // item editor, a new line (or the current one) in the line editor, all
    // shown modelessly so that the test can act on them.
    TF_OrdemCompraDiretaDetalheItemDistribuicao& openLine(bool newLine = true) {
        // The order of the steps matters: the item row is found and put in edit, each editor gets
        // its dataset before it is shown, and the line is appended or edited before its own editor
        // appears.
        TF_OrdemCompraDiretaDetalhe& detail = editOrder(101);
        db::Query& items = detail.Q_ItemCompra;
        // Items are found by id rather than by position, so other items of order 101 cannot be
        // picked by mistake.
        items.locate("ID_ITEM_COMPRA", Variant(70101));
        item_ = F_OrdemCompraDiretaDetalheItem;
        item_->MainTable = &items;
        // With the item row in edit, tests can overwrite its material and application type in
        // memory and drop them again without touching the stored item.
        items.edit();
        item_->show();
        TF_OrdemCompraDiretaDetalheItemDistribuicao& line = *item_->distributionEditor();
        line.MainTable = &item_->Q_Distrib;
        // Called here because the editors are not reached through their buttons. The check on post
        // compares a line's value with what is left of the item's total, so the totals must be
        // current.
        item_->AtualizaTotalDistribuicao();
        // Append gives a fresh row in Insert. Edit takes the row under the cursor, which is the
        // first line: of two lines worth 40.00 and 50.00 it is the one of 40.00.
        if (newLine)
            item_->Q_Distrib.append();
        else
            item_->Q_Distrib.edit();
        line.show();
        return line;
    }
    // Goes through item_, so it may be used only after openLine().
    db::Dataset& lineRow() { return item_->Q_Distrib; }

    // Runs `act` with an OK queued for a box; returns "" when no box came,
    // else "KIND|CAPTION|TEXT" of the box (the act aborted or not).
    std::string boxOf(const std::function<void()>& act) {
        // Earlier boxes are dropped first, so that whatever is found afterwards came from `act`.
        // Only EAbort is swallowed; any other exception passes through and fails the test.
        services().messages.clear();
        services().messages.answer(ui::MessageButton::Ok);
        try {
            act();
        } catch (const EAbort&) {
        }
        const auto& shown = services().messages.shown();
        std::string out;
        // Takes the last box if there were several. An empty caption leaves two bars side by side,
        // as in "Warning||" followed by the text.
        if (!shown.empty())
            out = ui::kindName(shown.back().kind) + "|" + shown.back().caption + "|" + shown.back().text;
        // The text is built before this call because `shown` refers to the very list that is
        // cleared here.
        services().messages.clear();
        return out;
    }

    // Not owned: it points to the application's item editor and must be set to null by a test that
    // lets that form be destroyed.
    TF_OrdemCompraDiretaDetalheItem* item_ = nullptr;
    bool configRowAdded_ = false;
};

TEST_F(DistributionLineTest, TheAccountIsCheckedAgainstTheListThatAppliesToTheItem) {
    struct Case {
        const char* what;
        const char* aplicacao;
        int unified;
        int material;
        int account;
        const char* refusal;  // nullptr: accepted
        const char* description;
    };
    // Application "A" uses the list of the material's group, whatever the chart setting. For "E"
    // the setting decides: with the unified chart the company's chart applies, without it the
    // accounts linked to the user's cost objects. So account 500 on material 7001 is accepted for
    // "E" with the setting at 1 and refused with it at 0.
    const Case cases[] = {
        {"the group's own account", "A", 0, 7001, 500, nullptr, "MATERIAL DE EMBALAGEM"},
        {"active, but not the group's", "A", 0, 7001, 501, kAccountNotInMaterialGroup, ""},
        {"listed for the group", "A", 1, 7003, 501, nullptr, "MANUTENCAO"},
        {"not listed for the group", "A", 0, 7003, 500, kAccountNotInMaterialGroup, ""},
        {"a group taking any active account", "A", 0, 7004, 504, nullptr, "VENDAS"},
        {"inactive under such a group", "A", 0, 7004, 502, kAccountNotInMaterialGroup, ""},
        {"in the company's chart", "E", 1, 7001, 500, nullptr, "MATERIAL DE EMBALAGEM"},
        {"chart: inactive", "E", 1, 7001, 502, kAccountNotInChart, ""},
        {"chart: not financial", "E", 1, 7001, 503, kAccountNotInChart, ""},
        {"chart: neither expense nor investment", "E", 1, 7001, 504, kAccountNotInChart, ""},
        {"chart: accounts below it", "E", 1, 7001, 505, kAccountNotInChart, ""},
        {"linked to the user's cost object", "E", 0, 7001, 501, nullptr, "MANUTENCAO"},
        {"linked to another cost object", "E", 0, 7001, 500, kCommitmentNotForUser, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        unifiedChart(c.unified == 1);
        TF_OrdemCompraDiretaDetalheItemDistribuicao& line = openLine();
        // The label follows the chart setting, which also shows that the editor has taken up the
        // value written just before it was opened.
        EXPECT_EQ(line.lblEmpenho.caption(), c.unified == 1 ? "Conta Contábil" : "Empenho");
        db::Dataset& items = item_->itemDataset();
        // Item 70101 is stored with material 7001 and application 'A'. Overwriting both in the
        // open row lets one stored item serve every case.
        items.fieldByName("CODIGO_MATERIAL").setAsInteger(c.material);
        items.fieldByName("TIPO_APLICACAO").setAsString(c.aplicacao);
        lineRow().fieldByName("CODIGO_EMPENHO").setAsInteger(c.account);
        // Calls the exit handler directly, as leaving the field would, so the result does not
        // depend on where the focus is.
        const std::string box = boxOf([&line] { line.dbEmpenhoExit(&line.dbEmpenho); });
        EXPECT_EQ(box, c.refusal ? std::string("Warning||") + c.refusal : "");
        // After a refusal the description must be empty, or the name of another account would
        // stand beside the refused code.
        EXPECT_EQ(lineRow().fieldByName("DESCRICAO_EMPENHO").asString(), c.description);
        // The editors are hidden before the order's edit is cancelled, so the next case opens
        // order 101 anew and sees nothing of this one.
        line.hide();
        item_->hide();
        list().MainTable.cancel();
    }
    // No account: the description goes, nothing is read.
    TF_OrdemCompraDiretaDetalheItemDistribuicao& line = openLine();
    // A description is planted first; without it the row would be empty anyway and the clearing
    // could not be seen.
    lineRow().fieldByName("DESCRICAO_EMPENHO").setAsString("X");
    EXPECT_EQ(boxOf([&line] { line.dbEmpenhoExit(&line.dbEmpenho); }), "");
    EXPECT_TRUE(lineRow().fieldByName("DESCRICAO_EMPENHO").isNull());
}

// The account search offers the list the check applies, over the item's
// material or the company bound to it: a chosen account is found only there.
TEST_F(DistributionLineTest, TheAccountSearchOffersTheListThatAppliesToTheItem) {
    // The material stays 7001, whose group has account 500 of its own. The same account is thus
    // offered for "A", offered for "E" under the unified chart, and missing for "E" without it,
    // where the user's object 20 is linked only to 501.
    const struct {
        const char* what;
        const char* aplicacao;
        int unified;
        int account;
        bool offered;
    } cases[] = {
        {"the material's group account", "A", 0, 500, true},
        {"not the material's group account", "A", 0, 501, false},
        {"in the company's chart", "E", 1, 500, true},
        {"not in the company's chart", "E", 1, 505, false},
        {"linked to the user's cost object", "E", 0, 501, true},
        {"linked to another cost object", "E", 0, 500, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        unifiedChart(c.unified == 1);
        TF_OrdemCompraDiretaDetalheItemDistribuicao& line = openLine();
        item_->itemDataset().fieldByName("TIPO_APLICACAO").setAsString(c.aplicacao);
        // Queues the account the user would pick. If the statement returns no such row, the search
        // raises an exception, and that is how the test learns that the account was not offered.
        services().search.answerValue(std::to_string(c.account));
        bool offered = true;
        try {
            line.b_EmpenhoClick(&line.b_Empenho);
        } catch (const Exception&) {
            offered = false;
        }
        EXPECT_EQ(offered, c.offered);
        // A failed search must leave the account unset; an empty field reads as 0 here.
        EXPECT_EQ(lineRow().fieldByName("CODIGO_EMPENHO").asInteger(), c.offered ? c.account : 0);
        line.hide();
        item_->hide();
        list().MainTable.cancel();
    }
}

TEST_F(DistributionLineTest, TheAccountsLedgerDataFixFreeOrClearTheCostObject) {
    unifiedChart(true);
    TF_OrdemCompraDiretaDetalheItemDistribuicao& line = openLine();
    // A reference to the field itself, so each check below sees what the latest call wrote into
    // the row.
    db::Field& objeto = lineRow().fieldByName("CODIGO_OBJETO_CUSTO");

    // Account 500 is chart row 10, linked only to object 20. With no choice left to the user, the
    // object is filled in and both the field and its button are locked.
    line.verifica_conta_contabil(500);  // one linked cost object: fixed
    EXPECT_EQ(objeto.asInteger(), 20);
    EXPECT_EQ(lineRow().fieldByName("DESCRICAO_OBJ").asString(), "PRODUCAO");
    EXPECT_FALSE(line.b_ObjCusto.enabled());
    EXPECT_TRUE(line.dbObjCusto.readOnly());

    // Account 501 is chart row 11 with links to 20 and 21, so the user has to choose and the
    // controls locked by the previous call must open again.
    line.verifica_conta_contabil(501);  // several: free, the search lists only them
    EXPECT_TRUE(line.b_ObjCusto.enabled());
    EXPECT_FALSE(line.dbObjCusto.readOnly());
    // The call above got the account as an argument only. The row needs it as well, because the
    // search that follows works for the account of the line.
    lineRow().fieldByName("CODIGO_EMPENHO").setAsInteger(501);
    // Picks 21 because the row may still hold 20 from the first account; seeing 21 proves that the
    // search wrote the field.
    services().search.answerValue("21");
    line.b_ObjCustoClick(&line.b_ObjCusto);
    // back() on an empty vector is undefined behaviour, hence an assertion and not an expectation.
    ASSERT_FALSE(services().search.requests().empty());
    // A reference into the list of requests: it is used up before the next search, which may move
    // the stored entries.
    const std::string& sql = services().search.requests().back().sql;
    // The account is bound, never written into the text; the answer is
    // found only among the rows the bound statement gave.
    EXPECT_NE(sql.find("CO.CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL"), std::string::npos);
    EXPECT_NE(sql.find("\"Objeto Custo\""), std::string::npos);
    EXPECT_EQ(objeto.asInteger(), 21);
    EXPECT_EQ(lineRow().fieldByName("DESCRICAO_OBJ").asString(), "ADMINISTRATIVO");

    // The row still holds object 21 from the search, so a null afterwards shows that the call
    // cleared it and did not just find it empty.
    line.verifica_conta_contabil(507);  // no cost centre: cleared and locked
    EXPECT_TRUE(objeto.isNull());
    EXPECT_TRUE(lineRow().fieldByName("DESCRICAO_OBJ").isNull());
    EXPECT_FALSE(line.b_ObjCusto.enabled());
    EXPECT_TRUE(line.dbObjCusto.readOnly());

    // Without the unified chart every active cost object is offered.
    unifiedChart(false);
    // Hiding and showing the line makes the editor take up the changed chart setting.
    line.hide();
    line.show();
    // The search is cancelled since only its statement matters here.
    services().search.answerCancel();
    line.b_ObjCustoClick(&line.b_ObjCusto);
    EXPECT_EQ(services().search.requests().back().sql.find("CONTA_CONTABIL"), std::string::npos);
}

TEST_F(DistributionLineTest, TheCostObjectIsWarnedAboutButNotRefused) {
    TF_OrdemCompraDiretaDetalheItemDistribuicao& line = openLine();
    struct Case { int objeto; const char* box; const char* description; };
    // Object 99 does not exist, 22 exists but is inactive, and 21 is active. The first two give a
    // warning and no description.
    const Case cases[] = {
        {99, "Warning|.:: Advertência ::.|\"Objeto de Custo\" não encontrado!", ""},
        {22, "Warning|.:: Advertência ::.|\"Objeto de Custo\" não ativado!", ""},
        {21, "", "ADMINISTRATIVO"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so a description found afterwards was written by this exit and
        // not by an earlier one.
        lineRow().fieldByName("DESCRICAO_OBJ").clear();
        lineRow().fieldByName("CODIGO_OBJETO_CUSTO").setAsInteger(c.objeto);
        // The abort is caught here and not through boxOf(), which swallows it: this test has to
        // tell a warning that lets the user go on from one that stops the action.
        bool aborted = false;
        services().messages.answer(ui::MessageButton::Ok);
        try {
            line.dbObjCustoExit(&line.dbObjCusto);
        } catch (const EAbort&) {
            aborted = true;
        }
        EXPECT_FALSE(aborted) << c.objeto;
        const auto& shown = services().messages.shown();
        EXPECT_EQ(shown.empty() ? "" : ui::kindName(shown.back().kind) + "|" + shown.back().caption + "|" +
                                             shown.back().text,
                  c.box);
        EXPECT_EQ(lineRow().fieldByName("DESCRICAO_OBJ").asString(), c.description);
        // Without this the last box of one case would still be the last box of the next, and the
        // case of object 21 expects none.
        services().messages.clear();
    }
}

TEST_F(DistributionLineTest, EveryLineIsCheckedBeforeItIsPosted) {
    // Refusals on post are errors with a caption, unlike the account check on leaving the field,
    // which is a warning with an empty caption.
    const std::string refused = "Error|.:: Advertência ::.|";
    // The value.
    openLine();
    // The empty text stands for no value at all: the field is cleared, which must be refused just
    // like zero and a negative amount.
    for (const char* value : {"0", "-5", ""}) {
        if (*value)
            lineRow().fieldByName("VALOR").setAsString(value);
        else
            lineRow().fieldByName("VALOR").clear();
        EXPECT_EQ(boxOf([this] { lineRow().post(); }), refused + kValueNotPositive) << value;
        // A refused post leaves the row in Insert. What was typed is not lost, and the next value
        // is tried on the same row.
        EXPECT_EQ(lineRow().state(), db::DatasetState::Insert);
    }
    lineRow().cancel();

    // The remaining amount: a line of 40.00 and one of 50.00 leave 10.00.
    execute("INSERT INTO QUELM_MAT.ITEM_COMPRA_CUSTO (ID_ITEM_COMPRA_CUSTO, ID_ITEM_COMPRA, VALOR) VALUES (801, 70101, 40)");
    execute("INSERT INTO QUELM_MAT.ITEM_COMPRA_CUSTO (ID_ITEM_COMPRA_CUSTO, ID_ITEM_COMPRA, VALOR) VALUES (802, 70101, 50)");
    // The two lines were inserted straight into the database while the editors were open, so the
    // order is closed and opened again to read them.
    item_->hide();
    list().MainTable.cancel();
    openLine(false);  // the first line, 40.00
    ASSERT_EQ(lineRow().fieldByName("VALOR").asFloat(), 40);
    // The line's own 40.00 does not count against it: 100.00 less the other line's 50.00 leaves
    // 50.00. So 50.01 is one cent too much and 50.00 fits exactly.
    lineRow().fieldByName("VALOR").setAsFloat(50.01);
    EXPECT_EQ(boxOf([this] { lineRow().post(); }), refused + kValueExceedsRemaining);
    lineRow().fieldByName("VALOR").setAsFloat(50);
    EXPECT_EQ(boxOf([this] { lineRow().post(); }), "");
    EXPECT_EQ(lineRow().state(), db::DatasetState::Browse);
    // The accepted post is only a pending change of the query. Dropping it brings back 40.00 and
    // 50.00, which leaves 10.00 for the cases below.
    item_->Q_Distrib.cancelUpdates();

    // Under the unified chart: the account's cost objects, its cost centre,
    // and the account itself.
    unifiedChart(true);
    // An `objeto` of 0 means that the line gets no cost object. `objectKept` tells whether one is
    // on the line after the post.
    struct Case { const char* what; int account; int objeto; std::string box; bool objectKept; };
    const Case cases[] = {
        {"cost object not linked to the account", 501, 22, refused + kCostObjectNotAllowed, true},
        {"linked cost object", 501, 21, "", true},
        {"no cost centre: the cost object goes", 507, 20, "", false},
        {"an account with accounts below it", 505, 0, refused + kLedgerAccountInvalid, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        item_->hide();
        list().MainTable.cancel();
        openLine();
        item_->AtualizaTotalDistribuicao();
        // 1.00 fits into the 10.00 still open, so the value passes and only the account and its
        // cost object decide the outcome.
        lineRow().fieldByName("VALOR").setAsFloat(1);
        lineRow().fieldByName("CODIGO_EMPENHO").setAsInteger(c.account);
        if (c.objeto) lineRow().fieldByName("CODIGO_OBJETO_CUSTO").setAsInteger(c.objeto);
        EXPECT_EQ(boxOf([this] { lineRow().post(); }), c.box);
        // The refused object 22 stays on the line for the user to correct, while account 507 has
        // no cost centre and loses object 20 although the post succeeds. For 505 none was set, so
        // there is none to keep.
        EXPECT_EQ(!lineRow().fieldByName("CODIGO_OBJETO_CUSTO").isNull(), c.objectKept);
        // A refused line is still being edited and has to be cancelled. An accepted one is already
        // in the query's pending changes and is dropped by cancelUpdates(), so no case uses up the
        // amount of the next.
        if (lineRow().isEditing())
            lineRow().cancel();
        item_->Q_Distrib.cancelUpdates();
    }
}

TEST_F(DistributionLineTest, AnApprovalRuleRefusalLetsTheItemBeLeft) {
    // The approval rules are switched on for company 1, the company whose chart holds the test
    // accounts.
    execute("UPDATE QUELM_MAT.PARAMETRO_MATERIAIS SET ATIVAR_ALCADAS_COMPRAS = 1 WHERE CODIGO_EMPRESA = 1");
    execute("INSERT INTO QUELM_GER.ALCADA_WF_CUSTO (ID_ALCADA_WF_CUSTO, ID_ALCADA_WF, CODIGO_OBJETO_CUSTO, "
            "ALCADA_VALOR, NIVEL_1) VALUES (1, 1, 20, 5000, 'GERENTE')");
    execute("INSERT INTO QUELM_GER.ALCADA_WF_CUSTO (ID_ALCADA_WF_CUSTO, ID_ALCADA_WF, CODIGO_OBJETO_CUSTO, "
            "ALCADA_VALOR, NIVEL_1) VALUES (2, 1, 21, 9000, 'DIRETOR')");
    // This stored line on object 20 gives the item its approval rule: limit 5000 and GERENTE. Each
    // new line is compared with it.
    execute("INSERT INTO QUELM_MAT.ITEM_COMPRA_CUSTO (ID_ITEM_COMPRA_CUSTO, ID_ITEM_COMPRA, CODIGO_OBJETO_CUSTO, "
            "VALOR) VALUES (801, 70101, 20, 40)");
    const std::string start = std::string("Warning||") + kCostObjectRuleStart;
    struct Case { int objeto; std::string box; };
    // Object 22 has no rule, so the box only names it. Object 21 has one, but with 9000 and
    // DIRETOR it differs from that of the line already there. Object 20 shares the rule and
    // passes.
    const Case cases[] = {
        {22, start + "22 - DESATIVADO"},
        {21, start + "21 - ADMINISTRATIVO" + kCostObjectRuleDivergesEnd},
        {20, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.objeto);
        openLine();
        // The flag must be down again on every opening, even when the case before raised it;
        // otherwise one refusal would switch off the check for later visits.
        EXPECT_FALSE(item_->vNaoValidarDistribuicao);
        lineRow().fieldByName("VALOR").setAsFloat(10);
        lineRow().fieldByName("CODIGO_OBJETO_CUSTO").setAsInteger(c.objeto);
        // The description is filled in by hand because the field's exit handler does not run here,
        // and the text of the refusal contains it, as in "22 - DESATIVADO".
        lineRow().fieldByName("DESCRICAO_OBJ").setAsString(
            scalar("SELECT DESCRICAO FROM QUELM_GER.OBJETO_CUSTO WHERE CODIGO_OBJETO_CUSTO = " +
                   std::to_string(c.objeto)));
        EXPECT_EQ(boxOf([this] { lineRow().post(); }), c.box);
        // A refusal lifts the distribution check for the rest of the showing.
        EXPECT_EQ(item_->vNaoValidarDistribuicao, !c.box.empty());
        // Starts as false, so true can only come from the handler.
        bool canClose = false;
        services().messages.answer(ui::MessageButton::Ok);
        // In no case is the item fully distributed. With object 20 the lines add up to 40 + 10 =
        // 50 of 100.00 and the editor refuses to close; after a refusal the check is lifted and it
        // closes. An OK is queued in case the handler shows a box.
        item_->FormCloseQuery(item_, canClose);
        EXPECT_EQ(canClose, !c.box.empty());
        services().messages.clear();
        if (lineRow().isEditing()) lineRow().cancel();
        item_->Q_Distrib.cancelUpdates();
        item_->hide();
        list().MainTable.cancel();
    }
}

TEST_F(DistributionLineTest, LinesAreAddedChangedAndGeneratedFromATable) {
    // Table 7 splits an amount 70 to 30 between cost objects 20 and 21, both on account 500.
    execute("INSERT INTO QUELM_GER.TABELA_RATEIO (ID_TABELA_RATEIO, DESCRICAO) VALUES (7, 'PRODUCAO E ADM')");
    execute("INSERT INTO QUELM_GER.TABELA_RATEIO_ITEM VALUES (1, 7, 500, 20, 70)");
    execute("INSERT INTO QUELM_GER.TABELA_RATEIO_ITEM VALUES (2, 7, 500, 21, 30)");
    // The item is worth 100.00. A first line of 30 leaves 70,00, so 70,01 is refused and 70 is
    // accepted, which makes two lines. The unknown table 9 raises a box, while "abc" only empties
    // the caption. Generating from table 7 replaces both lines, so the count is two again and not
    // four.
    run(kOpenOrder + R"(
click B_Altera
click B_Adiciona
text dbValor 30
text dbEmpenho 500
text dbObjCusto 20
key dbObjCusto Tab
expect dbLbl_Empenho.Caption "MATERIAL DE EMBALAGEM"
expect dbLbl_Objeto.Caption PRODUCAO
click B_Novo
expect dbLbl_Distribuido.Caption 30,00
expect dbLbl_ADistribuir.Caption 70,00
text dbValor 70,01
answer OK
click B_Grava
expect message kind=Error caption=".:: Advertência ::." "Valor a ser distribuído foi ultrapassado !"
text dbValor 70
click B_Grava
expect cxGridItemDBTV.RecordCount 2
answer OK "ATENÇÃO! Tabela Distribuição não localizada. Por favor verifique."
text edtTabelaDistribuicao 9
key edtTabelaDistribuicao Tab
expect txtTabelaDistribuicao.Caption ""
text edtTabelaDistribuicao abc
key edtTabelaDistribuicao Tab
expect txtTabelaDistribuicao.Caption ""
search 7
key edtTabelaDistribuicao F3
expect txtTabelaDistribuicao.Caption "PRODUCAO E ADM"
answer Yes "Deseja incluir a Distribuição Financeira com base na Tabela PRODUCAO E ADM?"
click btnGerarDistribuicao
expect cxGridItemDBTV.RecordCount 2
click B_Grava
click B_Sair
)");
    // The line typed for object 20 was worth 30. Finding 70 there, and 30 on object 21, shows that
    // the stored lines are those of the table and that the typed ones are gone.
    EXPECT_EQ(scalar("SELECT LISTAGG(CODIGO_OBJETO_CUSTO || '=' || VALOR, ' ') WITHIN GROUP (ORDER BY "
                     "ID_ITEM_COMPRA_CUSTO) FROM QUELM_MAT.ITEM_COMPRA_CUSTO WHERE ID_ITEM_COMPRA = 70101"),
              "20=70 21=30");
}

TEST_F(DistributionLineTest, AReleasedListFreesTheItemEditorsOnceBeforeItsConnection) {
    openLine();
    int itemFreed = 0, lineFreed = 0;
    bool connectedAtItem = false, connectedAtLine = false;
    // Counts the destruction of the line editor and notes whether Global_Library still exists at
    // that moment, since the editors must go before the connection does.
    item_->distributionEditor()->onDestroy = [&](Component*) {
        ++lineFreed;
        connectedAtLine = foundation::Global_Library != nullptr;
    };
    // The form's own handler is kept and called from the new one, so its normal clean-up still
    // runs. It is captured by value; the counters are captured by reference and must outlive the
    // release below.
    ui::NotifyEvent itemDestroy = item_->onDestroy;
    item_->onDestroy = [&, itemDestroy](Component* sender) {
        ++itemFreed;
        connectedAtItem = foundation::Global_Library != nullptr;
        itemDestroy(sender);
    };
    item_->hide();
    // The form is about to be destroyed. Were the pointer kept, the tear-down would call hide() on
    // a dead object.
    item_ = nullptr;
    // The order is still in edit from openLine(), so that edit is dropped before the list and its
    // dataset go.
    list().MainTable.cancel();
    releaseList();
    // The list's global pointer is cleared by hand in this test; those of the two item editors are
    // expected to be null without help.
    F_OrdemCompraDireta = nullptr;
    // Exactly one for each: zero would mean an editor outlived the list, two that it was destroyed
    // twice.
    EXPECT_EQ(itemFreed, 1);
    EXPECT_EQ(lineFreed, 1);
    EXPECT_TRUE(connectedAtItem);
    EXPECT_TRUE(connectedAtLine);
    EXPECT_EQ(F_OrdemCompraDiretaDetalheItem, nullptr);
    EXPECT_EQ(F_OrdemCompraDiretaDetalheItemDistribuicao, nullptr);
    EXPECT_EQ(foundation::Global_Library, nullptr);
}

// The cost object's warnings bring the focus back to the field, as the user
// meets them on the demo data (the script checks the boxes and the focus);
// the line is not kept.
TEST(DistributionLineCostObject, ItsWarningsReturnTheFocusToTheField) {
    using namespace quelm::testing_support;
    // This test uses a demo database of its own instead of the fixture, because the program is run
    // as a separate process on the database file.
    HostDatabase demo(HostData::Demo);
    ScratchFolder folder;
    ScopedModuleConfig config;
    // The fixed order by id lets the two readings be compared row by row.
    const std::string lines = "SELECT * FROM QUELM_MAT.ITEM_COMPRA_CUSTO ORDER BY ID_ITEM_COMPRA_CUSTO";
    // Read before the program runs, as the script must leave every distribution line as it was.
    const auto before = rows(*demo.plainSession(), lines);
    // Built from the source directory, so the script is found whatever folder the test runs in.
    const std::filesystem::path script =
        std::filesystem::path(QUELM_SOURCE_DIR) / "tests/purchase_orders/scripts/cost_object_warnings.script";
    const ProcessResult result =
        runHost({"run", "--db", demo.file().string(), "--script", script.string()}, folder.path());
    // The checks on boxes and focus are made in the script, so the exit code carries their result
    // and the error output says what failed. The rows are compared only after a good run, as a
    // script that stopped early would prove nothing.
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(rows(*demo.plainSession(), lines), before);
}

}  // namespace
}  // namespace quelm::purchase_orders
