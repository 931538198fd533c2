// The level choice as its scene file lays it out: the first level press wins and loads 0.2 s
// later, directly, or once the level's files are in; each card opens its level; levels the game
// does not hold do nothing.
#include "front_end_fixture.h"
#include "frontend/selection.h"

namespace sq::test {
namespace {

class SelectionTest : public FrontEndTest {
  protected:
    SelectionTest() { open("Selection"); }
    Selection& screen() { return *at("Main Camera").get<Selection>(); }
    void choose(int level) { world.call(screen(), "LevelSelection", level); }
};

TEST_F(SelectionTest, TwoLevelsChosenWithinAFifthOfASecondLoadOnlyTheFirst) {
    const std::size_t from = mark();
    tap("Levels/Bathroom"); // chosen as the finger lifts, in the second frame
    frames(4);
    choose(80);
    EXPECT_EQ(GameManager::Instance().SelectedLevel, 3);
    frames(6);
    EXPECT_EQ(world.scene().name, "Selection") << "not before 0.2 s";
    frames(2);
    EXPECT_EQ(world.scene().index, 3);
    EXPECT_EQ(count("sound effect button_click", from), 1);
    EXPECT_EQ(count("scene 10 Loading", from), 0) << "straight into the level, no loading screen";
    frames(30);
    EXPECT_EQ(world.scene().index, 3) << "the second choice never comes";
}

TEST_F(SelectionTest, EachCardLeadsIntoItsLevel) {
    for (const auto& [card, index] : {std::pair<const char*, int>{"Levels/Bathroom", 3},
                                      {"Levels/Kitchen", 4},
                                      {"Levels/Train", 5},
                                      {"Levels/DressUp", 6},
                                      {"Levels/PuppyBath", 7}}) { // brought by its level file
        open("Selection");
        tap(card);
        frames(14);
        EXPECT_EQ(world.scene().index, index) << card;
    }
}

TEST_F(SelectionTest, ALevelChosenBeforeItsFilesAreInOpensOnceTheyAre) {
    platform.allFilesIn = false;
    tap("Levels/Kitchen");
    frames(60);
    EXPECT_EQ(world.scene().name, "Selection") << "its pictures are still on their way";
    platform.allFilesIn = true;
    frames(8);
    EXPECT_EQ(world.scene().index, 4);
}

TEST_F(SelectionTest, LevelsNotInTheGameDoNothing) {
    const std::size_t from = mark();
    choose(42); // no such scene
    frames(30);
    EXPECT_EQ(world.scene().name, "Selection");
    EXPECT_EQ(count("sound effect button_click", from), 0);
    EXPECT_FALSE(screen().mybool) << "the screen is still free to choose";
    choose(80);
    frames(13);
    EXPECT_EQ(world.scene().index, 80);
}

} // namespace
} // namespace sq::test
