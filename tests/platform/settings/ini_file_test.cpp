/*
 * Checks how IniFile reads, changes and stores INI text. Most tests go through parse() and text()
 * in memory, while load() and save() carry the same content to and from disk. Lookups ignore
 * letter case, and a refused write must leave the object as it was. Quotes get the most care,
 * since a value must come back exactly as it was given.
 */
#include "platform/settings/ini_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "platform/core/exceptions.h"
#include "support/scratch_folder.h"

namespace quelm::settings {
namespace {

TEST(IniFileTest, ParsesSectionsKeysAndQuotes) {
    // The reader strips one outer pair of quotes: "  padded  " keeps its blanks, and ""INVOICE""
    // becomes "INVOICE" with its quotes. Unquoted values are trimmed, and a line without an equals
    // sign is skipped.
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
    // [editor] joins the earlier [Editor], whose spelling is kept, and [Empty] is listed though it
    // has no keys.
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
    // A single quote mark has no partner, so the reader must not take it for an enclosing pair.
    ini.writeString("A", "lone", "\"");
    ini.writeString("B", "empty", "");
    ini.addSection("C");
    IniFile again = IniFile::parse(ini.text());
    for (const char* key : {"plain", "blanks", "quotes", "lone"})
        EXPECT_EQ(again.value("A", key), ini.value("A", key)) << key;
    // value() gives an optional, so this also tells a key with an empty value from an absent one.
    EXPECT_EQ(again.value("B", "empty"), "");
    EXPECT_TRUE(again.hasSection("C"));
    EXPECT_EQ(again.text(), ini.text());

    IniFile commented = IniFile::parse("# top\n[s]\n; note\nk=1\n");
    commented.writeString("s", "k", "2");
    // The value changes in place below its note, and text() puts a blank line between the head
    // comment and the section.
    EXPECT_EQ(commented.text(), "# top\n\n[s]\n; note\nk=2\n");
    EXPECT_TRUE(commented.eraseKey("S", "K"));
    EXPECT_FALSE(commented.eraseKey("s", "k"));
    EXPECT_TRUE(commented.eraseSection("s"));
    EXPECT_FALSE(commented.hasSection("s"));
}

TEST(IniFileTest, RefusesKeysAndValuesThatWouldBreakTheFile) {
    IniFile ini;
    EXPECT_THROW(ini.writeString("s", "", "v"), EConvertError);
    // On reading back, the first equals sign would split this into key a and value b=v.
    EXPECT_THROW(ini.writeString("s", "a=b", "v"), EConvertError);
    EXPECT_THROW(ini.writeString("s]", "k", "v"), EConvertError);
    try {
        // The line break would start a second line in the file. The exception is caught by hand to
        // see that its message doesn't repeat the value, which may be private.
        ini.writeString("s", "k", "line1\nsecret2");
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(std::string(e.what()).find("secret2"), std::string::npos);
    }
    // The refusals must come before the section is added, or an empty one would remain here.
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
    // deep/er already exists as the folder of the saved file, so a file can't take its place.
    EXPECT_THROW(ini.save(temp / "deep/er"), EInOutError);
}

// A file of 200,000 keys in two sections, each key written twice (the
// second in other letter case): read at once (a reader that compares each
// key with those before would take minutes), the last value of each wins,
// and keys keep the order and spelling of their first line.
TEST(IniFileLarge, ManyKeysReadAtOnceWithTheLastValueOfEach) {
    constexpr int kKeys = 100000;
    std::string text;
    for (const char* section : {"[Primeira]\n", "[Segunda]\n"}) {
        text += section;
        for (int i = 0; i < kKeys; ++i) text += "chave" + std::to_string(i) + "=antes " + std::to_string(i) + "\n";
        // For i = 7 the text holds chave7=antes 7 and later CHAVE7=depois 7, and only the second
        // value may be found.
        for (int i = 0; i < kKeys; ++i) text += "CHAVE" + std::to_string(i) + "=depois " + std::to_string(i) + "\n";
    }
    IniFile ini = IniFile::parse(text);
    EXPECT_EQ(ini.sections(), (std::vector<std::string>{"Primeira", "Segunda"}));
    const std::vector<std::string> keys = ini.keys("segunda");
    ASSERT_EQ(keys.size(), static_cast<size_t>(kKeys));
    EXPECT_EQ(keys.front(), "chave0");
    EXPECT_EQ(keys.back(), "chave" + std::to_string(kKeys - 1));
    for (int i : {0, 1, 4711, kKeys - 1}) {
        EXPECT_EQ(ini.readString("Primeira", "Chave" + std::to_string(i)), "depois " + std::to_string(i));
        EXPECT_EQ(ini.readString("SEGUNDA", "chave" + std::to_string(i)), "depois " + std::to_string(i));
    }
    // Erasing a key keeps the others found.
    EXPECT_TRUE(ini.eraseKey("Primeira", "chave0"));
    // chave0 was the first key, so an index kept by position would now be off by one for chave1.
    EXPECT_FALSE(ini.value("Primeira", "chave0"));
    EXPECT_EQ(ini.readString("Primeira", "chave1"), "depois 1");
    EXPECT_TRUE(ini.eraseSection("Primeira"));
    EXPECT_EQ(ini.readString("Segunda", "chave2"), "depois 2");
}

}  // namespace
}  // namespace quelm::settings
