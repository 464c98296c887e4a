#pragma once
// Text routines of fixed-width printing: the certificate and guide layouts
// call them on every line. Texts are UTF-8; lengths and positions count
// characters. "Blank" is the space character only, never a tab or another
// white-space character.
#include <string>

namespace quelm::foundation {

// The text right-aligned to width: (width - length of text as passed) blanks,
// none when that is zero or less, followed by TrimAmbos(text). A longer text
// is not cut; a text with blanks at its ends comes out shorter than width by
// the blanks removed (the pre-printed layouts are calibrated to this).
std::string AlinhaDireita(const std::string& text, int width);

// Blanks removed from both ends (right first, then left).
std::string TrimAmbos(const std::string& text);
// Blanks before the first other character removed.
std::string TrimEsquerda(const std::string& text);
// Blanks after the last other character removed.
std::string TrimDireita(const std::string& text);

// count copies of the character; "" when count <= 0.
std::string ReplicaChar(char character, int count);
// count copies of one UTF-8 character given as text; "" when count <= 0.
std::string ReplicaChar(const std::string& character, int count);
// The text repeated count times; "" when count <= 0.
std::string ReplicaTexto(const std::string& text, int count);

// The text widened to width by doubling its blanks from the left: a text of
// width characters or more gives its first width characters; a shorter text
// without blanks comes back unchanged; otherwise the result has exactly width
// characters (blanks that find no further blank go before the last word).
std::string Justifica(const std::string& text, int width);

// The text's lines joined by one blank each, every line trimmed of its
// leading and trailing characters of code 32 or lower, the whole result
// trimmed the same way (an empty line leaves one extra blank).
std::string TextoEmUmaLinha(const std::string& text);

}  // namespace quelm::foundation
