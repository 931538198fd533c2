// bathroom_tasks.cpp: the bathroom's tasks, in the order the child meets them. Each used tool
// leaves the room, a cheer plays and the next tool flies in; only once it has arrived does it
// blink and do it and its dirt come alive, so nothing can be taken or cleaned while it flies.
#include "levels/bathroom/bathroom_main.h"

#include "interaction/celebration.h"

namespace sq {
namespace {

// The four items wait on the floor by the shelf, one after the other, and go onto their spots.
constexpr Vec3 kItemWait{-2.88f, -3.69f, 0};
constexpr float kTowelDelay = 1; // the tub view closes and the room settles before the towel comes

void hide(const ObjRef& o) {
    o->setActive(false);
}

void hideAll(const std::vector<ObjRef>& objects) {
    for (const ObjRef& o : objects)
        hide(o);
}

void showShelfHint(BathRoomMain& m) {
    m.LowerTowlIndicator->setActive(true);
}

// An item goes onto its spot and the next one comes to wait by the shelf. Items do not blink.
TaskRow<BathRoomMain> shelfItem(std::string_view report, std::string_view item, Vec3 spot,
                                std::string_view next, Cheer cheer,
                                void (*atReport)(BathRoomMain&) = nullptr) {
    return {.report = report,
            .tool = item,
            .out = spot,
            .settles = true,
            .cheer = cheer,
            .next = next,
            .in = kItemWait,
            .nextHint = Hint::none(),
            .atReport = atReport};
}

} // namespace

const TaskTable<BathRoomMain>& bathRoomTasks() {
    static const TaskTable<BathRoomMain> table{
        .counts =
            {
                {"VeccumeDustRemove", 9},
                {"ClothDust", 5},
                {"SprayerDust", 5}, // each stain's child 0 is the spot the second cloth wipes
                {"SpiderDust", 2},
                {"ScrachDust", 3},
                {"BathSeatGerms", 5},
                {"BathTubGerms", 6},
                {"BathStainGerms", 1, true}, // the first one cleaned ends the task
            },
        .rows =
            {
                {.report = "WiperCleanComplete",
                 .tool = "Wiper",
                 .out = {12.93f, -1.64f, 0},
                 .next = "Vaccum",
                 .in = {4.67f, -1.64f, 0},
                 .dirt = "VeccumeDustRemove",
                 .dirtHint = Hint::pulse(1.1f)},
                {.report = "VeccumCleanComplete",
                 .counter = "VeccumeCount",
                 .pieces = "VeccumeDustRemove",
                 .tool = "Vaccum",
                 .out = {16.53f, -0.56f, 0},
                 .next = "ClothCleaner",
                 .in = {-4.36f, -3.14f, 0},
                 .dirt = "ClothDust",
                 .dirtHint = Hint::grow(0.1f)},
                {.report = "ClothCleanComplete",
                 .counter = "ClothDustCount",
                 .pieces = "ClothDust",
                 .tool = "ClothCleaner",
                 .out = {-13.37f, -1.28f, 0},
                 .next = "Sprayer",
                 .in = {5.65f, -3.45f, 0},
                 .dirt = "SprayerDust",
                 .dirtHint = Hint::pulse(1.1f)},
                // The sprayer is still in the child's hand: its let-go, which would stop the spray
                // and its fan, never comes.
                {.report = "SprayerCleanComplete",
                 .counter = "StainCounter",
                 .pieces = "SprayerDust",
                 .tool = "Sprayer",
                 .out = {14.06f, 2.08f, 0},
                 .next = "ClothCleaner1",
                 .in = {-4.36f, -3.14f, 0},
                 .dirt = "SprayerDust",
                 .part = Part::FirstChild,
                 .dirtHint = Hint::pulse(0.95f),
                 .atReport = [](BathRoomMain&) { stopLoopSound(); },
                 .whenGone = [](BathRoomMain& m) { hide(m.Particles); }},
                {.report = "ClothCleaner1CleanComplete",
                 .counter = "Cloth1DustCount",
                 .pieces = "SprayerDust",
                 .tool = "ClothCleaner1",
                 .out = {-15.47f, -0.98f, 0},
                 .next = "Brush",
                 .in = {-5.18f, -3.23f, 0},
                 .dirt = "SpiderDust"},
                // The brush and the roller leave still held: their hints go with them.
                {.report = "BrushCleanComplete",
                 .counter = "SpiderCount",
                 .pieces = "SpiderDust",
                 .tool = "Brush",
                 .out = {-14.17f, 1.7f, 0},
                 .next = "Roller",
                 .in = {-4.97f, -3.31f, 0},
                 .dirt = "ScrachDust",
                 .atReport = [](BathRoomMain& m) { hideAll(m.SpiderIndicator); }},
                {.report = "ScretchRemoveComplete",
                 .counter = "ScretchCount",
                 .pieces = "ScrachDust",
                 .tool = "Roller",
                 .out = {-15.87f, 2.17f, 0},
                 .atReport = [](BathRoomMain& m) { hideAll(m.ScrachIndicator); },
                 .whenGone =
                     [](BathRoomMain& m) {
                         if (m.BathSeat->collider) m.BathSeat->collider->enabled = true;
                         m.BathSeatIndicator->setActive(true);
                     }},

                // The seat view: germs to tap away, then a cloth, a sprayer and a brush.
                {.taps = "BathSeatGerms",
                 .counter = "BathGermCount",
                 .pieces = "BathSeatGerms",
                 .clip = "GermSound",
                 .cheer = Cheer::None,
                 .next = "BathClothClean",
                 .in = {5.2f, -2.5f, 0},
                 .dirt = "BathDust"},
                {.report = "BathClothCleanComplete",
                 .tool = "BathClothClean",
                 .out = {17, 3.2f, 0},
                 .next = "BathSprayer",
                 .in = {-5.1f, -2.8f, 0},
                 .dirt = "BathPinkLayer",
                 .whenArrived =
                     [](BathRoomMain& m) { showHint(m.world(), *m.BathStain, Hint::pulse(0.9f)); }},
                {.report = "BathSprayerCleanComplete",
                 .tool = "BathSprayer",
                 .out = {-18.89f, 1.15f, 0},
                 .next = "BathBrush",
                 .in = {5.21f, -2, 0},
                 .dirt = "BathStain",
                 .atReport = [](BathRoomMain&) { stopLoopSound(); },
                 .whenGone = [](BathRoomMain& m) { hide(m.BathParticles); }},
                {.report = "BathBrushCleanComplete",
                 .tool = "BathBrush",
                 .out = {20.42f, 0.48f, 0},
                 .whenGone =
                     [](BathRoomMain& m) {
                         hide(m.BGMiniGame);
                         m.BathTubIndicator->setActive(true);
                         if (m.BathTub->collider) m.BathTub->collider->enabled = true;
                     }},

                // The tub view: germs to tap away, then the tub brush.
                {.taps = "BathTubGerms",
                 .counter = "BathTubGermCount",
                 .pieces = "BathTubGerms",
                 .clip = "GermSound",
                 .cheer = Cheer::None,
                 .next = "BathTubBrush",
                 .in = {-5.42f, -3.57f, 0},
                 .dirt = "BathStainGerms",
                 .dirtHint = Hint::pulse(0.98f)},
                {.report = "BathTubBrushCleanComplete",
                 .tool = "BathTubBrush",
                 .out = {-17.98f, -0.64f, 0},
                 .next = "LowerTowel",
                 .in = kItemWait,
                 .delay = kTowelDelay,
                 .nextHint = Hint::none(),
                 .whenGone = [](BathRoomMain& m) { hide(m.BathTubMiniGame); },
                 .whenArrived = showShelfHint},

                // Tidying up: four items onto the shelf, one after the other. They do not blink; the
                // shelf hint shows again while the next one waits, and goes with the last.
                shelfItem("LowerTowelPlaced", "LowerTowel", {-4.45f, 2.41f, 0}, "ShelfTowal", Cheer::None),
                shelfItem("ShelfTowalPlaced", "ShelfTowal", {-4.45f, 3.51f, 0}, "BathCleaner",
                          Cheer::WhenGone, showShelfHint),
                shelfItem("BathCleanerPlaced", "BathCleaner", {-6.05f, 2.6f, 0}, "SeatCleaner", Cheer::None,
                          showShelfHint),
                {.report = "SeatCleanerPlaced",
                 .tool = "SeatCleaner",
                 .out = {-7.3f, 2.49f, 0},
                 .settles = true,
                 .cheer = Cheer::WhenArrived,
                 .next = "Mate",
                 .in = {1.08f, -3.47f, 0},
                 .nextUsable = false,
                 .nextHint = Hint::none(),
                 .atReport = [](BathRoomMain& m) { hide(m.LowerTowlIndicator); },
                 .whenArrived = [](BathRoomMain& m) { celebrate(m, [&m] { m.NextBtn(); }); }},
            },
    };
    return table;
}

} // namespace sq
