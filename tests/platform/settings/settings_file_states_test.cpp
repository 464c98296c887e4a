// The module configuration and the preferences file in every state a user
// may leave them in: each gives the values it holds, the defaults, or a
// clear error naming the file; none crashes or waits.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/exceptions.h"
#include "platform/settings/module_config.h"
#include "platform/settings/registry.h"
#include "support/scratch_folder.h"

namespace quelm::settings {
namespace {

namespace fs = std::filesystem;

// The leading backslash starts at the root; kPreferences names the same path without it.
const char* const kKey = "\\Software\\Olvarest\\Preferencias\\OrdemVendaExportacao";

// Binary mode writes the bytes as given, which the garbage state needs.
void writeText(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// A state of the file: how it is made, and what the configuration's serial
// device and the preference read then ("error: <part of the message>" for a
// refusal).
struct FileState {
    const char* name;
    // Runs once for each of the two files, so it must work from the given path and content alone.
    std::function<void(const fs::path& file, const std::string& content)> make;
    std::string serialDevice;
    std::string preference;
};

const char kConfig[] = "[serial]\ndevice=/dev/ttyUSB3\n";
// The reader takes off the outer pair of quotes and leaves "CONTAINER" with its own.
const char kPreferences[] = "[Software\\Olvarest\\Preferencias\\OrdemVendaExportacao]\nlocalizadorPrincipal=\"\"CONTAINER\"\"\n";

// Folds value and refusal into one string to compare. Another kind of exception isn't caught and
// fails the test.
std::string readConfig(const fs::path& file) {
    try {
        return ModuleConfig::load(file).serialDevice();
    } catch (const EInOutError& e) {
        return std::string("error: ") + e.what();
    }
}

// Opens the key without creating it, so reading can't add it to the file, and reports a missing
// key apart from an empty value.
std::string readPreference(const fs::path& file) {
    try {
        Registry registry(file);
        if (!registry.openKey(kKey, false)) return "(no key)";
        return registry.readString("localizadorPrincipal");
    } catch (const EInOutError& e) {
        return std::string("error: ") + e.what();
    }
}

TEST(SettingsFileStates, EachStateGivesItsValuesTheDefaultsOrAClearError) {
    // Five characters leave [seri or [Soft, a header with no closing bracket. Six fewer at the end
    // leave /dev/tt and ""CONTAI, whose opening quotes stay because no closing ones match them.
    // The garbage text states its length, 9, because it holds a zero byte, and its literal is
    // split so that the E isn't read as part of the hex escape. A pipe must be recognised before
    // an ordinary open, since opening one to read waits for a writer.
    const std::vector<FileState> states = {
        {"missing", [](const fs::path&, const std::string&) {}, "/dev/ttyS0", "(no key)"},
        {"empty", [](const fs::path& f, const std::string&) { writeText(f, ""); }, "/dev/ttyS0", "(no key)"},
        {"whole", [](const fs::path& f, const std::string& c) { writeText(f, c); }, "/dev/ttyUSB3", "\"CONTAINER\""},
        {"a folder", [](const fs::path& f, const std::string&) { fs::create_directory(f); },
         "error: not a regular file", "error: not a regular file"},
        {"a named pipe", [](const fs::path& f, const std::string&) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); },
         "error: not a regular file", "error: not a regular file"},
        {"garbage", [](const fs::path& f, const std::string&) { writeText(f, std::string("\x7f" "ELF\x01\x00\xff[\x02", 9)); },
         "/dev/ttyS0", "(no key)"},
        {"cut inside the section name",
         [](const fs::path& f, const std::string& c) { writeText(f, c.substr(0, 5)); }, "/dev/ttyS0", "(no key)"},
        {"cut inside the value",
         [](const fs::path& f, const std::string& c) { writeText(f, c.substr(0, c.size() - 6)); }, "/dev/tt",
         "\"\"CONTAI"},
        {"a link to the file",
         [](const fs::path& f, const std::string& c) {
             writeText(f.string() + ".target", c);
             fs::permissions(f.string() + ".target", fs::perms::owner_read | fs::perms::owner_write);
             // The link holds a bare name, which is resolved in the link's own folder.
             fs::create_symlink(f.filename().string() + ".target", f);
         },
         "/dev/ttyUSB3", "\"CONTAINER\""},
        {"a link to nothing",
         [](const fs::path& f, const std::string&) { fs::create_symlink("nowhere.ini", f); }, "/dev/ttyS0",
         "(no key)"},
    };
    for (const FileState& state : states) {
        SCOPED_TRACE(state.name);
        // A new folder for each state, so nothing left by the last one can interfere.
        testing_support::ScratchFolder folder;
        const fs::path config = folder / "module.ini";
        const fs::path preferences = folder / "registry.ini";
        state.make(config, kConfig);
        state.make(preferences, kPreferences);
        const auto check = [](const std::string& read, const std::string& expected, const fs::path& file) {
            if (expected.rfind("error: ", 0) == 0) {
                // substr(7) drops the marker "error: ", and the whole message is then compared:
                // Cannot read, the path, and the reason.
                EXPECT_EQ(read, "error: Cannot read " + file.string() + ": " + expected.substr(7));
            } else {
                EXPECT_EQ(read, expected);
            }
        };
        check(readConfig(config), state.serialDevice, config);
        check(readPreference(preferences), state.preference, preferences);
    }
}

TEST(SettingsFileStates, AWriteThroughALinkReplacesItsTargetAndKeepsTheLink) {
    testing_support::ScratchFolder folder;
    fs::create_directory(folder / "elsewhere");
    const fs::path target = folder / "elsewhere" / "registry.ini";
    const fs::path link = folder / "registry.ini";
    writeText(target, kPreferences);
    ::chmod(target.c_str(), 0644);
    fs::create_symlink(target, link);
    Registry registry(link);
    ASSERT_TRUE(registry.openKey(kKey, false));
    registry.writeString("localizadorPrincipal", "\"INVOICE\"");
    // Renaming a new file over the link itself would leave a plain file here and the target
    // unchanged.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(readPreference(target), "\"INVOICE\"");
    // The preferences are the user's alone, as a file written here always is.
    EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // A pipe in the file's place is refused before anything waits on it.
    const fs::path pipe = folder / "pipe.ini";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    IniFile ini;
    ini.writeString("serial", "device", "/dev/ttyS1");
    EXPECT_THROW(ini.save(pipe), EInOutError);
}

}  // namespace
}  // namespace quelm::settings
