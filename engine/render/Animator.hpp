#pragma once
// Named animation parameters (float, int, bool and trigger) set by game code and read
// by the drawing components on the same object or its children, which turn a few
// well-known names into motion: "Move" bobs, "Eating" pulses the scale, "Die" shrinks
// and fades out, "Open" pops the scale up, "Hit" flashes. Other names are kept and can
// be read by anyone. A parameter never set reads as 0 / false.
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace sf {

// How the well-known parameters move the drawing this frame.
struct AnimatorPose {
    Vec3 offset;         // world units, added to the position
    float scale = 1;     // multiplies the size
    float alpha = 1;     // multiplies the colour's alpha
    float flash = 0;     // 0..1 towards white
};

class Animator : public Component {
public:
    enum class Type { Float, Int, Bool, Trigger };

    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool GetBool(std::string_view name) const;
    // True from SetTrigger until ResetTrigger or ConsumeTrigger.
    bool GetTrigger(std::string_view name) const;
    bool ConsumeTrigger(std::string_view name);
    bool HasParameter(std::string_view name) const { return params.find(name) != params.end(); }
    // Game seconds since the parameter last changed value (or was triggered); a large
    // number when it never was.
    float SecondsSinceChange(std::string_view name) const;

    // Every parameter back to 0 / false, triggers cleared, motions restarted.
    void Rebind();
    // Playback speed of the motions.
    float speed = 1;

    AnimatorPose Pose() const;

private:
    struct Param {
        Type type = Type::Float;
        float value = 0;
        double changedAt = 0;
    };
    void Set(std::string_view name, Type type, float value, bool always = false);
    float Value(std::string_view name) const;
    double Now() const;

    std::map<std::string, Param, std::less<>> params;
};

}  // namespace sf
