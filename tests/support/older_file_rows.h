#pragma once
// Rows that a file made before the schema declared its references may hold:
// a child whose parent is not there. A test of what the module does with
// such a row writes it as that file was written, with the references not
// enforced for the statement (the file keeps such rows, see
// host/schema_upgrade.h).
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <string>

#include "platform/core/variant.h"
#include "platform/sql/database.h"
#include "platform/sql/session_impl.h"

namespace quelm::testing_support {

// The full name of the running test, empty outside one.
inline std::string runningTestName() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return test ? std::string(test->test_suite_name()) + "." + test->name() : std::string();
}

// The test that last wrote rows as an older file: its rows may name a
// missing parent when it ends (HostDatabase checks every other test).
inline std::string& testThatWroteAsAnOlderFile() {
    static std::string name;
    return name;
}

// Runs the statement on the session with its references not enforced; they
// are enforced again afterwards, also when it fails. The session must have
// no transaction open (SQLite takes the setting only outside one).
inline void writeAsAnOlderFile(sql::Session& session, const std::string& oracleSql,
                               const std::map<std::string, Variant>& params = {}) {
    testThatWroteAsAnOlderFile() = runningTestName();
    sqlite3* db = session.impl().db;
    sqlite3_exec(db, "PRAGMA foreign_keys=OFF", nullptr, nullptr, nullptr);
    struct EnforceAgain {
        sqlite3* db;
        ~EnforceAgain() { sqlite3_exec(db, "PRAGMA foreign_keys=ON", nullptr, nullptr, nullptr); }
    } enforceAgain{db};
    session.execute(oracleSql, params);
}

}  // namespace quelm::testing_support
