// parallel_jobs.cpp: a shared counter hands out the jobs; threads live for one batch.
#include "engine/sdl/parallel_jobs.h"

#include "engine/threads.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sched.h>
#endif

namespace sq::sdl {

unsigned workerThreads() {
    if (!kHaveThreads) return 1;
    // Asked once: the C library reads a file under /sys for it each time, and frames ask often.
    // The cores this process may run on, where it is held to some (more threads than those only
    // take turns on them).
    static const unsigned threads = [] {
        unsigned n = std::thread::hardware_concurrency();
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
        cpu_set_t allowed;
        if (sched_getaffinity(0, sizeof allowed, &allowed) == 0 && CPU_COUNT(&allowed) > 0)
            n = std::min(n == 0 ? 8u : n, static_cast<unsigned>(CPU_COUNT(&allowed)));
#endif
        return std::clamp(n, 1u, 8u);
    }();
    return threads;
}

void runJobs(std::size_t count, const std::function<void(std::size_t)>& job,
             const std::function<void()>& meanwhile) {
    if (count == 0) { // a frame with nothing new to make: no threads at all
        if (meanwhile) meanwhile();
        return;
    }
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i = next++; i < count; i = next++)
            job(i);
    };
    if (!kHaveThreads) { // the same jobs in the same order, one after another
        if (meanwhile) meanwhile();
        work();
        return;
    }
    // The calling thread is busy with `meanwhile` first, then joins in.
    const std::size_t cores = workerThreads();
    const std::size_t helpers = meanwhile ? std::min(count, std::max<std::size_t>(1, cores - 1))
                                          : std::min(count, cores) - (count > 0 ? 1 : 0);
    std::vector<JoiningThread> threads;
    threads.reserve(helpers);
    const std::optional<CoreSet> beside = coresBesideThisOne();
    for (std::size_t t = 0; t < helpers; ++t)
        keepToCores(threads.emplace_back(work), beside);
    if (meanwhile) meanwhile();
    work();
}

} // namespace sq::sdl
