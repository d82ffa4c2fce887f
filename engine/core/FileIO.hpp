#pragma once
// Whole-file reads and crash-safe writes.
#include <filesystem>
#include <string>
#include <string_view>

namespace sf {

bool ReadTextFile(const std::filesystem::path& file, std::string& out);
// Writes to "<file>.tmp", flushes it to disk, then renames it over file, so a crash
// mid-write leaves the previous file intact. False when any step fails.
bool WriteFileAtomic(const std::filesystem::path& file, std::string_view content);
// Copies file to "<file><suffix>-<unix time>" and returns the new path (empty on failure).
std::filesystem::path KeepAside(const std::filesystem::path& file, std::string_view suffix);
// True when dir exists (creating it if needed) and a file can be created in it.
bool EnsureWritableDir(const std::filesystem::path& dir, std::string& why);

}  // namespace sf
