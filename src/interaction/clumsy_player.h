// clumsy_player.h: the built-in player with a small child's hands (--autoplay --noise N). It lets
// Autoplay choose every move and still drives the level to its end, but stands between it and
// the pointer, and in proportion to N (0 to 1) it:
//   - fumbles a press or a tap: presses up to 0.6 N units off, lifts, and lets Autoplay try again;
//   - lets go of a tool too early, or just beside its drop zone (the tool flies home);
//   - then often grabs the tool again while it flies home;
//   - pauses (up to 8 s at N = 1, long enough for an idle hint), taps stray places, presses the
//     back key, opens the settings panel and closes it again, drags a tool off the screen edge.
// It never answers the grown-ups' questions: stray taps keep off every button and open panel,
// the settings panel is only ever closed (never its home button), and the back key is never
// pressed on the menu, where it asks to leave the game.
// Its choices come from a random source of its own, seeded with the run's seed: the same seed
// plays the same run, and a recording of the run replays without it on the same game draws.
// At N = 0 it passes every move of Autoplay through untouched.
#pragma once

#include "interaction/autoplay.h"

#include <deque>
#include <random>

namespace sq {

class ClumsyPlayer {
  public:
    ClumsyPlayer(float noise, std::uint32_t seed);
    ClumsyPlayer(const ClumsyPlayer&) = delete; // the hand set on player_ points back here
    ClumsyPlayer& operator=(const ClumsyPlayer&) = delete;
    ClumsyPlayer(ClumsyPlayer&&) = delete;
    ClumsyPlayer& operator=(ClumsyPlayer&&) = delete;
    ~ClumsyPlayer() = default;

    // Called once per frame, before World::frame.
    void step(World& world);
    // What the clumsy hand did of its own lately, in order (recent_moves.h): "fumble", "early", "beside", "pause",
    // "stray", "back", "settings", "off-edge", "grab-flying".
    [[nodiscard]] const std::vector<std::string>& actions() const { return actions_; }

  private:
    enum class Act : std::uint8_t { Down, Move, Up, Back, Wait };
    struct Touch {
        float at; // on the hand's clock
        Act act;
        Vec2 point;      // world units
        ObjectId follow; // when set, the touch goes to this object's centre as it is then
    };
    enum class Fate : std::uint8_t { Whole, Early, Beside };

    void fromPlayer(World& w, PointerAction action, Vec2 at);
    void finger(World& w, PointerAction action, Vec2 at);
    void playPlan(World& w);
    bool holdEnds(World& w);
    void mischief(World& w);
    void letGoOfHeldTool(World& w, const char* why);

    void pause();
    bool strayTap(World& w);
    bool settings(World& w);
    bool offEdge(World& w);
    bool grabFlying(World& w);
    void plan(Act act, float after, Vec2 point = {}, ObjectId follow = {});

    bool chance(float p);
    float uniform(float lo, float hi);

    Autoplay player_;
    float noise_;
    std::mt19937 rng_;
    std::uint64_t epoch_ = ~std::uint64_t{0};
    float clock_ = 0;
    bool down_ = false;
    Vec2 at_;
    std::deque<Touch> plan_;
    ObjectId panel_, panelClose_; // the settings panel this hand opened, until it is seen closed
    bool fumbled_ = false;        // this step's press was the hand's, not Autoplay's
    bool between_ = false;        // Autoplay has just finished a move
    Fate fate_ = Fate::Whole;
    float letGoAt_ = 0;
    std::vector<std::string> actions_;
};

} // namespace sq
