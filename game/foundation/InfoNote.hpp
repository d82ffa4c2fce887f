#pragma once
// The hangar's short info note ("No more space", "Purchase succeeded", ...), seen from
// any room: the hangar's builder hands the scene's note to the screens that show one,
//   InfoNote::Show(note, InfoKind::NotEnoughDiamond);
// The hangar's DragonInfo is the implementation; without one nothing shows.
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "game/foundation/InfoKind.hpp"

namespace skyfang {

class InfoNote : public sf::Component {
public:
    virtual void SetInfo(InfoKind kind) = 0;

    // Asks the note, if there is one and it is in the scene's shown part.
    static void Show(const sf::Handle<InfoNote>& note, InfoKind kind) {
        if (auto* n = note.Get(); n && n->gameObject().ActiveInHierarchy()) n->SetInfo(kind);
    }
};

}  // namespace skyfang
