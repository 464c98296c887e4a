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
// the ends of the range and values a column refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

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

struct Case {
    int id = 0;
    std::string op, a, b, n, expected;
};

std::vector<Case> referenceCases() {
    const std::string script = std::string(QUELM_SOURCE_DIR) + "/tests/platform/sql/decimal_reference.py";
    std::istringstream lines(testing_support::commandOutput("/usr/bin/python3 " + script + " " +
                                                            std::to_string(kSeed) + " " + std::to_string(kCases)));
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

    testing_support::ScratchFolder folder_;
    std::shared_ptr<Database> database_;
    std::unique_ptr<Session> session_;
};

TEST_F(NumberReference, AgreesWithPythonsDecimalOnGeneratedCases) {
    const std::vector<Case> cases = referenceCases();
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
    EXPECT_EQ(compared.size(), 16u);
}

}  // namespace
}  // namespace quelm::sql::testing
