// game_manager.cpp: created on first use, never destroyed.
#include "core/game_manager.h"

namespace sq {

GameManager& GameManager::Instance() {
    static GameManager instance;
    return instance;
}

} // namespace sq
