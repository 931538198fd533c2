// dressup_main.cpp: the wardrobe. A tab shows its grid; an item dresses the character, clicks,
// and marks its kind as chosen; whenever all four kinds are chosen the arrow shows and sounds,
// after every later pick too, so a child who keeps changing clothes hears it again.
#include "levels/dressup/dressup_main.h"

#include "core/sound_manager.h"
#include "engine/world.h"
#include "interaction/celebration.h"
#include "interaction/tap_target.h"

namespace sq {

namespace {

// The item at `index`, or nullptr when the index lies outside the list.
template <class T> const T* at(const std::vector<T>& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    return &list[static_cast<std::size_t>(index)];
}

void setShown(const ObjRef& o, bool shown) {
    if (GameObject* g = o.get()) g->setActive(shown);
}

// Kinds in the order of the grids: what each item operation dresses.
enum Kind : int { Trousers, Shirts, Shoes, Glasses };

void stopWaitingForTaps(GameObject& o) {
    if (auto* t = o.get<TapTarget>()) t->enabled = false;
    for (GameObject* c : o.children())
        stopWaitingForTaps(*c);
}

} // namespace

void DressUpMain::describe(ComponentInfo<DressUpMain>& c) {
    c.field("InsertGrid", &DressUpMain::InsertGrid)
        .field("PentArray", &DressUpMain::PentArray)
        .field("ShoesArray", &DressUpMain::ShoesArray)
        .field("GlassArray", &DressUpMain::GlassArray)
        .field("ShirtArray", &DressUpMain::ShirtArray)
        .field("Pent", &DressUpMain::Pent)
        .field("Shirt", &DressUpMain::Shirt)
        .field("RightShoes", &DressUpMain::RightShoes)
        .field("LeftShoes", &DressUpMain::LeftShoes)
        .field("Glass", &DressUpMain::Glass)
        .field("CharacterPent", &DressUpMain::CharacterPent)
        .field("CharacterShirt", &DressUpMain::CharacterShirt)
        .field("CharacterShoes", &DressUpMain::CharacterShoes)
        .field("hasShirt", &DressUpMain::hasShirt)
        .field("hasPent", &DressUpMain::hasPent)
        .field("hasGlasses", &DressUpMain::hasGlasses)
        .field("hasShoes", &DressUpMain::hasShoes)
        .op("ChangingGrid", &DressUpMain::ChangingGrid, "InsertGrid")
        .op("PantChangeGrid", &DressUpMain::PantChangeGrid, "PentArray")
        .op("ShirtChangeGrid", &DressUpMain::ShirtChangeGrid, "ShirtArray")
        .op("ShoesChangeGrid", &DressUpMain::ShoesChangeGrid, "ShoesArray")
        .op("GlassesChangeGrid", &DressUpMain::GlassesChangeGrid, "GlassArray");
    describeRoom(c, kNoTasks);
}

const TaskTable DressUpMain::kNoTasks{.director = DressUpMain::kTypeName};

std::string DressUpMain::roomProblems() const {
    const auto needsSprite = [](const char* name, const ObjRef& o) -> std::string {
        if (!o) return std::string(name) + " is not set";
        if (!o->sprite) return std::string(name) + " has no sprite to dress";
        return {};
    };
    for (const auto& [name, ref] : {std::pair{"Pent", &Pent}, {"RightShoes", &RightShoes}, {"Glass", &Glass}})
        if (std::string why = needsSprite(name, *ref); !why.empty()) return why;
    return {};
}

// ---- Tabs ----------------------------------------------------------------------------------------

void DressUpMain::ChangingGrid(int obj) {
    const ObjRef* grid = at(InsertGrid, obj);
    if (!grid) return;
    if (SoundManager* s = SoundManager::current()) s->PlayEffect(s->softClick);
    for (const ObjRef& g : InsertGrid)
        setShown(g, false);
    setShown(*grid, true);
}

// ---- The four kinds of clothes -------------------------------------------------------------------

void DressUpMain::PantChangeGrid(int obj) {
    if (pick(PentArray, obj, Pent, CharacterPent, hasPent)) kindChosen(Trousers);
}

void DressUpMain::ShirtChangeGrid(int obj) {
    const ObjRef* shirt = at(ShirtArray, obj);
    if (!shirt) return;
    click();
    for (const ObjRef& s : ShirtArray)
        setShown(s, false);
    setShown(*shirt, true);
    setShown(CharacterShirt, false);
    hasShirt = true;
    kindChosen(Shirts);
    checkDressed();
}

void DressUpMain::ShoesChangeGrid(int obj) {
    if (pick(ShoesArray, obj, RightShoes, CharacterShoes, hasShoes)) kindChosen(Shoes);
}

void DressUpMain::GlassesChangeGrid(int obj) {
    // The character has no glasses of its own.
    if (pick(GlassArray, obj, Glass, ObjRef{}, hasGlasses)) kindChosen(Glasses);
}

// Trousers, shoes and glasses: the worn garment takes the chosen art, the character's own comes off.
bool DressUpMain::pick(const std::vector<std::string>& choices, int obj, const ObjRef& worn,
                       const ObjRef& own, bool& chosen) {
    const std::string* art = at(choices, obj);
    if (!art) return false;
    click();
    dressIn(worn, *art);
    setShown(own, false);
    chosen = true;
    checkDressed();
    return true;
}

// A kind once chosen is done for the helpers: its tab and items no longer wait for a tap, so the
// hint hand and the built-in player go on to the next kind not yet chosen.
void DressUpMain::kindChosen(int kind) const {
    const ObjRef* grid = at(InsertGrid, kind);
    if (GameObject* group = grid && grid->get() ? (*grid)->parent() : nullptr) stopWaitingForTaps(*group);
}

// The first time all four kinds are chosen the room cheers and celebrates, then shows the arrow;
// after that, not latched: every pick shows the arrow and sounds it again. A pick while the party
// is still on (a child taps on through the confetti) leaves the arrow to the party's end, so the
// arrow neither cuts the party short nor sounds twice.
void DressUpMain::checkDressed() {
    if (!(hasPent && hasShirt && hasShoes && hasGlasses)) return;
    if (celebrated_) {
        if (!partying_) NextBtn();
        return;
    }
    celebrated_ = true;
    partying_ = true;
    playCheer();
    celebrate(*this, [this] {
        partying_ = false;
        NextBtn();
    });
}

// ---- Helpers -------------------------------------------------------------------------------------

// White at full strength, whatever tint or fade the scene gave the garment before the first pick.
void DressUpMain::dressIn(const ObjRef& worn, const std::string& art) const {
    GameObject* g = worn.get();
    if (!g || !g->sprite) return;
    g->sprite->color = Color{1, 1, 1, 1};
    g->sprite->image = art;
}

void DressUpMain::click() const {
    SoundManager::Click();
}

} // namespace sq
