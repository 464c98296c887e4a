// Behaviours of Oracle that the translation must keep, checked against
// Oracle's documented answers: the errors of foreign keys, quoted names,
// top-N queries over an ordered inline view, CONCAT, ROUND(date, 'Q'),
// TO_DATE with a date language, NEXTVAL once per row.
#include "platform/core/exceptions.h"
#include "sql_fixture.h"

namespace quelm::sql::testing {
namespace {

// Checks single Oracle rules by running statements and comparing their rows or error numbers with
// fixed answers. Successful queries go through text and value, while statements expected to fail
// go through errorOf, which turns the exception into a number and keeps its message in
// lastMessage_ for a closer look. The tests that need tables or sequences create their own, and
// within a test the order matters, since later checks build on rows and sequence values left by
// earlier ones.
class OracleFidelity : public SqlTest {
protected:
    // The Oracle error number a statement raises (0 when it succeeds); a
    // query's rows are read.
    int errorOf(const std::string& sql) {
        try {
            // DML and blocks go through the same call as queries. Reading the rows matters for a
            // query whose error appears only while it is fetched.
            rows(sql);
            return 0;
        } catch (const EDatabaseError& e) {
            // The message is stored before the code is returned, so a test can inspect it right
            // after the comparison. A success leaves the previous message in place, so it is
            // meaningful only after a nonzero result.
            lastMessage_ = e.what();
            return e.code();
        }
    }
    // Holds the text of the latest failure seen by errorOf.
    std::string lastMessage_;
};

TEST_F(OracleFidelity, AForeignKeyTellsAMissingParentFromAChildRecord) {
    exec("CREATE TABLE QUELM.PAI (ID NUMBER(10) PRIMARY KEY)");
    exec("CREATE TABLE QUELM.FILHO (ID NUMBER(10) PRIMARY KEY, ID_PAI NUMBER(10) REFERENCES QUELM.PAI (ID))");
    exec("INSERT INTO QUELM.PAI (ID) VALUES (1)");
    exec("INSERT INTO QUELM.FILHO (ID, ID_PAI) VALUES (10, 1)");

    // Row 10 of FILHO still points to parent 1, so removing the parent must report a child record,
    // also in the short form and inside a block.
    EXPECT_EQ(errorOf("DELETE FROM QUELM.PAI WHERE ID = 1"), 2292);
    EXPECT_NE(lastMessage_.find("ORA-02292: integrity constraint violated - child record found"), std::string::npos)
        << lastMessage_;
    EXPECT_EQ(errorOf("DELETE QUELM.PAI"), 2292);  // without FROM, as the module writes it
    EXPECT_EQ(errorOf("BEGIN DELETE FROM QUELM.PAI WHERE ID = 1; END;"), 2292);
    // Parent 2 does not exist, so the same constraint now fails from the child's side and needs
    // the other number. The UPDATE to 3 further down is the same case for an existing child.
    EXPECT_EQ(errorOf("INSERT INTO QUELM.FILHO (ID, ID_PAI) VALUES (11, 2)"), 2291);
    EXPECT_NE(lastMessage_.find("ORA-02291: integrity constraint violated - parent key not found"), std::string::npos)
        << lastMessage_;
    EXPECT_EQ(errorOf("UPDATE QUELM.FILHO SET ID_PAI = 3"), 2291);
    // The three refused deletes must have left the parent row where it was.
    EXPECT_EQ(value("SELECT COUNT(*) FROM QUELM.PAI").toInt64(), 1);

    exec("DELETE FROM QUELM.FILHO");
    // With the child row gone the identical DELETE succeeds, so the earlier errors came from the
    // reference and not from the statement.
    EXPECT_EQ(errorOf("DELETE FROM QUELM.PAI WHERE ID = 1"), 0);
}


TEST_F(OracleFidelity, AQuotedNameKeepsItsCase) {
    exec("CREATE TABLE QUELM.BAR_A (X NUMBER)");
    exec("INSERT INTO QUELM.BAR_A (X) VALUES (1)");
    // An unquoted name is folded to upper case when the table is created, so the quoted upper-case
    // form finds it, while "bar_a" and "Bar_A" name tables that do not exist.
    EXPECT_EQ(value("SELECT COUNT(*) FROM QUELM.\"BAR_A\"").toInt64(), 1);
    EXPECT_EQ(value("SELECT COUNT(*) FROM quelm.bar_a").toInt64(), 1);
    EXPECT_EQ(errorOf("SELECT COUNT(*) FROM quelm.\"bar_a\""), 942);
    EXPECT_EQ(errorOf("INSERT INTO \"QUELM\".\"Bar_A\" (X) VALUES (2)"), 942);
}

// select ... from (select ... order by x desc) where rownum <= n: the first
// n rows of the inner order, with or without an outer ORDER BY.
TEST_F(OracleFidelity, ATopNQueryKeepsTheInnerOrder) {
    exec("CREATE TABLE QUELM.VENDA (ID NUMBER(4), VALOR NUMBER(12,2))");
    // By falling value the ids run 2, 6, 4, 5, 1, 7, 3, an order that neither the ids nor the
    // inserts would give by chance.
    const int values[][2] = {{1, 50}, {2, 900}, {3, 10}, {4, 700}, {5, 300}, {6, 800}, {7, 20}};
    for (const auto& v : values)
        exec("INSERT INTO QUELM.VENDA (ID, VALOR) VALUES (:ID, :VALOR)", {{"ID", Variant(v[0])}, {"VALOR", Variant(v[1])}});
    EXPECT_EQ(text("SELECT ID FROM (SELECT ID, VALOR FROM QUELM.VENDA ORDER BY VALOR DESC) WHERE ROWNUM <= 3"),
              "2;6;4");
    // The outer ORDER BY sorts the three chosen rows only. Had it been applied before the limit,
    // the answer would be 1;2;3.
    EXPECT_EQ(text("SELECT ID FROM (SELECT ID, VALOR FROM QUELM.VENDA ORDER BY VALOR DESC) WHERE ROWNUM <= 3 "
                   "ORDER BY ID"),
              "2;4;6");
    // ROWNUM counts along the inner order, here by rising value: id 3 with 10 is first and id 7
    // with 20 second, and < 3 stops there.
    EXPECT_EQ(text("SELECT V.ID, ROWNUM FROM (SELECT ID FROM QUELM.VENDA ORDER BY VALOR) V WHERE ROWNUM < 3"),
              "3|1;7|2");
}

TEST_F(OracleFidelity, ConcatJoinsTwoTextsAndSkipsANull) {
    // A null counts as empty text next to a real one, but two nulls give null. Numbers are turned
    // into text first, so 12 and 5 give 125 and not a sum.
    const struct {
        const char* expression;
        const char* oracle;
    } cases[] = {
        {"CONCAT('Hartstein', '''s job category is ')", "Hartstein's job category is "},
        {"CONCAT(CONCAT('Hartstein', '''s job category is '), 'MK_MAN')", "Hartstein's job category is MK_MAN"},
        {"CONCAT('A', NULL)", "A"},
        {"CONCAT(NULL, 'B')", "B"},
        {"CONCAT(NULL, NULL)", "<null>"},
        {"CONCAT(12, 5)", "125"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(show(value(std::string("SELECT ") + c.expression + " FROM DUAL")), c.oracle) << c.expression;
    // Oracle's CONCAT takes exactly two arguments, so a third one is an error and is not joined
    // on.
    EXPECT_EQ(errorOf("SELECT CONCAT('A', 'B', 'C') FROM DUAL"), 909);
}

TEST_F(OracleFidelity, RoundingADateToItsQuarter) {
    // Rounding turns up on the 16th of the quarter's second month: 15 February goes back to 1
    // January, 16 February on to 1 April. In the last quarter the step up crosses into the next
    // year, so 16 November 2026 gives 1 January 2027.
    const struct {
        const char* moment;
        const char* oracle;
    } cases[] = {
        {"15/02/2026 00:00", "01/01/2026"}, {"16/02/2026 00:00", "01/04/2026"}, {"01/01/2026 00:00", "01/01/2026"},
        {"31/03/2026 23:00", "01/04/2026"}, {"15/11/2026 00:00", "01/10/2026"}, {"16/11/2026 10:00", "01/01/2027"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(value("SELECT TO_CHAR(ROUND(TO_DATE(:D, 'DD/MM/YYYY HH24:MI'), 'Q'), 'DD/MM/YYYY') FROM DUAL",
                        {{"D", Variant(c.moment)}})
                      .toString(),
                  c.oracle)
            << c.moment;
    }
    // TRUNC goes back to the start of the quarter for the same 16 November that ROUND moves
    // forward.
    EXPECT_EQ(value("SELECT TO_CHAR(TRUNC(TO_DATE('16/11/2026', 'DD/MM/YYYY'), 'Q'), 'DD/MM/YYYY') FROM DUAL")
                  .toString(),
              "01/10/2026");
}

TEST_F(OracleFidelity, ToDateReadsTheNamesOfTheLanguageGiven) {
    EXPECT_EQ(value("SELECT TO_CHAR(TO_DATE('15-FEB-2026', 'DD-MON-YYYY', 'NLS_DATE_LANGUAGE = AMERICAN'), "
                    "'DD/MM/YYYY') FROM DUAL")
                  .toString(),
              "15/02/2026");
    // The language name contains a blank and so stands in quotes inside the parameter; those
    // quotes are doubled because the parameter is itself an SQL literal. FEV is the Portuguese
    // short form where the American case has FEB.
    EXPECT_EQ(value("SELECT TO_CHAR(TO_DATE('15-FEV-2026', 'DD-MON-YYYY', "
                    "'NLS_DATE_LANGUAGE = ''BRAZILIAN PORTUGUESE'''), 'DD/MM/YYYY') FROM DUAL")
                  .toString(),
              "15/02/2026");
    EXPECT_EQ(value("SELECT TO_CHAR(TO_DATE('15-JANUARY-2026', 'DD-MONTH-YYYY', 'NLS_DATE_LANGUAGE = AMERICAN'), "
                    "'DD/MM/YYYY') FROM DUAL")
                  .toString(),
              "15/01/2026");
    // A value that names no language must be an error and must not fall back to a default
    // language.
    EXPECT_EQ(errorOf("SELECT TO_DATE('15-FEB-2026', 'DD-MON-YYYY', 'NLS_DATE_LANGUAGE = 42') FROM DUAL"), 12702);
}


// NEXTVAL moves once per row however often the row names it.
TEST_F(OracleFidelity, ASequenceMovesOncePerRow) {
    exec("CREATE SEQUENCE QUELM.SQ_NOTA START WITH 1 INCREMENT BY 1");
    EXPECT_EQ(text("SELECT QUELM.SQ_NOTA.NEXTVAL, QUELM.SQ_NOTA.NEXTVAL FROM DUAL"), "1|1");
    // The second column works with the value already drawn for this row: 2 + 100 gives 102, not
    // 103.
    EXPECT_EQ(text("SELECT QUELM.SQ_NOTA.NEXTVAL A, QUELM.SQ_NOTA.NEXTVAL + 100 B FROM DUAL"), "2|102");
    exec("CREATE TABLE QUELM.NOTA (ID NUMBER(10), COPIA NUMBER(10), ORIGEM NUMBER(4))");
    exec("CREATE TABLE QUELM.ORIGEM (ID NUMBER(4))");
    for (int i = 1; i <= 3; ++i) exec("INSERT INTO QUELM.ORIGEM (ID) VALUES (:ID)", {{"ID", Variant(i)}});
    // The two queries above used up 1 and 2, so the three source rows receive 3, 4 and 5, each the
    // same in ID and COPIA.
    exec("INSERT INTO QUELM.NOTA (ID, COPIA, ORIGEM) "
         "SELECT QUELM.SQ_NOTA.NEXTVAL, QUELM.SQ_NOTA.NEXTVAL, ID FROM QUELM.ORIGEM");
    EXPECT_EQ(text("SELECT ID, COPIA FROM QUELM.NOTA ORDER BY ID"), "3|3;4|4;5|5");
    // The once-per-row rule has to hold for a VALUES list as well as for a select: both columns
    // get 6.
    exec("INSERT INTO QUELM.NOTA (ID, COPIA, ORIGEM) VALUES (QUELM.SQ_NOTA.NEXTVAL, QUELM.SQ_NOTA.NEXTVAL, 9)");
    EXPECT_EQ(text("SELECT ID, COPIA FROM QUELM.NOTA WHERE ORIGEM = 9"), "6|6");
    // CURRVAL repeats the last value without moving the sequence, which is why the next NEXTVAL is
    // 7.
    EXPECT_EQ(text("SELECT QUELM.SQ_NOTA.CURRVAL FROM DUAL"), "6");
    EXPECT_EQ(text("SELECT QUELM.SQ_NOTA.NEXTVAL FROM DUAL"), "7");
}

}  // namespace
}  // namespace quelm::sql::testing
