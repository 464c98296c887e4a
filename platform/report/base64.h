#pragma once
// Base64 (RFC 4648) for pictures kept inside template text.
#include <string>

namespace quelm::report {

std::string encodeBase64(const std::string& bytes);
// Ignores blanks and line breaks; raises quelm::Exception for other
// characters outside the alphabet or a wrong length.
std::string decodeBase64(const std::string& text);

}  // namespace quelm::report
