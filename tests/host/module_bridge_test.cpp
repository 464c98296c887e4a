// Binding the module to the host's session: the session-parameter rows,
// DBSync with the session as handle, LibExit on every path; loading the
// module library and finding it.
#include <gtest/gtest.h>

#include <fstream>

#include "host/module_bridge.h"
#include "host/module_library.h"
#include "platform/core/exceptions.h"
#include "support/host_database.h"
#include "support/scoped_env.h"
#include "support/scratch_folder.h"

namespace quelm::host {
namespace {

using namespace quelm::testing_support;
namespace fs = std::filesystem;

// Sorting by N_VALUE shows the numbers that give the parameters their order, with NAME deciding
// between equal ones.
const char kParameterRows[] = "SELECT NAME, C_VALUE, N_VALUE FROM QUELM.QUELM_SESSION ORDER BY N_VALUE, NAME";

// Starts with two rows already present to show what the write replaces. HOST_TERMINAL is left
// alone, while the old language row ('3', 9) gives way to ('2', 1) instead of remaining beside it.
TEST(SessionParameters, AreWrittenAsTheFiveRowsInOrder) {
    HostDatabase db;
    auto session = db.plainSession();
    session->execute("INSERT INTO QUELM.QUELM_SESSION (NAME, C_VALUE, N_VALUE) VALUES ('HOST_TERMINAL', 'T01', 0)");
    session->execute("INSERT INTO QUELM.QUELM_SESSION (NAME, C_VALUE, N_VALUE) VALUES ('*BDE*LANGUAGE', '3', 9)");
    writeSessionParameters(*session, {2, 12, "/data/quelm.db", "VENDAS", ""});
    EXPECT_EQ(rows(*session, kParameterRows),
              (std::vector<std::vector<std::string>>{{"HOST_TERMINAL", "T01", "0"},
                                                     {"*BDE*LANGUAGE", "2", "1"},
                                                     {"*BDE*DEFAULT COMPANY", "12", "2"},
                                                     {"*BDE*SERVER NAME", "/data/quelm.db", "3"},
                                                     {"*BDE*USER NAME", "VENDAS", "4"},
                                                     {"*BDE*PASSWORD", "<null>", "5"}}));
    // Committed: another connection sees them.
    auto other = db.plainSession();
    // The pattern leaves out HOST_TERMINAL, so the count is that of the five parameter rows.
    EXPECT_EQ(scalar(*other, "SELECT COUNT(*) FROM QUELM.QUELM_SESSION WHERE NAME LIKE '*BDE*%'").toInt64(), 5);
}

// A stand-in of the module's two lifecycle exports that records its calls.
struct FakeModule {
    // The entry points are static functions that receive no object to work on, so what they record
    // is static too. It outlives a test, which is why each test calls reset before it binds the
    // module.
    static inline std::vector<std::string> calls;
    static inline sql::Session* expectedSession = nullptr;
    // -1 means that DBSync has not run, which a count of 0 rows could not tell apart from a sync
    // that found nothing.
    static inline int64_t rowsSeenBySync = -1;
    static inline bool failSync = false;

