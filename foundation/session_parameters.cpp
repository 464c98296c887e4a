/*
 * Converts session rows into connection parameter text and reads the language number back from
 * such a parameter.
 */
#include "foundation/session_parameters.h"

#include "platform/core/format.h"
#include "platform/core/text.h"

namespace quelm::foundation {

std::string BdeParameterName(const std::string& rowName) {
    return StringReplaceAll(rowName, kBdeMarker, "");
}

std::string BdeParameterText(const std::vector<std::pair<std::string, std::string>>& rows) {
    std::string text;
    for (const auto& [name, value] : rows) text += BdeParameterName(name) + "=" + value + "\r\n";
    return text;
}

Language LanguageFromParameter(const std::string& value) {
    const int64_t number = StrToIntDef(value, 1);
    // The range test comes before the cast so that no value without an enumerator gets through:
    // "7" gives Portuguese, as does text that falls back to 1.
    if (number < 1 || number > 3) return Language::Portuguese;
    return static_cast<Language>(number);
}

}  // namespace quelm::foundation
