// level_sticker.cpp: stored stickers, and the press of a new one onto its card.
#include "frontend/level_sticker.h"

#include "core/sound_manager.h"
#include "engine/world.h"

namespace sq {

namespace {
// The sticker comes down from a little above the card, a size too big, and settles with a small
// overshoot, as a thumb presses it on; the card gives way under the thumb and springs back.
constexpr float kStickerFrom = 1.9f;
constexpr float kStickerSeconds = 0.45f;
constexpr float kCardSquash = 1.08f;
constexpr float kCardSeconds = 0.16f;
} // namespace

void LevelSticker::describe(ComponentInfo<LevelSticker>& c) {
    c.field("Level", &LevelSticker::Level)
        .field("Sticker", &LevelSticker::Sticker)
        .clip("StickerSound", &LevelSticker::StickerSound)
        .field("pressDelay", &LevelSticker::pressDelay)
        .field("pressing", &LevelSticker::pressing);
}

void LevelSticker::award(World& world, const std::string& level) {
    if (level.empty() || earned(world, level)) return; // written once: a replay changes nothing
    world.prefs().setInt(key(level), 1);
}

bool LevelSticker::earned(const World& world, const std::string& level) {
    return world.prefs().getInt(key(level)) == 1;
}

void LevelSticker::start() {
    const bool has = earned(world(), Level);
    if (Sticker) Sticker->setActive(has);
    if (!has || world().prefs().getInt(seenKey(Level)) == 1 || !Sticker) return;
    pressing = true;
    rest_ = Sticker->localScale;
    if (world().modalShowing()) {
        Sticker->setActive(false); // not there yet: it comes down once the level choice is seen
        waiting_ = true;
    } else {
        pressOn();
    }
}

// A full-screen ad or a grown-ups' question over the level choice would hide the press and spend
// it: one that opens before the sticker comes down sends the press back to wait for its close.
void LevelSticker::update(float) {
    if (!pressing || shown_ || !Sticker) return;
    const bool covered = world().modalShowing();
    if (covered && !waiting_) {
        world().tweens().kill(Sticker->id(), TweenTarget::Transform);
        Sticker->localScale = rest_;
        Sticker->setActive(false);
        waiting_ = true;
    } else if (!covered && waiting_) {
        waiting_ = false;
        pressOn();
    }
}

void LevelSticker::pressOn() {
    GameObject& sticker = *Sticker;
    GameObject& card = gameObject();
    const Vec3 rest = rest_;
    sticker.localScale = rest * kStickerFrom;
    sticker.setActive(false); // not there yet: it arrives with its sound
    Tweens& tweens = world().tweens();
    tweens.scale(sticker, rest, kStickerSeconds)
        .setDelay(pressDelay)
        .setEase(Ease::OutBack)
        .onStart([this, &sticker] {
            shown_ = true;
            sticker.setActive(true);
            if (SoundManager* s = SoundManager::current(); s && !StickerSound.empty())
                s->PlayEffect(StickerSound);
            // Seen once it has shown: leaving before that keeps the press for the next visit.
            world().prefs().setInt(seenKey(Level), 1);
        })
        .onComplete([this, &card] {
            const Vec3 cardRest = card.localScale;
            world()
                .tweens()
                .scale(card, cardRest * kCardSquash, kCardSeconds)
                .setLoops(2, LoopType::Yoyo)
                .onComplete([this] { pressing = false; });
        });
}

} // namespace sq
