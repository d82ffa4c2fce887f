#include "engine/core/Prefs.hpp"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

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
// The text with every byte that is no part of well-formed UTF-8 replaced by U+FFFD, so
// one bad byte in a value costs that value's spelling, not the whole file.
std::string RepairUtf8(std::string_view in, int& replaced) {
    std::string out;
    out.reserve(in.size());
    replaced = 0;
    for (size_t i = 0; i < in.size();) {
        const auto c = static_cast<unsigned char>(in[i]);
        size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        bool ok = n > 0 && i + n <= in.size();
        for (size_t k = 1; ok && k < n; ++k) ok = (static_cast<unsigned char>(in[i + k]) & 0xC0) == 0x80;
        if (ok && n > 1) {
            // No overlong forms, no surrogates, nothing past U+10FFFF.
            char32_t cp = c & (0x7F >> n);
            for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(in[i + k]) & 0x3F);
            static constexpr char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
            ok = cp >= least[n] && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
        }
        if (ok) {
            out.append(in.substr(i, n));
            i += n;
        } else {
            out += "\xEF\xBF\xBD";
            ++replaced;
            ++i;
        }
    }
    return out;
}

}  // namespace

Prefs::Prefs(std::filesystem::path f) : file(std::move(f)) {}

void Prefs::Load() {
    values.clear();
    std::error_code ec;
    if (file.empty() || !std::filesystem::exists(file, ec)) return;
    std::string text, why;
    if (!ReadTextFile(file, text, why)) {
        Log::Warn("prefs: cannot read {} ({}); starting with empty preferences", file.string(), why);
        return;
    }
    int skipped = 0;
    bool parsed = Parse(text, skipped);
    if (!parsed) {
        // Bytes that are not UTF-8 make the JSON reader refuse the whole file; read it
        // with those bytes replaced (the file as it was is still kept aside).
        int replaced = 0;
        const std::string repaired = RepairUtf8(text, replaced);
        if (replaced > 0 && Parse(repaired, skipped)) {
            const auto kept = KeepAside(file, ".damaged");
            Log::Warn("prefs: {} held {} byte{} that are not UTF-8, replaced; the rest loaded{}", file.string(),
                      replaced, replaced == 1 ? "" : "s",
                      kept.empty() ? "" : fmt::format(" (the file as it was is kept as {})", kept.filename().string()));
            parsed = true;
        }
    }
    if (!parsed) {
        const auto kept = KeepAside(file, ".unreadable");
        if (kept.empty())
            Log::Warn("prefs: {} is not valid JSON and could not be copied aside; starting with empty preferences",
                      file.string());
        else
            Log::Warn("prefs: {} is not valid JSON; kept as {}, starting with empty preferences", file.string(),
                      kept.filename().string());
        return;
    }
    if (skipped) Log::Warn("prefs: {}: {} unreadable entr{} skipped", file.string(), skipped, skipped == 1 ? "y" : "ies");
}

bool Prefs::Parse(std::string_view text, int& skipped) {
    values.clear();
    skipped = 0;
    // Stored as {"key": {"i": 1}} / {"f": 1.5} / {"s": "text"} so types survive.
    auto j = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    // The parser was told not to throw, so a syntax error arrives as a discarded value. The map is
    // already empty by then.
    if (j.is_discarded() || !j.is_object()) return false;
    for (auto& [k, v] : j.items()) {
        if (!ReadEntry(k, v)) ++skipped;
    }
    return true;
}

bool Prefs::ReadEntry(const std::string& key, const nlohmann::json& v) {
    if (!v.is_object() || v.size() != 1) return false;
    auto it = v.begin();
    const std::string& tag = it.key();
    const nlohmann::json& x = it.value();
    if (tag == "i" && x.is_number_integer()) {
        // Above the 64-bit signed range it would read as a negative number.
        if (x.is_number_unsigned() && x.get<uint64_t>() > static_cast<uint64_t>(INT32_MAX)) return false;
        auto n = x.get<int64_t>();
        if (n < INT32_MIN || n > INT32_MAX) return false;
        values[key] = static_cast<int>(n);
    } else if (tag == "f" && x.is_number()) {
        const double d = x.get<double>();
        if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) return false;
        values[key] = static_cast<float>(d);
    } else if (tag == "s" && x.is_string()) {
        // No preference is that long: a huge one is damage, and would cost every frame
        // that shows it and every write of the file.
        if (x.get_ref<const std::string&>().size() > MaxValueBytes) {
            Log::Warn("prefs: the value of '{}' holds {} bytes, over the {} a value may hold; dropped",
                      key.substr(0, 64), x.get_ref<const std::string&>().size(), MaxValueBytes);
            return false;
        }
        values[key] = x.get<std::string>();
    } else {
        return false;
    }
    return true;
}

bool Prefs::Save() const {
    std::string why;
    return Save(why);
}

std::string Prefs::Text() const {
    nlohmann::json j = nlohmann::json::object();
    for (auto& [k, v] : values) {
        // The inner braces form a key and value pair, so the entry becomes an object such as {"i":
        // 5}, the shape ReadEntry expects.
        if (auto* i = std::get_if<int>(&v)) j[k] = {{"i", *i}};
        else if (auto* f = std::get_if<float>(&v)) j[k] = {{"f", ShortestDouble(*f)}};
        else j[k] = {{"s", std::get<std::string>(v)}};
    }
    // A string that is not UTF-8 is written with replacement characters, not thrown at quit.
    return j.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool Prefs::Save(std::string& why) const {
    // Without a path the store lives only in memory, and saving it counts as success.
    if (file.empty()) return true;
    if (!WriteFileAtomic(file, Text(), why)) {
        Log::Error("prefs: cannot write {}: {}", file.string(), why);
        return false;
    }
    return true;
}

int Prefs::GetInt(const std::string& key, int def) const {
    auto it = values.find(key);
    if (it == values.end()) return def;
    // Types are not converted: a key stored as a float yields def here, even if it holds 2.0.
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
