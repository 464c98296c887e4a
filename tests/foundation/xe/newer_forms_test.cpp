// The newer form generation over the sample pair: the provider-flag setters
// and the statements they make the query generate, new / change / delete
// through the record editor in one transaction, the close question, the
// rights enforced, the browse commands, the companies list and the
// filter-panel menu rule.
#include <gtest/gtest.h>

#include <sstream>

#include "foundation/xe/filter_panel.h"
#include "foundation/xe/single_form_xe.h"
#include "platform/core/application.h"
#include "platform/db/generated_update.h"
#include "platform/ui/script_driver.h"
#include "sample_orders_xe.h"

namespace quelm::foundation {
namespace {

using testing_support::kSampleOrderXeSql;
using quelm::testing_support::NewerDatabase;
using testing_support::ResetSampleOrderXe;
using testing_support::TF_SampleOrderXE;

// Works the newer forms against the test database and checks the outcome in the tables, not just
// on the screen. NewerFormsTest resets the sample rows before each test; SampleOrdersTest adds the
// list form and a script driver that clicks and types in it. The list and its detail editor share
// the list's MainTable, so a change goes from the editor's controls through that query into the
// database. Tests read it back with row() or scalar() and often check that no transaction stayed
// open.
NewerDatabase& database() { return NewerDatabase::instance(); }

// The letters come in the fixed order U, W, K however the flags were set, so they can be compared
// as text; no flags give an empty text.
std::string Describe(db::ProviderFlags flags) {
    std::string text;
    if (flags.has(db::ProviderFlag::InUpdate)) text += "U";
    if (flags.has(db::ProviderFlag::InWhere)) text += "W";
    if (flags.has(db::ProviderFlag::InKey)) text += "K";
    return text;
}

// A query that notes the statements its cached changes are written with.
class StatementNotingQuery : public db::Query {
public:
    using db::Query::Query;
    std::vector<std::string> statements;

protected:
    // The statements are generated here a second time, before the base class writes the changes,
    // so those of a write that then fails are noted as well. A change for which the generator
    // returns nothing leaves no entry.
    void writeChanges(const std::vector<db::RowChange>& changes) override {
        for (const db::RowChange& change : changes)
            if (auto generated = db::generateUpdate(change, updateTableName)) statements.push_back(generated->sql);
        db::Query::writeChanges(changes);
    }
};

class NewerFormsTest : public ::testing::Test {
protected:
    void SetUp() override {
        database().prepare();
        ResetSampleOrderXe();
    }
};

// ---- provider flags ------------------------------------------------------------

TEST_F(NewerFormsTest, SetFlagKeyAndSetFlagFieldSetExactlyTheirFlags) {
    TCF_Global_FormXE& form = ui::createForm<TCF_Global_FormXE>(application());
    db::Query query;
    query.setConnection(&database().connection());
    query.sql().setText(kSampleOrderXeSql);
    query.open();
    // VALOR is given a key flag by hand to show that SetFlagKey leaves fields it is not told about
    // as they were: it must still read "UK" afterwards.
    query.fieldByName("VALOR").providerFlags = db::ProviderFlag::InUpdate | db::ProviderFlag::InKey;
    query.fieldByName("DESCRICAO").required = true;

    // SetFlagKey passes over a name the query does not have, whereas SetFlagField below raises for
    // it.
    form.SetFlagKey(query, {"ANO", "NUMERO", "NAO_EXISTE"});
    EXPECT_EQ(Describe(query.fieldByName("ANO").providerFlags), "UWK");
    EXPECT_EQ(Describe(query.fieldByName("NUMERO").providerFlags), "UWK");
    EXPECT_EQ(Describe(query.fieldByName("DESCRICAO").providerFlags), "U");
    EXPECT_EQ(Describe(query.fieldByName("VALOR").providerFlags), "UK");

    try {
        // The names are handled in order up to the unknown one: DESCRICAO and RAZAO_SOCIAL have
        // already lost their flags, and VALOR_DOBRO, which follows it, keeps "U". The required
        // mark of DESCRICAO goes together with its flags.
        form.SetFlagField(query, {"DESCRICAO", "RAZAO_SOCIAL", "NAO_EXISTE", "VALOR_DOBRO"}, db::ProviderFlags());
        FAIL() << "an unknown field was accepted";
    } catch (const EDatabaseError& error) {
        EXPECT_NE(std::string(error.what()).find("NAO_EXISTE"), std::string::npos) << error.what();
    }
    EXPECT_EQ(Describe(query.fieldByName("DESCRICAO").providerFlags), "");
    EXPECT_FALSE(query.fieldByName("DESCRICAO").required);
    EXPECT_EQ(Describe(query.fieldByName("RAZAO_SOCIAL").providerFlags), "");
    EXPECT_EQ(Describe(query.fieldByName("VALOR_DOBRO").providerFlags), "U");
    application().free(form);
}

TEST_F(NewerFormsTest, FlagsShapeTheGeneratedStatements) {
    TCF_Global_FormXE& form = ui::createForm<TCF_Global_FormXE>(application());
    StatementNotingQuery query;
    query.setConnection(&database().connection());
    query.sql().setText(kSampleOrderXeSql);
    query.updateTableName = "QUELM.TESTE_ORDEM_XE";
    // With cached updates, post keeps the row in memory and nothing reaches the database until
    // applyUpdates.
    query.setCachedUpdates(true);
    query.open();

    // Without the setters the joined and computed columns go into the insert.
    query.append();
    query.fieldByName("ANO").setAsInteger(2025);
    query.fieldByName("NUMERO").setAsInteger(2);
    query.fieldByName("DESCRICAO").setAsString("LUVAS");
    query.fieldByName("RAZAO_SOCIAL").setAsString("não é desta tabela");
    query.post();
    EXPECT_THROW(query.applyUpdates(), EDatabaseError);
    // The refused insert would still be pending, and its statement is already noted; both are
    // dropped so that the final comparison starts from nothing.
    query.cancelUpdates();
    query.statements.clear();

    query.close();
    query.open();
    // The flags are set on the fields of the open query, so this comes after open and before the
    // first change.
    testing_support::SetSampleOrderXeFlags(form, query);
    query.append();
    query.fieldByName("ANO").setAsInteger(2025);
    query.fieldByName("NUMERO").setAsInteger(2);
    query.fieldByName("DESCRICAO").setAsString("LUVAS");
    // The same value for the joined column is typed again, but this time it is absent from the
    // insert.
    query.fieldByName("RAZAO_SOCIAL").setAsString("não é desta tabela");
    query.post();
    ASSERT_TRUE(query.locate("ANO;NUMERO", std::vector<Variant>{Variant(2024), Variant(2)}));
    query.edit();
    query.fieldByName("DESCRICAO").setAsString("EMBALAGEM NOVA");
    query.post();
    ASSERT_TRUE(query.locate("ANO;NUMERO", std::vector<Variant>{Variant(2024), Variant(1)}));
    query.deleteRecord();
    query.applyUpdates();
    query.commitUpdates();

    // The statements follow the order of the edits. The insert names the three columns that were
    // filled and may be written, the update sets just the changed one, and the rows are found by
    // the old values of the two key columns.
    EXPECT_EQ(query.statements,
              (std::vector<std::string>{
                  "INSERT INTO QUELM.TESTE_ORDEM_XE (ANO, NUMERO, DESCRICAO) VALUES (:NEW_ANO, :NEW_NUMERO, :NEW_DESCRICAO)",
                  "UPDATE QUELM.TESTE_ORDEM_XE SET DESCRICAO = :NEW_DESCRICAO WHERE ANO = :OLD_ANO AND NUMERO = :OLD_NUMERO",
                  "DELETE FROM QUELM.TESTE_ORDEM_XE WHERE ANO = :OLD_ANO AND NUMERO = :OLD_NUMERO"}));
    EXPECT_EQ(database().scalar("SELECT DESCRICAO FROM QUELM.TESTE_ORDEM_XE WHERE ANO = 2025 AND NUMERO = 2"), "LUVAS");
    EXPECT_EQ(database().scalar("SELECT DESCRICAO FROM QUELM.TESTE_ORDEM_XE WHERE ANO = 2024 AND NUMERO = 2"),
              "EMBALAGEM NOVA");
    // Three sample rows, plus one inserted, minus one deleted.
    EXPECT_EQ(database().scalar("SELECT COUNT(*) FROM QUELM.TESTE_ORDEM_XE"), "3");
    application().free(form);
}

// ---- the sample pair through the script driver ---------------------------------

class SampleOrdersTest : public NewerFormsTest {
protected:
    void SetUp() override {
        NewerFormsTest::SetUp();
        // The driver holds the scripted services that the form's dialogs need, so it is created
        // before the form and released after it.
        driver_ = std::make_unique<ui::ScriptDriver>(out_, log_);
        list_ = &ui::createForm<TF_SampleOrderXE>(application());
    }
    void TearDown() override {
        list_->destroying();
        application().free(*list_);
        driver_.reset();
    }
    void run(const std::string& script) {
        // The list is shown at the first run and not in SetUp, so a test can set the user's rights
        // beforehand. Every script starts with the list as its current form.
        if (!list_->visible()) list_->show();
        driver_->runText("form F_TesteOrdemXE\n" + script, "script");
    }
    std::string printed() {
        std::string text = out_.str();
        // The buffer is emptied, so the next call returns just what was printed since.
        out_.str({});
        return text;
    }
    std::string row(int ano, int numero) {
        return database().scalar(
            "SELECT DESCRICAO || '|' || TO_CHAR(VALOR) || '|' || TO_CHAR(CODIGO_EMPRESA) FROM QUELM.TESTE_ORDEM_XE "
            "WHERE ANO = :A AND NUMERO = :N",
            {{"A", Variant(ano)}, {"N", Variant(numero)}});
    }
    TF_SampleOrderXE& list() { return *list_; }
    ui::ScriptedServices& services() { return driver_->services(); }

private:
    std::ostringstream out_, log_;
    std::unique_ptr<ui::ScriptDriver> driver_;
    TF_SampleOrderXE* list_ = nullptr;
};

// The row numbers depend on the insert: the new row takes place 1 and moves the others down, so
// row 3 is (2024, 2) and row 2 is (2024, 1). An answer is queued before the click that asks the
// question. The first delete is declined and must leave the row, the second removes it, and three
// rows remain.
TEST_F(SampleOrdersTest, NewChangedAndDeletedRowsReachTheTable) {
    // The new row goes in before the current one (the first).
    run(R"(
expect btnNovo.Enabled True
click btnNovo
expect F_TesteOrdemXEDetalhe.Visible True
text edtAno 2025
text edtNumero 2
text edtDescricao LUVAS
text edtValor 7,5
text edtEmpresa 2
click B_Grava
row tvOrdens 3
click btnAltera
text edtDescricao EMBALAGEM NOVA
click B_Grava
row tvOrdens 2
answer No "Deseja excluir registro?"
click btnExclui
answer Yes "Deseja excluir registro?"
click btnExclui
print MainTable
)");
    EXPECT_EQ(row(2025, 2), "LUVAS|7,5|2");
    EXPECT_EQ(row(2024, 2), "EMBALAGEM NOVA|20|2");
    EXPECT_EQ(row(2024, 1), "<none>");
    // No cached change and no open transaction may remain after the last command.
    EXPECT_FALSE(list().MainTable.updatesPending());
    EXPECT_FALSE(database().connection().inTransaction());
    EXPECT_NE(printed().find("(3 rows)"), std::string::npos);
}

TEST_F(SampleOrdersTest, AFailedSaveRollsBackAndKeepsTheEditorInEdit) {
    // (2024, 1) exists: the insert is refused and the error dialog shows
    // it; nothing is written, the editor stays open with the typed values,
    // in insert.
    run(R"(
click btnNovo
text edtAno 2024
text edtNumero 1
text edtDescricao REPETIDA
click B_Grava
expect error "ORA-00001: unique constraint (QUELM.TESTE_ORDEM_XE.ANO, QUELM.TESTE_ORDEM_XE.NUMERO) violated"
click SpeedButton1
expect F_TesteOrdemXEDetalhe.Visible True
expect edtDescricao.Text REPETIDA
text edtNumero 3
click B_Grava
)");
    EXPECT_EQ(row(2024, 1), "SAL GROSSO|10,5|1");
    // The value and the company were not typed, so both are null and leave two bars with nothing
    // after them.
    EXPECT_EQ(row(2024, 3), "REPETIDA||");
    EXPECT_FALSE(database().connection().inTransaction());
}

// One row, (2025, 1), goes through the three answers. Cancel keeps the editor open, No drops the
// description MUDADA, and Yes saves the value 99 from a second edit. The final "ETIQUETAS|99|1"
// shows both effects at once. Ctrl+F4 must ask the same question as the B_Sair button.
TEST_F(SampleOrdersTest, CloseQuestionSavesDiscardsOrStays) {
    run(R"(
row tvOrdens 3
click btnAltera
text edtDescricao MUDADA
answer Cancel "Dados alterados. Deseja gravar o registro?"
click B_Sair
expect F_TesteOrdemXEDetalhe.Visible True
answer No "Dados alterados. Deseja gravar o registro?"
click B_Sair
row tvOrdens 3
click btnAltera
text edtValor 99
answer Yes "Dados alterados. Deseja gravar o registro?"
key edtValor Ctrl+F4
)");
    EXPECT_EQ(row(2025, 1), "ETIQUETAS|99|1");
    EXPECT_FALSE(list().F_TesteOrdemXEDetalhe.visible());
}

TEST_F(SampleOrdersTest, RightsAreEnforcedWhereverARowCanChange) {
    // True takes a right away, so this user may not insert, change or delete. Opening a row with
    // btnAltera stays possible.
    database().setRights(true, true, true);
    run(R"(
expect btnNovo.Enabled False
expect btnExclui.Enabled False
expect btnAltera.Enabled True
row tvOrdens 1
click btnAltera
text edtDescricao PROIBIDA
key edtDescricao Ctrl+F4
)");
    // Closing asked nothing and dropped the edit.
    EXPECT_TRUE(services().messages.shown().empty());
    EXPECT_EQ(row(2024, 1), "SAL GROSSO|10,5|1");
    TF_SampleOrderXE& form = list();
    auto& editor = form.F_TesteOrdemXEDetalhe;
    // The editor's operations refuse by themselves too.
    services().messages.answer(ui::MessageButton::Ok);
    EXPECT_THROW(editor.NovoRegistro(form.MainTable), EAbort);
    services().messages.answer(ui::MessageButton::Ok);
    EXPECT_THROW(editor.ExcluiRegistro(form.MainTable, true), EAbort);
    // NovoRegistro and ExcluiRegistro receive the query as an argument, but Altera and Grava use
    // the editor's own pointer, which has to be set when they are called directly.
    editor.MainTable = &form.MainTable;
    editor.Altera();
    form.MainTable.fieldByName("DESCRICAO").setAsString("PROIBIDA");
    services().messages.answer(ui::MessageButton::Ok);
    EXPECT_THROW(editor.Grava(), EAbort);
    // The refused save leaves the row in edit, so the change is cancelled here before the counts
    // are read.
    form.MainTable.cancel();
    std::vector<std::string> texts;
    for (const auto& box : services().messages.shown()) texts.push_back(box.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"Usuário sem permissão para incluir registros!",
                                               "Usuário sem permissão para excluir registros!",
                                               "Usuário sem permissão para alterar registros!"}));
    EXPECT_EQ(row(2024, 1), "SAL GROSSO|10,5|1");
    EXPECT_EQ(database().scalar("SELECT COUNT(*) FROM QUELM.TESTE_ORDEM_XE"), "3");
    EXPECT_FALSE(editor.visible());
    EXPECT_FALSE(database().connection().inTransaction());
}

