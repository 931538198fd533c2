// command_line.cpp: the options as one table, each row its name, its argument, its help and what
// it sets (with the reason when the value is wrong); the parser and the help read the same rows.
#include "app/command_line.h"

#include "app/numbers.h"
#include "engine/texts.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace sq {

namespace {

template <class Int> bool toInt(const std::string& s, Int& out) {
    const char* end = s.data() + s.size();
    const auto r = std::from_chars(s.data(), end, out);
    return r.ec == std::errc() && r.ptr == end;
}

std::optional<HouseAdsMode> adsModeFromName(std::string_view name) {
    if (name == "house") return HouseAdsMode::House;
    if (name == "none") return HouseAdsMode::None;
    if (name == "fail") return HouseAdsMode::Fail;
    return std::nullopt;
}

bool toWindowSize(const std::string& s, int& w, int& h) {
    const auto x = s.find('x');
    if (x == std::string::npos) return false;
    return toInt(s.substr(0, x), w) && toInt(s.substr(x + 1), h) && w >= 64 && h >= 64 && w <= 16384 &&
           h <= 16384;
}

// What the rows set, and what they must know of each other (one network choice, one length).
struct Reading {
    CommandLine& o;
    bool network = false, length = false;
};

using Why = std::string; // empty when the value is good

Why oneNetwork(Reading& r) {
    if (r.network) return "use one of --online, --offline and --online-after";
    r.network = true;
    return {};
}

Why oneLength(Reading& r) {
    if (r.length) return "use --seconds or --frames, not both";
    r.length = true;
    return {};
}

struct OptionRow {
    std::string_view name;
    std::string_view argument; // what the value looks like; empty: the option takes none
    std::string_view help;     // its first line; later lines come already indented
    Why (*set)(Reading& r, const std::string& value);
    std::string_view usage = {}; // the help's left column when not the name and the argument
    bool listed = true;          // false: the help shows it in another row's line
};

// clang-format off
const OptionRow kOptions[] = {
    {"--scene", "N|NAME", "start in this scene (index or name from assets/scenes/index.yaml; default 0)",
     [](Reading& r, const std::string& v) { r.o.scene = v; return Why(); }},
    {"--headless", "", "no window and no sound device: offscreen drawing, 1/60 s frames, no waiting",
     [](Reading& r, const std::string&) { r.o.headless = true; return Why(); }},
    {"--fixed-dt", "S", "seconds per frame (default 1/60 headless, real time in a window)",
     [](Reading& r, const std::string& v) {
         double d = 0;
         if (!toDouble(v, d) || d < 0.001 || d > 0.25) return "--fixed-dt takes seconds from 0.001 to 0.25, not '" + v + "'";
         r.o.fixedDt = static_cast<float>(d);
         return Why();
     }},
    {"--seconds", "S", "stop after S seconds of real (unscaled) game time",
     [](Reading& r, const std::string& v) {
         double d = 0;
         if (!toDouble(v, d) || d < 0) return "--seconds takes a number of seconds, not '" + v + "'";
         if (Why why = oneLength(r); !why.empty()) return why;
         r.o.seconds = d;
         return Why();
     }},
    {"--frames", "N", "stop after N frames",
     [](Reading& r, const std::string& v) {
         long n = 0;
         if (!toInt(v, n) || n < 0) return "--frames takes a whole number, not '" + v + "'";
         if (Why why = oneLength(r); !why.empty()) return why;
         r.o.frames = n;
         return Why();
     }},
    {"--input", "FILE", "play a script: lines \"T ACTION ARGS\" (T in seconds), '#' starts a comment\n"
                        "                          press X Y | move X Y | release | tap TARGET | drag FROM TO DURATION\n"
                        "                          scrub TOOL TARGET DURATION | key back | close | grown-up (answers the\n"
                        "                          grown-ups' check) | dump FILE | screenshot FILE\n"
                        "                          quit\n"
                        "                        a target is X Y in world units, @Parent/Child or @NAME (@\"A name\" with spaces)",
     [](Reading& r, const std::string& v) { r.o.inputFile = v; return Why(); }},
    {"--trace", "FILE", "write one line per event (sounds, scenes, prefs, links...) to FILE or stdout",
     [](Reading& r, const std::string& v) { r.o.traceFile = v; return Why(); }, "--trace FILE|-"},
    {"--dump", "FILE", "write the scene's state as JSON at the end",
     [](Reading& r, const std::string& v) { r.o.dumpFile = v; return Why(); }},
    {"--screenshot", "FILE", "write a PNG of what the window shows at the end",
     [](Reading& r, const std::string& v) { r.o.screenshotFile = v; return Why(); }},
    {"--prefs", "FILE", "stored preferences file (default: the user's data folder)",
     [](Reading& r, const std::string& v) {
         if (v.empty()) return Why("--prefs needs a file name"); // an empty name would quietly mean the user's own store
         r.o.prefsFile = v;
         return Why();
     }},
    {"--online", "", "force the network on, off, or off for the first S seconds",
     [](Reading& r, const std::string&) {
         if (Why why = oneNetwork(r); !why.empty()) return why;
         r.o.network = Network::Online;
         return Why();
     }, "--online | --offline | --online-after S"},
    {"--offline", "", "",
     [](Reading& r, const std::string&) {
         if (Why why = oneNetwork(r); !why.empty()) return why;
         r.o.network = Network::Offline;
         return Why();
     }, {}, false},
    {"--online-after", "S", "",
     [](Reading& r, const std::string& v) {
         double d = 0;
         if (!toDouble(v, d) || d < 0) return "--online-after takes a number of seconds, not '" + v + "'";
         if (Why why = oneNetwork(r); !why.empty()) return why;
         r.o.onlineAfter = d;
         return Why();
     }, {}, false},
    {"--ads", "house|none|fail", "the ad provider: house ads (default), never ready, or every load failing",
     [](Reading& r, const std::string& v) {
         const auto mode = adsModeFromName(v);
         if (!mode) return "--ads takes house, none or fail, not '" + v + "'";
         r.o.ads = *mode;
         return Why();
     }},
    {"--seed", "N", "seed of the game's random numbers",
     [](Reading& r, const std::string& v) {
         std::uint32_t n = 0;
         if (!toInt(v, n)) return "--seed takes a whole number from 0 to 4294967295, not '" + v + "'";
         r.o.seed = n;
         return Why();
     }},
    {"--autoplay", "", "let the built-in player play",
     [](Reading& r, const std::string&) { r.o.autoplay = true; return Why(); }},
    {"--noise", "N", "...with a small child's hands: N from 0 (none, the default) to 1 (aim\n"
                     "                          errors, early drops, pauses, stray taps, the back key, the settings\n"
                     "                          panel), its mistakes drawn from --seed",
     [](Reading& r, const std::string& v) {
         double d = 0;
         if (!toDouble(v, d) || d < 0 || d > 1) return "--noise takes a number from 0 to 1, not '" + v + "'";
         r.o.noise = static_cast<float>(d);
         return Why();
     }},
    {"--record", "FILE", "write every pointer and key event of the run as an --input script",
     [](Reading& r, const std::string& v) {
         if (v.empty()) return Why("--record needs a file name");
         r.o.recordFile = v;
         return Why();
     }},
    {"--lang", "CODE", "the grown-ups' texts in this language (de, fr, pt_BR...; en: English),\n"
                       "                          whatever LANGUAGE, LC_ALL, LC_MESSAGES and LANG say",
     [](Reading& r, const std::string& v) {
         // A code names a folder of catalogues: only letters and a region pass.
         if (languageCode(v).empty()) return "--lang takes a language code such as de, pt_BR or en, not '" + v + "'";
         r.o.lang = languageCode(v);
         return Why();
     }},
    {"--window", "WxH", "window size (default 1280x720)",
     [](Reading& r, const std::string& v) {
         if (!toWindowSize(v, r.o.windowW, r.o.windowH)) return "--window takes WIDTHxHEIGHT (64 to 16384), not '" + v + "'";
         return Why();
     }},
    {"--fullscreen", "", "start fullscreen (F11 switches)",
     [](Reading& r, const std::string&) { r.o.fullscreen = true; return Why(); }},
    {"--kiosk", "", "classroom mode for this run, locked on: fullscreen, keyboard kept, no back\n"
                    "                        key, no links out, and closing the window needs a grown-ups' check",
     [](Reading& r, const std::string&) { r.o.kiosk = true; return Why(); }},
    {"--show-zones", "", "draw every drop zone (orange), grab box (blue) and tap target (purple)\n"
                         "                        over the room, each labelled with its item",
     [](Reading& r, const std::string&) { r.o.showZones = true; return Why(); }},
    {"--verbose", "", "also write the game's own log lines to stderr (they are always in the trace)",
     [](Reading& r, const std::string&) { r.o.verbose = true; return Why(); }},
    {"--check-scenes", "", "load every scene, draw its art and decode its sounds; report each problem",
     [](Reading& r, const std::string&) { r.o.checkScenes = true; return Why(); }},
    {"--help", "", "", [](Reading& r, const std::string&) { r.o.help = true; return Why(); }, "--help, --version"},
    {"-h", "", "", [](Reading& r, const std::string&) { r.o.help = true; return Why(); }, {}, false},
    {"--version", "", "", [](Reading& r, const std::string&) { r.o.version = true; return Why(); }, {}, false},
};
// clang-format on

const OptionRow* optionNamed(std::string_view name) {
    for (const OptionRow& row : kOptions)
        if (row.name == name) return &row;
    return nullptr;
}

} // namespace

