// The data module loads the suite's translation from the host program's
// folder when it is created at library load.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "foundation/data_module_library.h"
#include "quelm/entry_points.h"
#include "module/library.h"
#include "foundation/workstation.h"
#include "platform/core/exceptions.h"
#include "support/module_call.h"
#include "support/scratch_folder.h"

namespace quelm::foundation {

using namespace module;
namespace {

namespace fs = std::filesystem;

class DataModuleLocalizerTest : public testing::Test {
protected:
    void SetUp() override { setHostProgramFolderForTesting(folder_); }
    // The override is dropped before the reload, so the module comes back from its usual folder.
    // In the other order later tests would inherit the scratch translation, or a module left in
    // the failed state.
    void TearDown() override {
        setHostProgramFolderForTesting(std::nullopt);
        unloadLibrary();
        loadLibrary();
    }
    void reload() {
        unloadLibrary();
        loadLibrary();
    }
    testing_support::ScratchFolder scratch_;
    // Must stay below scratch_: members are initialised in declaration order, and this one reads
    // the scratch path.
    fs::path folder_ = scratch_.path();
};

TEST_F(DataModuleLocalizerTest, NoFileLeavesTheSuiteUntranslated) {
    reload();
    ASSERT_NE(DataModule_Library, nullptr);
    EXPECT_FALSE(DataModule_Library->cxLocalizer.active());
}

TEST_F(DataModuleLocalizerTest, TheFilesSecondLanguageBecomesActive) {
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before reload() reads it. English is language 0 and Portugues language 1, the index expected
    // below.
    std::ofstream(folder_ / "traducaodevexpress.ini")
        << "[English]\nsdxFind=Find\n[Portugues]\nsdxFind=Localizar\n";
    reload();
    const SuiteLocalizer& localizer = DataModule_Library->cxLocalizer;
    EXPECT_TRUE(localizer.active());
    EXPECT_EQ(localizer.languageIndex(), 1);
    EXPECT_EQ(localizer.translate("sdxFind", "Find"), "Localizar");
}

TEST_F(DataModuleLocalizerTest, UnreadableFileFailsTheLoadAndEveryEntryPointSaysWhy) {
    // A directory bearing the file's name exists but cannot be read as a file, which forces the
    // failure without depending on file permissions.
    fs::create_directories(folder_ / "traducaodevexpress.ini");
    reload();
    EXPECT_EQ(libraryState(), LibraryState::LoadFailed);
    EXPECT_EQ(DataModule_Library, nullptr);
    ASSERT_TRUE(libraryLoadError());
    // Caught by hand instead of with EXPECT_THROW, because the message is checked too: it has to
    // name the file.
    try {
        int handle = 0;
        quelm::testing_support::callModule(&DBSync, nullptr, &handle, nullptr);
        ADD_FAILURE() << "DBSync ran on a module that failed to load";
    } catch (const Exception& error) {
        EXPECT_NE(std::string(error.what()).find("traducaodevexpress.ini"), std::string::npos) << error.what();
    }
    EXPECT_THROW(quelm::testing_support::callModule(&LibExit), Exception);
}

}  // namespace
}  // namespace quelm::foundation
