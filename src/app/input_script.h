// input_script.h: a scripted play session (--input FILE). One action a line, "T ACTION ARGS",
// T in seconds of unscaled time since start, in order; '#' starts a comment.
//
//   0.5 tap @PlayButton             1.0 press 2 -1        1.2 move 3 -1      1.4 release
//   2.0 drag @Box @Zone 1.5         4.0 scrub @wipper @Dust 2    6.0 key back
//   7.0 dump state.json             7.5 screenshot end.png        7.8 close   8.0 quit
//   3.0 grown-up                    (a grown-up answers the grown-ups' check showing now)
//
// A target is "X Y" in world units, "@Parent/Child" (a path), or "@NAME" (the first active object
// of that name); "@\"Juicer Mechine\"" for a name with spaces (a single-target action may also
// leave the name unquoted to the end of the line). Errors are "FILE:LINE: message".
#pragma once

#include "engine/math.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sq {

enum class ActionKind : std::uint8_t {
    Press,
    Move,
    Release,
    Tap,
    Drag,
    Scrub,
    KeyBack,
    Dump,
    Screenshot,
    Close,   // the window's close button
    GrownUp, // the right keys of the grown-ups' check, tapped in turn
    Quit
};

struct ScriptTarget {
    bool named = false; // false: `point`
    std::string name;   // path when it holds a '/', else an object name
    Vec2 point;
};

struct ScriptAction {
    double time = 0;
    ActionKind kind = ActionKind::Quit;
    ScriptTarget from, to; // press/move/tap use `from`; drag FROM TO; scrub TOOL TARGET
    double duration = 0;
    std::string file; // dump, screenshot
    int line = 0;
};

struct InputScript {
    std::string file;
    std::vector<ScriptAction> actions;
};

struct ParsedScript {
    InputScript script;
    std::string error; // "FILE:LINE: message", empty when good
};

[[nodiscard]] ParsedScript parseInputScript(const std::string& text, const std::string& fileName);

} // namespace sq
