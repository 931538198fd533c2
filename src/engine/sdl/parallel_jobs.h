// parallel_jobs.h: a batch of independent jobs spread over the machine's cores for the length of
// one call, so a screen's worth of art is rasterized at once instead of one picture after another.
#pragma once

#include <cstddef>
#include <functional>

namespace sq::sdl {

// Runs job(i) once for every i below `count`, in order of i as threads come free, on up to
// workerThreads() threads including the caller's. `meanwhile` first runs on the calling thread
// (work that must stay there); the call returns when every job is done.
void runJobs(std::size_t count, const std::function<void(std::size_t)>& job,
             const std::function<void()>& meanwhile = {});

// The threads a batch may use: the hardware's, from 1 to 8.
[[nodiscard]] unsigned workerThreads();

} // namespace sq::sdl
