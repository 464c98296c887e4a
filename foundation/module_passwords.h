#pragma once
// The two passwords the module needs, taken from the module configuration
// (platform/settings): the database role QUELM_USER's and the offline
// point-of-sale account QUELM$PDV's. Neither ever appears in a log line, a
// message or an exception text.
#include <string>

#include "platform/settings/secret.h"

namespace quelm::foundation {

inline constexpr const char* kRoleName = "QUELM_USER";
inline constexpr const char* kOfflineAccountName = "QUELM$PDV";

// The role statement "SET ROLE QUELM_USER IDENTIFIED BY " followed by the
// configured role password. The password must be 29 upper-case letters and
// digits, so that the setting cannot change the statement: a missing or
// differently shaped password raises EDatabaseError (naming the setting, not
// its value); an unreadable configuration raises what the settings raise.
settings::Secret roleStatement();

// The configured password of the offline point-of-sale account; raises
// EDatabaseError when it is not configured.
settings::Secret offlineAccountPassword();

// True when the text has the role password's shape: 29 characters, each an
// upper-case letter A-Z or a digit.
bool hasRolePasswordShape(const std::string& text);

}  // namespace quelm::foundation
