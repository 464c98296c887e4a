/*
 * Converts lengths between layout units and points, and derives sheet and printable sizes from a
 * PageSetup. Each conversion goes through one factor per unit, so toPoints() and fromPoints() are
 * inverses up to rounding.
 */
#include "platform/report/page_setup.h"

#include <utility>

namespace quelm::report {

namespace {
constexpr double kPointsPerInch = 72.0;
constexpr double kMmPerInch = 25.4;
constexpr double kPixelsPerInch = 96.0;

// A millimetre is 72 / 25.4, about 2.835 points, and a pixel 72 / 96 = 0.75.
double pointsPerUnit(Unit unit) {
    switch (unit) {
        case Unit::Millimetre: return kPointsPerInch / kMmPerInch;
        case Unit::Inch: return kPointsPerInch;
        case Unit::Point: return 1.0;
        case Unit::Pixel: return kPointsPerInch / kPixelsPerInch;
    }
    return 1.0;
}

std::pair<double, double> sheetMm(const PageSetup& setup) {
    switch (setup.paper) {
        case PaperSize::A4: return {210.0, 297.0};
        case PaperSize::Letter: return {215.9, 279.4};
        case PaperSize::Legal: return {215.9, 355.6};
        case PaperSize::Custom: return {setup.customWidthMm, setup.customHeightMm};
    }
    return {210.0, 297.0};
}
}  // namespace

double toPoints(double value, Unit unit) { return value * pointsPerUnit(unit); }

double fromPoints(double points, Unit unit) { return points / pointsPerUnit(unit); }

double PageSetup::pageWidthPoints() const {
    auto [w, h] = sheetMm(*this);
    // Sheet sizes are in portrait sense, so landscape swaps them: A4 becomes 297 mm or 841.89
    // points wide.
    return toPoints(orientation == Orientation::Portrait ? w : h, Unit::Millimetre);
}

double PageSetup::pageHeightPoints() const {
    auto [w, h] = sheetMm(*this);
    return toPoints(orientation == Orientation::Portrait ? h : w, Unit::Millimetre);
}

double PageSetup::printableWidthPoints() const {
    // Margins stay with their sides whatever the orientation. A4 portrait with 10 mm margins
    // leaves 190 mm, about 538.58 points.
    return pageWidthPoints() - toPoints(marginLeftMm + marginRightMm, Unit::Millimetre);
}

double PageSetup::printableHeightPoints() const {
    return pageHeightPoints() - toPoints(marginTopMm + marginBottomMm, Unit::Millimetre);
}

}  // namespace quelm::report
