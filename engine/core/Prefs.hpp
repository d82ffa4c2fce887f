#pragma once
// The engine's key-value preferences store: int, float and string values, kept as a
// JSON file in the data folder and written on Save() (the engine saves on pause and
// quit). A damaged file is logged, kept aside as "<file>.unreadable-<time>" (said so
// only when the copy was made) and replaced. A file whose only fault is bytes that are
// not UTF-8 loads with those bytes replaced (kept aside as "<file>.damaged-<time>").
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json_fwd.hpp>

namespace sf {

class Prefs {
public:
    // A string value longer than this is dropped at load (logged).
    static constexpr size_t MaxValueBytes = 64 * 1024;

    Prefs() = default;
    explicit Prefs(std::filesystem::path file);
    void Load();
    bool Save() const;  // false (and logged) when the file cannot be written
    bool Save(std::string& why) const;
    // Replaces the values with those of a file's text; false when it is not a JSON
    // object. Entries that cannot be read are skipped and counted.
    bool Parse(std::string_view text, int& skipped);
    // The file's text for the current values.
    std::string Text() const;

    int GetInt(const std::string& key, int def = 0) const;
    float GetFloat(const std::string& key, float def = 0) const;
    std::string GetString(const std::string& key, const std::string& def = "") const;
    void SetInt(const std::string& key, int v) { values[key] = v; }
    void SetFloat(const std::string& key, float v) { values[key] = v; }
    void SetString(const std::string& key, std::string v) { values[key] = std::move(v); }
    bool HasKey(const std::string& key) const { return values.count(key) != 0; }
    void DeleteKey(const std::string& key) { values.erase(key); }
    void DeleteAll() { values.clear(); }
    const std::filesystem::path& File() const { return file; }

private:
    using Value = std::variant<int, float, std::string>;
    bool ReadEntry(const std::string& key, const nlohmann::json& value);
    std::filesystem::path file;
    std::map<std::string, Value> values;
};

}  // namespace sf