TEST_F(SampleOrdersTest, ReadOnlyModeDisablesSavingAndTheNextNewGivesItBack) {
    // The second argument withholds the right to change rows. The editor then opens with saving
    // and new rows disabled, in the buttons and the menu alike, while the exit commands stay
    // enabled.
    database().setRights(false, true, false);
    TF_SampleOrderXE& form = list();
    auto& editor = form.F_TesteOrdemXEDetalhe;
    run(R"(
row tvOrdens 1
click btnAltera
expect B_Grava.Enabled False
expect B_Novo.Enabled False
expect B_Sair.Enabled True
expect Grava1.Enabled False
expect Sair1.Enabled True
key edtAno Ctrl+F4
)");
    // The items grid follows the same mode as the buttons, and must be given back its editing with
    // them.
    EXPECT_FALSE(editor.tvItens.editing());
    database().setRights(false, false, false);
    // A user who may update again gets the commands back.
    run(R"(
row tvOrdens 1
click btnAltera
expect B_Grava.Enabled True
expect Grava1.Enabled True
key edtAno Ctrl+F4
)");
    EXPECT_TRUE(editor.tvItens.editing());
    run(R"(
click btnNovo
expect B_Grava.Enabled True
expect B_Novo.Enabled True
key edtAno Ctrl+F4
)");
    EXPECT_TRUE(editor.tvItens.editing());
    // The new row was left without typing anything, so closing the editor must not add it to the
    // three.
    EXPECT_EQ(form.MainTable.recordCount(), 3);
}

