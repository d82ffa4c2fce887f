/*
 * Reads typed values out of a parsed JSON tree and turns each mismatch into an AssetError that
 * names the file, the field path and the reason. A reader is a light cursor: Child and At step to
 * a nested node and lengthen the path, while Read finds a field through Node and converts it with
 * the Scalar function for its type. Conversions are strict, so a wrong type or a number out of
 * range throws instead of being adjusted. Readers point into the tree without owning it, so it
 * must outlive them.
 */
#include "engine/core/AssetReader.hpp"

#include <cmath>
#include <cstdint>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace sf {
namespace {
using Json = nlohmann::ordered_json;
// The pointer must come from this same ordered_json type, as the cast checks nothing.
const Json& J(const void* p) { return *static_cast<const Json*>(p); }

// where is already the full field path.
[[noreturn]] void FailAt(const AssetReader& r, const std::string& where, const std::string& reason) {
    // Being noreturn, this lets the converters below end on a failure without returning a value.
    throw AssetError(r.File(), where, reason);
}

const char* TypeName(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::object: return "an object";
        case Json::value_t::array: return "a list";
        case Json::value_t::string: return "a string";
        case Json::value_t::boolean: return "a boolean";
        case Json::value_t::number_float: return "a decimal number";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return "an integer";
        default: return "something else";
    }
}

// Declared without a general body: a type needs its own specialisation below. Each must stand
// before its first use, so double comes before float, and float before the vectors and the colour.
template <class T>
T Scalar(const AssetReader& r, const Json& j, const std::string& where);

// Whole numbers: JSON integers, or decimals with nothing after the point ("5.0").
// Anything outside [lo, hi] is "out of range", never cast: a value above the 64-bit
// range or an unsigned one above the int range must not wrap round to a small number.
long long WholeNumber(const AssetReader& r, const Json& j, const std::string& where, long long lo, long long hi) {
    const std::string range = "out of range (" + std::to_string(lo) + " to " + std::to_string(hi) + ")";
    // Must come before the integer test, which is true for unsigned values as well. Only hi is
    // checked, as both callers pass a negative lo. Read as an int, 3000000000 is above 2147483647
    // and fails here.
    if (j.is_number_unsigned()) {
        const auto u = j.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(hi)) FailAt(r, where, "integer " + std::to_string(u) + " " + range);
        return static_cast<long long>(u);
    }
    if (j.is_number_integer()) {
        const auto v = j.get<std::int64_t>();
        if (v < lo || v > hi) FailAt(r, where, "integer " + std::to_string(v) + " " + range);
        return v;
    }
    if (j.is_number_float()) {
        const double d = j.get<double>();
        // 5.0 passes and goes on to the range checks; 2.5 is refused further down.
        if (std::isfinite(d) && std::trunc(d) == d) {
            // 2^63 is exact as a double; every whole double below it in size fits a long long.
            if (!(d >= -9223372036854775808.0 && d < 9223372036854775808.0) || d < static_cast<double>(lo) ||
                d > static_cast<double>(hi))
                FailAt(r, where, "number " + fmt::format("{}", d) + " " + range);
            // Checked again as an integer, because lo and hi may have been rounded when they were
            // turned into doubles.
            const auto v = static_cast<long long>(d);
            if (v < lo || v > hi) FailAt(r, where, "number " + fmt::format("{}", d) + " " + range);
            return v;
        }
        if (std::isfinite(d)) FailAt(r, where, "expected an integer, found a decimal number");
    }
    FailAt(r, where, std::string("expected an integer, found ") + TypeName(j));
}

