// kitchen_dirt_table.cpp: the kitchen's dirt: per cleaning tool, the sound of the first touch, how
// the dirt fades, how it ends and which task it reports to.
#include "levels/kitchen/kitchen_main.h"

namespace sq {
namespace {

// A cloth scrubbing: the squish loops while the cloth is on the piece.
DirtRow cloth(std::string_view tool, DirtStay stay, std::string_view method, bool exitStopsLoop) {
    return {.tool = tool,
            .enter = DirtEnter::LoopSound,
            .clip = "CleaningSound",
            .stay = stay,
            .finishStopsLoop = true,
            .finish = DirtFinish::ColliderOff,
            .method = method,
            .exitStopsLoop = exitStopsLoop};
}

} // namespace

const DirtTable& kitchenDirtTable() {
    static const DirtTable table{
        .director = "KitchenMain",
        .rows =
            {
                cloth("cleaner", DirtStay::Fade, "DustCleanWithCleaner", true),
                // A target is done at the first touch of the spray; its wet spot waits for the second cloth.
                {.tool = "Sprayer", .enter = DirtEnter::SprayClean, .method = "DustCleanWithSprayer"},
                cloth("cleaner (1)", DirtStay::FadeWithParent, "Cleaner1CleanComplete", true),
                rubbed("wiper", "MoppingSound", "WiperCleanComplete"),
                rubbed("Mop", "MopSound", "MopCleanComplete"),
                // The brush's sound is a one-shot: leaving a web changes nothing.
                {.tool = "Brush",
                 .enter = DirtEnter::OneShotSound,
                 .clip = "DustCleanSound",
                 .stay = DirtStay::Fade,
                 .finishStopsLoop = true,
                 .finish = DirtFinish::ObjectOff,
                 .method = "BrushCleanComplete"},
                // Scrubbing the fridge goes on when the cloth slips off a piece, until it is let go.
                cloth("ClothCleaner3", DirtStay::Fade, "FridgeDustcleanComplete", false),
                cloth("ClothCleaner4", DirtStay::Fade, "FridgeStainCleanComplete", false),
            },
    };
    return table;
}

} // namespace sq
