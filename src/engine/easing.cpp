// easing.cpp: the standard curves. Each "Out" is the mirror of its "In", each "InOut" joins them.
#include "engine/easing.h"

#include "engine/math.h"

#include <array>
#include <cmath>

namespace sq {
namespace {


float bounceOut(float t) {
    const float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
    if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

using Fn = float (*)(float);
float inPow(float t, int p) { return std::pow(t, static_cast<float>(p)); }
float outOf(Fn in, float t) { return 1 - in(1 - t); }
float inOutOf(Fn in, float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

float quad(float t) { return inPow(t, 2); }
float cubic(float t) { return inPow(t, 3); }
float quart(float t) { return inPow(t, 4); }
float quint(float t) { return inPow(t, 5); }
float sine(float t) { return 1 - std::cos(t * kPi / 2); }
float expo(float t) { return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10); }
float circ(float t) { return 1 - std::sqrt(std::max(0.0f, 1 - t * t)); }
float back(float t) { const float c = 1.70158f; return (c + 1) * t * t * t - c * t * t; }
float elastic(float t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * kPi / 3));
}
float bounce(float t) { return 1 - bounceOut(1 - t); }

constexpr std::array<Fn, 10> kFamilies = {quad, cubic, quart, quint, sine, expo, circ, back, elastic, bounce};

constexpr std::array<std::string_view, static_cast<int>(Ease::Count)> kNames = {
    "Linear",
    "InQuad", "OutQuad", "InOutQuad", "InCubic", "OutCubic", "InOutCubic",
    "InQuart", "OutQuart", "InOutQuart", "InQuint", "OutQuint", "InOutQuint",
    "InSine", "OutSine", "InOutSine", "InExpo", "OutExpo", "InOutExpo",
    "InCirc", "OutCirc", "InOutCirc", "InBack", "OutBack", "InOutBack",
    "InElastic", "OutElastic", "InOutElastic", "InBounce", "OutBounce", "InOutBounce"};

} // namespace

float ease(Ease e, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (e == Ease::Linear || e >= Ease::Count) return t;
    const int i = static_cast<int>(e) - 1;
    const Fn in = kFamilies[static_cast<std::size_t>(i / 3)];
    switch (i % 3) {
    case 0: return in(t);
    case 1: return outOf(in, t);
    default: return inOutOf(in, t);
    }
}

std::optional<Ease> easeFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<Ease>(i);
    return std::nullopt;
}

std::string_view easeName(Ease e) {
    const auto i = static_cast<std::size_t>(e);
    return i < kNames.size() ? kNames[i] : "Linear";
}

} // namespace sq
