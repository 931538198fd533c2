// bathroom_dirt_table.cpp: the bathroom's dirt: per cleaning tool, the sound of the first touch,
// how the dirt fades, how it ends and which task it reports to.
#include "levels/bathroom/bathroom_main.h"

namespace sq {

const DirtTable& bathRoomDirtTable() {
    static const DirtTable table{
        .director = "BathRoomMain",
        .rows =
            {
                // The mirror squeaks at each touch of the wiper.
                {.tool = "wipper",
                 .enter = DirtEnter::OneShotSound,
                 .clip = "MoppingSound",
                 .stay = DirtStay::Fade,
                 .finish = DirtFinish::ColliderOff,
                 .method = "WiperCleanComplete"},
                // The vacuum's nozzle, its child "Vaccum", is what touches the dust.
                rubbed("Vaccum", "VaccumSound", "VeccumCleanComplete"),
                rubbed("ClothCleaner", "CleaningSound", "ClothCleanComplete"),
                // A stain is done at the first touch of the spray; its spot waits for the second cloth.
                {.tool = "Sprayer", .enter = DirtEnter::SprayClean, .method = "SprayerCleanComplete"},
                rubbed("ClothCleaner (1)", "CleaningSound", "ClothCleaner1CleanComplete",
                       DirtFinish::ColliderOff, DirtStay::FadeWithParent),
                rubbed("Brush", "DustCleanSound", "BrushCleanComplete", DirtFinish::ObjectOff),
                rubbed("Roller", "RollerSound", "ScretchRemoveComplete", DirtFinish::ObjectOff),
                // Scrubbing the seat goes on when the cloth slips off the dust, until it is let go.
                {.tool = "BathClothCleaner",
                 .enter = DirtEnter::LoopSound,
                 .clip = "CleaningSound",
                 .stay = DirtStay::Fade,
                 .finishStopsLoop = true,
                 .finish = DirtFinish::ColliderOff,
                 .method = "BathClothCleanComplete"},
                {.tool = "BathSprayer",
                 .enter = DirtEnter::PlainSprayClean,
                 .method = "BathSprayerCleanComplete",
                 .exitStopsLoop = true},
                rubbed("BathBrush", "DustCleanSound", "BathBrushCleanComplete", DirtFinish::ColliderOff,
                       DirtStay::FadeWithChild),
                rubbed("BathTubBrush", "DustCleanSound", "BathTubBrushCleanComplete"),
            },
    };
    return table;
}

} // namespace sq
