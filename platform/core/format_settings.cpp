/*
 * Keeps one settings object, built with its defaults on first use; a guard copies it before
 * overwriting, so nested guards unwind in reverse order.
 */
#include "platform/core/format_settings.h"

namespace quelm {

FormatSettings& formatSettings() {
    static FormatSettings settings;
    return settings;
}

ScopedFormatSettings::ScopedFormatSettings(const FormatSettings& settings)
    : saved_(formatSettings()) {
    formatSettings() = settings;
}

ScopedFormatSettings::ScopedFormatSettings() : ScopedFormatSettings(FormatSettings{}) {}

ScopedFormatSettings::~ScopedFormatSettings() { formatSettings() = saved_; }

}  // namespace quelm
