/*
 * Parses report text without exceptions and copies each field whose JSON type fits into a default
 * Message.
 */
#include "game/services/Message.hpp"

#include <nlohmann/json.hpp>

namespace skyfang {

namespace {

template <class T>
void Take(const nlohmann::json& j, const char* key, T& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    // The types must match exactly: "callbackObj" given as "2" or 2.0 leaves the 0 in place.
    if constexpr (std::is_same_v<T, std::string>) {
        if (it->is_string()) out = it->get<std::string>();
    } else {
        if (it->is_number_integer()) out = it->get<T>();
    }
}

}  // namespace

std::optional<Message> Message::Parse(const std::string& json) {
    // The false makes a syntax error give a discarded value instead of throwing.
    const auto j = nlohmann::json::parse(json, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    Message m;
    Take(j, "function", m.function);
    Take(j, "message", m.message);
    Take(j, "position", m.position);
    Take(j, "callbackObj", m.callbackObj);
    return m;
}

}  // namespace skyfang
