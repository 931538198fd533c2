// physics.h: trigger overlaps of box and circle colliders, recomputed every fixed step and diffed
// against the previous step into enter, stay and exit events in a stable order. No rigid bodies.
#pragma once

#include "engine/ids.h"

#include <string>
#include <utility>
#include <vector>

namespace sq {

class World;

constexpr float kFixedStep = 0.02f;

class Physics {
public:
    // One fixed step: delivers exits, then enters, then one stay per overlapping pair.
    void step(World& world);
    void clear() { pairs_.clear(); }
    [[nodiscard]] const std::vector<std::pair<ObjectId, ObjectId>>& pairs() const { return pairs_; }

private:
    std::vector<std::pair<ObjectId, ObjectId>> pairs_; // sorted, first < second
    std::vector<std::pair<ObjectId, std::string>> names_; // of last step's bodies, for exits of gone ones
};

} // namespace sq
