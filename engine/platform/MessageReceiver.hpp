#pragma once
// The methods of a scene object that the Java bridge's SendMessage can call by
// name. Components register handlers by method name; a handler registered with an
// owner is dropped once that owner is destroyed. An object may carry several
// receivers (one per component, or one shared through Of()); a message reaches each.
#include <functional>
#include <map>
#include <string>

#include "engine/core/Component.hpp"

namespace sf {

class MessageReceiver : public Component {
public:
    using Handler = std::function<void(const std::string& message)>;

    // The object's first receiver, added when it has none.
    static MessageReceiver& Of(GameObject& obj);

    // Registers (or replaces) the handler of method.
    void On(const std::string& method, Handler handler);
    void On(const std::string& method, Component& owner, Handler handler);
    void Off(const std::string& method) { handlers.erase(method); }
    // Runs the handler of method; false when there is none (or its owner is gone).
    bool Receive(const std::string& method, const std::string& message);

private:
    struct Entry {
        Handler fn;
        LifePtr owner;  // empty: no owner to watch
    };
    std::map<std::string, Entry> handlers;
};

}  // namespace sf
