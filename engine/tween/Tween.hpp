#pragma once
// A handle to a running tween (or sequence). It reads as inactive once the tween
// completed or was killed; every call on an inactive handle does nothing, so a
// handle can be kept and tested freely. Setters chain:
//   tweens.To(get, set, 1.0f, 0.5f).SetEase(Ease::Linear).SetLink(*this).OnComplete(done);
#include <functional>
#include <memory>

#include "engine/tween/Ease.hpp"
#include "engine/tween/TweenCore.hpp"
#include "engine/tween/ValueTween.hpp"

namespace sf {

class GameObject;
class Component;

class Tween {
public:
    Tween() = default;
    explicit Tween(const std::shared_ptr<TweenCore>& core) : core(core) {}

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // loops < 0 repeats for ever (sequences always restart; yoyo is for single tweens).
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Runs on unscaled time (keeps playing while timeScale is 0).
    Tween& SetUpdate(bool unscaledTime);
    // The tween dies quietly (no completion) when this object or component is destroyed.
    Tween& SetLink(const GameObject& owner);
    Tween& SetLink(const Component& owner);
    Tween& SetLink(const LifePtr& life);
    // A key for Tweens::Kill(id); the transform helpers use the transform's address.
    Tween& SetId(const void* id);
    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    // The start value, instead of the value read when the tween starts.
    template <class T>
    Tween& From(T value) {
        if (auto* v = dynamic_cast<ValueTween<T>*>(Core().get())) v->From(value);
        return *this;
    }

    Tween& Pause();
    Tween& Play();
    // Stops it; with complete it first jumps to its end (callbacks included).
    void Kill(bool complete = false);
    void Complete() { Kill(true); }

    bool IsActive() const;     // still running (maybe paused)
    bool IsPlaying() const;    // active, not paused and past its delay
    bool IsComplete() const;   // reached its end (not killed)
    double Duration(bool includeLoops = true) const;
    double Elapsed() const;
    std::shared_ptr<TweenCore> Core() const { return core.lock(); }

protected:
    std::weak_ptr<TweenCore> core;
};

}  // namespace sf
