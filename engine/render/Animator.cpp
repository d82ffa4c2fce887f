/*
 * Keeps a value and a change time for each named parameter, and computes drawing motion from them
 * on demand. The setters share one routine that stamps the time; Pose then derives its motions
 * from the current time or from the time since a stamp, so nothing is advanced per frame. Clearing
 * a trigger lowers its value but leaves its stamp.
 */
#include "engine/render/Animator.hpp"

#include <cmath>

#include "engine/core/Engine.hpp"

namespace sf {
namespace {

constexpr float Never = 1e9f;

}  // namespace

double Animator::Now() const { return engine().time().time; }

void Animator::Set(std::string_view name, Type type, float value, bool always) {
    auto it = params.find(name);
    // A new entry starts at 0 with a stamp far in the past, so setting a parameter to 0 the first
    // time does not count as a change.
    if (it == params.end()) it = params.emplace(std::string(name), Param{type, 0, -1e9}).first;
    Param& p = it->second;
    p.type = type;
    // Compared before the value is overwritten: repeating the same value keeps the old time, while
    // a trigger passes always and restarts its motion even when still set.
    if (always || p.value != value) p.changedAt = Now();
    p.value = value;
}

float Animator::Value(std::string_view name) const {
    auto it = params.find(name);
    return it == params.end() ? 0.0f : it->second.value;
}

void Animator::SetFloat(std::string_view n, float v) { Set(n, Type::Float, v); }
void Animator::SetInteger(std::string_view n, int v) { Set(n, Type::Int, static_cast<float>(v)); }
void Animator::SetBool(std::string_view n, bool v) { Set(n, Type::Bool, v ? 1.0f : 0.0f); }
void Animator::SetTrigger(std::string_view n) { Set(n, Type::Trigger, 1.0f, true); }
void Animator::ResetTrigger(std::string_view n) {
    auto it = params.find(n);
    if (it != params.end()) it->second.value = 0;
}
float Animator::GetFloat(std::string_view n) const { return Value(n); }
int Animator::GetInteger(std::string_view n) const { return static_cast<int>(std::lround(Value(n))); }
bool Animator::GetBool(std::string_view n) const { return Value(n) != 0; }
bool Animator::GetTrigger(std::string_view n) const { return Value(n) != 0; }

bool Animator::ConsumeTrigger(std::string_view n) {
    auto it = params.find(n);
    if (it == params.end() || it->second.value == 0) return false;
    it->second.value = 0;
    return true;
}

float Animator::SecondsSinceChange(std::string_view n) const {
    auto it = params.find(n);
    if (it == params.end() || it->second.changedAt < -1e8) return Never;
    return static_cast<float>(Now() - it->second.changedAt);
}

void Animator::Rebind() {
    for (auto& [name, p] : params) {
        p.value = 0;
        // Restores the far-past stamp, so SecondsSinceChange answers Never again.
        p.changedAt = -1e9;
    }
}

AnimatorPose Animator::Pose() const {
    AnimatorPose pose;
    const float t = static_cast<float>(Now()) * speed;
    if (const float move = Value("Move"); move != 0)
        pose.offset.y += 0.08f * std::fabs(std::sin(t * 9.0f)) * Clamp01(std::fabs(move));
    if (GetBool("Eating")) pose.scale *= 1.0f + 0.12f * std::fabs(std::sin(t * 12.0f));
    // One-shot motions run from the moment the parameter was set, so a trigger that
    // is never consumed still plays once.
    if (const float since = SecondsSinceChange("Open") * speed; Value("Open") != 0 || since < 0.3f)
        pose.scale *= 1.0f + 0.15f * std::sin(Clamp01(since / 0.3f) * Pi);
    if (Value("Die") != 0) {
        // Runs over 0.6 s at speed 1 and then holds: after 0.3 s k is 0.5, giving factors of 0.6
        // for scale and 0.5 for alpha; from 0.6 s on they are 0.2 and 0.
        const float k = Clamp01(SecondsSinceChange("Die") * speed / 0.6f);
        pose.scale *= 1.0f - 0.8f * k;
        pose.alpha *= 1.0f - k;
    }
    if (const float since = SecondsSinceChange("Hit") * speed; since < 0.2f) pose.flash = 1.0f - since / 0.2f;
    return pose;
}

}  // namespace sf
