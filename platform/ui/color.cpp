#include "platform/ui/color.h"

#include <cstdio>
#include <utility>

#include "platform/core/exceptions.h"
#include "platform/core/text.h"

namespace quelm::ui {

namespace {
const std::pair<const char*, Color> kNames[] = {
    {"Window", Color::Window},     {"WindowText", Color::WindowText},
    {"BtnFace", Color::BtnFace},   {"Menu", Color::Menu},
    {"Highlight", Color::Highlight}, {"GrayText", Color::GrayText},
    {"InfoBk", Color::InfoBk},     {"Black", Color::Black},
    {"White", Color::White},       {"Navy", Color::Navy},
    {"Green", Color::Green},       {"Red", Color::Red},
    {"Blue", Color::Blue},         {"Yellow", Color::Yellow},
    {"Gray", Color::Gray},         {"Silver", Color::Silver},
    {"Maroon", Color::Maroon},
};
}  // namespace

std::string Color::name() const {
    for (const auto& [name, color] : kNames)
        if (color == *this) return name;
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "$%08X", code_);
    return buffer;
}

Color Color::parse(const std::string& text) {
    const std::string t = Trim(text);
    for (const auto& [name, color] : kNames)
        if (SameText(name, t)) return color;
    if (t.size() > 1 && t[0] == '$') {
        uint32_t code = 0;
        for (size_t i = 1; i < t.size(); ++i) {
            const char c = t[i];
            int digit;
            if (c >= '0' && c <= '9') digit = c - '0';
            else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
            else throw EConvertError("'" + text + "' is not a valid colour");
            code = code * 16 + uint32_t(digit);
        }
        return Color(code);
    }
    throw EConvertError("'" + text + "' is not a valid colour");
}

}  // namespace quelm::ui
