// The shared search dialog of the older forms and its twin on the newer
// connection, played as a user plays them: the wrapped statement, the word
// search (accents, operators, case modes), the title sort, picking a row,
// cancelling, the "ROWID" column and the errors of a bad statement.
#include <gtest/gtest.h>

#include "foundation/search/word_search.h"
#include "platform/core/exceptions.h"
#include "search_fixture.h"

namespace quelm::foundation {
namespace {

using testing_support::ColumnTexts;
using testing_support::kPartiesSql;
using testing_support::SearchFixture;

// The test parameter: which of the two dialogs a test instance drives.
enum class Twin { Older, Newer };

// Runs each test once per dialog. Scripts work on the common SearchDialog type, and the accessors
// below choose the right global form wherever the twins name their datasets or buttons
// differently.
class SearchDialogTest : public SearchFixture, public ::testing::WithParamInterface<Twin> {
protected:
    SearchDialog& dialog() {
        if (GetParam() == Twin::Older) return *F_PesquisaGlobal5;
        return *F_PesquisaGlobalXE;
    }
    std::string formName() { return dialog().name(); }
    // The dataset the grid shows.
    db::Dataset& shown() {
        if (GetParam() == Twin::Older) return F_PesquisaGlobal5->Query;
        return F_PesquisaGlobalXE->cdsMain;
    }
    // On the newer twin the parameters belong to query, while the rows in the grid come from
    // cdsMain; a check must ask the right one of the two.
    db::Params& params() {
        if (GetParam() == Twin::Older) return F_PesquisaGlobal5->Query.params();
        return F_PesquisaGlobalXE->query.params();
    }
    ui::SpeedButton& searchButton() {
        if (GetParam() == Twin::Older) return F_PesquisaGlobal5->B_Localiza;
        return F_PesquisaGlobalXE->B_Localiza;
    }
    // Column numbers count from 1. Over kPartiesSql, 1 is "Código", 2 "Descrição" and 3 "Cidade";
    // operator 2 is "Finalizado" and 3 is "Contendo". An empty orderField adds no ordering.
    Variant open(const std::string& sql, int resultField, int defaultField, int defaultOperator, pgStyle style,
                 const std::string& orderField) {
        if (GetParam() == Twin::Older)
            return F_PesquisaGlobal5->Open(sql, resultField, defaultField, defaultOperator, style, orderField);
        return F_PesquisaGlobalXE->Open(sql, resultField, defaultField, defaultOperator, style, orderField);
    }
    // Must be called before open, since the script plays while open is waiting for the dialog.
    void expect(std::function<void(SearchDialog&)> script) {
        expectDialog<SearchDialog>(formName(), std::move(script));
    }
    // Chooses the case mode, types the word and runs the search as a user does.
    static void search(SearchDialog& d, const std::string& word, const std::string& operador = "Contendo",
                       ui::RadioButton* mode = nullptr) {
        // Without a mode the current radio button stays as it is, so a mode chosen by one search
        // also holds for the next.
        if (mode) mode->userClick();
        d.ComboBox2.userType(operador);
        d.Word_Search.userType(word);
        // The button's name depends on the dialog: an operator list that starts with "Contendo"
        // goes with B_Pesquisa, any other with B_Localiza.
        d.find<ui::SpeedButton>(d.ComboBox2.items().front() == "Contendo" ? "B_Pesquisa" : "B_Localiza").userClick();
    }
};

TEST_P(SearchDialogTest, WrapsTheStatementAndReturnsThePickedRowsValueWithItsType) {
    expect([this](SearchDialog& d) {
        EXPECT_EQ(d.caption(), "Pesquisa ");
        // The caller's statement stays one line inside the wrapper. The two comment lines mark
        // where a condition and an ordering are placed, so later searches and sorts can replace
        // them without touching the caller's text.
        EXPECT_EQ(d.statementLines().lines(),
                  (std::vector<std::string>{"SELECT * FROM (", kPartiesSql, ")", "/* Clausula WHERE */",
                                            "/* Clausula ORDER BY */", "ORDER BY \"Descrição\""}));
        EXPECT_EQ(ColumnTexts(d.DBGrid1, "Descrição"),
                  (std::vector<std::string>{"AÇÃO ALIMENTOS", "Ação Bovina", "BETA CARNES", "Frigorífico Gama"}));
        // Grid rows count from 0: row 2 is the third one, "BETA CARNES", whose code is 3.
        d.DBGrid1.userSelectRow(2, false);
        d.B_OK.userClick();
    });
    // The blanks around the order column are deliberate; they have to be trimmed before the name
    // is quoted. The result keeps the column's numeric type and is not turned into text.
    const Variant chosen = open(kPartiesSql, 1, 2, 3, pgWordSearch, " Descrição ");
    EXPECT_TRUE(chosen.isNumeric());
    EXPECT_EQ(chosen.toInt(), 3);
    EXPECT_FALSE(shown().active());

    // Result column 2, the caller's own order: a text.
    expect([](SearchDialog& d) {
        // Five lines: the wrapper with no ordering of its own. The caller's descending order
        // inside it therefore decides which row comes first.
        EXPECT_EQ(d.statementLines().count(), 5);
        d.DBGrid1.userSelectRow(0, false);
        d.DBGrid1.dblClick();
    });
    EXPECT_EQ(open(kPartiesSql + std::string("\r\nORDER BY 1 DESC"), 2, 2, 3, pgWordSearch, "").toString(),
              "Frigorífico Gama");
}

TEST_P(SearchDialogTest, WordSearchFindsAccentedRowsInEveryCaseMode) {
    expect([this](SearchDialog& d) {
        EXPECT_EQ(d.ComboBox1.text(), "Descrição");
        EXPECT_EQ(d.ComboBox2.text(), "Contendo");
        EXPECT_TRUE(d.RadioMaiuscula.checked());
        search(d, "ação");
        const db::Lines& lines = d.statementLines();
        // Lines count from 0. The condition goes in after the WHERE marker at 3, which moves the
        // ORDER BY marker from 4 to 5.
        EXPECT_EQ(lines[4], "WHERE Upper(\"Descrição\") LIKE :PALAVRA_PESQUISA");
        EXPECT_EQ(lines[5], "/* Clausula ORDER BY */");
        // Column and word are both raised to upper case, accented letters included, so "ação"
        // finds "AÇÃO ALIMENTOS" as well as "Ação Bovina".
        EXPECT_EQ(params().paramByName(kWordSearchParam).asString(), "%AÇÃO%");
        // Two rows: the dialog stays, on the first.
        EXPECT_EQ(ColumnTexts(d.DBGrid1, "Descrição"), (std::vector<std::string>{"AÇÃO ALIMENTOS", "Ação Bovina"}));
        EXPECT_EQ(shown().recNo(), 1);
        EXPECT_EQ(d.modalResult(), ui::ModalResult::None);

        // The same two rows from the other side: an upper-case word is lowered together with the
        // column.
        search(d, "AÇÃO", "Iniciado", &d.RadioMinuscula);
        EXPECT_EQ(d.statementLines()[4], "WHERE Lower(\"Descrição\") LIKE :PALAVRA_PESQUISA");
        EXPECT_EQ(shown().recordCount(), 2);

        // Without case folding and with "=", only the name written exactly like this matches. The
        // outer blanks are trimmed first, and the row's code 2 is what open returns.
        search(d, " Ação Bovina ", "=", &d.RadioIdentico);
        EXPECT_EQ(d.statementLines()[4], "WHERE \"Descrição\" = :PALAVRA_PESQUISA");
        // Exactly one hit confirms it at once.
        EXPECT_EQ(d.modalResult(), ui::ModalResult::Ok);
    });
    EXPECT_EQ(open(kPartiesSql, 1, 2, 3, pgWordSearch, "").toInt(), 2);
}

TEST_P(SearchDialogTest, OperatorsCompareTheChosenColumnWithTheBoundWord) {
    // One search: the column and operator to choose, the word to type and the codes expected in
    // the grid, in order.
    struct Case {
        const char* column;
        const char* operador;
        const char* word;
        std::vector<std::string> codes;
    };
    const std::vector<Case> cases = {
        {"Cidade", "Finalizado", "ÇÃO", {"3"}},
        {"Código", ">=", "3", {"3", "4"}},
        {"Código", "<", "3", {"1", "2"}},
        {"Código", "<>", "2", {"1", "3", "4"}},
        // Blanks only with "Contendo": every row whose column is not Null.
        {"Cidade", "Contendo", "   ", {"1", "2", "3"}},
        // Typed quotes and SQL are only a value.
        {"Descrição", "Contendo", "x' OR '1'='1", {}},
    };
    // Capturing by reference is sound because the script runs inside the open call below, while
    // cases still exists.
    expect([&](SearchDialog& d) {
        for (const Case& c : cases) {
            d.ComboBox1.userType(c.column);
            search(d, c.word, c.operador);
            // A search with exactly one hit, such as the first case, sets the result to Ok.
            // Resetting it keeps the dialog open for the remaining cases.
            d.setModalResult(ui::ModalResult::None);
            EXPECT_EQ(ColumnTexts(d.DBGrid1, "Código"), c.codes) << c.column << " " << c.operador << " " << c.word;
        }
        d.B_Cancela.userClick();
    });
    EXPECT_TRUE(open(kPartiesSql, 1, 2, 3, pgWordSearch, "").isNull());
}

TEST_P(SearchDialogTest, TitleSortReplacesTheOrderingAndKeepsTheCondition) {
    expect([this](SearchDialog& d) {
        search(d, "a");
        d.DBGrid1.userClickTitle("Cidade");
        // The hourglass while sorting, the default cursor back afterwards.
        const std::vector<ui::Cursor>& cursors = services().cursor.history();
        // Fatal, because the next line indexes from the end and needs two entries.
        ASSERT_GE(cursors.size(), 2u);
        EXPECT_EQ(cursors[cursors.size() - 2], ui::Cursor(ui::Cursor::HourGlass));
        EXPECT_EQ(cursors.back(), ui::Cursor(ui::Cursor::Default));
        // Sorting by another column and then by "Cidade" again shows that each click replaces the
        // former ordering, and that a repeated title is still ascending, unlike in the oldest
        // dialog.
        d.DBGrid1.userClickTitle("Código");
        d.DBGrid1.userClickTitle("Cidade");
        const std::vector<std::string> lines = d.statementLines().lines();
        // The first three lines are the wrapped statement; the comparison starts at the WHERE
        // marker.
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 3, lines.end()),
                  (std::vector<std::string>{"/* Clausula WHERE */", "WHERE Upper(\"Descrição\") LIKE :PALAVRA_PESQUISA",
                                            "/* Clausula ORDER BY */", "ORDER BY \"Cidade\""}));
        // Ascending (a Null city last), still only the rows with an "A".
        EXPECT_EQ(ColumnTexts(d.DBGrid1, "Cidade"),
                  (std::vector<std::string>{"Assunção", "Curitiba", "São Paulo", ""}));
        EXPECT_EQ(params().paramByName(kWordSearchParam).asString(), "%A%");
        // After the sort row 0 is the party in Assunção, so result column 2 gives its name, "BETA
        // CARNES".
        d.DBGrid1.userSelectRow(0, false);
        d.OK1.click();
    });
    EXPECT_EQ(open(kPartiesSql, 2, 2, 3, pgWordSearch, "").toString(), "BETA CARNES");
}

