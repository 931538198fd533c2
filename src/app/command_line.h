// command_line.h: the game's command line, read into plain values. Every bad argument is one
// message naming it; nothing runs until the whole line is good.
#pragma once

#include "ads/house_ads.h"
#include "engine/platform.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sq {

struct CommandLine {
    std::string scene; // index or name; empty: scene 0
    bool headless = false;
    std::optional<float> fixedDt;  // seconds per frame; headless default 1/60
    std::optional<double> seconds; // stop after this much unscaled time
    std::optional<long> frames;    // or after this many frames
    std::string inputFile, traceFile, dumpFile, screenshotFile, prefsFile, recordFile;
    Network network = Network::Machine;
    double onlineAfter = -1;
    HouseAdsMode ads = HouseAdsMode::House; // the ad provider the app installs
    std::optional<std::uint32_t> seed;
    bool autoplay = false;
    std::optional<float> noise; // the built-in player's clumsiness, 0 to 1
    std::string lang;           // the texts' language, as "de" or "pt_BR"; empty: the locale's
    int windowW = 1280, windowH = 720;
    bool fullscreen = false;
    bool kiosk = false;   // classroom mode for this run, whatever the stored setting says
    bool verbose = false; // the game's own log lines on stderr as well as in the trace
    bool checkScenes = false, help = false, version = false;
    bool showZones = false; // every drop zone, grab box and tap target drawn over the room
    // The page's test mode: the calendar stands still as headless, so a run repeats. Set by the
    // browser build from the page's address, never from a command line.
    bool repeatable = false;
};

struct ParsedCommandLine {
    CommandLine options;
    std::string error; // empty when the line is good
};

[[nodiscard]] ParsedCommandLine parseCommandLine(const std::vector<std::string>& args);
[[nodiscard]] std::string usageText();

} // namespace sq
