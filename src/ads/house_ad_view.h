// house_ad_view.h: our own ads on screen, each with an "Ad" mark in a corner and nothing on it
// that looks like a button of the game. The banner is a strip across the top whose page opens
// only after the grown-ups' check (GrownUpsGate), and takes no press while a panel shows; an interstitial
// is a friendly card over the whole screen with a big close button; a rewarded ad is a card that
// counts down a few seconds before its close button appears, and closing it then earns the reward.
// Every view is a persistent UI object (full-screen cards are modal), so it stays over a scene
// change, and a card closes only from its own button, the object named "AdClose".
#pragma once

#include "engine/object.h"
#include "engine/registry.h"

#include <string>

namespace sq {

class World;

// On the root object of a full-screen card. The provider reads `closed` and `earned` each frame.
class HouseAdView : public Component {
  public:
    static constexpr const char* kTypeName = "HouseAdView";
    static void describe(ComponentInfo<HouseAdView>& c);

    static constexpr float kRewardSeconds = 5; // real time the rewarded card runs before it can close

    bool rewarded = false;
    float countdown = 0; // seconds left before the close button appears
    bool closed = false;
    bool earned = false;

    void Close(); // wired to "AdClose"
    void update(float dt) override;
    // Shows the seconds left, or the close button once they are up.
    void showCountdown() const;
};

// Where the banner strip lies in the room: a press there is the banner's, so nothing a child must
// tap or pick up may reach into it.
[[nodiscard]] Bounds houseBannerBounds();

// The objects of each view; the caller keeps their ids and destroys them when the ad goes.
GameObject& buildHouseBanner(World& world, const std::string& image);
GameObject& buildHouseCard(World& world, bool rewarded, const std::string& image);

} // namespace sq
