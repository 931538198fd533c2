// recent_moves.h: the moves a player made lately, in order, for the report of a run that got
// stuck and for tests. Only the latest are kept: hours of play must not hold every move made.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace sq {

inline constexpr std::size_t kRecentMovesKept = 1024; // several levels' worth

// Adds `move`; once the list is full the older half goes at once, not one move at a time.
inline void noteMove(std::vector<std::string>& moves, std::string move) {
    if (moves.size() >= kRecentMovesKept)
        moves.erase(moves.begin(), moves.begin() + static_cast<std::ptrdiff_t>(kRecentMovesKept / 2));
    moves.push_back(std::move(move));
}

} // namespace sq
