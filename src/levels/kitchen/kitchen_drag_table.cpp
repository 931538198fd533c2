// kitchen_drag_table.cpp: the kitchen's tools and items: what pressing and letting go of each one
// shows, and the spots where the garbage, the appliances, the food and the spoon go. Items of one
// group share a spot and tell the director by their number which one arrived.
#include "interaction/level_director.h"
#include "levels/kitchen/kitchen_main.h"
#include "levels/kitchen/kitchen_tools.h"

namespace sq {
namespace {

// The sprayer's fan comes on with the press; its droplets must be started as well.
void startSpray(const ToolContext& c) {
    if (!c.director) return;
    for (GameObject* o : directorObjects(*c.director, "Particles"))
        if (o->particles) o->particles->play();
}

// A held tool shows its hint object while it is held.
ToolExtras hint(std::string_view tool, std::string_view field) {
    return {
        .tool = tool, .press = {{ToolAction::Activate, field}}, .release = {{ToolAction::Deactivate, field}}};
}

// A held appliance or food item shows the outline of its spot.
ToolExtras outline(std::string_view tool, std::string_view field) {
    return {.tool = tool,
            .press = {{ToolAction::ShowSprite, field}},
            .release = {{ToolAction::HideSprite, field}}};
}

// The spoon's hint and spot follow which of its two drops comes next.
bool spoonToDough(const ToolContext& /*c*/) {
    return !KitchenMain::SpoonDoneWithBowl;
}
bool spoonToBowl(const ToolContext& /*c*/) {
    return KitchenMain::SpoonDoneWithBowl;
}
void spoonHint(const ToolContext& c, bool shown) {
    if (!c.director) return;
    for (GameObject* o :
         directorObjects(*c.director, KitchenMain::SpoonDoneWithBowl ? "DoughIndicator" : "BowlIndicator"))
        o->setActive(shown);
}
void showSpoonHint(const ToolContext& c) {
    spoonHint(c, true);
}
void hideSpoonHint(const ToolContext& c) {
    spoonHint(c, false);
}

void garbageInCan(Component& director, GameObject& item) {
    if (auto* kitchen = dynamic_cast<KitchenMain*>(&director)) kitchen->GarbageInCan(item);
}

DropZone zone(std::string_view tool, float xMin, float xMax, float yMin, float yMax, std::string_view method,
              std::optional<int> arg = std::nullopt) {
    return {
        .tool = tool, .xMin = xMin, .xMax = xMax, .yMin = yMin, .yMax = yMax, .method = method, .arg = arg};
}

// An appliance's zone names the outline that shows its spot.
DropZone applianceZone(std::string_view tool, float xMin, float xMax, float yMin, float yMax,
                       std::string_view method, std::string_view outline) {
    DropZone z = zone(tool, xMin, xMax, yMin, yMax, method);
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
                {.tool = "Garbage",
                 .xMin = -2.81f,
                 .xMax = -0.9f,
                 .yMin = -3.94f,
                 .yMax = -2.86f,
                 .method = "GarbageInCan",
                 .callWithItem = garbageInCan,
                 .after = {{ToolAction::Deactivate, "DustBinIndicator"}}},
                // Each appliance's spot takes it from all round its outline.
                applianceZone("Coffee Mechine", 1.257f, 3.11f, -1.57f, 0.35f, "CoffeePlaced", "Coffee1"),
                applianceZone("Owan", -5.63f, -4.01f, -2.26f, -0.54f, "OwenPlaced", "Owen1"),
                applianceZone("Mixer", -4.19f, -2.47f, -2.16f, 0.36f, "MixerPlaced", "Mixer1"),
                applianceZone("Juicer Mechine", -6.88f, -5.56f, -2.57f, -0.47f, "JuicerPlaced", "Juicer1"),
                zone("PizzaBox", -2.88f, -2.11f, -4.09f, -2.52f, "PizzaBoxPlace"),
                zone("SendwitchBox", -2.88f, -2.11f, -4.09f, -2.52f, "SendWitchBoxPlaced"),
                zone("Tomato1", -0.81f, 0.51f, -4.15f, -2.87f, "AllTomatoPlaced", 1),
                zone("Tomato2", -0.81f, 0.51f, -4.15f, -2.87f, "AllTomatoPlaced", 2),
                zone("Tomato3", -0.81f, 0.51f, -4.15f, -2.87f, "AllTomatoPlaced", 3),
                zone("Juice1", -2.89f, -1.24f, -2.53f, -0.98f, "AllJuicePlaced", 1),
                zone("Juice2", -2.89f, -1.24f, -2.53f, -0.98f, "AllJuicePlaced", 2),
                zone("FishCan", -0.67f, 0.39f, -2.75f, -1.51f, "FishCanPlaced"),
                zone("Bread", -3.32f, -1.45f, -1.53f, 0.02f, "BreadPlaced"),
                zone("Jam", -0.31f, 0.42f, -1.41f, 0.4f, "JamPlaced"),
                zone("Milk1", -2.901f, -1.927f, 0.305f, 1.761f, "AllMilkPlaced", 1),
                zone("Milk2", -2.901f, -1.927f, 0.305f, 1.761f, "AllMilkPlaced", 2),
                zone("IceCream1", -2.92f, -1.023f, 1.73f, 3.042f, "AllIceCreamPlaced", 1),
                zone("IceCream2", -2.92f, -1.023f, 1.73f, 3.042f, "AllIceCreamPlaced", 2),
                zone("Cake1", -0.957f, 0.755f, 1.832f, 2.651f, "AllCakePlaced", 1),
                zone("Cake2", -0.957f, 0.755f, 1.832f, 2.651f, "AllCakePlaced", 2),
                zone("Soda1", -1.212f, 0.37f, 0.335f, 1.56f, "AllSodaPlaced", 1),
                zone("Soda2", -1.212f, 0.37f, 0.335f, 1.56f, "AllSodaPlaced", 2),
                {.tool = "spoon",
                 .xMin = 2.91f,
                 .xMax = 6.74f,
                 .yMin = 0.16f,
                 .yMax = 1.95f,
                 .method = "SpoonPlaced",
                 .condition = spoonToDough},
                {.tool = "spoon",
                 .xMin = -0.85f,
                 .xMax = 0.68f,
                 .yMin = -1.9f,
                 .yMax = -1.06f,
                 .method = "doughAppearInBowal",
                 .condition = spoonToBowl},
            },
    };
    return table;
}

} // namespace sq
