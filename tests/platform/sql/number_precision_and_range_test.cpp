// NUMBER and CHR as Oracle keeps them, on the host's schema: an exchange-rate
// column (NUMBER(18,8)) keeps every value it admits to its last digit,
// written from a literal or a bound value, read back, compared, sorted,
// summed and averaged, and refuses one past its precision; a number at or
// beyond 1E126 is a numeric overflow where it is made, and nothing is
// written; CHR(0) is a character like any other. Results are Oracle's:
// quotients and averages to 38 significant digits, whole results beyond 64
// bits exact, POWER with a whole exponent exact, format models on the
// decimal; a REAL an older file holds stands for one decimal everywhere, and
// an INTEGER column keeps whole numbers. To the last digit: comparisons
// across the forms, whole columns past 64 bits, rounding that drops 38
// digits, MOD, AVG, POWER and negative scales.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <charconv>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/database_file.h"
#include "host/schema.h"
#include "platform/core/exceptions.h"
#include "platform/sql/database.h"
#include "support/comparison_letters.h"
#include "support/scratch_folder.h"
#include "support/shared_template.h"

namespace quelm::sql::testing {
namespace {

using Params = std::map<std::string, Variant>;

// The values the rate column admits that the cases write: its largest and
// smallest, the smallest step either side of zero, and 8 decimals after 1 to
// 10 integral digits. Each with the text Oracle's TO_CHAR gives it (NLS
// decimal character ",").
struct Rate {
    const char* digits;  // plain, as Oracle prints it with '.'
    const char* toChar;
};

const std::vector<Rate> kRates = {
    {"9999999999.99999999", "9999999999,99999999"},
    {"-9999999999.99999999", "-9999999999,99999999"},
    {"0.00000001", ",00000001"},
    {"-0.00000001", "-,00000001"},
    {"1.12345678", "1,12345678"},
    {"12.12345678", "12,12345678"},
    {"123.12345678", "123,12345678"},
    {"1234.12345678", "1234,12345678"},
    {"12345.12345678", "12345,12345678"},
    {"123456.12345678", "123456,12345678"},
    {"1234567.12345678", "1234567,12345678"},
    {"12345678.12345678", "12345678,12345678"},
    {"123456789.12345678", "123456789,12345678"},
    {"1234567890.12345678", "1234567890,12345678"},
};

// The text a program types for the value (the session's decimal character).
std::string typed(const std::string& digits) {
    std::string out = digits;
    for (char& c : out)
        if (c == '.') c = ',';
    return out;
}

// A number read back, as its exact plain decimal ('.' before the decimals);
// a double as the shortest decimal that reads back as it.
std::string exact(const Variant& v) {
    if (v.isNullOrEmpty()) return "<null>";
    if (v.type() == VarType::Decimal) return std::string(v.decimalText());
    if (v.isIntegerKind()) return std::to_string(v.toInt64());
    if (v.type() != VarType::Double) return "<" + std::string(VarTypeName(v.type())) + ">";
    char buffer[64];
    char* end = std::to_chars(buffer, buffer + sizeof buffer, v.toDouble(), std::chars_format::scientific).ptr;
    // "-d.ddde-XX" written out in full.
    const std::string text(buffer, static_cast<size_t>(end - buffer));
    const size_t e = text.find('e');
    const bool negative = text[0] == '-';
    std::string digits;
    for (size_t i = negative ? 1 : 0; i < e; ++i)
        if (text[i] != '.') digits += text[i];
    const int point = std::stoi(text.substr(e + 1)) + 1;  // digits before the point
    std::string out;
    if (point <= 0) out = "0." + std::string(static_cast<size_t>(-point), '0') + digits;
    else if (point >= static_cast<int>(digits.size())) out = digits + std::string(point - digits.size(), '0');
    else out = digits.substr(0, point) + "." + digits.substr(point);
    if (out == "0") return out;
    return (negative ? "-" : "") + out;
}

class NumberPrecisionAndRange : public ::testing::Test {
protected:
    NumberPrecisionAndRange() {
        static const std::filesystem::path schema =
            testing_support::sharedTemplate("host_schema.db", [](const std::filesystem::path& path) {
                host::createDatabaseFile(path, false, [](Session& session) { host::createSchema(session); });
            });
        std::filesystem::copy_file(schema, folder_.file("host.db"));
        database_ = Database::open(folder_.file("host.db"));
        session_ = database_->openSession();
        // A rate names its index: the indexes the tests write rates of.
        session_->startTransaction();
        for (int code = 1; code <= kIndexes; ++code)
            exec("INSERT INTO QUELM_FIN.INDICE (CODIGO_INDICE, DESCRICAO) VALUES (:CODIGO, 'INDICE')",
                 {{"CODIGO", Variant(code)}});
        session_->commit();
    }
    static constexpr int kIndexes = 200;

    std::vector<std::vector<Variant>> rows(const std::string& sql, const Params& params = {}) {
        auto st = session_->prepare(sql);
        for (const auto& [name, value] : params) st->bind(name, value);
        st->execute();
        std::vector<std::vector<Variant>> out;
        while (st->next()) {
            std::vector<Variant> row;
            for (int i = 0; i < st->columnCount(); ++i) row.push_back(st->value(i));
            out.push_back(std::move(row));
        }
        return out;
    }
    Variant value(const std::string& sql, const Params& params = {}) {
        auto r = rows(sql, params);
        EXPECT_EQ(r.size(), 1u) << sql;
        return r.empty() ? Variant() : r[0][0];
    }
    // The first column of every row, exactly, as "a;b;c".
    std::string column(const std::string& sql, const Params& params = {}) {
        std::string out;
        for (const auto& row : rows(sql, params)) out += (out.empty() ? "" : ";") + exact(row[0]);
        return out;
    }
    void exec(const std::string& sql, const Params& params = {}) { session_->execute(sql, params); }
    // The Oracle error number the statement raises, 0 when it runs.
    int errorOf(const std::string& sql, const Params& params = {}) {
        try {
            rows(sql, params);
            return 0;
        } catch (const EDatabaseError& e) {
            return e.code();
        }
    }

    // A rate of index code on 01/01/2026.
    static constexpr const char* kInsertBound =
        "INSERT INTO QUELM_FIN.COTACAO_INDICE (CODIGO_INDICE, DATA, VALOR) "
        "VALUES (:CODIGO, TO_DATE('01/01/2026', 'DD/MM/YYYY'), :VALOR)";
    void insertLiteral(int code, const std::string& digits) {
        exec("INSERT INTO QUELM_FIN.COTACAO_INDICE (CODIGO_INDICE, DATA, VALOR) VALUES (" + std::to_string(code) +
             ", TO_DATE('01/01/2026', 'DD/MM/YYYY'), " + digits + ")");
    }
    void insertAllRates() {
        for (size_t i = 0; i < kRates.size(); ++i) insertLiteral(static_cast<int>(i + 1), kRates[i].digits);
    }

    // Each expression of the table selected from the row kept in
    // QUELM_FIN.COTACAO_INDICE (if any) or from DUAL, read back exactly.
    struct Expected {
        std::string expression;
        std::string oracle;
    };
    void expectValues(const std::vector<Expected>& cases, const char* from) {
        for (const Expected& c : cases)
            EXPECT_EQ(exact(value("SELECT " + c.expression + " FROM " + from)), c.oracle) << c.expression;
    }
    void expectTexts(const std::vector<Expected>& cases, const char* from) {
        for (const Expected& c : cases)
            EXPECT_EQ(value("SELECT " + c.expression + " FROM " + from).toString(), c.oracle) << c.expression;
    }

