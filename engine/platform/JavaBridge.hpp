#pragma once
// The stand-in for the phone's Java bridge, keeping its shape so that the game's
// calls read as they would on a phone:
//  - named classes with static methods registered by name (the publisher SDK
//    stand-in registers its proxy class); FindClass gives a JavaClass handle that is
//    empty when no such class exists, and CallStatic passes string arguments;
//  - "the current activity", passed to static methods by its id;
//  - RunOnUiThread: the runnable runs on the main thread at the start of the next frame;
//  - SendMessage(object, method, text): the way Java code calls a named method of a
//    named scene object. Delivered at the start of the next frame (BeginFrame) to every
//    MessageReceiver on the first active object of that name (the persistent scene is
//    searched first); an unknown object or method is logged and dropped.
// Messages and runnables queued while others are delivered wait for the next frame.
// The constructor adds the bridge to the engine's services.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Subsystem.hpp"

namespace sf {

class Engine;
class JavaBridge;

using JavaArgs = std::vector<std::string>;
using JavaStaticMethod = std::function<std::string(const JavaArgs&)>;

class JavaClass {
public:
    JavaClass() = default;
    explicit operator bool() const { return bridge != nullptr; }
    const std::string& Name() const { return name; }
    bool HasMethod(std::string_view method) const;
    // Returns the method's result; "" (logged) when the method does not exist.
    template <class... S>
    std::string CallStatic(std::string_view method, const S&... args) const {
        return Invoke(method, JavaArgs{std::string(args)...});
    }
    std::string Invoke(std::string_view method, JavaArgs args) const;

private:
    friend class JavaBridge;
    JavaClass(JavaBridge* b, std::string n) : bridge(b), name(std::move(n)) {}
    JavaBridge* bridge = nullptr;
    std::string name;
};

class JavaBridge : public Subsystem {
public:
    static constexpr const char* ActivityId = "activity:main";

    explicit JavaBridge(Engine& engine);
    ~JavaBridge() override;
    JavaBridge(const JavaBridge&) = delete;
    JavaBridge& operator=(const JavaBridge&) = delete;

    void RegisterStatic(const std::string& className, const std::string& method, JavaStaticMethod fn);
    void UnregisterClass(const std::string& className);
    // An empty handle (and a log line) when no such class is registered.
    JavaClass FindClass(const std::string& className) const;

    std::string CurrentActivity() const { return ActivityId; }
    void RunOnUiThread(std::function<void()> runnable);
    void SendMessage(std::string objectName, std::string methodName, std::string message);

    size_t PendingMessages() const { return messages.size(); }
    // Delivers what was queued before this call (BeginFrame does it each frame).
    void Deliver();
    void BeginFrame(Engine&) override { Deliver(); }

private:
    friend class JavaClass;
    struct Message {
        std::string object, method, text;
    };
    void DeliverMessage(const Message& m);
    const JavaStaticMethod* Method(const std::string& className, std::string_view method) const;

    Engine& engine;
    std::map<std::string, std::map<std::string, JavaStaticMethod, std::less<>>, std::less<>> classes;
    std::vector<Message> messages;
    std::vector<std::function<void()>> runnables;
};

}  // namespace sf
