#pragma once
// A page of the dot-matrix report: the texts queued on it, in queue order,
// and the page settings it prints with.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/dotmatrix/print_style.h"

namespace quelm::dotmatrix {

// One text queued at a line and a column (both 1-based), as given.
struct QueuedText {
    int line = 1;
    int column = 1;
    std::string text;  // UTF-8
    int style = 0;     // style value (print_style.h)
    std::uint32_t colour = 0;
};

// The report settings a page prints with.
struct PageSettings {
    int lines = 66;     // lines of the form
    int columns = 80;   // columns of the form at the default pitch
    LinesPerInch lpi = LinesPerInch::Seis;
    Pitch pitch = Pitch::S10cpp;
};

struct ReportPage {
    int number = 1;
    PageSettings settings;
    std::vector<QueuedText> texts;

    // The last line that holds a text (0 on an empty page).
    int lastTextLine() const;
    // Lines the page takes: the form's lines, or more when a text stands
    // below the last line of the form.
    int lineCount() const;
};

}  // namespace quelm::dotmatrix
