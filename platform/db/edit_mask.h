#pragma once
// Edit masks: "mask;save;blank", e.g. "99.999.999/9999-99;0;_".
//
// Mask characters: 0 9 # (digits), L l (letters), A a (letters or digits),
// C c (any character), > < <> (upper, lower, no case), \ (next character is
// a literal), _ (a blank), : / (the time and date separators of the
// workstation settings), ! (fill from the right). Every other character is a
// literal. The second section "0" means the literals are not stored with the
// value (only what was typed is); anything else means they are.
#include <string>

namespace quelm::db {

// The value laid out in the mask, as a field shows it: literals inserted
// (or kept, when the mask stores them), missing characters as blanks, case
// directives applied. An empty mask gives the value unchanged.
std::string formatMaskText(const std::string& editMask, const std::string& value);

// True when the mask stores its literals with the value (no ";0" section).
bool maskSavesLiterals(const std::string& editMask);

}  // namespace quelm::db
