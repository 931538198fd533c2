// level_sticker_test.cpp: a finished level's sticker on the level choice: earned by the level's
// next arrow, pressed on with its sound on the first visit after, then simply there; a stored
// value that is not 1 shows none.
#include "front_end_fixture.h"
#include "ads/house_ad_view.h"
#include "ads/rate_prompt.h"
#include "frontend/level_sticker.h"

#include <climits>
#include <functional>

namespace sq::test {
namespace {

class StickerTest : public FrontEndTest {
  protected:
    bool shown(const std::string& card) { return at("Levels/" + card + "/Sticker").activeSelf(); }
    // The level's next arrow pressed, then the loading screen through to the level choice.
    void finish(const std::string& level) {
        open(level);
        at("Canvas/NextScene").setActive(true);
        tap("Canvas/NextScene");
        for (int i = 0; i < 600 && world.scene().name != "SelectionAfterLevel"; ++i)
            frames(1);
        ASSERT_EQ(world.scene().name, "SelectionAfterLevel");
    }
};

TEST_F(StickerTest, AFinishedLevelsCardGetsItsStickerPressedOnOnceThenKeepsIt) {
    finish("Bathroom");
    EXPECT_EQ(prefs.getInt("sticker.Bathroom"), 1);
    std::size_t from = mark();
    EXPECT_FALSE(shown("Bathroom")) << "not before it is pressed on";
    const Vec3 cardRest = at("Levels/Bathroom").localScale; // the card's own size on the level choice
    runFor(1.5);
    EXPECT_TRUE(shown("Bathroom"));
    EXPECT_FALSE(shown("DressUp"));
    EXPECT_EQ(count("sound effect sticker", from), 1);
    EXPECT_EQ(at("Levels/Bathroom/Sticker").localScale, (Vec3{1, 1, 1})) << "settled on the card";
    EXPECT_EQ(at("Levels/Bathroom").localScale, cardRest) << "the card's bounce is over";

    open("Selection"); // the next visit: there from the first frame, without a sound
    from = mark();
    EXPECT_TRUE(shown("Bathroom"));
    runFor(1.2);
    EXPECT_EQ(count("sound effect sticker", from), 0);
}

TEST_F(StickerTest, LeavingBeforeTheStickerGoesOnKeepsItsPressForTheNextVisit) {
    prefs.setInt("sticker.DressUp", 1);
    open("SelectionAfterLevel");
    tap("Levels/DressUp"); // the one-press lock and the level's load, as ever
    runFor(0.3);
    ASSERT_EQ(world.scene().name, "DressUp");
    EXPECT_EQ(prefs.getInt("sticker.DressUp.seen"), 0);
    open("Selection");
    const std::size_t from = mark();
    runFor(1);
    EXPECT_EQ(count("sound effect sticker", from), 1);
}

// The ad shown on the way from a level is still open as the level choice starts, and the rate
// question may open with it: the press waits under either and goes on once it is closed, so the
// child sees the sticker come down and hears it.
TEST_F(StickerTest, ANewStickerWaitsForTheAdOrQuestionOverTheLevelChoice) {
    const struct {
        const char* name;
        std::function<void()> cover, uncover;
    } cases[] = {
        {"the ad from the way here",
         [this] { buildHouseCard(world, false, "ads/house_interstitial.svg"); },
         [this] { world.destroy(*world.findByName("HouseInterstitial")); }},
        {"the rate question",
         [this] {
             prefs.setInt(RatePrompt::kEventsKey, 50);
             prefs.setInt(RatePrompt::kFirstDayKey, world.platform().today() - 30);
         },
         [this] { tap("RatePrompt/Panel/Close"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prefs.setInt("sticker.Train", 1);
        prefs.setInt("sticker.Train.seen", 0);
        c.cover();
        open("SelectionAfterLevel");
        const std::size_t from = mark();
        runFor(2);
        EXPECT_FALSE(shown("Train")) << "not pressed on under the cover";
        EXPECT_EQ(count("sound effect sticker", from), 0);
        EXPECT_EQ(prefs.getInt("sticker.Train.seen"), 0) << "kept for when it can be seen";
        c.uncover();
        runFor(1.5);
        EXPECT_TRUE(shown("Train"));
        EXPECT_EQ(count("sound effect sticker", from), 1);
        EXPECT_EQ(at("Levels/Train/Sticker").localScale, (Vec3{1, 1, 1})) << "settled on the card";
        EXPECT_EQ(prefs.getInt("sticker.Train.seen"), 1);
    }
}

TEST_F(StickerTest, AStoredValueOtherThanOneShowsNoSticker) {
    for (const int value : {0, 2, -1, INT_MAX}) {
        prefs.setInt("sticker.Bathroom", value);
        open("Selection");
        runFor(1);
        EXPECT_FALSE(shown("Bathroom")) << value;
    }
    EXPECT_FALSE(shown("DressUp")) << "never stored";
}

TEST_F(StickerTest, OnlyTheRequestAfterALevelAwardsAndNeverTouchesTheGamesKeys) {
    open("Bathroom");
    Loading::LoadingScene(world, 1); // not a finished level
    EXPECT_FALSE(prefs.hasKey("sticker.Bathroom"));
    open("DressUp");
    const std::map<std::string, std::int32_t> before = prefs.all();
    Loading::LoadingScene(world, 2);
    std::map<std::string, std::int32_t> after = prefs.all();
    EXPECT_EQ(after.extract("sticker.DressUp").mapped(), 1);
    EXPECT_EQ(after, before) << "no key of the game written";
}

} // namespace
} // namespace sq::test
