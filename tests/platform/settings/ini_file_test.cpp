#include "platform/settings/ini_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "platform/core/exceptions.h"
#include "support/scratch_folder.h"

namespace quelm::settings {
namespace {

TEST(IniFileTest, ParsesSectionsKeysAndQuotes) {
    IniFile ini = IniFile::parse(
        "; head comment\r\n"
        "[Editor]\r\n"
        "  WinWord = /usr/bin/lowriter  \r\n"
        "Quoted=\"  padded  \"\n"
        "Marks=\"\"INVOICE\"\"\n"
        "junk line\n"
        "[editor]\n"
        "Second=2\n"
        "winword=/opt/writer\n"
        "[Empty]\n");
    EXPECT_EQ(ini.sections(), (std::vector<std::string>{"Editor", "Empty"}));
    EXPECT_EQ(ini.readString("EDITOR", "winword"), "/opt/writer");  // the last occurrence wins
    EXPECT_EQ(ini.readString("Editor", "Quoted"), "  padded  ");
    EXPECT_EQ(ini.readString("Editor", "Marks"), "\"INVOICE\"");
    EXPECT_EQ(ini.readString("Editor", "Second"), "2");
    EXPECT_EQ(ini.readString("Editor", "missing", "def"), "def");
    EXPECT_FALSE(ini.value("Nope", "x"));
    EXPECT_TRUE(ini.hasSection("empty"));
    EXPECT_TRUE(ini.keys("Empty").empty());
}

TEST(IniFileTest, WritesBackWhatItReadsKeepingComments) {
    IniFile ini;
    ini.writeString("A", "plain", "x=y");
    ini.writeString("A", "blanks", " b ");
    ini.writeString("A", "quotes", "\"Q\"");
    ini.writeString("A", "lone", "\"");
    ini.writeString("B", "empty", "");
    ini.addSection("C");
    IniFile again = IniFile::parse(ini.text());
    for (const char* key : {"plain", "blanks", "quotes", "lone"})
        EXPECT_EQ(again.value("A", key), ini.value("A", key)) << key;
    EXPECT_EQ(again.value("B", "empty"), "");
    EXPECT_TRUE(again.hasSection("C"));
    EXPECT_EQ(again.text(), ini.text());

    IniFile commented = IniFile::parse("# top\n[s]\n; note\nk=1\n");
    commented.writeString("s", "k", "2");
    EXPECT_EQ(commented.text(), "# top\n\n[s]\n; note\nk=2\n");
    EXPECT_TRUE(commented.eraseKey("S", "K"));
    EXPECT_FALSE(commented.eraseKey("s", "k"));
    EXPECT_TRUE(commented.eraseSection("s"));
    EXPECT_FALSE(commented.hasSection("s"));
}

TEST(IniFileTest, RefusesKeysAndValuesThatWouldBreakTheFile) {
    IniFile ini;
    EXPECT_THROW(ini.writeString("s", "", "v"), EConvertError);
    EXPECT_THROW(ini.writeString("s", "a=b", "v"), EConvertError);
    EXPECT_THROW(ini.writeString("s]", "k", "v"), EConvertError);
    try {
        ini.writeString("s", "k", "line1\nsecret2");
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(std::string(e.what()).find("secret2"), std::string::npos);
    }
    EXPECT_TRUE(ini.sections().empty());
}

TEST(IniFileTest, SavesAtomicallyWithTheGivenModeAndLoadsMissingAsEmpty) {
    testing_support::ScratchFolder temp;
    const auto file = temp / "deep/er/file.ini";
    EXPECT_TRUE(IniFile::load(file).sections().empty());
    IniFile ini;
    ini.writeString("s", "k", "v");
    ini.save(file);
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    ASSERT_EQ(::stat(file.parent_path().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0700u);
    EXPECT_EQ(IniFile::load(file).readString("S", "K"), "v");
    // Only the file itself is left in its folder (no temporary files).
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()),
                            std::filesystem::directory_iterator()),
              1);
    // A folder in the way is an input/output error naming the file.
    try {
        IniFile::load(temp.path());
        FAIL();
    } catch (const EInOutError& e) {
        EXPECT_NE(std::string(e.what()).find(temp.path().string()), std::string::npos);
    }
    EXPECT_THROW(ini.save(temp / "deep/er"), EInOutError);
}

}  // namespace
}  // namespace quelm::settings
