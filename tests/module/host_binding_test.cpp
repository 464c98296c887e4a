// The host binds the module as it does for real: its session-parameter rows,
// then DBSync with its session as handle, the work, and LibExit.
#include <gtest/gtest.h>

#include "foundation/data_module_library.h"
#include "quelm/entry_points.h"
#include "foundation/global_routines.h"
#include "host/module_library.h"
#include "support/host_database.h"

namespace quelm::module {

using namespace foundation;
namespace {

using quelm::testing_support::HostDatabase;

int sessionRowCount(sql::Session& session) {
    auto statement = session.prepare("SELECT COUNT(*) FROM QUELM.QUELM_SESSION WHERE NAME LIKE '*BDE*%'");
    statement->execute();
    statement->next();
    return statement->value(0).toInt();
}

TEST(HostBinding, AfterDBSyncTheRowsAreGoneAndTheLanguageIsTheOneWritten) {
    HostDatabase& host = HostDatabase::instance();
    unloadLibrary();
    loadLibrary();

    host::SessionParameters parameters;
    parameters.language = 2;
    parameters.defaultCompany = 12;
    parameters.serverName = host.database().path();
    parameters.userName = "QUELM";
    // The host's own way to the entry points: the module file and its exports.
    const host::ModuleLibrary library(std::filesystem::path(QUELM_BINARY_DIR) / "tests" / "libquelm_export.so");
    const host::ModuleEntryPoints module = host::lifecycleEntryPoints(library);
    ASSERT_EQ(module.dbSync, &DBSync);  // the same module the test links

    bool worked = false;
    host::runBoundModule(module, host.hostSession(), parameters, [&] {
        worked = true;
        EXPECT_EQ(sessionRowCount(host.hostSession()), 0);
        EXPECT_EQ(DataModule_Library->siLangDispatcher_Main.activeLanguage(), Language::Spanish);
        const db::Lines& params = DataModule_Library->Database1.params();
        EXPECT_EQ(params.value("DEFAULT COMPANY"), "12");
        EXPECT_EQ(params.value("SERVER NAME"), host.database().path());
        EXPECT_EQ(params.value("USER NAME"), "QUELM");
        EXPECT_EQ(GetUsuarioBanco(), "QUELM");  // the module's queries run on the host's session
    });
    EXPECT_TRUE(worked);
    EXPECT_EQ(DataModule_Library, nullptr);  // LibExit ran
    EXPECT_EQ(libraryState(), LibraryState::Released);
}

}  // namespace
}  // namespace quelm::module
