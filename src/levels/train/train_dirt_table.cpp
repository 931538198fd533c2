// train_dirt_table.cpp: the train's dirt: per cleaning tool, the sound of the first touch, how
// the dirt fades, how it ends and which task it reports to.
#include "levels/train/train_main.h"

namespace sq {

const DirtTable& trainDirtTable() {
    static const DirtTable table{
        .director = "TrainMain",
        .rows =
            {
                // Mud is wiped off the engine and is gone for good.
                rubbed("Wiper", "MoppingSound", "WiperCleanComplete", DirtFinish::ObjectOff),
                rubbed("ClothCleaner", "CleaningSound", "DustCleanWithCleaner"),
                // A stain is done at the first touch of the spray; its spot waits for the second cloth.
                {.tool = "Sprayer", .enter = DirtEnter::SprayClean, .method = "DustCleanWithSprayer"},
                rubbed("ClothCleaner 1", "CleaningSound", "Cleaner1CleanComplete", DirtFinish::ColliderOff,
                       DirtStay::FadeWithParent),
                // The roller paints over the scratches with its soft sticky roll.
                rubbed("Roller", "RollerSound", "ScretchRemoveComplete", DirtFinish::ObjectOff),
            },
    };
    return table;
}

} // namespace sq