template <>
int Scalar<int>(const AssetReader& r, const Json& j, const std::string& where) {
    return static_cast<int>(WholeNumber(r, j, where, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
template <>
long long Scalar<long long>(const AssetReader& r, const Json& j, const std::string& where) {
    return WholeNumber(r, j, where, std::numeric_limits<long long>::min(), std::numeric_limits<long long>::max());
}
template <>
double Scalar<double>(const AssetReader& r, const Json& j, const std::string& where) {
    // Integers are accepted too; beyond 2^53 they may be rounded to the nearest double.
    if (j.is_number()) {
        const double d = j.get<double>();
        // "1e999" parses as infinity: no asset means that.
        if (!std::isfinite(d)) FailAt(r, where, "number out of range");
        return d;
    }
    FailAt(r, where, std::string("expected a number, found ") + TypeName(j));
}
template <>
float Scalar<float>(const AssetReader& r, const Json& j, const std::string& where) {
    const double d = Scalar<double>(r, j, where);
    // Tested while still a double, since 1e39 fits a double but not a float.
    if (std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) FailAt(r, where, "number out of range");
    return static_cast<float>(d);
}
template <>
bool Scalar<bool>(const AssetReader& r, const Json& j, const std::string& where) {
    if (j.is_boolean()) return j.get<bool>();
    FailAt(r, where, std::string("expected true or false, found ") + TypeName(j));
}
template <>
std::string Scalar<std::string>(const AssetReader& r, const Json& j, const std::string& where) {
    if (j.is_string()) return j.get<std::string>();
    FailAt(r, where, std::string("expected a string, found ") + TypeName(j));
}
template <>
Vec3 Scalar<Vec3>(const AssetReader& r, const Json& j, const std::string& where) {
    if (!j.is_array() || j.size() != 3) FailAt(r, where, "expected [x, y, z]");
    // Each part adds its index to the path, so a bad y in "pos" is reported as "pos[1]".
    return {Scalar<float>(r, j[0], where + "[0]"), Scalar<float>(r, j[1], where + "[1]"), Scalar<float>(r, j[2], where + "[2]")};
}
template <>
Vec2 Scalar<Vec2>(const AssetReader& r, const Json& j, const std::string& where) {
    if (!j.is_array() || j.size() != 2) FailAt(r, where, "expected [x, y]");
    return {Scalar<float>(r, j[0], where + "[0]"), Scalar<float>(r, j[1], where + "[1]")};
}
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // Marks a character that is no hex digit; the colour reader tests for it.
    return -1;
}
template <>
Color Scalar<Color>(const AssetReader& r, const Json& j, const std::string& where) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            // Alpha starts at 255, so the six-digit form is opaque.
            int v[4] = {0, 0, 0, 255};
            bool ok = true;
            // One pass per digit pair, 3 for length 7 and 4 for length 9. "#ff8000" gives 255, 8 x
            // 16 + 0 = 128 and 0. After a bad digit the sums mean nothing, but ok is then false
            // and they are dropped.
            for (size_t i = 0; i < (s.size() - 1) / 2; ++i) {
                int hi = Hex(s[1 + 2 * i]), lo = Hex(s[2 + 2 * i]);
                ok = ok && hi >= 0 && lo >= 0;
                v[i] = hi * 16 + lo;
            }
            if (ok) return Color::Rgba8(v[0], v[1], v[2], v[3]);
        }
        FailAt(r, where, "expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
    }
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        // Parts are taken as given, with no limit to 0..1; three parts mean an alpha of 1.
        Color c{Scalar<float>(r, j[0], where), Scalar<float>(r, j[1], where), Scalar<float>(r, j[2], where),
                j.size() == 4 ? Scalar<float>(r, j[3], where) : 1.0f};
        return c;
    }
    FailAt(r, where, "expected a colour \"#rrggbb\" or [r, g, b, a]");
}

template <class T>
void List(const AssetReader& r, const Json& j, const std::string& where, std::vector<T>& out) {
    if (!j.is_array()) FailAt(r, where, std::string("expected a list, found ") + TypeName(j));
    // Cleared only once the node is known to be a list, so a wrong type leaves out as it was. A
    // bad element throws later, with the elements before it already stored.
    out.clear();
    out.reserve(j.size());
    for (size_t i = 0; i < j.size(); ++i) out.push_back(Scalar<T>(r, j[i], where + "[" + std::to_string(i) + "]"));
}

}  // namespace

