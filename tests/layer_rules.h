// layer_rules.h: the include rules between the folders of src/ (docs/architecture.md, "Layers"),
// written once as data, and the check that reads every #include of a source tree against them.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace sq::test {

enum class RuleKind {
    NoInclude, // no file of `from` includes a file of `banned`
    NoReach,   // nor reaches one through the headers it includes, however deep
    NoCycle,   // no folder of `from` includes another that leads back to it
};

struct LayerRule {
    std::string_view says; // the rule, as a failure names it
    RuleKind kind = RuleKind::NoInclude;
    // Folders under src/: "engine" binds engine/ and every folder below it, "" the whole tree.
    std::vector<std::string_view> from;
    std::vector<std::string_view> except; // folders of `from` the rule leaves alone
    // Folders as above, or a system header by the start of its name: "<SDL" for <SDL.h>,
    // <SDL_ttf.h> and <SDL2/SDL.h>.
    std::vector<std::string_view> banned;
    std::vector<std::string_view> allowed; // folders of `banned` left open
};

// The rules of the game's source tree. A file may always include its own folder's files.
[[nodiscard]] const std::vector<LayerRule>& layerRules();

// Source files by their path under src/ ("ads/ads_consent.cpp"), with their text.
using SourceTree = std::map<std::string, std::string>;
[[nodiscard]] SourceTree readSourceTree(const std::filesystem::path& root);

// One line per include that breaks a rule, naming the file and line, the include (and the chain
// of headers it reaches the banned one through) and the rule:
//   src/app/run.cpp:3 includes "engine/sdl/a.h" -> engine/sdl/b.h -> <SDL.h>: breaks "..."
[[nodiscard]] std::vector<std::string> layerBreaks(const SourceTree& tree,
                                                   const std::vector<LayerRule>& rules = layerRules());

} // namespace sq::test
