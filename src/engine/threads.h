// threads.h: whether this build may start threads, and a thread joined when it goes. The browser
// build runs without shared memory (a page that is not cross-origin isolated has none), so the
// work the desktop hands to other threads runs on the calling thread there, in the same order and
// with the same results.
#pragma once

#include <thread>
#include <utility>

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

  private:
    std::thread thread_;
};
#endif

} // namespace sq
