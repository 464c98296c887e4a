/*
 * Compares two clock readings after rounding to whole milliseconds, so tiny floating-point errors
 * cannot refuse a difference of exactly three hours.
 */
#include "export_order/clock_check.h"

#include <cmath>

namespace quelm::export_order {

namespace {
constexpr double kMillisecondsPerDay = 86400000.0;
}

bool clocksDisagree(TDateTime server, TDateTime workstation) {
    const double difference = std::round((workstation - server) * kMillisecondsPerDay);
    return std::fabs(difference) > kClockTolerance * kMillisecondsPerDay;
}

}  // namespace quelm::export_order
