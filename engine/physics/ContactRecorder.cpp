/*
 * Queues Box2D's begin and end callbacks as events when at least one fixture of the pair is a
 * sensor.
 */
#include "engine/physics/ContactRecorder.hpp"

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include "engine/physics/Collider.hpp"

namespace sf {

namespace {

Collider* Owner(b2Fixture* f) { return reinterpret_cast<Collider*>(f->GetUserData().pointer); }

}  // namespace

void ContactRecorder::BeginContact(b2Contact* contact) { Record(contact, true); }
void ContactRecorder::EndContact(b2Contact* contact) { Record(contact, false); }

void ContactRecorder::Record(b2Contact* contact, bool enter) {
    if (!stepping) return;
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    // Two solid colliders meet physically but raise no trigger calls.
    if (!fa->IsSensor() && !fb->IsSensor()) return;
    Collider* a = Owner(fa);
    Collider* b = Owner(fb);
    if (!a || !b) return;
    // The generations stay 0 here; PhysicsWorld::Deliver fills them in after the step, before it
    // calls a handler.
    events.push_back({a, b, 0, 0, enter});
}

}  // namespace sf
