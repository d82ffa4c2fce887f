#pragma once
// Keeps a platform overlay's DrawLayer on the engine's Graphics while both exist.
// Attach() is safe to call every frame (Graphics may arrive after the overlay);
// Detach() only touches a Graphics that is still registered.
#include "engine/core/Engine.hpp"
#include "engine/render/Graphics.hpp"

namespace sf {

class OverlayAttachment {
public:
    OverlayAttachment(Engine& engine, DrawLayer& layer) : engine(engine), layer(layer) {}
    ~OverlayAttachment() { Detach(); }
    OverlayAttachment(const OverlayAttachment&) = delete;
    OverlayAttachment& operator=(const OverlayAttachment&) = delete;

    Graphics* Attach() {
        Graphics* g = engine.Get<Graphics>();
        if (g != graphics) {
            Detach();
            if (g) g->AddLayer(&layer);
            graphics = g;
        }
        return graphics;
    }
    void Detach() {
        if (graphics && engine.Get<Graphics>() == graphics) graphics->RemoveLayer(&layer);
        graphics = nullptr;
    }
    Graphics* Current() const { return graphics && engine.Get<Graphics>() == graphics ? graphics : nullptr; }

private:
    Engine& engine;
    DrawLayer& layer;
    Graphics* graphics = nullptr;
};

}  // namespace sf
