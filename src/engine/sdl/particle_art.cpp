// particle_art.cpp: a rounded five-point star, a soft bubble, a drop and a slip of confetti, drawn
// with 4x4 supersampling.
#include "engine/sdl/particle_art.h"

#include "engine/math.h"
#include "engine/sdl/textures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace sq::sdl {

namespace {


// Shapes are drawn in a square from -1 to 1 each way; radii are in those units.
constexpr std::size_t kStarCorners = 10; // five points and the five notches between them
constexpr float kStarPoint = 0.92f, kStarNotch = 0.5f;
constexpr float kStarRimScale = 1.18f; // what lies inside the star but not inside it this much larger
constexpr float kBubbleRadius = 0.95f, kBubbleRimFrom = 0.6f, kBubbleRimWidth = 0.35f; // clear, then brighter
constexpr float kHighlightOffset = 0.35f, kHighlightRadius2 = 0.04f; // up and left of the middle
constexpr float kDropRadius = 0.9f;
constexpr float kConfettiHalfW = 0.9f, kConfettiHalfH = 0.5f, kConfettiCorner = 0.2f; // a rounded slip
constexpr int kSub = 4; // samples each way in a pixel

// Inside the five-point star centred at the origin, point up.
bool inStar(float x, float y) {
    std::array<float, 2 * kStarCorners> px{};
    for (std::size_t i = 0; i < kStarCorners; ++i) {
        const float r = (i % 2 == 0) ? kStarPoint : kStarNotch;
        const float a = -kPi / 2 + static_cast<float>(i) * kPi / 5;
        px[2 * i] = r * std::cos(a);
        px[2 * i + 1] = r * std::sin(a);
    }
    bool in = false;
    for (std::size_t i = 0, j = kStarCorners - 1; i < kStarCorners; j = i++) {
        const float xi = px[2 * i], yi = px[2 * i + 1], xj = px[2 * j], yj = px[2 * j + 1];
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
    }
    return in;
}

struct Rgba {
    float r, g, b, a;
};

constexpr Rgba kClear{0, 0, 0, 0};
constexpr Rgba kStarRim{0.96f, 0.72f, 0.23f, 1}; // soft gold
constexpr Rgba kHighlight{1, 1, 1, 0.95f};

Rgba shade(ParticleShape shape, float x, float y) {
    const float d = std::sqrt(x * x + y * y);
    switch (shape) {
    case ParticleShape::Star: {
        if (!inStar(x, y)) return kClear;
        // Warm yellow, lighter towards the upper left, with a soft golden rim.
        const bool rim = !inStar(x * kStarRimScale, y * kStarRimScale);
        if (rim) return kStarRim;
        const float light = std::clamp(0.5f - 0.5f * (x + y), 0.0f, 1.0f) * 0.25f;
        return {1, 0.878f + light * 0.4f, 0.51f + light, 1};
    }
    case ParticleShape::Bubble: {
        if (d > kBubbleRadius) return kClear;
        const float hx = x + kHighlightOffset, hy = y + kHighlightOffset;
        if (hx * hx + hy * hy < kHighlightRadius2) return kHighlight;
        const float edge = std::clamp((d - kBubbleRimFrom) / kBubbleRimWidth, 0.0f, 1.0f);
        return {0.92f, 0.97f, 1, 0.25f + 0.5f * edge}; // clear middle, brighter rim
    }
    case ParticleShape::Drop:
        if (d > kDropRadius) return kClear;
        return {0.62f, 0.85f, 0.97f, 0.85f * (1 - d / kDropRadius * 0.5f)}; // half as clear at its edge
    case ParticleShape::Confetti: {
        // Distance outside the slip's inner rectangle, rounded at the corners.
        const float qx = std::max(std::abs(x) - (kConfettiHalfW - kConfettiCorner), 0.0f);
        const float qy = std::max(std::abs(y) - (kConfettiHalfH - kConfettiCorner), 0.0f);
        if (qx * qx + qy * qy > kConfettiCorner * kConfettiCorner) return kClear;
        return {1, 1, 1, 1};
    }
    }
    return kClear;
}

} // namespace

SurfacePtr drawParticleShape(ParticleShape shape, int size) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32));
    if (!s) return s;
    auto* pixels = static_cast<Uint8*>(s->pixels);
    for (int py = 0; py < size; ++py)
        for (int px = 0; px < size; ++px) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < kSub; ++sy)
                for (int sx = 0; sx < kSub; ++sx) {
                    const float x = ((static_cast<float>(px) + (static_cast<float>(sx) + 0.5f) / kSub) /
                                     static_cast<float>(size)) *
                                        2 -
                                    1;
                    const float y = ((static_cast<float>(py) + (static_cast<float>(sy) + 0.5f) / kSub) /
                                     static_cast<float>(size)) *
                                        2 -
                                    1;
                    const Rgba c = shade(shape, x, y);
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                }
            Uint8* p =
                pixels + static_cast<std::ptrdiff_t>(py) * s->pitch + static_cast<std::ptrdiff_t>(px) * 4;
            const float n = kSub * kSub;
            // Straight (not premultiplied) alpha, as SDL blends it.
            p[0] = static_cast<Uint8>(a > 0 ? std::lround(255 * r / a) : 0);
            p[1] = static_cast<Uint8>(a > 0 ? std::lround(255 * g / a) : 0);
            p[2] = static_cast<Uint8>(a > 0 ? std::lround(255 * b / a) : 0);
            p[3] = static_cast<Uint8>(std::lround(255 * a / n));
        }
    return s;
}

int particleArtSize(int pixels) {
    int size = kSmallestArt;
    while (size < pixels && size < kLargestArt)
        size *= 2;
    return size;
}

SDL_Texture* ParticleArt::get(ParticleShape shape, int pixels) {
    const int size = particleArtSize(pixels);
    auto& slot = made_[{shape, size}];
    if (!slot) {
        SurfacePtr s = drawParticleShape(shape, size);
        if (!s) return nullptr;
        slot = makeTexture(renderer_, s.get()).texture;
        if (!slot) return nullptr;
    }
    return slot.get();
}

} // namespace sq::sdl
