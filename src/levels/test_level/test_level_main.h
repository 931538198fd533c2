// test_level_main.h: the test level's director. The sponge blinks until its three smudges are
// clean; then a germ shows up to be tapped away; then the duck comes in to be put in the basket;
// then the next arrow shows. It counts what was cleaned, tapped and placed, so a run's dump
// tells whether the level was finished.
#pragma once

#include "engine/registry.h"
#include "interaction/room_tools.h"

#include <string>
#include <vector>

namespace sq {

// The tables of its tool and dirt (test_level_tools.cpp): one sponge, three smudges and a duck
// for the basket, exercising the shared mechanics and the autoplay player without any of the
// game's levels.
[[nodiscard]] const DragTable& testDragTable();
[[nodiscard]] const DirtTable& testDirtTable();

inline constexpr char kTestDrag[] = "TestDrag", kTestCollision[] = "TestCollision";
using TestDrag = RoomDrag<kTestDrag, testDragTable>;
using TestCollision = RoomContact<kTestCollision, testDirtTable>;

class TestLevelMain : public Component {
  public:
    static constexpr const char* kTypeName = "TestLevelMain";
    static void describe(ComponentInfo<TestLevelMain>& c);

    ObjRef Sponge;
    ObjRef Duck;
    std::vector<ObjRef> Dirt;
    ObjRef Germ;
    ObjRef Basket;
    ObjRef BasketGlow;
    ObjRef NextArrow;
    std::string SpongeSound;
    std::string GermSound;
    std::string NextArrowSound;

    int CleanedCount = 0;
    int GermCount = 0;
    int PlacedCount = 0;
    int NextPressed = 0;

    void SmudgeCleaned();
    void DuckPlaced();
    void NextBtn();
    void NextSceneLoading();

    void start() override;
    void update(float dt) override;

  private:
    void germTapped();
};

} // namespace sq
