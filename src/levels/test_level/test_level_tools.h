// test_level_tools.h: the draggable tool and cleaning contact of the test level, a small room
// (one sponge, three smudges, a germ to tap, a duck for the basket) that exercises the shared
// mechanics and the autoplay player without any of the game's levels.
#pragma once

#include "interaction/cleaning_contact.h"
#include "interaction/draggable_tool.h"

namespace sq {

[[nodiscard]] const DragTable& testDragTable();
[[nodiscard]] const DirtTable& testDirtTable();

class TestDrag final : public DraggableTool {
  public:
    static constexpr const char* kTypeName = "TestDrag";
    static void describe(ComponentInfo<TestDrag>& c) { describeFields(c); }
    TestDrag() : DraggableTool(testDragTable()) {}
};

class TestCollision final : public CleaningContact {
  public:
    static constexpr const char* kTypeName = "TestCollision";
    static void describe(ComponentInfo<TestCollision>& c) { describeFields(c); }
    TestCollision() : CleaningContact(testDirtTable()) {}
};

} // namespace sq
