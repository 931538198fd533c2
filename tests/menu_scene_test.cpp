// The real main-menu scene file, with stored preferences in a real file: the first run and the
// next, a damaged file, the buttons as the scene lays them out, and the music across a reload.
#include "ads_fixture.h"
#include "app/components.h"
#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "engine/scene_library.h"
#include "engine/world.h"
#include "frontend/loading.h"
#include "frontend/main_menu.h"
#include "temp_dir.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace sq::test {
namespace {

// One launch of the game on the main menu, its preferences in `prefsFile`.
struct Launch {
    explicit Launch(const std::filesystem::path& prefsFile)
        : prefs(prefsFile, [this](const std::string& l) { prefsLog.push_back(l); }),
          world(registry, platform, prefs), library(std::filesystem::path(SQUEAKY_SOURCE_DIR) / "assets") {
        GameManager::ResetForTests();
        Loading::ResetForTests();
        _1MainMenu::ResetForTests();
        SoundManager::instance = nullptr;
        BgSoundController::instance = nullptr;
        registerGameComponents(registry);
        world.input().camera = Camera{1778, 1000};
        world.setSceneLibrary(&library);
        if (auto err = library.openIndex()) ADD_FAILURE() << *err;
        if (auto err = world.loadSceneNow("MainMenu")) ADD_FAILURE() << *err;
    }
    ~Launch() { BgSoundController::instance = nullptr; }

    // Trace lines without their time stamps.
    std::vector<std::string> traced() {
        std::vector<std::string> out;
        for (const std::string& l : world.trace().lines())
            out.push_back(l.substr(l.find(' ') + 1));
        return out;
    }
    int count(const std::string& line) {
        const auto t = traced();
        return static_cast<int>(std::count(t.begin(), t.end(), line));
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            world.frame(1.0f / 60);
    }
    // Presses the middle of `path` for `down` frames, then lets go.
    void tap(const std::string& path, int down = 1) {
        GameObject* o = world.findPath(path);
        ASSERT_NE(o, nullptr) << path;
        const Vec2 s = world.input().camera.worldToScreen(o->position().x, o->position().y);
        world.input().push({PointerAction::Down, 0, s.x, s.y});
        frames(down);
        world.input().push({PointerAction::Up, 0, s.x, s.y});
        frames(1);
    }
    // The links out of the game open for a grown-up, who answers the check after the tap.
    void grownUp(const std::string& path) {
        tap(path);
        answerGrownUpsCheck(world);
    }

