/*
 * Tests a Registry that keeps keys and values in an INI file, with a section named after the key
 * path. openKey() picks the key that later reads and writes apply to, and creates it only when
 * asked. Changes reach the file while the object still lives, so another reader sees them. Paths
 * and value names ignore letter case.
 */
#include "platform/settings/registry.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "platform/core/exceptions.h"
#include "platform/settings/ini_file.h"
#include "support/scoped_env.h"
#include "support/scratch_folder.h"

namespace quelm::settings {
namespace {

namespace fs = std::filesystem;

const char* const kKey = "\\Software\\Olvarest\\Preferencias\\OrdemVendaExportacao";

class RegistryTest : public ::testing::Test {
protected:
    testing_support::ScratchFolder temp;
    fs::path file = temp / "registry.ini";
};

TEST_F(RegistryTest, PreferenceRoundTripBetweenInstances) {
    {
        Registry registry(file);
        EXPECT_FALSE(registry.openKey(kKey, false));
        // Asking without the create flag must leave no trace on disk.
        EXPECT_FALSE(fs::exists(file));
        ASSERT_TRUE(registry.openKey(kKey, true));
        EXPECT_EQ(registry.currentPath(), "Software\\Olvarest\\Preferencias\\OrdemVendaExportacao");
        EXPECT_FALSE(registry.valueExists("localizadorPrincipal"));
        // A missing value reads as an empty text, so valueExists() is the way to tell the two
        // apart.
        EXPECT_EQ(registry.readString("localizadorPrincipal"), "");
        // The quotes belong to the value and must survive the INI file's own quoting.
        registry.writeString("localizadorPrincipal", "\"CONTAINER\"");
    }
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);

    Registry other(file);
    ASSERT_TRUE(other.openKey("\\software\\olvarest\\preferencias\\ordemvendaexportacao", false));
    EXPECT_TRUE(other.valueExists("LOCALIZADORPRINCIPAL"));
    EXPECT_EQ(other.readString("localizadorPrincipal"), "\"CONTAINER\"");
    other.writeString("localizadorPrincipal", "\"INVOICE\"");
    // The section name is the full path without its leading backslash, and the file is current
    // though other still has the key open.
    EXPECT_EQ(IniFile::load(file).readString(
                  "Software\\Olvarest\\Preferencias\\OrdemVendaExportacao", "localizadorPrincipal"),
              "\"INVOICE\"");
    EXPECT_TRUE(other.deleteValue("localizadorPrincipal"));
    EXPECT_FALSE(other.deleteValue("localizadorPrincipal"));
}

TEST_F(RegistryTest, KeysNestAndRelativePathsFollowTheOpenKey) {
    Registry registry(file);
    ASSERT_TRUE(registry.openKey("\\Software\\Olvarest", true));
    // Without a leading backslash the path is relative to the open key; the trailing one is
    // dropped.
    ASSERT_TRUE(registry.openKey("Preferencias\\Outra\\", true));
    EXPECT_EQ(registry.currentPath(), "Software\\Olvarest\\Preferencias\\Outra");
    registry.closeKey();
    // Never opened by itself: a key exists as soon as a deeper one does.
    EXPECT_TRUE(registry.keyExists("\\Software\\Olvarest\\Preferencias"));
    EXPECT_TRUE(registry.keyExists("\\Software"));
    // Olva is only the start of a name, so a match has to end at a backslash.
    EXPECT_FALSE(registry.keyExists("\\Software\\Olva"));
    EXPECT_THROW(registry.openKey("\\", true), EConvertError);
    EXPECT_THROW(registry.readString("x"), EInOutError);
    EXPECT_THROW(registry.writeString("x", "y"), EInOutError);
}

TEST_F(RegistryTest, BadValuesAndUnwritableFilesRaiseAndLoseNothing) {
    Registry registry(file);
    ASSERT_TRUE(registry.openKey(kKey, true));
    registry.writeString("localizadorPrincipal", "\"ORDEM VENDA\"");
    EXPECT_THROW(registry.writeString("localizadorPrincipal", "a\nb"), EConvertError);
    EXPECT_EQ(registry.readString("localizadorPrincipal"), "\"ORDEM VENDA\"");

    Registry blocked(temp / "not-a-folder/registry.ini");
    // A plain file now sits where the parent folder should be, put there after the constructor
    // ran, so openKey() has to find out.
    std::ofstream(temp / "not-a-folder") << "file in the way";
    EXPECT_THROW(blocked.openKey(kKey, true), EInOutError);
}

TEST_F(RegistryTest, PathFollowsQuelmRegistryOrTheConfigFolder) {
    {
        testing_support::ScopedEnv env("QUELM_REGISTRY", file.string());
        EXPECT_EQ(registryPath(), file);
        // Without an argument the object uses registryPath(), hence the variable set above.
        Registry registry;
        ASSERT_TRUE(registry.openKey(kKey, true));
        registry.writeString("localizadorPrincipal", "\"INVOICE\"");
        EXPECT_TRUE(fs::exists(file));
    }
    testing_support::ScopedEnv none("QUELM_REGISTRY", std::nullopt);
    testing_support::ScopedEnv xdg("XDG_CONFIG_HOME", temp.path().string());
    EXPECT_EQ(registryPath(), temp / "quelm/registry.ini");
}

}  // namespace
}  // namespace quelm::settings
