#include "platform/ui/cursor.h"

#include <utility>

#include "platform/core/exceptions.h"
#include "platform/core/text.h"

namespace quelm::ui {

namespace {
const std::pair<const char*, Cursor::Kind> kNames[] = {
    {"Default", Cursor::Default}, {"Arrow", Cursor::Arrow},         {"HourGlass", Cursor::HourGlass},
    {"SqlWait", Cursor::SqlWait}, {"No", Cursor::No},               {"IBeam", Cursor::IBeam},
    {"HandPoint", Cursor::HandPoint}, {"Cross", Cursor::Cross},
};
}  // namespace

std::string Cursor::name() const {
    for (const auto& [name, kind] : kNames)
        if (kind == kind_) return name;
    return "Default";
}

Cursor Cursor::parse(const std::string& text) {
    for (const auto& [name, kind] : kNames)
        if (SameText(name, Trim(text))) return Cursor(kind);
    throw EConvertError("'" + text + "' is not a valid cursor");
}

}  // namespace quelm::ui
