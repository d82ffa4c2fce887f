#pragma once
// Whole-file reads and crash-safe writes.
#include <filesystem>
#include <string>
#include <string_view>

namespace sf {

// Opens file (open(2) flags, O_NONBLOCK and O_CLOEXEC added) only if it is a regular
// file: a FIFO or device in its place is refused at once, never waited on. Returns the
// descriptor (yours to close), or -1 with why set. *size, when given, gets its length.
int OpenRegularFile(const std::filesystem::path& file, int flags, int mode, std::string& why,
                    long long* size = nullptr);
// Regular files only (OpenRegularFile).
bool ReadTextFile(const std::filesystem::path& file, std::string& out);
bool ReadTextFile(const std::filesystem::path& file, std::string& out, std::string& why);
// Writes to "<file>.<pid>.tmp", flushes it to disk, then renames it over file, so a crash
// mid-write leaves the previous file intact. False when any step fails (why says what).
// The file keeps its mode; a file without its owner's write permission, or something
// other than a regular file in its place, is not replaced.
bool WriteFileAtomic(const std::filesystem::path& file, std::string_view content);
bool WriteFileAtomic(const std::filesystem::path& file, std::string_view content, std::string& why);
// Copies file to "<file><suffix>-<unix time>" and returns the new path (empty on failure).
std::filesystem::path KeepAside(const std::filesystem::path& file, std::string_view suffix);
// True when dir exists (creating it if needed) and a file can be created in it.
bool EnsureWritableDir(const std::filesystem::path& dir, std::string& why);

}  // namespace sf
