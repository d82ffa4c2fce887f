#pragma once
// Strict reading of JSON assets into plain records. Every mistake throws AssetError
// naming the file, the field path and what is wrong; start-up reports it and exits 2.
//
// A record type reads itself:
//   struct StarSettings { std::vector<int> RankCount; int StarWin = 3;
//       void Read(AssetReader& r) { r.Read("RankCount", RankCount); r.Read("StarWin", StarWin); } };
// Read() requires the field; Optional() keeps the constructor value when it is absent.
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"

namespace sf {

class AssetError : public std::runtime_error {
public:
    AssetError(std::string file, std::string field, std::string reason);
    std::string file, field, reason;
};

class AssetReader;
template <class T>
concept AssetRecord = requires(T t, AssetReader& r) { t.Read(r); };

class AssetReader {
public:
    // node is a const nlohmann::ordered_json*; kept opaque so headers stay light.
    AssetReader(const void* node, std::string file, std::string path);

    const std::string& File() const { return file; }
    const std::string& Path() const { return path; }
    bool Has(const char* field) const;
    bool IsArray() const;
    bool IsObject() const;
    size_t Size() const;                  // array length
    AssetReader Child(const char* field) const;
    AssetReader At(size_t index) const;
    std::vector<std::string> Keys() const;
    // Throws AssetError for field of this node ("" for the node itself).
    [[noreturn]] void Fail(const std::string& field, const std::string& reason) const;

    void Read(const char* field, int& v) const;
    void Read(const char* field, long long& v) const;
    void Read(const char* field, float& v) const;
    void Read(const char* field, double& v) const;
    void Read(const char* field, bool& v) const;
    void Read(const char* field, std::string& v) const;
    void Read(const char* field, Vec2& v) const;   // [x, y]
    void Read(const char* field, Vec3& v) const;   // [x, y, z]
    void Read(const char* field, Color& v) const;  // "#rrggbb", "#rrggbbaa" or [r, g, b, a] in 0..1
    void Read(const char* field, std::vector<int>& v) const;
    void Read(const char* field, std::vector<long long>& v) const;
    void Read(const char* field, std::vector<float>& v) const;
    void Read(const char* field, std::vector<double>& v) const;
    void Read(const char* field, std::vector<bool>& v) const;
    void Read(const char* field, std::vector<std::string>& v) const;
    void Read(const char* field, std::vector<Vec3>& v) const;
    void Read(const char* field, std::vector<Color>& v) const;

    template <AssetRecord T>
    void Read(const char* field, T& v) const {
        AssetReader c = Child(field);
        if (!c.IsObject()) c.Fail("", "expected an object");
        v.Read(c);
    }
    template <AssetRecord T>
    void Read(const char* field, std::vector<T>& v) const {
        AssetReader c = Child(field);
        if (!c.IsArray()) c.Fail("", "expected a list");
        v.clear();
        v.reserve(c.Size());
        for (size_t i = 0; i < c.Size(); ++i) {
            AssetReader e = c.At(i);
            if (!e.IsObject()) e.Fail("", "expected an object");
            T item{};
            item.Read(e);
            v.push_back(std::move(item));
        }
    }
    template <class T>
    void Optional(const char* field, T& v) const {
        if (Has(field)) Read(field, v);
    }
    // A whole-record read of this node (for roots that are lists, etc.).
    template <AssetRecord T>
    void ReadSelf(T& v) { v.Read(*this); }

private:
    const void* Node(const char* field) const;  // throws when missing
    std::string Sub(const char* field) const;
    const void* node;
    std::string file;
    std::string path;
};

}  // namespace sf
