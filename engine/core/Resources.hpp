#pragma once
// Read-only assets by resource path: Load<T>("Static/StarSettings") reads
// assets/Static/StarSettings.json once (strictly, see AssetReader) and hands out the
// same object on every later call. Text resources ("Logins 1") are .txt files.
// Errors throw AssetError; the app reports them and exits 2.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/AssetReader.hpp"

namespace sf {

class Resources {
public:
    Resources() = default;
    explicit Resources(std::filesystem::path root) : root(std::move(root)) {}
    const std::filesystem::path& Root() const { return root; }
    void SetRoot(std::filesystem::path r) { root = std::move(r); cache.clear(); texts.clear(); }
    std::filesystem::path PathOf(const std::string& resource, const char* ext) const;

    template <AssetRecord T>
    const T& Load(const std::string& resource) {
        auto key = std::make_pair(resource, std::type_index(typeid(T)));
        auto it = cache.find(key);
        if (it != cache.end()) return *static_cast<const T*>(it->second.get());
        auto obj = std::make_shared<T>();
        ReadJson(resource, [&](AssetReader& r) { obj->Read(r); });
        cache[key] = obj;
        return *obj;
    }
    // The text of assets/<resource>.txt.
    const std::string& LoadText(const std::string& resource);
    bool Exists(const std::string& resource, const char* ext = ".json") const;
    void Clear() { cache.clear(); texts.clear(); }

    // Parse assets/<resource>.json and hand its root to fn. Throws AssetError.
    void ReadJson(const std::string& resource, const std::function<void(AssetReader&)>& fn) const;
    // The same for a JSON file anywhere (maps, settings given on the command line).
    static void ReadJsonFile(const std::filesystem::path& file, const std::function<void(AssetReader&)>& fn);
    // The same for a text already in memory; file names it in errors.
    static void ReadJsonText(std::string_view text, const std::string& file, const std::function<void(AssetReader&)>& fn);
    // Locates the assets folder: $SKYFANG_ASSETS, next to the executable, or the source tree.
    static std::filesystem::path FindRoot();

private:
    std::filesystem::path root;
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<void>> cache;
    std::map<std::string, std::string> texts;
};

}  // namespace sf
