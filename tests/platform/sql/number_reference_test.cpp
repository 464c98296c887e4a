// NUMBER results against an independent reference: Python 3's decimal
// module (38 digits, half away from zero) works out the cases that
// decimal_reference.py draws from a fixed seed - operands of 1 to 38
// digits with their first digit from 10^-40 to 10^90, both signs, and
// values next to 2^63, 2^64, 2^127 and 10^38 - and the layer runs them, a
// few statements for all of them, each result compared as the text TO_CHAR
// gives it. The script leaves out, and says why, the cases where Oracle's
// own result is not fixed: exact results of 39 or 40 digits (NUMBER keeps
// 38 to 40 as its base-100 digits fall), roundings on a knife edge, AVG of
// a sum past 38 digits, MOD of a whole quotient past 38 digits, results at
// the ends of the range and values a column refuses. A second set, drawn
// by the same script, has texts meet numbers and dates: compared, in
// DECODE, GREATEST and LEAST, read by TO_NUMBER with a model, and
// MONTHS_BETWEEN of two moments.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/exceptions.h"
#include "platform/sql/database.h"
#include "support/command_output.h"
#include "support/comparison_letters.h"
#include "support/scratch_folder.h"

namespace quelm::sql::testing {
namespace {

constexpr int kSeed = 90;
constexpr int kCases = 4000;
// Each operation is drawn some 250 times in 4000 cases.
constexpr int kFewestCasesOfAnOperation = 150;
// Each conversion is drawn some 250 times in 1500 cases.
constexpr int kConversionCases = 1500;

struct Case {
    int id = 0;
    std::string op, a, b, n, expected;
};

// The cases of the numbers' set, or with set "conversions" those of texts
// meeting numbers and dates (their fields T, B, X in a, b, n).
std::vector<Case> referenceCases(int count, const std::string& set = "") {
    const std::string script = std::string(QUELM_SOURCE_DIR) + "/tests/platform/sql/decimal_reference.py";
    std::istringstream lines(testing_support::commandOutput("/usr/bin/python3 " + script + " " +
                                                            std::to_string(kSeed) + " " + std::to_string(count) +
                                                            (set.empty() ? "" : " " + set)));
    std::vector<Case> cases;
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> fields;
        std::istringstream parts(line);
        for (std::string field; std::getline(parts, field, '\t');) fields.push_back(field);
        fields.resize(6);
        cases.push_back(Case{std::stoi(fields[0]), fields[1], fields[2], fields[3], fields[4], fields[5]});
    }
    return cases;
}

class NumberReference : public ::testing::Test {
protected:
    NumberReference() : database_(Database::open(folder_.file("cases.db"))), session_(database_->openSession()) {}

    // The first two columns of every row: case number and text.
    std::map<int, std::string> texts(const std::string& sql) {
        auto st = session_->prepare(sql);
        st->execute();
        std::map<int, std::string> out;
        while (st->next()) out[st->value(0).toInt()] = st->value(1).toString();
        return out;
    }

    // Every case's result as the reference gives it, and every one of the
    // operations drawn often enough.
    static void expectAgreement(const std::vector<Case>& cases, const std::map<int, std::string>& got,
                                size_t operations) {
        std::map<std::string, int> compared;
        int differing = 0;
        for (const Case& c : cases) {
            ++compared[c.op];
            const auto found = got.find(c.id);
            const std::string text = found == got.end() ? "<no row>" : found->second;
            if (text == c.expected) continue;
            // The first few in full; then only how many.
            if (++differing <= 20)
                ADD_FAILURE() << "case " << c.id << ": " << c.op << " a=" << c.a << " b=" << c.b << " n=" << c.n
                              << "\n  layer:  " << text << "\n  python: " << c.expected;
        }
        EXPECT_EQ(differing, 0) << "of " << cases.size() << " cases";
        for (const auto& [op, count] : compared) EXPECT_GE(count, kFewestCasesOfAnOperation) << op;
        EXPECT_EQ(compared.size(), operations);
    }

