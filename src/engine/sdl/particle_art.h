// particle_art.h: the small pictures particles are drawn with. The game's own star and bubble art
// when it is there; otherwise soft shapes drawn here, so a burst always looks like one.
#pragma once

#include "engine/sdl/sdl_handles.h"

#include <map>
#include <string>

namespace sq::sdl {

enum class ParticleShape { Star, Bubble, Drop, Confetti }; // confetti is white, tinted when drawn

class ParticleArt {
  public:
    explicit ParticleArt(SDL_Renderer* renderer) : renderer_(renderer) {}
    // A square texture of the shape, drawn at about `pixels` across (sizes come in steps of two).
    SDL_Texture* get(ParticleShape shape, int pixels);

  private:
    SDL_Renderer* renderer_;
    std::map<std::pair<ParticleShape, int>, TexturePtr> made_;
};

// The size particle art about `pixels` across is made at: a power of two from kSmallestArt to
// kLargestArt, so particles that grow and fade share a few pictures.
constexpr int kSmallestArt = 16, kLargestArt = 256;
[[nodiscard]] int particleArtSize(int pixels);

// Pixels of the soft shapes, RGBA, for the texture above and for tests.
[[nodiscard]] SurfacePtr drawParticleShape(ParticleShape shape, int size);

} // namespace sq::sdl
