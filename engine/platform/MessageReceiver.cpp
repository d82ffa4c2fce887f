/*
 * Maps method names to handlers, each with an optional owner whose life token decides whether it
 * may still run. Entries of dead owners are removed lazily, by the Receive that meets them.
 */
#include "engine/platform/MessageReceiver.hpp"

namespace sf {

MessageReceiver& MessageReceiver::Of(GameObject& obj) {
    if (auto* r = obj.GetComponent<MessageReceiver>()) return *r;
    return obj.AddComponent<MessageReceiver>();
}

void MessageReceiver::On(const std::string& method, Handler handler) { handlers[method] = {std::move(handler), nullptr}; }

void MessageReceiver::On(const std::string& method, Component& owner, Handler handler) {
    handlers[method] = {std::move(handler), owner.Life()};
}

bool MessageReceiver::Receive(const std::string& method, const std::string& message) {
    auto it = handlers.find(method);
    if (it == handlers.end()) return false;
    // An entry without an owner skips this test and stays until replaced or taken out by Off.
    if (it->second.owner && !it->second.owner->alive) {
        handlers.erase(it);
        return false;
    }
    // Copy: the handler may replace or remove itself.
    Handler fn = it->second.fn;
    fn(message);
    return true;
}

}  // namespace sf
