#pragma once
// The save file's cipher: AES-256-ECB with PKCS#7 padding, then standard Base64 with
// '=' padding and no line breaks. The same bytes come out of
//   openssl enc -aes-256-ecb -K <hex of the key> -base64 -A
// and either side reads the other's files.
#include <optional>
#include <string>
#include <string_view>

namespace skyfang {

class SaveCipher {
public:
    // key: the 32-character text key; throws std::invalid_argument for another length.
    explicit SaveCipher(std::string_view key);

    std::string Encrypt(std::string_view toEncrypt) const;
    // Nothing when the text is not Base64, not a whole number of blocks, or its
    // padding is wrong (a damaged file or another key).
    std::optional<std::string> Decrypt(std::string_view toDecrypt) const;

    static std::string Base64Encode(std::string_view bytes);
    static std::optional<std::string> Base64Decode(std::string_view text);
    // The key as lower-case hex, as the openssl command line takes it.
    std::string KeyHex() const;

private:
    std::string key;
};

}  // namespace skyfang