    static void dbSync(void*, void* handle, void*) {
        // Records whether the handle is the very session the test passed in, not merely some valid
        // one.
        calls.push_back(handle == expectedSession ? "DBSync(session)" : "DBSync(other)");
        // Counts through the handle itself, so the result shows which rows the module can see at
        // the moment it is synced.
        rowsSeenBySync = scalar(*static_cast<sql::Session*>(handle),
                                "select count(*) from quelm.quelm_session where name like '*BDE*%'")
                             .toInt64();
        // Thrown after the call has been recorded, so a failing sync still appears in calls.
        if (failSync) throw EDatabaseError("ORA-03113: end-of-file on communication channel");
    }
    static void libExit() { calls.push_back("LibExit"); }
    static ModuleEntryPoints entryPoints() { return {&FakeModule::dbSync, &FakeModule::libExit}; }
    static void reset(sql::Session& session) {
        calls.clear();
        expectedSession = &session;
        rowsSeenBySync = -1;
        failSync = false;
    }
};

TEST(ModuleBinding, SyncsWithTheSessionRunsTheWorkThenReleasesTheModule) {
    HostDatabase db;
    auto session = db.plainSession();
    FakeModule::reset(*session);
    runBoundModule(FakeModule::entryPoints(), *session, {1, 1, "demo.db", "QUELM", ""},
                   [] { FakeModule::calls.push_back("work"); });
    EXPECT_EQ(FakeModule::calls, (std::vector<std::string>{"DBSync(session)", "work", "LibExit"}));
    // All five rows were already there when DBSync ran, so the parameters are written before the
    // module is synced.
    EXPECT_EQ(FakeModule::rowsSeenBySync, 5);
}

TEST(ModuleBinding, ReleasesTheModuleWhenSomethingFails) {
    HostDatabase db;
    auto session = db.plainSession();
    FakeModule::reset(*session);
    // The exception from the work must reach the caller, and LibExit must have run by then.
    EXPECT_THROW(runBoundModule(FakeModule::entryPoints(), *session, {}, [] { throw Exception("print failed"); }),
                 Exception);
    EXPECT_EQ(FakeModule::calls, (std::vector<std::string>{"DBSync(session)", "LibExit"}));

    FakeModule::reset(*session);
    // Set after reset, which would otherwise turn it off again.
    FakeModule::failSync = true;
    EXPECT_THROW(runBoundModule(FakeModule::entryPoints(), *session, {}, [] { FakeModule::calls.push_back("work"); }),
                 EDatabaseError);
    // With a failed sync the work is not started, yet LibExit is still called.
    EXPECT_EQ(FakeModule::calls, (std::vector<std::string>{"DBSync(session)", "LibExit"}));
}

TEST(ModuleLibrary, ReportsAMissingLibraryOrExport) {
    try {
        ModuleLibrary missing("/nonexistent/libquelm_export.so");
        FAIL() << "expected a load error";
    } catch (const EInOutError& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/libquelm_export.so"), std::string::npos) << e.what();
    }
    // The module the tests link (loading the host's own copy beside it would
    // make a second module in this process).
    ModuleLibrary module(fs::path(QUELM_BINARY_DIR) / "tests" / "libquelm_export.so");
    // Asking about an unknown export gives false, while fetching it below throws with the name in
    // the message.
    EXPECT_FALSE(module.hasEntryPoint("NoSuchExport"));
    try {
        module.entryPoint("NoSuchExport");
        FAIL() << "expected a missing export";
    } catch (const Exception& e) {
        EXPECT_NE(std::string(e.what()).find("has no export NoSuchExport"), std::string::npos) << e.what();
    }
}

TEST(ModuleLibrary, IsLookedForBesideTheProgram) {
    ScratchFolder folder;
    fs::create_directories(folder / "bin");
    fs::create_directories(folder / "lib");
    const fs::path program = folder / "bin" / "quelm-host";
    // Removes any QUELM_MODULE inherited from the environment, which would otherwise decide the
    // lookups below.
    ScopedEnv noOverride("QUELM_MODULE", std::nullopt);

    // An explicit path is returned as given, even though no such file exists.
    EXPECT_EQ(findModule("/explicit/mod.so", program, ""), fs::path("/explicit/mod.so"));
    // Nothing exists: the first candidate, so the error names where it looked first.
    EXPECT_EQ(findModule("", program, ""), folder / "bin" / "libquelm_export.so");
    { std::ofstream(folder / "lib" / "libquelm_export.so") << ""; }
    // An empty file is enough, because the lookup tests for existence and does not load the
    // library. With none in bin, the one in the neighbouring lib folder is chosen.
    EXPECT_EQ(findModule("", program, ""), folder / "lib" / "libquelm_export.so");
    { std::ofstream(folder / "bin" / "libquelm_export.so") << ""; }
    // Both files exist now, and the one in the program's own folder comes first.
    EXPECT_EQ(findModule("", program, ""), folder / "bin" / "libquelm_export.so");
    // The variable points to lib while bin also has a file, so the result below shows that it
    // takes precedence over the search. The two ScopedEnv objects are undone in reverse order,
    // which brings back the original value last.
    ScopedEnv fromEnvironment("QUELM_MODULE", (folder / "lib" / "libquelm_export.so").string());
    EXPECT_EQ(findModule("", program, ""), folder / "lib" / "libquelm_export.so");
}

}  // namespace
}  // namespace quelm::host
