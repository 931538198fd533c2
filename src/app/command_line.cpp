// command_line.cpp: option by option, with the reason when one is wrong.
#include "app/command_line.h"

#include "app/numbers.h"
#include "engine/texts.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>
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

} // namespace

ParsedCommandLine parseCommandLine(const std::vector<std::string>& args) {
    ParsedCommandLine out;
    CommandLine& o = out.options;
    bool network = false, length = false;
    std::size_t i = 0;
    auto fail = [&](std::string why) {
        out.error = std::move(why);
        return out;
    };

    // Options with a value: the value, checked; the reason when it is wrong.
    using Setter = std::function<std::string(const std::string&)>;
    const std::map<std::string, Setter> withValue = {
        {"--scene",
         [&](const std::string& v) {
             o.scene = v;
             return std::string();
         }},
        {"--fixed-dt",
         [&](const std::string& v) {
             double d = 0;
             if (!toDouble(v, d) || d < 0.001 || d > 0.25)
                 return std::string("--fixed-dt takes seconds from 0.001 to 0.25, not '") + v + "'";
             o.fixedDt = static_cast<float>(d);
             return std::string();
         }},
        {"--seconds",
         [&](const std::string& v) {
             double d = 0;
             if (!toDouble(v, d) || d < 0) return "--seconds takes a number of seconds, not '" + v + "'";
             if (length) return std::string("use --seconds or --frames, not both");
             length = true;
             o.seconds = d;
             return std::string();
         }},
        {"--frames",
         [&](const std::string& v) {
             long n = 0;
             if (!toInt(v, n) || n < 0) return "--frames takes a whole number, not '" + v + "'";
             if (length) return std::string("use --seconds or --frames, not both");
             length = true;
             o.frames = n;
             return std::string();
         }},
        {"--input",
         [&](const std::string& v) {
             o.inputFile = v;
             return std::string();
         }},
        {"--record",
         [&](const std::string& v) {
             if (v.empty()) return std::string("--record needs a file name");
             o.recordFile = v;
             return std::string();
         }},
        {"--noise",
         [&](const std::string& v) {
             double d = 0;
             if (!toDouble(v, d) || d < 0 || d > 1)
                 return "--noise takes a number from 0 to 1, not '" + v + "'";
             o.noise = static_cast<float>(d);
             return std::string();
         }},
        {"--trace",
         [&](const std::string& v) {
             o.traceFile = v;
             return std::string();
         }},
        {"--dump",
         [&](const std::string& v) {
             o.dumpFile = v;
             return std::string();
         }},
        {"--screenshot",
         [&](const std::string& v) {
             o.screenshotFile = v;
             return std::string();
         }},
        {"--prefs",
         [&](const std::string& v) {
             // An empty name would quietly mean the user's own store.
             if (v.empty()) return std::string("--prefs needs a file name");
             o.prefsFile = v;
             return std::string();
         }},
        {"--online-after",
         [&](const std::string& v) {
             double d = 0;
             if (!toDouble(v, d) || d < 0) return "--online-after takes a number of seconds, not '" + v + "'";
             if (network) return std::string("use one of --online, --offline and --online-after");
             network = true;
             o.onlineAfter = d;
             return std::string();
         }},
        {"--ads",
         [&](const std::string& v) {
             const auto mode = adsModeFromName(v);
             if (!mode) return "--ads takes house, none or fail, not '" + v + "'";
             o.ads = *mode;
             return std::string();
         }},
        {"--seed",
         [&](const std::string& v) {
             std::uint32_t n = 0;
             if (!toInt(v, n)) return "--seed takes a whole number from 0 to 4294967295, not '" + v + "'";
             o.seed = n;
             return std::string();
         }},
        {"--lang",
         [&](const std::string& v) {
             // A code names a folder of catalogues: only letters and a region pass.
             if (languageCode(v).empty())
                 return "--lang takes a language code such as de, pt_BR or en, not '" + v + "'";
             o.lang = languageCode(v);
             return std::string();
         }},
        {"--window",
         [&](const std::string& v) {
             if (!toWindowSize(v, o.windowW, o.windowH))
                 return "--window takes WIDTHxHEIGHT (64 to 16384), not '" + v + "'";
             return std::string();
         }},
    };
    const std::map<std::string, std::function<std::string()>> flags = {
        {"--headless",
         [&] {
             o.headless = true;
             return std::string();
         }},
        {"--online",
         [&] {
             if (network) return std::string("use one of --online, --offline and --online-after");
             network = true;
             o.network = Network::Online;
             return std::string();
         }},
        {"--offline",
         [&] {
             if (network) return std::string("use one of --online, --offline and --online-after");
             network = true;
             o.network = Network::Offline;
             return std::string();
         }},
        {"--autoplay",
         [&] {
             o.autoplay = true;
             return std::string();
         }},
        {"--fullscreen",
         [&] {
             o.fullscreen = true;
             return std::string();
         }},
        {"--kiosk",
         [&] {
             o.kiosk = true;
             return std::string();
         }},
        {"--show-zones",
         [&] {
             o.showZones = true;
             return std::string();
         }},
        {"--verbose",
         [&] {
             o.verbose = true;
             return std::string();
         }},
        {"--check-scenes",
         [&] {
             o.checkScenes = true;
             return std::string();
         }},
        {"--help",
         [&] {
             o.help = true;
             return std::string();
         }},
        {"-h",
         [&] {
             o.help = true;
             return std::string();
         }},
        {"--version",
         [&] {
             o.version = true;
             return std::string();
         }},
    };

    for (i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (const auto f = flags.find(a); f != flags.end()) {
            if (std::string why = f->second(); !why.empty()) return fail(why);
            continue;
        }
        const auto v = withValue.find(a);
        if (v == withValue.end())
            return fail(a.rfind('-', 0) == 0 ? "unknown option '" + a + "' (see --help)"
                                             : "unexpected argument '" + a + "'");
        if (i + 1 >= args.size()) return fail(a + " needs a value (see --help)");
        if (std::string why = v->second(args[++i]); !why.empty()) return fail(why);
    }
    if (o.fullscreen && o.headless) return fail("--fullscreen needs a window: leave out --headless");
    if (o.noise && !o.autoplay) return fail("--noise is how the built-in player plays: add --autoplay");
    return out;
}

