#pragma once
// The report as a printer job for a dot-matrix printer in ESC/P.
//
// The job starts with ESC @ and selects code page 850 (ESC ( t, ESC t 1,
// ESC 6), so that the accented letters of Portuguese print; a character the
// code page lacks prints as "?". Each page sets its line spacing (ESC 2 for 6,
// ESC 0 for 8 lines per inch) and its length in lines (ESC C n, when 1 to
// 127), selects its default pitch, prints its lines from the first down to
// the lowest text (CR LF after each) and ends with a form feed (FF). A text
// is placed at its column with ESC $ (1/60 inch from the left margin, one
// column being one character of the page's default pitch) and prints in its
// own pitch and attributes:
//   10 cpi DC2 ESC P   12 cpi DC2 ESC M   15 cpi DC2 ESC g
//   17 cpi ESC P SI    20 cpi ESC M SI
//   bold ESC E .. ESC F   italic ESC 4 .. ESC 5   underline ESC - 1 .. ESC - 0
//   expanded ESC W 1 .. ESC W 0
// Texts of a line print left to right; texts that share cells overprint, as
// they do on paper. Texts that run past the last column are sent whole.
// Control characters in a text are sent as blanks.
#include <string>
#include <vector>

#include "platform/dotmatrix/report_page.h"

namespace quelm::dotmatrix {

class TextReport;

// The job bytes for the pages, repeated `copies` times (at least once).
std::string renderEscP(const std::vector<ReportPage>& pages, int copies = 1);
// The job of the report's pages and its NumerodeCopias.
std::string renderEscP(const TextReport& report);
// The UTF-8 text in code page 850 ("?" for what the code page lacks).
std::string encodeCodePage850(const std::string& text);

}  // namespace quelm::dotmatrix
