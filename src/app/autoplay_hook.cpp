// autoplay_hook.cpp: the player behind --autoplay: Autoplay, which finishes a level the way a
// child would (interaction/autoplay.h), or with --noise the same player with clumsy hands
// (interaction/clumsy_player.h).
#include "app/autoplay_hook.h"

#include "interaction/autoplay.h"
#include "interaction/clumsy_player.h"

namespace sq {
namespace {

class ChildPlayer final : public Autoplayer {
public:
    void beforeFrame(World& world) override { player_.step(world); }

private:
    Autoplay player_;
};

class ClumsyChild final : public Autoplayer {
  public:
    ClumsyChild(float noise, std::uint32_t seed) : player_(noise, seed) {}
    void beforeFrame(World& world) override { player_.step(world); }

  private:
    ClumsyPlayer player_;
};

} // namespace

std::unique_ptr<Autoplayer> makeAutoplayer(std::optional<float> noise, std::uint32_t seed) {
    if (noise) return std::make_unique<ClumsyChild>(*noise, seed);
    return std::make_unique<ChildPlayer>();
}

} // namespace sq
