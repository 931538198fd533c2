// display.h: the game's window and what is drawn into it, behind a header free of SDL so the app
// can drive it. Headless, the same drawing goes to an offscreen window (or, where the offscreen
// video driver is missing, a software renderer on a plain surface), so screenshots are real.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace sq {
class World;
}

namespace sq::sdl {

struct DisplaySettings {
    bool headless = false;
    int width = 1280, height = 720; // window size in window units (points)
    bool fullscreen = false;
    std::filesystem::path artDir; // assets/art
    // Art whose drawn size keeps changing is re-rasterized a few times a second at most. Runs that
    // draw only now and then (headless screenshots) turn this off to get exact art every time.
    bool throttleArt = true;
    // Where art and text rasterized at start-up are kept for the next run; empty: nowhere.
    std::filesystem::path cacheDir;
    std::string fontFile;           // the game's font (font_lookup.h)
    // The picture library's version as the last start found it (library_answers.h); empty: the
    // library is asked.
    std::string picturesVersion;
    std::string textVersion; // and the text's (text_cache.h's textVersionOf)
    std::filesystem::path iconFile; // the window's icon, an SVG; empty or unreadable: none
    // With the software renderer, a frame draws and presents only what changed since the last
    // one (scene_painter.h). Headless pictures are drawn whole each time.
    bool redrawChanges = false;
    // Art baked with the game (baked_art.h), read like a warm store; empty: none.
    std::filesystem::path bakedDir;
    // Baking: the art drawn goes into this folder, the pictures listed by size.
    std::filesystem::path bakeInto;
    bool bakeText = true; // baking: the text too
};

struct PixelSize {
    int w = 0, h = 0;
};

class WindowWatch;

// What the window had to be given back in classroom mode (Display::retakeScreen).
struct Retaken {
    bool shown = false, fullscreen = false, raised = false;
    [[nodiscard]] bool any() const { return shown || fullscreen || raised; }
};

class Display {
  public:
    using LogFn = std::function<void(const std::string&)>;
    // Opens the window and renderer, or returns nullptr with the reason in `error`.
    static std::unique_ptr<Display> open(const DisplaySettings& settings, LogFn log, std::string& error);
    struct Impl;
    explicit Display(std::unique_ptr<Impl> impl); // through open()
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    [[nodiscard]] PixelSize windowSize() const; // pointer events come in these units
    [[nodiscard]] PixelSize outputSize() const; // real pixels, larger on a HiDPI screen
    [[nodiscard]] bool headless() const;
    [[nodiscard]] std::string rendererName() const;
    [[nodiscard]] bool vsync() const; // presenting waits for the screen
    void toggleFullscreen();
    void setFullscreen(bool on);
    [[nodiscard]] bool fullscreen() const; // as last asked (headless too, where nothing changes)

    // Classroom mode's hold on the screen. While on, the window keeps the keyboard (the desktop's
    // shortcuts reach the game, not the desktop) and is not iconified when it loses the focus.
    void holdScreen(bool on);
    // Takes the screen back: the window shown if it was iconified or hidden, fullscreen again if
    // it was taken out of it, raised and given the focus if another window had it.
    Retaken retakeScreen();
    [[nodiscard]] bool hasFocus() const;
    // The window is watched for being taken away from outside from its first moment
    // (window_watch.h); `connectionLost` runs if the display's connection breaks, and the process
    // then ends.
    void onConnectionLost(std::function<void()> connectionLost);
    [[nodiscard]] WindowWatch* windowWatch() const; // null headless

    // Draws the world into the back buffer.
    void draw(const World& world);
    // What was drawn last as the bytes of a PNG (call between draw and present); the caller writes
    // the file. Returns the error text on failure.
    [[nodiscard]] std::optional<std::string> screenshotPng(std::string& png) const;
    void present();
    // The window lost what was shown (uncovered, resized): the next frame is drawn whole.
    void invalidate();
    // The libraries loaded after the first frame are in (late_libraries.h): the window's icon,
    // which waited for the picture library, is set.
    void lateLibrariesIn();
    // What the last draw drew anew, for the benchmarks: output pixels, all of them when whole.
    [[nodiscard]] long long lastDrawnPixels() const;
    // How many pictures the art store has written (or tried to) so far.
    [[nodiscard]] std::uint64_t storedPictures() const;

  private:
    std::unique_ptr<Impl> impl_;
};

} // namespace sq::sdl
