// The word-search condition and the statement lines of the search dialogs,
// and the text-rewriting sort of the oldest dialog.
#include "foundation/search/word_search.h"

#include <gtest/gtest.h>

#include "foundation/search/search_statement.h"
#include "foundation/search/toggled_order_text.h"
#include "platform/core/exceptions.h"

namespace quelm::foundation {
namespace {

// Checks the SQL text behind the search dialogs as plain strings, without a database. A word
// passes through PrepareSearchWord and Predicado into BuildWordSearch, which gives a WHERE line
// and the value to bind. WrapSearchStatement encloses the caller's statement and leaves two marker
// lines, which SetSearchCondition and SetSearchOrder need in order to find the part they replace.
// ToggledOrderText works differently: it rewrites the ordering inside a finished statement.
TEST(WordSearchTest, EachOperatorComparesWithOneBoundParameter) {
    struct Case {
        const char* operador;
        const char* comparison;
        const char* valor;
    };
    const Case cases[] = {
        {"Contendo", "LIKE :PALAVRA_PESQUISA", "%ABC%"}, {"Iniciado", "LIKE :PALAVRA_PESQUISA", "ABC%"},
        {"Finalizado", "LIKE :PALAVRA_PESQUISA", "%ABC"}, {"=", "= :PALAVRA_PESQUISA", "ABC"},
        {"<", "< :PALAVRA_PESQUISA", "ABC"},              {"<=", "<= :PALAVRA_PESQUISA", "ABC"},
        {">", "> :PALAVRA_PESQUISA", "ABC"},              {">=", ">= :PALAVRA_PESQUISA", "ABC"},
        {"<>", "<> :PALAVRA_PESQUISA", "ABC"},
    };
    // The percent signs go into the bound value and not into the comparison, so "Contendo",
    // "Iniciado" and "Finalizado" share one LIKE text and differ in %ABC%, ABC% and %ABC.
    for (const Case& c : cases) {
        const SearchPredicate p = Predicado(c.operador, "ABC");
        EXPECT_EQ(p.comparison, c.comparison) << c.operador;
        EXPECT_EQ(p.valor, c.valor) << c.operador;
    }
    // An operator outside the list raises instead of falling back to a default; the SQL word LIKE
    // is not an operator name here.
    EXPECT_THROW(Predicado("", "ABC"), Exception);
    EXPECT_THROW(Predicado("LIKE", "ABC"), Exception);
}

TEST(WordSearchTest, CaseModesConvertAccentsAndTrimTheWord) {
    EXPECT_EQ(PrepareSearchWord("  ação ", SearchCase::Upper), "AÇÃO");
    EXPECT_EQ(PrepareSearchWord(" AÇÃO ", SearchCase::Lower), "ação");
    EXPECT_EQ(PrepareSearchWord(" Ação ", SearchCase::Identical), "Ação");
    // A word of blanks only with "Contendo": two percent signs.
    EXPECT_EQ(BuildWordSearch("Descrição", "   ", SearchCase::Upper, "Contendo").value, "%%");

    // The database folds the column and the program folds the word, so both sides must use the
    // same case: "ação" is bound as %AÇÃO% against Upper of the column. The Identical mode leaves
    // the column without a function.
    const WordSearchCondition upper = BuildWordSearch("Descrição", "ação", SearchCase::Upper, "Contendo");
    EXPECT_EQ(upper.line, "WHERE Upper(\"Descrição\") LIKE :PALAVRA_PESQUISA");
    EXPECT_EQ(upper.value, "%AÇÃO%");
    EXPECT_EQ(BuildWordSearch("Cidade", "SÃO", SearchCase::Lower, "Iniciado").line,
              "WHERE Lower(\"Cidade\") LIKE :PALAVRA_PESQUISA");
    EXPECT_EQ(BuildWordSearch("Código", "7", SearchCase::Identical, ">=").line, "WHERE \"Código\" >= :PALAVRA_PESQUISA");
    // A double quote inside the column name is doubled; the word never
    // reaches the text.
    const WordSearchCondition quoted = BuildWordSearch("Nome \"X\"", "x' OR '1'='1", SearchCase::Identical, "=");
    EXPECT_EQ(quoted.line, "WHERE \"Nome \"\"X\"\"\" = :PALAVRA_PESQUISA");
    EXPECT_EQ(quoted.value, "x' OR '1'='1");
}

TEST(SearchStatementTest, WrapsTheCallersStatementBetweenMarkers) {
    // The caller's statement has a line break and an ORDER BY of its own; it must stay one
    // unbroken entry inside the parentheses.
    const std::string sql = "SELECT ID \"Código\" FROM T\r\nORDER BY 1";
    EXPECT_EQ(WrapSearchStatement(sql, " Código ").lines(),
              (std::vector<std::string>{"SELECT * FROM (", sql, ")", "/* Clausula WHERE */", "/* Clausula ORDER BY */",
                                        "ORDER BY \"Código\""}));
    // A blank order column still leaves the ORDER BY marker in place, so that a later
    // SetSearchOrder finds where to write.
    EXPECT_EQ(WrapSearchStatement(sql, "  ").lines(),
              (std::vector<std::string>{"SELECT * FROM (", sql, ")", "/* Clausula WHERE */", "/* Clausula ORDER BY */"}));
}

TEST(SearchStatementTest, ConditionAndOrderReplaceTheirOwnPartOnly) {
    db::Lines lines = WrapSearchStatement("SELECT 1 A FROM DUAL", "A");
    SetSearchCondition(lines, "WHERE \"A\" = :P");
    // The second condition takes the place of the first; two WHERE lines in a row would not be
    // valid SQL.
    SetSearchCondition(lines, "WHERE \"A\" <> :P");
    EXPECT_EQ(lines.lines(), (std::vector<std::string>{"SELECT * FROM (", "SELECT 1 A FROM DUAL", ")",
                                                       "/* Clausula WHERE */", "WHERE \"A\" <> :P",
                                                       "/* Clausula ORDER BY */", "ORDER BY \"A\""}));
    // The order by B"C is only a step in between: its quoted name must disappear completely when A
    // replaces it, with the condition above untouched.
    SetSearchOrder(lines, "B\"C");
    SetSearchOrder(lines, "A");
    EXPECT_EQ(lines.lines(), (std::vector<std::string>{"SELECT * FROM (", "SELECT 1 A FROM DUAL", ")",
                                                       "/* Clausula WHERE */", "WHERE \"A\" <> :P",
                                                       "/* Clausula ORDER BY */", "ORDER BY \"A\""}));
    // Without the markers there is no place to write to, so both setters raise rather than append
    // at the end.
    db::Lines unmarked{"SELECT 1 FROM DUAL"};
    EXPECT_THROW(SetSearchCondition(unmarked, "WHERE 1 = 1"), Exception);
    EXPECT_THROW(SetSearchOrder(unmarked, "A"), Exception);
}

TEST(ToggledOrderTextTest, AlternatesAscendingAndDescendingKeepingTheCondition) {
    auto endsWith = [](const std::string& text, const std::string& tail) {
        // The size is compared first because the unsigned subtraction would wrap around for a text
        // shorter than the tail.
        return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
    };
    const std::string base = "select ID, NOME from T\r\nwhere upper(NOME) like :WordSearch\r\n";
    // The trailing line break is dropped before the ordering is added, and the condition is joined
    // again after a space.
    const std::string first = ToggledOrderText(base, "\"NOME\"");
    EXPECT_EQ(first, "select ID, NOME from T\r\n where upper(NOME) like :WordSearch order by \"NOME\" ASC /* ORDER ASC */");
    // The text as the query gives it back (a line break at its end) again:
    // the same column turns descending, then ascending; another starts ascending.
    const std::string second = ToggledOrderText(first + "\r\n", "\"NOME\"");
    EXPECT_TRUE(endsWith(second, " where upper(NOME) like :WordSearch order by \"NOME\" DESC /* ORDER DESC */")) << second;
    const std::string third = ToggledOrderText(second + "\r\n", "\"NOME\"");
    EXPECT_TRUE(endsWith(third, " where upper(NOME) like :WordSearch order by \"NOME\" ASC /* ORDER ASC */")) << third;
    EXPECT_TRUE(endsWith(ToggledOrderText(second + "\r\n", "\"ID\""), " order by \"ID\" ASC /* ORDER ASC */"));
    // No condition, no ordering.
    EXPECT_EQ(ToggledOrderText("select * from T\r\n", "\"ID\""), "select * from T order by \"ID\" ASC /* ORDER ASC */");
    // An old ordering that is exactly the clicked column: the ordering goes.
    EXPECT_EQ(ToggledOrderText("select * from T order by \"ID\"\r\n", "\"ID\""), "select * from T ");
}

}  // namespace
}  // namespace quelm::foundation