    // Each value stored into a column of the table on a row of its own (ID 1,
    // 2, ...) and read back exactly: a literal or an expression, or :V bound.
    struct Stored {
        const char* column;
        const char* value;
        Variant bound;  // Null: nothing bound
        const char* oracle;
    };
    void expectStored(const std::string& table, const std::vector<Stored>& cases) {
        int id = 0;
        for (const Stored& c : cases) {
            const std::string row = std::to_string(++id);
            const Params params = c.bound.isNull() ? Params{} : Params{{"V", c.bound}};
            const std::string trace = std::string(c.column) + " " + c.value + " " + c.bound.toString();
            EXPECT_NO_THROW(
                exec("INSERT INTO " + table + " (ID, " + c.column + ") VALUES (" + row + ", " + c.value + ")", params))
                << trace;
            EXPECT_EQ(exact(value("SELECT " + std::string(c.column) + " FROM " + table + " WHERE ID = " + row)),
                      c.oracle)
                << trace;
        }
    }

    // Runs SQL on the file straight with SQLite, bypassing the layer, as an
    // older program wrote it.
    void writeStraight(const std::string& sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(folder_.file("host.db").c_str(), &db), SQLITE_OK);
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
        sqlite3_free(error);
        sqlite3_close(db);
    }
    // The value SQL reads straight from the file.
    double readStraight(const std::string& sql) {
        sqlite3* db = nullptr;
        double v = 0;
        if (sqlite3_open(folder_.file("host.db").c_str(), &db) == SQLITE_OK) {
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
                v = sqlite3_column_double(st, 0);
            sqlite3_finalize(st);
        }
        sqlite3_close(db);
        return v;
    }

