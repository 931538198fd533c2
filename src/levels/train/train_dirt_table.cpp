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
                {.tool = "Wiper",
                 .enter = DirtEnter::LoopSound,
                 .clip = "MoppingSound",
                 .stay = DirtStay::Fade,
                 .finishStopsLoop = true,
                 .finish = DirtFinish::ObjectOff,
                 .method = "WiperCleanComplete",
                 .exitStopsLoop = true},
                {.tool = "ClothCleaner",
                 .enter = DirtEnter::LoopSound,
                 .clip = "CleaningSound",
                 .stay = DirtStay::Fade,
                 .finishStopsLoop = true,
                 .finish = DirtFinish::ColliderOff,
                 .method = "DustCleanWithCleaner",
                 .exitStopsLoop = true},
                // A stain is done at the first touch of the spray; its spot waits for the second cloth.
                {.tool = "Sprayer", .enter = DirtEnter::SprayClean, .method = "DustCleanWithSprayer"},
                {.tool = "ClothCleaner 1",
                 .enter = DirtEnter::LoopSound,
                 .clip = "CleaningSound",
                 .stay = DirtStay::FadeWithParent,
                 .finishStopsLoop = true,
                 .finish = DirtFinish::ColliderOff,
                 .method = "Cleaner1CleanComplete",
                 .exitStopsLoop = true},
                // The roller paints over the scratches without a sound.
                {.tool = "Roller",
                 .stay = DirtStay::Fade,
                 .finish = DirtFinish::ObjectOff,
                 .method = "ScretchRemoveComplete"},
            },
    };
    return table;
}

} // namespace sq
