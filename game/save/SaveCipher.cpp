/*
 * Turns save text into enciphered Base64 and back through OpenSSL's EVP calls. Encrypt pads and
 * enciphers, then encodes; Decrypt undoes this in reverse order, ends with a UTF-8 check and gives
 * nothing as soon as one step fails. Both use the key whose length the constructor has checked,
 * and each call makes its own context, so no cipher state carries over between calls. Encrypt
 * throws when the library fails, where Decrypt returns an empty optional.
 */
#include "game/save/SaveCipher.hpp"

#include <cctype>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include <openssl/evp.h>

namespace skyfang {
namespace {

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const unsigned char* Bytes(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }

// Strict UTF-8 (no overlong forms, no surrogates): a wrong key that happens to give
// valid padding still fails here or in the JSON reader.
bool IsUtf8(std::string_view s) {
    // Indexed by the number of continuation bytes: the smallest code point that needs that many.
    // C0 80 decodes to 0, below 0x80, so it is refused as overlong.
    static constexpr uint32_t minOf[4] = {0, 0x80, 0x800, 0x10000};
    size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        size_t n = 0;
        uint32_t cp = c;
        if (c < 0x80) { ++i; continue; }
        if ((c >> 5) == 0x6) { n = 1; cp = c & 0x1f; }
        else if ((c >> 4) == 0xe) { n = 2; cp = c & 0x0f; }
        else if ((c >> 3) == 0x1e) { n = 3; cp = c & 0x07; }
        else return false;
        // i + n is the sequence's last byte; a sequence cut off by the end of the text fails
        // before anything past it is read.
        if (i + n >= s.size()) return false;
        for (size_t k = 1; k <= n; ++k) {
            const unsigned char d = static_cast<unsigned char>(s[i + k]);
            if ((d >> 6) != 0x2) return false;
            cp = (cp << 6) | (d & 0x3f);
        }
        if (cp < minOf[n] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return false;
        i += n + 1;
    }
    return true;
}

std::string_view Trim(std::string_view s) {
    const char* ws = " \t\r\n";
    const size_t b = s.find_first_not_of(ws);
    // Text of nothing but whitespace ends here, since substr throws when it starts at npos.
    if (b == std::string_view::npos) return {};
    return s.substr(b, s.find_last_not_of(ws) - b + 1);
}

}  // namespace

SaveCipher::SaveCipher(std::string_view k) : key(k) {
    if (key.size() != 32) throw std::invalid_argument("the save key must be 32 characters");
}

std::string SaveCipher::Encrypt(std::string_view toEncrypt) const {
    CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, a full block when the length is already a multiple of 16: 32
    // bytes become 48.
    std::string out(toEncrypt.size() + 16, '\0');
    int len = 0, fin = 0;
    auto* buf = reinterpret_cast<unsigned char*>(out.data());
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_ecb(), nullptr, Bytes(key), nullptr) != 1 ||
        EVP_EncryptUpdate(ctx.get(), buf, &len, Bytes(toEncrypt), static_cast<int>(toEncrypt.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), buf + len, &fin) != 1)
        throw std::runtime_error("AES encryption failed");
    out.resize(static_cast<size_t>(len + fin));
    return Base64Encode(out);
}

std::optional<std::string> SaveCipher::Decrypt(std::string_view toDecrypt) const {
    auto raw = Base64Decode(toDecrypt);
    // Even an empty text enciphers to one padded block, so zero bytes cannot have come from
    // Encrypt.
    if (!raw || raw->empty() || raw->size() % 16 != 0) return std::nullopt;
    CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    std::string out(raw->size() + 16, '\0');
    int len = 0, fin = 0;
    auto* buf = reinterpret_cast<unsigned char*>(out.data());
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_ecb(), nullptr, Bytes(key), nullptr) != 1 ||
        EVP_DecryptUpdate(ctx.get(), buf, &len, Bytes(*raw), static_cast<int>(raw->size())) != 1 ||
        EVP_DecryptFinal_ex(ctx.get(), buf + len, &fin) != 1)
        return std::nullopt;
    out.resize(static_cast<size_t>(len + fin));
    if (!IsUtf8(out)) return std::nullopt;
    return out;
}

std::string SaveCipher::Base64Encode(std::string_view bytes) {
    // Four characters for each group of three bytes begun, plus the NUL: 16 bytes need 4 * 6 + 1 =
    // 25.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), Bytes(bytes), static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(n));  // drops the NUL EVP_EncodeBlock writes
    return out;
}

std::optional<std::string> SaveCipher::Base64Decode(std::string_view text) {
    text = Trim(text);  // a trailing newline from an editor or `echo` is not damage
    if (text.size() % 4 != 0) return std::nullopt;
    for (char c : text)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/' || c == '=')) return std::nullopt;
    // Counts at most two '='; a third stays in the body, where the next check refuses it.
    size_t pad = 0;
    while (pad < text.size() && pad < 2 && text[text.size() - 1 - pad] == '=') ++pad;
    if (text.substr(0, text.size() - pad).find('=') != std::string_view::npos) return std::nullopt;
    std::string out(3 * (text.size() / 4) + 1, '\0');
    // 24 characters ending in "==" give n = 18, and taking off pad leaves the 16 real bytes.
    const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()), Bytes(text), static_cast<int>(text.size()));
    if (n < 0) return std::nullopt;
    // EVP_DecodeBlock counts the padding as data.
    out.resize(static_cast<size_t>(n) - pad);
    return out;
}

std::string SaveCipher::KeyHex() const {
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char c : key) {
        hex += digits[c >> 4];
        hex += digits[c & 0xf];
    }
    return hex;
}

}  // namespace skyfang
