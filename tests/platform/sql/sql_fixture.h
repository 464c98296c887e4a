#pragma once
// A database file in a temporary folder with one open session, and helpers
// that run Oracle text and collect the rows.
#include <stdlib.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/sql/database.h"

namespace quelm::sql::testing {

using Row = std::vector<Variant>;
using Params = std::map<std::string, Variant>;

class TempDatabase {
public:
    TempDatabase() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "quelm-sql-XXXXXX").string();
        folder_ = ::mkdtemp(tmpl.data());
        database_ = Database::open((folder_ / "quelm.db").string());
    }
    ~TempDatabase() {
        database_.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    Database& database() { return *database_; }
    std::shared_ptr<Database> shared() { return database_; }

private:
    std::filesystem::path folder_;
    std::shared_ptr<Database> database_;
};

// Runs a query and returns every row.
inline std::vector<Row> queryRows(Session& session, const std::string& sql, const Params& params = {}) {
    auto st = session.prepare(sql);
    for (const auto& [name, value] : params) st->bind(name, value);
    st->execute();
    std::vector<Row> rows;
    while (st->next()) {
        Row row;
        for (int i = 0; i < st->columnCount(); ++i) row.push_back(st->value(i));
        rows.push_back(std::move(row));
    }
    return rows;
}

// The first column of the single row a query returns (fails the test otherwise).
inline Variant queryValue(Session& session, const std::string& sql, const Params& params = {}) {
    std::vector<Row> rows = queryRows(session, sql, params);
    EXPECT_EQ(rows.size(), 1u) << sql;
    if (rows.empty() || rows[0].empty()) return Variant();
    return rows[0][0];
}

// A value as comparable text: Null reads "<null>", dates "D:<days>".
inline std::string show(const Variant& v) {
    if (v.isNullOrEmpty()) return "<null>";
    if (v.type() == VarType::Date) {
        char buf[40];
        std::snprintf(buf, sizeof buf, "D:%.6f", v.toDouble());
        return buf;
    }
    if (v.isFloatKind()) {
        char buf[40];
        std::snprintf(buf, sizeof buf, "%.10g", v.toDouble());
        return buf;
    }
    return v.toString();
}

class SqlTest : public ::testing::Test {
protected:
    SqlTest() {
        SessionOptions options;
        options.userName = "QUELM";
        options.roleName = "QUELM_USER";
        options.rolePassword = "Segredo#1";
        session_ = db_.database().openSession(options);
    }

    void exec(const std::string& sql, const Params& params = {}) { session_->execute(sql, params); }
    std::vector<Row> rows(const std::string& sql, const Params& params = {}) {
        return queryRows(*session_, sql, params);
    }
    Variant value(const std::string& sql, const Params& params = {}) {
        return queryValue(*session_, sql, params);
    }
    // The rows as "a|b;c|d" for compact comparisons.
    std::string text(const std::string& sql, const Params& params = {}) {
        std::string out;
        for (const Row& r : rows(sql, params)) {
            if (!out.empty()) out += ";";
            for (size_t i = 0; i < r.size(); ++i) out += (i ? "|" : "") + show(r[i]);
        }
        return out;
    }

    TempDatabase db_;
    std::unique_ptr<Session> session_;
};

}  // namespace quelm::sql::testing
