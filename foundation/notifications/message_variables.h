#pragma once
// The variables of a notification's subject and body.
#include <string>

#include "foundation/notifications/notification.h"

namespace quelm::foundation {

// Replaces in text every occurrence of what, ignoring letter case (accented
// letters too), by with; the replacement is not searched again. An empty
// what replaces nothing.
std::string ReplaceIgnoringCase(const std::string& text, const std::string& what, const std::string& with);

// For each tag of tags, in list order, every occurrence of its variable (as
// text) in message is replaced by its value (as text), ignoring case; later
// tags see the text produced by earlier ones.
std::string SubstituiVariavelMensagem(const TagList& tags, const std::string& message);

}  // namespace quelm::foundation
