#pragma once
// A room of the engine (physics, navigation, tweens, input, drawing, audio, platform)
// that takes part in the frame. Subsystems are called in the order they were added;
// see Engine::Step for where each hook falls in the frame. Scene changes are seen
// through SceneManager's SceneUnloading and SceneLoaded events.
namespace sf {

class Engine;
class Scene;

class Subsystem {
public:
    virtual ~Subsystem() = default;
    virtual void BeginFrame(Engine&) {}          // before anything else: input, window events
    virtual void FixedStep(Engine&, float) {}    // after components' PhysicsStep, per fixed step
    virtual void Update(Engine&, float) {}       // after components' Update, before routines
    virtual void AfterUpdate(Engine&) {}         // after components' AfterUpdate
    virtual void Render(Engine&) {}              // draws the frame
    virtual void EndFrame(Engine&) {}            // after deferred destroys and scene switches
    virtual void AppPause(Engine&, bool) {}
    virtual void Quit(Engine&) {}
};

}  // namespace sf
