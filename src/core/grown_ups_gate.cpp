// grown_ups_gate.cpp: the hold the button waits for, and the ring that shows it.
//
// The ring is a row of dots laid round the button on a rounded outline (a circle round a round
// button, a pill round a wide one), starting at the top and going clockwise, each dot turning
// sunny as its share of the hold passes. It is made the first time the button is held and shows
// only while it is.
#include "core/grown_ups_gate.h"

#include "engine/world.h"

#include <algorithm>
#include <cmath>

namespace sq {

namespace {
constexpr float kDotSize = 0.24f;
constexpr float kDotSpacing = 0.34f; // along the outline, in design units
constexpr int kMinDots = 12;
constexpr const char* kDotEmpty = "ui/hold_dot.svg";
constexpr const char* kDotFull = "ui/hold_dot_full.svg";

// A point `s` along the outline of a pill of half sizes w, h, from the top middle, clockwise.
Vec2 pillPoint(float w, float h, float s) {
    const float r = std::min(w, h);
    const float straight = std::max(w, h) - r; // half the length of each straight side
    const auto arc = [r](float cx, float cy, float from, float along) {
        const float a = from - along / r;
        return Vec2{cx + r * std::cos(a), cy + r * std::sin(a)};
    };
    if (w >= h) { // top right, right end, bottom, left end, top left
        if (s < straight) return {s, h};
        s -= straight;
        if (s < kPi * r) return arc(straight, 0, kPi / 2, s);
        s -= kPi * r;
        if (s < 2 * straight) return {straight - s, -h};
        s -= 2 * straight;
        if (s < kPi * r) return arc(-straight, 0, -kPi / 2, s);
        s -= kPi * r;
        return {-straight + s, h};
    }
    // Upright: top end's right half, right side, bottom end, left side, top end's left half.
    if (s < kPi * r / 2) return arc(0, straight, kPi / 2, s);
    s -= kPi * r / 2;
    if (s < 2 * straight) return {r, straight - s};
    s -= 2 * straight;
    if (s < kPi * r) return arc(0, -straight, 0, s);
    s -= kPi * r;
    if (s < 2 * straight) return {-r, -straight + s};
    s -= 2 * straight;
    return arc(0, straight, kPi, s);
}
} // namespace

void GrownUpsGate::describe(ComponentInfo<GrownUpsGate>& c) {
    c.field("holdSeconds", &GrownUpsGate::holdSeconds)
        .field("ringMargin", &GrownUpsGate::ringMargin)
        .field("linkOut", &GrownUpsGate::linkOut);
}

void GrownUpsGate::awake() {
    GameObject& self = gameObject();
    if (!self.button) self.button.emplace();
    // A gate that could pass in no time would be no gate.
    self.button->holdSeconds = std::max(holdSeconds, 0.5f);
    followKiosk(); // a banner made while the mode is on never shows for a frame
}

void GrownUpsGate::followKiosk() {
    if (!linkOut) return;
    GameObject& self = gameObject();
    if (world().kiosk()) {
        if (!self.activeSelf()) return;
        self.setActive(false);
        hiddenForKiosk_ = true;
    } else if (hiddenForKiosk_) {
        self.setActive(true);
        hiddenForKiosk_ = false;
    }
}

float GrownUpsGate::progress() const {
    const Button* b = gameObject().button ? &*gameObject().button : nullptr;
    if (!b || !b->pressed || b->holdSeconds <= 0) return 0;
    return std::clamp(b->held / b->holdSeconds, 0.0f, 1.0f);
}

void GrownUpsGate::update(float) {
    const float done = progress();
    if (done > 0 && ring_.null()) buildRing();
    GameObject* ring = world().find(ring_);
    if (!ring) return;
    ring->setActive(done > 0);
    if (done <= 0) return;
    const auto n = static_cast<float>(dots_.size());
    for (std::size_t i = 0; i < dots_.size(); ++i)
        if (GameObject* dot = world().find(dots_[i]); dot && dot->sprite)
            dot->sprite->image = static_cast<float>(i) < done * n ? kDotFull : kDotEmpty;
}

void GrownUpsGate::buildRing() {
    World& w = world();
    GameObject& ring = w.create("HoldRing", &gameObject());
    ring.ui = UiElement{.size = {0, 0}}; // drawn over the button; takes no press
    ring_ = ring.id();
    const Vec2 size = gameObject().ui ? gameObject().ui->size : Vec2{1, 1};
    const float hw = std::max(size.x / 2 + ringMargin, kDotSize),
                hh = std::max(size.y / 2 + ringMargin, kDotSize);
    const float r = std::min(hw, hh);
    const float perimeter = 4 * (std::max(hw, hh) - r) + 2 * kPi * r;
    const int count = std::max(kMinDots, static_cast<int>(std::lround(perimeter / kDotSpacing)));
    dots_.clear();
    for (int i = 0; i < count; ++i) {
        GameObject& dot = w.create("HoldDot", &ring);
        const Vec2 p = pillPoint(hw, hh, perimeter * static_cast<float>(i) / static_cast<float>(count));
        dot.localPosition = {p.x, p.y, 0};
        dot.ui = UiElement{.size = {kDotSize, kDotSize}};
        dot.sprite =
            Sprite{.image = kDotEmpty, .rect = {-kDotSize / 2, -kDotSize / 2, kDotSize / 2, kDotSize / 2}};
        dots_.push_back(dot.id());
    }
}

} // namespace sq
