#include "platform/dotmatrix/printable_text.h"

#include "platform/core/text.h"

namespace quelm::dotmatrix {

std::u32string printableCharacters(const std::string& text) {
    std::u32string characters = ToCodePoints(text);
    for (char32_t& c : characters) {
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) c = U' ';
    }
    return characters;
}

}  // namespace quelm::dotmatrix