TEST_F(SampleOrdersTest, BrowseCommandsFollowTheRowsAndTheEnterRuleSkipsMemosAndGrids) {
    run(R"(
expect btnAltera.Enabled True
expect Imprime1.Enabled True
expect Localizar.Visible False
expect LimparFiltro.Visible False
expect btnPesquisa.Visible False
)");
    TF_SampleOrderXE& form = list();
    form.MainTable.close();
    form.MainTable.sql().setText(std::string(kSampleOrderXeSql) + "\r\n");
    form.MainTable.sql().set(3, " WHERE E.CODIGO_EMPRESA (+) = O.CODIGO_EMPRESA AND 1 = 0");
    form.MainTable.open();
    // A new row needs no current one, so this command stays enabled while those that act on a row
    // are disabled.
    EXPECT_TRUE(form.btnNovo.enabled());
    for (ui::SpeedButton* button : {&form.btnAltera, &form.btnExclui, &form.btnImprime})
        EXPECT_FALSE(button->enabled()) << button->name();
    EXPECT_FALSE(form.Altera1.enabled());
    EXPECT_FALSE(form.Exclui1.enabled());

    // The editor's Enter rule: edits move on; the memo keeps Enter.
    auto& editor = form.F_TesteOrdemXEDetalhe;
    // NovoRegistro shows the editor modally and returns after it closes, so the key checks are
    // registered first and the script has to end with B_Sair.
    services().modal.expect("F_TesteOrdemXEDetalhe", [](ui::Form& shown) {
        auto& e = dynamic_cast<testing_support::TF_SampleOrderXEDetail&>(shown);
        e.edtAno.setFocus();
        e.pressKey(ui::KeyStroke::parse("Enter"));
        EXPECT_EQ(e.activeControl(), &e.edtNumero);
        e.memObservacao.setFocus();
        e.pressKey(ui::KeyStroke::parse("Enter"));
        EXPECT_EQ(e.activeControl(), &e.memObservacao);
        e.B_Sair.click();
    });
    editor.NovoRegistro(form.MainTable);
    // Leaving the untouched new row must take the query out of insert.
    EXPECT_EQ(form.MainTable.state(), db::DatasetState::Browse);
}

