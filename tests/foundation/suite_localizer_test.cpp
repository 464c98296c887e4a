/*
 * Checks how SuiteLocalizer reads an ini file with one section per language and replaces texts by
 * key. Loading, choosing a language by index and activating are separate steps, and translate
 * returns the caller's text until all three have taken effect.
 */
#include "foundation/suite_localizer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "platform/core/exceptions.h"
#include "support/scratch_folder.h"

namespace quelm::foundation {
namespace {

namespace fs = std::filesystem;

class SuiteLocalizerTest : public testing::Test {
protected:
    fs::path write(const std::string& text) {
        const auto file = folder_ / "traducaodevexpress.ini";
        // The unnamed stream is closed at the end of this statement, so the text is on disk before
        // the path is returned.
        std::ofstream(file) << text;
        return file;
    }
    // Members are initialized in this order; folder_ reads its path from scratch_, which must come
    // first.
    testing_support::ScratchFolder scratch_;
    fs::path folder_ = scratch_.path();
};

TEST_F(SuiteLocalizerTest, SecondLanguageOfTheFileTranslatesWhileActive) {
    SuiteLocalizer localizer;
    localizer.loadFromFile(write("[English]\nsdxGroupByBox=Drag a column\n"
                                 "[Português (Brasil)]\nsdxGroupByBox=Arraste uma coluna\n"
                                 "[Español]\nsdxGroupByBox=Arrastre una columna\n"));
    EXPECT_EQ(localizer.languages(),
              (std::vector<std::string>{"English", "Português (Brasil)", "Español"}));
    // The index counts from zero in file order, so 1 is the Portuguese section.
    localizer.setLanguageIndex(1);
    EXPECT_EQ(localizer.translate("sdxGroupByBox", "Drag"), "Drag");  // not active yet
    localizer.setActive(true);
    EXPECT_EQ(localizer.translate("sdxGroupByBox", "Drag"), "Arraste uma coluna");
    EXPECT_EQ(localizer.translate("sdxUnknown", "Original"), "Original");
}

TEST_F(SuiteLocalizerTest, IndexBeyondTheLanguagesIsClampedToTheLast) {
    SuiteLocalizer localizer;
    localizer.loadFromFile(write("[Português]\nsdxA=A traduzido\n"));
    // With one language, index 1 becomes 0; with none it becomes -1, and translate gives back the
    // original.
    localizer.setLanguageIndex(1);
    EXPECT_EQ(localizer.languageIndex(), 0);
    localizer.setActive(true);
    EXPECT_EQ(localizer.translate("sdxA", "A"), "A traduzido");

    SuiteLocalizer empty;
    empty.loadFromFile(write(""));
    empty.setLanguageIndex(1);
    empty.setActive(true);
    EXPECT_EQ(empty.languageIndex(), -1);
    EXPECT_EQ(empty.translate("sdxA", "A"), "A");
}

TEST_F(SuiteLocalizerTest, UnreadableFileRaises) {
    // A folder under the file's name cannot be read as a file, whatever rights the test runs with.
    fs::create_directories(folder_ / "traducaodevexpress.ini");
    SuiteLocalizer localizer;
    EXPECT_THROW(localizer.loadFromFile(folder_ / "traducaodevexpress.ini"), EInOutError);
}

}  // namespace
}  // namespace quelm::foundation
