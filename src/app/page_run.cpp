// page_run.cpp: one GameRun::frame per animation frame, or in the fast test mode as many fixed
// frames as fit in one; the stored preferences and the art store written back to the browser
// after each change; the sound started once the first frame is on the screen.
#include "app/page_run.h"

#include "app/game_run.h"
#include "engine/prefs.h"
#include "engine/web/page.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <map>
#include <memory>

namespace sq {

namespace {

struct PageLoop {
    std::unique_ptr<GameRun> run;
    bool fast = false;
    std::map<std::string, std::int32_t> stored; // the preferences as last written back
    std::uint64_t pictures = 0;                 // the art store's pictures as last written back
    bool shownOnce = false;
};

// Fast mode leaves the browser this much of each animation frame for drawing and its own work.
constexpr std::chrono::milliseconds kFastBudget{12};

// The frames of one animation frame; false when the run is over.
bool runFrames(PageLoop& loop, int& status) {
    bool going = true;
    if (loop.fast) {
        const auto until = std::chrono::steady_clock::now() + kFastBudget;
        do
            going = loop.run->frame(status, false);
        while (going && std::chrono::steady_clock::now() < until);
        if (going) loop.run->show();
    } else {
        going = loop.run->frame(status);
    }
    return going;
}

void pageFrame(void* arg) {
    PageLoop& loop = *static_cast<PageLoop*>(arg);
    int status = 0;
    bool going = false;
    try {
        // The browser sets its audio up in a tenth of a second or so, which the first frame does
        // not wait for; nobody hears a thing before the first touch anyway.
        if (loop.shownOnce) loop.run->openSound();
        going = runFrames(loop, status);
        if (!loop.shownOnce) {
            loop.shownOnce = true;
            web::markFirstFrame();
        }
    } catch (const std::exception& e) { // the page says why the game stopped, and stops cleanly
        std::fprintf(stderr, "squeaky: stopped by a fault: %s\n", e.what());
        status = 1;
    }
    if (loop.run->prefs().all() != loop.stored || loop.run->storedPictures() != loop.pictures) {
        loop.stored = loop.run->prefs().all();
        loop.pictures = loop.run->storedPictures();
        web::tellPicturesStored(static_cast<double>(loop.pictures));
        web::persistStoredFiles();
    }
    if (going) return;
    web::stopFrames();
    if (status == 0) status = loop.run->finish();
    std::fflush(stdout);
    std::fprintf(stderr, "squeaky: the run ended with status %d\n", status);
    loop.run.reset(); // the stored files have been written; the game lets go of the page
    web::persistStoredFiles();
    pageEnded(status);
}

} // namespace

void pageEnded(int status) {
    web::tellEnded(status);
}

int runInPage(const CommandLine& options, const std::filesystem::path& assetsDir, bool fast) {
    int status = 0;
    auto loop = std::make_unique<PageLoop>();
    web::markMoment("main");
    loop->run = GameRun::start(options, assetsDir, status);
    web::markMoment("game set up");
    if (!loop->run) {
        pageEnded(status);
        return status;
    }
    loop->fast = fast;
    loop->stored = loop->run->prefs().all();
    // The loop lives as long as the page: main returns, the browser keeps calling.
    web::runEachFrame(pageFrame, loop.release());
    return 0;
}

} // namespace sq
