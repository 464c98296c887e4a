/*
 * Checks which statements run when a connection of the library opens, and with which company
 * number. A RecordingSessionPrograms object notes the program calls made during the connect, so a
 * test creates it before opening and then compares the calls in order. The first fixture covers
 * Database1 of the data module; the derived one adds a TGlobal_Library with its main and
 * background connections, online and offline. The server registration, the data module and the
 * Global_Library pointer are shared between tests, so each fixture puts them back.
 */
#include "foundation/session_statements.h"

#include <gtest/gtest.h>

#include <fstream>

#include "foundation/data_module_library.h"
#include "foundation/global_library.h"
#include "foundation/global_routines.h"
#include "foundation/workstation.h"
#include "support/host_database.h"
#include "platform/core/exceptions.h"
#include "support/recording_session_programs.h"
#include "support/scratch_folder.h"

namespace quelm::foundation {
namespace {

using quelm::testing_support::HostDatabase;
using quelm::testing_support::kTestRolePassword;
using quelm::testing_support::kTestServerName;
using testing_support::RecordingSessionPrograms;
using Calls = std::vector<std::string>;

// Database1 connecting by itself to the test server with these parameters.
void connectDatabase1(const std::string& defaultCompany) {
    db::Database& database = DataModule_Library->Database1;
    // The database is closed before its parameters change, and they are cleared so that a company
    // from an earlier connect cannot remain.
    database.close();
    database.params().clear();
    database.params().setValue("SERVER NAME", kTestServerName);
    database.params().setValue("USER NAME", "QUELM");
    database.params().setValue("DEFAULT COMPANY", defaultCompany);
    database.open();
}

class SessionStatementsTest : public testing::Test {
protected:
    void SetUp() override {
        host_ = &HostDatabase::instance();
        host_->registerServer();
        host_->bindModule();
    }
    void TearDown() override {
        // One test registers the server with another role password; registering it again gives the
        // next test the usual one.
        host_->registerServer();
        DataModule_Library->Database1.close();
    }
    HostDatabase* host_ = nullptr;
};

TEST_F(SessionStatementsTest, Database1ConnectingByItselfRunsThemInOrder) {
    RecordingSessionPrograms recorder;
    connectDatabase1("12");
    EXPECT_FALSE(DataModule_Library->Database1.attached());
    EXPECT_EQ(recorder.calls, (Calls{"SET_NLS_PARAMETERS", "SET_EMPRESA(12)"}));
    EXPECT_EQ(GetEmpresa().toInt(), 12);
}

TEST_F(SessionStatementsTest, MissingOrInvalidDefaultCompanyIsOneOnDatabase1) {
    // Both a missing number and a text that is not one lead to company 1 here, unlike
    // DBXConnection, which uses 0 when the parameter is missing.
    for (const char* value : {"", "doze"}) {
        RecordingSessionPrograms recorder;
        connectDatabase1(value);
        EXPECT_EQ(recorder.calls, (Calls{"SET_NLS_PARAMETERS", "SET_EMPRESA(1)"})) << value;
    }
}

TEST_F(SessionStatementsTest, WrongRolePasswordFailsTheConnectBeforeTheOtherStatements) {
    // The server now expects a different role password from the configured one, so the role
    // statement fails. The empty call list shows that it comes before the language and company
    // statements.
    host_->registerServer("OUTRASENHA0000000000000000000");
    RecordingSessionPrograms recorder;
    try {
        connectDatabase1("12");
        ADD_FAILURE() << "the connect succeeded";
    } catch (const EDatabaseError& error) {
        // The message may reach a user or a log, so the role password must not appear in it.
        EXPECT_EQ(std::string(error.what()).find(kTestRolePassword), std::string::npos);
    }
    EXPECT_TRUE(recorder.calls.empty());
    EXPECT_FALSE(DataModule_Library->Database1.connected());
}

TEST_F(SessionStatementsTest, MalformedRolePasswordSettingNeverReachesTheDatabase) {
    // This setting holds more than a role and its password, and would alter the statement built
    // from it. The connect must raise, with no session program run.
    quelm::testing_support::ScopedModuleConfig config("QUELM1 IDENTIFIED BY X; COMMIT");
    RecordingSessionPrograms recorder;
    EXPECT_THROW(connectDatabase1("12"), EDatabaseError);
    EXPECT_TRUE(recorder.calls.empty());
}

TEST_F(SessionStatementsTest, SetEmpresaSwitchesTheBoundSessionsCompany) {
    DataModule_Library->SetEmpresa(5);
    EXPECT_EQ(GetEmpresa().toInt(), 5);
    // The bound session outlives this test, so it is left at company 1.
    DataModule_Library->SetEmpresa(1);
}

class GlobalLibraryTest : public SessionStatementsTest {
protected:
    void SetUp() override {
        SessionStatementsTest::SetUp();
        holder_ = std::make_unique<TGlobal_Library>();
        // GetEmpresaXE and GetUsuarioBancoXE take no library argument, so the global must point to
        // this instance while a test runs.
        Global_Library = holder_.get();
        db::Lines& params = holder_->DBXConnection.params();
        params.setValue("DATABASE", kTestServerName);
        params.setValue("USER_NAME", "QUELM");
        params.setValue("PASSWORD", "segredo-do-host");
    }
    void TearDown() override {
        // The global is cleared before the object is destroyed, so that it does not point to a
        // library that is gone.
        Global_Library = nullptr;
        holder_.reset();
        SessionStatementsTest::TearDown();
    }
    std::unique_ptr<TGlobal_Library> holder_;
};

TEST_F(GlobalLibraryTest, DBXConnectionRunsThemWithCompanyZeroByDefault) {
    RecordingSessionPrograms recorder;
    EXPECT_FALSE(holder_->SQLconectionThreads.connected());
    holder_->DBXConnection.open();
    EXPECT_EQ(recorder.calls, (Calls{"SET_NLS_PARAMETERS", "SET_EMPRESA(0)"}));

    // The company is taken from the parameters at connect time, hence the close and reopen.
    // Clearing the recorder leaves just the second connect to compare.
    holder_->DBXConnection.close();
    holder_->DBXConnection.params().setValue("DEFAULT COMPANY", "12");
    recorder.calls.clear();
    holder_->DBXConnection.open();
    EXPECT_EQ(recorder.calls, (Calls{"SET_NLS_PARAMETERS", "SET_EMPRESA(12)"}));
    EXPECT_EQ(GetEmpresaXE().toInt(), 12);
    holder_->SetEmpresa(3);
    EXPECT_EQ(GetEmpresaXE().toInt(), 3);
}

TEST_F(GlobalLibraryTest, OfflineModeRunsNoStatementAtAll) {
    quelm::testing_support::ScopedModuleConfig noRolePassword(std::nullopt);
    holder_->FePDVOFFLine = true;
    RecordingSessionPrograms recorder;
    holder_->DBXConnection.open();  // no role statement either: it would fail without its setting
    EXPECT_TRUE(holder_->DBXConnection.connected());
    EXPECT_TRUE(recorder.calls.empty());
}

TEST_F(GlobalLibraryTest, BackgroundConnectionCopiesTheParametersWhenOnline) {
    holder_->DBXConnection.params().setValue("DEFAULT COMPANY", "4");
    holder_->SQLconectionThreads.open();
    // The copy is compared as a whole text: the same lines in the same order, with EnableBCD=False
    // as the one addition at the end.
    EXPECT_EQ(holder_->SQLconectionThreads.params().text(),
              holder_->DBXConnection.params().text() + "EnableBCD=False\r\n");
    EXPECT_EQ(holder_->SQLconectionThreads.params().value("PASSWORD"), "segredo-do-host");
}

TEST_F(GlobalLibraryTest, BackgroundConnectionUsesTheOfflineAccountOffline) {
    // Offline, the background connection gets its own driver settings and account, while the
    // database name and the company 4 still come from DBXConnection.
    holder_->FePDVOFFLine = true;
    holder_->DBXConnection.params().setValue("DEFAULT COMPANY", "4");
    holder_->SQLconectionThreads.open();
    const db::Lines& params = holder_->SQLconectionThreads.params();
    EXPECT_EQ(params.value("DriverName"), "Oracle (Core Lab)");
    EXPECT_EQ(params.value("ConnectionName"), "Oracle (Core Lab)");
    EXPECT_EQ(params.value("LibraryName"), "dbexpoda.dll");
    EXPECT_EQ(params.value("GetDriverFunc"), "getSQLDriverORA");
    EXPECT_EQ(params.value("DATABASE"), kTestServerName);
    EXPECT_EQ(params.value("USER_NAME"), "QUELM$PDV");
    EXPECT_EQ(params.value("PASSWORD"), quelm::testing_support::kTestOfflinePassword);
    EXPECT_EQ(params.value("DEFAULT COMPANY"), "4");
    EXPECT_EQ(params.value("EnableBCD"), "False");
    EXPECT_EQ(GetUsuarioBancoXE(), "QUELM");  // DBXConnection itself is untouched
}

TEST_F(GlobalLibraryTest, SaveLogWritesBesideTheHostProgram) {
    const quelm::testing_support::ScratchFolder scratch;
    const std::filesystem::path& folder = scratch.path();
    // The folder and the clock are overrides for the whole process, so both are withdrawn again
    // before the file is read. The fixed date 14 March 2026 gives the name part 260314 after the
    // kind "Envio".
    setHostProgramFolderForTesting(folder);
    SetClockForTesting(EncodeDate(2026, 3, 14) + EncodeTime(8, 0, 0));
    holder_->SaveLog("Pedido 15 enviado", "Envio");
    ClearClockForTesting();
    setHostProgramFolderForTesting(std::nullopt);
    std::ifstream in(folder / "LogPDV" / "Envio260314.txt");
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "14/03/2026 08:00:00 - Pedido 15 enviado");
}

}  // namespace
}  // namespace quelm::foundation