// The cursor is moved off the first row before Esc, so a dialog that returned the current row
// regardless of how it closed would be caught.
TEST_P(SearchDialogTest, CancelReturnsNullEvenAfterASearchMovedTheCursor) {
    expect([](SearchDialog& d) {
        search(d, "a");
        d.DBGrid1.userSelectRow(1, false);
        d.pressKey(ui::KeyStroke::parse("Esc"));
    });
    EXPECT_TRUE(open(kPartiesSql, 1, 2, 3, pgWordSearch, "").isNull());
    // Closing the window is a cancel too.
    expect([](SearchDialog& d) { d.close(); });
    EXPECT_TRUE(open(kPartiesSql, 1, 2, 3, pgWordSearch, "").isNull());
}

TEST_P(SearchDialogTest, KeyboardRunsTheSearchAndTheChoicesStayForTheNextCall) {
    expect([this](SearchDialog& d) {
        // The button is disabled as long as no word has been typed.
        EXPECT_FALSE(searchButton().enabled());
        d.RadioIdentico.userClick();
        d.ComboBox1.userType("Cidade");
        // The search runs in the exact-case mode: "Paulo" occurs only in "São Paulo", the city of
        // party 1, and the single hit closes the dialog.
        d.Word_Search.userType("Paulo");
        EXPECT_TRUE(searchButton().enabled());
        // Enter in the word: the search (one hit: confirmed).
        d.pressKey(ui::KeyStroke::parse("Enter"));
        EXPECT_EQ(d.modalResult(), ui::ModalResult::Ok);
    });
    EXPECT_EQ(open(kPartiesSql, 1, 2, 3, pgWordSearch, "").toInt(), 1);

    expect([this](SearchDialog& d) {
        // The word, the case mode and the column chosen last time; the
        // caller's default operator. The word has the focus, selected.
        EXPECT_EQ(d.Word_Search.text(), "Paulo");
        EXPECT_EQ(d.Word_Search.selLength(), 5);
        EXPECT_EQ(d.activeControl(), &d.Word_Search);
        EXPECT_TRUE(d.RadioIdentico.checked());
        EXPECT_EQ(d.ComboBox1.text(), "Código");  // the caller's default column
        EXPECT_EQ(d.ComboBox2.text(), "Finalizado");
        d.ComboBox1.userType("Cidade");
        d.ComboBox2.userType("Contendo");
        d.Word_Search.userType("a");
        // F3 in the grid: the search; two hits keep the dialog open.
        d.DBGrid1.setFocus();
        d.pressKey(ui::KeyStroke::parse("F3"));
        // The exact-case mode is still on, so a plain "a" is found in "São Paulo" and "Curitiba"
        // but not in "Assunção", which has only "A" and "ã".
        EXPECT_EQ(ColumnTexts(d.DBGrid1, "Código"), (std::vector<std::string>{"1", "2"}));
        EXPECT_EQ(d.modalResult(), ui::ModalResult::None);
        d.Word_Search.setFocus();
        d.Word_Search.userType("ba");
        d.pressKey(ui::KeyStroke::parse("Enter"));  // one hit: Curitiba
    });
    // Result column 3 is the city. Default column 1 and operator 2 are the "Código" and
    // "Finalizado" that the script found preselected.
    EXPECT_EQ(open(kPartiesSql, 3, 1, 2, pgWordSearch, "").toString(), "Curitiba");
}

