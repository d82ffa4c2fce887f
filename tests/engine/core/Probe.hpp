/*
 * Records the order in which the engine calls a component's hooks. A probe appends its entry first
 * and then runs the callback set for that hook, if there is one, so whatever a callback logs comes
 * after the hook's own entry.
 */
#pragma once
// A component that writes each hook it receives to a shared log, "id:hook".
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.hpp"

namespace coretest {

using Log = std::vector<std::string>;

struct Probe : sf::Component {
    // Not owned: the log must outlive the probe, as even OnDestroy writes to it.
    Log* log;
    std::string id;
    std::function<void(Probe&)> onCreate, onEnable, onStart, onUpdate, onDestroy;
    Probe(Log& l, std::string i) : log(&l), id(std::move(i)) {}
    void Note(const char* what) { log->push_back(id + ":" + what); }
    void OnCreate() override { Note("create"); if (onCreate) onCreate(*this); }
    void OnEnable() override { Note("enable"); if (onEnable) onEnable(*this); }
    void OnDisable() override { Note("disable"); }
    void OnStart() override { Note("start"); if (onStart) onStart(*this); }
    void Update() override { Note("update"); if (onUpdate) onUpdate(*this); }
    void AfterUpdate() override { Note("after"); }
    void PhysicsStep() override { Note("physics"); }
    void OnAppPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnQuit() override { Note("quit"); }
    void OnDestroy() override { Note("destroy"); if (onDestroy) onDestroy(*this); }
};

// Only the entries of one id, in order.
inline Log Of(const Log& log, const std::string& id) {
    Log out;
    // The colon belongs to the prefix, so id "a" does not match "ab:start"; "a:start" comes out as
    // "start".
    for (auto& e : log)
        if (e.rfind(id + ":", 0) == 0) out.push_back(e.substr(id.size() + 1));
    return out;
}

}  // namespace coretest
