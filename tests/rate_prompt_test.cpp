// The rate-the-app prompt on the level choice: when it shows, what each answer does, the store
// button and the final "no" behind the grown-ups' check, and its stored counters beside the
// game's own keys.
#include "front_end_fixture.h"

#include <set>

namespace sq::test {
namespace {

// Seeds the prompt's stored counters, brings the player to the level choice on a chosen day, and
// reads the outcome from the scene, the stored values and the trace. The path is the same in most
// tests: write the keys into prefs, call visit(), then look at showing() or tap an answer. Prefs
// live on through the visits of one test, so a visit also raises the counter that the next one
// meets, and the order of visits matters. Days are whole numbers counted from kToday, which leaves
// room for a day before it.
constexpr std::int32_t kToday = 20000;

class RatePromptTest : public FrontEndTest {
  protected:
    RatePromptTest() { platform.day = kToday; }
    // One arrival at the level choice, `days` after the test's first day.
    void visit(int days = 0) {
        // The day is set before the scene opens, because the arrival itself is what gets counted
        // and dated.
        platform.day = kToday + days;
        open("Selection");
    }
    bool showing() { return at("RatePrompt/Panel").activeInHierarchy(); }
};

struct StoreCase {
    const char* name;
    int eventsBefore; // -1: no key
    // Added to kToday for the visit, so a negative value puts the visit before the stored first
    // day.
    int daysSinceFirst;
    // 0 leaves the key unwritten; 1 is what the store answer stores, and 2 stands for an earlier
    // refusal.
    int answered;
    bool shows;
    // GoogleTest finds this by its name and prints the case's name instead of the struct's raw
    // bytes.
    friend void PrintTo(const StoreCase& c, std::ostream* os) { *os << c.name; }
};

class RateConditionsTest : public RatePromptTest, public ::testing::WithParamInterface<StoreCase> {};

TEST_P(RateConditionsTest, ShowsAfterThreeVisitsOverTwoDaysUnlessAnswered) {
    const StoreCase& c = GetParam();
    // The two keys are seeded together or not at all, so -1 gives the store of a player who has
    // never been here.
    if (c.eventsBefore >= 0) {
        prefs.setInt(RatePrompt::kEventsKey, c.eventsBefore);
        prefs.setInt(RatePrompt::kFirstDayKey, kToday);
    }
    if (c.answered) prefs.setInt(RatePrompt::kAnsweredKey, c.answered);
    visit(c.daysSinceFirst);
    EXPECT_EQ(showing(), c.shows);
    EXPECT_EQ(count("rate prompt"), c.shows ? 1 : 0);
    // With no key, max(-1, 0) + 1 expects 1; a seeded 20 expects 21, also in the cases where the
    // prompt was already answered.
    EXPECT_EQ(prefs.getInt(RatePrompt::kEventsKey), std::max(c.eventsBefore, 0) + 1) << "every visit counts";
}

// The arriving visit counts too: 2 stored visits plus this one make 3, and with two days passed
// the prompt shows. Two visits after 30 days and 21 visits after one day each miss one of the two
// conditions.
INSTANTIATE_TEST_SUITE_P(Store, RateConditionsTest,
                         ::testing::Values(StoreCase{"first_visit_ever", -1, 0, 0, false},
                                           StoreCase{"third_visit_two_days_on", 2, 2, 0, true},
                                           StoreCase{"second_visit_days_on", 1, 30, 0, false},
                                           StoreCase{"many_visits_one_day_on", 20, 1, 0, false},
                                           StoreCase{"rated_before", 20, 30, 1, false},
                                           StoreCase{"declined_before", 20, 30, 2, false},
                                           StoreCase{"clock_set_back", 20, -5, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RatePromptTest, TheFirstVisitRemembersTheDay) {
    visit();
    EXPECT_EQ(prefs.getInt(RatePrompt::kFirstDayKey), kToday);
    visit(3);
    EXPECT_EQ(prefs.getInt(RatePrompt::kFirstDayKey), kToday) << "kept, not moved on";
}

TEST_F(RatePromptTest, WhileItShowsNothingBelowCanBePressed) {
    // This visit is the sixth and comes two days on, so both conditions hold.
    prefs.setInt(RatePrompt::kEventsKey, 5);
    prefs.setInt(RatePrompt::kFirstDayKey, kToday);
    visit(2);
    ASSERT_TRUE(showing());
    // The mark is taken once the prompt is up, so the count below covers just the two taps that
    // follow.
    const std::size_t from = mark();
    tap("SettingPopup/SettingButton");
    tap("Back");
    // Time for a panel or a scene change to appear, if a tap had got through; checking at once
    // could miss it.
    frames(30);
    EXPECT_EQ(count("sound effect button_click", from), 0);
    EXPECT_FALSE(at("SettingPopup/SettingPanel").activeSelf());
    EXPECT_EQ(world.scene().name, "Selection");
}

TEST_F(RatePromptTest, TheStoreOpensOnlyPastTheCheckAndThenNeverAsksAgain) {
    prefs.setInt(RatePrompt::kEventsKey, 2);
    prefs.setInt(RatePrompt::kFirstDayKey, kToday);
    visit(2);
    ASSERT_TRUE(showing());
    hold("RatePrompt/Panel/RateNow", 2.5); // a child's long press only asks
    EXPECT_TRUE(at("GrownUpsCheck/Panel").activeInHierarchy());
    // Cancelling leads back to the prompt with no answer stored, so the same button can be tried
    // again below.
    tap("GrownUpsCheck/Panel/Cancel");
    EXPECT_TRUE(platform.links.empty());
    EXPECT_TRUE(showing());
    EXPECT_EQ(prefs.getInt(RatePrompt::kAnsweredKey), 0);

    tap("RatePrompt/Panel/RateNow");
    answerGrownUpsCheck(world);
    EXPECT_EQ(platform.links, std::vector<std::string>{"market://details?id=com.example.squeaky"});
    EXPECT_FALSE(showing());
    EXPECT_EQ(prefs.getInt(RatePrompt::kAnsweredKey), 1);
    // Visits on days 3, 12, 21, 30 and 39: enough visits and days to bring the prompt back if the
    // stored answer did not stop it.
    for (int days = 3; days < 40; days += 9) {
        visit(days);
        EXPECT_FALSE(showing()) << days;
    }
}

TEST_F(RatePromptTest, NoThanksIsFinalAndClosingAsksAgainAfterAsManyVisitsAndDays) {
    prefs.setInt(RatePrompt::kEventsKey, 2);
    prefs.setInt(RatePrompt::kFirstDayKey, kToday);
    visit(2);
    tap("RatePrompt/Panel/Close");
    EXPECT_FALSE(showing());
    EXPECT_EQ(prefs.getInt(RatePrompt::kAnsweredKey), 0);
    // Closing on day 2 starts a new wait. The visits on days 2, 3 and 3 reach the count but just
    // one day; the visit on day 4 meets both.
    visit(2);
    visit(3);
    EXPECT_FALSE(showing()) << "two visits since";
    visit(3);
    EXPECT_FALSE(showing()) << "three visits, one day since";
    visit(4);
    EXPECT_TRUE(showing());

    tap("RatePrompt/Panel/NoThanks");
    EXPECT_TRUE(showing()) << "never again is a grown-up's answer";
    answerGrownUpsCheck(world);
    EXPECT_FALSE(showing());
    EXPECT_TRUE(platform.links.empty());
    visit(30);
    EXPECT_FALSE(showing());
}

// Every key the game itself writes on a first launch played through its grown-ups' questions,
// the settings toggles and the level choice: none may look like the prompt's.
TEST_F(RatePromptTest, ItsKeysCannotMeetTheGamesKeys) {
    open("MainMenu");
    frames(2);
    tap("PolicyGate/PolicyAcceptBtn");
    answerGrownUpsCheck(world);
    tap("ConsentAndPrivacy/ConsentPanel/DeclineBtn");
    answerGrownUpsCheck(world);
    tap("SettingPopup/SettingButton");
    for (const char* toggle : {"Sound", "Music", "Vibration"})
        tap(std::string("SettingPopup/SettingPanel/") + toggle);
    visit();
    std::set<std::string> game, prompt;
    for (const std::string& line : traced()) {
        if (line.rfind("prefs ", 0) != 0) continue;
        // The key starts after the six characters of "prefs " and ends at the next space: in
        // "prefs Music 1" that space is at 11, so five characters are taken.
        const std::string key = line.substr(6, line.find(' ', 6) - 6);
        (key.rfind("rate.", 0) == 0 ? prompt : game).insert(key);
    }
    // The whole set is compared, so a further key written on this path fails the test until it is
    // listed here.
    EXPECT_EQ(game, (std::set<std::string>{"IsFirst", "Level1", "IsFirstTime", "Music", "Volume", "Vibration",
                                           "ConsentSet", "PolicyOff"}));
    for (const std::string& key : game)
        EXPECT_EQ(key.find('.'), std::string::npos) << key;
    // The answered key is missing here because nobody answers the prompt in this run; the loop
    // below checks its name directly.
    EXPECT_EQ(prompt, (std::set<std::string>{RatePrompt::kEventsKey, RatePrompt::kFirstDayKey}));
    for (const char* key : {RatePrompt::kEventsKey, RatePrompt::kFirstDayKey, RatePrompt::kAnsweredKey})
        EXPECT_NE(std::string(key).find('.'), std::string::npos) << key;
}

} // namespace
} // namespace sq::test
