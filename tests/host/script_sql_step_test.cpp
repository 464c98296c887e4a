// The host's sql step of driver scripts: a statement run on the database
// between the steps, and the rows of the last query checked.
#include "host/script_sql_step.h"

#include <gtest/gtest.h>

#include <sstream>

#include "support/host_database.h"

namespace quelm::host {
namespace {

using namespace quelm::testing_support;

// Runs driver scripts through the sql step against a test database and compares the text of the
// resulting ScriptError, or "" when the script passed. The fixture adds one step to one driver, so
// scripts run through failureOf in the same test share both. Tests that need a clean step or
// another session identity build their own pair. Rows are prepared, and committed results checked,
// through the database's own sessions rather than the step.
class ScriptSqlStepTest : public ::testing::Test {
protected:
    ScriptSqlStepTest() { step_.addTo(driver_); }

    // Runs a script and returns the failure text ("" when it passed).
    std::string failureOf(const std::string& script) {
        try {
            driver_.runText(script, "t.script");
        } catch (const ui::ScriptError& e) {
            return e.what();
        }
        return "";
    }

    // Members are built in declaration order: the driver needs the streams and the step needs the
    // database, so both must come after them.
    HostDatabase db_;
    std::ostringstream out_, log_;
    ui::ScriptDriver driver_{out_, log_};
    ScriptSqlStep step_{db_.database(), HostSessionSettings{"QUELM", 1}};
};

TEST_F(ScriptSqlStepTest, RunsStatementsAndChecksTheRowsOfTheLastQuery) {
    // The second insert leaves NUMERO null, and nulls sort last in ascending order, so the 12.5
    // row is row 1. Null columns print as nothing between the bars, and the quotes keep row 1's
    // trailing blank.
    EXPECT_EQ(failureOf("sql INSERT INTO QUELM.CLAUSULA_IN (CHAVE, NUMERO, CARACTER) VALUES (5, 12.5, 'A')\n"
                        "sql INSERT INTO QUELM.CLAUSULA_IN (CHAVE, DATA) VALUES (5, TO_DATE('02/03/2026', 'DD/MM/YYYY'))\n"
                        "sql select chave, numero, caracter, data from quelm.clausula_in order by numero\n"
                        "sql rows 2\n"
                        "SQL ROW 1 \"5 | 12.5 | A | \"\n"
                        "sql row 2 \"5 |  |  | 02/03/2026 00:00:00\"\n"
                        "sql BEGIN DELETE QUELM.CLAUSULA_IN WHERE CHAVE = 5; END;\n"
                        "sql SELECT COUNT(*) FROM QUELM.CLAUSULA_IN\n"
                        "sql row 1 0\n"),
              "");
    // Committed: another session sees the end state.
    EXPECT_EQ(scalar(db_.hostSession(), "SELECT COUNT(*) FROM QUELM.CLAUSULA_IN").toInt64(), 0);
    EXPECT_TRUE(out_.str().empty());
}

TEST_F(ScriptSqlStepTest, AFailedCheckOrStatementNamesTheLine) {
    const std::string query = "sql SELECT CHAVE FROM QUELM.CLAUSULA_IN\n";
    db_.execute("INSERT INTO QUELM.CLAUSULA_IN (CHAVE) VALUES (1)");
    struct Case {
        std::string script;
        std::string failure;
    };
    const Case cases[] = {
        {query + "sql rows 2\n", "t.script line 2: the query returned 1 row, expected 2 rows"},
        {query + "sql row 1 2\n", "t.script line 2: row 1 is \"1\", expected \"2\""},
        {query + "sql row 2 1\n", "t.script line 2: the query returned no row 2 (1 row)"},
        {query + "sql rows x\n", "t.script line 2: 'x' is not a number of rows"},
        {"sql rows 0\n", "t.script line 1: sql rows needs a query run before it"},
        {query + "sql DELETE QUELM.CLAUSULA_IN WHERE CHAVE = 9\nsql row 1 1\n",
         "t.script line 3: sql row needs a query run before it"},
        {"sql\n", "t.script line 1: sql needs a statement"},
        {"sql SELECT * FROM QUELM.CLAUSULA_IN WHERE CHAVE = :CHAVE\n",
         "t.script line 1: the statement has the parameter :CHAVE; a script's statements have no parameters"},
    };
    for (const Case& c : cases) {
        // A new step for each case: "sql rows 0" must find no earlier query, which a step shared
        // with the cases above it could not promise.
        ScriptSqlStep step(db_.database(), HostSessionSettings{"QUELM", 1});
        ui::ScriptDriver driver(out_, log_);
        step.addTo(driver);
        std::string failure;
        try {
            driver.runText(c.script, "t.script");
        } catch (const ui::ScriptError& e) {
            failure = e.what();
        }
        EXPECT_EQ(failure, c.failure) << c.script;
    }
    const std::string error = failureOf("sql SELECT NADA FROM QUELM.NAO_EXISTE\n");
    // Only the line prefix and the table name are checked, leaving the database's own wording
    // free.
    EXPECT_EQ(error.rfind("t.script line 1: ", 0), 0u) << error;
    EXPECT_NE(error.find("NAO_EXISTE"), std::string::npos) << error;
}

TEST_F(ScriptSqlStepTest, ReadsWhatTheDatabaseHoldsNotAnotherSessionsOpenChanges) {
    sql::Session& module = db_.hostSession();
    module.startTransaction();
    module.execute("INSERT INTO QUELM.CLAUSULA_IN (CHAVE) VALUES (3)");
    // The open insert is not counted, so the step reads 0 until the commit, then 1.
    EXPECT_EQ(failureOf("sql SELECT COUNT(*) FROM QUELM.CLAUSULA_IN\nsql row 1 0\n"), "");
    module.commit();
    EXPECT_EQ(failureOf("sql SELECT COUNT(*) FROM QUELM.CLAUSULA_IN\nsql row 1 1\n"), "");
}

TEST_F(ScriptSqlStepTest, RunsAsTheSessionsUserAndCompany) {
    // Both values differ from the fixture's QUELM and 1, so settings taken from there would fail
    // the row check.
    ScriptSqlStep other(db_.database(), HostSessionSettings{"VENDAS", 3});
    ui::ScriptDriver driver(out_, log_);
    other.addTo(driver);
    EXPECT_NO_THROW(driver.runText("sql SELECT USER, QUELM.PKG_QUELM.GET_EMPRESA FROM DUAL\nsql row 1 VENDAS | 3\n"));
}

}  // namespace
}  // namespace quelm::host
