// house_ad_view.cpp: the banner strip and the full-screen cards of our own ads.
#include "ads/house_ad_view.h"

#include "core/grown_ups_gate.h"
#include "engine/camera.h"
#include "engine/texts.h"
#include "engine/world.h"

#include <algorithm>
#include <cmath>

namespace sq {

namespace {
// Sizes and places of the ads art (assets/art/ads): the strip, drawn at 80 % of its art, covers
// the top middle (x within 4.8 of the centre, y above 3.85), where no screen puts anything that
// must be touched or seen; the close button sits in the card's clear corner.
constexpr Vec2 kBannerSize{9.6f, 0.96f};
constexpr Vec3 kBannerPosition{0, 4.45f, 0};
constexpr Vec2 kCardSize{17, 9.6f};
constexpr float kCloseSize = 1.4f; // a big target for small fingers
constexpr Vec3 kClosePosition{7.45f, 3.8f, 0};
// The "Ad" mark: at the banner's right end, in the card's top-left corner (the close is top right).
constexpr Vec2 kMarkSize{0.8f, 0.48f};
constexpr Vec3 kBannerMarkPosition{4.0f, 0, 0};
constexpr Vec3 kCardMarkPosition{-7.35f, 3.8f, 0}; // level with the close button

constexpr Bounds around(Vec2 size) {
    return {-size.x / 2, -size.y / 2, size.x / 2, size.y / 2};
}
// Says "this is an ad" in a corner, as every ad must, in the same words on every house ad.
void addAdMark(World& world, GameObject& ad, Vec3 at) {
    GameObject& mark = world.create("AdMark", &ad);
    mark.localPosition = at;
    mark.ui = UiElement{.size = kMarkSize}; // takes no press
    mark.sprite = Sprite{.image = "ads/ad_mark.svg", .rect = around(kMarkSize)};
    mark.text = TextLabel{.text = tr("Ad"), .size = 0.34f};
}
} // namespace

Bounds houseBannerBounds() {
    const Bounds b = around(kBannerSize);
    return {b.minX + kBannerPosition.x, b.minY + kBannerPosition.y, b.maxX + kBannerPosition.x,
            b.maxY + kBannerPosition.y};
}

void HouseAdView::describe(ComponentInfo<HouseAdView>& c) {
    c.field("rewarded", &HouseAdView::rewarded)
        .field("countdown", &HouseAdView::countdown)
        .field("closed", &HouseAdView::closed)
        .field("earned", &HouseAdView::earned)
        .op("Close", &HouseAdView::Close);
}

void HouseAdView::Close() {
    if (countdown > 0) return; // the rewarded card runs its time first
    closed = true;
    earned = rewarded;
}

void HouseAdView::update(float) {
    if (!rewarded || countdown <= 0) return;
    // Real time: the card runs on while the game is paused.
    countdown = std::max(0.0f, countdown - world().time().unscaledDeltaTime);
    showCountdown();
}

void HouseAdView::showCountdown() const {
    GameObject* label = gameObject().findChild("AdCountdown");
    GameObject* close = gameObject().findChild("AdClose");
    if (label && label->text) label->text->text = std::to_string(static_cast<int>(std::ceil(countdown)));
    if (label) label->setActive(countdown > 0);
    if (close) close->setActive(countdown <= 0);
}

GameObject& buildHouseBanner(World& world, const std::string& image) {
    GameObject& strip = world.create("HouseBanner");
    strip.localPosition = kBannerPosition;
    // Over every scene, but not over a panel: while one shows, a press meant for the panel
    // never lands on the banner.
    strip.ui = UiElement{.size = kBannerSize, .pressedOnlyWithoutModals = true};
    strip.button = Button{}; // takes the tap, so nothing hidden under the strip is pressed
    strip.sprite = Sprite{.image = image, .rect = around(kBannerSize)};
    // Its page leaves the game: only a grown-up's answer to the check opens it.
    world.addComponent<GrownUpsGate>(strip);
    addAdMark(world, strip, kBannerMarkPosition);
    world.markPersistent(strip);
    return strip;
}

GameObject& buildHouseCard(World& world, bool rewarded, const std::string& image) {
    GameObject& card = world.create(rewarded ? "HouseRewarded" : "HouseInterstitial");
    card.ui = UiElement{.size = {kDesignWidth, kDesignHeight}, .modal = true}; // over everything
    card.sprite = Sprite{.image = image, .rect = around(kCardSize)};
    auto& view = world.addComponent<HouseAdView>(card);
    view.rewarded = rewarded;
    view.countdown = rewarded ? HouseAdView::kRewardSeconds : 0;

    GameObject& close = world.create("AdClose", &card);
    close.localPosition = kClosePosition;
    close.ui = UiElement{.size = {kCloseSize, kCloseSize}};
    close.button = Button{};
    close.sprite = Sprite{.image = "ads/ad_close.svg", .rect = around({kCloseSize, kCloseSize})};
    world.addClickListener(close, view, [&view] { view.Close(); });
    addAdMark(world, card, kCardMarkPosition);

    if (rewarded) {
        GameObject& label = world.create("AdCountdown", &card);
        label.localPosition = kClosePosition;
        label.ui = UiElement{.size = {kCloseSize, kCloseSize}}; // drawn on the card, takes no press
        label.text = TextLabel{.size = 0.9f};
        view.showCountdown();
    }
    world.markPersistent(card);
    return card;
}

} // namespace sq
