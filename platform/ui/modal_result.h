#pragma once
// Modal results with the platform's numbers (the Parts pass them around as
// integers: OK = 1, Cancel = 2, Yes = 6, No = 7).
#include <string>

namespace quelm::ui {

enum class ModalResult : int {
    None = 0,
    Ok = 1,
    Cancel = 2,
    Abort = 3,
    Retry = 4,
    Ignore = 5,
    Yes = 6,
    No = 7,
    All = 8,
    NoToAll = 9,
    YesToAll = 10,
};

// "OK", "Cancel", "Yes", "No" ... ("None" for None).
std::string modalResultName(ModalResult result);
// Reads a name (case-insensitive) or the number; EConvertError otherwise.
ModalResult parseModalResult(const std::string& text);
inline int toInt(ModalResult result) { return static_cast<int>(result); }

}  // namespace quelm::ui
