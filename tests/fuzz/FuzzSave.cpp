// The enciphered save as the game reads it: Base64, the cipher, UTF-8, JSON, the save
// records; and the round trip of whatever loads (written, read back, written again:
// the same text), then the load fix-ups (migration, clamps, claims) on what loaded.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/save/Data.hpp"
#include "game/save/SaveCipher.hpp"
#include "game/save/SaveJson.hpp"
#include "tests/fuzz/FuzzSupport.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    static const skyfang::SaveCipher cipher(sffuzz::SaveKey());
    const std::string_view input(reinterpret_cast<const char*>(bytes), size);

    // Enciphered text comes back the same (Decrypt refuses what is not UTF-8: a save is).
    if (auto same = cipher.Decrypt(cipher.Encrypt(input))) SFFUZZ_CHECK(*same == input);

    auto plain = cipher.Decrypt(input);
    if (!plain) return 0;
    skyfang::Data data;
    const auto result = skyfang::SaveJson::Read(*plain, data);
    if (!result.parsed) return 0;
    const std::string once = skyfang::SaveJson::Write(data);
    auto back = cipher.Decrypt(cipher.Encrypt(once));
    SFFUZZ_CHECK(back && *back == once);
    skyfang::Data again;
    const auto reread = skyfang::SaveJson::Read(*back, again);
    SFFUZZ_CHECK(reread.parsed && reread.problems.empty());
    SFFUZZ_CHECK(skyfang::SaveJson::Write(again) == once);
    // The load fix-ups run on it as the store runs them; what they leave round-trips too.
    static const sffuzz::LoadTables tables;
    sf::Prefs prefs;
    sffuzz::FixUp(tables, again, prefs);
    const std::string fixed = skyfang::SaveJson::Write(again);
    skyfang::Data fixedBack;
    SFFUZZ_CHECK(skyfang::SaveJson::Read(fixed, fixedBack).problems.empty());
    SFFUZZ_CHECK(skyfang::SaveJson::Write(fixedBack) == fixed);
    return 0;
}
