// The grown-ups' check before everything a grown-up decides: a tap brings up three number words
// over a shuffled keypad; only the right three keys let the button act, once; a wrong key asks
// anew, the cross cancels, and nothing acts meanwhile. And the presses a panel or a scene change
// cuts short, and the back key under the grown-ups' panels.
#include "core/grown_ups_check.h"
#include "front_end_fixture.h"

#include <set>

namespace sq::test {
namespace {

class CheckTest : public FrontEndTest {
  protected:
    CheckTest() : FrontEndTest(std::make_unique<HouseAds>(HouseAdsMode::House, gameArt())) {}

    // The menu as a grown-up left it, with the house banner up.
    void openMenu() {
        answerGrownUpsQuestions(prefs);
        open("MainMenu");
        frames(60);
        ASSERT_NE(world.findByName("HouseBanner"), nullptr);
    }
    [[nodiscard]] GrownUpsCheck& check() { return *at("GrownUpsCheck").get<GrownUpsCheck>(); }
    [[nodiscard]] bool asking() { return check().showing(); }
    [[nodiscard]] int links(const std::string& url) {
        return static_cast<int>(std::count(platform.links.begin(), platform.links.end(), url));
    }
    // A key that is not the next right one.
    [[nodiscard]] int wrongKey() { return (check().question()[0] + 1) % GrownUpsCheck::kKeys; }
    void tapKey(int digit) { tap("GrownUpsCheck/Panel/Key" + std::to_string(digit)); }
};

std::string digitsOf(const std::array<int, GrownUpsCheck::kDigits>& q) {
    std::string out;
    for (const int d : q)
        out += static_cast<char>('0' + d);
    return out;
}

// Each guarded thing, and how to see that it acted.
struct Guarded {
    const char* button;
    const char* shownBy; // what shows the button first, if anything
    std::function<int()> acted;
};

TEST_F(CheckTest, EveryGuardedButtonActsOnceAndOnlyAfterTheRightThreeKeys) {
    const auto link = [this](const char* url) { return [this, url] { return links(url); }; };
    const Guarded guarded[] = {
        {"Canvas/RateusBtn", nullptr, link("market://details?id=com.example.squeaky")},
        {"Canvas/WebsiteBtn", nullptr, link("https://squeaky.example/")},
        {"PrivacyPopup/PolicyPageBtn", "Canvas/PolicyBtn", link("https://squeaky.example/privacy")},
        {"HouseBanner", nullptr, link(HouseAds::kBannerLink)},
        {"SettingPopup/SettingPanel/Classroom", "SettingPopup/SettingButton",
         [this] { return prefs.getInt("classroom.on"); }},
        {"SettingPopup/SettingPanel/Privacy", "SettingPopup/SettingButton",
         [this] { return static_cast<int>(at("SettingPopup/SettingPanel/PrivacyChoices").activeSelf()); }},
    };
    openMenu();
    for (const Guarded& g : guarded) {
        SCOPED_TRACE(g.button);
        if (g.shownBy) tap(g.shownBy);
        const int before = g.acted();
        const std::size_t from = mark();

        tap(g.button);
        EXPECT_TRUE(asking());
        EXPECT_EQ(world.roots().back()->name(), "GrownUpsCheck") << "over everything";
        tapKey(wrongKey());
        EXPECT_EQ(count("gate fail", from), 1);
        EXPECT_TRUE(asking()) << "a wrong key asks anew";
        tap("GrownUpsCheck/Panel/Cancel");
        EXPECT_FALSE(asking());
        EXPECT_EQ(count("gate cancel", from), 1);
        EXPECT_EQ(g.acted(), before) << "nothing acts before a pass";

        tap(g.button);
        const auto q = check().question();
        tapKey(q[0]);
        tapKey(q[1]);
        EXPECT_EQ(g.acted(), before) << "two right keys are not three";
        tapKey(q[2]);
        EXPECT_FALSE(asking());
        EXPECT_EQ(count("gate pass", from), 1);
        EXPECT_EQ(g.acted(), before + 1);
        EXPECT_EQ(count("gate ask " + digitsOf(q), from), 1) << "the question is traced as its digits";

        if (std::string(g.button) == "SettingPopup/SettingPanel/Classroom") {
            tap(g.button); // and off again, through the check again
            answerGrownUpsCheck(world);
            EXPECT_EQ(prefs.getInt("classroom.on"), 0);
        }
        if (std::string(g.button) == "SettingPopup/SettingPanel/Privacy")
            tap("SettingPopup/SettingPanel/PrivacyChoices/Done");
        if (std::string(g.shownBy ? g.shownBy : "") == "Canvas/PolicyBtn") tap("PrivacyPopup/PolicyOkBtn");
        if (std::string(g.shownBy ? g.shownBy : "") == "SettingPopup/SettingButton")
            tap("SettingPopup/SettingPanel/Close");
    }
    // The banner's page is the ad's own tap: the service hears it open and leave the game.
    EXPECT_EQ(count("ads banner opening"), 1);
    EXPECT_EQ(count("ads banner left-app"), 1);
    EXPECT_FALSE(GameManager::Instance().ForUI);
}

TEST_F(CheckTest, EachQuestionIsNewWrittenInWordsOverAShuffledKeypadAndRepeatsWithItsSeed) {
    const auto questions = [this](std::uint32_t seed) {
        world.random().seed(seed);
        std::vector<std::string> asked;
        std::set<std::vector<float>> layouts;
        for (int i = 0; i < 6; ++i) {
            tap("Canvas/RateusBtn");
            const auto q = check().question();
            std::string words;
            for (const int d : q)
                words += std::string(words.empty() ? "" : ", ") + GrownUpsCheck::numberWord(d);
            EXPECT_EQ(at("GrownUpsCheck/Panel/Question").text->text, words);
            // Every key on one of the keypad's ten places, no two on one.
            std::set<std::pair<float, float>> places;
            std::vector<float> layout;
            for (const ObjRef& key : check().Keys) {
                places.insert({key->localPosition.x, key->localPosition.y});
                layout.push_back(key->localPosition.x * 10 + key->localPosition.y);
            }
            EXPECT_EQ(places.size(), 10u);
            layouts.insert(layout);
            asked.push_back(digitsOf(q));
            tap("GrownUpsCheck/Panel/Cancel");
        }
        EXPECT_GT(layouts.size(), 1u) << "the keys move between questions";
        return asked;
    };
    openMenu();
    const auto first = questions(5);
    EXPECT_GT(std::set<std::string>(first.begin(), first.end()).size(), 1u) << "a new question each time";
    EXPECT_EQ(questions(5), first) << "the same seed asks the same";
    EXPECT_NE(questions(6), first);
}

// A child presses and holds, slides, and taps keys at random: none of it passes.
TEST_F(CheckTest, HoldsAndRandomKeysNeverPass) {
    openMenu();
    hold("Canvas/RateusBtn", 15); // the longest the built-in player ever holds
    EXPECT_TRUE(asking()) << "a hold is a tap: it only asks";
    std::mt19937 child(7);
    for (int i = 0; i < 60 && asking(); ++i) {
        const int key = static_cast<int>(child() % 10);
        const auto q = check().question();
        if (key == q[0]) continue; // a lucky first key is not a pass; keep the child unlucky
        tapKey(key);
    }
    EXPECT_TRUE(asking());
    EXPECT_TRUE(platform.links.empty());
    EXPECT_GE(count("gate fail"), 30);
}

TEST_F(CheckTest, ABannerUnderAPanelTakesNoPressAndAPressEndsWithItsScene) {
    openMenu();
    GameObject& banner = at("HouseBanner");
    tap("Canvas/PolicyBtn"); // the privacy popup: a modal panel under the banner
    EXPECT_EQ(world.roots().back()->name(), "HouseBanner") << "the banner is still drawn above it";
    tap("HouseBanner");
    EXPECT_FALSE(asking()) << "the banner took no press";
    tap("PrivacyPopup/PolicyOkBtn");

    // A press on the banner begun here and let go on the next scene does nothing there.
    const Vec3 p = banner.position();
    pointer(PointerAction::Down, p.x, p.y);
    frames(1);
    open("Selection");
    pointer(PointerAction::Up, p.x, p.y);
    frames(1);
    EXPECT_EQ(count("press cancel scene"), 1);
    EXPECT_FALSE(asking());
    EXPECT_FALSE(banner.button->pressed);
}

// The back key must not open the exit popup hidden under a grown-ups' panel, where the next
// press meant for the panel would answer it.
TEST_F(CheckTest, TheBackKeyDoesNothingUnderTheConsentOrPrivacyPanelOrTheCheck) {
    prefs.setInt("PolicyOff", 100); // the ads question is still open
    for (const bool privacy : {false, true}) {
        SCOPED_TRACE(privacy ? "privacy panel" : "consent panel");
        open("MainMenu");
        frames(10);
        ASSERT_TRUE(at("ConsentAndPrivacy/ConsentPanel").activeInHierarchy());
        if (privacy) tap("ConsentAndPrivacy/ConsentPanel/PrivacyBtn");
        EXPECT_EQ(at("ConsentAndPrivacy/PrivacyPanel").activeInHierarchy(), privacy);
        world.input().pushBack();
        frames(2);
        EXPECT_FALSE(at("ExitPopup").activeSelf());
        EXPECT_FALSE(GameManager::Instance().ForUI);
    }
    tap("ConsentAndPrivacy/PrivacyPanel/PrivacyOkBtn");
    tap("ConsentAndPrivacy/ConsentPanel/DeclineBtn");
    EXPECT_TRUE(asking());
    world.input().pushBack();
    frames(2);
    EXPECT_FALSE(at("ExitPopup").activeSelf()) << "nor under the check";
    EXPECT_FALSE(prefs.hasKey("ConsentSet")) << "a child's tap answers nothing";
    answerGrownUpsCheck(world);
    EXPECT_EQ(prefs.getInt("ConsentSet"), 0);
    EXPECT_FALSE(platform.quitRequested);
    world.input().pushBack(); // nothing over the menu now: the exit popup is the back key's again
    frames(2);
    EXPECT_TRUE(at("ExitPopup").activeSelf());
}

} // namespace
} // namespace sq::test
