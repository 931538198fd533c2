// layer_rules.cpp: the rules, and the walk over the includes of a source tree.
// An include is resolved against the tree's root first, then against the including file's own
// folder; one that resolves to no file of the tree (a library's header) is a system header.
#include "layer_rules.h"

#include <algorithm>
#include <deque>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

namespace sq::test {

const std::vector<LayerRule>& layerRules() {
    static const std::vector<LayerRule> rules{
        {.says = "nothing in src/engine includes game code",
         .from = {"engine"},
         .banned = {""},
         .allowed = {"engine"}},
        {.says = "only src/engine/sdl includes SDL, also through other headers",
         .kind = RuleKind::NoReach,
         .from = {""},
         .except = {"engine/sdl"},
         .banned = {"<SDL"}},
        {.says = "only the platform layers include the browser's headers, also through other headers",
         .kind = RuleKind::NoReach,
         .from = {""},
         .except = {"engine/web", "engine/sdl"},
         .banned = {"<emscripten"}},
        {.says = "the game knows the engine through src/engine/*.h only",
         .from = {"ads", "core", "frontend", "interaction", "levels"},
         .banned = {"engine/sdl", "engine/web"}},
        {.says = "no level includes another", .from = {"levels"}, .banned = {"levels"}},
        {.says = "src/interaction includes no level", .from = {"interaction"}, .banned = {"levels"}},
        {.says = "only src/app includes the levels",
         .from = {""},
         .except = {"app", "levels", "interaction"},
         .banned = {"levels"}},
        {.says = "no two folders of src/ include each other (no cycle)",
         .kind = RuleKind::NoCycle,
         .from = {""}},
    };
    return rules;
}

namespace {

struct Include {
    int line = 0;
    std::string written; // as in the file, with its quotes or angle brackets
    std::string name;    // between them
    std::string target;  // the tree's file it names; empty for a system header
};

using IncludeMap = std::map<std::string, std::vector<Include>>; // by including file

std::string folderOf(const std::string& file) {
    const auto slash = file.rfind('/');
    return slash == std::string::npos ? std::string() : file.substr(0, slash);
}

// "engine" holds engine and engine/sdl, "" everything.
bool under(std::string_view folder, std::string_view pattern) {
    if (pattern.empty() || folder == pattern) return true;
    return folder.starts_with(pattern) && folder.size() > pattern.size() && folder[pattern.size()] == '/';
}

bool underAny(std::string_view folder, const std::vector<std::string_view>& patterns) {
    return std::ranges::any_of(patterns, [&](std::string_view p) { return under(folder, p); });
}

bool binds(const LayerRule& rule, const std::string& file) {
    const std::string folder = folderOf(file);
    return underAny(folder, rule.from) && !underAny(folder, rule.except);
}

// Whether a file of `ownFolder` may not include `inc` under `rule`.
bool banned(const LayerRule& rule, const Include& inc, const std::string& ownFolder) {
    if (inc.target.empty()) // quoted or not, the compiler finds it among the libraries
        return std::ranges::any_of(rule.banned, [&](std::string_view b) {
            return b.starts_with('<') && inc.name.starts_with(b.substr(1));
        });
    const std::string folder = folderOf(inc.target);
    if (folder == ownFolder) return false;
    const auto bansFolder = [&](std::string_view b) { return !b.starts_with('<') && under(folder, b); };
    return std::ranges::any_of(rule.banned, bansFolder) && !underAny(folder, rule.allowed);
}

IncludeMap readIncludes(const SourceTree& tree) {
    static const std::regex kInclude(R"(^\s*#\s*include\s*(["<])([^">]+)[">])");
    IncludeMap all;
    for (const auto& [file, text] : tree) {
        std::vector<Include>& mine = all[file];
        std::istringstream in(text);
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            std::smatch m;
            if (!std::regex_search(line, m, kInclude)) continue;
            Include inc{.line = n, .written = m[0].str().substr(m.position(1) - m.position(0)), .name = m[2]};
            if (m[1] == "\"") {
                const std::string local =
                    (std::filesystem::path(folderOf(file)) / inc.name).lexically_normal().string();
                if (tree.contains(inc.name))
                    inc.target = inc.name;
                else if (tree.contains(local))
                    inc.target = local;
            }
            mine.push_back(inc);
        }
    }
    return all;
}

std::string place(const std::string& file, const Include& inc) {
    return "src/" + file + ":" + std::to_string(inc.line) + " includes " + inc.written;
}