AssetError::AssetError(std::string f, std::string fld, std::string why)
    : std::runtime_error(f + ": " + (fld.empty() ? std::string("(root)") : fld) + ": " + why),
      file(std::move(f)), field(std::move(fld)), reason(std::move(why)) {}

AssetReader::AssetReader(const void* n, std::string f, std::string p) : node(n), file(std::move(f)), path(std::move(p)) {}

std::string AssetReader::Sub(const char* field) const {
    // An empty field means the node itself, which is how a caller reports a fault in a whole list.
    if (!field || !*field) return path;
    // The root has an empty path and adds no leading dot: "groups" there, "groups[2].name" deeper
    // down.
    return path.empty() ? std::string(field) : path + "." + field;
}

void AssetReader::Fail(const std::string& field, const std::string& reason) const {
    throw AssetError(file, Sub(field.c_str()), reason);
}

// A field set to null counts as present, so reading it as a scalar fails on its type and not as
// missing.
bool AssetReader::Has(const char* field) const { return J(node).is_object() && J(node).contains(field); }
bool AssetReader::IsArray() const { return J(node).is_array(); }
bool AssetReader::IsObject() const { return J(node).is_object(); }
// 0 for anything but a list, objects included, so a loop up to Size does nothing there.
size_t AssetReader::Size() const { return J(node).is_array() ? J(node).size() : 0; }

std::vector<std::string> AssetReader::Keys() const {
    std::vector<std::string> out;
    // The ordered JSON type keeps the fields in the file's order.
    if (J(node).is_object())
        for (auto& [k, v] : J(node).items()) out.push_back(k);
    return out;
}

const void* AssetReader::Node(const char* field) const {
    const Json& j = J(node);
    // Checked first, since a lookup by field name makes sense only on an object.
    if (!j.is_object()) throw AssetError(file, path, std::string("expected an object, found ") + TypeName(j));
    auto it = j.find(field);
    if (it == j.end()) throw AssetError(file, Sub(field), "missing");
    // Points into the tree itself; nothing is copied.
    return &*it;
}

AssetReader AssetReader::Child(const char* field) const { return AssetReader(Node(field), file, Sub(field)); }

AssetReader AssetReader::At(size_t i) const {
    const Json& j = J(node);
    // The index is checked before the node is touched, as indexing a const JSON list past its end
    // is undefined.
    if (!j.is_array() || i >= j.size()) throw AssetError(file, path, "index " + std::to_string(i) + " out of range");
    return AssetReader(&j[i], file, path + "[" + std::to_string(i) + "]");
}

// The value is assigned only after the conversion succeeds, so a failed read leaves the caller's
// variable unchanged.
#define SF_SCALAR(T) \
    void AssetReader::Read(const char* field, T& v) const { v = Scalar<T>(*this, J(Node(field)), Sub(field)); }
SF_SCALAR(int)
SF_SCALAR(long long)
SF_SCALAR(float)
SF_SCALAR(double)
SF_SCALAR(bool)
SF_SCALAR(std::string)
SF_SCALAR(Vec2)
SF_SCALAR(Vec3)
SF_SCALAR(Color)
#undef SF_SCALAR

#define SF_LIST(T) \
    void AssetReader::Read(const char* field, std::vector<T>& v) const { List<T>(*this, J(Node(field)), Sub(field), v); }
SF_LIST(int)
SF_LIST(long long)
SF_LIST(float)
SF_LIST(double)
SF_LIST(std::string)
SF_LIST(Vec3)
SF_LIST(Color)
#undef SF_LIST

void AssetReader::Read(const char* field, std::vector<bool>& v) const {
    const Json& j = J(Node(field));
    if (!j.is_array()) FailAt(*this, Sub(field), std::string("expected a list, found ") + TypeName(j));
    v.clear();
    // Each element must be true or false; 0 and 1 are refused.
    for (size_t i = 0; i < j.size(); ++i) v.push_back(Scalar<bool>(*this, j[i], Sub(field) + "[" + std::to_string(i) + "]"));
}

}  // namespace sf
