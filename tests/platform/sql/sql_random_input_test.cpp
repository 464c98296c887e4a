// Bounded random inputs over the lexer, parser and translator: mutations of
// the corpus texts never crash or raise anything but an Oracle-style error,
// and generated valid queries always translate into SQL the file runs.
// QUELM_SQL_RANDOM_SEED picks another seed; QUELM_SQL_RANDOM_ROUNDS scales it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "platform/core/exceptions.h"
#include "sql_fixture.h"

namespace quelm::sql::testing {
namespace {

unsigned seedFromEnvironment() {
    const char* s = std::getenv("QUELM_SQL_RANDOM_SEED");
    return s ? static_cast<unsigned>(std::strtoul(s, nullptr, 10)) : 20260314u;
}

int roundsFromEnvironment(int base) {
    const char* s = std::getenv("QUELM_SQL_RANDOM_ROUNDS");
    return s ? std::max(1, std::atoi(s)) : base;
}

std::vector<std::string> corpusTexts() {
    std::vector<std::string> out;
    auto dir = std::filesystem::path(QUELM_SOURCE_DIR) / "tests/platform/sql/corpus";
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        if (e.path().extension() != ".sql" || e.path().filename() == "schema.sql") continue;
        std::ifstream in(e.path(), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        out.push_back(s.str());
    }
    std::sort(out.begin(), out.end());
    return out;
}

const char* const kVocabulary[] = {
    "SELECT", "FROM", "WHERE", "(", ")", ",", ".", "(+)", "'", "\"", ":x", ":1", "||", "+", "-", "*", "/", "=",
    "<>", "AND", "OR", "NOT", "NULL", "DECODE(", "NVL(", "ROWNUM", "SYSDATE", "DUAL", "UNION", "MINUS", "BEGIN",
    "END;", "LOOP", "FOR", "IN", "IS", "LIKE", "ESCAPE", "BETWEEN", "CASE", "WHEN", "THEN", "ELSE", "OVER(",
    "PARTITION BY", "ORDER BY", "GROUP BY", "1", "1.5", "'x'", "''", "/*", "*/", "--", "\n", ";", "NEXTVAL",
    "QUELM.", "\xc3\xa7", "\xff", "DATE '2026-01-01'", "TO_CHAR(", "EXISTS (SELECT 1 FROM DUAL)", ":=",
};

std::string mutate(const std::string& text, std::mt19937& rng) {
    std::string s = text;
    int steps = 1 + static_cast<int>(rng() % 4);
    for (int k = 0; k < steps; ++k) {
        size_t n = s.size();
        size_t at = n ? rng() % (n + 1) : 0;
        switch (rng() % 6) {
            case 0:  // delete a span
                if (n) s.erase(at % n, 1 + rng() % 12);
                break;
            case 1:  // insert a word of the vocabulary
                s.insert(at, std::string(" ") + kVocabulary[rng() % std::size(kVocabulary)] + " ");
                break;
            case 2:  // duplicate a span
                if (n) {
                    size_t from = rng() % n;
                    s.insert(at, s.substr(from, 1 + rng() % 20));
                }
                break;
            case 3:  // a random byte
                s.insert(s.begin() + static_cast<long>(at), static_cast<char>(rng() % 256));
                break;
            case 4:  // truncate
                s.resize(at);
                break;
            case 5:  // deep nesting
                s.insert(at, std::string(1 + rng() % 150, '('));
                break;
        }
    }
    return s;
}

class RandomInputTest : public SqlTest {
protected:
    RandomInputTest() {
        exec("CREATE TABLE QUELM_FIS.EMPRESA (CODIGO_EMPRESA NUMBER(4), RAZAO_SOCIAL VARCHAR2(60), UF CHAR(2),"
             " SIF NUMBER(6), DATA_CADASTRO DATE)");
        exec("CREATE TABLE QUELM_VEN.PEDIDO (SEQUENCIAL_PEDIDO NUMBER(10), CODIGO_EMPRESA NUMBER(4),"
             " VALOR NUMBER(12,2), OBS VARCHAR2(100), DATA_EMISSAO DATE)");
        exec("insert into quelm_fis.empresa values (1, 'Alfa', 'SP', 12, DATE '2026-01-10')");
        exec("insert into quelm_fis.empresa values (2, 'Beta Ção', null, null, null)");
        exec("insert into quelm_ven.pedido values (10, 1, 10.25, 'a_b', DATE '2026-03-14')");
        exec("insert into quelm_ven.pedido values (11, 2, null, null, null)");
        exec("insert into quelm_ven.pedido values (12, 1, -3.5, 'Ação', DATE '2025-12-31')");
    }
};

TEST_F(RandomInputTest, MutatedTextsRaiseOnlyOracleErrors) {
    std::vector<std::string> seeds = corpusTexts();
    ASSERT_FALSE(seeds.empty());
    std::mt19937 rng(seedFromEnvironment());
    int rounds = roundsFromEnvironment(3000);
    int accepted = 0;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < rounds; ++i) {
        std::string text = mutate(seeds[rng() % seeds.size()], rng);
        try {
            session_->prepare(text);
            ++accepted;
        } catch (const EDatabaseError& e) {
            ASSERT_EQ(std::string(e.what()).rfind("ORA-", 0), 0u) << text << "\n" << e.what();
        } catch (const std::exception& e) {
            FAIL() << "not an Oracle-style error for:\n" << text << "\n" << e.what();
        }
    }
    EXPECT_GT(accepted, 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
}

// Generates valid Oracle queries over the two tables above.
class QueryGenerator {
public:
    explicit QueryGenerator(std::mt19937& rng) : rng_(rng) {}