// With pgSingle there is no word search, so the grid has the focus from the start and Enter
// accepts the selected row; row 3 is the fourth party.
TEST_P(SearchDialogTest, SingleStyleHidesThePanelAndFocusesTheGrid) {
    expect([this](SearchDialog& d) {
        EXPECT_FALSE(d.Panel1.visible());
        EXPECT_FALSE(searchButton().visible());
        EXPECT_FALSE(d.Pesquisar1.enabled());
        EXPECT_EQ(d.activeControl(), &d.DBGrid1);
        d.DBGrid1.userSelectRow(3, false);
        d.pressKey(ui::KeyStroke::parse("Enter"));
    });
    EXPECT_EQ(open(kPartiesSql, 1, 2, 3, pgSingle, "").toInt(), 4);
}

TEST_P(SearchDialogTest, RowIdIsNeitherShownNorOfferedAndTheChosenColumnStays) {
    const std::string sql = "SELECT ROWID, ID_ENTIDADE \"Código\", NOME \"Descrição\" FROM QUELM_VEN.ENTIDADE";
    expect([](SearchDialog& d) {
        EXPECT_EQ(d.ComboBox1.items(), (std::vector<std::string>{"Código", "Descrição"}));
        EXPECT_EQ(d.ComboBox1.text(), "Descrição");
        EXPECT_EQ(d.DBGrid1.findColumn("ROWID"), -1);
        EXPECT_EQ(d.DBGrid1.columnCount(), 2);
        // This statement does not filter out inactive parties, so the word has one hit. That
        // confirms the dialog, and the script needs no button.
        search(d, "inativa");
    });
    // The row identifier is still there for the caller.
    EXPECT_FALSE(open(sql, 1, 3, 3, pgWordSearch, "").toString().empty());
}

