// grown_ups_check.cpp: drawing the question, laying out the keypad, judging the keys.
#include "core/grown_ups_check.h"

#include "core/sound_manager.h"
#include "engine/random_draws.h"
#include "engine/texts.h"
#include "engine/world.h"

#include <algorithm>
#include <numeric>

namespace sq {

namespace {
// The only words of the check made at run time; the panel's other texts are in its scene.
// English here, translated where the question is made.
constexpr std::array<const char*, GrownUpsCheck::kKeys> kNumberWords = {
    trLater("zero"), trLater("one"), trLater("two"),   trLater("three"), trLater("four"),
    trLater("five"), trLater("six"), trLater("seven"), trLater("eight"), trLater("nine")};
// Translators: what stands between the number words of the grown-ups' check ("seven, two, five").
constexpr const char* kWordSeparator = trLater(", ");

void click() {
    SoundManager::Click();
}
} // namespace

void GrownUpsCheck::describe(ComponentInfo<GrownUpsCheck>& c) {
    c.field("Panel", &GrownUpsCheck::Panel)
        .field("Question", &GrownUpsCheck::Question)
        .field("Keys", &GrownUpsCheck::Keys)
        .field("Slots", &GrownUpsCheck::Slots)
        .field("SlotEmpty", &GrownUpsCheck::SlotEmpty)
        .field("SlotFull", &GrownUpsCheck::SlotFull)
        .op("Key", &GrownUpsCheck::Key, "Keys")
        .op("Cancel", &GrownUpsCheck::Cancel);
}

const char* GrownUpsCheck::numberWord(int digit) {
    return digit >= 0 && digit < kKeys ? kNumberWords[static_cast<std::size_t>(digit)] : "";
}

GrownUpsCheck* GrownUpsCheck::in(World& world) {
    GrownUpsCheck* found = nullptr;
    world.forEachObject([&](GameObject& o) {
        if (!found) found = o.get<GrownUpsCheck>();
    });
    return found;
}

std::string GrownUpsCheck::validate() const {
    if (Keys.size() != kKeys) return "Keys needs the ten keys of the digits 0 to 9, in order";
    if (Slots.size() != kDigits) return "Slots needs one dot for each of the three digits";
    return {};
}

void GrownUpsCheck::awake() {
    spots_.clear();
    for (const ObjRef& key : Keys)
        spots_.push_back(key->localPosition);
    if (Panel) Panel->setActive(false);
}

bool GrownUpsCheck::showing() const {
    return Panel && Panel->activeInHierarchy();
}

void GrownUpsCheck::ask(const Component& asker, std::function<void()> pass) {
    asker_ = ComponentWatch(asker);
    pass_ = std::move(pass);
    Panel->setActive(true);
    // Over everything: the panel it was asked from, the banner, a full-screen ad.
    for (GameObject* o = &*Panel; o; o = o->parent())
        world().bringToFront(*o);
    newQuestion();
}

void GrownUpsCheck::newQuestion() {
    std::mt19937& rng = world().random();
    std::string words, digits;
    for (int& d : question_) {
        d = static_cast<int>(randomIndex(rng, kKeys));
        if (!words.empty()) words += tr(kWordSeparator);
        words += tr(numberWord(d));
        digits += static_cast<char>('0' + d);
    }
    if (Question && Question->text) Question->text->text = words;
    // A new order of the keys each time, so a hand that learnt where the right keys were (or a
    // child copying one) finds them gone.
    std::vector<std::size_t> order(spots_.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    for (std::size_t i = order.size(); i > 1; --i)
        std::swap(order[i - 1], order[randomIndex(rng, i)]);
    for (std::size_t k = 0; k < Keys.size() && k < order.size(); ++k)
        Keys[k]->localPosition = spots_[order[k]];
    answered_ = 0;
    showSlots();
    world().trace().event("gate", "ask " + digits);
    world().trace().event("gate", "keys " + keypadOrder());
}

std::string GrownUpsCheck::keypadOrder() const {
    std::vector<std::pair<Vec3, int>> placed;
    for (std::size_t d = 0; d < Keys.size(); ++d)
        placed.emplace_back(Keys[d]->localPosition, static_cast<int>(d));
    std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) {
        return a.first.y != b.first.y ? a.first.y > b.first.y : a.first.x < b.first.x;
    });
    std::string out;
    for (const auto& [at, digit] : placed)
        out += static_cast<char>('0' + digit);
    return out;
}

void GrownUpsCheck::showSlots() const {
    for (std::size_t i = 0; i < Slots.size(); ++i)
        if (Slots[i]->sprite)
            Slots[i]->sprite->image = static_cast<int>(i) < answered_ ? SlotFull : SlotEmpty;
}

void GrownUpsCheck::Key(int digit) {
    if (!showing()) return;
    click();
    if (digit != question_[static_cast<std::size_t>(answered_)]) {
        world().trace().event("gate", "fail");
        newQuestion();
        return;
    }
    ++answered_;
    showSlots();
    if (answered_ < kDigits) return;
    world().trace().event("gate", "pass");
    const ComponentWatch asker = asker_;
    const std::function<void()> pass = std::exchange(pass_, {});
    close();
    if (asker.alive() && pass) pass();
}

void GrownUpsCheck::Cancel() {
    if (!showing()) return;
    click();
    world().trace().event("gate", "cancel");
    pass_ = {};
    close();
}

void GrownUpsCheck::close() {
    asker_ = {};
    answered_ = 0;
    Panel->setActive(false);
}

} // namespace sq
