// bathroom_tasks.cpp: the bathroom, in the order the child meets it. The wiper flies in; each used
// tool leaves the room, a cheer plays and the next tool flies in; only once it has arrived does it
// blink and do it and its dirt come alive, so nothing can be taken or cleaned while it flies. The
// seat and the tub open close-up views whose germs are tapped away; four items go onto the shelf;
// then the next arrow leads on.
#include "levels/bathroom/bathroom_main.h"

namespace sq {
namespace {

constexpr Vec3 kWiperIn{5.62f, -1.64f, 0};
// The four items wait on the floor by the shelf, one after the other, and go onto their spots.
constexpr Vec3 kItemWait{-2.88f, -3.69f, 0};
constexpr float kTowelDelay = 1; // the tub view closes and the room settles before the towel comes

// An item goes onto its spot and the next one comes to wait by the shelf. Items do not blink.
TaskRow shelfItem(std::string_view report, std::string_view item, Vec3 spot, std::string_view next,
                  Cheer cheer, Steps atReport = {}) {
    return {.report = report,
            .tool = item,
            .out = spot,
            .settles = true,
            .cheer = cheer,
            .next = next,
            .in = kItemWait,
            .nextHint = Hint::none(),
            .atReport = std::move(atReport)};
}

} // namespace

const TaskTable& bathRoomTasks() {
    const Step showShelfHint = step::show("LowerTowlIndicator");
    static const TaskTable table{
        .director = BathRoomMain::kTypeName,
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
        .start = {step::bringIn("Wiper", kWiperIn), step::wake("Wiper")},
        .views =
            {
                {.target = "BathSeat",
                 .indicator = "BathSeatIndicator",
                 .view = "BGMiniGame",
                 .germs = "BathSeatGerms"},
                {.target = "BathTub",
                 .indicator = "BathTubIndicator",
                 .view = "BathTubMiniGame",
                 .germs = "BathTubGerms"},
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
                 .atReport = {step::stopLoop()},
                 .whenGone = {step::hide("Particles")}},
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
                 .atReport = {step::hide("SpiderIndicator")}},
                {.report = "ScretchRemoveComplete",
                 .counter = "ScretchCount",
                 .pieces = "ScrachDust",
                 .tool = "Roller",
                 .out = {-15.87f, 2.17f, 0},
                 .atReport = {step::hide("ScrachIndicator")},
                 .whenGone = {step::colliderOn("BathSeat"), step::show("BathSeatIndicator")}},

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
                 .whenArrived = {step::hint("BathStain", Hint::pulse(0.9f))}},
                {.report = "BathSprayerCleanComplete",
                 .tool = "BathSprayer",
                 .out = {-18.89f, 1.15f, 0},
                 .next = "BathBrush",
                 .in = {5.21f, -2, 0},
                 .dirt = "BathStain",
                 .atReport = {step::stopLoop()},
                 .whenGone = {step::hide("BathParticles")}},
                {.report = "BathBrushCleanComplete",
                 .tool = "BathBrush",
                 .out = {20.42f, 0.48f, 0},
                 .whenGone = {step::hide("BGMiniGame"), step::show("BathTubIndicator"),
                              step::colliderOn("BathTub")}},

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
                 .whenGone = {step::hide("BathTubMiniGame")},
                 .whenArrived = {showShelfHint}},

                // Tidying up: four items onto the shelf, one after the other. They do not blink; the
                // shelf hint shows again while the next one waits, and goes with the last.
                shelfItem("LowerTowelPlaced", "LowerTowel", {-4.45f, 2.41f, 0}, "ShelfTowal", Cheer::None),
                shelfItem("ShelfTowalPlaced", "ShelfTowal", {-4.45f, 3.51f, 0}, "BathCleaner",
                          Cheer::WhenGone, {showShelfHint}),
                shelfItem("BathCleanerPlaced", "BathCleaner", {-6.05f, 2.6f, 0}, "SeatCleaner", Cheer::None,
                          {showShelfHint}),
                {.report = "SeatCleanerPlaced",
                 .tool = "SeatCleaner",
                 .out = {-7.3f, 2.49f, 0},
                 .settles = true,
                 .cheer = Cheer::WhenArrived,
                 .next = "Mate",
                 .in = {1.08f, -3.47f, 0},
                 .nextUsable = false,
                 .nextHint = Hint::none(),
                 .atReport = {step::hide("LowerTowlIndicator")},
                 .whenArrived = {step::celebrate(), step::nextArrow()}},
            },
    };
    return table;
}

} // namespace sq
