#include "engine/core/Resources.hpp"

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/core/FileIO.hpp"

namespace sf {

std::filesystem::path Resources::PathOf(const std::string& resource, const char* ext) const {
    // The extension is appended rather than replaced, so a dot within a resource name survives.
    return root / (resource + ext);
}

bool Resources::Exists(const std::string& resource, const char* ext) const {
    std::error_code ec;
    return std::filesystem::is_regular_file(PathOf(resource, ext), ec);
}

void Resources::ReadJsonFile(const std::filesystem::path& file, const std::function<void(AssetReader&)>& fn) {
    std::string text;
    if (!ReadTextFile(file, text)) throw AssetError(file.string(), "", "cannot read the file");
    ReadJsonText(text, file.string(), fn);
}

void Resources::ReadJsonText(std::string_view text, const std::string& file,
                             const std::function<void(AssetReader&)>& fn) {
    nlohmann::ordered_json j;
    try {
        j = nlohmann::ordered_json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        // Also the number overflow ("1e999"), which the parser reports as out_of_range.
        throw AssetError(file, "", std::string("not valid JSON: ") + e.what());
    }
    // The reader points at the local document, which dies on return, so fn must copy whatever it
    // keeps.
    AssetReader r(&j, file, "");
    fn(r);
}

void Resources::ReadJson(const std::string& resource, const std::function<void(AssetReader&)>& fn) const {
    ReadJsonFile(PathOf(resource, ".json"), fn);
}

const std::string& Resources::LoadText(const std::string& resource) {
    auto it = texts.find(resource);
    if (it != texts.end()) return it->second;
    std::string text;
    auto file = PathOf(resource, ".txt");
    if (!ReadTextFile(file, text)) throw AssetError(file.string(), "", "cannot read the file");
    // Stored only after a successful read, so a failure is tried again next time. Map references
    // stay valid as entries are added, until Clear or SetRoot.
    return texts[resource] = std::move(text);
}

// An installed program finds its assets where `make install` put them, relative to
// itself (SKYFANG_INSTALLED_ASSETS: from the binary folder to the data folder, whatever
// the layout); only a program still inside its build folder uses the source tree's.
std::filesystem::path Resources::FindRoot() {
    if (const char* env = std::getenv("SKYFANG_ASSETS"); env && *env) return env;
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return "assets";
    const auto exeDir = exe.parent_path();
#ifdef SKYFANG_INSTALLED_ASSETS
    const auto installed = (exeDir / SKYFANG_INSTALLED_ASSETS).lexically_normal();
    if (std::filesystem::is_directory(installed / "Static", ec)) return installed;
#endif
    if (std::filesystem::is_directory(exeDir / "assets" / "Static", ec)) return exeDir / "assets";
#if defined(SKYFANG_SOURCE_ASSETS) && defined(SKYFANG_BUILD_DIR)
    const auto build = std::filesystem::path(SKYFANG_BUILD_DIR).lexically_normal();
    const auto rel = exeDir.lexically_normal().lexically_relative(build);
    if (!rel.empty() && *rel.begin() != "..") return SKYFANG_SOURCE_ASSETS;
#endif
#ifdef SKYFANG_INSTALLED_ASSETS
    return installed;  // missing: the error names where they were expected
#else
    return exeDir / "assets";
#endif
}

}  // namespace sf
