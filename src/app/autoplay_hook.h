// autoplay_hook.h: where the built-in player plugs into the run loop (--autoplay). Each frame,
// before the world runs it, the player looks at the world and may press, move or release the
// pointer through world.input() — window units, through world.input().camera, like a finger —
// or release the back key.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

namespace sq {

class World;

class Autoplayer {
  public:
    virtual ~Autoplayer() = default;
    virtual void beforeFrame(World& world) = 0;
};

// The built-in player, or nullptr while the game has none (the run then goes on without one and
// says so in the log). With a noise (--noise, 0 to 1) it plays with a small child's hands, its
// mistakes drawn from `seed`. Defined in autoplay_hook.cpp: the one place a player is plugged in.
[[nodiscard]] std::unique_ptr<Autoplayer> makeAutoplayer(std::optional<float> noise = {},
                                                         std::uint32_t seed = 1);

} // namespace sq
