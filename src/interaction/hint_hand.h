// hint_hand.h: a friendly hand that shows a stuck child the next move. When nothing has moved a
// task on for a while (no piece cleaned, nothing placed, no germ tapped, no finger down), it asks
// the planner (planner.h) for the next move and plays it slowly, over and over: it presses the tool
// and rubs over the nearest dirt, carries an item to its spot, or taps what is to be tapped. The
// first touch sends it away, and it comes back after the next quiet spell. The whole hand stays in
// the room every screen shows: it comes mirrored where it would reach out of it. It never shows while a
// panel or popup is open, and it takes no input: it has neither collider nor UI rectangle. Its
// object carries the hand's sprite, drawn above the room (on "DragLayer") and so below the UI.
// Traced: `hint show TOOL TARGET` (TOOL is "tap" for a tap) and `hint hide`.
#pragma once

#include "engine/math.h"
#include "engine/registry.h"
#include "interaction/planner.h"

#include <string>
#include <vector>

namespace sq {

// Where the fingertip is and how hard it presses, at `t` seconds into one loop of a move that
// goes from `from` (the tool, or the tap) to `to` (the piece, the spot).
struct HandPose {
    Vec2 at;
    float press = 0; // 0 hovering, 1 pressed down
    float alpha = 0;
};
[[nodiscard]] HandPose handPose(MoveKind kind, Vec2 from, Vec2 to, float t);
// The length of one loop of that kind of move.
[[nodiscard]] float handLoopSeconds(MoveKind kind);

class HintHand : public Component {
  public:
    static constexpr const char* kTypeName = "HintHand";
    static void describe(ComponentInfo<HintHand>& c) {
        c.field("Delay", &HintHand::Delay).field("OwnHands", &HintHand::OwnHands);
    }

    float Delay = 6; // seconds without progress before the hand comes
    // Sprites drawn with this picture are the room's own pointing hands: they hide while this hand
    // shows, so the child never sees two hands.
    std::string OwnHands = "hint_ring.svg";

    void start() override;
    void update(float dt) override;

    [[nodiscard]] bool showing() const { return showing_; }
    // Where the hand's art is drawn through one whole loop of the move, at every frame: what a
    // child sees of this hint. The hand is hidden again afterwards.
    [[nodiscard]] std::vector<Bounds> sweep(const Move& move);

  private:
    // What counts as progress: a change in how many pieces are clean, tools still to use and taps
    // still waiting.
    struct Progress {
        int cleaned = 0, tools = 0, taps = 0;
        bool operator==(const Progress&) const = default;
    };
    [[nodiscard]] Progress progress() const;
    void show(const Move& move);
    void hide();
    void face();
    void hideOwnHands();
    void wiggle(GameObject& target);
    void drawOverUi(bool over);
    void stopWiggle();
    void pose();
    // Where the hand's art lies around its fingertip, unmirrored and unpressed.
    [[nodiscard]] Bounds artSpan() const;
    [[nodiscard]] GameObject* part(const char* name) const;

    float quiet_ = 0, loop_ = 0;
    bool showing_ = false;
    Progress last_;
    MoveKind kind_ = MoveKind::None;
    Vec2 from_, to_;
    Vec2 facing_{1, 1}; // -1: mirrored that way, to stay on screen
    std::string shown_; // "TOOL TARGET" of the move on show
    std::vector<ObjectId> hidden_; // the room's own hands this hand hid
    ObjectId wiggling_;            // the tap target this hand set wiggling
};

} // namespace sq
