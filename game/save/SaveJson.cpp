#include "game/save/SaveJson.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <cstdint>
#include <limits>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "game/save/Data.hpp"
#include "game/save/TestForEditorData.hpp"

namespace skyfang {
namespace {

// Ordered keys, and floats held as float so they print with their shortest exact text
// ("12.7", not "12.699999809265137") and parse back to the same bits.
using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t,
                                  std::uint64_t, float>;

template <class T>
concept Record = requires(T& t) { t.Visit([](const char*, auto&) {}); };

Json ToJson(const sf::Vec3& v) { return Json{{"x", v.x}, {"y", v.y}, {"z", v.z}}; }
template <class T>
Json ToJson(const T& v);

template <class T>
Json ToJson(const std::vector<T>& list) {
    Json out = Json::array();
    for (const auto& e : list) out.push_back(ToJson(static_cast<const T&>(e)));
    return out;
}

Json ToJson(const std::vector<bool>& list) {
    Json out = Json::array();
    for (bool b : list) out.push_back(b);
    return out;
}

template <class T>
Json ToJson(const T& v) {
    if constexpr (Record<T>) {
        Json out = Json::object();
        // Visit only reads here; it is one member template for reading and writing.
        const_cast<T&>(v).Visit([&](const char* key, const auto& field) { out[key] = ToJson(field); });
        return out;
    } else {
        return Json(v);
    }
}

// ---- reading -------------------------------------------------------------------

// Read with doubles: a number beyond float's range (1e39) is then one bad field, not a
// file the JSON parser refuses. Writing keeps floats (shortest exact text).
using ReadJson = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t,
                                      std::uint64_t, double>;

struct ReadContext {
    std::vector<std::string>& problems;
    void Problem(const std::string& path, const char* what) { problems.push_back(path + ": expected " + what); }
};

bool FromJson(const ReadJson& j, int& v) {
    // The parser keeps every non-negative integer unsigned: read it as one, since
    // get<int64_t> would wrap a value above int64's range (18446744073709551611 to -5).
    if (j.is_number_unsigned()) {
        const auto x = j.get<std::uint64_t>();
        if (x > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
        v = static_cast<int>(x);
        return true;
    }
    if (j.is_number_integer()) {
        const auto x = j.get<std::int64_t>();
        if (x < std::numeric_limits<int>::min() || x > std::numeric_limits<int>::max()) return false;
        v = static_cast<int>(x);
        return true;
    }
    // A whole number written as 5.0 is still that number.
    if (j.is_number_float()) {
        const double x = j.get<double>();
        if (std::trunc(x) != x || x < std::numeric_limits<int>::min() || x > std::numeric_limits<int>::max())
            return false;
        v = static_cast<int>(x);
        return true;
    }
    return false;
}
bool FromJson(const ReadJson& j, float& v) {
    if (!j.is_number()) return false;
    const double x = j.get<double>();
    // The largest float's own text (3.4028235e38) reads a hair above it as a double:
    // anything that rounds to it is it; beyond that half step the field is bad.
    const double largest = std::numeric_limits<float>::max();
    if (!std::isfinite(x) || std::fabs(x) >= largest + std::ldexp(1.0, 103)) return false;
    v = std::fabs(x) > largest ? static_cast<float>(std::copysign(largest, x)) : static_cast<float>(x);
    return true;
}
bool FromJson(const ReadJson& j, bool& v) {
    if (!j.is_boolean()) return false;
    v = j.get<bool>();
    return true;
}
bool FromJson(const ReadJson& j, std::string& v) {
    if (j.is_null()) { v.clear(); return true; }  // an absent string reads as empty
    if (!j.is_string()) return false;
    v = j.get<std::string>();
    return true;
}
bool FromJson(const ReadJson& j, sf::Vec3& v) {
    if (!j.is_object()) return false;
    sf::Vec3 out = v;
    float* parts[3] = {&out.x, &out.y, &out.z};
    const char* names[3] = {"x", "y", "z"};
    for (int i = 0; i < 3; ++i)
        if (auto it = j.find(names[i]); it != j.end() && !FromJson(*it, *parts[i])) return false;
    v = out;
    return true;
}

template <Record T>
bool FromJson(const ReadJson& j, T& v, ReadContext& ctx, const std::string& path);

template <class T> struct IsVector : std::false_type {};
template <class T> struct IsVector<std::vector<T>> : std::true_type {};

template <class T>
const char* KindOf() {
    if constexpr (IsVector<T>::value) return "a list";
    else if constexpr (Record<T> || std::is_same_v<T, sf::Vec3>) return "an object";
    else if constexpr (std::is_same_v<T, int>) return "an int";
    else if constexpr (std::is_same_v<T, float>) return "a number within float range";
    else if constexpr (std::is_same_v<T, bool>) return "true or false";
    else return "a string";
}

template <class T>
bool ReadValue(const ReadJson& j, T& v, ReadContext& ctx, const std::string& path) {
    if constexpr (Record<T>) return FromJson(j, v, ctx, path);
    else return FromJson(j, v);
}

// One bad element costs only that element: it keeps the value the list held at that
// place (a fresh element past its end) and is reported, and every good one loads.
template <class T>
bool ReadList(const ReadJson& j, std::vector<T>& list, ReadContext& ctx, const std::string& path) {
    if (!j.is_array()) return false;
    std::vector<T> out;
    out.reserve(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
        using Item = std::conditional_t<std::is_same_v<T, bool>, bool, T>;
        Item item = i < list.size() ? Item(list[i]) : Item{};
        const std::string at = path + "[" + std::to_string(i) + "]";
        bool ok;
        if constexpr (Record<T>) ok = j[i].is_object() && ReadValue(j[i], item, ctx, at);
        else ok = ReadValue(j[i], item, ctx, at);
        if (!ok) {
            item = i < list.size() ? Item(list[i]) : Item{};
            ctx.Problem(at, KindOf<T>());
        }
        out.push_back(std::move(item));
    }
    list = std::move(out);
    return true;
}

template <Record T>
bool FromJson(const ReadJson& j, T& v, ReadContext& ctx, const std::string& path) {
    if (!j.is_object()) return false;
    const std::string prefix = path.empty() ? "" : path + ".";
    v.Visit([&](const char* key, auto& field) {
        using F = std::decay_t<decltype(field)>;
        auto it = j.find(key);
        if (it == j.end()) return;
        bool ok;
        if constexpr (IsVector<F>::value) ok = ReadList(*it, field, ctx, prefix + key);
        else ok = ReadValue(*it, field, ctx, prefix + key);
        if (!ok) ctx.Problem(prefix + key, KindOf<F>());
    });
    return true;
}

// A number even a double cannot hold (1e400) makes the parser refuse the whole text.
// Such numbers are swapped for a marker string, so each becomes one bad field.
std::string MarkHugeNumbers(std::string_view text, bool& changed) {
    std::string out;
    out.reserve(text.size());
    bool inString = false;
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (inString) {
            out += c;
            if (c == '\\' && i + 1 < text.size()) out += text[++i];
            else if (c == '"') inString = false;
            ++i;
            continue;
        }
        if (c == '"') { inString = true; out += c; ++i; continue; }
        if (c == '-' || (c >= '0' && c <= '9')) {
            size_t end = i + 1;
            while (end < text.size() && std::strchr("0123456789.eE+-", text[end])) ++end;
            const std::string number(text.substr(i, end - i));
            const double x = std::strtod(number.c_str(), nullptr);
            if (std::isinf(x)) {
                out += "\"number out of range\"";
                changed = true;
            } else {
                out += number;
            }
            i = end;
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

template <Record T>
std::string WriteRecord(const T& data) {
    return ToJson(data).dump(-1, ' ', false, Json::error_handler_t::replace);
}

template <Record T>
JsonReadResult ReadRecord(std::string_view text, T& data) {
    JsonReadResult result;
    ReadJson root = ReadJson::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded()) {
        bool changed = false;
        const std::string marked = MarkHugeNumbers(text, changed);
        if (changed) root = ReadJson::parse(marked.begin(), marked.end(), nullptr, false);
    }
    if (root.is_discarded()) {
        result.error = "not JSON text";
        return result;
    }
    if (!root.is_object()) {
        result.error = "JSON whose root is not an object";
        return result;
    }
    ReadContext ctx{result.problems};
    FromJson(root, data, ctx, "");
    result.parsed = true;
    return result;
}

// The deepest bracket nesting outside strings.
size_t NestingDepth(std::string_view text) {
    size_t depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

}  // namespace

namespace SaveJson {

std::string Write(const Data& data) { return WriteRecord(data); }
std::string Write(const TestForEditorData& data) { return WriteRecord(data); }
JsonReadResult Read(std::string_view text, Data& data) { return ReadRecord(text, data); }
JsonReadResult Read(std::string_view text, TestForEditorData& data) { return ReadRecord(text, data); }

std::vector<std::string> RootKeys(std::string_view text) {
    std::vector<std::string> keys;
    Json root = Json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_object())
        for (auto& [k, v] : root.items()) keys.push_back(k);
    return keys;
}

std::string Pretty(std::string_view text) {
    // Printing walks the tree recursively: a text nested deeper than any save is
    // shown as it is rather than run off the end of the stack.
    if (NestingDepth(text) > MaxPrettyDepth) return std::string(text);
    Json root = Json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded()) return std::string(text);
    return root.dump(2, ' ', false, Json::error_handler_t::replace);
}

}  // namespace SaveJson
}  // namespace skyfang
