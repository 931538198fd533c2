// bathroom_main.cpp: the bathroom, task by task, in the order the child meets it.
//
// Every task has the same shape: its last piece of dirt (or the item on its spot) retires the tool,
// and when the tool has left the room the child hears a cheer and the next tool flies in. Only when
// that tool has arrived does it blink and do it and its dirt come alive, so nothing can be picked
// up or cleaned while it flies.
#include "levels/bathroom/bathroom_main.h"

#include "core/sound_manager.h"
#include "engine/world.h"
#include "frontend/loading.h"

namespace sq {

namespace {

constexpr const char* kDragType = "BathRoomDrag";
constexpr float kTweenTime = 0.5f;
constexpr Color kBlinkGrey{0.5f, 0.5f, 0.5f, 1};
constexpr float kTowelDelay = 1; // the tub view closes and the room settles before the towel comes

// How many pieces each counted task has.
constexpr std::int32_t kVacuumDust = 9;
constexpr std::int32_t kClothDust = 5;
constexpr std::int32_t kStains = 5;
constexpr std::int32_t kStainSpots = 5;
constexpr std::int32_t kCobwebs = 2;
constexpr std::int32_t kScratches = 3;
constexpr std::int32_t kSeatGerms = 5;
constexpr std::int32_t kTubGerms = 6;

// Where the tools work and where they leave to.
constexpr Vec3 kWiperIn{5.62f, -1.64f, 0}, kWiperOut{12.93f, -1.64f, 0};
constexpr Vec3 kVacuumIn{4.67f, -1.64f, 0}, kVacuumOut{16.53f, -0.56f, 0};
constexpr Vec3 kClothIn{-4.36f, -3.14f, 0}, kClothOut{-13.37f, -1.28f, 0};
constexpr Vec3 kSprayerIn{5.65f, -3.45f, 0}, kSprayerOut{14.06f, 2.08f, 0};
constexpr Vec3 kSecondClothIn{-4.36f, -3.14f, 0}, kSecondClothOut{-15.47f, -0.98f, 0};
constexpr Vec3 kBrushIn{-5.18f, -3.23f, 0}, kBrushOut{-14.17f, 1.7f, 0};
constexpr Vec3 kRollerIn{-4.97f, -3.31f, 0}, kRollerOut{-15.87f, 2.17f, 0};
constexpr Vec3 kSeatClothIn{5.2f, -2.5f, 0}, kSeatClothOut{17, 3.2f, 0};
constexpr Vec3 kSeatSprayerIn{-5.1f, -2.8f, 0}, kSeatSprayerOut{-18.89f, 1.15f, 0};
constexpr Vec3 kSeatBrushIn{5.21f, -2, 0}, kSeatBrushOut{20.42f, 0.48f, 0};
constexpr Vec3 kTubBrushIn{-5.42f, -3.57f, 0}, kTubBrushOut{-17.98f, -0.64f, 0};
// The four items wait on the floor by the shelf, one after the other, and go onto their spots.
constexpr Vec3 kItemWait{-2.88f, -3.69f, 0};
constexpr Vec3 kLowerTowelSpot{-5, 2.06f, 0};
constexpr Vec3 kShelfTowelSpot{-4.957f, 2.27f, 0};
constexpr Vec3 kBathCleanerSpot{-5.912f, 2.33f, 0};
constexpr Vec3 kSeatCleanerSpot{-6.39f, 2.249f, 0};
constexpr Vec3 kMateIn{1.08f, -3.47f, 0};

// Pulse sizes of the dirt that waits for its tool.
constexpr float kVacuumDustPulse = 1.1f;
constexpr float kClothDustPulseGrowth = 0.1f;
constexpr float kStainPulse = 1.1f;
constexpr float kStainSpotPulse = 0.95f;
constexpr float kSeatStainPulse = 0.9f;
constexpr float kTubStainPulse = 0.98f;

bool hits(const ObjRef& target, const Vec3& p) {
    const GameObject* o = target.get();
    return o && tapHits(*o, p.x, p.y);
}

void setCollider(GameObject& o, bool enabled) {
    if (o.collider) o.collider->enabled = enabled;
}

} // namespace

void BathRoomMain::describe(ComponentInfo<BathRoomMain>& c) {
    c.field("Wiper", &BathRoomMain::Wiper)
        .field("Vaccum", &BathRoomMain::Vaccum)
        .field("ClothCleaner", &BathRoomMain::ClothCleaner)
        .field("ClothCleaner1", &BathRoomMain::ClothCleaner1)
        .field("Sprayer", &BathRoomMain::Sprayer)
        .field("Brush", &BathRoomMain::Brush)
        .field("Roller", &BathRoomMain::Roller)
        .field("LowerTowel", &BathRoomMain::LowerTowel)
        .field("ShelfTowal", &BathRoomMain::ShelfTowal)
        .field("SeatCleaner", &BathRoomMain::SeatCleaner)
        .field("BathCleaner", &BathRoomMain::BathCleaner)
        .field("LowerTowel1", &BathRoomMain::LowerTowel1)
        .field("ShelfTowal1", &BathRoomMain::ShelfTowal1)
        .field("SeatCleaner1", &BathRoomMain::SeatCleaner1)
        .field("BathCleaner1", &BathRoomMain::BathCleaner1)
        .field("BathSprayer", &BathRoomMain::BathSprayer)
        .field("BathDust", &BathRoomMain::BathDust)
        .field("BathBrush", &BathRoomMain::BathBrush)
        .field("BathClothClean", &BathRoomMain::BathClothClean)
        .field("BathTubBrush", &BathRoomMain::BathTubBrush)
        .field("VeccumeCount", &BathRoomMain::VeccumeCount)
        .field("ClothDustCount", &BathRoomMain::ClothDustCount)
        .field("StainCounter", &BathRoomMain::StainCounter)
        .field("Cloth1DustCount", &BathRoomMain::Cloth1DustCount)
        .field("SpiderCount", &BathRoomMain::SpiderCount)
        .field("ScretchCount", &BathRoomMain::ScretchCount)
        .field("BathGermCount", &BathRoomMain::BathGermCount)
        .field("BathTubGermCount", &BathRoomMain::BathTubGermCount)
        .field("VeccumeDustRemove", &BathRoomMain::VeccumeDustRemove)
        .field("ClothDust", &BathRoomMain::ClothDust)
        .field("SprayerDust", &BathRoomMain::SprayerDust)
        .field("SpiderDust", &BathRoomMain::SpiderDust)
        .field("SpiderIndicator", &BathRoomMain::SpiderIndicator)
        .field("ScrachDust", &BathRoomMain::ScrachDust)
        .field("ScrachIndicator", &BathRoomMain::ScrachIndicator)
        .field("BathSeatGerms", &BathRoomMain::BathSeatGerms)
        .field("BathTubGerms", &BathRoomMain::BathTubGerms)
        .field("BathStainGerms", &BathRoomMain::BathStainGerms)
        .field("BathSeat", &BathRoomMain::BathSeat)
        .field("BathSeatIndicator", &BathRoomMain::BathSeatIndicator)
        .field("BGMiniGame", &BathRoomMain::BGMiniGame)
        .field("BathPinkLayer", &BathRoomMain::BathPinkLayer)
        .field("BathStain", &BathRoomMain::BathStain)
        .field("BathTubMiniGame", &BathRoomMain::BathTubMiniGame)
        .field("BathTubIndicator", &BathRoomMain::BathTubIndicator)
        .field("BathTub", &BathRoomMain::BathTub)
        .field("LowerTowlIndicator", &BathRoomMain::LowerTowlIndicator)
        .field("NextScene", &BathRoomMain::NextScene)
        .field("Particles", &BathRoomMain::Particles)
        .field("BathParticles", &BathRoomMain::BathParticles)
        .field("Mate", &BathRoomMain::Mate)
        .clip("VaccumSound", &BathRoomMain::VaccumSound)
        .clip("CleaningSound", &BathRoomMain::CleaningSound)
        .clip("MoppingSound", &BathRoomMain::MoppingSound)
        .clip("SpraySound", &BathRoomMain::SpraySound)
        .clip("DustCleanSound", &BathRoomMain::DustCleanSound)
        .clip("NextArrowSound", &BathRoomMain::NextArrowSound)
        .clip("GermSound", &BathRoomMain::GermSound)
        .op("WiperCleanComplete", &BathRoomMain::WiperCleanComplete)
        .op("VeccumCleanComplete", &BathRoomMain::VeccumCleanComplete)
        .op("ClothCleanComplete", &BathRoomMain::ClothCleanComplete)
        .op("SprayerCleanComplete", &BathRoomMain::SprayerCleanComplete)
        .op("ClothCleaner1CleanComplete", &BathRoomMain::ClothCleaner1CleanComplete)
        .op("BrushCleanComplete", &BathRoomMain::BrushCleanComplete)
        .op("ScretchRemoveComplete", &BathRoomMain::ScretchRemoveComplete)
        .op("LowerTowelPlaced", &BathRoomMain::LowerTowelPlaced)
        .op("ShelfTowalPlaced", &BathRoomMain::ShelfTowalPlaced)
        .op("BathCleanerPlaced", &BathRoomMain::BathCleanerPlaced)
        .op("SeatCleanerPlaced", &BathRoomMain::SeatCleanerPlaced)
        .op("BathClothCleanComplete", &BathRoomMain::BathClothCleanComplete)
        .op("BathSprayerCleanComplete", &BathRoomMain::BathSprayerCleanComplete)
        .op("BathBrushCleanComplete", &BathRoomMain::BathBrushCleanComplete)
        .op("BathTubBrushCleanComplete", &BathRoomMain::BathTubBrushCleanComplete)
        .op("NextBtn", &BathRoomMain::NextBtn)
        .op("NextSceneLoading", &BathRoomMain::NextSceneLoading);
}

// ---- The level, from the wiper to the arrow ----------------------------------------------------

void BathRoomMain::start() {
    bringIn(Wiper, kWiperIn, [this] {
        blink(Wiper);
        setCollider(*Wiper, true);
    });
}

void BathRoomMain::WiperCleanComplete() {
    retire(Wiper, kWiperOut, [this] {
        cheer();
        bringIn(Vaccum, kVacuumIn, [this] { vacuumReady(); });
    });
}

void BathRoomMain::vacuumReady() {
    blink(Vaccum);
    setCollider(*Vaccum, true);
    for (const ObjRef& dust : VeccumeDustRemove) {
        setCollider(*dust, true);
        pulse(dust, kVacuumDustPulse);
    }
}

void BathRoomMain::VeccumCleanComplete() {
    if (++VeccumeCount != kVacuumDust) return;
    retire(Vaccum, kVacuumOut, [this] {
        cheer();
        bringIn(ClothCleaner, kClothIn, [this] { clothReady(); });
    });
}

void BathRoomMain::clothReady() {
    blink(ClothCleaner);
    setCollider(*ClothCleaner, true);
    for (const ObjRef& dust : ClothDust) {
        setCollider(*dust, true);
        pulse(dust, dust->localScale.x + kClothDustPulseGrowth);
    }
}

void BathRoomMain::ClothCleanComplete() {
    if (++ClothDustCount != kClothDust) return;
    retire(ClothCleaner, kClothOut, [this] {
        cheer();
        bringIn(Sprayer, kSprayerIn, [this] { sprayerReady(); });
    });
}

void BathRoomMain::sprayerReady() {
    blink(Sprayer);
    setCollider(*Sprayer, true);
    for (const ObjRef& stain : SprayerDust) {
        setCollider(*stain, true);
        pulse(stain, kStainPulse);
    }
}

void BathRoomMain::SprayerCleanComplete() {
    if (++StainCounter != kStains) return;
    stopLoop(); // the sprayer is still in the child's hand: its release will never come
    retire(Sprayer, kSprayerOut, [this] {
        show(Particles, false);
        cheer();
        bringIn(ClothCleaner1, kSecondClothIn, [this] { secondClothReady(); });
    });
}

void BathRoomMain::secondClothReady() {
    blink(ClothCleaner1);
    setCollider(*ClothCleaner1, true);
    for (const ObjRef& stain : SprayerDust)
        if (GameObject* spot = stain->child(0)) {
            pulse(ObjRef(spot), kStainSpotPulse);
            setCollider(*spot, true);
        }
}

void BathRoomMain::ClothCleaner1CleanComplete() {
    if (++Cloth1DustCount != kStainSpots) return;
    retire(ClothCleaner1, kSecondClothOut, [this] {
        cheer();
        bringIn(Brush, kBrushIn, [this] { brushReady(); });
    });
}

void BathRoomMain::brushReady() {
    blink(Brush);
    setCollider(*Brush, true);
    for (const ObjRef& web : SpiderDust)
        setCollider(*web, true);
}

void BathRoomMain::BrushCleanComplete() {
    if (++SpiderCount != kCobwebs) return;
    for (const ObjRef& hint : SpiderIndicator)
        show(hint, false); // the brush leaves still held
    retire(Brush, kBrushOut, [this] {
        cheer();
        bringIn(Roller, kRollerIn, [this] { rollerReady(); });
    });
}

void BathRoomMain::rollerReady() {
    blink(Roller);
    setCollider(*Roller, true);
    for (const ObjRef& scratch : ScrachDust)
        setCollider(*scratch, true);
}

void BathRoomMain::ScretchRemoveComplete() {
    if (++ScretchCount != kScratches) return;
    for (const ObjRef& hint : ScrachIndicator)
        show(hint, false); // the roller leaves still held
    retire(Roller, kRollerOut, [this] {
        cheer();
        setCollider(*BathSeat, true);
        show(BathSeatIndicator, true);
    });
}

// The seat view: germs to tap away, then a cloth, a sprayer and a brush.

void BathRoomMain::openSeatView() {
    note("open " + BGMiniGame->name());
    setCollider(*BathSeat, false);
    show(BathSeatIndicator, false);
    show(BGMiniGame, true);
}

void BathRoomMain::seatGermsGone() {
    bringIn(BathClothClean, kSeatClothIn, [this] { seatClothReady(); });
}

void BathRoomMain::seatClothReady() {
    blink(BathClothClean);
    setCollider(*BathClothClean, true);
    setCollider(*BathDust, true);
}

void BathRoomMain::BathClothCleanComplete() {
    retire(BathClothClean, kSeatClothOut, [this] {
        cheer();
        bringIn(BathSprayer, kSeatSprayerIn, [this] { seatSprayerReady(); });
    });
}

void BathRoomMain::seatSprayerReady() {
    blink(BathSprayer);
    pulse(BathStain, kSeatStainPulse);
    setCollider(*BathSprayer, true);
    setCollider(*BathPinkLayer, true);
}

void BathRoomMain::BathSprayerCleanComplete() {
    stopLoop(); // still held, like the first sprayer
    retire(BathSprayer, kSeatSprayerOut, [this] {
        show(BathParticles, false);
        cheer();
        bringIn(BathBrush, kSeatBrushIn, [this] { seatBrushReady(); });
    });
}

void BathRoomMain::seatBrushReady() {
    blink(BathBrush);
    setCollider(*BathBrush, true);
    setCollider(*BathStain, true);
}

void BathRoomMain::BathBrushCleanComplete() {
    retire(BathBrush, kSeatBrushOut, [this] {
        cheer();
        show(BGMiniGame, false);
        show(BathTubIndicator, true);
        setCollider(*BathTub, true);
    });
}

// The tub view: germs to tap away, then the tub brush.

void BathRoomMain::openTubView() {
    note("open " + BathTubMiniGame->name());
    setCollider(*BathTub, false);
    show(BathTubIndicator, false);
    show(BathTubMiniGame, true);
}

void BathRoomMain::tubGermsGone() {
    bringIn(BathTubBrush, kTubBrushIn, [this] { tubBrushReady(); });
}

void BathRoomMain::tubBrushReady() {
    blink(BathTubBrush);
    setCollider(*BathTubBrush, true);
    for (const ObjRef& stain : BathStainGerms) {
        setCollider(*stain, true);
        pulse(stain, kTubStainPulse);
    }
}

void BathRoomMain::BathTubBrushCleanComplete() {
    retire(BathTubBrush, kTubBrushOut, [this] {
        cheer();
        show(BathTubMiniGame, false);
        bringIn(
            LowerTowel, kItemWait,
            [this] {
                show(LowerTowlIndicator, true);
                setCollider(*LowerTowel, true);
            },
            kTowelDelay);
    });
}

// Tidying up: four items onto the shelf, one after the other. They do not blink.

void BathRoomMain::LowerTowelPlaced() {
    retire(LowerTowel, kLowerTowelSpot, [this] {
        ChangeMySortingLayer("Default", *LowerTowel);
        bringIn(ShelfTowal, kItemWait, [this] { setCollider(*ShelfTowal, true); });
    });
}

void BathRoomMain::ShelfTowalPlaced() {
    show(LowerTowlIndicator, true);
    retire(ShelfTowal, kShelfTowelSpot, [this] {
        ChangeMySortingLayer("Default", *ShelfTowal);
        cheer();
        bringIn(BathCleaner, kItemWait, [this] { setCollider(*BathCleaner, true); });
    });
}

void BathRoomMain::BathCleanerPlaced() {
    show(LowerTowlIndicator, true);
    retire(BathCleaner, kBathCleanerSpot, [this] {
        ChangeMySortingLayer("Default", *BathCleaner);
        bringIn(SeatCleaner, kItemWait, [this] { setCollider(*SeatCleaner, true); });
    });
}

void BathRoomMain::SeatCleanerPlaced() {
    show(LowerTowlIndicator, false);
    retire(SeatCleaner, kSeatCleanerSpot, [this] {
        ChangeMySortingLayer("Default", *SeatCleaner);
        bringIn(Mate, kMateIn, [this] {
            cheer();
            NextBtn();
        });
    });
}

void BathRoomMain::NextBtn() {
    note("next-arrow");
    playEffect(NextArrowSound);
    show(NextScene, true);
}

void BathRoomMain::NextSceneLoading() {
    world().tweens().killAll(); // no completion step may run after the request
    Loading::LoadingScene(world(), 2);
}

// ---- Taps ----------------------------------------------------------------------------------------

void BathRoomMain::update(float /*dt*/) {
    const Input& input = world().input();
    if (!input.pointerWentDown()) return; // a press the settings panel took is not a tap
    const Vec3 p = input.pointerWorld();
    // Germs first: the tap that opens a view must not also pop the germs it has just shown.
    tapGerms(BathSeatGerms, BathGermCount, kSeatGerms, p, &BathRoomMain::seatGermsGone);
    if (hits(BathSeat, p)) openSeatView();
    tapGerms(BathTubGerms, BathTubGermCount, kTubGerms, p, &BathRoomMain::tubGermsGone);
    if (hits(BathTub, p)) openTubView();
}

void BathRoomMain::tapGerms(const std::vector<ObjRef>& germs, std::int32_t& count, std::int32_t threshold,
                            const Vec3& at, void (BathRoomMain::*followUp)()) {
    for (const ObjRef& germ : germs) {
        if (!hits(germ, at)) continue;
        // Only the germ that completes the set leads on, once its own pop has finished.
        const bool last = ++count == threshold;
        popGerm(*germ, last, followUp);
    }
}

void BathRoomMain::popGerm(GameObject& germ, bool last, void (BathRoomMain::*followUp)()) {
    playEffect(GermSound);
    if (germ.animation) germ.animation->enabled = false;
    setCollider(germ, false); // a germ counts once
    Tween& shrink = world().tweens().scale(germ, 0, kTweenTime);
    if (last) shrink.onComplete(guarded([this, followUp] { (this->*followUp)(); }));
}

// ---- Vocabulary ----------------------------------------------------------------------------------

void BathRoomMain::retire(const ObjRef& tool, const Vec3& to, Step then) {
    GameObject& t = *tool;
    note("retire " + t.name());
    if (Component* drag = t.get(kDragType)) world().destroy(*drag);
    world().removeCollider(t); // it neither comes off the finger again nor touches dirt
    world().tweens().move(t, to, kTweenTime).onComplete(guarded(std::move(then)));
}

void BathRoomMain::bringIn(const ObjRef& tool, const Vec3& to, Step then, float delay) {
    GameObject& t = *tool;
    world()
        .tweens()
        .move(t, to, kTweenTime)
        .setDelay(delay)
        .onStart(guarded([this, name = t.name()] { note("bring-in " + name); }))
        .onComplete(guarded(std::move(then)));
}

// The trace tells which step of the level ran last, for tests and for finding where a run stalled.
void BathRoomMain::note(const std::string& step) {
    world().trace().event("level", step);
}

void BathRoomMain::blink(const ObjRef& tool) {
    world().tweens().color(*tool, kBlinkGrey, kTweenTime).setLoops(-1, LoopType::Restart);
}

void BathRoomMain::pulse(const ObjRef& dirt, float scale) {
    world().tweens().scale(*dirt, scale, kTweenTime).setLoops(-1, LoopType::Restart);
}

void BathRoomMain::cheer() const {
    if (SoundManager* s = SoundManager::instance) s->PlayCherUp();
}

void BathRoomMain::stopLoop() const {
    if (SoundManager* s = SoundManager::instance) s->StopLoop();
}

void BathRoomMain::playEffect(const std::string& clip) const {
    if (SoundManager* s = SoundManager::instance) s->PlayEffect(clip);
}

void BathRoomMain::show(const ObjRef& o, bool shown) {
    o->setActive(shown);
}

void BathRoomMain::ChangeMySortingLayer(const std::string& layer, GameObject& o) {
    if (o.sprite) o.sprite->layer = layer;
    for (GameObject* child : o.children())
        if (child->activeSelf()) ChangeMySortingLayer(layer, *child);
}

// Steps run from tweens of other objects; they do nothing once the director itself is gone.
BathRoomMain::Step BathRoomMain::guarded(Step step) const {
    return [self = ObjRef(&gameObject()), me = this, step = std::move(step)] {
        const GameObject* o = self.get();
        if (o && o->get(kTypeName) == me) step();
    };
}

} // namespace sq
