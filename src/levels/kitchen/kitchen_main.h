// kitchen_main.h: the kitchen's director, on the main camera. It holds every scene reference of the
// level and its counters, and walks the child through the kitchen: the garbage into the bin, the
// dust, the sprayed spots, the water puddle, the floor and the cobwebs; then the four appliances
// onto the counter, the table and chairs, the fridge with its germs, dust and stains; then the
// food into the fridge, and the baking.
//
// The room director plays its task table (kitchen_tasks.cpp: the bin's arrival, the room's
// cleaning, the appliances, the table and chairs, the fridge's taps, germs and cloths). The rest
// is one class in several files, in the level's own order: kitchen_main.cpp (the garbage),
// kitchen_stocking.cpp (the fridge's food), kitchen_baking.cpp (the spoon, the bowl and the
// oven). Nothing here is a state machine: what the child may do next follows from which
// colliders are enabled, which views are shown and the counters.
#pragma once

#include "engine/object.h"
#include "engine/registry.h"
#include "interaction/room_director.h"
#include "interaction/room_tools.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace sq {

// The kitchen's tasks, in the order the child meets them (kitchen_tasks.cpp), and its tools' and
// dirt's tables.
[[nodiscard]] const TaskTable& kitchenTasks();
[[nodiscard]] const DragTable& kitchenDragTable();
[[nodiscard]] const DirtTable& kitchenDirtTable();

inline constexpr char kKitchendrag[] = "Kitchendrag", kKitchencollision[] = "Kitchencollision";
using Kitchendrag = RoomDrag<kKitchendrag, kitchenDragTable>;
using Kitchencollision = RoomContact<kKitchencollision, kitchenDirtTable>;

class KitchenMain final : public RoomDirector {
  public:
    static constexpr const char* kTypeName = "KitchenMain";
    static void describe(ComponentInfo<KitchenMain>& c);
    KitchenMain() : RoomDirector(kitchenTasks()) {}

    // ---- The room's cleaning ----------------------------------------------------------------

    // Which of the spoon's two drops comes next: the dough to scoop, then the bowl. Class-wide, so
    // it outlives the scene; every start of the kitchen sets it back.
    static bool SpoonDoneWithBowl;
    // Where the bin stands while the garbage goes in (its drop zone is drawn round it there).
    static constexpr Vec3 kBinIn{-1.84f, -3.99f, 0};

  private:
    bool StartFilling = false; // the dough pours into the bowl

  public:
    ObjRef dustBin; // the collected garbage becomes its child and leaves with it
    ObjRef DustCleaner;
    ObjRef SprayerCleaner;
    ObjRef DustCleaner1;
    ObjRef wiper;
    ObjRef Mop;
    ObjRef Brush;
    ObjRef Coffee;

    std::vector<ObjRef> garbage;
    std::vector<ObjRef> ClothDustRemove;
    std::vector<ObjRef> SprayerDustRemove; // child 0 of each is the wet spot the second cloth wipes
    ObjRef water;
    std::vector<ObjRef> FlorDustItem;
    std::vector<ObjRef> SpiderDustItem;

    // Hints the held tools show.
    ObjRef DustBinIndicator;
    ObjRef SprayIndicator;
    ObjRef Particles;
    ObjRef WiperIndicator;
    ObjRef MopIndicator;
    std::vector<ObjRef> SpiderIndicator;

  private:
    // Pieces done in each counted task; each task fires once, when its count reaches its size.
    std::int32_t garbagcount = 0;
    std::int32_t DustCleanCounter = 0;
    std::int32_t SprayerCleanCounter = 0;
    std::int32_t Cleaner1Count = 0;
    std::int32_t MopCounter = 0;
    std::int32_t BrushCounter = 0;

  public:
    std::string GarbagSound;
    std::string CleaningSound;
    std::string MoppingSound;
    std::string SpraySound;
    std::string DustCleanSound;
    std::string MopSound;

    // ---- The appliances and the fridge ------------------------------------------------------

    ObjRef Owen;
    ObjRef Mixer;
    ObjRef Juicer;
    ObjRef Coffee1, Owen1, Mixer1, Juicer1; // outlines of the appliances' spots
    ObjRef Table;
    ObjRef Chair;
    ObjRef Chair1;

