#pragma once

#include <optional>
#include <string_view>

namespace quenvald {

// How a change spreads over its time: gently at its start (In), at its end (Out) or at both.
enum class Ease {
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
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// How far the change has come when this share of its time has passed: exactly 0 at the start and 1 at the end.
float Eased(Ease ease, float progress);

// From the name that content files use, which is the enumerator's: "InOutSine".
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace quenvald
