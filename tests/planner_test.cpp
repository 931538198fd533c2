// The next move the planner proposes in each state of the bathroom, as the built-in player plays
// it through, and what a player's memory changes.
#include "level_scene_fixture.h"
#include "interaction/planner.h"

namespace sq::test {
namespace {

std::string describe(const Move& m) {
    static constexpr const char* kKinds[] = {"none", "close-ad", "rub", "carry", "tap", "next"};
    std::string out = kKinds[static_cast<int>(m.kind)];
    if (m.tool) out += " " + m.tool->name();
    if (m.target) out += " " + m.target->name();
    return out;
}

TEST_F(BathroomScene, ThePlannerProposesEachTaskInTurn) {
    std::vector<std::string> moves;
    GameObject& arrow = obj("Canvas/NextScene");
    autoplayUntil(240, [&] {
        const Move m = nextMove(world);
        // A rub moves on from piece to piece within one task: the table keeps its first piece.
        const std::string seen = describe(m);
        const auto task = [](const std::string& s) {
            return s.rfind("rub ", 0) == 0 ? s.substr(0, s.rfind(' ')) : s;
        };
        if (moves.empty() || task(moves.back()) != task(seen)) moves.push_back(seen);
        return arrow.activeSelf() && m.kind == MoveKind::Next;
    });
    // Between two tasks the director flies tools in and out: nothing is there to do.
    const std::vector<std::string> expected{
        "none",
        "rub wipper MirrorSmudge",
        "none",
        "rub VaccumMain VeccumeDust6",
        "none",
        "rub ClothCleaner ClothDust1",
        "none",
        "rub Sprayer Stain4",
        "none",
        "rub ClothCleaner (1) StainSpot0",
        "none",
        "rub Brush Cobweb0",
        "none",
        "rub Roller Scratch2",
        "none",
        "tap BathSeat",
        "tap SeatGerm0",
        "tap SeatGerm1",
        "tap SeatGerm2",
        "tap SeatGerm3",
        "tap SeatGerm4",
        "none",
        "rub BathClothCleaner BathDust",
        "none",
        "rub BathSprayer BathPinkLayer",
        "none",
        "rub BathBrush BathStain",
        "none",
        "tap BathTub",
        "tap TubGerm0",
        "tap TubGerm1",
        "tap TubGerm2",
        "tap TubGerm3",
        "tap TubGerm4",
        "tap TubGerm5",
        "none",
        "rub BathTubBrush BathStainGerm",
        "none",
        "carry LowerTowel LowerTowel1",
        "none",
        "carry ShelfTowal ShelfTowal1",
        "none",
        "carry BathCleaner BathCleaner1",
        "none",
        "carry SeatCleaner SeatCleaner1",
        "none",
        "next NextScene",
    };
    EXPECT_EQ(moves, expected);
}

TEST_F(BathroomScene, ThePlannerLeavesWhatAPlayerHasTriedEnough) {
    seconds(1.5f); // the wiper has flown in
    GameObject& wiper = obj("Tools/wipper");
    ASSERT_EQ(describe(nextMove(world)), "rub wipper MirrorSmudge");
    PlanMemory memory;
    memory.fruitlessHolds[wiper.id()] = PlanMemory::kMostFruitlessHolds;
    EXPECT_EQ(nextMove(world, memory).kind, MoveKind::None);
}

TEST_F(BathroomScene, ACarryGoesToTheItemsOutline) {
    ASSERT_TRUE(autoplayUntil(240, [&] { return nextMove(world).kind == MoveKind::Carry; }));
    const Move m = nextMove(world);
    ASSERT_NE(m.target, nullptr);
    EXPECT_EQ(m.to.x, m.target->position().x);
    EXPECT_EQ(m.to.y, m.target->position().y);
}

} // namespace
} // namespace sq::test
