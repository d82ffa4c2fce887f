/*
 * Keeps the last write result per store in a map ordered by name; a success overwrites an earlier
 * failure and its reason, so Failing lists only current failures.
 */
#include "engine/core/StoreHealth.hpp"

namespace sf {

void StoreHealth::Report(std::string_view store, bool written, std::string_view why) {
    auto it = stores.find(store);
    if (it == stores.end()) it = stores.emplace(std::string(store), Last{}).first;
    it->second = {written, written ? std::string() : std::string(why)};
}

std::vector<std::string> StoreHealth::Failing() const {
    std::vector<std::string> out;
    for (auto& [name, last] : stores)
        if (!last.written) out.push_back(last.why.empty() ? name : name + " (" + last.why + ")");
    return out;
}

}  // namespace sf
