#pragma once
// The lines of an observation memo as the form's word-wrapping memo shows
// them, for layouts that print a memo line by line.
#include <string>
#include <vector>

namespace quelm::printing {

// The text's lines (CR LF, CR or LF end a line; a break at the very end adds
// no line), each wrapped at width characters: a line longer than width is
// broken after the last blank within its first width + 1 characters (the
// blanks at the break dropped), or cut at width when it has none there.
// An empty line stays one empty line. width < 1 leaves the lines unwrapped.
std::vector<std::string> memoDisplayLines(const std::string& text, int width);

}  // namespace quelm::printing
