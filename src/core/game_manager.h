// game_manager.h: the game state that lives for the whole process: the input lock `ForUI`, held
// while a popup, the settings panel or a scene change owns the pointer, and the level picked on
// the level-selection screen.
#pragma once

#include <cstdint>

namespace sq {

class GameManager {
public:
    static GameManager& Instance();

    bool Tapped = false;   // kept for the scene data; nothing reads it
    bool ForUI = false;
    bool Timer = false;    // kept for the scene data; nothing reads it
    bool Tutorial = false; // kept for the scene data; nothing reads it
    std::int32_t SelectedLevel = 0;

    // Tests start each case from a fresh process state.
    static void ResetForTests() { Instance() = GameManager{}; }
};

} // namespace sq
