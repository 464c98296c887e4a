/*
 * Converts modal results to text and back through one table, with plain numbers as the fallback in
 * both directions.
 */
#include "platform/ui/modal_result.h"

#include <utility>

#include "platform/core/exceptions.h"
#include "platform/core/format.h"
#include "platform/core/text.h"

namespace quelm::ui {

namespace {
const std::pair<const char*, ModalResult> kNames[] = {
    {"None", ModalResult::None},   {"OK", ModalResult::Ok},         {"Cancel", ModalResult::Cancel},
    {"Abort", ModalResult::Abort}, {"Retry", ModalResult::Retry},   {"Ignore", ModalResult::Ignore},
    {"Yes", ModalResult::Yes},     {"No", ModalResult::No},         {"All", ModalResult::All},
    {"NoToAll", ModalResult::NoToAll}, {"YesToAll", ModalResult::YesToAll},
};
}  // namespace

std::string modalResultName(ModalResult result) {
    for (const auto& [name, value] : kNames)
        if (value == result) return name;
    // A value without a name is written as its number, so 42 gives "42".
    return std::to_string(static_cast<int>(result));
}

ModalResult parseModalResult(const std::string& text) {
    const std::string t = Trim(text);
    for (const auto& [name, value] : kNames)
        if (SameText(name, t)) return value;
    // Names are tried first, then numbers. The range 0 to 10 matches the enumerators, which have
    // no gaps, so the cast gives a named value: "6" reads as Yes, while "11" throws.
    if (auto n = TryStrToInt(t); n && *n >= 0 && *n <= 10) return static_cast<ModalResult>(*n);
    throw EConvertError("'" + text + "' is not a valid modal result");
}

}  // namespace quelm::ui
