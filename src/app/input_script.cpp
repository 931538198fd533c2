// input_script.cpp: reading input scripts, line by line.
#include "app/input_script.h"

#include "app/numbers.h"
#include "engine/registry.h"

#include <charconv>
#include <cmath>
#include <map>
#include <sstream>
#include <string_view>

namespace sq {

namespace {

// Splits on blanks; `@"a b"` stays one word (the quotes dropped, the @ kept).
bool splitWords(const std::string& line, std::vector<std::string>& words, std::string& why) {
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        if (i >= line.size()) break;
        if (line.compare(i, 2, "@\"") == 0) {
            const std::size_t close = line.find('"', i + 2);
            if (close == std::string::npos) {
                why = "unclosed quote in " + line.substr(i);
                return false;
            }
            words.push_back("@" + line.substr(i + 2, close - i - 2));
            i = close + 1;
            continue;
        }
        std::size_t end = i;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t')
            ++end;
        words.push_back(line.substr(i, end - i));
        i = end;
    }
    return true;
}

struct ActionSyntax {
    ActionKind kind;
    int targets;   // how many targets follow the action word
    bool duration; // a duration follows the targets
    bool file;     // a file name follows instead
    const char* usage;
};

const std::map<std::string, ActionSyntax, std::less<>>& actionTable() {
    static const std::map<std::string, ActionSyntax, std::less<>> table = {
        {"press", {ActionKind::Press, 1, false, false, "press X Y"}},
        {"move", {ActionKind::Move, 1, false, false, "move X Y"}},
        {"release", {ActionKind::Release, 0, false, false, "release"}},
        {"tap", {ActionKind::Tap, 1, false, false, "tap TARGET"}},
        {"drag", {ActionKind::Drag, 2, true, false, "drag FROM TO DURATION"}},
        {"scrub", {ActionKind::Scrub, 2, true, false, "scrub TOOL TARGET DURATION"}},
        {"key", {ActionKind::KeyBack, 0, false, false, "key back"}},
        {"dump", {ActionKind::Dump, 0, false, true, "dump FILE"}},
        {"screenshot", {ActionKind::Screenshot, 0, false, true, "screenshot FILE"}},
        {"close", {ActionKind::Close, 0, false, false, "close"}},
        {"grown-up", {ActionKind::GrownUp, 0, false, false, "grown-up"}},
        {"quit", {ActionKind::Quit, 0, false, false, "quit"}},
    };
    return table;
}

// Reads one target from words[at...]; advances `at`.
bool readTarget(const std::vector<std::string>& w, std::size_t& at, bool restIsName, ScriptTarget& t,
                std::string& why) {
    if (at >= w.size()) {
        why = "a target is missing";
        return false;
    }
    if (w[at][0] == '@') {
        t.named = true;
        t.name = w[at].substr(1);
        ++at;
        if (restIsName) // an unquoted name with spaces, to the end of the line
            for (; at < w.size(); ++at)
                t.name += " " + w[at];
        if (t.name.empty()) {
            why = "'@' needs an object name or path";
            return false;
        }
        return true;
    }
    double x = 0, y = 0;
    if (at + 1 >= w.size() || !toDouble(w[at], x) || !toDouble(w[at + 1], y)) {
        why = "a target is X Y in world units, @Parent/Child or @NAME, not '" + w[at] + "'";
        return false;
    }
    t.point = {static_cast<float>(x), static_cast<float>(y)};
    at += 2;
    return true;
}

} // namespace

ParsedScript parseInputScript(const std::string& text, const std::string& fileName) {
    ParsedScript out;
    out.script.file = fileName;
    // A byte-order mark that some editors put first is not part of the first line.
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    std::istringstream in(text.starts_with(kBom) ? text.substr(kBom.size()) : text);
    std::string line;
    int number = 0;
    double last = 0;
    auto fail = [&](const std::string& why) {
        out.error = fileName + ":" + std::to_string(number) + ": " + why;
        out.script.actions.clear();
        return out;
    };
    while (std::getline(in, line)) {
        ++number;
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> w;
        std::string why;
        if (!splitWords(line, w, why)) return fail(why);
        if (w.empty()) continue;

        ScriptAction a;
        a.line = number;
        if (!toDouble(w[0], a.time) || a.time < 0)
            return fail("a line starts with its time in seconds, not '" + w[0] + "'");
        if (a.time < last) return fail("time " + w[0] + " comes before the line above it");
        last = a.time;
        if (w.size() < 2) return fail("an action is missing after the time");
        const auto found = actionTable().find(w[1]);
        if (found == actionTable().end()) {
            std::vector<std::string> known;
            for (const auto& [name, syntax] : actionTable())
                known.push_back(name);
            const auto close = closestNames(w[1], known, 1);
            return fail("unknown action '" + w[1] + "'" +
                        (close.empty() ? "" : " (did you mean " + close[0] + "?)"));
        }
        const ActionSyntax& syn = found->second;
        a.kind = syn.kind;
        std::size_t at = 2;
        const auto usage = std::string(" (") + syn.usage + ")";
        if (syn.kind == ActionKind::KeyBack) {
            if (w.size() != 3 || w[2] != "back") return fail("the only key is back" + usage);
            at = 3;
        }
        for (int t = 0; t < syn.targets; ++t) {
            ScriptTarget& target = t == 0 ? a.from : a.to;
            if (!readTarget(w, at, syn.targets == 1, target, why)) return fail(why + usage);
        }
        if (syn.duration) {
            if (at >= w.size()) return fail("the duration is missing" + usage);
            if (!toDouble(w[at], a.duration) || a.duration <= 0)
                return fail("a duration is a number of seconds above 0, not '" + w[at] + "'" + usage);
            ++at;
        }
        if (syn.file) {
            if (at >= w.size()) return fail("the file name is missing" + usage);
            a.file = w[at++];
        }
        if (at < w.size()) return fail("unexpected '" + w[at] + "'" + usage);
        out.script.actions.push_back(std::move(a));
    }
    return out;
}

} // namespace sq
