#pragma once
// The characters of a queued text as the renderers print them.
#include <string>

namespace quelm::dotmatrix {

// The code points of a UTF-8 text, each control character (below blank, DEL
// and the C1 controls) replaced by a blank: a text can move no print head,
// feed no paper and send no printer command.
std::u32string printableCharacters(const std::string& text);

}  // namespace quelm::dotmatrix
