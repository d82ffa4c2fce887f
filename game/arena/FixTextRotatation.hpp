#pragma once
// Keeps a label's world rotation as it was before its first frame, so names above
// dragons do not turn with them.
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace skyfang {

class FixTextRotatation : public sf::Component {
public:
    sf::Quat rotation;
    void OnStart() override { rotation = transform().Rotation(); }
    void AfterUpdate() override { transform().SetRotation(rotation); }
};

}  // namespace skyfang
