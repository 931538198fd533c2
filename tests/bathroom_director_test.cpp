// The bathroom director on a hand-built room: every task's retire, cheer and bring-in, the items
// onto the shelf, the two close-up views with their germ taps, and leaving through the arrow.
#include "bathroom_fixture.h"

#include <functional>

namespace sq::test {
namespace {

using Objects = std::function<std::vector<GameObject*>(const BathroomTest&)>;

std::vector<GameObject*> all(const std::vector<ObjRef>& refs) {
    std::vector<GameObject*> out;
    for (const ObjRef& r : refs)
        out.push_back(r.get());
    return out;
}
std::vector<GameObject*> childZeroOf(const std::vector<ObjRef>& refs) {
    std::vector<GameObject*> out;
    for (const ObjRef& r : refs)
        out.push_back(r->child(0));
    return out;
}
const Objects kNone = [](const BathroomTest&) { return std::vector<GameObject*>{}; };

enum class Cheer { None, WhenGone, WhenArrived };

struct TaskRow {
    const char* handler;
    int calls;    // the call that finishes the task
    bool counted; // later calls do nothing
    const char* tool;
    Vec3 out;
    const char* next; // nullptr: nothing is brought in
    Vec3 in;
    float delay; // before the next one sets off
    Cheer cheer;
    bool nextUsable; // its collider is enabled on arrival
    bool nextBlinks;
    Objects alive;   // dirt whose collider is enabled on arrival
    Objects pulsing; // dirt that pulses from the arrival on
    float pulse;     // the pulse's scale; < 0: its own scale + 0.1
    std::function<void(BathroomTest&)> before = {};
    std::function<void(BathroomTest&)> after = {};
};

const std::vector<TaskRow> kTasks = {
    {"WiperCleanComplete",
     1,
     false,
     "Wiper",
     {12.93f, -1.64f, 0},
     "Vaccum",
     {4.67f, -1.64f, 0},
     0,
     Cheer::WhenGone,
     true,
     true,
     [](const BathroomTest& t) { return all(t.list("VeccumeDustRemove")); },
     [](const BathroomTest& t) { return all(t.list("VeccumeDustRemove")); },
     1.1f},
    {"VeccumCleanComplete",
     9,
     true,
     "Vaccum",
     {16.53f, -0.56f, 0},
     "ClothCleaner",
     {-4.36f, -3.14f, 0},
     0,
     Cheer::WhenGone,
     true,
     true,
     [](const BathroomTest& t) { return all(t.list("ClothDust")); },
     [](const BathroomTest& t) { return all(t.list("ClothDust")); },
     -1},
    {"ClothCleanComplete",
     5,
     true,
     "ClothCleaner",
     {-13.37f, -1.28f, 0},
     "Sprayer",
     {5.65f, -3.45f, 0},
     0,
     Cheer::WhenGone,
     true,
     true,
     [](const BathroomTest& t) { return all(t.list("SprayerDust")); },
     [](const BathroomTest& t) { return all(t.list("SprayerDust")); },
     1.1f},
    {"SprayerCleanComplete",
     5,
     true,
     "Sprayer",
     {14.06f, 2.08f, 0},
     "ClothCleaner1",
     {-4.36f, -3.14f, 0},
     0,
     Cheer::WhenGone,
     true,
     true,
     [](const BathroomTest& t) { return childZeroOf(t.list("SprayerDust")); },
     [](const BathroomTest& t) { return childZeroOf(t.list("SprayerDust")); },
     0.95f,
     [](BathroomTest& t) {
         t.field("Particles").setActive(true);
         SoundManager::instance->PlayLoop("spray_loop");
     },
     [](BathroomTest& t) {
         EXPECT_FALSE(t.field("Particles").activeSelf());
         EXPECT_EQ(t.traced("sound stop-loop"), 1); // the held sprayer's release never comes
     }},
    {"ClothCleaner1CleanComplete",
     5,
     true,
     "ClothCleaner1",
     {-15.47f, -0.98f, 0},
     "Brush",
     {-5.18f, -3.23f, 0},
     0,
     Cheer::WhenGone,
     true,
     true,
     [](const BathroomTest& t) { return all(t.list("SpiderDust")); },
     kNone,
     0},
    {"BrushCleanComplete",
     2,
     true,
     "Brush",
     {-14.17f, 1.7f, 0},
     "Roller",
     {-4.97f, -3.31f, 0},
     0,
     Cheer::WhenGone,
     true,
     true,
     [](const BathroomTest& t) { return all(t.list("ScrachDust")); },
     kNone,
     0,
     [](BathroomTest& t) {
         for (const ObjRef& h : t.list("SpiderIndicator"))
             h->setActive(true); // shown while the brush is held
     },
     [](BathroomTest& t) {
         for (const ObjRef& h : t.list("SpiderIndicator"))
             EXPECT_FALSE(h->activeSelf());
     }},
    {"ScretchRemoveComplete",
     3,
     true,
     "Roller",
     {-15.87f, 2.17f, 0},
     nullptr,
     {},
     0,
     Cheer::WhenGone,
     false,
     false,
     kNone,
     kNone,
     0,
     [](BathroomTest& t) {
         for (const ObjRef& h : t.list("ScrachIndicator"))
             h->setActive(true);
     },
     [](BathroomTest& t) {
         for (const ObjRef& h : t.list("ScrachIndicator"))
             EXPECT_FALSE(h->activeSelf());
         EXPECT_TRUE(BathroomTest::live(t.field("BathSeat")));
         EXPECT_TRUE(t.field("BathSeatIndicator").activeSelf());
     }},
    {"BathClothCleanComplete",
     1,
     false,
     "BathClothClean",
     {17, 3.2f, 0},
     "BathSprayer",
     {-5.1f, -2.8f, 0},
     0,
     Cheer::WhenGone,
     true,
     true,
     [](const BathroomTest& t) { return std::vector{&t.field("BathPinkLayer")}; },
     [](const BathroomTest& t) { return std::vector{&t.field("BathStain")}; },
     0.9f,
     [](BathroomTest& t) { t.field("BGMiniGame").setActive(true); },
     [](BathroomTest& t) { EXPECT_FALSE(BathroomTest::live(t.field("BathStain"))); }},
    {"BathSprayerCleanComplete",
     1,
     false,
     "BathSprayer",
     {-18.89f, 1.15f, 0},
     "BathBrush",
     {5.21f, -2, 0},
     0,
     Cheer::WhenGone,
     true,
     true,
     [](const BathroomTest& t) { return std::vector{&t.field("BathStain")}; },
     kNone,
     0,
     [](BathroomTest& t) {
         t.field("BGMiniGame").setActive(true);
         t.field("BathParticles").setActive(true);
         SoundManager::instance->PlayLoop("spray_loop");
     },
     [](BathroomTest& t) {
         EXPECT_FALSE(t.field("BathParticles").activeSelf());
         EXPECT_EQ(t.traced("sound stop-loop"), 1);
     }},
    {"BathBrushCleanComplete",
     1,
     false,
     "BathBrush",
     {20.42f, 0.48f, 0},
     nullptr,
     {},
     0,
     Cheer::WhenGone,
     false,
     false,
     kNone,
     kNone,
     0,
     [](BathroomTest& t) { t.field("BGMiniGame").setActive(true); },
     [](BathroomTest& t) {
         EXPECT_FALSE(t.field("BGMiniGame").activeSelf());
         EXPECT_TRUE(t.field("BathTubIndicator").activeSelf());
         EXPECT_TRUE(BathroomTest::live(t.field("BathTub")));
     }},
    {"BathTubBrushCleanComplete",
     1,
     false,
     "BathTubBrush",
     {-17.98f, -0.64f, 0},
     "LowerTowel",
     {-2.88f, -3.69f, 0},
     1,
     Cheer::WhenGone,
     true,
     false,
     kNone,
     kNone,
     0,
     [](BathroomTest& t) { t.field("BathTubMiniGame").setActive(true); },
     [](BathroomTest& t) {
         EXPECT_FALSE(t.field("BathTubMiniGame").activeSelf());
         EXPECT_TRUE(t.field("LowerTowlIndicator").activeSelf());
     }},
    {"LowerTowelPlaced",
     1,
     false,
     "LowerTowel",
     {-4.45f, 2.41f, 0},
     "ShelfTowal",
     {-2.88f, -3.69f, 0},
     0,
     Cheer::None,
     true,
     false,
     kNone,
     kNone,
     0,
     {},
     [](BathroomTest& t) {
         EXPECT_EQ(t.field("LowerTowel").sprite->layer, "Default");
         EXPECT_FALSE(t.field("LowerTowlIndicator").activeSelf());
     }},
    {"ShelfTowalPlaced",
     1,
     false,
     "ShelfTowal",
     {-4.45f, 3.51f, 0},
     "BathCleaner",
     {-2.88f, -3.69f, 0},
     0,
     Cheer::WhenGone,
     true,
     false,
     kNone,
     kNone,
     0,
     {},
     [](BathroomTest& t) {
         EXPECT_EQ(t.field("ShelfTowal").sprite->layer, "Default");
         EXPECT_TRUE(t.field("LowerTowlIndicator").activeSelf());
     }},
    {"BathCleanerPlaced",
     1,
     false,
     "BathCleaner",
     {-6.05f, 2.6f, 0},
     "SeatCleaner",
     {-2.88f, -3.69f, 0},
     0,
     Cheer::None,
     true,
     false,
     kNone,
     kNone,
     0,
     {},
     [](BathroomTest& t) {
         EXPECT_EQ(t.field("BathCleaner").sprite->layer, "Default");
         EXPECT_TRUE(t.field("LowerTowlIndicator").activeSelf());
     }},
    {"SeatCleanerPlaced",
     1,
     false,
     "SeatCleaner",
     {-7.3f, 2.49f, 0},
     "Mate",
     {1.08f, -3.47f, 0},
     0,
     Cheer::WhenArrived,
     false,
     false,
     kNone,
     kNone,
     0,
     [](BathroomTest& t) { t.field("LowerTowlIndicator").setActive(true); },
     [](BathroomTest& t) {
         EXPECT_EQ(t.field("SeatCleaner").sprite->layer, "Default");
         EXPECT_FALSE(t.field("LowerTowlIndicator").activeSelf());
         EXPECT_TRUE(t.field("NextScene").activeSelf());
         EXPECT_EQ(t.traced("sound effect next_arrow"), 1);
     }},
};

void PrintTo(const TaskRow& row, std::ostream* os) {
    *os << row.handler;
}

class TaskChain : public BathroomTest, public ::testing::WithParamInterface<TaskRow> {};

TEST_P(TaskChain, RetiresCheersAndBringsTheNextInWhichOnlyThenComesAlive) {
    const TaskRow& row = GetParam();
    seconds(1); // the wiper's own arrival at the start is done
    GameObject& tool = obj(row.tool);
    tool.collider->enabled = true; // in the child's hand
    tool.sprite->layer = "DragLayer";
    if (row.before) row.before(*this);
    const int cheersBefore = cheers();

    report(row.handler, row.calls - 1);
    ASSERT_NE(tool.get("BathRoomDrag"), nullptr) << "the task ended early";
    report(row.handler);
    EXPECT_EQ(tool.get("BathRoomDrag"), nullptr);
    EXPECT_FALSE(tool.collider.has_value());
    EXPECT_EQ(traced(std::string("level retire ") + row.tool), 1);

    frames(30);
    EXPECT_TRUE(at(tool, row.out));
    EXPECT_EQ(cheers() - cheersBefore, row.cheer == Cheer::WhenGone ? 1 : 0);
    if (row.next) {
        GameObject& next = obj(row.next);
        seconds(row.delay + 0.25f);
        EXPECT_FALSE(live(next)) << "usable while still flying";
        frames(16);
        EXPECT_TRUE(at(next, row.in));
        EXPECT_EQ(traced(std::string("level bring-in ") + row.next), 1);
        EXPECT_EQ(next.collider->enabled, row.nextUsable);
        EXPECT_EQ(blinking(next), row.nextBlinks);
        EXPECT_EQ(cheers() - cheersBefore, row.cheer == Cheer::None ? 0 : 1);
    }
    for (GameObject* d : row.alive(*this))
        EXPECT_TRUE(d->collider->enabled) << d->name();
    const auto pulsing = row.pulsing(*this);
    std::vector<float> from;
    for (GameObject* d : pulsing)
        from.push_back(d->localScale.x);
    frames(27); // a pulse is all but at its peak
    for (std::size_t i = 0; i < pulsing.size(); ++i) {
        const float peak = row.pulse < 0 ? from[i] + 0.1f : row.pulse;
        EXPECT_NEAR(pulsing[i]->localScale.x, peak, 0.01f) << pulsing[i]->name();
    }
    if (row.after) row.after(*this);

    if (!row.counted) return;
    const auto tweensBefore = world.tweens().liveCount();
    report(row.handler);
    seconds(1);
    EXPECT_EQ(world.tweens().liveCount(), tweensBefore) << "a call after the last piece did something";
    EXPECT_EQ(cheers() - cheersBefore, 1);
}

INSTANTIATE_TEST_SUITE_P(Bathroom, TaskChain, ::testing::ValuesIn(kTasks),
                         [](const auto& info) { return std::string(info.param.handler); });

TEST_F(BathroomTest, TheWiperFliesInAndOnlyThenBlinksAndCanBeTaken) {
    GameObject& wiper = field("Wiper");
    frames(12);
    const Vec3 flying = wiper.position();
    tap(flying.x, flying.y);
    EXPECT_FALSE(live(wiper));
    EXPECT_FALSE(blinking(wiper));
    frames(16);
    EXPECT_TRUE(at(wiper, {5.62f, -1.64f, 0}));
    EXPECT_TRUE(live(wiper));
    EXPECT_TRUE(blinking(wiper));
    EXPECT_EQ(wiper.get<StandInDrag>()->presses, 0);
    tap(5.62f, -1.64f);
    EXPECT_EQ(wiper.get<StandInDrag>()->presses, 1);
}

TEST_F(BathroomTest, ARetiredToolCannotBeTakenOnItsWayOut) {
    seconds(1);
    report("WiperCleanComplete");
    frames(5);
    const Vec3 p = field("Wiper").position();
    tap(p.x, p.y);
    seconds(1);
    tap(4.67f, -1.64f); // the vacuum has arrived
    EXPECT_EQ(field("Vaccum").get<StandInDrag>()->presses, 1);
}

// ---- The close-up views and their germs --------------------------------------------------------

struct ViewRow {
    const char* name;
    const char* opener; // the task that offers the view
    int openerCalls;
    const char* target;
    const char* indicator;
    const char* view;
    const char* germs;
    const char* count;
    const char* nextTool;
    Vec3 nextIn;
};

const std::vector<ViewRow> kViews = {
    {"Seat",
     "ScretchRemoveComplete",
     3,
     "BathSeat",
     "BathSeatIndicator",
     "BGMiniGame",
     "BathSeatGerms",
     "BathGermCount",
     "BathClothClean",
     {5.2f, -2.5f, 0}},
    {"Tub",
     "BathBrushCleanComplete",
     1,
     "BathTub",
     "BathTubIndicator",
     "BathTubMiniGame",
     "BathTubGerms",
     "BathTubGermCount",
     "BathTubBrush",
     {-5.42f, -3.57f, 0}},
};

void PrintTo(const ViewRow& row, std::ostream* os) {
    *os << row.name;
}

class CloseUpView : public BathroomTest, public ::testing::WithParamInterface<ViewRow> {
  protected:
    GameObject& target() { return field(GetParam().target); }
    GameObject& view() { return field(GetParam().view); }
    GameObject& indicator() { return field(GetParam().indicator); }
    std::vector<ObjRef> germList() { return list(GetParam().germs); }
    GameObject& nextTool() { return field(GetParam().nextTool); }
    void offerTheView() {
        report(GetParam().opener, GetParam().openerCalls);
        seconds(0.6f);
    }
    void openTheView() {
        offerTheView();
        tap(kSeatOrTub().x, kSeatOrTub().y);
        ASSERT_TRUE(view().activeSelf());
    }
    Vec3 kSeatOrTub() { return std::string(GetParam().name) == "Seat" ? kSeatAt : kTubAt; }
    void tapGerm(std::size_t i) {
        const Vec3 p = germList()[i]->position();
        tap(p.x, p.y);
    }
};

TEST_P(CloseUpView, OpensOnlyWhileOfferedAndItsOpeningTapPopsNoGerm) {
    const Vec3 p = kSeatOrTub();
    tap(p.x, p.y); // too early
    EXPECT_FALSE(view().activeSelf());
    offerTheView();
    EXPECT_TRUE(indicator().activeSelf());
    tap(p.x, p.y); // germ 0 lies right under this tap, inside the view it opens
    EXPECT_TRUE(view().activeSelf());
    EXPECT_FALSE(indicator().activeSelf());
    EXPECT_FALSE(target().collider->enabled);
    EXPECT_EQ(counter(GetParam().count), 0);
    EXPECT_TRUE(live(*germList()[0]));
    EXPECT_EQ(traced("sound effect pop"), 0);
}

TEST_P(CloseUpView, EachGermPopsOnceAndTheLastOneBringsTheToolInOnce) {
    openTheView();
    const std::size_t n = germList().size();
    tapGerm(0);
    tapGerm(0); // its collider is off now: a second tap counts nothing
    EXPECT_EQ(counter(GetParam().count), 1);
    EXPECT_FALSE(germList()[0]->animation->enabled);
    // The rest in quick taps, well inside one shrink: each finishes its pop within 0.5 s of the
    // others, yet only the germ that completes the set leads on.
    for (std::size_t i = 1; i < n; ++i)
        tapGerm(i);
    EXPECT_EQ(counter(GetParam().count), static_cast<int>(n));
    EXPECT_EQ(traced("sound effect pop"), static_cast<int>(n));
    seconds(0.45f);
    EXPECT_FALSE(has(nextTool().id(), TweenProperty::Move)) << "the tool set off before the last pop ended";
    seconds(0.6f);
    EXPECT_TRUE(at(nextTool(), GetParam().nextIn));
    EXPECT_TRUE(nextTool().collider->enabled);
    const auto tweens = world.tweens().of(nextTool().id());
    EXPECT_EQ(std::count_if(tweens.begin(), tweens.end(),
                            [](const Tween* t) { return t->property() == TweenProperty::Color; }),
              1)
        << "one blink, so one follow-up";
    EXPECT_FALSE(has(nextTool().id(), TweenProperty::Move)) << "it came in once";
    for (const ObjRef& g : germList())
        EXPECT_NEAR(g->localScale.x, 0, 1e-4f);
}

TEST_P(CloseUpView, OnePressOverTwoGermsPopsBoth) {
    openTheView();
    germList()[1]->localPosition = germList()[2]->localPosition;
    tapGerm(2);
    EXPECT_EQ(counter(GetParam().count), 2);
}

TEST_P(CloseUpView, PressesTakenByTheSettingsPanelAreNoTaps) {
    offerTheView();
    GameObject& panel = world.create("SettingPanelPopup");
    panel.ui = UiElement{.size = {17.78f, 10}, .modal = true};
    const Vec3 p = kSeatOrTub();
    tap(p.x, p.y);
    EXPECT_FALSE(view().activeSelf());
    panel.setActive(false);
    tap(p.x, p.y);
    ASSERT_TRUE(view().activeSelf());
    panel.setActive(true);
    tapGerm(1);
    EXPECT_EQ(counter(GetParam().count), 0);
}

INSTANTIATE_TEST_SUITE_P(Bathroom, CloseUpView, ::testing::ValuesIn(kViews),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Leaving -----------------------------------------------------------------------------------

TEST_F(BathroomTest, TheArrowStopsEveryTweenAndAsksForTheSelectionScreen) {
    seconds(1); // the wiper blinks
    report("WiperCleanComplete");
    frames(10); // and is on its way out, still blinking
    ASSERT_GT(world.tweens().liveCount(), 0u);
    report("NextSceneLoading");
    EXPECT_EQ(world.tweens().liveCount(), 0u);
    EXPECT_EQ(Loading::SceneToLoad, 2);
    const int cheersBefore = cheers();
    seconds(1);
    EXPECT_EQ(cheers(), cheersBefore) << "a completion step ran after the request";
}

} // namespace
} // namespace sq::test
