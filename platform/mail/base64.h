#pragma once
// Base64 text of bytes in the two alphabets the mail layer writes: the
// original one with padding (MIME encoded words) and the URL-safe one
// without padding (stored passwords).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quelm::mail {

enum class Base64Variant { Original, UrlSafeNoPadding };

std::string toBase64(std::string_view bytes, Base64Variant variant);

// The bytes of a text in the variant; nullopt when any of it is not.
std::optional<std::vector<unsigned char>> fromBase64(std::string_view text, Base64Variant variant);

}  // namespace quelm::mail