TEST_F(SampleOrdersTest, GravaCommitsATransactionTheCallerOpened) {
    TF_SampleOrderXE& form = list();
    // Row 2 is (2024, 2), a different row from the one the caller changes below, so the two writes
    // can be told apart.
    run("row tvOrdens 2\n");
    auto& editor = form.F_TesteOrdemXEDetalhe;
    editor.MainTable = &form.MainTable;
    // Grava finds a transaction already open and commits it with its own change: afterwards (2025,
    // 1) has the caller's value 1 and (2024, 2) has the editor's description.
    database().connection().startTransaction();
    database().connection().session().execute(
        "UPDATE QUELM.TESTE_ORDEM_XE SET VALOR = 1 WHERE ANO = 2025 AND NUMERO = 1");
    editor.Altera();
    form.MainTable.fieldByName("DESCRICAO").setAsString("DO EDITOR");
    editor.Grava();
    EXPECT_FALSE(database().connection().inTransaction());
    EXPECT_EQ(row(2025, 1), "ETIQUETAS|1|1");
    EXPECT_EQ(row(2024, 2), "DO EDITOR|20|2");
}

TEST_F(NewerFormsTest, CompaniesListOffersThePermittedCompanies) {
    sql::Session& s = database().session();
    // The user's permissions are rebuilt from nothing: companies 1 and 2 are granted, and company
    // 3 exists without a grant, so it must not appear in the list.
    s.execute("DELETE FROM QUELM.USUARIO_EMPRESA WHERE USUARIO = 'QUELM'");
    s.execute("INSERT INTO QUELM_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (3, 'Sem Permissão')");
    for (int company : {1, 2})
        s.execute("INSERT INTO QUELM.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES ('QUELM', :C)",
                  {{"C", Variant(company)}});
    TF_SampleOrderXE& form = ui::createForm<TF_SampleOrderXE>(application());
    form.qryEmpresa.open();
    std::vector<std::string> names;
    for (form.qryEmpresa.first(); !form.qryEmpresa.eof(); form.qryEmpresa.next())
        names.push_back(form.qryEmpresa.fieldByName("RAZAO_SOCIAL").asString() + "|" +
                        form.qryEmpresa.fieldByName("DESC_EMPRESA_FATURAMENTO").asString());
    // Ordered by the built name; company 3 is not the user's.
    EXPECT_EQ(names, (std::vector<std::string>{"( 01) Frigorífico Um|Frigorífico Um", "( 02) Filial Dois|Filial Dois"}));
    // Company 3 was added by this test alone and is removed, so that others do not meet it.
    s.execute("DELETE FROM QUELM_FIS.EMPRESA WHERE CODIGO_EMPRESA = 3");
    form.destroying();
    application().free(form);
}

