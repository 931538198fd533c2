// level_sticker.h: the sticker a finished level leaves on its card of the level choice.
//
// A level is finished when its next arrow is pressed, and every next arrow asks for the level
// choice after a level (Loading::LoadingScene(world, 2)): that request gives the scene being left
// its sticker, stored under the scene's name as "sticker.NAME" = 1 (keys of our own, with a '.'
// that no key of the game has). The card whose `Level` names that scene shows the sticker from
// then on; a stored value other than 1 (a damaged file, a hand edit) shows none. The first time a
// sticker shows, it is pressed onto the card as the level choice opens: the card bounces and a
// cheerful sound plays, and "sticker.NAME.seen" = 1 keeps that to once. While something covers the
// level choice (the ad shown on the way from a level, a question for grown-ups) the press waits
// for it to close, so that the child sees it.
#pragma once

#include "engine/object.h"
#include "engine/registry.h"

#include <string>

namespace sq {

class World;

class LevelSticker : public Component {
  public:
    static constexpr const char* kTypeName = "LevelSticker";
    static void describe(ComponentInfo<LevelSticker>& c);

    [[nodiscard]] static std::string key(const std::string& level) { return "sticker." + level; }
    [[nodiscard]] static std::string seenKey(const std::string& level) { return key(level) + ".seen"; }
    // The level named `level` (a scene name) is finished.
    static void award(World& world, const std::string& level);
    [[nodiscard]] static bool earned(const World& world, const std::string& level);

    std::string Level;        // the scene name of the card's level, as the scene index has it
    ObjRef Sticker;           // the sticker on the card's corner, hidden unless earned
    std::string StickerSound; // the cheerful sound of a new sticker
    float pressDelay = 0.45f; // seconds after the level choice opens before a new sticker goes on
    bool pressing = false;    // a new sticker is being pressed on in this visit

    void start() override;
    void update(float dt) override;

  private:
    void pressOn();

    bool waiting_ = false; // the press waits for what covers the level choice to close
    bool shown_ = false;   // the sticker has come down: the press goes on whatever opens now
    Vec3 rest_{1, 1, 1};   // the sticker's own scale
};

} // namespace sq
