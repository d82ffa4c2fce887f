/*
 * Turns CSV text into a table from term key to one text per language. Parse splits the text into
 * rows, drops blank and comment rows, reads the languages from the header and then checks and
 * stores each term, throwing AssetError with a line number on bad data. Lookups rely on what Parse
 * ensures: at least one language, and a cell for each language in every row.
 */
#include "engine/i18n/TermTable.hpp"

#include <algorithm>
#include <cctype>

#include "engine/core/AssetReader.hpp"
#include "engine/core/FileIO.hpp"

namespace sf {
namespace {

struct Row {
    std::vector<std::string> cells;
    // The line the row starts on, counted from 1; quoted line breaks can make it run over several.
    int line = 0;
};

bool EqualNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string Trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
    return std::string(s.substr(b, e - b));
}

// Splits the text into rows of cells; quoted cells may hold commas and line breaks.
std::vector<Row> SplitCsv(std::string_view text, const std::string& file) {
    // A UTF-8 byte order mark would otherwise become part of the first cell.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    std::vector<Row> rows;
    Row row{{}, 1};
    std::string cell;
    bool quoted = false, cellWasQuoted = false;
    int line = 1;
    auto endCell = [&] {
        // Quoted cells keep their outer blanks, plain ones lose them.
        row.cells.push_back(cellWasQuoted ? cell : Trim(cell));
        cell.clear();
        cellWasQuoted = false;
    };
    auto endRow = [&] {
        endCell();
        rows.push_back(std::move(row));
        // The caller raises line only after this call, hence the + 1 for the next row's start.
        row = Row{{}, line + 1};
    };
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (quoted) {
            // A doubled quote inside quotes stands for one quote. Line breaks in a quoted cell are
            // kept and counted, but '\r' is dropped, so CRLF is stored as LF.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') { cell += '"'; ++i; }
            else if (c == '"') quoted = false;
            else { if (c == '\n') ++line; if (c != '\r') cell += c; }
        } else if (c == '"' && Trim(cell).empty()) {
            // A quote opens a quoted cell only when nothing but blanks precede it, and those are
            // discarded. In 5" pipe the quote is ordinary text.
            cell.clear();
            quoted = cellWasQuoted = true;
        } else if (c == ',') endCell();
        else if (c == '\n') { endRow(); ++line; }
        else if (c != '\r') cell += c;
    }
    if (quoted) throw AssetError(file, "line " + std::to_string(row.line), "a quoted cell is never closed");
    // Stores a last row that has no line break after it; a text ending in a line break adds no
    // extra row.
    if (!cell.empty() || !row.cells.empty()) endRow();
    return rows;
}

bool Skipped(const Row& r) {
    // Also true for a row with no cells, which makes the cells[0] access below valid.
    if (std::all_of(r.cells.begin(), r.cells.end(), [](const std::string& c) { return c.empty(); })) return true;
    return !r.cells[0].empty() && r.cells[0][0] == '#';
}

// "English [en]" gives the name "English" and the code "en". Without a bracket pair the whole
// header is the name and the code stays empty.
Language ParseLanguage(const std::string& header) {
    auto open = header.rfind('[');
    auto close = header.rfind(']');
    if (open == std::string::npos || close == std::string::npos || close < open) return {header, ""};
    return {Trim(std::string_view(header).substr(0, open)), Trim(std::string_view(header).substr(open + 1, close - open - 1))};
}

}  // namespace

TermTable TermTable::Parse(std::string_view csv, const std::string& file) {
    TermTable t;
    auto rows = SplitCsv(csv, file);
    // Must come before rows[0] is taken as the header, so comments and blank lines may stand above
    // it. Each row carries its own line number, so later errors still point to the right place.
    std::erase_if(rows, Skipped);
    if (rows.empty() || rows[0].cells.size() < 2)
        throw AssetError(file, "line 1", "the header needs a key column and at least one language");
    const Row& header = rows[0];
    for (size_t c = 1; c < header.cells.size(); ++c) {
        Language lang = ParseLanguage(header.cells[c]);
        if (lang.name.empty()) throw AssetError(file, "line 1", "language column " + std::to_string(c) + " has no name");
        // LanguageIndex compares codes too, so a name equal to an earlier column's code is refused
        // as well.
        if (t.LanguageIndex(lang.name) >= 0) throw AssetError(file, "line 1", "language '" + lang.name + "' given twice");
        t.languages.push_back(std::move(lang));
    }
    for (size_t r = 1; r < rows.size(); ++r) {
        Row& row = rows[r];
        const std::string where = "line " + std::to_string(row.line);
        if (row.cells[0].empty()) throw AssetError(file, where, "a term has no key");
        if (row.cells.size() > header.cells.size())
            throw AssetError(file, where, "term '" + row.cells[0] + "' has more cells than the header has languages");
        row.cells.resize(header.cells.size());  // missing trailing cells fall back to the first language
        std::string key = row.cells[0];
        if (t.rows.count(key)) throw AssetError(file, where, "term '" + key + "' is given twice");
        t.keys.push_back(key);
        // Dropping the key column makes language index 0 the first cell, in step with the
        // languages list.
        t.rows.emplace(std::move(key), std::vector<std::string>(row.cells.begin() + 1, row.cells.end()));
    }
    return t;
}

TermTable TermTable::LoadFile(const std::filesystem::path& file) {
    std::string text;
    if (!ReadTextFile(file, text)) throw AssetError(file.string(), "", "the terms table is missing or unreadable");
    return Parse(text, file.string());
}

// The first column matching by name or code wins, whatever the case. Empty codes are skipped, or
// an empty argument would match a language without a code.
int TermTable::LanguageIndex(std::string_view nameOrCode) const {
    for (size_t i = 0; i < languages.size(); ++i)
        if (EqualNoCase(languages[i].name, nameOrCode) || (!languages[i].code.empty() && EqualNoCase(languages[i].code, nameOrCode)))
            return static_cast<int>(i);
    return -1;
}

// Null means the key is unknown. An empty cell or an index out of range, such as -1, gives the
// first language's text, which may itself be empty. The pointer refers into the table, so it must
// not outlive it.
const std::string* TermTable::Find(std::string_view key, int language) const {
    auto it = rows.find(std::string(key));
    if (it == rows.end()) return nullptr;
    const auto& cells = it->second;
    if (language >= 0 && static_cast<size_t>(language) < cells.size() && !cells[language].empty()) return &cells[language];
    return &cells[0];
}

}  // namespace sf