// One call fails through an unknown order column, the other through an unknown column in the
// statement itself. No script is registered, and the dataset must be left closed after the
// exception.
TEST_P(SearchDialogTest, ABadStatementRaisesBeforeTheDialogShows) {
    EXPECT_THROW(open(kPartiesSql, 1, 2, 3, pgWordSearch, "Inexistente"), EDatabaseError);
    EXPECT_THROW(open("SELECT NADA FROM QUELM_VEN.ENTIDADE", 1, 1, 3, pgWordSearch, ""), EDatabaseError);
    EXPECT_TRUE(services().modal.shownForms().empty());
    EXPECT_FALSE(shown().active());
}

// The service answers in place of a user, so no form may show. The text "2" selects the row, yet
// the value returned is still numeric as in the column.
TEST_P(SearchDialogTest, AScriptedAnswerPicksItsRowThroughTheDialog) {
    ui::setSearchService(&services().search);
    services().search.answerValue("2");
    const Variant chosen = open(kPartiesSql, 1, 2, 3, pgWordSearch, "");
    EXPECT_TRUE(chosen.isNumeric());
    EXPECT_EQ(chosen.toInt(), 2);
    ASSERT_EQ(services().search.requests().size(), 1u);
    // The request names the form and the heading of the result column, not its number.
    EXPECT_EQ(services().search.requests()[0].dialog, formName());
    EXPECT_EQ(services().search.requests()[0].resultField, "Código");

    services().search.answerCancel();
    EXPECT_TRUE(open(kPartiesSql, 1, 2, 3, pgWordSearch, "").isNull());
    // An inactive party is not among the rows.
    services().search.answerValue("5");
    // An answer that matches no row raises an exception, which keeps it apart from a cancel, whose
    // result is Null.
    EXPECT_THROW(open(kPartiesSql, 1, 2, 3, pgWordSearch, ""), Exception);
    EXPECT_TRUE(services().modal.shownForms().empty());
}

INSTANTIATE_TEST_SUITE_P(Twins, SearchDialogTest, ::testing::Values(Twin::Older, Twin::Newer),
                         [](const ::testing::TestParamInfo<Twin>& info) {
                             // These strings become part of the test names, so they must be unique
                             // and contain only letters, digits or underscores.
                             return info.param == Twin::Older ? std::string("PesquisaGlobal5")
                                                              : std::string("PesquisaGlobalXE");
                         });

}  // namespace
}  // namespace quelm::foundation
