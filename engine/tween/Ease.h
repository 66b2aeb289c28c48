#pragma once

#include <optional>
#include <string_view>

namespace engine
{

/// The standard easing curves (Robert Penner's equations). In eases start slow, Out eases end slow.
enum class Ease
{
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// The ease a tween gets unless it is given one.
inline constexpr Ease DEFAULT_EASE = Ease::OutQuad;
/// How far the Back eases overshoot by default.
inline constexpr float DEFAULT_BACK_OVERSHOOT = 1.70158f;

/// The eased value of t (0..1). `overshootOrAmplitude` is the overshoot of the Back eases and the
/// amplitude of the Elastic ones; `period` is the Elastic period. A value of 0 or less picks the default
/// (overshoot 1.70158, amplitude 1, period 0.3 or 0.45 for InOutElastic).
float EvaluateEase(Ease ease, float t, float overshootOrAmplitude = 0.0f, float period = 0.0f);

/// The ease's name as written in code and data ("OutQuad").
std::string_view EaseName(Ease ease);
/// The ease of that name, compared exactly; none for an unknown name.
std::optional<Ease> ParseEase(std::string_view name);

} // namespace engine
