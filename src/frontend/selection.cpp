// selection.cpp: level buttons and the guarded, delayed level load.
#include "frontend/selection.h"

#include "ads/rate_prompt.h"
#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "engine/scene_library.h"
#include "engine/world.h"

namespace sq {

namespace {
constexpr float kLoadDelaySeconds = 0.2f; // the click is heard before the level replaces the screen
constexpr float kFilesWaitSeconds = 0.1f; // how often a chosen level looks again for its files
} // namespace

void Selection::describe(ComponentInfo<Selection>& c) {
    c.field("mybool", &Selection::mybool)
        .op("LevelSelection", &Selection::LevelSelection)
        .op("Loading", &Selection::Loading);
}

void Selection::start() {
    RatePrompt::LogEvent(world());
    RatePrompt::ShowIfConditionsMet(world());
}

void Selection::LevelSelection(int x) {
    if (mybool) return;
    // A level the game does not hold yet would end the game on a failed load: such a button
    // does nothing (the scene shows it locked).
    const SceneLibrary* library = world().sceneLibrary();
    if (library && !library->find(x)) return;
    SoundManager::Click();
    GameManager::Instance().SelectedLevel = x;
    mybool = true;
    world().invoke(*this, "Loading", kLoadDelaySeconds);
}

void Selection::Loading() {
    // In the page the rooms' pictures come after the first screen: a level chosen before they
    // are in opens once they are.
    if (!world().platform().filesIn()) {
        world().invoke(*this, "Loading", kFilesWaitSeconds);
        return;
    }
    world().loadScene(GameManager::Instance().SelectedLevel);
}

} // namespace sq