// A filter panel as a form of the future might hold one.
class TestFilterPanel : public ui::Panel, public FilterPanel {
public:
    // The buttons are owned by the panel's owner and have the panel as their parent, so the panel
    // keeps references and does not free them. Their handlers count the clicks that arrive.
    TestFilterPanel(Component* owner, std::string name)
        : ui::Panel(owner, std::move(name)),
          search_(ui::create<ui::SpeedButton>(*owner, this, "btnBuscar")),
          clear_(ui::create<ui::SpeedButton>(*owner, this, "btnLimpar")) {
        search_.onClick = [this](Component*) { ++searches; };
        clear_.onClick = [this](Component*) { ++clears; };
    }
    ui::Control& searchButton() override { return search_; }
    ui::Control& clearButton() override { return clear_; }
    int searches = 0, clears = 0;

private:
    ui::SpeedButton& search_;
    ui::SpeedButton& clear_;
};

class FilteredSingleForm : public TCF_Single_FormXE {
public:
    // The panel is created after the base constructor has finished, so the base form can discover
    // it only later, when the form is being set up.
    explicit FilteredSingleForm(Component* owner)
        : TCF_Single_FormXE(owner, "F_Filtrada"), panel(ui::create<TestFilterPanel>(*this, this, "pnlFiltro")) {}
    TestFilterPanel& panel;
};

// The two menu items are hidden on a form without a FilterPanel. With one, each click on an item
// is passed on to the matching panel button: two on Localizar and one on LimparFiltro give the
// counts 2 and 1.
TEST(SingleFormXETest, FilterMenuItemsOnlyWithAFilterPanel) {
    TCF_Single_FormXE& plain = ui::createForm<TCF_Single_FormXE>(application());
    EXPECT_FALSE(plain.Localizar.visible());
    EXPECT_FALSE(plain.LimparFiltro.visible());
    EXPECT_EQ(plain.caption(), "<coloque um título aqui>");
    application().free(plain);

    FilteredSingleForm& filtered = ui::createForm<FilteredSingleForm>(application());
    EXPECT_TRUE(filtered.Localizar.visible());
    EXPECT_TRUE(filtered.LimparFiltro.visible());
    filtered.Localizar.click();
    filtered.Localizar.click();
    filtered.LimparFiltro.click();
    EXPECT_EQ(filtered.panel.searches, 2);
    EXPECT_EQ(filtered.panel.clears, 1);
    application().free(filtered);
}

}  // namespace
}  // namespace quelm::foundation
