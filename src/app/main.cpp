// main.cpp: the squeaky program: the command line, then the scene checker or a run of the game.
// In a web page the command line comes from the page's address.
#include "app/asset_folder.h"
#include "app/check_scenes.h"
#include "app/command_line.h"
#include "app/game_run.h"
#include "app/language.h"
#ifdef __EMSCRIPTEN__
#include "app/page_options.h"
#include "app/page_run.h"
#include "engine/web/page.h"
#endif

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <malloc.h>

int main(int argc, char** argv) {
#ifdef __EMSCRIPTEN__
    (void)argc;
    (void)argv;
    const sq::PageOptions page = sq::pageOptions(sq::web::addressQuery());
    const sq::ParsedCommandLine& parsed = page.parsed;
#else
    // A first start rasterizes its art on every core at once, each picture a few megabytes of
    // buffers: taken from the heap instead of a fresh mapping each, the threads do not queue on
    // the kernel's lock of the address space (it halved the time of the menu's first batch).
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    const std::vector<std::string> args(argv + 1, argv + argc);
    const sq::ParsedCommandLine parsed = sq::parseCommandLine(args);
#endif
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "squeaky: %s\n", parsed.error.c_str());
#ifdef __EMSCRIPTEN__
        sq::pageEnded(2);
#endif
        return 2;
    }
    const sq::CommandLine& o = parsed.options;
    if (o.help) {
        std::fputs(sq::usageText().c_str(), stdout);
        return 0;
    }
    if (o.version) {
        std::printf("squeaky %s\n", SQUEAKY_VERSION);
        return 0;
    }
#ifdef __EMSCRIPTEN__
    setenv("LANGUAGE", sq::web::browserLanguages().c_str(), 1);
#endif
    const std::string textsWarning =
        sq::startTexts(o.lang, sq::localeFolder(), [](const char* name) { return std::getenv(name); });
    if (!textsWarning.empty()) std::fprintf(stderr, "squeaky: %s\n", textsWarning.c_str());
#ifdef __EMSCRIPTEN__
    sq::web::setPageLanguage(sq::textsLanguage().empty() ? "en" : sq::textsLanguage());
#endif
    const std::filesystem::path assetsDir = sq::assetFolder();
    if (o.checkScenes) return sq::checkScenes(assetsDir, std::cout, std::cerr);
#ifdef __EMSCRIPTEN__
    return sq::runInPage(o, assetsDir, page.fast);
#else
    return sq::runGame(o, assetsDir);
#endif
}
