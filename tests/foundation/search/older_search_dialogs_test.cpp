// The two older search dialogs, by their differences: TF_PesquisaGlobal2
// (operators starting with "Contendo", no confirmation of a single hit,
// ROWID offered, Enter in the grid) and the oldest TF_PesquisaGlobal (the
// caller's own :WordSearch statement, its modes, the row kept in Results,
// the text-rewriting title sort and its "Erro no filtro!").
#include <gtest/gtest.h>

#include "platform/core/exceptions.h"
#include "search_fixture.h"

namespace quelm::foundation {
namespace {

using testing_support::ColumnTexts;
using testing_support::kPartiesSql;
using testing_support::SearchFixture;

using OlderSearchDialogsTest = SearchFixture;

// The script is handed over before Open is called, because its checks run while the dialog is up;
// the value Open returns is checked afterwards.
TEST_F(OlderSearchDialogsTest, PesquisaGlobal2DiffersWhereItSays) {
    const std::string sql = "SELECT ROWID, ID_ENTIDADE \"Código\", NOME \"Descrição\" FROM QUELM_VEN.ENTIDADE";
    expectDialog<TF_PesquisaGlobal2>("F_PesquisaGlobal2", [](TF_PesquisaGlobal2& d) {
        EXPECT_EQ(d.B_Pesquisa.caption(), "&Pesquisar");
        EXPECT_TRUE(d.B_Pesquisa.enabled());
        EXPECT_EQ(d.Pesquisar1.caption(), "&Pesquisar");
        EXPECT_EQ(d.Localizar1.caption(), "&Localizar");
        // DefaultOperator 1 is "Contendo"; ROWID is offered and shown.
        EXPECT_EQ(d.ComboBox2.text(), "Contendo");
        EXPECT_EQ(d.ComboBox1.items(), (std::vector<std::string>{"ROWID", "Código", "Descrição"}));
        EXPECT_EQ(d.ComboBox1.text(), "Descrição");
        EXPECT_GE(d.DBGrid1.findColumn("ROWID"), 0);
        EXPECT_EQ(d.statementLines().count(), 5);
        EXPECT_EQ(d.activeControl(), &d.Word_Search);
        // One hit does not confirm it.
        d.Word_Search.userType("beta");
        d.B_Pesquisa.userClick();
        // The search leaves one row and the modal result is still None, whereas the dialogs of the
        // SearchDialog tests close on a single hit.
        EXPECT_EQ(ColumnTexts(d.DBGrid1, "Código"), std::vector<std::string>{"3"});
        EXPECT_EQ(d.modalResult(), ui::ModalResult::None);
        // Enter in the grid is OK.
        d.DBGrid1.userSelectRow(0, false);
        d.pressKey(ui::KeyStroke::parse("Enter"));
    });
    // A fatal check, since the following lines dereference the pointer.
    ASSERT_NE(F_PesquisaGlobal2, nullptr);
    // Columns count from 1 and ROWID is one of them: result column 2 is "Código", which is 3 for
    // the row found, and default column 3 is "Descrição".
    EXPECT_EQ(F_PesquisaGlobal2->Open(sql, 2, 3, 1, pgWordSearch).toInt(), 3);
    EXPECT_FALSE(F_PesquisaGlobal2->Query.active());
}

// This dialog's Open takes no arguments. The statement, the word-search switch and the result
// column are set on its members first, so each test prepares the dialog before opening it.
class OldestSearchTest : public SearchFixture {
protected:
    TF_PesquisaGlobal& dialog() { return *F_PesquisaGlobal; }
    // The caller's preparation: its statement with :WordSearch.
    void prepare(bool wordSearch, int resultField) {
        // The name is compared in upper case, so a word matches only if the dialog binds it in
        // upper case as well.
        dialog().Query.sql().setText(
            "select ID_ENTIDADE, NOME, CIDADE from QUELM_VEN.ENTIDADE\r\n"
            "where ATIVA = 1 and upper(NOME) like :WordSearch\r\n");
        dialog().WordSearch = wordSearch;
        dialog().ResultField = resultField;
    }
};

TEST_F(OldestSearchTest, WordModesAndTheChosenRowInResults) {
    prepare(true, 2);
    // A leftover word, set so that the script can prove the dialog clears it.
    dialog().Word_Search.setText("esquecida");
    expectDialog<TF_PesquisaGlobal>("F_PesquisaGlobal", [](TF_PesquisaGlobal& d) {
        // Emptied at the show: "%%" finds every active party.
        EXPECT_EQ(d.Word_Search.text(), "");
        EXPECT_TRUE(d.Panel1.visible());
        EXPECT_TRUE(d.Pesquisar1.enabled());
        EXPECT_EQ(d.Query.recordCount(), 4);
        EXPECT_EQ(d.Query.paramByName("WordSearch").asString(), "%%");

        // The typed blanks are trimmed and the word is raised to upper case. The second mode puts
        // the wildcard only at the end, so "AÇÃO%" finds names that begin with the word; the third
        // mode below puts it only in front.
        d.Word_Search.userType(" ação ");
        d.RadioButton2.userClick();
        d.B_Pesquisa.userClick();
        EXPECT_EQ(d.Query.paramByName("WordSearch").asString(), "AÇÃO%");
        EXPECT_EQ(ColumnTexts(d.DBGrid1, "ID_ENTIDADE"), (std::vector<std::string>{"1", "2"}));

        d.Word_Search.userType("carnes");
        d.RadioButton3.userClick();
        d.pressKey(ui::KeyStroke::parse("Enter"));  // "&Localizar", then the grid
        EXPECT_EQ(d.Query.paramByName("WordSearch").asString(), "%CARNES");
        EXPECT_EQ(d.activeControl(), &d.DBGrid1);
        // A single hit does not close this dialog either; a second Enter, now with the grid
        // focused, is needed to accept it.
        EXPECT_EQ(d.Query.recordCount(), 1);
        d.pressKey(ui::KeyStroke::parse("Enter"));  // OK
    });
    // ResultField 2 is NOME. GetResults also counts from 1, so 1 is the code and 3 the city, while
    // 4 is past the statement's three columns and throws. The kept row stays readable although the
    // query is closed by then.
    EXPECT_EQ(dialog().Open().toString(), "BETA CARNES");
    EXPECT_EQ(dialog().GetResults(1).toInt(), 3);
    EXPECT_EQ(dialog().GetResults(3).toString(), "Assunção");
    EXPECT_THROW(dialog().GetResults(4), Exception);
    EXPECT_FALSE(dialog().Query.active());

    // Cancel: Null.
    expectDialog<TF_PesquisaGlobal>("F_PesquisaGlobal", [](TF_PesquisaGlobal& d) { d.B_Cancela.userClick(); });
    EXPECT_TRUE(dialog().Open().isNull());
}

// The statement has no :WordSearch parameter and must run without one. It selects the inactive
// party, whose code 5 comes back through a double click.
TEST_F(OldestSearchTest, WithoutWordSearchThePanelHidesAndTheStatementRunsAsGiven) {
    dialog().Query.sql().setText("select ID_ENTIDADE, NOME from QUELM_VEN.ENTIDADE where ATIVA = 0");
    dialog().WordSearch = false;
    dialog().ResultField = 1;
    expectDialog<TF_PesquisaGlobal>("F_PesquisaGlobal", [](TF_PesquisaGlobal& d) {
        EXPECT_FALSE(d.Panel1.visible());
        EXPECT_FALSE(d.Pesquisar1.enabled());
        d.DBGrid1.userSelectRow(0, false);
        d.DBGrid1.dblClick();
    });
    EXPECT_EQ(dialog().Open().toInt(), 5);
}

TEST_F(OldestSearchTest, TitleSortAlternatesAndAFailureRestoresTheStatement) {
    prepare(true, 1);
    expectDialog<TF_PesquisaGlobal>("F_PesquisaGlobal", [this](TF_PesquisaGlobal& d) {
        d.Word_Search.userType("a");
        d.B_Pesquisa.userClick();
        // The first click on a title sorts ascending, the second on the same title descending. The
        // text is checked along with the rows because the direction is also written into the
        // statement as a comment.
        d.DBGrid1.userClickTitle("NOME");
        EXPECT_NE(d.Query.sql().text().find("order by \"NOME\" ASC /* ORDER ASC */"), std::string::npos);
        EXPECT_EQ(ColumnTexts(d.DBGrid1, "NOME"),
                  (std::vector<std::string>{"AÇÃO ALIMENTOS", "Ação Bovina", "BETA CARNES", "Frigorífico Gama"}));
        d.DBGrid1.userClickTitle("NOME");
        EXPECT_NE(d.Query.sql().text().find("order by \"NOME\" DESC /* ORDER DESC */"), std::string::npos);
        EXPECT_EQ(ColumnTexts(d.DBGrid1, "NOME").front(), "Frigorífico Gama");
        // The word's value stayed with the statement.
        EXPECT_EQ(d.Query.paramByName("WordSearch").asString(), "%A%");

        // A statement the new text breaks: "Erro no filtro!", the text back.
        // ("where" inside a literal cuts the text at the wrong place.)
        const std::string before =
            "select 'somewhere' LUGAR, ID_ENTIDADE, NOME from QUELM_VEN.ENTIDADE where NOME like :WordSearch\r\n";
        d.Query.close();
        d.Query.sql().setText(before);
        // The parameter belongs to the new text, so it is bound after the text is set and before
        // the query opens.
        d.Query.paramByName("WordSearch").setAsString("%");
        d.Query.open();
        // The answer has to be queued before the click, as the message appears while the click is
        // being handled.
        services().messages.answer(ui::MessageButton::Ok);
        d.DBGrid1.userClickTitle("ID_ENTIDADE");
        // Fatal, because the next lines read element 0.
        ASSERT_EQ(services().messages.shown().size(), 1u);
        EXPECT_EQ(services().messages.shown()[0].text, "Erro no filtro!");
        EXPECT_EQ(services().messages.shown()[0].kind, ui::MessageKind::Error);
        EXPECT_EQ(d.Query.sql().text(), before);
        EXPECT_TRUE(d.Query.active());
        EXPECT_EQ(d.Query.recordCount(), 5);
        d.B_Cancela.userClick();
    });
    EXPECT_TRUE(dialog().Open().isNull());
}

// No script is registered here: the search service supplies the answer, so no form may appear. "4"
// is matched against result column 1, and the whole row is kept, as GetResults(2) shows.
TEST_F(OldestSearchTest, AScriptedAnswerPicksItsRow) {
    prepare(true, 1);
    ui::setSearchService(&services().search);
    services().search.answerValue("4");
    EXPECT_EQ(dialog().Open().toInt(), 4);
    EXPECT_EQ(dialog().GetResults(2).toString(), "Frigorífico Gama");
    EXPECT_TRUE(services().modal.shownForms().empty());
}

}  // namespace
}  // namespace quelm::foundation
