#pragma once
// Easing curves for tweens. The default of every tween is OutQuad.
namespace sf {

enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBounce, OutBounce, InOutBounce,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
};

// The eased fraction for a linear fraction t in [0, 1]; 0 maps to 0 and 1 to 1
// (elastic and back curves overshoot in between).
float EaseValue(Ease ease, float t);

}  // namespace sf
