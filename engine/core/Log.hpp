#pragma once
// The game's log: spdlog to the console and, once Open() has been called, to a file
// in the data folder.
#include <filesystem>
#include <string>

#include <fmt/format.h>

namespace sf::Log {

// Starts the file afresh; the previous run's log is kept as "<file>.1" (one older
// generation only), so the lines before a crash survive the restart that follows it.
void Open(const std::filesystem::path& file);
void Close();
void SetQuiet(bool quiet);  // console shows warnings and errors only
void Write(int level, const std::string& text);  // 0 debug, 1 info, 2 warn, 3 error

template <class... A>
void Debug(fmt::format_string<A...> f, A&&... a) { Write(0, fmt::format(f, std::forward<A>(a)...)); }
template <class... A>
void Info(fmt::format_string<A...> f, A&&... a) { Write(1, fmt::format(f, std::forward<A>(a)...)); }
template <class... A>
void Warn(fmt::format_string<A...> f, A&&... a) { Write(2, fmt::format(f, std::forward<A>(a)...)); }
template <class... A>
void Error(fmt::format_string<A...> f, A&&... a) { Write(3, fmt::format(f, std::forward<A>(a)...)); }

}  // namespace sf::Log
