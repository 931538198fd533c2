// classroom.h: classroom mode, for a grown-up who hands the device to a child and walks away. The
// game fills the screen and keeps the child in it: the back key and F11 do nothing (the world and
// the event pump see to that), no link opens and every button that would lead out of the game is
// hidden, and the window's close button brings up a grown-ups' panel whose tick quits only after
// the grown-ups' check. The window keeps the keyboard and takes the screen back whenever it loses
// it (the event pump sees to that).
//
// The mode is the world's (World::kiosk), so it lasts across scenes. It starts with `--kiosk`
// (locked on for the run) or from the stored setting a grown-up switched in the settings panel
// (SettingPopup, behind the grown-ups' check both ways). Every scene of the game holds this piece
// (pieces/classroom.yaml), and with it the check.
#pragma once

#include "engine/object.h"
#include "engine/registry.h"

#include <optional>

namespace sq {

class World;

class Classroom : public Component {
  public:
    static constexpr const char* kTypeName = "Classroom";
    static void describe(ComponentInfo<Classroom>& c);

    // 1: classroom mode on at every start until a grown-up switches it off. Holds a '.', as no key
    // of the game does.
    static constexpr const char* kStoredKey = "classroom.on";
    [[nodiscard]] static bool stored(const World& world);
    // Switches the mode and stores it (the settings panel's switch, once its check is passed).
    // A run locked in the mode stays in it, and stores nothing.
    static void set(World& world, bool on);

    ObjRef ClosePanel; // modal, hidden until the window is asked to close in classroom mode

    void QuitGame();   // the panel's tick, behind the check
    void StayInGame(); // the panel's cross

    void start() override;
    void update(float dt) override;

  private:
    void hideLinksOut() const;
};

} // namespace sq
