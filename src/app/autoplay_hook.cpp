// autoplay_hook.cpp: the player behind --autoplay: Autoplay, which finishes a level the way a
// child would (interaction/autoplay.h).
#include "app/autoplay_hook.h"

#include "interaction/autoplay.h"

namespace sq {
namespace {

class ChildPlayer final : public Autoplayer {
  public:
    explicit ChildPlayer(std::uint32_t wayOn) : player_(wayOn) {}
    void beforeFrame(World& world) override { player_.step(world); }

  private:
    Autoplay player_;
};

} // namespace

std::unique_ptr<Autoplayer> makeAutoplayer(std::uint32_t wayOn) {
    return std::make_unique<ChildPlayer>(wayOn);
}

} // namespace sq
