// scheduler.h: the one way to wait. A callback runs after so many seconds of game time (stands
// still at time scale 0) or real time. Delayed calls by method name and routines that pause are
// built on it. Entries belong to an object and are dropped with it.
#pragma once

#include "engine/ids.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace sq {

enum class TimeKind : std::uint8_t { Game, Real };

class Scheduler {
public:
    std::uint64_t after(float seconds, TimeKind kind, ObjectId owner, std::function<void()> fn);
    void cancel(std::uint64_t id);
    void cancelOwnedBy(ObjectId owner);
    // Runs what has come due; callbacks may schedule more (they run no earlier than next step).
    void step(float gameDt, float realDt, const std::function<bool(ObjectId)>& ownerAlive);
    [[nodiscard]] std::size_t pending() const { return entries_.size(); }
    void clear() { entries_.clear(); }

private:
    struct Entry {
        std::uint64_t id;
        float remaining;
        TimeKind kind;
        ObjectId owner;
        std::function<void()> fn;
        bool cancelled = false;
        std::uint64_t bornStep = 0;
    };
    std::uint64_t step_ = 0;
    std::vector<Entry> entries_;
    std::uint64_t next_ = 1;
};

} // namespace sq