    testing_support::ScratchFolder folder_;
    std::shared_ptr<Database> database_;
    std::unique_ptr<Session> session_;
};

TEST_F(NumberReference, AgreesWithPythonsDecimalOnGeneratedCases) {
    const std::vector<Case> cases = referenceCases(kCases);
    ASSERT_EQ(cases.size(), static_cast<size_t>(kCases)) << "decimal_reference.py did not run under /usr/bin/python3";

    session_->execute("CREATE TABLE QUELM.NUMBER_CASE (ID NUMBER(10), OP VARCHAR2(12), A NUMBER, B NUMBER, N NUMBER(5))");
    session_->execute("CREATE TABLE QUELM.STORED_CASE (ID NUMBER(10), INTEGER_ INTEGER, NUMBER38 NUMBER(38), "
                      "NUMBER15_5 NUMBER(15,5), NUMBER7_M2 NUMBER(7,-2), NUMBER18_8 NUMBER(18,8))");
    session_->startTransaction();
    auto insert = session_->prepare("INSERT INTO QUELM.NUMBER_CASE (ID, OP, A, B, N) VALUES (:ID, :OP, :A, :B, :N)");
    for (const Case& c : cases) {
        insert->bind("ID", c.id);
        insert->bind("OP", c.op);
        insert->bind("A", Variant::decimal(c.a));
        insert->bind("B", c.b.empty() ? Variant::null() : Variant::decimal(c.b));
        insert->bind("N", c.n.empty() ? Variant::null() : Variant(std::stoi(c.n)));
        insert->execute();
    }
    for (const char* column : {"INTEGER", "NUMBER38", "NUMBER15_5", "NUMBER7_M2", "NUMBER18_8"}) {
        const std::string name = std::string(column) == "INTEGER" ? "INTEGER_" : column;
        session_->execute("INSERT INTO QUELM.STORED_CASE (ID, " + name + ") SELECT ID, A FROM QUELM.NUMBER_CASE "
                          "WHERE OP = '" + column + "'");
    }
    session_->commit();

    std::map<int, std::string> got = texts(
        "SELECT ID, CASE OP WHEN 'ADD' THEN TO_CHAR(A + B) WHEN 'SUB' THEN TO_CHAR(A - B) "
        "WHEN 'MUL' THEN TO_CHAR(A * B) WHEN 'DIV' THEN TO_CHAR(A / B) WHEN 'MOD' THEN TO_CHAR(MOD(A, B)) "
        "WHEN 'POWER' THEN TO_CHAR(POWER(A, N)) WHEN 'ROUND' THEN TO_CHAR(ROUND(A, N)) "
        "WHEN 'TRUNC' THEN TO_CHAR(TRUNC(A, N)) WHEN 'COMPARE' THEN " + testing_support::comparisonLetters("A", "B") +
        " END FROM QUELM.NUMBER_CASE WHERE OP IN ('ADD', 'SUB', 'MUL', 'DIV', 'MOD', 'POWER', 'ROUND', 'TRUNC', "
        "'COMPARE')");
    for (auto& [id, text] : texts("SELECT ID, TO_CHAR(AVG(X)) FROM (SELECT ID, A X FROM QUELM.NUMBER_CASE "
                                  "WHERE OP = 'AVG' UNION ALL SELECT ID, B FROM QUELM.NUMBER_CASE WHERE OP = 'AVG') "
                                  "GROUP BY ID"))
        got[id] = text;
    for (auto& [id, text] : texts("SELECT ID, TO_CHAR(COALESCE(NUMBER38, NUMBER15_5, NUMBER7_M2, NUMBER18_8)) "
                                  "FROM QUELM.STORED_CASE WHERE INTEGER_ IS NULL"))
        got[id] = text;
    // A whole column's value, and it compared with a number next to it.
    for (auto& [id, text] :
         texts("SELECT S.ID, TO_CHAR(S.INTEGER_) || ' ' || " + testing_support::comparisonLetters("S.INTEGER_", "C.B") +
               " FROM QUELM.STORED_CASE S, QUELM.NUMBER_CASE C WHERE C.ID = S.ID AND S.INTEGER_ IS NOT NULL"))
        got[id] = text;
    // Literals, one held as a double and one of more digits, a select list of them at a time.
    std::vector<const Case*> literals;
    for (const Case& c : cases)
        if (c.op == "LITERALS") literals.push_back(&c);
    for (size_t first = 0; first < literals.size(); first += 100) {
        std::string sql = "SELECT ";
        const size_t end = std::min(literals.size(), first + 100);
        for (size_t i = first; i < end; ++i)
            sql += (i > first ? ", " : "") + testing_support::comparisonLetters(literals[i]->a, literals[i]->b);
        auto st = session_->prepare(sql + " FROM DUAL");
        st->execute();
        ASSERT_TRUE(st->next());
        for (size_t i = first; i < end; ++i) got[literals[i]->id] = st->value(static_cast<int>(i - first)).toString();
    }

    expectAgreement(cases, got, 16);
}

TEST_F(NumberReference, AgreesWithPythonOnGeneratedConversionsOfTextsToNumbersAndDates) {
    const std::vector<Case> cases = referenceCases(kConversionCases, "conversions");
    ASSERT_EQ(cases.size(), static_cast<size_t>(kConversionCases))
        << "decimal_reference.py did not run under /usr/bin/python3";

    session_->execute("CREATE TABLE QUELM.CONVERSION_CASE (ID NUMBER(10), OP VARCHAR2(16), T VARCHAR2(60), "
                      "B NUMBER, X VARCHAR2(60), D DATE)");
    session_->startTransaction();
    auto insert = session_->prepare("INSERT INTO QUELM.CONVERSION_CASE (ID, OP, T, B, X) VALUES (:ID, :OP, :T, :B, :X)");
    for (const Case& c : cases) {
        insert->bind("ID", c.id);
        insert->bind("OP", c.op);
        insert->bind("T", c.a);
        insert->bind("B", c.b.empty() ? Variant::null() : Variant::decimal(c.b));
        insert->bind("X", c.n.empty() ? Variant::null() : Variant(c.n));
        insert->execute();
    }
    session_->execute("UPDATE QUELM.CONVERSION_CASE SET D = TO_DATE(X, 'DD/MM/YYYY HH24:MI:SS') "
                      "WHERE OP IN ('MONTHS_BETWEEN', 'DATE_COMPARE')");
    session_->commit();

    // A text column against a number column and a date column, both ways
    // round; DECODE, GREATEST and LEAST of the two.
    std::map<int, std::string> got = texts(
        "SELECT ID, CASE OP WHEN 'TEXT_COMPARE' THEN " + testing_support::comparisonLetters("T", "B") + " || ' ' || " +
        testing_support::comparisonLetters("B", "T") +
        " WHEN 'DECODE' THEN DECODE(T, B, 'Y', 'N') || DECODE(B, T, 'Y', 'N') "
        "WHEN 'GREATEST' THEN GREATEST(T, B) || ' ' || TO_CHAR(LEAST(B, T)) "
        "WHEN 'MONTHS_BETWEEN' THEN TO_CHAR(MONTHS_BETWEEN(D, TO_DATE(T, 'DD/MM/YYYY HH24:MI:SS'))) "
        "WHEN 'DATE_COMPARE' THEN " + testing_support::comparisonLetters("D", "T") + " || ' ' || " +
        testing_support::comparisonLetters("T", "D") +
        " END FROM QUELM.CONVERSION_CASE WHERE OP <> 'TO_NUMBER'");
    // A text the model has no places for fails its statement: one at a time.
    auto toNumber = session_->prepare("SELECT TO_CHAR(TO_NUMBER(T, X)) FROM QUELM.CONVERSION_CASE WHERE ID = :ID");
    for (const Case& c : cases) {
        if (c.op != "TO_NUMBER") continue;
        toNumber->bind("ID", c.id);
        try {
            toNumber->execute();
            got[c.id] = toNumber->next() ? toNumber->value(0).toString() : "<no row>";
        } catch (const EDatabaseError& e) {
            got[c.id] = "ORA-" + std::string(e.code() < 10000 ? "0" : "") + std::to_string(e.code());
        }
    }
    expectAgreement(cases, got, 6);
}

}  // namespace
}  // namespace quelm::sql::testing
