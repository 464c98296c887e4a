#pragma once
// The page settings the host gives a report component before it opens it.
#include "platform/dotmatrix/print_style.h"

namespace quelm::dotmatrix {
class TextReport;
}

namespace quelm::host {

struct ReportSetup {
    int lines;
    int columns;
    dotmatrix::LinesPerInch lpi;
    dotmatrix::Pitch pitch;
};

// RDprint1 of the certificate forms as designed: 44 lines of 136 columns at 17 cpi.
inline constexpr ReportSetup kRDprint1Designed{44, 136, dotmatrix::LinesPerInch::Seis, dotmatrix::Pitch::S17cpp};
// RDprint2 of the certificate form as designed: 50 lines of 92 columns at 10 cpi.
inline constexpr ReportSetup kRDprint2Designed{50, 92, dotmatrix::LinesPerInch::Seis, dotmatrix::Pitch::S10cpp};

// Writes the settings into the component (lines, columns, line spacing,
// default pitch; the default style empty).
void applyReportSetup(dotmatrix::TextReport& report, const ReportSetup& setup);

}  // namespace quelm::host