std::string usageText() {
    return R"(usage: squeaky [options]
  --scene N|NAME        start in this scene (index or name from assets/scenes/index.yaml; default 0)
  --headless            no window and no sound device: offscreen drawing, 1/60 s frames, no waiting
  --fixed-dt S          seconds per frame (default 1/60 headless, real time in a window)
  --seconds S           stop after S seconds of real (unscaled) game time
  --frames N            stop after N frames
  --input FILE          play a script: lines "T ACTION ARGS" (T in seconds), '#' starts a comment
                          press X Y | move X Y | release | tap TARGET | drag FROM TO DURATION
                          scrub TOOL TARGET DURATION | key back | close | grown-up (answers the
                          grown-ups' check) | dump FILE | screenshot FILE
                          quit
                        a target is X Y in world units, @Parent/Child or @NAME (@"A name" with spaces)
  --trace FILE|-        write one line per event (sounds, scenes, prefs, links...) to FILE or stdout
  --dump FILE           write the scene's state as JSON at the end
  --screenshot FILE     write a PNG of what the window shows at the end
  --prefs FILE          stored preferences file (default: the user's data folder)
  --online | --offline | --online-after S
                        force the network on, off, or off for the first S seconds
  --ads house|none|fail the ad provider: house ads (default), never ready, or every load failing
  --seed N              seed of the game's random numbers
  --autoplay            let the built-in player play
  --noise N             ...with a small child's hands: N from 0 (none, the default) to 1 (aim
                          errors, early drops, pauses, stray taps, the back key, the settings
                          panel), its mistakes drawn from --seed
  --record FILE         write every pointer and key event of the run as an --input script
  --lang CODE           the grown-ups' texts in this language (de, fr, pt_BR...; en: English),
                          whatever LANGUAGE, LC_ALL, LC_MESSAGES and LANG say
  --window WxH          window size (default 1280x720)
  --fullscreen          start fullscreen (F11 switches)
  --kiosk               classroom mode for this run, locked on: fullscreen, keyboard kept, no back
                        key, no links out, and closing the window needs a grown-ups' check
  --show-zones          draw every drop zone (orange), grab box (blue) and tap target (purple)
                        over the room, each labelled with its item
  --verbose             also write the game's own log lines to stderr (they are always in the trace)
  --check-scenes        load every scene, draw its art and decode its sounds; report each problem
  --help, --version
Exit status: 0 after a normal quit (SIGINT and SIGTERM quit too), 2 for a bad argument, scene,
input script or output file, or no font, 1 when there is no display to open a window on.
SQUEAKY_ASSETS=DIR reads the scenes, art and sounds from DIR instead of the installed ones.
)";
}

} // namespace sq
