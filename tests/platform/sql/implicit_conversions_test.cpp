// Oracle's implicit conversions where two values of different types meet,
// each case against Oracle's documented rule: a text compared with a number
// is read as a number, one compared with a date as a date (in the session's
// formats: decimal comma, DD/MM/YYYY); DECODE compares in the type of its
// first search value and answers in the type of its first result; GREATEST
// and LEAST take the type of their first argument; a simple CASE does not
// convert; TO_NUMBER with a model reads only what the model has places for;
// MONTHS_BETWEEN counts a month of 31 days exactly.
#include <sqlite3.h>

#include "platform/core/exceptions.h"
#include "platform/sql/session_impl.h"
#include "sql_fixture.h"

namespace quelm::sql::testing {
namespace {

class ImplicitConversions : public SqlTest {
protected:
    // The Oracle error number a query raises (0 when it succeeds).
    int errorOf(const std::string& sql) {
        try {
            rows(sql);
            return 0;
        } catch (const EDatabaseError& e) {
            return e.code();
        }
    }

    // The details of SQLite's plan for the translation of an Oracle query.
    std::string planOf(const std::string& oracleSql) {
        const std::string sql = "EXPLAIN QUERY PLAN " + session_->impl().lookup(oracleSql).translation->sql;
        sqlite3* db = session_->impl().db;
        sqlite3_stmt* st = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        std::string plan;
        while (st && sqlite3_step(st) == SQLITE_ROW)
            plan += std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 3))) + "\n";
        sqlite3_finalize(st);
        return plan;
    }
};

TEST_F(ImplicitConversions, ATextComparedWithANumberIsReadAsANumber) {
    exec("CREATE TABLE QUELM.TEXTO (ID NUMBER(2), T VARCHAR2(10))");
    exec("CREATE TABLE QUELM.NUMERO (N NUMBER)");
    const char* texts[] = {"2,5", "10,00", "10", "9", "0,1"};
    for (int id = 1; id <= 5; ++id)
        exec("INSERT INTO QUELM.TEXTO (ID, T) VALUES (:ID, :T)", {{"ID", Variant(id)}, {"T", Variant(texts[id - 1])}});
    exec("INSERT INTO QUELM.NUMERO (N) VALUES (10)");
    exec("INSERT INTO QUELM.NUMERO (N) VALUES (2.5)");

    const struct {
        const char* query;
        const char* oracle;  // the IDs of the rows, in order
    } cases[] = {
        {"SELECT ID FROM QUELM.TEXTO WHERE T > 9 ORDER BY ID", "2;3"},
        {"SELECT ID FROM QUELM.TEXTO WHERE T = 2.5", "1"},
        {"SELECT ID FROM QUELM.TEXTO WHERE T = 0.1", "5"},
        {"SELECT ID FROM QUELM.TEXTO WHERE T IN (0.1, 10) ORDER BY ID", "2;3;5"},
        {"SELECT ID FROM QUELM.TEXTO WHERE T NOT IN (10) ORDER BY ID", "1;4;5"},
        {"SELECT ID FROM QUELM.TEXTO WHERE T BETWEEN 9 AND 10 ORDER BY ID", "2;3;4"},
        {"SELECT ID FROM QUELM.TEXTO WHERE 9 < T ORDER BY ID", "2;3"},
        // A join of a text column with a number column reads the text.
        {"SELECT X.ID FROM QUELM.TEXTO X, QUELM.NUMERO Y WHERE X.T = Y.N ORDER BY X.ID", "1;2;3"},
        {"SELECT X.ID FROM QUELM.TEXTO X JOIN QUELM.NUMERO Y ON Y.N = X.T ORDER BY X.ID", "1;2;3"},
        {"SELECT ID FROM QUELM.TEXTO WHERE T IN (SELECT N FROM QUELM.NUMERO) ORDER BY ID", "1;2;3"},
        {"SELECT CASE WHEN T > 9 THEN 'G' ELSE 'P' END FROM QUELM.TEXTO ORDER BY ID", "P;G;G;P;P"},
    };
    for (const auto& c : cases) EXPECT_EQ(text(c.query), c.oracle) << c.query;
    // A number against a query of texts reads the texts.
    EXPECT_EQ(text("SELECT N FROM QUELM.NUMERO WHERE N IN (SELECT T FROM QUELM.TEXTO) ORDER BY N"), "2.5;10");
    EXPECT_EQ(text("SELECT N FROM QUELM.NUMERO WHERE N NOT IN (SELECT T FROM QUELM.TEXTO WHERE ID <> 1)"), "2.5");

    // A row whose text is no number fails the comparison, as in Oracle.
    exec("INSERT INTO QUELM.TEXTO (ID, T) VALUES (6, 'A1')");
    EXPECT_EQ(errorOf("SELECT ID FROM QUELM.TEXTO WHERE T > 9"), 1722);
}