    std::string query() {
        bool join = pick(2) == 0;
        std::string from = join ? "quelm_fis.empresa e, quelm_ven.pedido p" : "quelm_ven.pedido p";
        join_ = join;
        int items = 1 + pick(4);
        std::string sql = "select ";
        for (int i = 0; i < items; ++i) {
            int kind = pick(3);
            std::string e = kind == 0 ? num(3) : kind == 1 ? text(3) : date(3);
            sql += (i ? ", " : "") + e + " c" + std::to_string(i);
        }
        sql += " from " + from;
        std::string where;
        if (join) where = pick(2) ? "e.codigo_empresa = p.codigo_empresa(+)" : "p.codigo_empresa(+) = e.codigo_empresa";
        if (pick(2)) where += (where.empty() ? "" : " and ") + cond(3);
        if (pick(4) == 0) where += (where.empty() ? "" : " and ") + std::string("rownum <= ") + std::to_string(1 + pick(3));
        if (!where.empty()) sql += " where " + where;
        if (pick(3) == 0) sql += " order by 1";
        return sql;
    }

private:
    std::mt19937& rng_;
    bool join_ = false;

    int pick(int n) { return static_cast<int>(rng_() % n); }

    std::string numColumn() {
        const char* p[] = {"p.sequencial_pedido", "p.valor", "p.codigo_empresa"};
        const char* e[] = {"e.codigo_empresa", "e.sif"};
        return join_ && pick(2) ? e[pick(2)] : p[pick(3)];
    }
    std::string textColumn() { return join_ && pick(2) ? (pick(2) ? "e.razao_social" : "e.uf") : "p.obs"; }
    std::string dateColumn() { return join_ && pick(2) ? "e.data_cadastro" : "p.data_emissao"; }

