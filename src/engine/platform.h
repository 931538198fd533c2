// platform.h: the services the game asks of the machine, behind one small interface, and a
// recording stand-in used headless and in tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sq {

class Platform {
  public:
    virtual ~Platform() = default;
    [[nodiscard]] virtual bool networkReachable(double unscaledTime) const = 0;
    virtual void openLink(const std::string& url) = 0; // only called with links that passed isOpenableLink
    virtual void quit() = 0;
    virtual void setScreenSleep(bool allowed) = 0;
    virtual void setMultiTouch(bool on) = 0;
    virtual void log(const std::string& line) = 0;
    // False while some of the game's files are still on their way: the page fetches the rooms'
    // pictures once its first screen is up, and a room chosen before they are in waits for them.
    [[nodiscard]] virtual bool filesIn() const { return true; }
    // Days since 1970-01-01 by the wall clock (for things counted in days, like the rate prompt).
    [[nodiscard]] virtual std::int32_t today() const;
};

// http, https and the store's market scheme, with nothing that could reach a shell or a file.
[[nodiscard]] bool isOpenableLink(const std::string& url);

// The store's page of the app `package` (the menu's and the rate prompt's rate buttons).
[[nodiscard]] std::string storePageLink(const std::string& package);

enum class Network { Machine, Online, Offline };

class RecordingPlatform : public Platform {
  public:
    Network network = Network::Online;
    double onlineAfter = -1; // >= 0: offline until this many seconds of unscaled time
    std::vector<std::string> links, logs;
    bool quitRequested = false, screenSleepAllowed = true, multiTouch = true, allFilesIn = true;
    std::int32_t day = 20000; // what today() answers: tests move the calendar by hand

    [[nodiscard]] bool networkReachable(double t) const override {
        if (onlineAfter >= 0) return t >= onlineAfter;
        return network != Network::Offline;
    }
    void openLink(const std::string& url) override { links.push_back(url); }
    void quit() override { quitRequested = true; }
    void setScreenSleep(bool allowed) override { screenSleepAllowed = allowed; }
    void setMultiTouch(bool on) override { multiTouch = on; }
    void log(const std::string& line) override { logs.push_back(line); }
    [[nodiscard]] bool filesIn() const override { return allFilesIn; }
    [[nodiscard]] std::int32_t today() const override { return day; }
};

} // namespace sq
