#pragma once
// An observation text printed in lines of a fixed width, the last one
// completed with a filler: each line is the front of the text (completed
// with the filler when the text is shorter than a line), trimmed and made
// one printable line (line breaks as blanks); the text loses what each line
// took. Certificates and transit guides that fill the rest of their body
// with the observation block print it this way.
#include <string>

#include "printing/common/line_breaks.h"

namespace quelm::printing {

class FilledObservation {
public:
    // The text still to print; lines of width characters completed with
    // filler (one character).
    explicit FilledObservation(std::string text = {}, int width = 126, char filler = 'X');

    // Whether more than one character of the text remains (a last single
    // character is not printed on its own).
    bool remains() const;
    // The text still to print.
    const std::string& text() const { return text_; }

    // The next line as printed: the front of the text completed with the
    // filler to the width, cut off the text, trimmed and through the form's
    // line-break cleaner.
    template <class Form>
    std::string takeLine(const Form& form) {
        return RemoveQuebrasLinha(form, takeSlice());
    }

private:
    // The next line, trimmed, before the line breaks are cleaned.
    std::string takeSlice();

    std::string text_;
    int width_;
    char filler_;
};

}  // namespace quelm::printing
