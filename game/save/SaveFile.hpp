#pragma once
// Reading and writing the enciphered save file, without any engine: the store, the
// save tool and the tests share it.
#include <filesystem>
#include <string>
#include <vector>

#include "game/save/SaveCipher.hpp"

namespace skyfang {

struct Data;

enum class SaveLoadStatus { NoFile, Loaded, Unreadable };

struct SaveLoadReport {
    SaveLoadStatus status = SaveLoadStatus::NoFile;
    std::string why;                    // Unreadable: what was wrong
    std::vector<std::string> problems;  // Loaded: fields that kept their initial values
    std::filesystem::path keptAs;       // Unreadable: where the old file was kept
};

namespace SaveFile {

// Overwrites data from the file at path (see SaveJson::Read). An unreadable file
// leaves data untouched.
SaveLoadReport Load(const std::filesystem::path& path, const SaveCipher& cipher, Data& data);
// The file's JSON text, deciphered; empty with why set when it cannot be read.
std::string DecodeText(const std::filesystem::path& path, const SaveCipher& cipher, std::string& why);
// Writes Encrypt(JSON of data) through a temporary file renamed over path.
// False when it could not be written (why says what: a full disk, a read-only file).
bool Write(const std::filesystem::path& path, const SaveCipher& cipher, const Data& data);
bool Write(const std::filesystem::path& path, const SaveCipher& cipher, const Data& data, std::string& why);

}  // namespace SaveFile
}  // namespace skyfang
