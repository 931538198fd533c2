// privacy_choices.cpp: the stored consent shown and changed.
#include "ads/privacy_choices.h"

#include "ads/mob_ads_network.h"
#include "core/pref_keys.h"
#include "core/sound_manager.h"
#include "engine/texts.h"
#include "engine/world.h"

namespace sq {

namespace {
// What the panel says about the stored answer; the only texts of the panel made at run time.
// English here, translated where they are shown.
constexpr const char* kAnswerAccepted = trLater("Your answer: ads may be chosen to suit you.");
constexpr const char* kAnswerDeclined = trLater("Your answer: ads are not personalised.");
constexpr const char* kAnswerNone = trLater("Not answered yet: ads are not personalised.");

void click() {
    SoundManager::Click();
}
} // namespace

void PrivacyChoices::describe(ComponentInfo<PrivacyChoices>& c) {
    c.field("Panel", &PrivacyChoices::Panel)
        .field("Answer", &PrivacyChoices::Answer)
        .op("Open", &PrivacyChoices::Open)
        .op("Accept", &PrivacyChoices::Accept)
        .op("Decline", &PrivacyChoices::Decline)
        .op("Close", &PrivacyChoices::Close);
}

const char* PrivacyChoices::answerText(const World& world) {
    const Prefs& prefs = world.prefs();
    if (!prefs.hasKey(pref::kConsentSet)) return kAnswerNone;
    return prefs.getInt(pref::kConsentSet) == 1 ? kAnswerAccepted : kAnswerDeclined;
}

void PrivacyChoices::showAnswer() const {
    if (Answer && Answer->text) Answer->text->text = tr(answerText(world()));
}

void PrivacyChoices::Open() {
    click();
    showAnswer();
    Panel->setActive(true);
    for (GameObject* o = &*Panel; o; o = o->parent())
        world().bringToFront(*o);
}

void PrivacyChoices::Accept() {
    answer(1);
}

void PrivacyChoices::Decline() {
    answer(0);
}

void PrivacyChoices::answer(int consent) {
    click();
    world().prefs().setInt(pref::kConsentSet, consent);
    world().trace().event("consent", std::to_string(consent));
    showAnswer();
    // The mediated network hears it now; the next request asks accordingly by itself.
    if (MobAdsNetwork::instance) MobAdsNetwork::instance->UpdateConsentFlag();
}

void PrivacyChoices::Close() {
    click();
    Panel->setActive(false);
}

} // namespace sq
