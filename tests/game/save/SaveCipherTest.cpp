/*
 * Checks the encrypted form of a save from the text down to the Base64 characters. Round trips
 * cover lengths around the 16-byte block, damaged input must come back as an empty optional, and
 * the openssl command line serves as an independent judge in both directions. The tests share one
 * fixed key, whose 32 ASCII characters are the 32 bytes of the AES-256 key.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/FileIO.hpp"
#include "game/save/SaveCipher.hpp"
#include "support/TempDir.hpp"

using skyfang::SaveCipher;

namespace {

const char* Key = "0123456789abcdefABCDEFGHIJKLMNOP";

// Checks shape alone: the alphabet, and a length in whole groups of four. An '=' passes at any
// position and the empty string passes too, so the round trip has to prove the content.
bool IsBase64(const std::string& s) {
    for (char c : s)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/' || c == '=')) return false;
    return s.size() % 4 == 0;
}

int Shell(const std::string& command) { return std::system(command.c_str()); }

std::string Slurp(const std::filesystem::path& p) {
    std::string s;
    sf::ReadTextFile(p, s);
    return s;
}

}  // namespace

TEST(SaveCipher, DecryptOfEncryptGivesTheTextBackAndTheCipherTextIsBase64) {
    SaveCipher cipher(Key);
    std::string binaryish;
    // Holds the codes 1 to 127, control characters included; bytes from 128 up come from the UTF-8
    // text in the list.
    for (int i = 1; i < 128; ++i) binaryish += static_cast<char>(i);
    const std::string texts[] = {"", "a", "fifteen bytes!!", "sixteen bytes!!!", "seventeen bytes!!",
                                 R"({"CoinsData":{"TotalCoins":12.7}})", "获得奖励！ Ünïcødé 🐉", binaryish,
                                 std::string(5000, 'x')};
    for (const std::string& text : texts) {
        const std::string enc = cipher.Encrypt(text);
        EXPECT_TRUE(IsBase64(enc)) << enc;
        // The padding adds 1 to 16 bytes: 15 bytes of text give 16, 16 give 32 and 17 give 32. The
        // empty text still gives one full block.
        EXPECT_EQ((SaveCipher::Base64Decode(enc)->size()), (text.size() / 16 + 1) * 16) << "PKCS#7 always pads";
        auto dec = cipher.Decrypt(enc);
        ASSERT_TRUE(dec.has_value()) << text;
        EXPECT_EQ(*dec, text);
    }
}

TEST(SaveCipher, DamagedOrForeignTextIsRefused) {
    SaveCipher cipher(Key);
    SaveCipher other("ZYXWVUTSRQPONMLKJIHGFEDCBA987654");
    const std::string good = cipher.Encrypt(R"({"FirstStart":0})");
    std::string flipped = good;
    // The text is exactly 16 bytes, so the second block is pure padding. Its 32 encrypted bytes
    // make 44 characters, and index 38 falls in bytes 28 and 29, inside that block. The choice of
    // 'A' or 'B' guarantees a real change.
    flipped[flipped.size() - 6] = flipped[flipped.size() - 6] == 'A' ? 'B' : 'A';
    // "QUJD" is valid Base64 but decodes to 3 bytes, and dropping four characters leaves 30 bytes;
    // neither is a whole number of blocks. "QU=J" has padding in the middle.
    const std::string cases[] = {"", "not base64 at all!", "QUJD", good.substr(0, good.size() - 4), "====",
                                 good + "A", "QU=J" + good.substr(4)};
    for (const std::string& c : cases) EXPECT_FALSE(cipher.Decrypt(c).has_value()) << c;
    EXPECT_FALSE(other.Decrypt(good).has_value());
    // A flipped byte in the last block breaks the padding check.
    EXPECT_FALSE(cipher.Decrypt(flipped).has_value());
    // A trailing newline (an editor, `echo`) is not damage.
    EXPECT_TRUE(cipher.Decrypt(good + "\n").has_value());
}

TEST(SaveCipher, Base64MatchesTheStandardAlphabet) {
    EXPECT_EQ(SaveCipher::Base64Encode(""), "");
    EXPECT_EQ(SaveCipher::Base64Encode("f"), "Zg==");
    EXPECT_EQ(SaveCipher::Base64Encode("fo"), "Zm8=");
    EXPECT_EQ(SaveCipher::Base64Encode("foo"), "Zm9v");
    // The bits 111110 111111 1111(00) are 62, 63 and 60, which reaches the two characters where
    // Base64 variants differ.
    EXPECT_EQ(SaveCipher::Base64Encode("\xfb\xff"), "+/8=");
    EXPECT_EQ(*SaveCipher::Base64Decode("Zm8="), "fo");
    EXPECT_FALSE(SaveCipher::Base64Decode("Zm8").has_value());
}

TEST(SaveCipher, OpensslCommandLineReadsOursAndWeReadIts) {
    if (Shell("command -v openssl >/dev/null 2>&1") != 0) GTEST_SKIP() << "openssl command line not installed";
    sftest::TempDir dir;
    SaveCipher cipher(Key);
    const std::string json = R"({"CoinsData":{"Level":2,"TotalCoins":1500.5},"SettingsData":{"CurrentLanguage":"Русский"}})";
    // -A keeps the Base64 on one line, as Encrypt writes it, and ECB needs no IV, so the key is
    // the whole setup.
    const std::string cmd = "openssl enc -aes-256-ecb -K " + cipher.KeyHex() + " -base64 -A ";

    ASSERT_TRUE(sf::WriteFileAtomic(dir / "ours.txt", cipher.Encrypt(json)));
    ASSERT_EQ(Shell(cmd + "-d -in '" + (dir / "ours.txt").string() + "' -out '" + (dir / "plain.json").string() + "'"), 0);
    EXPECT_EQ(Slurp(dir / "plain.json"), json);

    ASSERT_TRUE(sf::WriteFileAtomic(dir / "in.json", json));
    ASSERT_EQ(Shell(cmd + "-in '" + (dir / "in.json").string() + "' -out '" + (dir / "theirs.txt").string() + "'"), 0);
    auto dec = cipher.Decrypt(Slurp(dir / "theirs.txt"));
    ASSERT_TRUE(dec.has_value());
    EXPECT_EQ(*dec, json);
}

TEST(SaveCipher, KeyMustBe32Characters) {
    EXPECT_THROW(SaveCipher("short"), std::invalid_argument);
    // The characters '0' to '3' are the bytes 0x30 to 0x33, two hex digits per byte.
    EXPECT_EQ(SaveCipher(Key).KeyHex().substr(0, 8), "30313233");
}
