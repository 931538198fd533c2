// kitchen_drag_table.cpp: the kitchen's tools and items: what pressing and letting go of each one
// shows, and the spots where the garbage, the appliances, the food and the spoon go. Items of one
// group share a spot and tell the director by their number which one arrived.
#include "interaction/level_director.h"
#include "levels/kitchen/kitchen_main.h"
#include "levels/kitchen/kitchen_main.h"

namespace sq {
namespace {

// The sprayer's fan comes on with the press; its droplets must be started as well.
void startSpray(const ToolContext& c) {
    // Without a director there is no component to look the field up in, so the step does nothing.
    if (!c.director) return;
    // The droplets are found through the name the director registered for its field, and an object
    // without a particle system is skipped. In the Sprayer row this step is listed after the
    // Activate of the same field; keep it there, since it starts objects that are meant to be on
    // already.
    for (GameObject* o : directorObjects(*c.director, "Particles"))
        if (o->particles) o->particles->play();
}

// A held tool shows its hint object while it is held.
ToolExtras hint(std::string_view tool, std::string_view field) {
    // Press and release name the same field, so letting go undoes what the press did: "Mop" turns
    // MopIndicator on and then off. The field may also be a list, as SpiderIndicator is for the
    // brush.
    return {
        .tool = tool, .press = {{ToolAction::Activate, field}}, .release = {{ToolAction::Deactivate, field}}};
}

// A held appliance or food item shows the outline of its spot.
ToolExtras outline(std::string_view tool, std::string_view field) {
    // Here the actions work on the sprite, where hint() switches whole objects. The item's drop
    // zone names the same outline field again, so a renamed field has to change in both rows:
    // "Owan" has Owen1 here and in its zone.
    return {.tool = tool,
            .press = {{ToolAction::ShowSprite, field}},
            .release = {{ToolAction::HideSprite, field}}};
}

// The spoon's hint and spot follow which of its two drops comes next.
bool spoonToDough(const ToolContext& /*c*/) {
    // The flag is class-wide, so the context is not needed. This is the exact opposite of
    // spoonToBowl, which keeps the two spoon zones from being open together.
    return !KitchenMain::SpoonDoneWithBowl;
}
bool spoonToBowl(const ToolContext& /*c*/) {
    return KitchenMain::SpoonDoneWithBowl;
}
// Nothing remembers which hint was shown: the flag is read again on every call. Press and release
// therefore reach the same object only if the flag has not changed between them, so a change to
// when the flag flips must take the release into account.
void spoonHint(const ToolContext& c, bool shown) {
    if (!c.director) return;
    // While the flag is false this picks BowlIndicator, and the open zone is the one at x 2.91 to
    // 6.74. Once it is true this picks DoughIndicator, and the open zone is the one at x -0.85 to
    // 0.68.
    for (GameObject* o :
         directorObjects(*c.director, KitchenMain::SpoonDoneWithBowl ? "DoughIndicator" : "BowlIndicator"))
        o->setActive(shown);
}
// A custom action receives only the tool's context, so this wrapper and hideSpoonHint each fix the
// on or off value for the shared function.
void showSpoonHint(const ToolContext& c) {
    spoonHint(c, true);
}
void hideSpoonHint(const ToolContext& c) {
    spoonHint(c, false);
}

// The bounds go in as both x values, then both y values, not as two corners. The argument stays
// empty for handlers without a parameter; for a group it is the item's number, so "Tomato2" calls
// AllTomatoPlaced with 2.
DropZone zone(std::string_view tool, float xMin, float xMax, float yMin, float yMax, std::string_view method,
              std::optional<int> arg = std::nullopt) {
    return {
        .tool = tool, .xMin = xMin, .xMax = xMax, .yMin = yMin, .yMax = yMax, .method = method, .arg = arg};
}

// A zone that names the outline showing its item's spot.
DropZone outlinedZone(std::string_view tool, float xMin, float xMax, float yMin, float yMax,
                      std::string_view method, std::string_view outline,
                      std::optional<int> arg = std::nullopt) {
    DropZone z = zone(tool, xMin, xMax, yMin, yMax, method, arg);
    z.outline = outline;
    return z;
}

} // namespace

const DragTable& kitchenDragTable() {
    static const DragTable table{
        .director = "KitchenMain",
        .extras =
            {
                hint("Brush", "SpiderIndicator"),
                hint("Garbage", "DustBinIndicator"),
                hint("wiper", "WiperIndicator"),
                hint("Mop", "MopIndicator"),
                // The let-go has already stopped the spray loop.
                {.tool = "Sprayer",
                 .press = {{ToolAction::PlayLoop, "SpraySound"},
                           {ToolAction::Activate, "SprayIndicator"},
                           {ToolAction::Activate, "Particles"},
                           {ToolAction::Custom, {}, 0, startSpray}},
                 .release = {{ToolAction::Deactivate, "SprayIndicator"},
                             {ToolAction::Deactivate, "Particles"}}},
                outline("Coffee Mechine", "Coffee1"),
                outline("Owan", "Owen1"),
                outline("Mixer", "Mixer1"),
                outline("Juicer Mechine", "Juicer1"),
                outline("PizzaBox", "PizzaBoxIndicator"),
                outline("SendwitchBox", "SendWitchBoxIndicator"),
                outline("Tomato1", "Tomato1Indicator"),
                outline("Tomato2", "Tomato2Indicator"),
                outline("Tomato3", "Tomato3Indicator"),
                outline("Juice1", "Juice1Indicator"),
                outline("Juice2", "Juice2Indicator"),
                outline("FishCan", "FishCanIndicator"),
                outline("Bread", "BreadIndicator"),
                outline("Jam", "JamIndicator"),
                outline("Milk1", "Milk1Indicator"),
                outline("Milk2", "Milk2Indicator"),
                outline("IceCream1", "IceCream1Indicator"),
                outline("IceCream2", "IceCream2Indicator"),
                outline("Cake1", "Cake1Indicator"),
                outline("Cake2", "Cake2Indicator"),
                outline("Soda1", "Soda1Indicator"),
                outline("Soda2", "Soda2Indicator"),
                {.tool = "spoon",
                 .press = {{ToolAction::Custom, {}, 0, showSpoonHint}},
                 .release = {{ToolAction::Custom, {}, 0, hideSpoonHint}}},
            },
        .zones =
            {
                // Anything let go on the bin, or near it, goes in.
                {.tool = "Garbage",
                 .xMin = -3.4f,
                 .xMax = -0.28f,
                 .yMin = -5.5f,
                 .yMax = -2.28f,
                 .method = "GarbageInCan", // told of the piece itself
                 .after = {{ToolAction::Deactivate, "DustBinIndicator"}},
                 .target = "DustBin",
                 .targetAt = Vec2{KitchenMain::kBinIn.x, KitchenMain::kBinIn.y}},
                // Each spot takes its appliance or food from all round its outline. The items of a
                // group come one at a time, so their zones may overlap.
                outlinedZone("Coffee Mechine", 1.257f, 3.11f, -1.57f, 0.35f, "CoffeePlaced", "Coffee1"),
                outlinedZone("Owan", -5.63f, -4.01f, -2.26f, -0.54f, "OwenPlaced", "Owen1"),
                outlinedZone("Mixer", -4.19f, -2.47f, -2.16f, 0.36f, "MixerPlaced", "Mixer1"),
                outlinedZone("Juicer Mechine", -6.88f, -5.56f, -2.57f, -0.47f, "JuicerPlaced", "Juicer1"),
                outlinedZone("PizzaBox", -3.11f, -1.89f, -4.09f, -2.43f, "PizzaBoxPlace",
                             "PizzaBoxIndicator"),
                outlinedZone("SendwitchBox", -2.88f, -1.08f, -4.09f, -2.52f, "SendWitchBoxPlaced",
                             "SendWitchBoxIndicator"),
                outlinedZone("Tomato1", -0.81f, 0.51f, -4.16f, -2.87f, "AllTomatoPlaced", "Tomato1Indicator",
                             1),
                outlinedZone("Tomato2", -0.81f, 0.77f, -4.16f, -2.8f, "AllTomatoPlaced", "Tomato2Indicator",
                             2),
                outlinedZone("Tomato3", -0.81f, 1.08f, -4.16f, -2.75f, "AllTomatoPlaced", "Tomato3Indicator",
                             3),
                outlinedZone("Juice1", -3.02f, -1.24f, -2.53f, -0.98f, "AllJuicePlaced", "Juice1Indicator",
                             1),
                outlinedZone("Juice2", -2.89f, -0.81f, -2.53f, -0.98f, "AllJuicePlaced", "Juice2Indicator",
                             2),
                outlinedZone("FishCan", -0.67f, 0.79f, -2.75f, -1.4f, "FishCanPlaced", "FishCanIndicator"),
                outlinedZone("Bread", -3.32f, -1.45f, -1.53f, 0.08f, "BreadPlaced", "BreadIndicator"),
                outlinedZone("Jam", -0.35f, 0.87f, -1.41f, 0.4f, "JamPlaced", "JamIndicator"),
                outlinedZone("Milk1", -3.15f, -1.92f, 0.3f, 1.77f, "AllMilkPlaced", "Milk1Indicator", 1),
                outlinedZone("Milk2", -2.91f, -1.37f, 0.3f, 1.77f, "AllMilkPlaced", "Milk2Indicator", 2),
                outlinedZone("IceCream1", -3.14f, -1.02f, 1.73f, 3.1f, "AllIceCreamPlaced",
                             "IceCream1Indicator", 1),
                outlinedZone("IceCream2", -2.92f, -0.9f, 1.73f, 3.1f, "AllIceCreamPlaced",
                             "IceCream2Indicator", 2),
                outlinedZone("Cake1", -1.17f, 0.76f, 1.76f, 2.99f, "AllCakePlaced", "Cake1Indicator", 1),
                outlinedZone("Cake2", -0.96f, 0.98f, 1.76f, 2.99f, "AllCakePlaced", "Cake2Indicator", 2),
                outlinedZone("Soda1", -1.38f, 0.37f, 0.33f, 1.6f, "AllSodaPlaced", "Soda1Indicator", 1),
                outlinedZone("Soda2", -1.22f, 0.69f, 0.33f, 1.6f, "AllSodaPlaced", "Soda2Indicator", 2),
                // The spoon scoops wherever it touches the pot, from below as from above.
                {.tool = "spoon",
                 .xMin = 2.91f,
                 .xMax = 7.34f,
                 .yMin = -1.39f,
                 .yMax = 1.95f,
                 .method = "SpoonPlaced",
                 .condition = spoonToDough,
                 .target = "DoughPot"},
                {.tool = "spoon",
                 .xMin = -1.44f,
                 .xMax = 1.84f,
                 .yMin = -3.26f,
                 .yMax = -0.53f,
                 .method = "doughAppearInBowal",
                 .condition = spoonToBowl,
                 .target = "Bowl"},
            },
    };
    return table;
}

} // namespace sq
