#pragma once
// Keeps its object's NavAgent heading for a target transform, followed as it
// moves. A destroyed target leaves the agent's last destination as it was.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace sf {

class Transform;
class GameObject;

class DestinationSetter : public Component {
public:
    void SetTarget(Transform* target);
    Transform* Target() const;

    void Update() override;

private:
    Handle<GameObject> target;
};

}  // namespace sf
