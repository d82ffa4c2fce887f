#pragma once
// Small file reads the app tests share: a file's whole bytes, and how many entries a
// folder holds (to show that a run wrote nothing there).
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace sftest {

// The file's bytes; empty when it cannot be read.
inline std::string Slurp(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Files and folders under dir, at any depth.
inline size_t Entries(const std::filesystem::path& dir) {
    size_t n = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::recursive_directory_iterator(dir)) ++n;
    return n;
}

}  // namespace sftest
