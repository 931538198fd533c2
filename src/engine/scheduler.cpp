// scheduler.cpp: due callbacks run in the order they were asked for.
#include "engine/scheduler.h"

#include <algorithm>

namespace sq {

std::uint64_t Scheduler::after(float seconds, TimeKind kind, ObjectId owner, std::function<void()> fn) {
    const std::uint64_t id = next_++;
    entries_.push_back({id, std::max(0.0f, seconds), kind, owner, std::move(fn), false, step_});
    return id;
}

void Scheduler::cancel(std::uint64_t id) {
    for (auto& e : entries_)
        if (e.id == id) e.cancelled = true;
}

void Scheduler::cancelOwnedBy(ObjectId owner) {
    for (auto& e : entries_)
        if (e.owner == owner) e.cancelled = true;
}

void Scheduler::step(float gameDt, float realDt, const std::function<bool(ObjectId)>& ownerAlive) {
    const std::size_t n = entries_.size();
    std::vector<std::uint64_t> due;
    for (std::size_t i = 0; i < n; ++i) {
        Entry& e = entries_[i];
        if (e.cancelled) continue;
        // A wait asked for during this frame starts counting from the next one: the frame's
        // time had already passed when it was asked for.
        if (e.bornStep != step_) e.remaining -= e.kind == TimeKind::Game ? gameDt : realDt;
        if (e.remaining <= 1e-6f) due.push_back(e.id);
    }
    for (const std::uint64_t id : due) {
        const auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
        if (it == entries_.end() || it->cancelled) continue;
        it->cancelled = true;
        if (!it->owner.null() && !ownerAlive(it->owner)) continue;
        const auto fn = std::move(it->fn); // the callback may add entries and move the vector
        fn();
    }
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.cancelled; }),
                   entries_.end());
    ++step_;
}

} // namespace sq
