#pragma once
// Whether the workstation's clock agrees with the database server's: the
// workspace opens modally only when it does.
#include "platform/core/datetime.h"

namespace quelm::export_order {

// More than this many days between the workstation's and the server's
// clocks refuses a modal opening (three hours either way).
inline constexpr double kClockTolerance = 0.125;
// The warning shown instead of the workspace when the clocks disagree.
inline constexpr const char* kClockMismatchWarning = "Data/hora do servidor é muito diferente do computador local.";

// True when the workstation's time lies more than kClockTolerance before or
// after the server's (to the millisecond).
bool clocksDisagree(TDateTime server, TDateTime workstation);

}  // namespace quelm::export_order