    std::string num(int depth) {
        if (depth == 0) return pick(2) ? numColumn() : std::to_string(pick(100)) + (pick(2) ? ".5" : "");
        switch (pick(14)) {
            case 0: return "(" + num(depth - 1) + " + " + num(depth - 1) + ")";
            case 1: return "(" + num(depth - 1) + " * " + num(depth - 1) + ")";
            case 2: return "(" + num(depth - 1) + " / " + std::to_string(1 + pick(9)) + ")";
            case 3: return "nvl(" + num(depth - 1) + ", " + num(depth - 1) + ")";
            case 4: return "round(" + num(depth - 1) + ", " + std::to_string(pick(3)) + ")";
            case 5: return "trunc(" + num(depth - 1) + ")";
            case 6: return "mod(" + num(depth - 1) + ", " + std::to_string(1 + pick(5)) + ")";
            case 7: return "length(" + text(depth - 1) + ")";
            case 8: return "instr(" + text(depth - 1) + ", 'a')";
            case 9: return "decode(" + num(depth - 1) + ", 1, " + num(depth - 1) + ", " + num(depth - 1) + ")";
            case 10: return "case when " + cond(depth - 1) + " then " + num(depth - 1) + " else 0 end";
            case 11: return "greatest(" + num(depth - 1) + ", " + num(depth - 1) + ")";
            case 12: return "(select max(x.valor) from quelm_ven.pedido x where x.codigo_empresa = p.codigo_empresa)";
            default: return "ceil(" + num(depth - 1) + ")";
        }
    }

    std::string text(int depth) {
        if (depth == 0) return pick(2) ? textColumn() : "'t" + std::to_string(pick(9)) + "'";
        switch (pick(12)) {
            case 0: return text(depth - 1) + " || " + text(depth - 1);
            case 1: return "substr(" + text(depth - 1) + ", " + std::to_string(pick(5) - 2) + ", 2)";
            case 2: return "lpad(" + text(depth - 1) + ", " + std::to_string(1 + pick(6)) + ", '*')";
            case 3: return "upper(" + text(depth - 1) + ")";
            case 4: return "trim(" + text(depth - 1) + ")";
            case 5: return "replace(" + text(depth - 1) + ", 'a', 'b')";
            case 6: return "nvl(" + text(depth - 1) + ", 'x')";
            case 7: return "to_char(" + num(depth - 1) + ")";
            case 8: return "to_char(" + num(depth - 1) + ", 'FM999G990D00')";
            case 9: return "to_char(" + date(depth - 1) + ", 'DD/MM/YYYY HH24:MI')";
            case 10: return "decode(" + text(depth - 1) + ", null, '-', " + text(depth - 1) + ")";
            default: return "rpad(" + text(depth - 1) + ", 3)";
        }
    }

    std::string date(int depth) {
        if (depth == 0) return pick(2) ? dateColumn() : "sysdate";
        switch (pick(5)) {
            case 0: return "trunc(" + date(depth - 1) + ")";
            case 1: return "(" + date(depth - 1) + " + " + std::to_string(pick(40)) + ")";
            case 2: return "add_months(" + date(depth - 1) + ", " + std::to_string(pick(13)) + ")";
            case 3: return "nvl(" + date(depth - 1) + ", sysdate)";
            default: return "to_date('0" + std::to_string(1 + pick(9)) + "/02/2026', 'DD/MM/YYYY')";
        }
    }

    std::string cond(int depth) {
        switch (pick(depth > 0 ? 8 : 5)) {
            case 0: return num(0) + " > " + num(0);
            case 1: return text(0) + " like 'A%'";
            case 2: return numColumn() + " is null";
            case 3: return num(0) + " between 1 and 20";
            case 4: return numColumn() + " in (1, 2, 10)";
            case 5: return "(" + cond(depth - 1) + " or " + cond(depth - 1) + ")";
            case 6: return "not " + cond(depth - 1);
            default: return "exists (select 1 from quelm_fis.empresa z where z.codigo_empresa = p.codigo_empresa)";
        }
    }
};

TEST_F(RandomInputTest, GeneratedQueriesTranslateAndRun) {
    std::mt19937 rng(seedFromEnvironment());
    QueryGenerator gen(rng);
    int rounds = roundsFromEnvironment(3000) / 6;
    for (int i = 0; i < rounds; ++i) {
        std::string sql = gen.query();
        try {
            rows(sql);
        } catch (const std::exception& e) {
            FAIL() << sql << "\n" << e.what();
        }
    }
}

}  // namespace
}  // namespace quelm::sql::testing
