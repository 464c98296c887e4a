#pragma once
// The text grid of a page: the page as the characters stand in its lines and
// columns, for tests and for reading a print without a printer.
#include <string>

#include "platform/dotmatrix/report_page.h"

namespace quelm::dotmatrix {

// The page as text: lineCount() lines (the form's lines, or down to the
// lowest text when one stands below them), each of exactly the page's column
// count of characters, blank-padded, each ending with "\n". Texts are written
// in queue order, a later text overwriting the cells of an earlier one;
// characters past the last column are cut at the grid edge; control
// characters show as blanks. Styles do not change the grid (one character
// per cell).
std::string renderTextGrid(const ReportPage& page);

}  // namespace quelm::dotmatrix