    ObjRef Fridge; // its box collider is what the child taps to open the fridge
    ObjRef FridgeIndicators;
    ObjRef KitchenBGMiniGame; // the inside of the fridge
    ObjRef ClothCleaner3;
    ObjRef ClothCleaner4;
    ObjRef PizzaBox;

    std::vector<ObjRef> FridgeGerms;
    std::vector<ObjRef> FridgeDust;
    std::vector<ObjRef> FridgeStainGerms;

  private:
    std::int32_t FridgeGermsCount = 0;
    std::int32_t FridgeDustCount = 0;
    std::int32_t FridgeStainCount = 0;

  public:
    std::string GermSound;

    // ---- Stocking the fridge ----------------------------------------------------------------

    ObjRef SendWitchBox;
    ObjRef Tomato1, Tomato2, Tomato3;
    ObjRef Juice1, Juice2;
    ObjRef FishCan;
    ObjRef Bread;
    ObjRef Jam;
    ObjRef Milk1, Milk2;
    ObjRef IceCream1, IceCream2;
    ObjRef Cake1, Cake2;
    ObjRef Soda1, Soda2;

    // Outlines of the food's spots in the fridge.
    ObjRef PizzaBoxIndicator, SendWitchBoxIndicator;
    ObjRef Tomato1Indicator, Tomato2Indicator, Tomato3Indicator;
    ObjRef Juice1Indicator, Juice2Indicator;
    ObjRef FishCanIndicator, BreadIndicator, JamIndicator;
    ObjRef Milk1Indicator, Milk2Indicator;
    ObjRef IceCream1Indicator, IceCream2Indicator;
    ObjRef Cake1Indicator, Cake2Indicator;
    ObjRef Soda1Indicator, Soda2Indicator;

  private:
    std::int32_t counterForTomato = 0; // items of the current food group in the fridge

  public:
    // ---- Baking -----------------------------------------------------------------------------

    ObjRef OvenBGMiniGame;
    ObjRef Spoon; // child 0 is the dough on the spoon
    ObjRef Bowldough;
    ObjRef SpoonParicles;
    ObjRef Bowl;
    ObjRef OpenDoor;
    ObjRef CloseDoor;
    ObjRef OvenButten;
    ObjRef DoughCoocking;
    ObjRef OvenLight;
    ObjRef BowlIndicator;
    ObjRef DoughIndicator;
    std::string SpoonFillingSound;
    std::string OvenSound;
    std::string OvenDingSound; // when the baking is done

    // ---- Reports of the tools, the dirt and the items ---------------------------------------
    // The room's cleaning tasks, the appliances and the fridge's cloths (DustCleanWithCleaner,
    // CoffeePlaced, FridgeDustcleanComplete, ...) are rows of the level's task table, registered by
    // name in describe().

    void GarbageInCan(GameObject& temp); // the drop zone hands over the piece itself

    void PizzaBoxPlace();
    void SendWitchBoxPlaced();
    void AllTomatoPlaced(int tomtaoIndex);
    void AllJuicePlaced(int juiceIndex);
    void FishCanPlaced();
    void BreadPlaced();
    void JamPlaced();
    void AllMilkPlaced(int MilkIndex);
    void AllIceCreamPlaced(int creamIndex);
    void AllCakePlaced(int cakeIndex);
    void AllSodaPlaced(int SodaIndex);

    void SpoonPlaced();
    void doughAppearInBowal();
    void doughMoveInOven();

    void start() override;

  private:
    void garbageLanded(GameObject& item);
    void tapped(const Vec3& at) override { tapOven(at); }
    void everyFrame(float dt) override { pour(dt); }
    [[nodiscard]] std::string roomProblems() const override { return bakingFault(); }

    // The food's groups (kitchen_stocking.cpp).
    struct FoodGroup;
    static const std::array<FoodGroup, 11> kFoodGroups;
    void countIn(std::size_t group, int index);
    void putAway(std::size_t group, int index, bool leadsOn);
    [[nodiscard]] std::vector<ChainStep> nextGroupIn(std::size_t group);
    void groupArrived(std::size_t group);

    // The oven's taps and the pouring (kitchen_baking.cpp).
    void tapOven(const Vec3& p);
    void shutDoor();
    void bake();
    void pour(float dt);
    void CallingSpoon();
    [[nodiscard]] std::string bakingFault() const;
};

} // namespace sq
