// input_script_check.cpp: arbitrary text as an input script (--input FILE), through the game's parser.
#include "app/input_script.h"
#include "error_shape.h"
#include "input_checks.h"

namespace sq::fuzz {

std::optional<std::string> checkInputScript(std::string_view text) {
    const ParsedScript parsed = parseInputScript(std::string(text), "fuzz.txt");
    if (!parsed.error.empty()) {
        if (!parsed.error.starts_with("fuzz.txt:") || !namesFileAndLine(parsed.error))
            return "error without fuzz.txt:line: " + parsed.error;
        if (!parsed.script.actions.empty()) return "a refused script still holds actions: " + parsed.error;
        return std::nullopt;
    }
    // What the player relies on: times in order and not negative, each action on a line of its own.
    double last = 0;
    int lastLine = 0;
    for (const ScriptAction& a : parsed.script.actions) {
        if (!(a.time >= last)) return "action times go backwards at line " + std::to_string(a.line);
        if (a.line <= lastLine)
            return "two actions from one line, or lines out of order at " + std::to_string(a.line);
        if ((a.kind == ActionKind::Drag || a.kind == ActionKind::Scrub) && !(a.duration > 0))
            return "a gesture without a duration at line " + std::to_string(a.line);
        last = a.time;
        lastLine = a.line;
    }
    return std::nullopt;
}

} // namespace sq::fuzz
