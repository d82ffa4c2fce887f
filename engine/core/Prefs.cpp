#include "engine/core/Prefs.hpp"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/FileIO.hpp"
#include "engine/core/Log.hpp"

namespace sf {

Prefs::Prefs(std::filesystem::path f) : file(std::move(f)) {}

void Prefs::Load() {
    values.clear();
    std::error_code ec;
    if (file.empty() || !std::filesystem::exists(file, ec)) return;
    std::string text;
    if (!ReadTextFile(file, text)) { Log::Warn("prefs: cannot read {}", file.string()); return; }
    // Stored as {"key": {"i": 1}} / {"f": 1.5} / {"s": "text"} so types survive.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        KeepAside(file, ".unreadable");
        Log::Warn("prefs: {} is not valid JSON; kept aside, starting with empty preferences", file.string());
        return;
    }
    for (auto& [k, v] : j.items()) {
        if (!v.is_object() || v.size() != 1) continue;
        if (v.contains("i") && v["i"].is_number_integer()) values[k] = v["i"].get<int>();
        else if (v.contains("f") && v["f"].is_number()) values[k] = v["f"].get<float>();
        else if (v.contains("s") && v["s"].is_string()) values[k] = v["s"].get<std::string>();
    }
}

bool Prefs::Save() const {
    if (file.empty()) return true;
    nlohmann::json j = nlohmann::json::object();
    for (auto& [k, v] : values) {
        if (auto* i = std::get_if<int>(&v)) j[k] = {{"i", *i}};
        else if (auto* f = std::get_if<float>(&v)) j[k] = {{"f", *f}};
        else j[k] = {{"s", std::get<std::string>(v)}};
    }
    if (!WriteFileAtomic(file, j.dump(1))) {
        Log::Error("prefs: cannot write {}", file.string());
        return false;
    }
    return true;
}

int Prefs::GetInt(const std::string& key, int def) const {
    auto it = values.find(key);
    if (it == values.end()) return def;
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    return def;
}

float Prefs::GetFloat(const std::string& key, float def) const {
    auto it = values.find(key);
    if (it == values.end()) return def;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    return def;
}

std::string Prefs::GetString(const std::string& key, const std::string& def) const {
    auto it = values.find(key);
    if (it == values.end()) return def;
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return def;
}

}  // namespace sf
