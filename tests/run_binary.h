// run_binary.h: runs the real squeaky binary in a folder of its own and collects what it said.
#pragma once

#include "temp_dir.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace sq::test {

struct RunResult {
    int status = -1; // exit status, or -1 when it did not exit normally
    std::string out, err;
};

// Starts `program args...` with its working folder at `dir`, stdout and stderr captured into
// files there; `env` entries ("NAME=value") are added to the environment. Returns its pid, or -1.
inline pid_t spawnProgram(const std::vector<std::string>& argv, const std::filesystem::path& dir,
                          const std::vector<std::string>& env = {}) {
    const std::filesystem::path outFile = std::filesystem::absolute(dir / ".stdout"),
                                errFile = std::filesystem::absolute(dir / ".stderr");
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&fa, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> args = argv, vars = env;
    for (char** e = environ; *e; ++e) {
        const std::string var = *e, name = var.substr(0, var.find('=') + 1);
        if (std::none_of(env.begin(), env.end(), [&](const std::string& v) { return v.rfind(name, 0) == 0; }))
            vars.push_back(var);
    }
    std::vector<char*> cargv, cenv;
    for (auto& a : args)
        cargv.push_back(a.data());
    cargv.push_back(nullptr);
    for (auto& v : vars)
        cenv.push_back(v.data());
    cenv.push_back(nullptr);
    posix_spawn_file_actions_addchdir_np(&fa, dir.c_str());
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, cargv[0], &fa, nullptr, cargv.data(), cenv.data());
    posix_spawn_file_actions_destroy(&fa);
    return spawned == 0 ? pid : -1;
}

// Waits for a program spawnProgram started in `dir` and collects what it said.
inline RunResult finishProgram(pid_t pid, const std::filesystem::path& dir) {
    RunResult r;
    if (pid < 0) return r;
    int status = 0;
    waitpid(pid, &status, 0);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    const std::filesystem::path outFile = dir / ".stdout", errFile = dir / ".stderr";
    r.out = readFile(outFile);
    r.err = readFile(errFile);
    std::filesystem::remove(outFile);
    std::filesystem::remove(errFile);
    return r;
}

// Runs `program args...` in `dir` to its end.
inline RunResult runProgram(const std::vector<std::string>& argv, const std::filesystem::path& dir,
                            const std::vector<std::string>& env = {}) {
    return finishProgram(spawnProgram(argv, dir, env), dir);
}

inline RunResult runSqueaky(std::vector<std::string> args, const std::filesystem::path& dir,
                            const std::vector<std::string>& env = {}) {
    args.insert(args.begin(), SQUEAKY_BINARY);
    return runProgram(args, dir, env);
}

// A table case's description as a test name: "dump into a pipe" -> dump_into_a_pipe.
inline std::string caseName(std::string what) {
    for (char& ch : what)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return what;
}

// How many times `what` appears in `text`.
inline int occurrences(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++n;
    return n;
}

// A trace file as (time, event) lines: "12.500 sound effect hit" -> {12.5, "sound effect hit"}.
struct TraceLine {
    double time;
    std::string event;
};
inline std::vector<TraceLine> readTrace(const std::filesystem::path& file) {
    std::vector<TraceLine> out;
    std::istringstream in(readFile(file));
    for (std::string line; std::getline(in, line);)
        if (const auto space = line.find(' '); space != std::string::npos)
            out.push_back({std::stod(line.substr(0, space)), line.substr(space + 1)});
    return out;
}

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Picture = std::unique_ptr<SDL_Surface, SurfaceFree>;

// A PNG as RGBA32, or nullptr.
inline Picture loadPicture(const std::filesystem::path& file) {
    Picture raw(IMG_Load(file.c_str()));
    if (!raw) return nullptr;
    return Picture(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

struct Rgb {
    int r, g, b;
    friend std::ostream& operator<<(std::ostream& o, const Rgb& c) {
        return o << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")";
    }
};

inline Rgb pixelAt(const SDL_Surface& s, int x, int y) {
    const auto* p = static_cast<const Uint8*>(s.pixels) + y * s.pitch + x * 4;
    return {p[0], p[1], p[2]};
}

// Within `tolerance` on every channel of the colour #RRGGBB.
inline bool near(Rgb c, unsigned hex, int tolerance = 12) {
    const int r = static_cast<int>((hex >> 16) & 0xFF), g = static_cast<int>((hex >> 8) & 0xFF),
              b = static_cast<int>(hex & 0xFF);
    return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance;
}

// How many pixels of the rectangle [x0, x1) x [y0, y1), every `step`-th on both axes, lie within
// `tolerance` of the colour #RRGGBB.
inline int pixelsNear(const SDL_Surface& s, int x0, int y0, int x1, int y1, unsigned hex, int tolerance = 14,
                      int step = 2) {
    int n = 0;
    for (int y = std::max(0, y0); y < std::min(s.h, y1); y += step)
        for (int x = std::max(0, x0); x < std::min(s.w, x1); x += step)
            n += near(pixelAt(s, x, y), hex, tolerance) ? 1 : 0;
    return n;
}

} // namespace sq::test