ParsedCommandLine parseCommandLine(const std::vector<std::string>& args) {
    ParsedCommandLine out;
    Reading reading{out.options};
    for (std::size_t i = 0; i < args.size() && out.error.empty(); ++i) {
        const std::string& a = args[i];
        const OptionRow* row = optionNamed(a);
        if (!row)
            out.error = a.rfind('-', 0) == 0 ? "unknown option '" + a + "' (see --help)" : "unexpected argument '" + a + "'";
        else if (row->argument.empty())
            out.error = row->set(reading, {});
        else if (i + 1 >= args.size())
            out.error = a + " needs a value (see --help)";
        else
            out.error = row->set(reading, args[++i]);
    }
    const CommandLine& o = out.options;
    if (!out.error.empty()) return out;
    if (o.fullscreen && o.headless)
        out.error = "--fullscreen needs a window: leave out --headless";
    else if (o.noise && !o.autoplay)
        out.error = "--noise is how the built-in player plays: add --autoplay";
    return out;
}

// The help, from the same rows: each option's name and argument in a column, then its help.
std::string usageText() {
    constexpr std::size_t kColumn = 21; // the left column's width, after two spaces
    std::string text = "usage: squeaky [options]\n";
    for (const OptionRow& row : kOptions) {
        if (!row.listed) continue;
        std::string left(row.usage.empty() ? row.name : row.usage);
        if (row.usage.empty() && !row.argument.empty()) left += " " + std::string(row.argument);
        text += "  " + left;
        if (!row.help.empty())
            text += (left.size() <= kColumn ? std::string(kColumn + 1 - left.size(), ' ')
                                            : "\n" + std::string(kColumn + 3, ' ')) +
                    std::string(row.help);
        text += "\n";
    }
    return text + R"(Exit status: 0 after a normal quit (SIGINT and SIGTERM quit too), 2 for a bad argument, scene,
input script or output file, or no font, 1 when there is no display to open a window on.
SQUEAKY_ASSETS=DIR reads the scenes, art and sounds from DIR instead of the installed ones.
)";
}

} // namespace sq
