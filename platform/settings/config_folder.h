#pragma once
// Where the user's configuration files live.
#include <filesystem>

namespace quelm::settings {

// The user's configuration folder: $XDG_CONFIG_HOME when set and absolute,
// else $HOME/.config (the password database's home folder when HOME is
// unset). Raises EInOutError when no home folder can be found.
std::filesystem::path userConfigFolder();

// The module's own folder inside it: userConfigFolder() / "quelm".
std::filesystem::path moduleConfigFolder();

}  // namespace quelm::settings