TEST_F(ImplicitConversions, ATextComparedWithADateIsReadAsADate) {
    exec("CREATE TABLE QUELM.EVENTO (ID NUMBER(2), DT DATE)");
    const char* moments[] = {"31/12/2023 00:00", "15/01/2024 10:00", "01/02/2024 00:00"};
    for (int id = 1; id <= 3; ++id)
        exec("INSERT INTO QUELM.EVENTO (ID, DT) VALUES (:ID, TO_DATE(:M, 'DD/MM/YYYY HH24:MI'))",
             {{"ID", Variant(id)}, {"M", Variant(moments[id - 1])}});
    const struct {
        const char* condition;
        const char* oracle;
    } cases[] = {
        {"DT > '15/01/2024'", "2;3"},
        {"DT < '01/01/2024'", "1"},
        {"DT BETWEEN '01/01/2024' AND '31/01/2024'", "2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text(std::string("SELECT ID FROM QUELM.EVENTO WHERE ") + c.condition + " ORDER BY ID"), c.oracle)
            << c.condition;
    // A text that is no date in the session's format fails.
    EXPECT_EQ(errorOf("SELECT ID FROM QUELM.EVENTO WHERE DT > '2024-01-15'") / 100, 18);
}

TEST_F(ImplicitConversions, DecodeComparesInTheFirstSearchTypeAndAnswersInTheFirstResultType) {
    const struct {
        const char* expression;
        const char* oracle;
    } cases[] = {
        {"DECODE('01', 1, 'a', 'b')", "a"},
        {"DECODE(1, '01', 'a', 'b')", "b"},
        {"DECODE('10,00', 10, 'a', 'b')", "a"},
        {"DECODE(10, '10,00', 'a', 'b')", "b"},
        {"DECODE(2, 1, 1.5, '2,50')", "2.5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(show(value(std::string("SELECT ") + c.expression + " FROM DUAL")), c.oracle) << c.expression;
    EXPECT_EQ(value("SELECT DECODE(2, 1, 1.5, '2,50') FROM DUAL").type(), VarType::Double);
    // A result is converted only when it is the answer.
    EXPECT_EQ(show(value("SELECT DECODE(1, 1, 5, 'x') FROM DUAL")), "5");
    EXPECT_EQ(errorOf("SELECT DECODE(2, 1, 5, 'x') FROM DUAL"), 1722);
}

TEST_F(ImplicitConversions, GreatestAndLeastTakeTheTypeOfTheirFirstArgument) {
    const struct {
        const char* expression;
        const char* oracle;
    } cases[] = {
        {"GREATEST('2', 10)", "2"},
        {"LEAST('2', 10)", "10"},
        {"GREATEST('10', 9)", "9"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(show(value(std::string("SELECT ") + c.expression + " FROM DUAL")), c.oracle) << c.expression;
    // Bound values take the type of the first one bound.
    EXPECT_EQ(show(value("SELECT GREATEST(:A, :B) FROM DUAL", {{"A", Variant("7")}, {"B", Variant(10)}})), "7");
}

TEST_F(ImplicitConversions, ASimpleCaseOfValuesOfTwoTypesIsRefused) {
    for (const char* sql : {"SELECT CASE '1' WHEN 1 THEN 'a' END FROM DUAL",
                            "SELECT CASE 1 WHEN '1' THEN 'a' END FROM DUAL",
                            "SELECT CASE SYSDATE WHEN '01/01/2024' THEN 'a' END FROM DUAL"})
        EXPECT_EQ(errorOf(sql), 932) << sql;
}

TEST_F(ImplicitConversions, ToNumberWithAModelReadsOnlyWhatTheModelHasPlacesFor) {
    const struct {
        const char* text;
        const char* model;
    } refused[] = {
        {"12345", "999"},   // five digits, three places
        {"12,345", "99D99"},  // three decimals, two places
        {"1234,5", "999D9"},
        {"5-", "9"},        // a trailing sign without MI or S
        {"<5>", "9"},       // brackets without PR
    };
    for (const auto& c : refused)
        EXPECT_EQ(errorOf(std::string("SELECT TO_NUMBER('") + c.text + "', '" + c.model + "') FROM DUAL"), 1722)
            << c.text << " " << c.model;
}

TEST_F(ImplicitConversions, MonthsBetweenCountsAMonthOf31DaysExactly) {
    const struct {
        const char* later;
        const char* earlier;
        const char* oracle;  // TO_CHAR of the result
    } cases[] = {
        {"02/02/2024 00:00:00", "01/01/2024 00:00:00", "1,0322580645161290322580645161290322581"},
        {"01/01/2024 00:00:00", "02/02/2024 00:00:00", "-1,0322580645161290322580645161290322581"},
        {"15/03/2024 12:00:00", "01/03/2024 00:00:00", ",46774193548387096774193548387096774194"},
        {"28/02/2023 10:00:01", "30/01/2023 00:00:00", ",9489251045400238948626045400238948626"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(value("SELECT TO_CHAR(MONTHS_BETWEEN(TO_DATE(:A, 'DD/MM/YYYY HH24:MI:SS'), "
                        "TO_DATE(:B, 'DD/MM/YYYY HH24:MI:SS'))) FROM DUAL",
                        {{"A", Variant(c.later)}, {"B", Variant(c.earlier)}})
                      .toString(),
                  c.oracle)
            << c.later << " " << c.earlier;
}

// Converting the text side of a comparison leaves a text column compared
// with a text, and a number column compared with a text literal, on their
// indexes.
TEST_F(ImplicitConversions, ComparisonsThatNeedNoConversionOfTheColumnKeepItsIndex) {
    exec("CREATE TABLE QUELM.CLIENTE (CODIGO VARCHAR2(10), ID NUMBER(10))");
    exec("CREATE INDEX QUELM.CLIENTE_CODIGO ON QUELM.CLIENTE (CODIGO)");
    exec("CREATE INDEX QUELM.CLIENTE_ID ON QUELM.CLIENTE (ID)");
    EXPECT_NE(planOf("SELECT ID FROM QUELM.CLIENTE WHERE CODIGO = 'A12'").find("USING INDEX"), std::string::npos);
    EXPECT_NE(planOf("SELECT CODIGO FROM QUELM.CLIENTE WHERE ID = '12'").find("USING INDEX"), std::string::npos);
}

}  // namespace
}  // namespace quelm::sql::testing
