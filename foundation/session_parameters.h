#pragma once
// The session parameters that the host leaves for the module: rows of
// QUELM.QUELM_SESSION named "*BDE*" + a parameter name ("LANGUAGE",
// "DEFAULT COMPANY", "SERVER NAME", "USER NAME", "PASSWORD"), turned into the
// "name=value" parameter text of Database1. The text can hold the session's
// password: it is never logged or shown.
#include <string>
#include <utility>
#include <vector>

namespace quelm::foundation {

// The marker that names the module's rows.
inline constexpr const char* kBdeMarker = "*BDE*";

// The parameter name of a row: its name with every "*BDE*" removed
// (case-sensitive).
std::string BdeParameterName(const std::string& rowName);

// The parameter text of rows (name, value) in their order: one line
// parameter name + "=" + value per row, each followed by CR LF; "" for none.
std::string BdeParameterText(const std::vector<std::pair<std::string, std::string>>& rows);

// The interface languages of the module's forms.
enum class Language { Portuguese = 1, Spanish = 2, English = 3 };

// The language of the parameter "LANGUAGE": its whole number (1 Portuguese,
// 2 Spanish, 3 English); a missing value, one that is not a whole number or
// one outside 1..3 gives Portuguese.
Language LanguageFromParameter(const std::string& value);

}  // namespace quelm::foundation