    std::vector<std::string> prefsLog;
    Registry registry;
    RecordingPlatform platform;
    Prefs prefs;
    World world;
    SceneLibrary library;
};

TEST(MenuScene, FirstRunMarksTheStoreAndTheNextRunOnlyReadsIt) {
    TempDir dir;
    const auto file = dir / "prefs.txt";
    {
        Launch first(file);
        const auto t = first.traced();
        const std::vector<std::string> expected{"log 0", "prefs IsFirst 1", "prefs Level1 1", "log setting"};
        EXPECT_NE(std::search(t.begin(), t.end(), expected.begin(), expected.end()), t.end());
        EXPECT_TRUE(first.prefsLog.empty());
    }
    Launch second(file);
    EXPECT_EQ(second.count("log 1"), 1);
    EXPECT_EQ(second.count("log setting"), 0);
    for (const std::string& line : second.traced())
        EXPECT_NE(line.rfind("prefs ", 0), 0u) << line;
    EXPECT_EQ(second.prefs.getInt("Level1"), 1);
}

TEST(MenuScene, ADamagedStoreStartsTheMenuAsAFirstRunAndSaysSo) {
    TempDir dir;
    const auto file = dir / "prefs.txt";
    writeFile(file, "IsFirst=\x01\x02 not a store");
    Launch launch(file);
    ASSERT_FALSE(launch.prefsLog.empty());
    EXPECT_NE(launch.prefsLog.back().find("damaged"), std::string::npos) << launch.prefsLog.back();
    EXPECT_EQ(launch.count("log 0"), 1);
    EXPECT_EQ(launch.count("log setting"), 1);
    EXPECT_EQ(launch.world.scene().name, "MainMenu");
}

TEST(MenuScene, TheSceneWiresEveryButtonItShows) {
    TempDir dir;
    // As a grown-up leaves it after the first launch, so nothing lies over the menu.
    writeFile(dir / "prefs.txt", "# squeaky prefs 1\nConsentSet=1\nPolicyOff=100\n");
    Launch launch(dir / "prefs.txt");
    launch.frames(62);
    GameObject* play = launch.world.findPath("Canvas/PlayBtn");
    ASSERT_NE(play, nullptr);
    EXPECT_NEAR(play->position().y, -2.42f, 0.01f) << "the play button has risen into place";

    launch.tap("Canvas/PolicyBtn");
    EXPECT_TRUE(launch.world.findPath("PrivacyPopup")->activeSelf());
    launch.grownUp("PrivacyPopup/PolicyPageBtn");
    launch.tap("PrivacyPopup/PolicyOkBtn");
    EXPECT_FALSE(launch.world.findPath("PrivacyPopup")->activeSelf());
    launch.grownUp("Canvas/WebsiteBtn");
    launch.grownUp("Canvas/RateusBtn");
    EXPECT_EQ(launch.platform.links,
              (std::vector<std::string>{"https://squeaky.example/privacy", "https://squeaky.example/",
                                        "market://details?id=com.example.squeaky"}));
    EXPECT_EQ(launch.count("sound effect button_click"), 5 + 3 * 3) << "and each key of the three checks";
    EXPECT_FALSE(GameManager::Instance().ForUI);
}

// A popup card's sky band carries a few bubbles: a heading written on the band keeps its box
// between them, so no bubble crosses the words, in any language.
TEST(MenuScene, APopupsHeadingStaysClearOfTheBubblesOnItsBand) {
    std::ifstream in(std::filesystem::path(SQUEAKY_SOURCE_DIR) / "assets/art/menu/popup.svg");
    std::stringstream svg;
    svg << in.rdbuf();
    const std::string text = svg.str();
    struct Bubble {
        float x, y, r; // world units from the card's centre, y up
    };
    std::vector<Bubble> bubbles;
    const std::regex circle(R"re(<circle cx="([-0-9.]+)" cy="([-0-9.]+)" r="([0-9.]+)")re");
    for (auto m = std::sregex_iterator(text.begin(), text.end(), circle); m != std::sregex_iterator(); ++m)
        bubbles.push_back({std::stof((*m)[1]) / 100, -std::stof((*m)[2]) / 100, std::stof((*m)[3]) / 100});
    ASSERT_GE(bubbles.size(), 2u) << "the card's bubbles were not found, so nothing was checked";

    TempDir dir;
    Launch launch(dir / "prefs.txt");
    int headings = 0;
    launch.world.forEachObject([&](GameObject& card) {
        if (card.name() != "Card" || !card.sprite || card.sprite->image != "menu/popup.svg") return;
        const GameObject* heading = card.parent() ? card.parent()->findChild("Heading") : nullptr;
        if (!heading || !heading->ui) return;
        ++headings;
        const Vec3 at = heading->position() - card.position();
        const Vec2 half{heading->ui->size.x / 2, heading->ui->size.y / 2};
        for (const Bubble& b : bubbles) {
            const float dx = std::max(0.0f, std::abs(b.x - at.x) - half.x);
            const float dy = std::max(0.0f, std::abs(b.y - at.y) - half.y);
            EXPECT_GE(std::hypot(dx, dy), b.r) << heading->path() << ": the bubble at " << b.x << ", " << b.y;
        }
    });
    EXPECT_GE(headings, 2) << "the privacy popup and the classroom's close question";
}

TEST(MenuScene, OnTheFirstLaunchTheGrownUpsQuestionsHoldTheMenuUntilAnswered) {
    TempDir dir;
    Launch launch(dir / "prefs.txt");
    launch.frames(62);
    EXPECT_TRUE(_1MainMenu::isPolicy);
    launch.world.input().pushBack();
    launch.frames(1);
    launch.tap("Canvas/PlayBtn"); // where the gate's Accept lies over it
    EXPECT_FALSE(launch.world.findPath("ExitPopup")->activeSelf()) << "no back key under the gate";
    EXPECT_EQ(launch.count("sound effect lets_play"), 0) << "the gate holds every press";
    EXPECT_TRUE(launch.world.findPath("GrownUpsCheck/Panel")->activeSelf()) << "the Accept asks the check";
    launch.tap("GrownUpsCheck/Panel/Cancel");
    EXPECT_TRUE(_1MainMenu::isPolicy);

    launch.grownUp("PolicyGate/PolicyAcceptBtn");
    EXPECT_FALSE(_1MainMenu::isPolicy);
    launch.tap("Canvas/PlayBtn");
    EXPECT_EQ(launch.count("sound effect lets_play"), 0) << "the ads question comes next, over the menu";
    const int clicks = launch.count("sound effect button_click");
    launch.tap("ConsentAndPrivacy/ConsentPanel/PrivacyBtn");
    EXPECT_TRUE(launch.world.findPath("ConsentAndPrivacy/PrivacyPanel")->activeSelf());
    launch.tap("ConsentAndPrivacy/PrivacyPanel/PrivacyOkBtn");
    EXPECT_FALSE(launch.world.findPath("ConsentAndPrivacy/PrivacyPanel")->activeSelf());
    EXPECT_EQ(launch.count("sound effect button_click"), clicks + 2)
        << "the privacy page opens and closes with a click";
    launch.tap("ConsentAndPrivacy/ConsentPanel/AcceptBtn");
    launch.tap("Canvas/PlayBtn");
    EXPECT_EQ(launch.count("sound effect lets_play"), 0) << "the Accept asked the grown-ups' check";
    EXPECT_FALSE(launch.prefs.hasKey("ConsentSet"));
    launch.tap("GrownUpsCheck/Panel/Cancel");
    launch.grownUp("ConsentAndPrivacy/ConsentPanel/AcceptBtn");
    EXPECT_EQ(launch.prefs.getInt("ConsentSet"), 1);
    launch.tap("Canvas/PlayBtn");
    EXPECT_EQ(launch.count("sound effect lets_play"), 1) << "the menu is the child's now";
}

TEST(MenuScene, PlayGoesThroughTheLoadingScreenToTheLevelChoice) {
    TempDir dir;
    writeFile(dir / "prefs.txt", "# squeaky prefs 1\nConsentSet=1\nPolicyOff=100\n");
    Launch launch(dir / "prefs.txt");
    launch.frames(62);
    launch.tap("Canvas/PlayBtn");
    launch.tap("Canvas/PlayBtn");
    launch.frames(58);
    EXPECT_EQ(launch.world.scene().name, "Loading");
    EXPECT_EQ(launch.count("scene 10 Loading"), 1);
    EXPECT_FALSE(GameManager::Instance().ForUI);
    EXPECT_TRUE(launch.world.findPath("Canvas/LoadingText")->activeSelf()) << "no ad on the first visit";
    EXPECT_FALSE(launch.world.findPath("Canvas/LoadingAdText")->activeSelf());

    launch.frames(5 * 60 + 2); // the bar fills in five seconds
    EXPECT_EQ(launch.world.scene().index, 1);
    EXPECT_EQ(launch.count("scene 10 Loading"), 1);
    EXPECT_EQ(launch.count("sound loop music_loop"), 1) << "one music all the way";
}

TEST(MenuScene, ComingBackToTheMenuKeepsOneMusicAndRestartsTheIntro) {
    TempDir dir;
    Launch launch(dir / "prefs.txt");
    launch.frames(90);
    const GameObject* music = launch.world.findByName("BgSound");
    ASSERT_NE(music, nullptr);
    const ObjectId musicId = music->id();

    launch.world.loadScene(0);
    launch.frames(1);
    int copies = 0;
    launch.world.forEachObject([&](GameObject& o) { copies += o.name() == "BgSound"; });
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(launch.world.findByName("BgSound")->id(), musicId);
    EXPECT_EQ(launch.count("sound loop music_loop"), 1) << "the music plays on, not again";
    EXPECT_EQ(launch.count("log 1"), 1) << "the first-run step runs again and only logs";
    EXPECT_LT(launch.world.findPath("Canvas/PlayBtn")->position().y, -5.0f) << "the intro starts over";
}

} // namespace
} // namespace sq::test
