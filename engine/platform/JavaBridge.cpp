/*
 * Holds a two-level map from class and method name to callable, and two queues of deferred work. A
 * JavaClass keeps only a bridge pointer and a class name, so each Invoke looks its method up
 * afresh. RunOnUiThread and SendMessage just append; Deliver empties both queues, runnables first,
 * and DeliverMessage picks the target object and offers it the text.
 */
#include "engine/platform/JavaBridge.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/MessageReceiver.hpp"

namespace sf {

bool JavaClass::HasMethod(std::string_view method) const { return bridge && bridge->Method(name, method); }

std::string JavaClass::Invoke(std::string_view method, JavaArgs args) const {
    // A default-made handle has no bridge and ends on the same path as an unknown method: a log
    // line and an empty result.
    const JavaStaticMethod* fn = bridge ? bridge->Method(name, method) : nullptr;
    if (!fn) {
        Log::Warn("java: {} has no static method {}", name, method);
        return {};
    }
    // Copy: the method may register or unregister classes.
    JavaStaticMethod call = *fn;
    return call(args);
}

JavaBridge::JavaBridge(Engine& e) : engine(e) { engine.services().Add<JavaBridge>(this); }

JavaBridge::~JavaBridge() { engine.services().Remove<JavaBridge>(this); }

void JavaBridge::RegisterStatic(const std::string& className, const std::string& method, JavaStaticMethod fn) {
    classes[className][method] = std::move(fn);
}

// Handles already given out stay non-empty, but their calls find no method unless the class is
// registered again.
void JavaBridge::UnregisterClass(const std::string& className) { classes.erase(className); }

JavaClass JavaBridge::FindClass(const std::string& className) const {
    if (classes.find(className) == classes.end()) {
        Log::Warn("java: no class {}", className);
        return {};
    }
    // The handle stores a plain pointer, so it must not be used after the bridge is gone.
    return JavaClass(const_cast<JavaBridge*>(this), className);
}

const JavaStaticMethod* JavaBridge::Method(const std::string& className, std::string_view method) const {
    auto c = classes.find(className);
    if (c == classes.end()) return nullptr;
    auto m = c->second.find(method);
    // Points into the map, so it dangles once that entry is erased.
    return m == c->second.end() ? nullptr : &m->second;
}

void JavaBridge::RunOnUiThread(std::function<void()> runnable) {
    if (runnable) runnables.push_back(std::move(runnable));
}

void JavaBridge::SendMessage(std::string objectName, std::string methodName, std::string message) {
    messages.push_back({std::move(objectName), std::move(methodName), std::move(message)});
}

void JavaBridge::Deliver() {
    // Both queues are emptied before anything runs, so callbacks can append without disturbing the
    // loops. A message sent by a runnable here therefore waits for the next Deliver.
    auto dueRunnables = std::move(runnables);
    runnables.clear();
    auto dueMessages = std::move(messages);
    messages.clear();
    for (auto& r : dueRunnables) r();
    for (auto& m : dueMessages) DeliverMessage(m);
}

void JavaBridge::DeliverMessage(const Message& m) {
    GameObject* target = nullptr;
    for (Scene* scene : {&engine.scenes().PersistentScene(), &engine.ActiveScene()}) {
        for (auto& obj : scene->Objects())
            if (obj->name == m.object && obj->ActiveInHierarchy() && !obj->Destroyed()) {
                target = obj.get();
                break;
            }
        if (target) break;
    }
    if (!target) {
        Log::Warn("java: message {}(\"{}\") for '{}': no active object of that name", m.method, m.text, m.object);
        return;
    }
    // Receive stands left of the || below so that it runs for each live receiver, even after one
    // has handled the message.
    bool handled = false;
    for (MessageReceiver* r : target->GetComponents<MessageReceiver>())
        if (!r->Destroyed()) handled = r->Receive(m.method, m.text) || handled;
    if (!handled) Log::Warn("java: '{}' has no method {} to receive \"{}\"", m.object, m.method, m.text);
}

}  // namespace sf
