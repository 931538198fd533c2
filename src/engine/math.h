// math.h: the small value types of the runtime: vectors, colours and axis-aligned bounds.
#pragma once

#include <cmath>

namespace sq {

struct Vec2 {
    float x = 0, y = 0;
    friend bool operator==(const Vec2&, const Vec2&) = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    friend bool operator==(const Vec3&, const Vec3&) = default;
    Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
};

inline Vec3 lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; }
inline float lerp(float a, float b, float t) { return a + (b - a) * t; }

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(const Color&, const Color&) = default;
};

inline Color lerp(const Color& a, const Color& b, float t) {
    return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

// World-space axis-aligned box. contains() includes the edges, as the tap test wants.
struct Bounds {
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    [[nodiscard]] bool contains(float x, float y) const { return x >= minX && x <= maxX && y >= minY && y <= maxY; }
    [[nodiscard]] bool overlaps(const Bounds& o) const {
        return minX <= o.maxX && o.minX <= maxX && minY <= o.maxY && o.minY <= maxY;
    }
    [[nodiscard]] Vec2 center() const { return {(minX + maxX) / 2, (minY + maxY) / 2}; }
    [[nodiscard]] float width() const { return maxX - minX; }
    [[nodiscard]] float height() const { return maxY - minY; }
};

constexpr float kPi = 3.14159265358979f;
constexpr float kDegToRad = kPi / 180.0f;

} // namespace sq
