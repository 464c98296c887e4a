#include "module/library.h"

#include <gtest/gtest.h>

#include "foundation/data_module_library.h"
#include "quelm/entry_points.h"
#include "support/module_call.h"
#include "support/host_database.h"
#include "platform/core/application.h"
#include "platform/core/exceptions.h"
#include "platform/core/format_settings.h"
#include "support/recording_session_programs.h"
#include "service_contracts/registration/contract_registration.h"

namespace quelm::module {

using namespace foundation;
namespace {

using quelm::testing_support::HostDatabase;
using foundation::testing_support::RecordingSessionPrograms;

// Rows of QUELM.QUELM_SESSION (name, value, order).
struct SessionRow {
    std::string name;
    std::string value;
    int order;
};

void writeRows(sql::Session& session, const std::vector<SessionRow>& rows) {
    session.execute("DELETE FROM QUELM.QUELM_SESSION");
    for (const auto& row : rows)
        session.execute(
            "INSERT INTO QUELM.QUELM_SESSION (NAME, C_VALUE, N_VALUE) VALUES (:N, :V, :O)",
            {{"N", Variant(row.name)}, {"V", Variant(row.value)}, {"O", Variant(row.order)}});
}

std::vector<std::string> remainingRowNames(sql::Session& session) {
    auto statement = session.prepare("SELECT NAME FROM QUELM.QUELM_SESSION ORDER BY NAME");
    statement->execute();
    std::vector<std::string> names;
    while (statement->next()) names.push_back(statement->value(0).toString());
    return names;
}

// A freshly loaded library (shared instances created, not bound).
void reload() {
    unloadLibrary();
    loadLibrary();
}

class LibraryLifecycleTest : public testing::Test {
protected:
    void SetUp() override {
        host_ = &HostDatabase::instance();
        reload();
    }
    sql::Session& hostSession() { return host_->hostSession(); }
    HostDatabase* host_ = nullptr;
};

TEST_F(LibraryLifecycleTest, LoadingCreatesTheSharedInstancesUnbound) {
    formatSettings().shortDateFormat = "d/m/yy";
    reload();
    EXPECT_EQ(libraryState(), LibraryState::Loaded);
    ASSERT_NE(DataModule_Library, nullptr);
    EXPECT_EQ(DataModule_Library->owner(), &application());
    EXPECT_EQ(db::findDatabase("data_base"), &DataModule_Library->Database1);
    EXPECT_FALSE(DataModule_Library->Database1.connected());
    EXPECT_EQ(DataModule_Library->siLangDispatcher_Main.activeLanguage(), Language::Portuguese);
    EXPECT_EQ(formatSettings().shortDateFormat, "dd/mm/yyyy");
    EXPECT_TRUE(service_contracts::contractsRegistered());
}

TEST_F(LibraryLifecycleTest, SessionRowsAreReadInOrderAppliedAndConsumed) {
    writeRows(hostSession(), {{"*BDE*DEFAULT COMPANY", "12", 2},
                              {"*BDE*LANGUAGE", "2", 1},
                              {"*BDE*A*BDE*", "b", 3},
                              {"HOST_ROW", "kept", 0}});
    quelm::testing_support::callModule(&DBSync, nullptr, &hostSession(), nullptr);

    const db::Database& database = DataModule_Library->Database1;
    EXPECT_EQ(database.params().text(), "LANGUAGE=2\r\nDEFAULT COMPANY=12\r\nA=b\r\n");
    EXPECT_EQ(DataModule_Library->siLangDispatcher_Main.activeLanguage(), Language::Spanish);
    EXPECT_TRUE(database.attached());
    EXPECT_EQ(&database.session(), &hostSession());
    EXPECT_EQ(remainingRowNames(hostSession()), std::vector<std::string>{"HOST_ROW"});
    EXPECT_EQ(libraryState(), LibraryState::Bound);
}

TEST_F(LibraryLifecycleTest, NoRowsGiveAnEmptyListAndPortuguese) {
    writeRows(hostSession(), {{"*BDE*LANGUAGE", "3", 1}});
    quelm::testing_support::callModule(&DBSync, nullptr, &hostSession(), nullptr);
    EXPECT_EQ(DataModule_Library->siLangDispatcher_Main.activeLanguage(), Language::English);

    writeRows(hostSession(), {});  // the next binding finds nothing
    quelm::testing_support::callModule(&DBSync, nullptr, &hostSession(), nullptr);
    EXPECT_TRUE(DataModule_Library->Database1.params().empty());
    EXPECT_EQ(DataModule_Library->siLangDispatcher_Main.activeLanguage(), Language::Portuguese);
}

TEST_F(LibraryLifecycleTest, LanguageThatIsNoWholeNumberIsPortuguese) {
    writeRows(hostSession(), {{"*BDE*LANGUAGE", "x", 1}});
    quelm::testing_support::callModule(&DBSync, nullptr, &hostSession(), nullptr);
    EXPECT_EQ(DataModule_Library->siLangDispatcher_Main.activeLanguage(), Language::Portuguese);
}

TEST_F(LibraryLifecycleTest, BindingRunsNoSessionStatement) {
    auto session = host_->openSession(7);
    writeRows(*session, {{"*BDE*DEFAULT COMPANY", "12", 1}});
    RecordingSessionPrograms recorder;
    quelm::testing_support::callModule(&DBSync, nullptr, session.get(), nullptr);
    EXPECT_TRUE(recorder.calls.empty());
    auto company = session->prepare("SELECT QUELM.PKG_QUELM.GET_EMPRESA FROM DUAL");
    company->execute();
    ASSERT_TRUE(company->next());
    EXPECT_EQ(company->value(0).toInt(), 7);
}

TEST_F(LibraryLifecycleTest, ReadingFailureKeepsTheAttachmentAndThePreviousParameters) {
    writeRows(hostSession(), {{"*BDE*LANGUAGE", "2", 1}});
    quelm::testing_support::callModule(&DBSync, nullptr, &hostSession(), nullptr);

    // A session of a database without the host's tables.
    auto empty = sql::Database::open((host_->folder() / "empty.db").string());
    auto session = empty->openSession();
    EXPECT_THROW(quelm::testing_support::callModule(&DBSync, nullptr, session.get(), nullptr), EDatabaseError);
    EXPECT_EQ(&DataModule_Library->Database1.session(), session.get());
    EXPECT_EQ(DataModule_Library->Database1.params().text(), "LANGUAGE=2\r\n");
    DataModule_Library->Database1.detach();
}

TEST_F(LibraryLifecycleTest, LibExitClearsEachVariableBeforeFreeingItsObject) {
    std::vector<std::string> freed;
    DataModule_Library->OnDestroy = [&](Component* sender) {
        EXPECT_EQ(DataModule_Library, nullptr) << "variable still set while freeing";
        freed.push_back(sender->name());
    };
    quelm::testing_support::callModule(&LibExit);
    EXPECT_EQ(freed, std::vector<std::string>{"DataModule_Library"});
    EXPECT_EQ(DataModule_Library, nullptr);
    EXPECT_EQ(db::findDatabase("Data_Base"), nullptr);
    EXPECT_EQ(libraryState(), LibraryState::Released);
}

TEST_F(LibraryLifecycleTest, EntryPointsOutOfOrderAreClearErrors) {
    EXPECT_THROW(requireBound("Ex_F_OrdemVendaExportacao"), Exception);
    try {
        quelm::testing_support::callModule(&DBSync, nullptr, nullptr, nullptr);
        ADD_FAILURE() << "a null handle was accepted";
    } catch (const Exception& error) {
        EXPECT_NE(std::string(error.what()).find("DBSync"), std::string::npos);
    }

    writeRows(hostSession(), {});
    quelm::testing_support::callModule(&DBSync, nullptr, &hostSession(), nullptr);
    EXPECT_NO_THROW(requireBound("Ex_F_OrdemVendaExportacao"));

    quelm::testing_support::callModule(&LibExit);
    EXPECT_THROW(quelm::testing_support::callModule(&DBSync, nullptr, &hostSession(), nullptr), Exception);
    EXPECT_THROW(quelm::testing_support::callModule(&LibExit), Exception);
    EXPECT_THROW(requireBound("Ex_F_OrdemVendaExportacao"), Exception);

    reload();  // unloading is still valid, and a new load starts afresh
    EXPECT_NE(DataModule_Library, nullptr);
}

}  // namespace
}  // namespace quelm::module