    testing_support::ScratchFolder folder_;
    std::shared_ptr<Database> database_;
    std::unique_ptr<Session> session_;
};

// Each value written three ways (a literal, the text a program binds, an
// exact decimal bound) reads back to its last digit, as a value and through
// TO_CHAR, and is found by = with a literal and with a bound value.
TEST_F(NumberPrecisionAndRange, ARateColumnKeepsEveryValueItAdmitsToItsLastDigit) {
    int code = 0;
    for (const Rate& rate : kRates) {
        SCOPED_TRACE(rate.digits);
        const int first = code + 1;
        insertLiteral(++code, rate.digits);
        exec(kInsertBound, {{"CODIGO", ++code}, {"VALOR", typed(rate.digits)}});
        exec(kInsertBound, {{"CODIGO", ++code}, {"VALOR", Variant::decimal(rate.digits)}});
        const Params range = {{"DE", first}, {"ATE", code}};
        EXPECT_EQ(column("SELECT VALOR FROM QUELM_FIN.COTACAO_INDICE WHERE CODIGO_INDICE BETWEEN :DE AND :ATE "
                         "ORDER BY CODIGO_INDICE",
                         range),
                  std::string(rate.digits) + ";" + rate.digits + ";" + rate.digits);
        for (const auto& row : rows("SELECT TO_CHAR(VALOR) FROM QUELM_FIN.COTACAO_INDICE "
                                    "WHERE CODIGO_INDICE BETWEEN :DE AND :ATE",
                                    range))
            EXPECT_EQ(row[0].toString(), rate.toChar);
        EXPECT_EQ(value(std::string("SELECT COUNT(*) FROM QUELM_FIN.COTACAO_INDICE WHERE VALOR = ") + rate.digits)
                      .toInt(),
                  3);
        EXPECT_EQ(value("SELECT COUNT(*) FROM QUELM_FIN.COTACAO_INDICE WHERE VALOR = :V",
                        {{"V", Variant::decimal(rate.digits)}})
                      .toInt(),
                  3);
        EXPECT_EQ(value("SELECT COUNT(*) FROM QUELM_FIN.COTACAO_INDICE WHERE VALOR = :V", {{"V", typed(rate.digits)}})
                      .toInt(),
                  3);
    }
    // A cast to the column's type keeps the value too.
    EXPECT_EQ(exact(value("SELECT CAST(1234567890.12345678 AS NUMBER(18,8)) FROM DUAL")), "1234567890.12345678");
    EXPECT_EQ(exact(value("SELECT CAST(:V AS NUMBER(18,8)) FROM DUAL", {{"V", "1234567890,123456789"}})),
              "1234567890.12345679");
}

// Comparisons tell values apart by their last decimal; ORDER BY, MIN, MAX,
// SUM and AVG give Oracle's exact answers.
TEST_F(NumberPrecisionAndRange, RatesCompareSortSumAndAverageExactly) {
    insertAllRates();
    const struct {
        const char* condition;
        int rows;  // of the 14 rates
    } comparisons[] = {
        {"VALOR < 1234567890.12345678", 12},
        {"VALOR <= 1234567890.12345678", 13},
        {"VALOR < 1234567890.12345679", 13},
        {"VALOR > 1234567890.12345677", 2},
        {"VALOR = 1234567890.12345679", 0},
        {"VALOR > 9999999999.99999998", 1},
        {"VALOR < -9999999999.99999998", 1},
        {"VALOR BETWEEN 12345678.12345678 AND 123456789.12345678", 2},
        {"VALOR > 0", 12},  // the ten, the largest and 0.00000001
        {"VALOR < :V", 12},
    };
    for (const auto& c : comparisons) {
        EXPECT_EQ(value(std::string("SELECT COUNT(*) FROM QUELM_FIN.COTACAO_INDICE WHERE ") + c.condition,
                        std::string(c.condition).find(":V") == std::string::npos
                            ? Params{}
                            : Params{{"V", Variant::decimal("1234567890.12345678")}})
                      .toInt(),
                  c.rows)
            << c.condition;
    }
    EXPECT_EQ(column("SELECT VALOR FROM QUELM_FIN.COTACAO_INDICE ORDER BY VALOR"),
              "-9999999999.99999999;-0.00000001;0.00000001;1.12345678;12.12345678;123.12345678;1234.12345678;"
              "12345.12345678;123456.12345678;1234567.12345678;12345678.12345678;123456789.12345678;"
              "1234567890.12345678;9999999999.99999999");
    EXPECT_EQ(column("SELECT VALOR FROM QUELM_FIN.COTACAO_INDICE WHERE VALOR > 1000000 ORDER BY VALOR DESC"),
              "9999999999.99999999;1234567890.12345678;123456789.12345678;12345678.12345678;1234567.12345678");
    EXPECT_EQ(column("SELECT MAX(VALOR) FROM QUELM_FIN.COTACAO_INDICE WHERE VALOR < 9999999999"),
              "1234567890.12345678");
    EXPECT_EQ(column("SELECT MIN(VALOR) FROM QUELM_FIN.COTACAO_INDICE WHERE VALOR > 12345678"),
              "12345678.12345678");
    const struct {
        const char* query;
        const char* oracle;
    } totals[] = {
        // 1 + 12 + ... + 1234567890 = 1371742095, and ten times 0.12345678.
        {"SELECT SUM(VALOR) FROM QUELM_FIN.COTACAO_INDICE WHERE CODIGO_INDICE > 4", "1371742096.2345678"},
        // The edges cancel out.
        {"SELECT SUM(VALOR) FROM QUELM_FIN.COTACAO_INDICE", "1371742096.2345678"},
        {"SELECT AVG(VALOR) FROM QUELM_FIN.COTACAO_INDICE WHERE CODIGO_INDICE > 4", "137174209.62345678"},
        // 11234567890.12345677 / 2
        {"SELECT AVG(VALOR) FROM QUELM_FIN.COTACAO_INDICE WHERE VALOR > 1000000000", "5617283945.061728385"},
        {"SELECT SUM(VALOR) FROM QUELM_FIN.COTACAO_INDICE WHERE VALOR > 1000000000", "11234567890.12345677"},
        {"SELECT SUM(VALOR) FROM QUELM_FIN.COTACAO_INDICE WHERE CODIGO_INDICE IN (1, 3)", "10000000000"},
        {"SELECT SUM(VALOR) - 1371742096.2345678 FROM QUELM_FIN.COTACAO_INDICE", "0"},
        {"SELECT MAX(VALOR) - MIN(VALOR) FROM QUELM_FIN.COTACAO_INDICE", "19999999999.99999998"},
    };
    for (const auto& t : totals) EXPECT_EQ(exact(value(t.query)), t.oracle) << t.query;
}

// What statements make of a rate keeps its digits: arithmetic, the number
// functions, TO_CHAR with and without a model, a PL/SQL variable, and an
// insert from a query (which rounds a money column to its cents).
TEST_F(NumberPrecisionAndRange, WhatStatementsMakeOfARateKeepsItsDigits) {
    insertLiteral(1, "1234567890.12345678");
    const struct {
        const char* expression;
        const char* oracle;
    } cases[] = {
        {"VALOR + 0.00000001", "1234567890.12345679"},
        {"VALOR - 1234567890", "0.12345678"},
        {"VALOR * 10", "12345678901.2345678"},
        {"VALOR / 2", "617283945.06172839"},
        {"-VALOR", "-1234567890.12345678"},
        {"ABS(-VALOR)", "1234567890.12345678"},
        {"NVL(VALOR, 0)", "1234567890.12345678"},
        {"ROUND(VALOR, 4)", "1234567890.1235"},
        {"TRUNC(VALOR, 7)", "1234567890.1234567"},
        {"ROUND(VALOR)", "1234567890"},
        {"CEIL(VALOR)", "1234567891"},
        {"FLOOR(-VALOR)", "-1234567891"},
        {"MOD(VALOR, 1)", "0.12345678"},
        {"GREATEST(VALOR, 1234567890.12345677)", "1234567890.12345678"},
        {"LEAST(VALOR, 1234567890.12345679)", "1234567890.12345678"},
        {"TO_NUMBER(TO_CHAR(VALOR))", "1234567890.12345678"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(exact(value(std::string("SELECT ") + c.expression + " FROM QUELM_FIN.COTACAO_INDICE")), c.oracle)
            << c.expression;
    const struct {
        const char* expression;
        const char* oracle;
    } texts[] = {
        {"TO_CHAR(VALOR)", "1234567890,12345678"},
        {"VALOR || ''", "1234567890,12345678"},
        {"TO_CHAR(VALOR, 'FM9999999999D99999999')", "1234567890,12345678"},
        {"TO_CHAR(VALOR, '9G999G999G999D9999')", " 1.234.567.890,1235"},
        {"TO_CHAR(-VALOR, '9999999999D999999999')", "-1234567890,123456780"},
        {"TO_CHAR(VALOR, '9.999999999EEEE')", " 1.234567890E+09"},
    };
    for (const auto& t : texts)
        EXPECT_EQ(value(std::string("SELECT ") + t.expression + " FROM QUELM_FIN.COTACAO_INDICE").toString(), t.oracle)
            << t.expression;

    exec("DECLARE\n"
         "  taxa NUMBER;\n"
         "BEGIN\n"
         "  SELECT VALOR INTO taxa FROM QUELM_FIN.COTACAO_INDICE WHERE CODIGO_INDICE = 1;\n"
         "  taxa := taxa + 0.00000001;\n"
         "  IF taxa > 1234567890.12345678 THEN\n"
         "    INSERT INTO QUELM_FIN.COTACAO_INDICE (CODIGO_INDICE, DATA, VALOR) VALUES (2, SYSDATE, taxa);\n"
         "  END IF;\n"
         "END;");
    EXPECT_EQ(column("SELECT VALOR FROM QUELM_FIN.COTACAO_INDICE WHERE CODIGO_INDICE = 2"), "1234567890.12345679");

    exec("INSERT INTO QUELM_FIN.CONTRATO_CAMBIO (ID_CONTRATO_CAMBIO, NUMERO_CONTRATO, VALOR_CAMBIO, VALOR_CONTRATO) "
         "SELECT CODIGO_INDICE, 'CC-' || CODIGO_INDICE, VALOR, VALOR * 3 FROM QUELM_FIN.COTACAO_INDICE "
         "WHERE CODIGO_INDICE = 1");
    EXPECT_EQ(column("SELECT VALOR_CAMBIO FROM QUELM_FIN.CONTRATO_CAMBIO"), "1234567890.12345678");
    // 3703703670.37037034 in cents.
    EXPECT_EQ(column("SELECT VALOR_CONTRATO FROM QUELM_FIN.CONTRATO_CAMBIO"), "3703703670.37");
    EXPECT_EQ(value("SELECT COUNT(*) FROM QUELM_FIN.CONTRATO_CAMBIO WHERE VALOR_CONTRATO > 3703703670.36").toInt(), 1);
}

// One past the column's precision (after rounding to its 8 decimals) is
// refused with ORA-01438, written from a literal or a bound value, and
// nothing is written; a value rounded within it is kept rounded.
TEST_F(NumberPrecisionAndRange, AValuePastTheColumnsPrecisionIsRefused) {
    const char* tooLarge[] = {"10000000000", "-10000000000", "9999999999.999999995", "99999999999.9",
                              "-9999999999.999999999"};
    int code = 0;
    for (const char* digits : tooLarge) {
        SCOPED_TRACE(digits);
        EXPECT_EQ(errorOf(std::string("INSERT INTO QUELM_FIN.COTACAO_INDICE (CODIGO_INDICE, DATA, VALOR) VALUES (") +
                              std::to_string(++code) + ", SYSDATE, " + digits + ")"),
                  1438);
        EXPECT_EQ(errorOf(kInsertBound, {{"CODIGO", ++code}, {"VALOR", typed(digits)}}), 1438);
        EXPECT_EQ(errorOf(kInsertBound, {{"CODIGO", ++code}, {"VALOR", Variant::decimal(digits)}}), 1438);
        EXPECT_EQ(errorOf(std::string("SELECT CAST(") + digits + " AS NUMBER(18,8)) FROM DUAL"), 1438);
    }
    EXPECT_EQ(value("SELECT COUNT(*) FROM QUELM_FIN.COTACAO_INDICE").toInt(), 0);
    insertLiteral(1, "9999999999.999999994");
    insertLiteral(2, "0.000000005");
    EXPECT_EQ(column("SELECT VALOR FROM QUELM_FIN.COTACAO_INDICE ORDER BY CODIGO_INDICE"),
              "9999999999.99999999;0.00000001");
}

// ORA-01426 where the number is made: a literal, TO_NUMBER, a product, a
// value bound or written into an unconstrained NUMBER column; nothing is
// written. The largest numbers below 1E126 stay numbers.
TEST_F(NumberPrecisionAndRange, ANumberAtOrBeyond1E126IsANumericOverflow) {
    exec("INSERT INTO QUELM.QUELM_SESSION (NAME, N_VALUE) VALUES ('TAXA', 1E100)");
    const struct {
        const char* sql;
        Params params;
    } cases[] = {
        {"SELECT 1E126 FROM DUAL", {}},
        {"SELECT -1.5E200 FROM DUAL", {}},
        {"SELECT TO_NUMBER('1e999') FROM DUAL", {}},
        {"SELECT TO_NUMBER('-1E126') FROM DUAL", {}},
        {"SELECT 1E125 * 10 FROM DUAL", {}},
        {"SELECT :N FROM DUAL", {{"N", 1e300}}},
        {"INSERT INTO QUELM.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, 1E300)", {}},
        {"INSERT INTO QUELM.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, TO_NUMBER('1e999'))", {}},
        {"INSERT INTO QUELM.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, :N)", {{"N", 1e300}}},
        {"INSERT INTO QUELM.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, :N)", {{"N", "1e999"}}},
        {"INSERT INTO QUELM.QUELM_SESSION (NAME, N_VALUE) VALUES ('X', :N)", {{"N", -1e126}}},
        {"UPDATE QUELM.QUELM_SESSION SET N_VALUE = N_VALUE * 1E26", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(errorOf(c.sql, c.params), 1426) << c.sql;
    EXPECT_EQ(value("SELECT COUNT(*) FROM QUELM.CLAUSULA_IN").toInt(), 0);
    EXPECT_EQ(column("SELECT N_VALUE FROM QUELM.QUELM_SESSION"), exact(Variant(1e100)));
    EXPECT_EQ(value("SELECT 9.99E125 FROM DUAL").toDouble(), 9.99e125);
    EXPECT_EQ(value("SELECT TO_NUMBER('-9,99E125') FROM DUAL").toDouble(), -9.99e125);
    // Below 1E-130 a number is 0.
    EXPECT_EQ(exact(value("SELECT 1E-131 FROM DUAL")), "0");
}

// CHR(0) is one character: it counts in LENGTH, stays in a concatenation
// and in a stored text, and is the character a program binds in a text.
TEST_F(NumberPrecisionAndRange, ChrZeroIsOneCharacterThatTextsKeep) {
    const std::string nul("A\0B", 3);
    const struct {
        const char* expression;
        Variant oracle;
    } cases[] = {
        {"LENGTH('A' || CHR(0) || 'B')", 3},
        {"LENGTH(CHR(0))", 1},
        {"CASE WHEN CHR(0) IS NULL THEN 1 ELSE 0 END", 0},
        {"INSTR('A' || CHR(0) || 'B', CHR(0))", 2},
        {"SUBSTR('A' || CHR(0) || 'B', 3)", "B"},
        {"REPLACE('A' || CHR(0) || 'B', CHR(0), '-')", "A-B"},
        {"ASCII(CHR(0))", 0},
        {"'A' || CHR(0) || 'B'", Variant(nul)},
        {"CONCAT('A', CHR(0))", Variant(std::string("A\0", 2))},
        {"GREATEST('A' || CHR(0) || 'A', 'A' || CHR(0) || 'B')", Variant(nul)},
    };
    for (const auto& c : cases) {
        const Variant v = value(std::string("SELECT ") + c.expression + " FROM DUAL");
        EXPECT_EQ(v.toString(), c.oracle.toString()) << c.expression;
    }
    exec("INSERT INTO QUELM.QUELM_SESSION (NAME, C_VALUE) VALUES ('SQL', 'A' || CHR(0) || 'B')");
    exec("INSERT INTO QUELM.QUELM_SESSION (NAME, C_VALUE) VALUES ('CAMPO', :C)", {{"C", Variant(nul)}});
    EXPECT_EQ(value("SELECT C_VALUE FROM QUELM.QUELM_SESSION WHERE NAME = 'SQL'").toString(), nul);
    EXPECT_EQ(value("SELECT LENGTH(C_VALUE) FROM QUELM.QUELM_SESSION WHERE NAME = 'CAMPO'").toInt(), 3);
    EXPECT_EQ(value("SELECT COUNT(*) FROM QUELM.QUELM_SESSION WHERE C_VALUE = 'A' || CHR(0) || 'B'").toInt(), 2);
}

// A quotient or an average that does not end is rounded half away from zero
// to 38 significant digits, as Oracle's NUMBER division gives it.
TEST_F(NumberPrecisionAndRange, QuotientsAndAveragesKeep38SignificantDigits) {
    expectValues({
                     {"1.0000000000000000001 / 3", "0.33333333333333333336666666666666666667"},
                     {"12345678901234567890.123 / 7", "1763668414462081127.1604285714285714286"},
                     {"1 / 3", "0.33333333333333333333333333333333333333"},
                     {"-2 / 3", "-0.66666666666666666666666666666666666667"},
                     {"1 / 3 * 3", "0.99999999999999999999999999999999999999"},
                     {"10 / 7", "1.4285714285714285714285714285714285714"},
                     {"1 / 7E50", "0." + std::string(50, '0') + "14285714285714285714285714285714285714"},
                     // A divisor of 38 digits.
                     {"7 / 12345678901234567890123456789012345678",
                      "0.00000000000000000000000000000000000056700000510300004643730042257943384551"},
                     {"100 / 8", "12.5"},
                 },
                 "DUAL");
    EXPECT_EQ(value("SELECT TO_CHAR(1 / 3) FROM DUAL").toString(), ",33333333333333333333333333333333333333");
    insertLiteral(1, "1234567890.12345678");
    expectValues({{"VALOR / 3", "411522630.04115226"}, {"VALOR / 7", "176366841.44620811142857142857142857143"}},
                 "QUELM_FIN.COTACAO_INDICE");
    insertLiteral(2, "1");
    insertLiteral(3, "1");
    expectValues({{"AVG(VALOR)", "411522630.70781892666666666666666666667"}}, "QUELM_FIN.COTACAO_INDICE");
    insertLiteral(4, "2");
    insertLiteral(5, "2");
    EXPECT_EQ(exact(value("SELECT AVG(VALOR) FROM QUELM_FIN.COTACAO_INDICE WHERE CODIGO_INDICE IN (2, 4, 5)")),
              "1.6666666666666666666666666666666666667");
}

// Whole operands whose result leaves 64 bits give it exactly (in the wide
// form), as do CEIL, FLOOR, ROUND, TRUNC and SUM; a whole result beyond 64
// bits compares and sorts as the number it is.
TEST_F(NumberPrecisionAndRange, WholeResultsBeyond64BitsAreExact) {
    expectValues({
                     {"12345678901234567 * 1000000000000000001", "12345678901234567012345678901234567"},
                     // 40 digits, the last two zeros.
                     {"12345678901234567890 * 98765432109876543210", "1219326311370217952237463801111263526900"},
                     {"9223372036854775807 + 1", "9223372036854775808"},
                     {"-9223372036854775807 - 10", "-9223372036854775817"},
                     {"99999999999999999999999999999999999999 + 1", "100000000000000000000000000000000000000"},
                     {"CEIL(1E20 / 3)", "33333333333333333334"},
                     {"FLOOR(-1E20 / 3)", "-33333333333333333334"},
                     {"ROUND(9223372036854775807, -1)", "9223372036854775810"},
                     {"TRUNC(98765432109876543210.987)", "98765432109876543210"},
                     {"ROUND(12345678901234567 * 1000000000000000001, -5)", "12345678901234567012345678901200000"},
                     // Near the top of the range: the number itself, no binary noise.
                     {"1E125 + 1E125", "2" + std::string(125, '0')},
                     {"1E125 * 9", "9" + std::string(125, '0')},
                     {"9E125 - 1E125 * 9", "0"},
                 },
                 "DUAL");
    expectTexts({
                    {"TO_CHAR(12345678901234567 * 1000000000000000001)", "12345678901234567012345678901234567"},
                    {"TO_CHAR(12345678901234567890 * 98765432109876543210)", "1219326311370217952237463801111263526900"},
                },
                "DUAL");
    EXPECT_EQ(errorOf("SELECT 99999999999999999999999999999999999999 * 1E88 * 10 FROM DUAL"), 1426);

    // Whole columns: the product of two NUMBER(10) values passes 64 bits.
    for (const char* key : {"3037000500", "3037000499", "5"})
        exec(std::string("INSERT INTO QUELM.CLAUSULA_IN (CHAVE, NUMERO) VALUES (") + key + ", 9223372036854775807)");
    EXPECT_EQ(column("SELECT CHAVE * CHAVE FROM QUELM.CLAUSULA_IN ORDER BY CHAVE * CHAVE DESC"),
              "9223372037000250000;9223372030926249001;25");
    const struct {
        const char* where;
        int count;
    } beyond[] = {
        {"CHAVE * CHAVE > 9223372036854775807", 1},
        {"CHAVE * CHAVE * -1 < -9223372036854775808", 1},
        {"CHAVE * CHAVE * -1 >= -9223372036854775808", 2},
        {"CHAVE * 3037000500 > CHAVE * CHAVE", 2},
        {"3037000500 * 3037000500 > CHAVE", 3},
        {"CHAVE < 3037000500 * 3037000500 * -1", 0},
        {"CHAVE * CHAVE = 9223372037000250000", 1},
    };
    for (const auto& c : beyond)
        EXPECT_EQ(value(std::string("SELECT COUNT(*) FROM QUELM.CLAUSULA_IN WHERE ") + c.where).toInt(), c.count)
            << c.where;
    EXPECT_EQ(exact(value("SELECT SUM(CHAVE * CHAVE) FROM QUELM.CLAUSULA_IN")), "18446744067926499026");
    EXPECT_EQ(exact(value("SELECT SUM(NUMERO) FROM QUELM.CLAUSULA_IN")), "27670116110564327421");
    // 39 digits, rounded to 38.
    EXPECT_EQ(exact(value("SELECT SUM(NUMERO * NUMERO) FROM QUELM.CLAUSULA_IN WHERE CHAVE > 5")),
              "170141183460469231694793815568465002500");
}

// POWER with a whole exponent is exact to 38 significant digits.
TEST_F(NumberPrecisionAndRange, PowerWithAWholeExponentIsExact) {
    expectValues({
                     {"POWER(3, 70)", "2503155504993241601315571986085849"},
                     {"POWER(1.0000000000000000001, 2)", "1.0000000000000000002"},
                     {"POWER(2, 64)", "18446744073709551616"},
                     {"POWER(-2, 63)", "-9223372036854775808"},
                     {"POWER(2, -2)", "0.25"},
                     {"POWER(1.5, 3)", "3.375"},
                     {"POWER(2, 0)", "1"},
                     // 39 digits, rounded to 38.
                     {"POWER(7, 45)", "107006904423598033356356300384937784810"},
                     {"POWER(10, -131)", "0"},
                     {"POWER(-8, 0.5)", "<null>"},
                 },
                 "DUAL");
    insertLiteral(1, "1234567890.12345678");
    expectValues({{"POWER(VALOR, 2)", "1524157875323883652.7968299765279684"},
                  {"POWER(VALOR, 2.0) - VALOR * VALOR", "0"}},
                 "QUELM_FIN.COTACAO_INDICE");
    EXPECT_EQ(errorOf("SELECT POWER(10, 126) FROM DUAL"), 1426);
}

// TO_CHAR with a format model formats the decimal a number stands for:
// digits past a double's are zeros, never binary noise.
TEST_F(NumberPrecisionAndRange, FormatModelsShowTheDecimalNotItsDouble) {
    exec("INSERT INTO QUELM_FIN.CONTRATO_CAMBIO (ID_CONTRATO_CAMBIO, NUMERO_CONTRATO, VALOR_CONTRATO) "
         "VALUES (1, 'CC-1', 1234567890123.45)");
    expectTexts({
                    {"TO_CHAR(0.1, 'FM0D00000000000000000000')", "0,10000000000000000000"},
                    {"TO_CHAR(123456789012.345, '999999999999D000000')", " 123456789012,345000"},
                    {"TO_CHAR(VALOR_CONTRATO, '9999999999999D999999')", " 1234567890123,450000"},
                    {"TO_CHAR(VALOR_CONTRATO, 'FM9G999G999G999G990D000000')", "1.234.567.890.123,450000"},
                    {"TO_CHAR(VALOR_CONTRATO / 3, '999999999999D99999999999999999999')",
                     " 411522630041,15000000000000000000"},
                    {"TO_CHAR(1 / 3, 'FM0D' || RPAD('9', 40, '9'))", "0,33333333333333333333333333333333333333"},
                    {"TO_CHAR(2.675, 'FM990D00')", "2,68"},
                    {"TO_CHAR(9E60, RPAD('9', 61, '9'))", " 9" + std::string(60, '0')},
                    {"TO_CHAR(1E125 * 9, '9.99EEEE')", " 9.00E+125"},
                    {"TO_CHAR(0.1 + 0.2, '0D00000000000000000000')", " 0,30000000000000000000"},
                },
                "QUELM_FIN.CONTRATO_CAMBIO");
    // The text of a number near the top of the range: its digits, no binary noise.
    expectTexts({
                    {"TO_CHAR(1E125 + 1E125)", "2" + std::string(125, '0')},
                    {"TO_CHAR(1E125 * 9)", "9" + std::string(125, '0')},
                    {"1E125 * 9 || ''", "9" + std::string(125, '0')},
                },
                "DUAL");
}

// A file written before the wide form holds the double nearest to a rate
// of 18 digits, written here straight with SQLite. It stands for one
// decimal, the 15 significant digits the layer prints (1234567890.12346),
// in arithmetic, comparisons, grouping, joins, TO_CHAR and what a statement
// reads; a statement that writes it back writes that decimal.
TEST_F(NumberPrecisionAndRange, ARealAnOlderFileHoldsStandsForOneDecimal) {
    writeStraight(
        "INSERT INTO \"QUELM_FIN.COTACAO_INDICE\" (CODIGO_INDICE, DATA, VALOR) VALUES "
        "(1, 46023, 1234567890.12345678), (2, 46023, 0.30000000000000004), (3, 46023, 1234567890.12345678);"
        "INSERT INTO \"QUELM_FIN.CONTRATO_CAMBIO\" (ID_CONTRATO_CAMBIO, NUMERO_CONTRATO, VALOR_CAMBIO) "
        "VALUES (1, 'CC-1', 1234567890.12345678);");
    insertLiteral(4, "1234567890.12346");
    const char* one = "QUELM_FIN.COTACAO_INDICE WHERE CODIGO_INDICE = 1";
    expectValues({
                     {"VALOR", "1234567890.12346"},
                     {"VALOR * 1", "1234567890.12346"},
                     {"VALOR + 0.00000001", "1234567890.12346001"},
                     {"VALOR - 1234567890", "0.12346"},
                     {"VALOR / 2", "617283945.06173"},
                     {"ROUND(VALOR, 4)", "1234567890.1235"},
                     {"CEIL(VALOR * 100000)", "123456789012346"},
                     {"MAX(VALOR)", "1234567890.12346"},
                 },
                 one);
    expectTexts({
                    {"TO_CHAR(VALOR)", "1234567890,12346"},
                    {"TO_CHAR(VALOR * 1)", "1234567890,12346"},
                    {"VALOR || ''", "1234567890,12346"},
                    {"TO_CHAR(VALOR, 'FM9999999999D99999999')", "1234567890,12346"},
                    {"TO_CHAR(VALOR, '9999999999D99999999')", " 1234567890,12346000"},
                },
                one);
    const struct {
        const char* sql;
        int count;
    } counts[] = {
        {"SELECT COUNT(*) FROM QUELM_FIN.COTACAO_INDICE WHERE VALOR = VALOR * 1", 4},
        {"SELECT COUNT(*) FROM QUELM_FIN.COTACAO_INDICE WHERE VALOR = 1234567890.12346", 3},
        {"SELECT COUNT(*) FROM QUELM_FIN.COTACAO_INDICE WHERE VALOR > 1234567890.12346", 0},
        {"SELECT COUNT(*) FROM QUELM_FIN.COTACAO_INDICE WHERE VALOR >= 1234567890.12346", 3},
        {"SELECT COUNT(*) FROM QUELM_FIN.COTACAO_INDICE WHERE VALOR IN (1234567890.12346, 0.3)", 4},
        {"SELECT COUNT(*) FROM (SELECT DISTINCT X FROM (SELECT VALOR X FROM QUELM_FIN.COTACAO_INDICE "
         "WHERE CODIGO_INDICE = 1 UNION ALL SELECT VALOR * 1 FROM QUELM_FIN.COTACAO_INDICE WHERE CODIGO_INDICE = 1))",
         1},
        {"SELECT COUNT(*) FROM (SELECT VALOR FROM QUELM_FIN.COTACAO_INDICE UNION "
         "SELECT VALOR * 1 FROM QUELM_FIN.COTACAO_INDICE)",
         2},
        {"SELECT COUNT(*) FROM (SELECT VALOR, COUNT(*) FROM QUELM_FIN.COTACAO_INDICE GROUP BY VALOR)", 2},
        {"SELECT COUNT(*) FROM QUELM_FIN.COTACAO_INDICE I, QUELM_FIN.CONTRATO_CAMBIO C "
         "WHERE I.VALOR = C.VALOR_CAMBIO",
         3},
        {"SELECT COUNT(*) FROM QUELM_FIN.COTACAO_INDICE WHERE VALOR = 0.1 + 0.2", 1},
    };
    for (const auto& c : counts) EXPECT_EQ(value(c.sql).toInt(), c.count) << c.sql;
    // Bound: the double a program holds, the decimal, the text it types.
    for (const Variant& bound : {Variant(1234567890.12345678), Variant(1234567890.12346),
                                 Variant::decimal("1234567890.12346"), Variant("1234567890,12346")})
        EXPECT_EQ(value("SELECT COUNT(*) FROM QUELM_FIN.COTACAO_INDICE WHERE VALOR = :V", {{"V", bound}}).toInt(), 3)
            << bound.toString();
    EXPECT_EQ(column("SELECT CODIGO_INDICE FROM QUELM_FIN.COTACAO_INDICE ORDER BY VALOR, CODIGO_INDICE"), "2;1;3;4");
    EXPECT_EQ(exact(value("SELECT SUM(VALOR) FROM QUELM_FIN.COTACAO_INDICE WHERE CODIGO_INDICE IN (1, 3)")),
              "2469135780.24692");
    EXPECT_EQ(value("SELECT TO_CHAR(VALOR * 3) FROM QUELM_FIN.COTACAO_INDICE WHERE CODIGO_INDICE = 2").toString(),
              ",9");
    // Written back through the layer, the file holds the decimal's double.
    exec("UPDATE QUELM_FIN.COTACAO_INDICE SET VALOR = VALOR WHERE CODIGO_INDICE = 3");
    exec("INSERT INTO QUELM_FIN.CONTRATO_CAMBIO (ID_CONTRATO_CAMBIO, NUMERO_CONTRATO, VALOR_CAMBIO) "
         "SELECT 2, 'CC-2', VALOR FROM QUELM_FIN.COTACAO_INDICE WHERE CODIGO_INDICE = 1");
    EXPECT_EQ(readStraight("SELECT VALOR FROM \"QUELM_FIN.COTACAO_INDICE\" WHERE CODIGO_INDICE = 3"), 1234567890.12346);
    EXPECT_EQ(readStraight("SELECT VALOR_CAMBIO FROM \"QUELM_FIN.CONTRATO_CAMBIO\" WHERE ID_CONTRATO_CAMBIO = 2"),
              1234567890.12346);
}

// An INTEGER column is NUMBER(38) of scale 0: what is written to it is
// rounded half away from zero to a whole number, however it comes.
TEST_F(NumberPrecisionAndRange, AnIntegerColumnKeepsWholeNumbers) {
    exec("CREATE TABLE QUELM.CONTAGEM (ID NUMBER(5), QUANTIDADE INTEGER)");
    expectStored("QUELM.CONTAGEM", {
                                       {"QUANTIDADE", "2.5", Variant::null(), "3"},
                                       {"QUANTIDADE", "-0.5", Variant::null(), "-1"},
                                       {"QUANTIDADE", "7.5", Variant::null(), "8"},
                                       {"QUANTIDADE", "7.4999", Variant::null(), "7"},
                                       {"QUANTIDADE", "12", Variant::null(), "12"},
                                       {"QUANTIDADE", "5 / 2", Variant::null(), "3"},
                                       {"QUANTIDADE", ":V", Variant("2,5"), "3"},
                                       {"QUANTIDADE", ":V", Variant(7.5), "8"},
                                       {"QUANTIDADE", ":V", Variant::decimal("-0.5"), "-1"},
                                       {"QUANTIDADE", ":V", Variant(4), "4"},
                                   });
    exec("UPDATE QUELM.CONTAGEM SET QUANTIDADE = QUANTIDADE + 0.5 WHERE ID = 1");
    EXPECT_EQ(exact(value("SELECT QUANTIDADE FROM QUELM.CONTAGEM WHERE ID = 1")), "4");
    exec("INSERT INTO QUELM.CONTAGEM (ID, QUANTIDADE) SELECT 100, 2.5 FROM DUAL");
    EXPECT_EQ(exact(value("SELECT QUANTIDADE FROM QUELM.CONTAGEM WHERE ID = 100")), "3");
    // A whole column of a precision rounds a fraction from a query too.
    exec("INSERT INTO QUELM.CONTAGEM (ID, QUANTIDADE) SELECT 200.5, 1 FROM DUAL");
    EXPECT_EQ(value("SELECT COUNT(*) FROM QUELM.CONTAGEM WHERE ID = 201").toInt(), 1);
    EXPECT_EQ(errorOf("INSERT INTO QUELM.CONTAGEM (ID, QUANTIDADE) VALUES (200, 1E38)"), 1438);
}


// A comparison looks at every digit of both sides, whatever their forms: a
// literal or a column held as a double, a whole number, a wide one, a bound
// exact decimal. For each pair, the six comparisons <, <=, =, <>, >=, > as
// T or F.
TEST_F(NumberPrecisionAndRange, ComparisonsLookAtEveryDigitWhateverTheForms) {
    const struct {
        const char* x;
        const char* y;
        const char* oracle;
    } literals[] = {
        {"2.5000000000000000000000000000000000001", "2.5", "FFFTTT"},
        {"2.5", "2.5000000000000000000000000000000000001", "TTFTFF"},
        {"-2.5000000000000000000000000000000000001", "-2.5", "TTFTFF"},
        // A whole number past 2^53, which no double holds, and a wide one next to it.
        {"-4611686018427387903", "-4611686018427387902.9999999999999999", "TTFTFF"},
        // The same number written whole and with a point.
        {"786959863551878000", "786959863551878000.0", "FTTFTF"},
    };
    for (const auto& c : literals)
        EXPECT_EQ(value("SELECT " + testing_support::comparisonLetters(c.x, c.y) + " FROM DUAL").toString(), c.oracle)
            << c.x << " : " << c.y;

    exec("CREATE TABLE QUELM.COMPARADOS (ID NUMBER(10), VALOR NUMBER(15,2), EXATO NUMBER)");
    exec("INSERT INTO QUELM.COMPARADOS (ID, VALOR, EXATO) VALUES (1, 2.5, 786959863551878000.0)");
    exec("INSERT INTO QUELM.COMPARADOS (ID, VALOR) VALUES (3, 3)");
    const struct {
        const char* where;
        Variant bound;  // Null: none
        const char* ids;
    } rowsFound[] = {
        {"VALOR < 2.5000000000000000000001", Variant::null(), "1"},
        {"VALOR >= 2.5000000000000000000001", Variant::null(), "3"},
        {"2.4999999999999999999999 >= VALOR", Variant::null(), ""},
        {"VALOR NOT BETWEEN 2.5000000000000000000001 AND 3", Variant::null(), "1"},
        {"VALOR < :V", Variant::decimal("2.5000000000000000000001"), "1"},
        {"ID < :V", Variant::decimal("3.0000000000000000000001"), "1;3"},
        {"ID > :V", Variant::decimal("2.9999999999999999999999"), "3"},
        {"ID = :V", Variant::decimal("3.0000000000000000000001"), ""},
        {"ID <= :V", Variant("2,9999999999999999999999"), "1"},
        {"EXATO = 786959863551878000", Variant::null(), "1"},
    };
    for (const auto& c : rowsFound) {
        const Params params = c.bound.isNull() ? Params{} : Params{{"V", c.bound}};
        EXPECT_EQ(column(std::string("SELECT ID FROM QUELM.COMPARADOS WHERE ") + c.where + " ORDER BY ID", params),
                  c.ids)
            << c.where;
    }
}

// An INTEGER column is NUMBER(38): it stores every digit of what is written
// to it, rounded half away from zero to a whole number, however it comes.
TEST_F(NumberPrecisionAndRange, AnIntegerColumnStoresEveryDigitOfAWholeNumber) {
    exec("CREATE TABLE QUELM.INTEIROS (ID NUMBER(5), QUANTIDADE INTEGER)");
    expectStored("QUELM.INTEIROS",
                 {
                     {"QUANTIDADE", "12345678901234567890.5", Variant::null(), "12345678901234567891"},
                     {"QUANTIDADE", "99999999999999999999999999999999999999", Variant::null(),
                      "99999999999999999999999999999999999999"},
                     {"QUANTIDADE", "9223372036854775807.5", Variant::null(), "9223372036854775808"},
                     {"QUANTIDADE", "12345678901234567 * 1000000000000000001", Variant::null(),
                      "12345678901234567012345678901234567"},
                     {"QUANTIDADE", ":V", Variant::decimal("12345678901234567890.5"), "12345678901234567891"},
                     {"QUANTIDADE", ":V", Variant("-98765432109876543210,5"), "-98765432109876543211"},
                 });
    exec("INSERT INTO QUELM.INTEIROS (ID, QUANTIDADE) SELECT 100, 12345678901234567890.5 FROM DUAL");
    EXPECT_EQ(exact(value("SELECT QUANTIDADE FROM QUELM.INTEIROS WHERE ID = 100")), "12345678901234567891");
    exec("UPDATE QUELM.INTEIROS SET QUANTIDADE = QUANTIDADE - 1 WHERE ID = 2");
    EXPECT_EQ(exact(value("SELECT QUANTIDADE FROM QUELM.INTEIROS WHERE ID = 2")),
              "99999999999999999999999999999999999998");
}

// A whole column that holds numbers past 64 bits (INTEGER, NUMBER(38))
// compares, sorts and takes MIN and MAX on every digit.
TEST_F(NumberPrecisionAndRange, AWholeColumnPast64BitsComparesAndSortsOnEveryDigit) {
    exec("CREATE TABLE QUELM.GRANDES (ID NUMBER(5), I INTEGER, W NUMBER(38))");
    const char* values[] = {"12345678901234567891", "12345678901234567890", "3", "-99999999999999999999999"};
    for (int i = 0; i < 4; ++i)
        exec("INSERT INTO QUELM.GRANDES (ID, I, W) VALUES (" + std::to_string(i + 1) + ", " + values[i] + ", " +
             values[i] + ")");
    for (const char* c : {"I", "W"}) {
        SCOPED_TRACE(c);
        const std::string col = c;
        const struct {
            std::string where;
            const char* ids;
        } cases[] = {
            {col + " < 3.0000000000000000000000000000000000001", "3;4"},
            {col + " > 12345678901234567890", "1"},
            {col + " = 12345678901234567891", "1"},
            {col + " < 5", "3;4"},
            {col + " > -5", "1;2;3"},
            {col + " BETWEEN -99999999999999999999999 AND 3", "3;4"},
            {"-" + col + " > 0", "4"},
        };
        for (const auto& w : cases)
            EXPECT_EQ(column("SELECT ID FROM QUELM.GRANDES WHERE " + w.where + " ORDER BY ID"), w.ids) << w.where;
        EXPECT_EQ(column("SELECT ID FROM QUELM.GRANDES ORDER BY " + col + ", ID"), "4;3;2;1");
        EXPECT_EQ(column("SELECT ID FROM QUELM.GRANDES ORDER BY " + col + " DESC, ID"), "1;2;3;4");
        EXPECT_EQ(column("SELECT MAX(" + col + ") FROM QUELM.GRANDES"), "12345678901234567891");
        EXPECT_EQ(column("SELECT MIN(" + col + ") FROM QUELM.GRANDES"), "-99999999999999999999999");
    }
}

// Rounding drops exactly 38 digits of a number whose dropped part is half a
// step or more: it rounds up, in ROUND, TO_CHAR and on a store, never to 0.
TEST_F(NumberPrecisionAndRange, RoundingNeverWrapsToZero) {
    expectValues({
                     {"ROUND(0.99999999999999999999999999999999999999)", "1"},
                     {"ROUND(-9.9999999999999999999999999999999999999, -1)", "-10"},
                     {"ROUND(-0.99999999999999999999999999999999999999)", "-1"},
                     {"ROUND(99999999999999999999999999999999999999, -38)", "100000000000000000000000000000000000000"},
                 },
                 "DUAL");
    expectTexts({{"TO_CHAR(0.99999999999999999999999999999999999999, 'FM0')", "1"}}, "DUAL");
    exec("CREATE TABLE QUELM.ARREDONDADOS (ID NUMBER(5), I INTEGER, W NUMBER(38), F NUMBER(15,5))");
    expectStored("QUELM.ARREDONDADOS", {
                                           {"I", "0.99999999999999999999999999999999999999", Variant::null(), "1"},
                                           {"W", "-0.99999999999999999999999999999999999999", Variant::null(), "-1"},
                                           {"F", "0.0000099999999999999999999999999999999999999", Variant::null(),
                                            "0.00001"},
                                       });
}

// MOD(m, n) is m - n * TRUNC(m / n), exactly, however far apart the scales
// of m and n are. The results were worked out with exact decimal arithmetic.
TEST_F(NumberPrecisionAndRange, ModIsExactHoweverFarApartItsOperands) {
    expectValues({
                     {"MOD(0.000000000000000000000000000001, 10000000000)", "0.000000000000000000000000000001"},
                     {"MOD(0.12345678901234567890123456789012345678, 12345)",
                      "0.12345678901234567890123456789012345678"},
                     {"MOD(12345, 0.12345678901234567890123456789012345678)",
                      "0.06183949950618394995061839499506274068"},
                     {"MOD(-1E20, 0.0000000000000000003)", "-0.0000000000000000001"},
                     {"MOD(-98765432109876543210.5, 1.2345678901234567890123456789)",
                      "-0.6235313091111185630111118563"},
                 },
                 "DUAL");
}

// AVG of whole values that pass a double's 15 digits keeps every digit.
TEST_F(NumberPrecisionAndRange, AnAverageOfWholeValuesKeepsItsDigits) {
    exec("CREATE TABLE QUELM.MEDIAS (GRUPO NUMBER(5), V NUMBER(20))");
    exec("INSERT INTO QUELM.MEDIAS (GRUPO, V) VALUES (1, 4611686018427387904)");
    exec("INSERT INTO QUELM.MEDIAS (GRUPO, V) VALUES (1, 4611686018427387906)");
    for (int i = 0; i < 40; ++i) exec("INSERT INTO QUELM.MEDIAS (GRUPO, V) VALUES (2, 9223372036854775807)");
    for (const char* v : {"100000000000000001", "100000000000000002", "100000000000000006"})
        exec(std::string("INSERT INTO QUELM.MEDIAS (GRUPO, V) VALUES (3, ") + v + ")");
    EXPECT_EQ(column("SELECT AVG(V) FROM QUELM.MEDIAS GROUP BY GRUPO ORDER BY GRUPO"),
              "4611686018427387905;9223372036854775807;100000000000000003");
    EXPECT_EQ(column("SELECT AVG(V) OVER (PARTITION BY GRUPO) FROM QUELM.MEDIAS WHERE GRUPO = 1"),
              "4611686018427387905;4611686018427387905");
}

// POWER with a negative whole exponent keeps a result down to the smallest
// NUMBER, 1E-130; one of 1E126 or more is a numeric overflow.
TEST_F(NumberPrecisionAndRange, PowerWithANegativeExponentKeepsSmallResults) {
    expectValues({
                     {"POWER(10, -126)", "0." + std::string(125, '0') + "1"},
                     {"POWER(10, -127)", "0." + std::string(126, '0') + "1"},
                     {"POWER(1E64, -2)", "0." + std::string(127, '0') + "1"},
                     {"POWER(-1E43, -3)", "-0." + std::string(128, '0') + "1"},
                 },
                 "DUAL");
    EXPECT_EQ(errorOf("SELECT POWER(1E-40, -4) FROM DUAL"), 1426);
}

// POWER with a whole exponent is the exact power rounded once to 38
// digits. The expected values were worked out with exact decimal arithmetic.
TEST_F(NumberPrecisionAndRange, PowerIsTheExactPowerRoundedOnce) {
    expectValues({
                     {"POWER(98.44531224, 8)", "8821863347208214.7859067926140999252407"},
                     {"POWER(38.31934297653268730575, 32)", "467065436231997522478089393482639107480000000000000"},
                     {"POWER(-1.1, 999)", "-224539356182347848556735307735020134340000"},
                     {"POWER(2, 415)", "84615164005151820665845159428194693098" + std::string(87, '0')},
                     {"POWER(0.3, 200)", "0." + std::string(104, '0') + "26561398887587476933878132203577962683"},
                     {"POWER(3, -250)", "0." + std::string(119, '0') + "52442854195811444392532272604979532423"},
                     {"POWER(1.5, -300)", "0." + std::string(52, '0') + "14880663064957112514055753758956626687"},
                     {"POWER(2, -400)", "0." + std::string(120, '0') + "38725919148493182728180306332863518476"},
                 },
                 "DUAL");
}

// A negative scale rounds to tens, hundreds, ...: NUMBER(7,-2) keeps seven
// digits before its two zeros, NUMBER(7,-1) one.
TEST_F(NumberPrecisionAndRange, ANegativeScaleRoundsToItsPlace) {
    exec("CREATE TABLE QUELM.CENTENAS (ID NUMBER(5), C NUMBER(7,-2), D NUMBER(7,-1))");
    expectStored("QUELM.CENTENAS", {
                                       {"C", "12345", Variant::null(), "12300"},
                                       {"C", "999999949", Variant::null(), "999999900"},
                                       {"C", "7456123.89", Variant::null(), "7456100"},
                                       {"C", "-150", Variant::null(), "-200"},
                                       {"C", ":V", Variant(12350), "12400"},
                                       {"C", ":V", Variant("45678,9"), "45700"},
                                       {"D", "12345", Variant::null(), "12350"},
                                       {"D", "99999994", Variant::null(), "99999990"},
                                   });
    exec("INSERT INTO QUELM.CENTENAS (ID, C) SELECT 100, 12345 FROM DUAL");
    EXPECT_EQ(exact(value("SELECT C FROM QUELM.CENTENAS WHERE ID = 100")), "12300");
    EXPECT_EQ(exact(value("SELECT CAST(7456123.89 AS NUMBER(7,-2)) FROM DUAL")), "7456100");
    EXPECT_EQ(errorOf("INSERT INTO QUELM.CENTENAS (ID, C) VALUES (200, 999999950)"), 1438);
}

}  // namespace
}  // namespace quelm::sql::testing
