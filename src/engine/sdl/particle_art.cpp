// particle_art.cpp: a rounded five-point star and a soft bubble, drawn with 4x4 supersampling.
#include "engine/sdl/particle_art.h"

#include "engine/sdl/textures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace sq::sdl {

namespace {

constexpr float kPi = 3.14159265f;

// Inside a five-point star of outer radius 1, inner radius 0.55, centred at the origin, point up.
bool inStar(float x, float y) {
    std::array<float, 20> px{};
    for (std::size_t i = 0; i < 10; ++i) {
        const float r = (i % 2 == 0) ? 0.92f : 0.5f;
        const float a = -kPi / 2 + static_cast<float>(i) * kPi / 5;
        px[2 * i] = r * std::cos(a);
        px[2 * i + 1] = r * std::sin(a);
    }
    bool in = false;
    for (std::size_t i = 0, j = 9; i < 10; j = i++) {
        const float xi = px[2 * i], yi = px[2 * i + 1], xj = px[2 * j], yj = px[2 * j + 1];
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
    }
    return in;
}

struct Rgba {
    float r, g, b, a;
};

Rgba shade(ParticleShape shape, float x, float y) {
    const float d = std::sqrt(x * x + y * y);
    switch (shape) {
    case ParticleShape::Star: {
        if (!inStar(x, y)) return {0, 0, 0, 0};
        // Warm yellow, lighter towards the upper left, with a soft golden rim.
        const bool rim = !inStar(x * 1.18f, y * 1.18f);
        if (rim) return {0.96f, 0.72f, 0.23f, 1};
        const float light = std::clamp(0.5f - 0.5f * (x + y), 0.0f, 1.0f) * 0.25f;
        return {1, 0.878f + light * 0.4f, 0.51f + light, 1};
    }
    case ParticleShape::Bubble: {
        if (d > 0.95f) return {0, 0, 0, 0};
        const float hx = x + 0.35f, hy = y + 0.35f;
        if (hx * hx + hy * hy < 0.04f) return {1, 1, 1, 0.95f}; // the highlight
        const float edge = std::clamp((d - 0.6f) / 0.35f, 0.0f, 1.0f);
        return {0.92f, 0.97f, 1, 0.25f + 0.5f * edge}; // clear middle, brighter rim
    }
    case ParticleShape::Drop:
        if (d > 0.9f) return {0, 0, 0, 0};
        return {0.62f, 0.85f, 0.97f, 0.85f * (1 - d / 0.9f * 0.5f)};
    }
    return {0, 0, 0, 0};
}

} // namespace

SurfacePtr drawParticleShape(ParticleShape shape, int size) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32));
    if (!s) return s;
    auto* pixels = static_cast<Uint8*>(s->pixels);
    constexpr int kSub = 4;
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

SDL_Texture* ParticleArt::get(ParticleShape shape, int pixels) {
    int size = 16;
    while (size < pixels && size < 256)
        size *= 2;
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
