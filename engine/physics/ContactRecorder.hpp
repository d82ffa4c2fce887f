#pragma once
// Box2D contact listener that only records sensor begin/end during a step; the
// world delivers them afterwards, when user code may change the world freely.
#include <cstdint>
#include <vector>

#include <box2d/b2_world_callbacks.h>

namespace sf {

class Collider;

struct ContactEvent {
    Collider* a;
    Collider* b;
    uint32_t generationA;
    uint32_t generationB;
    bool enter;
};

class ContactRecorder : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    // Only contacts met while stepping count: an end reported outside a step comes
    // from a fixture being removed, which leaves its contacts silently.
    bool stepping = false;
    std::vector<ContactEvent> events;

private:
    void Record(b2Contact* contact, bool enter);
};

}  // namespace sf