std::string breaks(const LayerRule& rule) {
    return ": breaks \"" + std::string(rule.says) + "\"";
}

// The shortest way from `start` (a file of the tree) to a banned include, as " -> a.h -> <SDL.h>";
// nothing when there is none.
std::optional<std::string> reach(const IncludeMap& includes, const LayerRule& rule, const std::string& start,
                                 const std::string& ownFolder) {
    std::map<std::string, std::string> cameFrom{{start, ""}};
    std::deque<std::string> queue{start};
    while (!queue.empty()) {
        const std::string file = queue.front();
        queue.pop_front();
        for (const Include& inc : includes.at(file)) {
            if (banned(rule, inc, ownFolder)) {
                std::string chain = " -> " + inc.written;
                for (std::string f = file; f != start; f = cameFrom.at(f))
                    chain.insert(0, " -> " + f);
                return chain;
            }
            if (!inc.target.empty() && cameFrom.emplace(inc.target, file).second) queue.push_back(inc.target);
        }
    }
    return std::nullopt;
}

void checkIncludes(const IncludeMap& includes, const LayerRule& rule, std::vector<std::string>& out) {
    for (const auto& [file, mine] : includes) {
        if (!binds(rule, file)) continue;
        const std::string own = folderOf(file);
        for (const Include& inc : mine) {
            if (banned(rule, inc, own)) {
                out.push_back(place(file, inc) + breaks(rule));
            } else if (rule.kind == RuleKind::NoReach && !inc.target.empty()) {
                if (auto chain = reach(includes, rule, inc.target, own))
                    out.push_back(place(file, inc) + *chain + breaks(rule));
            }
        }
    }
}

// The folders `to` leads to, as " -> b -> a" when it leads back to `from`.
std::optional<std::string> loopBack(const std::map<std::string, std::set<std::string>>& edges,
                                    const std::string& from, const std::string& to) {
    std::map<std::string, std::string> cameFrom{{to, ""}};
    std::deque<std::string> queue{to};
    while (!queue.empty()) {
        const std::string folder = queue.front();
        queue.pop_front();
        if (folder == from) {
            std::string path;
            for (std::string f = folder; !f.empty(); f = cameFrom.at(f))
                path.insert(0, " -> src/" + f);
            return path;
        }
        if (const auto e = edges.find(folder); e != edges.end())
            for (const std::string& next : e->second)
                if (cameFrom.emplace(next, folder).second) queue.push_back(next);
    }
    return std::nullopt;
}

void checkCycles(const IncludeMap& includes, const LayerRule& rule, std::vector<std::string>& out) {
    // Folder to folder, each step with the first include that takes it.
    std::map<std::string, std::set<std::string>> edges;
    std::vector<std::pair<std::string, const Include*>> witnesses;
    std::set<std::pair<std::string, std::string>> seen;
    for (const auto& [file, mine] : includes) {
        if (!binds(rule, file)) continue;
        const std::string own = folderOf(file);
        for (const Include& inc : mine) {
            if (inc.target.empty() || !binds(rule, inc.target)) continue;
            const std::string to = folderOf(inc.target);
            if (to == own || !seen.emplace(own, to).second) continue;
            edges[own].insert(to);
            witnesses.emplace_back(file, &inc);
        }
    }
    for (const auto& [file, inc] : witnesses) {
        const std::string own = folderOf(file);
        if (auto loop = loopBack(edges, own, folderOf(inc->target)))
            out.push_back(place(file, *inc) + breaks(rule) + " (src/" + own + *loop + ")");
    }
}

} // namespace

SourceTree readSourceTree(const std::filesystem::path& root) {
    static const std::set<std::string> kSourceKinds{".h", ".hpp", ".cpp", ".cc"};
    SourceTree tree;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file() || !kSourceKinds.contains(it->path().extension().string())) continue;
        std::ifstream in(it->path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        tree.emplace(it->path().lexically_relative(root).generic_string(), text.str());
    }
    return tree;
}

std::vector<std::string> layerBreaks(const SourceTree& tree, const std::vector<LayerRule>& rules) {
    const IncludeMap includes = readIncludes(tree);
    std::vector<std::string> out;
    for (const LayerRule& rule : rules) {
        if (rule.kind == RuleKind::NoCycle)
            checkCycles(includes, rule, out);
        else
            checkIncludes(includes, rule, out);
    }
    return out;
}

} // namespace sq::test
