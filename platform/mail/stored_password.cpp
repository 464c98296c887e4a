// Encrypt and Decrypt of the mail library: the stored form of a mail
// password is "v1." followed by the unpadded URL-safe base64 of a random
// nonce and the password sealed with XSalsa20-Poly1305 under a key derived
// from the configured mail key.
#include <sodium.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/exceptions.h"
#include "platform/mail/base64.h"
#include "platform/mail/mail_library.h"
#include "platform/settings/module_config.h"

namespace quelm::mail {

namespace {

constexpr const char* kPrefix = "v1.";
constexpr Base64Variant kBase64Variant = Base64Variant::UrlSafeNoPadding;

using Key = std::array<unsigned char, crypto_secretbox_KEYBYTES>;

// Wipes the derived key when it goes out of scope.
struct DerivedKey {
    Key bytes{};
    ~DerivedKey() { sodium_memzero(bytes.data(), bytes.size()); }
};

void initialiseSodium() {
    if (sodium_init() < 0) throw Exception("The encryption library could not be initialised.");
}

// The configured key as the cipher's key; nullopt when none is configured.
// Raises what the configuration raises for a file that may not hold secrets.
std::optional<DerivedKey> configuredKey() {
    auto secret = settings::moduleConfig().mailKey();
    if (!secret || secret->empty()) return std::nullopt;
    static const std::string kContext = "quelm mail password key\n";
    std::string material = kContext + secret->reveal();
    std::optional<DerivedKey> key(std::in_place);
    crypto_generichash(key->bytes.data(), key->bytes.size(), reinterpret_cast<const unsigned char*>(material.data()),
                       material.size(), nullptr, 0);
    sodium_memzero(material.data(), material.size());
    return key;
}

}  // namespace

std::string Encrypt(const std::string& clearPassword) {
    initialiseSodium();
    if (clearPassword.size() > static_cast<size_t>(kLongestStoredPassword))
        throw Exception("The mail password is too long to be kept (at most " +
                        std::to_string(kLongestStoredPassword) + " bytes).");
    std::optional<DerivedKey> key = configuredKey();
    if (!key)
        throw Exception("No mail key is configured ([mail] key of the module configuration): the mail password "
                        "cannot be kept.");
    std::vector<unsigned char> sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + clearPassword.size());
    unsigned char* nonce = sealed.data();
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(clearPassword.data()), clearPassword.size(), nonce,
                          key->bytes.data());
    return kPrefix + toBase64(std::string_view(reinterpret_cast<const char*>(sealed.data()), sealed.size()),
                              kBase64Variant);
}

std::string Decrypt(const std::string& storedText) {
    try {
        initialiseSodium();
        const std::string prefix = kPrefix;
        if (storedText.size() <= prefix.size() || storedText.compare(0, prefix.size(), prefix) != 0) return {};
        std::optional<std::vector<unsigned char>> sealed =
            fromBase64(storedText.substr(prefix.size()), kBase64Variant);
        if (!sealed || sealed->size() < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) return {};
        std::optional<DerivedKey> key = configuredKey();
        if (!key) return {};
        const unsigned char* nonce = sealed->data();
        const size_t cipherLength = sealed->size() - crypto_secretbox_NONCEBYTES;
        std::string clear(cipherLength - crypto_secretbox_MACBYTES, '\0');
        if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(clear.data()),
                                       nonce + crypto_secretbox_NONCEBYTES, cipherLength, nonce,
                                       key->bytes.data()) != 0)
            return {};
        return clear;
    } catch (...) {
        return {};
    }
}

}  // namespace quelm::mail
