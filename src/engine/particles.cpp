// particles.cpp: particles and sprite animation, stepped once a frame in game time. Bursts draw
// from the world's random numbers in a fixed order, so a seed repeats them.
#include "engine/random_draws.h"
#include "engine/world.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace sq {

namespace {

// How each style of particle moves. Stars burst all round and fall; bubbles float up and keep
// rising; spray fans out along the nozzle (backwards for a negative speed) and sinks slowly;
// confetti drifts down, as paper does.
struct ParticleMotion {
    float lift;    // added to the upward start speed, units per second
    float size;    // before the size spread, world units
    float gravity; // units per second squared, up positive
};

ParticleMotion motionOf(const std::string& style) {
    if (style == "bubbles") return {.lift = 0.8f, .size = 0.25f, .gravity = 0.6f};
    if (style == "spray") return {.lift = 0, .size = 0.3f, .gravity = -1.0f};
    if (style == "confetti") return {.lift = 0, .size = 0.32f, .gravity = -3.0f};
    return {.lift = 0, .size = 0.3f, .gravity = -4.0f};
}

constexpr std::size_t kMaxLiveParticles = 512;        // per emitter: a looping one adds no more beyond
constexpr float kHalfTurn = kPi, kFullTurn = 2 * kPi; // radians
constexpr float kSprayFan = 0.9f;                     // radians across the spray
// Each particle's own share of its emitter's values, picked at random in [least, least + range).
constexpr float kLeastSpeed = 0.5f;
constexpr float kLeastLife = 0.7f, kLifeRange = 0.6f;
constexpr float kLeastSize = 0.6f, kSizeRange = 0.8f;
constexpr float kSpinRange = 360; // degrees per second, half of it each way
constexpr float kSideDrag = 1.5f; // share of the sideways speed lost per second
constexpr std::uint8_t kConfettiTints = 6;

} // namespace

void World::stepParticlesAndAnimations(float dt) {
    const auto unit = [](std::mt19937& rng) { return randomUnit(rng); };
    forEachObject([&](GameObject& o) {
        if (o.animation && o.animation->enabled && o.activeInHierarchy()) {
            SpriteAnimation& a = *o.animation;
            a.time += dt;
            if (!a.frames.empty() && o.sprite && a.fps > 0) {
                // In double and wrapped before the cast: time * fps can pass any integer's range
                // (a scene may ask for any fps, and time only grows).
                const double n = static_cast<double>(a.frames.size());
                const auto i =
                    std::min(static_cast<std::size_t>(std::fmod(static_cast<double>(a.time) * a.fps, n)),
                             a.frames.size() - 1);
                o.sprite->image = a.frames[i];
            }
        }
        if (!o.particles) return;
        Particles& ps = *o.particles;
        const ParticleMotion motion = motionOf(ps.style);
        if (ps.playing && o.activeInHierarchy()) {
            if (ps.loop) ps.emitCarry += static_cast<float>(ps.count) * dt;
            const Vec3 origin = o.position();
            const bool spray = ps.style == "spray";
            while (ps.emitCarry >= 1 && ps.live.size() < kMaxLiveParticles) {
                ps.emitCarry -= 1;
                Particle q;
                // Picked in this order from the world's random numbers, so a seed repeats a burst.
                const float angle = spray
                                        ? (unit(rng_) - 0.5f) * kSprayFan + (ps.speed < 0 ? kHalfTurn : 0.0f)
                                        : unit(rng_) * kFullTurn;
                const float speed = std::abs(ps.speed) * (kLeastSpeed + (1 - kLeastSpeed) * unit(rng_));
                q.pos = {origin.x, origin.y};
                q.vel = {std::cos(angle) * speed, std::sin(angle) * speed + motion.lift};
                q.life = ps.life * (kLeastLife + kLifeRange * unit(rng_));
                q.size = motion.size * (kLeastSize + kSizeRange * unit(rng_));
                q.spin = (unit(rng_) - 0.5f) * kSpinRange;
                // Drawn only for the emitters that use them, so other bursts repeat as before.
                if (ps.spread > 0) q.pos.x += (unit(rng_) * 2 - 1) * ps.spread;
                if (ps.style == "confetti")
                    q.tint = static_cast<std::uint8_t>(randomIndex(rng_, kConfettiTints));
                ps.live.push_back(q);
            }
            if (!ps.loop) ps.playing = false;
        }
        for (Particle& q : ps.live) {
            q.age += dt;
            q.vel.y += motion.gravity * dt;
            q.vel.x *= 1 - std::min(1.0f, dt * kSideDrag);
            q.pos.x += q.vel.x * dt;
            q.pos.y += q.vel.y * dt;
            q.angle += q.spin * dt;
        }
        ps.live.erase(
            std::remove_if(ps.live.begin(), ps.live.end(), [](const Particle& q) { return q.age >= q.life; }),
            ps.live.end());
    });
}

} // namespace sq
