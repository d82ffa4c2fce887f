/*
 * Carries the save between disk and Data: reading deciphers the text and then parses it, writing
 * serializes, enciphers and passes the result to an atomic file write. Once a file is found,
 * Load's status stays Unreadable until both reading steps have succeeded, so its early returns
 * need only a reason.
 */
#include "game/save/SaveFile.hpp"

#include <system_error>

#include "engine/core/FileIO.hpp"
#include "game/save/Data.hpp"
#include "game/save/SaveJson.hpp"

namespace skyfang::SaveFile {

std::string DecodeText(const std::filesystem::path& path, const SaveCipher& cipher, std::string& why) {
    std::string text;
    std::string cause;
    if (!sf::ReadTextFile(path, text, cause)) {
        why = "the file cannot be read (" + cause + ")";
        return {};
    }
    auto plain = cipher.Decrypt(text);
    if (!plain) {
        why = "the file is not Base64 of a save enciphered with this game's key";
        return {};
    }
    return *plain;
}

SaveLoadReport Load(const std::filesystem::path& path, const SaveCipher& cipher, Data& data) {
    SaveLoadReport report;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return report;
    report.status = SaveLoadStatus::Unreadable;
    std::string json = DecodeText(path, cipher, report.why);
    // Empty text alone is no failure, as an enciphered empty string gives it too; that case goes
    // on to the parser, which refuses it.
    if (json.empty() && !report.why.empty()) return report;
    // Read into a copy so that a text that is not JSON changes nothing.
    Data loaded = data;
    // Fields missing from the file keep the values data held.
    JsonReadResult result = SaveJson::Read(json, loaded);
    if (!result.parsed) {
        report.why = "its deciphered text is " + result.error;
        return report;
    }
    data = std::move(loaded);
    report.status = SaveLoadStatus::Loaded;
    report.problems = std::move(result.problems);
    return report;
}

bool Write(const std::filesystem::path& path, const SaveCipher& cipher, const Data& data) {
    std::string why;
    return Write(path, cipher, data, why);
}

bool Write(const std::filesystem::path& path, const SaveCipher& cipher, const Data& data, std::string& why) {
    return sf::WriteFileAtomic(path, cipher.Encrypt(SaveJson::Write(data)), why);
}

}  // namespace skyfang::SaveFile
