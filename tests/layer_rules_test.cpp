// The folders of src/ include each other only the ways docs/architecture.md allows, and the check
// that says so names the file, the include and the rule of every break.
#include "layer_rules.h"

#include <gtest/gtest.h>

namespace sq::test {
namespace {

TEST(LayerRules, TheGameKeepsToItsLayers) {
    const SourceTree tree = readSourceTree(std::filesystem::path(SQUEAKY_SOURCE_DIR) / "src");
    // A wrong root would read nothing and find nothing broken.
    ASSERT_TRUE(tree.contains("app/game_run.cpp") && tree.contains("engine/sdl/sdl_handles.h"));
    for (const std::string& b : layerBreaks(tree))
        ADD_FAILURE() << b;
}

// The page is built with the browser toolchain's C++ library, which lacks most of the ranges
// algorithms the desktop's has: a use compiles on the desktop and breaks only the page's build.
std::vector<std::string> rangesUses(const SourceTree& tree) {
    std::vector<std::string> uses;
    for (const auto& [file, text] : tree) {
        std::size_t line = 1, start = 0;
        while (start < text.size()) {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            const std::string_view l(text.data() + start, end - start);
            if (l.find("std::ranges::") != std::string_view::npos ||
                l.find("std::views::") != std::string_view::npos)
                uses.push_back(file + ":" + std::to_string(line) +
                               ": ranges, which the page's library lacks");
            start = end + 1;
            ++line;
        }
    }
    return uses;
}

TEST(LayerRules, NoRangesAlgorithmsTheBrowserBuildLacks) {
    const SourceTree made{
        {"a.cpp", "#include <algorithm>\nvoid f(V& v) { std::sort(v.begin(), v.end()); }\n"},
        {"b.cpp", "void g(V& v) {\n    std::ranges::sort(v);\n}\n"}};
    EXPECT_EQ(rangesUses(made), std::vector<std::string>{"b.cpp:2: ranges, which the page's library lacks"});
    const SourceTree tree = readSourceTree(std::filesystem::path(SQUEAKY_SOURCE_DIR) / "src");
    ASSERT_TRUE(tree.contains("app/game_run.cpp"));
    for (const std::string& use : rangesUses(tree))
        ADD_FAILURE() << use;
}

struct BreakCase {
    const char* what;
    SourceTree tree;
    std::vector<std::string> breaks;
};

TEST(LayerRules, NamesEachBreak) {
    const char* sdl = "only src/engine/sdl includes SDL, also through other headers";
    const std::vector<BreakCase> cases{
        {"the allowed directions",
         {{"app/main.cpp", "#include \"levels/bath/bath.h\"\n#include \"engine/sdl/display.h\"\n"},
          {"levels/bath/bath.h", "#include \"interaction/tool.h\"\n#include \"levels/bath/table.h\"\n"},
          {"levels/bath/table.h", "#include <vector>\n"},
          {"interaction/tool.h", "#include \"core/state.h\"\n"},
          {"core/state.h", "#include \"engine/world.h\"\n"},
          {"engine/world.h", "#include <string>\n"},
          {"engine/sdl/display.h", "#include \"engine/world.h\"\n"},
          {"engine/sdl/display.cpp", "#include \"engine/sdl/display.h\"\n#include <SDL.h>\n"}},
         {}},
        {"the engine reaching into the game",
         {{"engine/world.cpp", "// the world\n#include \"engine/world.h\"\n# include \"core/state.h\"\n"},
          {"engine/world.h", ""},
          {"core/state.h", ""}},
         {"src/engine/world.cpp:3 includes \"core/state.h\": breaks \"nothing in src/engine includes game "
          "code\""}},
        {"SDL through headers, in an include loop, and SDL named directly",
         {{"app/run.cpp", "#include \"engine/sdl/store.h\"\n"},
          {"engine/sdl/store.h", "#include \"engine/sdl/art.h\"\n"},
          {"engine/sdl/art.h", "#include \"store.h\"\n#include \"engine/sdl/handles.h\"\n"},
          {"engine/sdl/handles.h", "#include <SDL2/SDL.h>\n"},
          {"core/sound.cpp", "#include \"SDL_mixer.h\"\n"}},
         {std::string("src/app/run.cpp:1 includes \"engine/sdl/store.h\" -> engine/sdl/art.h -> "
                      "engine/sdl/handles.h -> <SDL2/SDL.h>: breaks \"") +
              sdl + "\"",
          std::string("src/core/sound.cpp:1 includes \"SDL_mixer.h\": breaks \"") + sdl + "\""}},
        {"the game past the engine's headers",
         {{"frontend/menu.cpp", "#include \"engine/sdl/jobs.h\"\n"}, {"engine/sdl/jobs.h", ""}},
         {"src/frontend/menu.cpp:1 includes \"engine/sdl/jobs.h\": breaks \"the game knows the engine "
          "through "
          "src/engine/*.h only\""}},
        {"one level reaching into another, and the shared mechanics into a level",
         {{"levels/kitchen/kitchen.cpp", "#include \"levels/kitchen/k.h\"\n#include \"levels/bath/b.h\"\n"},
          {"levels/kitchen/k.h", ""},
          {"levels/bath/b.h", ""},
          {"interaction/tool.cpp", "#include \"levels/bath/b.h\"\n"}},
         {"src/levels/kitchen/kitchen.cpp:2 includes \"levels/bath/b.h\": breaks \"no level includes "
          "another\"",
          "src/interaction/tool.cpp:1 includes \"levels/bath/b.h\": breaks \"src/interaction includes no "
          "level\""}},
        {"the game past the browser's page services, and a level reached from outside the app",
         {{"core/store.cpp", "#include \"engine/web/page.h\"\n"},
          {"engine/web/page.h", ""},
          {"frontend/cards.cpp", "#include \"levels/bath/b.h\"\n"},
          {"levels/bath/b.h", ""}},
         {"src/core/store.cpp:1 includes \"engine/web/page.h\": breaks \"the game knows the engine through "
          "src/engine/*.h only\"",
          "src/frontend/cards.cpp:1 includes \"levels/bath/b.h\": breaks \"only src/app includes the "
          "levels\""}},
        {"the browser's header past its layers",
         {{"app/page.cpp", "#include \"app/bridge.h\"\n"},
          {"app/bridge.h", "#include <emscripten.h>\n"},
          {"engine/web/page.cpp", "#include <emscripten.h>\n"},
          {"engine/sdl/display.cpp", "#include <emscripten/html5.h>\n"}},
         {"src/app/bridge.h:1 includes <emscripten.h>: breaks \"only the platform layers include the "
          "browser's headers, also through other headers\"",
          "src/app/page.cpp:1 includes \"app/bridge.h\" -> <emscripten.h>: breaks \"only the platform layers "
          "include the browser's headers, also through other headers\""}},
        {"folders in a loop",
         {{"ads/gate.cpp", "#include \"frontend/menu.h\"\n"},
          {"frontend/menu.h", "#include \"core/state.h\"\n"},
          {"frontend/menu.cpp", "#include \"ads/ad.h\"\n"},
          {"core/state.h", "#include \"ads/ad.h\"\n"},
          {"ads/ad.h", ""}},
         {"src/ads/gate.cpp:1 includes \"frontend/menu.h\": breaks \"no two folders of src/ include each "
          "other (no "
          "cycle)\" (src/ads -> src/frontend -> src/ads)",
          "src/core/state.h:1 includes \"ads/ad.h\": breaks \"no two folders of src/ include each other (no "
          "cycle)\" "
          "(src/core -> src/ads -> src/frontend -> src/core)",
          "src/frontend/menu.cpp:1 includes \"ads/ad.h\": breaks \"no two folders of src/ include each other "
          "(no "
          "cycle)\" (src/frontend -> src/ads -> src/frontend)",
          "src/frontend/menu.h:1 includes \"core/state.h\": breaks \"no two folders of src/ include each "
          "other (no "
          "cycle)\" (src/frontend -> src/core -> src/ads -> src/frontend)"}},
    };
    for (const BreakCase& c : cases)
        EXPECT_EQ(layerBreaks(c.tree), c.breaks) << c.what;
}

} // namespace
} // namespace sq::test
