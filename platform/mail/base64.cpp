#include "platform/mail/base64.h"

#include <sodium.h>

namespace quelm::mail {

namespace {

int sodiumVariant(Base64Variant variant) {
    return variant == Base64Variant::Original ? sodium_base64_VARIANT_ORIGINAL
                                              : sodium_base64_VARIANT_URLSAFE_NO_PADDING;
}

}  // namespace

std::string toBase64(std::string_view bytes, Base64Variant variant) {
    const int v = sodiumVariant(variant);
    std::string text(sodium_base64_ENCODED_LEN(bytes.size(), v), '\0');
    sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                      v);
    text.resize(std::char_traits<char>::length(text.c_str()));
    return text;
}

std::optional<std::vector<unsigned char>> fromBase64(std::string_view text, Base64Variant variant) {
    std::vector<unsigned char> bytes(text.size());
    size_t length = 0;
    const char* end = nullptr;
    if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &length, &end,
                          sodiumVariant(variant)) != 0 ||
        end != text.data() + text.size())
        return std::nullopt;
    bytes.resize(length);
    return bytes;
}

}  // namespace quelm::mail
