// autoplay_hook.cpp: the player behind --autoplay: Autoplay, which finishes a level the way a
// child would (interaction/autoplay.h).
#include "app/autoplay_hook.h"

#include "interaction/autoplay.h"

namespace sq {
namespace {

class ChildPlayer final : public Autoplayer {
public:
    void beforeFrame(World& world) override { player_.step(world); }

private:
    Autoplay player_;
};

} // namespace

std::unique_ptr<Autoplayer> makeAutoplayer() {
    return std::make_unique<ChildPlayer>();
}

} // namespace sq
