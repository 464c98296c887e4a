#pragma once
// Mouse cursors by name: the screen cursor (hourglass while working, SQL wait
// while a query runs) and the cursor a control shows ("no" on a filter value
// box that does not apply, I-beam on one that does).
#include <string>

namespace quelm::ui {

class Cursor {
public:
    enum Kind { Default, Arrow, HourGlass, SqlWait, No, IBeam, HandPoint, Cross };
    constexpr Cursor(Kind kind = Default) : kind_(kind) {}
    constexpr Kind kind() const { return kind_; }
    constexpr bool operator==(const Cursor&) const = default;
    // "Default", "HourGlass", "SqlWait", "No", "IBeam" ...
    std::string name() const;
    // Reads a name (case-insensitive); EConvertError otherwise.
    static Cursor parse(const std::string& text);

private:
    Kind kind_;
};

}  // namespace quelm::ui
