#include "engine/core/Prefs.hpp"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/core/FileIO.hpp"
#include "engine/core/Log.hpp"

namespace sf {

namespace {
// The double whose shortest text is the float's, so the file reads 0.3, not
// 0.30000001192092896, and reading it back as a float gives the same float.
double ShortestDouble(float f) {
    if (!std::isfinite(f)) return 0;
    return std::strtod(fmt::format("{}", f).c_str(), nullptr);
}
}  // namespace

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
    int skipped = 0;
    for (auto& [k, v] : j.items()) {
        if (!ReadEntry(k, v)) ++skipped;
    }
    if (skipped) Log::Warn("prefs: {}: {} unreadable entr{} skipped", file.string(), skipped, skipped == 1 ? "y" : "ies");
}

bool Prefs::ReadEntry(const std::string& key, const nlohmann::json& v) {
    if (!v.is_object() || v.size() != 1) return false;
    auto it = v.begin();
    const std::string& tag = it.key();
    const nlohmann::json& x = it.value();
    if (tag == "i" && x.is_number_integer()) {
        auto n = x.get<int64_t>();
        if (n < INT32_MIN || n > INT32_MAX) return false;
        values[key] = static_cast<int>(n);
    } else if (tag == "f" && x.is_number()) {
        values[key] = x.get<float>();
    } else if (tag == "s" && x.is_string()) {
        values[key] = x.get<std::string>();
    } else {
        return false;
    }
    return true;
}

bool Prefs::Save() const {
    if (file.empty()) return true;
    nlohmann::json j = nlohmann::json::object();
    for (auto& [k, v] : values) {
        if (auto* i = std::get_if<int>(&v)) j[k] = {{"i", *i}};
        else if (auto* f = std::get_if<float>(&v)) j[k] = {{"f", ShortestDouble(*f)}};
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
