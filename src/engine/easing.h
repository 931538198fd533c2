// easing.h: the standard easing curves by name, as a table of functions of t in [0, 1].
#pragma once

#include <optional>
#include <string_view>

namespace sq {

enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    Count
};

// f(0) = 0 and f(1) = 1 for every curve; Back and Elastic overshoot in between.
[[nodiscard]] float ease(Ease e, float t);
[[nodiscard]] std::optional<Ease> easeFromName(std::string_view name);
[[nodiscard]] std::string_view easeName(Ease e);

} // namespace sq
