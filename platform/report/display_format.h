#pragma once
// Display formats of report fields, under the workstation settings.
#include <string>

#include "platform/core/variant.h"

namespace quelm::report {

// The text a report shows for a value with a display format:
//   Null or Empty            -> ""
//   no format                -> the value as text (Variant::toString)
//   a number (any numeric kind) -> FormatFloat(format, value): "#,0.00;-#,0.00", "0.00 %"
//   a date                   -> FormatDateTime(format, value): "dd/mm/yyyy hh:nn"
//   a Boolean                -> the first or second text of "yes;no"
//   text                     -> the edit mask applied (FormatMaskText)
std::string formatDisplayValue(const Variant& value, const std::string& displayFormat);

// FormatMaskText: a text through an edit mask "pattern;saveLiterals;blank".
// Pattern characters 0 9 # L l A a C c each take one character of the text;
// ">" upper-cases and "<" lower-cases what follows ("<>" stops), "\" makes
// the next character literal, "_" is a blank, ":" and "/" are the time and
// date separators of the settings, other characters are literals. When the
// second field is "0" the text holds no literals and they are inserted;
// otherwise the text already holds them. Missing characters show as the
// blank character (third field, "_" when absent). A mask without pattern
// characters returns the text unchanged.
std::string FormatMaskText(const std::string& editMask, const std::string& value);

}  // namespace quelm::report
