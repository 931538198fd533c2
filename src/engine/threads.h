// threads.h: whether this build may start threads, and a thread joined when it goes. The browser
// build runs without shared memory (a page that is not cross-origin isolated has none), so the
// work the desktop hands to other threads runs on the calling thread there, in the same order and
// with the same results.
#pragma once

#include <optional>
#include <thread>
#include <utility>
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <pthread.h>
#include <sched.h>
#endif

namespace sq {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kHaveThreads = false;
#else
inline constexpr bool kHaveThreads = true;
#endif

#if defined(__cpp_lib_jthread)
using JoiningThread = std::jthread;
#else
// The part of std::jthread the game uses, for a standard library without it.
class JoiningThread {
  public:
    JoiningThread() = default;
    template <class F> explicit JoiningThread(F&& f) : thread_(std::forward<F>(f)) {}
    JoiningThread(JoiningThread&&) noexcept = default;
    JoiningThread& operator=(JoiningThread&& other) noexcept {
        if (thread_.joinable()) thread_.join();
        thread_ = std::move(other.thread_);
        return *this;
    }
    ~JoiningThread() {
        if (thread_.joinable()) thread_.join();
    }
    [[nodiscard]] bool joinable() const { return thread_.joinable(); }
    void join() { thread_.join(); }
    [[nodiscard]] std::thread::native_handle_type native_handle() { return thread_.native_handle(); }

  private:
    std::thread thread_;
};
#endif

// The cores the process may run on but the one the calling thread is on, for a thread it starts
// to work beside it: a new thread is often put on its parent's core and moved only at the
// scheduler's next tick, milliseconds that a start waits for. Nothing where there is no other core.
// keepToCores(thread, cores) moves the thread just started there before it first runs.
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
using CoreSet = cpu_set_t;
inline std::optional<CoreSet> coresBesideThisOne() {
    cpu_set_t allowed;
    const int here = sched_getcpu();
    if (here < 0 || sched_getaffinity(0, sizeof allowed, &allowed) != 0 || !CPU_ISSET(here, &allowed) ||
        CPU_COUNT(&allowed) < 2)
        return std::nullopt;
    CPU_CLR(here, &allowed);
    return allowed;
}
inline void keepToCores(JoiningThread& thread, const std::optional<CoreSet>& cores) {
    if (cores) (void)pthread_setaffinity_np(thread.native_handle(), sizeof *cores, &*cores);
}
#else
using CoreSet = int;
inline std::optional<CoreSet> coresBesideThisOne() {
    return std::nullopt;
}
inline void keepToCores(JoiningThread&, const std::optional<CoreSet>&) {}
#endif

} // namespace sq
