// menu_world.h: a main menu and a sound kit built by hand, the way the menu scene lays them out,
// for testing the menu's behaviour without scene files. Resets every process-wide value first.
#pragma once

#include "app/components.h"
#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "engine_fixture.h"
#include "frontend/loading.h"
#include "frontend/main_menu.h"

#include <algorithm>
#include <string>
#include <vector>

namespace sq::test {

// Builds a menu scene in code and gives tests the means to drive and observe it. Constructing the
// fixture clears the process-wide state and registers the components; a test then calls buildMenu,
// which builds the sound kit as well, and acts through tap and backKey, which run frames so that
// the input is handled. Results are read from the world's trace: a mark taken before an action and
// passed to traced or tracedCount leaves out everything earlier. Static values outlive a test, so
// without the reset an instance pointer could still lead into the world of an earlier one.
inline void resetProcessState() {
    GameManager::ResetForTests();
    Loading::ResetForTests();
    _1MainMenu::ResetForTests();
    SoundManager::instance = nullptr;
    BgSoundController::instance = nullptr;
}

class MenuTest : public EngineTest {
protected:
    // The base fixture is constructed first, so the registry exists by now. GoogleTest makes a new
    // fixture object for each test, so the reset runs once per test.
    MenuTest() {
        resetProcessState();
        registerGameComponents(registry);
    }

    // The sound service with its two sources, the kit's clips and the star burst.
    SoundManager& buildSoundKit(std::vector<std::string> cheers = {"cheer_yay", "cheer_great_job",
                                                                   "cheer_wow", "cheer_super"}) {
        GameObject& root = world.create("SoundManager");
        GameObject& fx = world.create("EffectSource", &root);
        fx.audio.emplace();
        GameObject& loop = world.create("LoopSource", &root);
        loop.audio.emplace();
        loop.audio->loop = true;
        GameObject& stars = world.create("CheerStars", &root);
        stars.particles.emplace();
        // Added once its sources and stars exist, so the references below can be filled in
        // directly. The component is returned for a test to adjust.
        auto& s = world.addComponent<SoundManager>(root);
        s.effectSource = ObjRef(&fx);
        s.loopSource = ObjRef(&loop);
        s.buttonClick = "button_click";
        s.SelectClick = "select_click";
        s.hitPSEffect = "hit";
        s.wrong = "wrong";
        // The list was taken by value, so it can be moved from here on; nothing below may read
        // cheers again.
        s.arrayOfCheerUps = std::move(cheers);
        s.LetsPlay = "lets_play";
        s.PS = ObjRef(&stars);
        return s;
    }

    // The position is relative to the parent, so a popup's buttons are placed from the popup's own
    // origin. One size serves both sides: 2.4 for PlayBtn gives a square of 2.4 by 2.4.
    GameObject& uiButton(const std::string& name, GameObject* parent, float x, float y, float size = 1.4f) {
        GameObject& b = world.create(name, parent);
        b.localPosition = {x, y, 0};
        b.ui = UiElement{{size, size}, false};
        b.button.emplace();
        return b;
    }

    GameObject& popup(const std::string& name) {
        GameObject& p = world.create(name);
        p.ui = UiElement{{10, 6}, true};
        // Starts inactive, so a test that finds it active knows that something opened it.
        p.setActive(false);
        return p;
    }

    // Sound kit, camera with the menu, canvas buttons, then the two popups above them. Not started.
    _1MainMenu& buildMenu() {
        buildSoundKit();
        GameObject& camera = world.create("Main Camera");
        GameObject& canvas = world.create("Canvas");
        GameObject& play = uiButton("PlayBtn", &canvas, -0.38f, -6.4f, 2.4f);
        GameObject& policy = uiButton("PolicyBtn", &canvas, -7.9f, -4.0f);
        GameObject& rate = uiButton("RateusBtn", &canvas, 7.9f, -4.0f);
        GameObject& privacy = popup("PrivacyPopup");
        GameObject& ok = uiButton("PolicyOkBtn", &privacy, 1.6f, -1.95f, 1.6f);
        GameObject& exit = popup("ExitPopup");
        GameObject& yes = uiButton("YesBtn", &exit, -1.6f, -1.9f, 1.6f);
        GameObject& no = uiButton("NoBtn", &exit, 1.6f, -1.9f, 1.6f);
        // The menu comes last because its fields refer to the objects created above.
        auto& m = world.addComponent<_1MainMenu>(camera);
        m.PlayBtn = ObjRef(&play);
        m.PrivacyPopup = ObjRef(&privacy);
        m.PolicyBtn = ObjRef(&policy);
        m.PolicyOkBtn = ObjRef(&ok);
        m.RateusBtn = ObjRef(&rate);
        m.GooglePackage = "com.example.squeaky";
        m.ExitPopup = ObjRef(&exit);
        m.YesBtn = ObjRef(&yes);
        m.NoBtn = ObjRef(&no);
        m.PrivacyPolicyUrl = "https://squeaky.example/privacy";
        m.HomePageUrl = "https://squeaky.example/";
        return m;
    }

    // The name must belong to an object in the world, since the result is dereferenced at once.
    GameObject& object(const std::string& name) { return *world.findByName(name, false); }

    // A finger tap on an object, through the real pointer routing.
    void tap(const std::string& name) {
        // Read once, before the press, so the release lands on the same point even if the press
        // moves the object.
        const Vec3 p = object(name).position();
        pointer(PointerAction::Down, p.x, p.y);
        // A frame between press and release makes them arrive in separate frames, as with a real
        // finger.
        frames(1);
        pointer(PointerAction::Up, p.x, p.y);
        frames(1);
    }
    void backKey() {
        world.input().pushBack();
        frames(1);
    }

    // Trace lines without their time stamps, from line `from` on.
    [[nodiscard]] std::vector<std::string> traced(std::size_t from = 0) {
        std::vector<std::string> out;
        const auto& lines = world.trace().lines();
        for (std::size_t i = from; i < lines.size(); ++i) {
            // Cuts at the first space only, so "1.5 play pop" becomes "play pop"; a line with no
            // space is kept whole.
            const auto space = lines[i].find(' ');
            out.push_back(space == std::string::npos ? lines[i] : lines[i].substr(space + 1));
        }
        return out;
    }
    [[nodiscard]] int tracedCount(const std::string& line, std::size_t from = 0) {
        const auto t = traced(from);
        // Counts lines equal to the whole text, not lines that merely contain it.
        return static_cast<int>(std::count(t.begin(), t.end(), line));
    }
    // The number of lines so far is also the index of the next one, which is what `from` expects.
    [[nodiscard]] std::size_t traceMark() { return world.trace().lines().size(); }
};

} // namespace sq::test
