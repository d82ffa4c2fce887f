#pragma once
// The hangar's short info note ("No more space", "Purchase succeeded", ...), seen from
// any room: a screen that wants a note finds the one InfoNote of the scene and asks,
//   if (auto* note = InfoNote::Find(engine())) note->SetInfo(InfoKind::NotEnoughDiamond);
// The hangar's DragonInfo is the implementation; without one nothing shows.
#include "engine/core/Component.hpp"
#include "engine/core/Engine.hpp"
#include "game/foundation/InfoKind.hpp"

namespace skyfang {

class InfoNote : public sf::Component {
public:
    virtual void SetInfo(InfoKind kind) = 0;

    static InfoNote* Find(sf::Engine& engine) { return engine.FindObjectOfType<InfoNote>(); }
    // Asks the scene's note, if any.
    static void Show(sf::Engine& engine, InfoKind kind) {
        if (auto* note = Find(engine)) note->SetInfo(kind);
    }
};

}  // namespace skyfang
