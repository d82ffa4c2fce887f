#pragma once
// The localisation terms: a CSV table with a key column followed by one column per
// language. The header names each language as "Name [code]" ("Russian [ru]"); the
// first language is the fallback for cells left empty. Fields follow RFC 4180
// (quotes, doubled quotes, commas and line breaks inside quotes); a UTF-8 byte-order
// mark and CRLF line ends are accepted; blank lines and lines whose key starts with
// "#" are skipped.
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace sf {

struct Language {
    std::string name;  // "English"
    std::string code;  // "en"
};

class TermTable {
public:
    // Throws AssetError naming the file, the line and the fault (a missing header, a
    // row with the wrong number of cells, a key given twice, an unclosed quote).
    static TermTable Parse(std::string_view csv, const std::string& fileName);
    static TermTable LoadFile(const std::filesystem::path& file);

    const std::vector<Language>& Languages() const { return languages; }
    // -1 when the table has no such language; matches the name or the code, ignoring case.
    int LanguageIndex(std::string_view nameOrCode) const;
    // Every key, in table order.
    const std::vector<std::string>& Keys() const { return keys; }
    bool Has(std::string_view key) const { return rows.count(std::string(key)) != 0; }
    // The translation in a language (falling back to the first language when the cell
    // is empty); null when the key does not exist.
    const std::string* Find(std::string_view key, int language) const;

private:
    std::vector<Language> languages;
    std::vector<std::string> keys;
    std::unordered_map<std::string, std::vector<std::string>> rows;
};

}  // namespace sf
