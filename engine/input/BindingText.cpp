/*
 * Turns a table of names, one row per action and one column per slot, into a single text and back.
 * Write and Read reach the table only through index numbers and callbacks, so the same code serves
 * any kind of binding. Action names are matched through SameName, while slot names go to the
 * callback untrimmed.
 */
#include "engine/input/BindingText.hpp"

#include <algorithm>
#include <cctype>

namespace sf::BindingText {

bool SameName(std::string_view a, std::string_view b) {
    a = Trim(a);
    b = Trim(b);
    // Sizes are compared first because std::equal reads as many characters of b as a has. The
    // casts matter too: tolower is undefined for a negative char.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

std::string Write(const char* const* actionNames, int actions, int slots,
                  const std::function<std::string_view(int, int)>& nameAt) {
    std::string out;
    for (int a = 0; a < actions; ++a) {
        if (!out.empty()) out += ';';
        out += actionNames[a];
        out += '=';
        for (int s = 0; s < slots; ++s) {
            if (s) out += ',';
            out += nameAt(a, s);
        }
    }
    return out;
}

void Read(std::string_view text, const char* const* actionNames, int actions, int slots,
          const std::function<void(int, int, std::string_view)>& slot) {
    while (!text.empty()) {
        const size_t end = text.find(';');
        std::string_view part = text.substr(0, end);
        // The last part has no ';' after it, so text becomes empty and the loop ends.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const size_t eq = part.find('=');
        if (eq == std::string_view::npos) continue;
        const std::string_view action = part.substr(0, eq);
        int ai = -1;
        for (int a = 0; a < actions; ++a)
            if (SameName(action, actionNames[a])) ai = a;
        if (ai < 0) continue;
        std::string_view names = part.substr(eq + 1);
        // Each slot gets a call even when names run out: "Up=W" with two slots passes "W", then an
        // empty name. Names past the last slot are ignored.
        for (int s = 0; s < slots; ++s) {
            const size_t comma = names.find(',');
            slot(ai, s, names.substr(0, comma));
            names = comma == std::string_view::npos ? std::string_view() : names.substr(comma + 1);
        }
    }
}

}  // namespace sf::BindingText
