#pragma once
// On-screen notices like a long Android toast: Show(text) takes a copy of the text,
// writes a log line at once and puts the notice on screen for LongDuration seconds
// (real time, so it also runs while the game is paused). Notices shown while one is
// up wait their turn, as on Android; at most MaxQueued wait, later ones are logged
// but not shown. Drawn as an overlay above everything (DrawOrder 1200) near the
// bottom of the screen when a Graphics room exists.
// Register with engine.AddSubsystem(&toast); the constructor adds it to the services.
#include <deque>
#include <string>

#include "engine/core/Subsystem.hpp"
#include "engine/platform/OverlayAttachment.hpp"
#include "engine/render/DrawLayer.hpp"

namespace sf {

class Toast : public Subsystem, public DrawLayer {
public:
    static constexpr float LongDuration = 3.5f;
    static constexpr size_t MaxQueued = 5;

    explicit Toast(Engine& engine);
    ~Toast() override;

    void Show(const std::string& text);
    // The notice on screen now, or null.
    const std::string* Current() const { return shown.empty() ? nullptr : &shown.front(); }
    size_t Waiting() const { return shown.empty() ? 0 : shown.size() - 1; }
    float Elapsed() const { return elapsed; }

    void BeginFrame(Engine&) override { attachment.Attach(); }
    void Update(Engine&, float) override;
    int DrawOrder() const override { return 1200; }
    void Draw(DrawList& list, Vec2 screenSize) override;

private:
    Engine& engine;
    OverlayAttachment attachment;
    std::deque<std::string> shown;  // front: on screen
    float elapsed = 0;
};

}  // namespace sf
