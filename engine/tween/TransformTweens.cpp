/*
 * Builds transform tweens from pairs of getter and setter functions. Each Do function hands a pair
 * to Whole for a full vector or to Axis for one component; these fetch the Tweens service, wrap
 * the pair in lambdas for Tweens::To, and let Bind attach the owner and the key. The key is the
 * transform's address, which is also what DoKill passes on.
 */
#include "engine/tween/TransformTweens.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/tween/Tweens.hpp"

namespace sf {

namespace {

// Logs an error and returns null when the service is missing; Axis and Whole then return an empty
// Tween, on which chained setters do nothing.
Tweens* Service(Transform& t) {
    auto* tweens = t.gameObject().engine().Get<Tweens>();
    if (!tweens) Log::Error("tween on '{}' needs the Tweens service; none is registered", t.gameObject().name);
    return tweens;
}

// The lambdas given to Tweens::To hold the transform by reference, so the link to its object is
// what ends the tween before that reference can dangle. Leaving it out would let a tween write to
// a destroyed transform.
Tween Bind(Tween tween, Transform& t) {
    tween.SetLink(t.gameObject()).SetId(&t);
    return tween;
}

// A tween of one axis of a Vec3 property.
template <class Get, class Set>
Tween Axis(Transform& t, int axis, float to, float duration, Get get, Set set) {
    auto* tweens = Service(t);
    if (!tweens) return {};
    // Axis 0 is x and 1 is y; any other number means z.
    auto read = [&t, axis, get] { Vec3 v = get(t); return axis == 0 ? v.x : axis == 1 ? v.y : v.z; };
    auto write = [&t, axis, get, set](float value) {
        // The vector is read afresh on each write so that only one component changes. A DoMoveX
        // and a DoMoveY can therefore run together: the x tween writes back whatever y the other
        // has just set.
        Vec3 v = get(t);
        (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value;
        set(t, v);
    };
    return Bind(tweens->To(read, write, to, duration), t);
}

template <class Get, class Set>
Tween Whole(Transform& t, Vec3 to, float duration, Get get, Set set) {
    auto* tweens = Service(t);
    if (!tweens) return {};
    return Bind(tweens->To([&t, get] { return get(t); }, [&t, set](Vec3 v) { set(t, v); }, to, duration), t);
}

Vec3 WorldPos(Transform& t) { return t.Position(); }
void SetWorldPos(Transform& t, Vec3 v) { t.SetPosition(v); }
Vec3 LocalPos(Transform& t) { return t.localPosition; }
void SetLocalPos(Transform& t, Vec3 v) { t.localPosition = v; }
Vec3 LocalScale(Transform& t) { return t.localScale; }
void SetLocalScale(Transform& t, Vec3 v) { t.localScale = v; }
Vec3 LocalEuler(Transform& t) { return t.LocalEulerAngles(); }
void SetLocalEuler(Transform& t, Vec3 v) { t.SetLocalEulerAngles(v); }

}  // namespace

Tween DoMove(Transform& t, Vec3 to, float d) { return Whole(t, to, d, WorldPos, SetWorldPos); }
Tween DoMoveX(Transform& t, float to, float d) { return Axis(t, 0, to, d, WorldPos, SetWorldPos); }
Tween DoMoveY(Transform& t, float to, float d) { return Axis(t, 1, to, d, WorldPos, SetWorldPos); }
Tween DoMoveZ(Transform& t, float to, float d) { return Axis(t, 2, to, d, WorldPos, SetWorldPos); }
Tween DoLocalMove(Transform& t, Vec3 to, float d) { return Whole(t, to, d, LocalPos, SetLocalPos); }
Tween DoLocalMoveX(Transform& t, float to, float d) { return Axis(t, 0, to, d, LocalPos, SetLocalPos); }
Tween DoLocalMoveY(Transform& t, float to, float d) { return Axis(t, 1, to, d, LocalPos, SetLocalPos); }
Tween DoLocalMoveZ(Transform& t, float to, float d) { return Axis(t, 2, to, d, LocalPos, SetLocalPos); }
Tween DoScale(Transform& t, Vec3 to, float d) { return Whole(t, to, d, LocalScale, SetLocalScale); }
Tween DoScale(Transform& t, float to, float d) { return DoScale(t, Vec3{to, to, to}, d); }
Tween DoScaleX(Transform& t, float to, float d) { return Axis(t, 0, to, d, LocalScale, SetLocalScale); }
Tween DoScaleY(Transform& t, float to, float d) { return Axis(t, 1, to, d, LocalScale, SetLocalScale); }
Tween DoScaleZ(Transform& t, float to, float d) { return Axis(t, 2, to, d, LocalScale, SetLocalScale); }
Tween DoLocalRotate(Transform& t, Vec3 to, float d) { return Whole(t, to, d, LocalEuler, SetLocalEuler); }

// Looks the service up directly instead of through Service, so killing without one returns 0 and
// logs no error.
int DoKill(Transform& t, bool complete) {
    auto* tweens = t.gameObject().engine().Get<Tweens>();
    return tweens ? tweens->Kill(&t, complete) : 0;
}

}  // namespace sf
